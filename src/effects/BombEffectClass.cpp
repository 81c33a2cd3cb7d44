/*
 * Throws 20 particles out from a point and lets them grow and fade until none is active. Start
 * fills all the slots, Advance moves them once per frame and marks which ones to show, and Draw
 * paints the marked ones without changing anything.
 */
#include "effects/BombEffectClass.h"

#include "board/BoardImageNames.h"
#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"
#include "render/OmegaImageListClass.h"

namespace {
// With draws of 0 to 2 the sum runs from -1 to 3. A 0 is replaced by 1 or -1, so every particle
// moves along both axes.
int BurstSpeed() {
    int v = DecorRandom(3) - DecorRandom(3) + 1;
    if (v == 0) v = DecorRandom(2) == 0 ? 1 : -1;
    return v;
}
}  // namespace

void TBombEffect::Start(int x, int y) {
    PlaySound("FruitBomb");
    // All slots are overwritten, so a second start cuts short a burst that is still running.
    for (std::size_t i = 0; i < 20; ++i) {
        TParticle& p = FParticles[i];
        const int n = static_cast<int>(i) + 1;
        p.X = x - 32;
        p.Y = y - 32;
        p.VX = BurstSpeed();
        p.VY = BurstSpeed();
        p.Angle = static_cast<float>(10 * DecorRandom(20));
        p.AngleStep = static_cast<float>(1 + 0.6 * DecorRandom(5));
        if (DecorRandom(2) == 0) p.AngleStep = -p.AngleStep;
        p.Scale = static_cast<float>(0.1 + 0.1 * DecorRandom(5));
        if (n >= 10) p.Scale += static_cast<float>(0.1 * DecorRandom(3));
        p.Alpha = static_cast<float>(100 + 12 * DecorRandom(7));
        p.Kind = DecorRandom(5) + 1;
        p.Blend = n <= 9 ? 0 : 2;
        p.Active = true;
    }
}

void TBombEffect::Clear() {
    // Shown is left alone and follows at the next Advance.
    for (TParticle& p : FParticles) p.Active = false;
}

int TBombEffect::ActiveParticles() const {
    int n = 0;
    for (const TParticle& p : FParticles) n += p.Active ? 1 : 0;
    return n;
}

void TBombEffect::Advance() {
    if (!Visible) return;
    for (TParticle& p : FParticles) {
        p.Shown = p.Active;  // a particle shows once more in the frame it fades out
        if (!p.Active) continue;
        p.X += p.VX;
        p.Y += p.VY;
        p.Angle += p.AngleStep;
        if (p.Angle >= 360) p.Angle -= 360;
        if (p.Angle < 0) p.Angle += 360;
        // Growth is fast up to 4.5 and slow after it, when all particles take the same slow drift.
        // One that starts at 0.1 gets there in nine frames.
        if (p.Scale > 4.5f) {
            p.Scale += 0.1f;
            p.VX = 0.5;
            p.VY = 0.5;
        } else {
            p.Scale += 0.53f;
        }
        // A start alpha of 100 lasts 21 frames, one of 172 lasts 36.
        p.Alpha -= 4.85f;
        if (p.Alpha <= 0) {
            p.Alpha = 0;
            p.Active = false;
        }
    }
}

void TBombEffect::Draw() const {
    if (!Visible || !OmgImgList) return;
    for (const TParticle& p : FParticles) {
        if (!p.Shown) continue;
        // Kinds 1 to 5 use frames 5 to 9 while small and frames 0 to 4 once the scale is above
        // 3.2.
        const int frame = p.Kind - 1 + (p.Scale <= 3.2f ? 5 : 0);
        OmgImgList->DrawFrameEx(BoardImg::BombParticle, Round(p.X), Round(p.Y), frame, p.Blend, 255, 255, 255,
                                Round(static_cast<double>(p.Alpha)), p.Scale, p.Scale, 0.5, 0.5, p.Angle);
    }
}
