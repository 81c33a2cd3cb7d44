#pragma once
// The clock of a bonus stage: a dial at the top of the screen whose pointer sweeps once round
// while the stage's seconds run out, with the seconds left under it. It fades in when the
// stage starts and out when the stage is over; at 0 it reports the time up once.

#include <string>

#include "core/Component.h"
#include "core/GeneralDataClass.h"

class TOmegaImageList;

class TBonusStageTimer : public TComponent {
public:
    explicit TBonusStageTimer(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    std::string DialImage = "BonusTimerDial";
    std::string ArrowImage = "BonusTimerArrow";
    std::string DigitImage = "BonusTimerDigits";
    int Time = 61;  // seconds
    int Left = 0;
    int Top = 0;
    int DigitAdjustX = 26;
    int DigitAdjustY = 103;
    int DigitWidth = 47;
    int ArrowAdjustX = 39;
    int ArrowAdjustY = 15;
    int AlphaStep = 10;
    TNotifyEvent OnTimeUp;

    void Reset();
    void Start();
    void FadeOut();
    void SetPaused(bool paused) { FPaused = paused; }
    // One tick: the clock, the pointer and the fade; then the dial is drawn.
    void Update();
    void Draw() const;

    int TimeLeftMs() const { return FTimeLeft; }
    bool Paused() const { return FPaused; }
    bool TimeUpFired() const { return FFired; }
    int Alpha() const { return FAlpha; }
    const std::string& SecondsText() const { return FText; }
    double Angle() const { return FAngle; }
    double TargetAngle() const { return FTargetAngle; }

private:
    enum class TFade { None, In, Out };
    int FTimeLeft = 61000;
    bool FPaused = true;
    bool FFired = false;
    TFade FFade = TFade::None;
    int FAlpha = 0;
    std::string FText = "61";
    double FAngle = 0;
    double FTargetAngle = 0;
};
