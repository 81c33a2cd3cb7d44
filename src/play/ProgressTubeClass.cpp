#include "play/ProgressTubeClass.h"

#include <algorithm>

#include "core/GeneralRoutines.h"
#include "render/OmegaImageListClass.h"

void TProgressTube::AddFruit() { FCollected = std::min(FCollected + 1, FruitCountTarget); }

void TProgressTube::SlideIn() {
    FY = HidingPosY;
    FSlide = TSlide::In;
}

void TProgressTube::SlideOut() { FSlide = TSlide::Out; }

void TProgressTube::Reset() {
    FCollected = 0;
    FShown = 0;
    FFired = false;
    FSlide = TSlide::None;
    FY = HidingPosY;
}

void TProgressTube::Update() {
    if (!Visible) return;
    if (FSlide == TSlide::In) {
        FY = std::min(FY + MoveStep, Top);
        if (FY == Top) FSlide = TSlide::None;
    } else if (FSlide == TSlide::Out) {
        FY = std::max(FY - MoveStep, HidingPosY);
        if (FY == HidingPosY) FSlide = TSlide::None;
    }
    if (Paused) return;
    FShown = std::min(FShown + EnergyUpdStep, static_cast<double>(FCollected));
    if (!FFired && FShown >= FruitCountTarget) {
        FFired = true;
        if (OnFull) OnFull(this);
    }
}

int TProgressTube::FillPixels() const {
    if (FruitCountTarget <= 0) return FullEnergyPixel;
    return std::clamp(Round(FShown / FruitCountTarget * FullEnergyPixel), 0, FullEnergyPixel);
}

void TProgressTube::Draw() {
    if (!Visible || !OmgImgList || FY <= HidingPosY) return;
    DrawImage(OmgImgList, "ProgressTube", Left, FY, 0, 255, 255, 255, 255, 1, 1, 0, 0, 0);
    const int fill = std::min(FillPixels(), EnergyWidth);
    if (fill > 0)
        if (TImageListItem* energy = OmgImgList->Find("ProgressTubeEnergy"))
            OmgImgList->DrawPart(energy, 0, 0, fill, EnergyHeight, Left + EnergyAdjustX, FY + EnergyAdjustY);
    DrawImage(OmgImgList, "ProgressTubeGlass", Left + TubeGlassAdjX, FY + TubeGlassAdjY, 0, 255, 255, 255, 255, 1,
              1, 0, 0, 0);
    DrawImage(OmgImgList, "ProgressTubeCovers", Left + LeftCoverAdjX, FY + LeftCoverAdjY, 0, 255, 255, 255, 255,
              1, 1, 0, 0, 0);
    DrawImage(OmgImgList, "ProgressTubeCovers", Left + RightCoverAdjX, FY + RightCoverAdjY, 1, 255, 255, 255,
              255, 1, 1, 0, 0, 0);
}
