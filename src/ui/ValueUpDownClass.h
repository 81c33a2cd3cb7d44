#pragma once
// A value that swings between Min and Max: it falls by Dec per step down to Min, then rises
// by Inc per step up to Max, and so on. Used for pulsing alphas and sizes. A fresh value
// starts falling, so after Setup (running value at Min) its first step turns it to rising.

#include "core/Component.h"

class TValueUpDown : public TComponent {
public:
    explicit TValueUpDown(TComponent* owner = nullptr) : TComponent(owner) {}

    float Value = 0;
    float Min = 1;
    float Max = 100;
    float Inc = 1;
    float Dec = 0;
    float RangeMin = 0;
    float RangeMax = 0;

    void Setup(float min, float max, float inc, float dec);
    void SetRangeMin(float v);
    void SetRangeMax(float v);
    void Step();
    void StartRising();
    void StartFalling();
    int RoundedValue() const;

    bool Rising() const { return FRising; }
    float Running() const { return FRunning; }

private:
    void UpdateValue();
    float FRunning = 0;
    bool FRising = false;
    bool FRangeMinOn = false;
    bool FRangeMaxOn = false;
};
