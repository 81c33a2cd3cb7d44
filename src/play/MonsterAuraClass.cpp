/*
 * Runs three independent boss effects: a swelling bubble with sparks, a stream of shrinking
 * particles, and stars on an elliptical path. Each is started by a call (Start or Emit), then
 * lives on one Update per tick, which moves its parts and ends by drawing them. The bubble also
 * reports back through two events, one at full size and one after a delay. Timers count in
 * FrameTime units, while movement and fading go by fixed amounts per tick.
 */
#include "play/MonsterAuraClass.h"

#include <algorithm>
#include <cmath>

#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"

namespace {
constexpr double Pi = 3.14159265358979323846;
TPoint SparkPlace(int left, int top) { return {left + DecorRandom(110) - 10, top + DecorRandom(90) - 10}; }
}  // namespace

// ---- the aura ----------------------------------------------------------------------------

void TMonsterAura::Start() {
    // Start works from any state and arms the delayed event again, so a second call restarts the
    // whole swelling.
    FRatio = MinBubbleSizeRatio;
    FAlpha = MinBubbleAlpha;
    FState = TAuraState::Swelling;
    FPeakTimer = 0;
    FDelayFired = false;
    for (TSpark& s : FSparks) {
        s.At = SparkPlace(Left + SparksAdjX, Top + SparksAdjY);
        // Different starting counts keep the sparks from all jumping to a new place on the same
        // tick.
        s.Pos = DecorRandom(10);
    }
}

void TMonsterAura::Fade() {
    // A fade begun while still swelling skips OnAuraPeak, but the delay timer starts to count from
    // then on.
    if (FState != TAuraState::Idle) FState = TAuraState::Fading;
}

void TMonsterAura::Reset() {
    FState = TAuraState::Idle;
    FRatio = MinBubbleSizeRatio;
    FAlpha = MinBubbleAlpha;
    // Marking the delayed event as already fired keeps it from coming after a reset.
    FDelayFired = true;
    FPeakTimer = 0;
}

void TMonsterAura::Update() {
    FRotation += 1.5;
    if (FRotation >= 360) FRotation -= 360;
    switch (FState) {
    case TAuraState::Idle: break;
    case TAuraState::Swelling:
        FRatio = std::min(MaxBubbleSizeRatio, FRatio + 0.1);
        FAlpha = std::min(MaxBubbleAlpha, FAlpha + 12);
        // Repeated steps of 0.1 may end a hair below the maximum, hence the tolerance. From 0.5 to
        // 2.0 takes 15 ticks, by which time alpha is 10 + 15 * 12 = 190, and it holds there until
        // Fade.
        if (FRatio >= MaxBubbleSizeRatio - 1e-9) {
            FRatio = MaxBubbleSizeRatio;
            FState = TAuraState::AtPeak;
            if (OnAuraPeak) OnAuraPeak(this);
        }
        break;
    case TAuraState::AtPeak: break;
    case TAuraState::Fading:
        // From 190 the fade takes 18 ticks to reach 10, while the ratio grows by 18 * 0.075 =
        // 1.35. Reaching the minimum alpha makes the aura idle, which also stops the delay timer.
        FAlpha = std::max(MinBubbleAlpha, FAlpha - 10);
        FRatio += 0.075;
        if (FAlpha == MinBubbleAlpha) FState = TAuraState::Idle;
        break;
    }
    // The delay runs through both the peak and the fade, and the tick that reaches the peak
    // already counts. The flag is set before the call, so the event comes once per Start.
    if (!FDelayFired && FState != TAuraState::Swelling && FState != TAuraState::Idle) {
        FPeakTimer += FrameTime;
        if (FPeakTimer >= AuraPeakDelayTime) {
            FDelayFired = true;
            if (OnAuraPeakWithDelay) OnAuraPeakWithDelay(this);
        }
    }
    for (TSpark& s : FSparks)
        if (++s.Pos >= 10) {
            s.Pos = 0;
            s.At = SparkPlace(Left + SparksAdjX, Top + SparksAdjY);
        }
    Draw();
}

void TMonsterAura::Draw() const {
    if (!OmgImgList || !Visible || FState == TAuraState::Idle) return;
    // The bubble picture is 100 x 100; it is centred on the aura's point.
    const double half = 50.0;
    DrawImageBlend(OmgImgList, BubbleImage, Left - half, Top - half, 0, -1, FAlpha, 255, 255, 255, FRatio, FRatio,
                   0.5, 0.5, FRotation);
    if (FState == TAuraState::Fading) return;
    // Pos runs from 0 to 9 and each picture lasts two ticks, so Pos / 2 gives frames 0 to 4.
    for (const TSpark& s : FSparks)
        DrawImageBlend(OmgImgList, SparkImage, s.At.X, s.At.Y, 2, s.Pos / 2, std::min(255, FAlpha + 15), 255, 255,
                       255, 1, 1, 0.5, 0.5, 0);
}

// ---- the energy stream -------------------------------------------------------------------

void TAbsorbedEnergy::Emit() { FEmitTimer = AbsorbInterval; }

void TAbsorbedEnergy::Reset() {
    for (TParticle& p : FParticles) p.Active = false;
    FEmitTimer = 0;
    FNext = 0;
}

int TAbsorbedEnergy::ActiveCount() const {
    return static_cast<int>(std::count_if(FParticles.begin(), FParticles.end(), [](const TParticle& p) { return p.Active; }));
}

void TAbsorbedEnergy::Update() {
    // One particle leaves per tick while time remains. Another Emit sets the timer back to the
    // full interval instead of adding to it.
    if (FEmitTimer > 0) {
        FEmitTimer = std::max(0, FEmitTimer - FrameTime);
        TParticle& p = FParticles[static_cast<std::size_t>(FNext)];
        // When the ring is full, the oldest slot is reused even if its particle is still flying.
        FNext = (FNext + 1) % ParticleCount;
        p.Active = true;
        p.X = FSource.X;
        p.Y = FSource.Y;
        p.Frame = DecorRandom(5);
        p.Angle = 30.0 * DecorRandom(12);
        p.Size = 60 + 7 * DecorRandom(7);
        double sx = 0, sy = 0;
        AxisSteps(FSource, FTarget, 6.0, sx, sy);
        // The direction is fixed at birth; a later SetTarget does not bend the path of particles
        // already on their way.
        p.StepX = FTarget.X < FSource.X ? -sx : sx;
        p.StepY = FTarget.Y < FSource.Y ? -sy : sy;
        const double dist = std::max(std::fabs(FTarget.X - FSource.X), std::fabs(FTarget.Y - FSource.Y));
        // The longer axis sets the flight time: 300 pixels take 50 ticks, so a particle of size 60
        // loses 0.792 a tick. The lower limit of 1 prevents a division by zero when source and
        // target coincide.
        const double ticks = std::max(1.0, dist / 6.0);
        // Shrinks to a third of its size on the way.
        p.Shrink = p.Size * 0.66 / ticks;
    }
    for (TParticle& p : FParticles) {
        if (!p.Active) continue;
        p.X += p.StepX;
        p.Y += p.StepY;
        p.Size -= p.Shrink;
        p.Angle += 4;
        // Arrival means being within one step of the target on both axes. A particle that misses a
        // moved target goes on shrinking and is dropped below size 5.
        const bool arrived = std::fabs(p.X - FTarget.X) <= std::fabs(p.StepX) + 0.01 &&
                             std::fabs(p.Y - FTarget.Y) <= std::fabs(p.StepY) + 0.01;
        if (arrived || p.Size < 5) p.Active = false;
    }
    Draw();
}

void TAbsorbedEnergy::Draw() const {
    if (!OmgImgList || !Visible) return;
    const int row = static_cast<int>(EnergyColor);
    for (const TParticle& p : FParticles) {
        if (!p.Active) continue;
        // Particle pictures are 32 x 32; the size is in per cent of 48 pixels.
        const double scale = p.Size / 100.0 * 1.5;
        DrawImageBlend(OmgImgList, ParticleImage, p.X - 16, p.Y - 16, 2, row * 5 + p.Frame, 220, 255, 255, 255,
                       scale, scale, 0.5, 0.5, p.Angle);
    }
}

// ---- the KO stars --------------------------------------------------------------------------

void TKOStars::Start() {
    FActive = true;
    FLeaving = false;
    FY = Top;
    for (int i = 0; i < 4; ++i) {
        TStar& s = FStars[static_cast<std::size_t>(i)];
        s.Angle = 90.0 * (i + 1);
        // Sizes of 1, 1.5, 2 and 2.5 keep the four stars out of step as they grow and shrink.
        s.Size = 1.0 + 0.5 * i;
        s.SizeStep = 0.025;
        // Zero alpha hides the trail points left from an earlier run.
        s.TrailAlpha.fill(0);
    }
    FTrailNext = 0;
}

void TKOStars::Reset() {
    FActive = false;
    FLeaving = false;
}

void TKOStars::Update() {
    if (FActive) {
        if (FLeaving) {
            FY += DisappearMoveStep;
            // FY is copied from Top at Start and changes only here, whereas Left is read afresh
            // each tick.
            if (FY > 600) FActive = false;
        }
        for (TStar& s : FStars) {
            s.Angle += StarAngleStep;
            if (s.Angle >= 360) s.Angle -= 360;
            s.Size += s.SizeStep;
            if (s.Size >= MaxStarSize || s.Size <= 1.0) s.SizeStep = -s.SizeStep;
            // The old points fade before the new one is written, so the six alphas run 160, 145,
            // 130, 115, 100, 85 from newest to oldest.
            for (int& a : s.TrailAlpha) a = std::max(0, a - TrackAlphaDec);
            // An ellipse over the boss's head, flatter than it is wide.
            const double r = s.Angle * Pi / 180.0;
            s.Trail[static_cast<std::size_t>(FTrailNext)] = {Left + 45 * std::cos(r), FY + 14 * std::sin(r)};
            s.TrailAlpha[static_cast<std::size_t>(FTrailNext)] = MaxTrackAlpha;
        }
        // All four stars write to the same trail slot, so the index moves on only after the loop.
        FTrailNext = (FTrailNext + 1) % 6;
    }
    Draw();
}

void TKOStars::Draw() const {
    if (!OmgImgList || !FActive) return;
    // The star picture is 24 x 24, drawn centred on each point.
    for (const TStar& s : FStars) {
        for (std::size_t t = 0; t < s.Trail.size(); ++t)
            if (s.TrailAlpha[t] > 0)
                DrawImageBlend(OmgImgList, StarImage, s.Trail[t].X - 12, s.Trail[t].Y - 12, 2, 1, s.TrailAlpha[t], 255,
                               255, 255, 0.6, 0.6, 0.5, 0.5, 0);
        const double r = s.Angle * Pi / 180.0;
        // Sizes from 1 to 3 become scales from 0.70 to 1.20.
        const double scale = 0.45 + s.Size * 0.25;
        DrawImage(OmgImgList, StarImage, Left + 45 * std::cos(r) - 12, FY + 14 * std::sin(r) - 12, 0, StarAlpha, 255,
                  255, 255, scale, scale, 0.5, 0.5, s.Angle * 2);
    }
}
