/*
 * Runs the iris of a scene change, one step per Draw call: Start sets it closing, Draw shrinks it
 * to 0 and fires OnSceneSwitch there, then grows it to the maximum and fades it out. Start keeps
 * the current size and alpha, so a new start during the opening closes from where the iris stands.
 */
#include "app/SceneTransitionClass.h"

#include "render/OmegaImageListClass.h"

void TSceneTransition::Start(TGameSceneValues oldScene, TGameSceneValues newScene) {
    FTarget = newScene;
    FClosing = true;
    FActive = true;
    if (OnStartToSwitch) OnStartToSwitch(this, oldScene, newScene);
}

bool TSceneTransition::IsBlockingInput() const {
    return FActive && (FClosing || FSizeRatio < 0.65f * MaxSizeRatioAdd);
}

void TSceneTransition::Draw() {
    if (!FActive) return;
    // With the defaults grow is 26 / 255 * 10, about 1.02, so closing takes 20 frames and opening
    // 26.
    const float grow = MaxSizeRatioAdd / 255.0f * static_cast<float>(BaseAlphaStep);
    if (FClosing) {
        FAlpha += 4 * BaseAlphaStep;
        if (FAlpha > 255) FAlpha = 255;
        FSizeRatio -= grow + 0.3f;
        if (!(FSizeRatio > 0)) {
            FSizeRatio = 0;
            FClosing = false;
            FAlpha = 255;
            if (OnSceneSwitch) OnSceneSwitch(this, FTarget);
        }
    } else {
        FSizeRatio += grow;
        if (FSizeRatio > MaxSizeRatioAdd) FSizeRatio = MaxSizeRatioAdd;
        if (FSizeRatio >= MaxSizeRatioAdd) {
            FAlpha -= 2 * BaseAlphaStep;
            if (!(FAlpha > 0)) {
                FAlpha = 0;
                FActive = false;
            }
        }
    }
    FAngle += AngleAdd;
    while (FAngle >= 360) FAngle -= 360;
    if (!OmgImgList) return;
    const double s = FSizeRatio + 2.0;
    OmgImgList->DrawFrameEx("TransDark", 145, 45, 0, 0, 255, 255, 255, FAlpha, s, s, 0.5, 0.5, FAngle);
    OmgImgList->DrawFrameEx("TransSpin", 315, 215, 0, 0, 255, 255, 255, FAlpha, s * 0.29, s * 0.29, 0.5, 0.5, FAngle);
}
