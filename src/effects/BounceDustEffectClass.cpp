/*
 * Keeps a ring of 300 dust motes. Burst puts up to five new ones into free slots, Advance ages
 * them once per frame and frees the slots of those that are too faint or too small, and Draw
 * paints what Advance marked as shown. With ReducedEffects on, or while hidden, motes neither move
 * nor appear, but Burst still fills slots.
 */
#include "effects/BounceDustEffectClass.h"

#include "board/BoardImageNames.h"
#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"
#include "render/OmegaImageListClass.h"

void TBounceDustEffect::Burst(int x, int y, int dustType) {
    if (dustType < 0 || dustType > 5) return;
    for (int k = 0; k < 5; ++k) {
        // FSlot runs from 1 to 300 and wraps: 299 gives 300, and 300 gives 1.
        FSlot = FSlot % 300 + 1;
        TParticle& p = FParticles[static_cast<std::size_t>(FSlot - 1)];
        // A living mote is not overwritten. The slot is passed over and the burst gets one mote
        // fewer, so a full ring adds none.
        if (!p.Dead) continue;
        p.X = x + 2 * DecorRandom(5);
        p.Y = y + DecorRandom(5);
        p.Drift = 0.3 + 0.05 * DecorRandom(5);
        p.Column = DecorRandom(3) + 1;
        p.Tag = 0;
        p.Dead = false;
        p.Row = dustType + 1;
        switch (dustType) {
            case 0: p.Alpha = 90; p.AlphaStep = 2.5 + 1.15 * DecorRandom(5); p.Size = 15 + 3 * DecorRandom(5); p.SizeStep = 0.1 + 0.06 * DecorRandom(6); break;
            case 1: p.Alpha = 80; p.AlphaStep = 3.5 + 1.15 * DecorRandom(7); p.Size = 23 + 3 * DecorRandom(5); p.SizeStep = 0.15 + 0.075 * DecorRandom(9); break;
            case 2: p.Alpha = 100; p.AlphaStep = 1.5 + 1.15 * DecorRandom(5); p.Size = 25 + 3 * DecorRandom(7); p.SizeStep = 0.12 + 0.05 * DecorRandom(6); break;
            case 3: p.Alpha = 110; p.AlphaStep = 2.5 + 1.15 * DecorRandom(7); p.Size = 20 + 3 * DecorRandom(5); p.SizeStep = 0.13 + 0.075 * DecorRandom(9); break;
            case 4: p.Alpha = 105; p.AlphaStep = 2.5 + 1.15 * DecorRandom(7); p.Size = 17 + 3 * DecorRandom(4); p.SizeStep = 0.13 + 0.075 * DecorRandom(9); break;
            // Only type 5 gets here, since the check at the top turned away everything outside 0
            // to 5.
            default: p.Alpha = 70; p.AlphaStep = 2 + 1.15 * DecorRandom(5); p.Size = 18 + 3 * DecorRandom(5); p.SizeStep = 0.14 + 0.065 * DecorRandom(6); break;
        }
    }
}

void TBounceDustEffect::Clear() {
    for (TParticle& p : FParticles) p.Dead = true;
}

void TBounceDustEffect::TakeDustSize() {
    int w, h;
    // The old size stays when the picture is not found or has no area, which keeps the divisors in
    // Draw above zero.
    if (GetImageTileSize(OmgImgList, "DustParticle", w, h) && w > 0 && h > 0) {
        OrigDustWidth = w;
        OrigDustHeight = h;
    }
}

int TBounceDustEffect::LiveParticles() const {
    int n = 0;
    for (const TParticle& p : FParticles) n += p.Dead ? 0 : 1;
    return n;
}

void TBounceDustEffect::Advance() {
    if (!Visible || ReducedEffects) return;
    for (TParticle& p : FParticles) {
        p.Shown = !p.Dead;  // a mote shows once more in the frame it fades out
        if (p.Dead) continue;
        p.Y += p.Drift;
        // A type 0 mote starts at 90 and reaches the limit of 6 after 12 frames at its fastest
        // step, 7.1, or 34 at its slowest, 2.5, unless its size ends it sooner.
        p.Alpha -= p.AlphaStep;
        if (p.Alpha <= 6) {
            p.Alpha = 0;
            p.Dead = true;
        }
        p.Size -= p.SizeStep;
        // Alpha is kept here, so a mote that ends by size is still visible in its last frame.
        if (p.Size < 5) p.Dead = true;
    }
}

void TBounceDustEffect::Draw() const {
    if (!Visible || ReducedEffects || !OmgImgList) return;
    for (const TParticle& p : FParticles) {
        if (!p.Shown) continue;
        // Each dust type has a row of three pictures: row 2, column 3 is frame 5. Dividing by the
        // picture's width and height separately makes the mote Size pixels both ways, so 25.5 on a
        // width of 51 is a scale of 0.5.
        OmgImgList->DrawFrameEx(BoardImg::DustParticle, Round(p.X), Round(p.Y), 3 * (p.Row - 1) + (p.Column - 1), 2, 255, 255,
                                255, Round(p.Alpha), p.Size / OrigDustWidth, p.Size / OrigDustHeight, 0, 0, 0);
    }
}
