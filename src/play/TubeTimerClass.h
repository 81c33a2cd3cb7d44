#pragma once
// The time tube at the right edge of the game screen: it slides in, fills up, and then its
// energy drains from the top as the level's time passes. The clock counts only while the
// tube is running and not paused; it stops at the limit. A boss may drain extra seconds
// (AbsorbTime). In relaxed mode the tube is not drawn and no time can be stolen, but the
// clock still counts, since the medal depends on it.

#include "core/Component.h"
#include "core/GeneralDataClass.h"

class TOmegaImageList;

enum class TTimeTubeState : std::uint8_t { Hidden, SlidingIn, Filling, Counting, SlidingOut };

class TTubeTimer : public TComponent {
public:
    explicit TTubeTimer(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    int Left = 0;
    int HideLeft = 800;
    int Top = 0;
    int EnergyWidth = 24;
    int EnergyHeight = 332;
    int NewTubeTimerBGAdjX = -12;
    TRelaxedMode RelaxedMode = TRelaxedMode::rmNotInitialized;
    int Time = 300;  // seconds
    int AbsorbedMiliSecsPerUpdate = 1500;
    int AlmostTimeUpTimeLeft = 28;
    bool Paused = true;
    int MaxPixelProgress = 332;
    int EnergyAdjustX = 23;
    int EnergyAdjustY = 16;
    int TubeAdjustX = 22;
    int TubeAdjustY = 16;
    int MoveStep = 1;
    int FillingUpStepFactor = 50;
    TNotifyEvent OnAlmostTimeUp;
    TNotifyEvent OnTimeUp;

    void Reset();
    void Start();
    void Hide();
    void Update();
    void Draw() const;
    void AbsorbTime(int seconds);
    // EnergyWidth and EnergyHeight from the loaded "TubeTimerEnergy".
    void TakeEnergySize();

    TTimeTubeState State() const { return FState; }
    bool Running() const { return FRunning; }
    int ElapsedMs() const { return FElapsed; }
    int ElapsedSeconds() const { return FElapsedSeconds; }
    int PercentLeft() const;
    int EnergyOffset() const;
    TPoint Position() const { return {FX, Top}; }
    bool Absorbing() const { return FAbsorbing; }

private:
    double Fraction() const;

    TTimeTubeState FState = TTimeTubeState::Hidden;
    int FX = 800;
    int FElapsed = 0;
    int FElapsedSeconds = 0;
    int FFillStep = 0;
    bool FRunning = false;
    bool FAlmostFired = false;
    bool FAbsorbing = false;
    int FAbsorbTarget = 0;
};
