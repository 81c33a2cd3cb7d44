/*
 * Keeps a small pool of dust motes drifting about the screen. Each Advance first refills at most
 * one free slot, then moves every active mote, swings its brightness and size between their limits
 * and frees it once it leaves the screen. Draw reads the Shown flag and not Active, so a mote is
 * still painted in the frame it leaves.
 */
#include "effects/ScreenDustEffectClass.h"

#include "core/GeneralDataClass.h"
#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"
#include "render/OmegaImageListClass.h"

namespace {
// The difference of two draws is centred on zero, from -0.12 to 0.12, with small values the
// likeliest.
double NewAccel() { return 0.04 * DecorRandom(4) - 0.04 * DecorRandom(4); }
}  // namespace

void TScreenDustEffect::Clear() {
    for (TMote& m : FMotes) m = TMote{};
}

int TScreenDustEffect::ActiveMotes() const {
    int n = 0;
    for (const TMote& m : FMotes) n += m.Active ? 1 : 0;
    return n;
}

void TScreenDustEffect::TakeDustSize() {
    // If the picture is not found the former size is kept. Draw divides by it and paints nothing
    // when it is not positive.
    if (!OmgImgList) return;
    if (const TImageListItem* it = OmgImgList->Find("ScreenDustEffect")) {
        DustOrigWidth = it->TileWidth;
        DustOrigHeight = it->TileHeight;
    }
}

void TScreenDustEffect::Advance() {
    if (ReducedEffects) return;
    for (TMote& m : FMotes) {
        if (m.Active) continue;
        m.X = -10 + 68 * DecorRandom(12);
        m.Y = -10 + 77 * DecorRandom(8);
        m.VX = 0.15 * DecorRandom(5) - 0.15 * DecorRandom(5);
        m.VY = 0.15 * DecorRandom(4) - 0.15 * DecorRandom(4);
        m.AX = NewAccel();
        m.AY = NewAccel();
        m.Size = MinSize;
        m.Shrinking = false;
        m.SizeStep = 0.02 + 0.01 * DecorRandom(8);
        // With the defaults a mote enters at 20, below MinAlpha, so it fades in before it pulses
        // between the limits.
        m.Alpha = StartingAlpha;
        m.Falling = false;
        m.AlphaStep = DecorRandom(4);
        m.Kind = DecorRandom(MaxKind) + 1;
        m.Active = true;
        // One new mote per frame: an empty pool takes ten frames to fill.
        break;
    }
    for (TMote& m : FMotes) {
        m.Shown = m.Active;
        if (!m.Active) continue;
        m.X += m.VX;
        m.Y += m.VY;
        // A step of 0 holds the brightness still until this fresh draw, one frame in twenty on
        // average, picks another.
        if (DecorRandom(20) == 0) m.AlphaStep = DecorRandom(4);
        if (!m.Falling) {
            m.Alpha += m.AlphaStep;
            // The turn comes after the limit is passed. With steps up to 3 and MaxAlpha 220, alpha
            // can reach 223, so leave that headroom below 255.
            if (m.Alpha > MaxAlpha) m.Falling = true;
        } else {
            m.Alpha -= m.AlphaStep;
            if (m.Alpha < MinAlpha) m.Falling = false;
        }
        m.VX += m.AX;
        m.VY += m.AY;
        if (!m.Shrinking) {
            m.Size += m.SizeStep;
            if (m.Size > MaxSize) m.Shrinking = true;
        } else {
            m.Size -= m.SizeStep;
            if (m.Size < MinSize) m.Shrinking = false;
        }
        if (DecorRandom(6) == 0) {
            m.AX = NewAccel();
            m.AY = NewAccel();
        }
        // Passing the limit reverses the acceleration and does not clamp the speed, so a mote can
        // go a little beyond it.
        if (m.VX > MoveStepSpeedLimit || m.VX < -MoveStepSpeedLimit) m.AX = -m.AX;
        if (m.VY > MoveStepSpeedLimit || m.VY < -MoveStepSpeedLimit) m.AY = -m.AY;
        if (m.X < -10 || m.X > 810 || m.Y < -10 || m.Y > 610) m.Active = false;  // drawn once more
    }
}

void TScreenDustEffect::Draw() const {
    if (ReducedEffects || !OmgImgList || DustOrigWidth <= 0 || DustOrigHeight <= 0) return;
    for (const TMote& m : FMotes)
        if (m.Shown)
            OmgImgList->DrawFrameEx("ScreenDustEffect", Round(m.X), Round(m.Y), m.Kind - 1, 2, 255, 255, 255,
                                    Round(m.Alpha), m.Size / DustOrigWidth, m.Size / DustOrigHeight, 0, 0, 0);
}
