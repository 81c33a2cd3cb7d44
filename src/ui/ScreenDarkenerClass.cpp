#include "ui/ScreenDarkenerClass.h"

#include <algorithm>

#include "core/GeneralRoutines.h"

void TScreenDarkener::Darken() {
    if (FActive && FDarkening && FAlpha >= MaxAlpha) return;  // already fully dark
    FAlpha = MinAlpha;
    FDarkening = true;
    FActive = true;
}

void TScreenDarkener::Lighten() {
    FDarkening = false;
    FActive = true;
}

void TScreenDarkener::DarkNow() {
    FAlpha = MaxAlpha;
    FDarkening = true;
    FActive = true;
}

void TScreenDarkener::Update() {
    Advance();
    Draw();
}

void TScreenDarkener::Advance() {
    if (!FActive) return;
    if (FDarkening)
        FAlpha = std::min(FAlpha + AlphaStep, MaxAlpha);
    else
        FAlpha = std::max(FAlpha - AlphaStep, 0);
}

void TScreenDarkener::Draw() const {
    if (!FActive) return;
    DrawImage(OmgImgList, "BlackRect", 0, 0, 0, FAlpha, 255, 255, 255, 2, 2, 0, 0, 0);
}
