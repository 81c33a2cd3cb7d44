/*
 * Counts loaded pictures and draws the count as a partly uncovered fill picture under a glass and
 * a pulsing caption. Step moves the count, and Draw moves the slide and the pulses, so their speed
 * follows the number of frames drawn.
 */
#include "render/LoadingBarClass.h"

#include "core/GeneralRoutines.h"
#include "render/OmegaImageListClass.h"

TLoadingBar::TLoadingBar(TComponent* owner) : TComponent(owner), FX(Left), FY(Top) {
    FLoadingPulse.Setup(120, 255, 8, 8);
    FFinishedPulse.Setup(150, 255, 5, 5);  // a calm pulse that never fades out of sight
    SetImageCountToLoad(1);
}

void TLoadingBar::SetImageCountToLoad(int n) {
    // At least 1, because ShownFillWidth divides by it.
    FImageCountToLoad = n < 1 ? 1 : n;
    // With nothing to load from files, the bar is one step short of full from the start.
    FLoadingMinusOneFinished = FCount >= FImageCountToLoad - 1;
}

void TLoadingBar::Step() {
    ++FCount;
    if (FCount >= FImageCountToLoad - 1) FLoadingMinusOneFinished = true;
    if (FCount >= FImageCountToLoad) {
        // Held at the total, so that surplus steps cannot widen the fill past FillWidth.
        FCount = FImageCountToLoad;
        FLoadingFinished = true;
    }
}

int TLoadingBar::ShownFillWidth() const {
    // The cast avoids integer division, which would give 0 until the bar is full: 3 of 4 with a
    // FillWidth of 200 shows 150.
    return Round(static_cast<double>(FCount) / FImageCountToLoad * FillWidth);
}

void TLoadingBar::TakeFillSize() {
    // Until this has run both sizes are 0 and Draw leaves the fill out.
    FillWidth = GetImageTileWidth(OmgImgList, "LoadingBarFill");
    FillHeight = GetImageTileHeight(OmgImgList, "LoadingBarFill");
}

void TLoadingBar::Draw() {
    if (FSliding) {
        ++FY;
        if (FY >= Top + 10) {
            FY = Top + 10;
            FSliding = false;
        }
    }
    if (!OmgImgList) return;
    OmgImgList->DrawFrame("LoadingBarBG", FX, FY, 0);
    if (TImageListItem* fill = OmgImgList->Find("LoadingBarFill")) {
        const int w = ShownFillWidth();
        if (w > 0 && FillHeight > 0) OmgImgList->DrawPart(fill, 0, 0, w, FillHeight, FX + 22, FY + 22);
    }
    OmgImgList->DrawFrame("LoadingBarGlass", FX + 23, FY + 22, 0);
    if (!FLoadingFinished) {
        FLoadingPulse.Step();
        OmgImgList->DrawFrameEx("LoadingBarText", FX + 93, FY + 23, 0, 0, 255, 255, 255,
                                FLoadingPulse.RoundedValue(), 1, 1, 0, 0, 0);
    } else {
        FFinishedPulse.Step();
        OmgImgList->DrawFrameEx("LoadingBarText", FX + 93, FY + 23, 1, 0, 255, 255, 255,
                                FFinishedPulse.RoundedValue(), 1, 1, 0, 0, 0);
    }
}
