#include "effects/SplashBlinksClass.h"

#include <algorithm>
#include <cmath>

#include "core/GeneralDataClass.h"
#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"
#include "render/OmegaImageListClass.h"

void TSplashBlinks::Advance() {
    // A new glint now and then, more of them further down where the water is nearer.
    if (static_cast<int>(FBlinks.size()) < (ReducedEffects ? MaxBlinks / 2 : MaxBlinks) && DecorRandom(2) == 0) {
        const double t = DecorRandomFloat();
        Blink b;
        b.Y = AreaTop + (AreaBottom - AreaTop) * std::sqrt(t);
        b.X = AreaLeft + (AreaRight - AreaLeft) * DecorRandomFloat();
        b.Size = 8 + 14 * (b.Y - AreaTop) / std::max(1, AreaBottom - AreaTop);
        b.Age = 0;
        FBlinks.push_back(b);
    }
    for (Blink& b : FBlinks) ++b.Age;
    // A glint at the end of its life has faded out already.
    FBlinks.erase(std::remove_if(FBlinks.begin(), FBlinks.end(), [this](const Blink& b) { return b.Age >= LifeFrames; }),
                  FBlinks.end());
}

void TSplashBlinks::Draw() const {
    TImageListItem* white = OmgImgList ? OmgImgList->Find("WhiteRect") : nullptr;
    if (!white) return;
    for (const Blink& b : FBlinks) {
        const double life = static_cast<double>(b.Age) / LifeFrames;
        const int alpha = Round(200 * std::sin(life * 3.14159265358979));
        if (alpha <= 0) continue;
        // A glint is two thin bars crossed, drawn additively; WhiteRect stays loaded all run.
        const double len = b.Size * (0.6 + 0.4 * std::sin(life * 3.14159265358979));
        const double sx = len / white->TileWidth, thin = 2.2 / white->TileHeight;
        const double x = b.X - white->TileWidth / 2.0, y = b.Y - white->TileHeight / 2.0;
        OmgImgList->DrawFrameEx(white, x, y, 0, 2, 255, 255, 240, alpha, sx, thin, 0.5, 0.5, 0);
        OmgImgList->DrawFrameEx(white, x, y, 0, 2, 255, 255, 240, alpha, sx * 0.55, thin, 0.5, 0.5, 90);
    }
}
