/*
 * Plays one delayed burst of stars, timed by a single counter. Start sets FAge to zero or below to
 * stand for the wait, Advance counts it up and moves the stars once it is positive, and Draw
 * derives fade and scale from it. Active is therefore true during the wait as well.
 */
#include "effects/NewPlopEffectClass.h"

#include <algorithm>
#include <cmath>

#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"
#include "render/OmegaImageListClass.h"

void TNewPlopEffect::Start(int x, int y) {
    FX = x;
    FY = y;
    // Rounds the delay up to whole frames and treats a negative one as zero. The default gives
    // -20, so the burst shows on the 21st Advance.
    FAge = -((std::max(Delay, 0) + FrameTime - 1) / FrameTime);
    FShown = false;
    for (int i = 0; i < StarCount; ++i) {
        const double a = (i + DecorRandomFloat() * 0.6) * 2 * M_PI / StarCount;
        const double speed = 3.0 + DecorRandomFloat() * 2.5;
        FStars[static_cast<std::size_t>(i)] = {static_cast<double>(x), static_cast<double>(y), std::cos(a) * speed,
                                               std::sin(a) * speed, DecorRandomFloat() * 360, DecorRandom(2)};
    }
}

void TNewPlopEffect::Advance() {
    FShown = false;
    if (!Active()) return;
    ++FAge;
    if (FAge <= 0) return;
    FShown = true;
    if (FAge == 1 && SoundOn) PlaySound("BubblePop");
    for (Star& s : FStars) {
        s.X += s.VX;
        s.Y += s.VY;
        // The damping limits a star's whole flight to roughly 14 times its starting speed, about
        // 42 to 78 px.
        s.VX *= 0.93;
        s.VY *= 0.93;
        s.Spin += 9;
    }
}

void TNewPlopEffect::Draw() const {
    if (!FShown || !OmgImgList || !OmgImgList->Shows()) return;
    const double life = 1.0 - static_cast<double>(FAge) / LifeTicks;
    const int alpha = std::clamp(static_cast<int>(255 * life), 0, 255);
    const double scale = 0.8 + 1.4 * life;
    for (const Star& s : FStars) {
        DrawImageBlend(OmgImgList, "LittleStars", s.X - 8, s.Y - 8, 2, s.Frame, alpha, 255, 255, 200, scale, scale,
                       0.5, 0.5, s.Spin);
    }
    // A soft flash at the heart of the burst in its first moments.
    if (FAge < 12)
        DrawImageBlend(OmgImgList, "ShineEffect", FX - 90, FY - 90, 2, 0, 160 - FAge * 13, 255, 255, 180,
                       0.25 + FAge * 0.03, 0.25 + FAge * 0.03, 0.5, 0.5, 0);
}
