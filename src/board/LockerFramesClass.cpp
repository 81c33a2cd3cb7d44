/*
 * Keeps one golden frame per marked cell and moves it through the states waiting, flying in, in
 * place and flying out. Load places the frames hidden at the centre, ShowAll sends them to their
 * cells and HideAll brings them back to wait there for another ShowAll. Advance does the moving,
 * the shared shimmer and the occasional spin, and stores what Draw paints. Remove takes frames out
 * for good and reports them through a callback.
 */
#include "board/LockerFramesClass.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"
#include "render/OmegaImageListClass.h"

TLockerFrames::TLockerFrames(TComponent* owner) : TComponent(owner) {
    FShimmer.SetSeq("AABBCCDEEFFGGHHIIJJKKLLMMNNOOPPQQRRQQPPOONNMMLLKKJJIIHHGGFFEEDDCCBB");
    FShimmer.Looped = true;
}

void TLockerFrames::Load(const TSimpleObjectArray& frames) {
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            TCell& c = FCells(x, y);
            c = TCell{};
            c.State = frames(x, y) ? fsWaiting : fsNone;
            c.X = CenterPosX;
            c.Y = CenterPosY;
            c.History.fill({c.X, c.Y});
        }
    FRotaterTimer = 0;
    // Remembered for LastFrames; Remove lowers Count but not this number.
    FLoaded = Count();
}

// Speed so that the longer axis of the way is covered at `step` pixels per frame step.
void TLockerFrames::Aim(TCell& c, double step) {
    const double dx = std::round(c.TargetX) - std::round(c.X);
    const double dy = std::round(c.TargetY) - std::round(c.Y);
    // Number of steps for the longer axis. A way of -360 by -180 at step 18 takes 20 steps, giving
    // speeds of -18 and -9, so both axes arrive together.
    double m = std::max(std::fabs(dx), std::fabs(dy)) / step;
    // No distance to cover: avoids dividing zero by zero and leaves both speeds at 0.
    if (m == 0) m = 1;
    c.SpeedX = dx / m;
    c.SpeedY = dy / m;
}

void TLockerFrames::ShowAll() {
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            TCell& c = FCells(x, y);
            if (c.State == fsNone) continue;
            c.State = fsFlyingIn;
            c.X = CenterPosX;
            c.Y = CenterPosY;
            // Resets the trail too, so that it does not reach back to where the frame was before.
            c.History.fill({c.X, c.Y});
            c.TargetX = CellLeft(x) + FrameAdjustX;
            c.TargetY = CellTop(y) + FrameAdjustY;
            Aim(c, 18);
        }
}

// Frames leave from where they are, even in mid-flight. Waiting ones are already at the centre, so
// the next Advance puts them straight back to waiting without showing them.
void TLockerFrames::HideAll() {
    for (TCell& c : FCells.Cells) {
        if (c.State == fsNone) continue;
        c.State = fsFlyingOut;
        c.TargetX = CenterPosX;
        c.TargetY = CenterPosY;
        Aim(c, 30);
    }
}

void TLockerFrames::Remove(const TSimpleObjectArray& cells) {
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            if (!cells(x, y) || FCells(x, y).State == fsNone) continue;
            // Cleared before the callback, so a handler that asks for Count no longer gets this
            // frame counted.
            FCells(x, y).State = fsNone;
            if (OnLockerFrameEffectRequest) OnLockerFrameEffectRequest(this, TPoint{x, y});
        }
}

int TLockerFrames::Count() const {
    int n = 0;
    for (const TCell& c : FCells.Cells) n += c.State != fsNone ? 1 : 0;
    return n;
}

void TLockerFrames::LastFrames(TSimpleObjectArray& cells) const {
    const int left = Count();
    // The tenth is rounded up: 45 loaded frames give a limit of 5, while 8 give 1, which is raised
    // to 2.
    if (left == 0 || left > std::max(2, (FLoaded + 9) / 10)) return;
    // Marks are only added; entries the caller has already set in cells stay set.
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y)
            if (FCells(x, y).State != fsNone) cells(x, y) = true;
}

namespace {
// Stops exactly on the target instead of passing it, which the equality test for arrival in
// Advance relies on. A speed of 0 leaves the value unchanged.
double StepTowards(double v, double speed, double target) {
    v += speed;
    if ((speed > 0 && v > target) || (speed < 0 && v < target)) v = target;
    return v;
}
}  // namespace

void TLockerFrames::Advance() {
    if (!Visible) return;
    FShimmer.Step();
    FShownFrame = FShimmer.CurrentFrame();
    FRotaterTimer += FrameTime;
    if (FRotaterTimer >= RotaterInterval) {
        FRotaterTimer = 0;
        // At each interval there is a one in RotaterOnePerXProb chance that a single frame spins;
        // 0 turns spinning off and also keeps DecorRandom from being called with 0.
        if (RotaterOnePerXProb > 0 && DecorRandom(RotaterOnePerXProb) == 0) {
            std::vector<TCell*> still;
            // The range test relies on the order of the state constants: 1 to 3 are the visible
            // ones. Frames already turning are left out, so a spin is not restarted.
            for (TCell& c : FCells.Cells)
                if (c.State >= fsFlyingIn && c.State <= fsFlyingOut && c.Angle == 0) still.push_back(&c);
            // Angle 0 means at rest, so a spin begins one step below 360: 348 with the default of
            // 12, back to 0 after 29 steps.
            if (!still.empty()) still[static_cast<std::size_t>(DecorRandom(static_cast<int>(still.size())))]->Angle =
                static_cast<float>(360 - RotationAngleStep);
        }
    }
    for (TCell& c : FCells.Cells) {
        c.Shown = false;
        if (c.State < fsFlyingIn || c.State > fsFlyingOut) continue;
        if (c.State == fsFlyingIn || c.State == fsFlyingOut) {
            c.X = StepTowards(c.X, c.SpeedX, c.TargetX);
            c.Y = StepTowards(c.Y, c.SpeedY, c.TargetY);
            if (c.X == c.TargetX && c.Y == c.TargetY) {
                if (c.State == fsFlyingIn) {
                    c.State = fsInPlace;
                } else {
                    c.State = fsWaiting;
                    continue;  // hidden from this step on
                }
            }
        }
        c.Shown = true;
        // Copied before the shift below, so the trail holds the three previous positions and not
        // the current one.
        c.Trail = c.History;
        c.Moving = !SamePoint(c.History[0], TFloatPoint{c.X, c.Y});
        // Saved before Angle is reduced, so the first turned image is drawn at the full starting
        // angle.
        c.ShownAngle = c.Angle;
        c.History[2] = c.History[1];
        c.History[1] = c.History[0];
        c.History[0] = {c.X, c.Y};
        if (c.Angle > 0) c.Angle = std::max(0.0f, c.Angle - static_cast<float>(RotationAngleStep));
    }
}

void TLockerFrames::Draw() const {
    if (!Visible || !OmgImgList) return;
    for (const TCell& c : FCells.Cells) {
        if (!c.Shown) continue;
        if (c.Moving) {
            const int alphas[3] = {120, 90, 60};
            for (std::size_t i = 0; i < 3; ++i)
                OmgImgList->DrawFrameEx("LockerFrame", c.Trail[i].X, c.Trail[i].Y, FShownFrame, 2, 255, 255, 255,
                                        alphas[i], 1, 1, 0, 0, 0);
        }
        // A spinning frame is drawn a fifth larger until its turn ends.
        const double scale = c.ShownAngle > 0 ? 1.2 : 1.0;
        OmgImgList->DrawFrameEx("LockerFrame", c.X, c.Y, FShownFrame, 0, 255, 255, 255, 255, scale, scale, 0.5, 0.5,
                                c.ShownAngle);
    }
}
