#include "ui/ValueUpDownClass.h"

#include "core/GeneralRoutines.h"

void TValueUpDown::Setup(float min, float max, float inc, float dec) {
    Min = min;
    Max = max;
    Inc = inc;
    Dec = dec;
    FRunning = Min;
    UpdateValue();
}

void TValueUpDown::SetRangeMin(float v) {
    RangeMin = v;
    FRangeMinOn = true;
}

void TValueUpDown::SetRangeMax(float v) {
    RangeMax = v;
    FRangeMaxOn = true;
}

void TValueUpDown::Step() {
    if (!FRising) {
        FRunning -= Dec;
        if (!(FRunning > Min)) {
            FRunning = Min;
            FRising = true;
        }
    } else {
        FRunning += Inc;
        if (FRunning >= Max) {
            FRunning = Max;
            FRising = false;
        }
    }
    UpdateValue();
}

void TValueUpDown::StartRising() {
    FRunning = Min;
    FRising = true;
    UpdateValue();
}

void TValueUpDown::StartFalling() {
    FRunning = Max;
    FRising = false;
    UpdateValue();
}

int TValueUpDown::RoundedValue() const { return Round(static_cast<double>(Value)); }

void TValueUpDown::UpdateValue() {
    Value = FRunning;
    if (FRangeMinOn && Value < RangeMin) Value = RangeMin;
    if (FRangeMaxOn && Value > RangeMax) Value = RangeMax;
}
