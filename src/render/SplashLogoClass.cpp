#include "render/SplashLogoClass.h"

#include <cmath>

#include "core/GeneralRoutines.h"
#include "render/OmegaImageListClass.h"

void TSplashLogo::Reset() {
    FFrame = 0;
    FAngle = 0;
    FCueGiven = false;
}

void TSplashLogo::Draw() {
    ++FFrame;
    double scale = 1;
    int sharpAlpha = 255, blurAlpha = 0;
    if (FFrame <= SpinInFrames) {
        // Spin-in: fast at first, slowing to rest; grows from small; blurred until the end.
        const double t = static_cast<double>(FFrame) / SpinInFrames;
        const double ease = 1 - (1 - t) * (1 - t);
        FAngle = 360.0 * SpinTurns * (1 - ease);
        scale = 0.15 + 0.85 * ease;
        blurAlpha = Round(255 * std::fmin(1.0, t * 3));
        sharpAlpha = t < 0.6 ? 0 : Round(255 * (t - 0.6) / 0.4);
    } else {
        // Swing: out to one side, back through the middle to the other side, and so on.
        const int s = FFrame - SpinInFrames;
        const double phase = 2 * M_PI * s / SwingPeriod;
        FAngle = SwingAmplitude * std::sin(phase);
        // A quarter period swings out, three quarters are back at full amplitude on the other side.
        if (!FCueGiven && s * 4 >= 3 * SwingPeriod) {
            FCueGiven = true;
            if (OnCue) OnCue(this);
        }
        const int fadeBlur = 8 - s;  // the blurred copy fades out over the first frames of the swing
        blurAlpha = fadeBlur > 0 ? Round(255.0 * fadeBlur / 8) : 0;
    }
    if (!OmgImgList) return;
    for (int pass = 0; pass < 2; ++pass) {
        const char* name = pass == 0 ? "SplashQuintavoLogoBlur" : "SplashQuintavoLogo";
        const int alpha = pass == 0 ? blurAlpha : sharpAlpha;
        if (alpha <= 0) continue;
        TImageListItem* item = OmgImgList->Find(name);
        if (!item) continue;
        OmgImgList->DrawFrameEx(item, CenterX - item->TileWidth / 2.0, CenterY - item->TileHeight / 2.0, 0, 0, 255,
                                255, 255, alpha, scale, scale, 0.5, 0.5, FAngle);
    }
}
