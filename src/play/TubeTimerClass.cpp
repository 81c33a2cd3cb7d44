/*
 * Runs the level clock and shows it as a draining tube. FElapsed serves both as the clock and as
 * the tube's level: a high value means an empty tube, so filling up is done by counting FElapsed
 * down to 0 before the real count begins. Reset, then Start, then one Update per tick carries it
 * from SlidingIn through Filling to Counting; Hide sends it out again.
 */
#include "play/TubeTimerClass.h"

#include <algorithm>

#include "core/GeneralRoutines.h"
#include "render/OmegaImageListClass.h"

void TTubeTimer::Reset() {
    FState = TTimeTubeState::Hidden;
    FX = HideLeft;
    FRunning = false;
    Paused = true;
    FElapsed = 0;
    FElapsedSeconds = 0;
    FFillStep = 0;
    FAlmostFired = false;
    FAbsorbing = false;
    FAbsorbTarget = 0;
}

void TTubeTimer::Start() {
    FElapsed = Time * 1000;
    FState = TTimeTubeState::SlidingIn;
}

// Leaving Counting also freezes the clock, and the elapsed time stays readable until Reset or
// Start.
void TTubeTimer::Hide() { FState = TTimeTubeState::SlidingOut; }

void TTubeTimer::TakeEnergySize() {
    int w, h;
    if (GetImageTileSize(OmgImgList, "TubeTimerEnergy", w, h) && w > 0 && h > 0) {
        EnergyWidth = w;
        EnergyHeight = h;
    }
}

void TTubeTimer::AbsorbTime(int seconds) {
    if (RelaxedMode == TRelaxedMode::rmYes) return;
    // Capped at the limit: with Time 300, stealing 20 seconds at 290 aims for 300, not 310.
    FAbsorbTarget = std::min(FElapsed + seconds * 1000, Time * 1000);
    FAbsorbing = true;
}

void TTubeTimer::Update() {
    const int limit = Time * 1000;
    switch (FState) {
        case TTimeTubeState::SlidingIn:
            FX = std::max(FX - MoveStep, Left);
            if (FX == Left) {
                FElapsed = limit;
                // With Time 300 and a factor of 50 the step is 6000 ms, so the tube fills in 50
                // updates; a factor of 0 fills it in one.
                FFillStep = FillingUpStepFactor > 0 ? limit / FillingUpStepFactor : limit;
                FState = TTimeTubeState::Filling;
            }
            break;
        case TTimeTubeState::Filling:
            FElapsed -= FFillStep;
            if (FElapsed <= 0 || FFillStep <= 0) {
                FElapsed = 0;
                FElapsedSeconds = 0;
                FRunning = true;
                FState = TTimeTubeState::Counting;
            }
            break;
        case TTimeTubeState::Counting:
            // Reset sets Paused and no method here clears it, so the owner must do so before time
            // can pass.
            if (!FRunning || Paused) break;
            FElapsed = std::min(FElapsed + FrameTime, limit);
            if (FAbsorbing) {
                FElapsed += AbsorbedMiliSecsPerUpdate;
                if (FElapsed >= FAbsorbTarget) {
                    FElapsed = FAbsorbTarget;
                    FAbsorbing = false;
                }
            }
            FElapsedSeconds = FElapsed / 1000;
            if (RelaxedMode != TRelaxedMode::rmYes) {
                // With the defaults this fires at 272 seconds, and FAlmostFired keeps it to once
                // per Reset.
                if (!FAlmostFired && Time - FElapsedSeconds <= AlmostTimeUpTimeLeft) {
                    FAlmostFired = true;
                    if (OnAlmostTimeUp) OnAlmostTimeUp(this);
                }
                if (FElapsedSeconds >= Time) {
                    // Cleared before the callback, so the handler sees a stopped clock and the
                    // event is not raised again on the next tick.
                    FRunning = false;
                    FElapsedSeconds = Time;
                    if (OnTimeUp) OnTimeUp(this);
                }
            }
            break;
        case TTimeTubeState::SlidingOut:
            FX = std::min(FX + MoveStep, HideLeft);
            if (FX == HideLeft) FState = TTimeTubeState::Hidden;
            break;
        case TTimeTubeState::Hidden: break;
    }
}

double TTubeTimer::Fraction() const {
    if (Time <= 0) return 1.0;
    return static_cast<double>(FElapsed) / (Time * 1000.0);
}

int TTubeTimer::EnergyOffset() const {
    return std::clamp(Round(Fraction() * MaxPixelProgress), 0, MaxPixelProgress);
}

int TTubeTimer::PercentLeft() const { return std::clamp(100 - Round(Fraction() * 100), 0, 100); }

void TTubeTimer::Draw() const {
    if (RelaxedMode == TRelaxedMode::rmYes || FState == TTimeTubeState::Hidden || !OmgImgList) return;
    DrawImage(OmgImgList, "TubeTimer", FX + NewTubeTimerBGAdjX, Top, 0, 255, 255, 255, 255, 1, 1, 0, 0, 0);
    const int offset = EnergyOffset();
    // Fully drained, so there is no strip to draw. At half time the offset is 166 of 332: the
    // upper 166 rows are skipped and the rest is drawn 166 pixels lower, which keeps the energy's
    // bottom edge in place.
    if (offset == MaxPixelProgress) return;
    if (TImageListItem* energy = OmgImgList->Find("TubeTimerEnergy"))
        OmgImgList->DrawPart(energy, 0, offset, EnergyWidth, EnergyHeight - offset, FX + EnergyAdjustX,
                             Top + EnergyAdjustY + offset);
}
