/*
 * Throws particles out of every cell set in a mask, using a fixed pool. Start claims dead slots,
 * Advance moves the particles and kills those that become too faint or too small, and Draw scales
 * the picture to each one's current size. While effects are reduced or the object is hidden,
 * Advance leaves the particles frozen where they are.
 */
#include "effects/MatchedCyanEffectClass.h"

#include "board/BoardImageNames.h"
#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"
#include "render/OmegaImageListClass.h"

void TMatchedCyanEffect::Start(const TSimpleObjectArray& mask) {
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            if (!mask(x, y)) continue;
            const double px = BoardOriginX + 46 * x - 29, py = BoardOriginY + 46 * y - 24;
            for (int k = 0; k < 35; ++k) {
                // FSlot runs from 1 to 300, hence the - 1 below. From an idle pool eight cells get
                // all 35 particles, a ninth gets 20 and later ones none, because live slots are
                // passed over and not overwritten.
                FSlot = FSlot % 300 + 1;
                TParticle& p = FParticles[static_cast<std::size_t>(FSlot - 1)];
                if (!p.Dead) continue;
                p.X = px + 2 * DecorRandom(5);
                p.Y = py + DecorRandom(5);
                p.VX = 0.3 * (DecorRandom(8) + 1);
                if (DecorRandom(2) == 0) p.VX = -p.VX;
                p.VY = 0.4 * (DecorRandom(5) + 1);
                if (DecorRandom(2) == 0) p.VY = -p.VY;
                p.AX = 0.015 * (DecorRandom(5) + 1);
                p.AY = 0.035 * (DecorRandom(5) + 1);
                // Advance subtracts AX and AY, so matching AX to the sign of VX brakes the
                // sideways motion and later reverses it. AY takes its sign from VX as well:
                // particles that set off to the right are pulled up, the others down.
                if (p.VX < 0) {
                    p.AX = -p.AX;
                    p.AY = -p.AY;
                }
                // G is added to the position and not to the speed, so it is a steady rise of 0.3
                // to 1.1 px a frame.
                p.G = -0.3 - 0.2 * DecorRandom(5);
                p.Alpha = 240;
                p.AlphaStep = 0.5 + 0.5 * DecorRandom(6);
                p.Frame = DecorRandom(5) + 1;
                p.Size = 25 + 5 * DecorRandom(6);
                p.SizeStep = 0.5 * (DecorRandom(6) + 1);
                p.Dead = false;
            }
        }
}

void TMatchedCyanEffect::Clear() {
    for (TParticle& p : FParticles) p.Dead = true;
}

void TMatchedCyanEffect::TakeParticleSize() {
    int w, h;
    // The old sizes stay unless both new ones are positive, as Draw divides by them.
    if (GetImageTileSize(OmgImgList, "CyanParticle", w, h) && w > 0 && h > 0) {
        OrigParticleWidth = w;
        OrigParticleHeight = h;
    }
}

int TMatchedCyanEffect::LiveParticles() const {
    int n = 0;
    for (const TParticle& p : FParticles) n += p.Dead ? 0 : 1;
    return n;
}

void TMatchedCyanEffect::Advance() {
    if (!Visible || ReducedEffects) return;
    for (TParticle& p : FParticles) {
        p.Shown = !p.Dead;  // a particle shows once more in the frame it fades out
        if (p.Dead) continue;
        p.VX -= p.AX;
        p.VY -= p.AY;
        p.X += p.VX;
        p.Y += p.VY + p.G;
        p.Alpha -= p.AlphaStep;
        if (p.Alpha <= 10) p.Dead = true;
        p.Size -= p.SizeStep;
        // Size usually sets the lifespan: 25 shrinking by 3 ends after 6 frames, 50 shrinking by
        // 0.5 after 85.
        if (p.Size < 8) p.Dead = true;
    }
}

void TMatchedCyanEffect::Draw() const {
    if (!Visible || ReducedEffects || !OmgImgList) return;
    for (const TParticle& p : FParticles) {
        if (!p.Shown) continue;
        const int s = Round(p.Size);
        OmgImgList->DrawFrameEx(BoardImg::CyanParticle, Round(p.X) - s / 2, Round(p.Y) - s / 2, p.Frame - 1, 2, 255, 255, 255,
                                Round(p.Alpha), p.Size / OrigParticleWidth, p.Size / OrigParticleHeight, 0, 0, 0);
    }
}
