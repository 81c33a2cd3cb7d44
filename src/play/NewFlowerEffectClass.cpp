/*
 * Runs a found flower's flight as a small state machine that moves on one step with each Draw
 * call. StartFlight fills in the position, target, steps and ray angles, and Draw then takes the
 * state from ToCenter through AtCenter and ToRoot to Rooted and back to Idle. Position and size
 * are shared by the movement and the drawing, so an invisible effect stands still as well. Each
 * event fires after the state fields are updated, so a handler that asks State() sees the new
 * state.
 */
#include "play/NewFlowerEffectClass.h"

#include <algorithm>
#include <cmath>

#include "board/BoardTypes.h"
#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"

namespace {
constexpr int CellSize = TilePixels;

// Exact comparison of doubles: an arrival counts only when ApproachPoint has put the position on
// the very coordinates of the target.
bool At(double x, double y, TFloatPoint t) { return x == t.X && y == t.Y; }
}  // namespace

void TNewFlowerEffect::StartFlight(TPoint tile, int flowerIdx, TPoint rootPos) {
    AcquiredFlowerIdx = flowerIdx;
    FRoot = rootPos;
    // Tiles count from 1 here: tile 1 gives the origin plus half a cell, the middle of the first
    // cell.
    FX = BoardOriginX + CellSize * tile.X - CellSize / 2;
    FY = BoardOriginY + CellSize * tile.Y - CellSize / 2;
    FSize = CellSize;
    FStretchRequested = false;
    FTimer = 0;
    FTarget = {static_cast<double>(ScreenCenter.X), static_cast<double>(ScreenCenter.Y)};
    AxisSteps(TFloatPoint{FX, FY}, FTarget, 20, FStepX, FStepY);
    for (int i = 0; i < RayCount; ++i) {
        // Five rays at 72 degrees share out the full 360, and the random part keeps the ring from
        // looking regular.
        FRayAngle[static_cast<std::size_t>(i)] = i * 72.0 + DecorRandom(30);
        const double speed = 0.4 + DecorRandom(8) * 0.1;
        FRaySpeed[static_cast<std::size_t>(i)] = DecorRandom(2) == 0 ? speed : -speed;
    }
    FShineAlpha = MinShineAlpha;
    FState = TNewFlowerState::ToCenter;
}

// Stops the flight at once without firing an event; position and size keep their last values until
// the next StartFlight.
void TNewFlowerEffect::Reset() { FState = TNewFlowerState::Idle; }

void TNewFlowerEffect::AdvanceRays() {
    for (int i = 0; i < RayCount; ++i) {
        double& a = FRayAngle[static_cast<std::size_t>(i)];
        a += FRaySpeed[static_cast<std::size_t>(i)];
        // One correction is enough, since a ray turns far less than 360 degrees a tick.
        if (a >= 360) a -= 360;
        if (a < 0) a += 360;
    }
    FShineAlpha += 3 * FShineDir;
    if (FShineAlpha >= MaxShineAlpha) { FShineAlpha = MaxShineAlpha; FShineDir = -1; }
    // With the defaults, 45 to 135 by 3 takes 30 ticks each way. StartFlight leaves FShineDir
    // alone: if it is still -1, the first tick falls to 42, is lifted to 45 and turns upward.
    if (FShineAlpha <= MinShineAlpha) { FShineAlpha = MinShineAlpha; FShineDir = 1; }
}

void TNewFlowerEffect::Draw() {
    if (!Visible || FState == TNewFlowerState::Idle) return;
    switch (FState) {
        case TNewFlowerState::ToCenter:
        case TNewFlowerState::AtCenter:
            // Growth goes on in both states, because the flower may reach the middle before it is
            // full size. FStretchRequested keeps the request to one per flight.
            if (FSize < MaxResizeCount) {
                FSize = std::min<double>(FSize + ResizeAddition, MaxResizeCount);
                if (FSize >= MaxResizeCount && !FStretchRequested) {
                    FStretchRequested = true;
                    if (OnStretchingStarsEffectRequest) OnStretchingStarsEffectRequest(this);
                }
            }
            if (FState == TNewFlowerState::ToCenter) {
                ApproachPoint(FX, FY, FTarget.X, FTarget.Y, FStepX, FStepY);
                if (At(FX, FY, FTarget)) {
                    FState = TNewFlowerState::AtCenter;
                    FTimer = 0;
                    if (OnArrivedToCenter) OnArrivedToCenter(this);
                }
            } else {
                FTimer += FrameTime;
                if (FTimer >= StretchingTime) {
                    FState = TNewFlowerState::ToRoot;
                    FTarget = {static_cast<double>(FRoot.X + 46), static_cast<double>(FRoot.Y + 46)};
                    // The steps must be worked out again from the present position, as the old
                    // ones led to the screen centre.
                    AxisSteps(TFloatPoint{FX, FY}, FTarget, 16, FStepX, FStepY);
                    if (OnStretchingFinished) OnStretchingFinished(this);
                }
            }
            break;
        case TNewFlowerState::ToRoot:
            // With the defaults the size falls from 120 to 80 in five ticks, then holds there.
            FSize = std::max<double>(FSize - ResizeAddition, RootedFlowerSize);
            ApproachPoint(FX, FY, FTarget.X, FTarget.Y, FStepX, FStepY);
            if (At(FX, FY, FTarget)) {
                FState = TNewFlowerState::Rooted;
                FTimer = 0;
                if (OnFlowerArrivedOnRoot) OnFlowerArrivedOnRoot(this);
            }
            break;
        case TNewFlowerState::Rooted:
            FTimer += FrameTime;
            if (FTimer >= RootedTime) {
                FState = TNewFlowerState::Idle;
                return;
            }
            break;
        case TNewFlowerState::Idle: break;
    }
    AdvanceRays();

    // Rays behind the flower; on its root only the rays shine, the panel shows the flower.
    int sw, sh;
    if (GetImageTileSize(OmgImgList, "ShineEffect", sw, sh) && sw > 0) {
        // At size 120 the shine is 202 pixels wide whatever the image's own width; at 80 it is
        // about 135.
        const double shine = FSize / OrigBigFlowerWidth * OrigFlowerShineWidth / sw;
        double alpha = FShineAlpha;
        // Fades the rays out over RootedTime: 1000 ms into 4000 leaves three quarters of the
        // alpha.
        if (FState == TNewFlowerState::Rooted) alpha *= 1.0 - static_cast<double>(FTimer) / RootedTime;
        for (double a : FRayAngle)
            DrawImageBlend(OmgImgList, "ShineEffect", FX - sw / 2.0, FY - sh / 2.0, 2, 0, Round(alpha / 2), 255,
                           255, 255, shine, shine, 0.5, 0.5, a);
    }
    if (FState == TNewFlowerState::Rooted) return;
    int fw, fh;
    if (!GetImageTileSize(OmgImgList, "FlowersRooted", fw, fh) || fw <= 0) return;
    const double scale = FSize / fw;
    // Flower numbers run from 1 and frames from 0, so 1 gives frame 0 and 6 gives frame 5; numbers
    // outside are pulled to the nearest end.
    const int frame = std::clamp(AcquiredFlowerIdx, 1, 6) - 1;
    // The shadow is the same frame tinted black, drawn first so that the flower covers it.
    DrawImage(OmgImgList, "FlowersRooted", FX - fw / 2.0 + 6, FY - fh / 2.0 + 8, frame, ShadowAlpha, 0, 0, 0, scale,
              scale, 0.5, 0.5, 0);
    DrawImage(OmgImgList, "FlowersRooted", FX - fw / 2.0, FY - fh / 2.0, frame, 255, 255, 255, 255, scale, scale,
              0.5, 0.5, 0);
}
