#include "effects/NewPlopEffectClass.h"

#include <cmath>

#include "core/GeneralDataClass.h"
#include "core/GeneralRoutines.h"

void TNewPlopEffect::Start(int x, int y) {
    FX = x;
    FY = y;
    FActive = true;
    FBurst = false;
    FWaited = 0;
}

void TNewPlopEffect::Reset() {
    FActive = false;
    FBurst = false;
    FWaited = 0;
}

void TNewPlopEffect::Draw() {
    if (!FActive) return;
    if (!FBurst) {
        FWaited += FrameTime;
        if (FWaited < Delay) return;
        FBurst = true;
        FAlpha = StartAlpha;
        FSize = StartSize;
        FAngle = 0;
        for (int k = 0; k < StarCount; ++k) {
            const double a = k * 2.0 * M_PI / StarCount;
            FStars[static_cast<std::size_t>(k)] = {static_cast<double>(FX), static_cast<double>(FY),
                                                   std::cos(a) * MoveSpeed, std::sin(a) * MoveSpeed};
        }
        if (SoundOn) PlaySound("BubblePop");
    } else {
        FAlpha -= AlphaStep;
        if (FAlpha <= 0) {
            FActive = false;
            return;
        }
        FSize += SizeStep;
        FAngle += AngleStep;
        for (TStar& s : FStars) {
            s.X += s.DX;
            s.Y += s.DY;
            s.DX *= 0.92;
            s.DY *= 0.92;
        }
    }
    int w = 0, h = 0;
    GetImageTileSize(OmgImgList, "LittleStars", w, h);
    for (int k = 0; k < StarCount; ++k) {
        const TStar& s = FStars[static_cast<std::size_t>(k)];
        DrawImageBlend(OmgImgList, "LittleStars", s.X - w / 2.0, s.Y - h / 2.0, 2, k % 2, FAlpha, 255, 255, 255, FSize,
                       FSize, 0.5, 0.5, k % 2 ? -FAngle : FAngle);
    }
}
