/*
 * Keeps two counts for the tube: the fruits collected, and a shown count that follows in small
 * steps and sets the width of the juice. AddFruit raises the first, Update moves the slide and the
 * second, and Draw only reads them.
 */
#include "play/ProgressTubeClass.h"

#include <algorithm>

#include "core/GeneralRoutines.h"
#include "render/OmegaImageListClass.h"

// The cap at the target also holds the shown count there, so extra fruits change nothing.
void TProgressTube::AddFruit() { FCollected = std::min(FCollected + 1, FruitCountTarget); }

void TProgressTube::SlideIn() {
    FSlide.In(HidingPosY);
}

void TProgressTube::SlideOut() { FSlide.Out(); }

void TProgressTube::Reset() {
    FCollected = 0;
    FShown = 0;
    FFired = false;
    FSlide.Reset(HidingPosY);
}

void TProgressTube::Update() {
    if (!Visible) return;
    // Comes before the Paused check, so a paused tube still slides while its juice stands still.
    FSlide.Step(Top, HidingPosY, MoveStep);
    if (Paused) return;
    FShown = std::min(FShown + EnergyUpdStep, static_cast<double>(FCollected));
    // FFired stays set until Reset, which must run before OnFull can fire again.
    if (!FFired && FShown >= FruitCountTarget) {
        FFired = true;
        if (OnFull) OnFull(this);
    }
}

int TProgressTube::FillPixels() const {
    // A target of 0 counts as full and avoids a division by zero. Otherwise 10 of 50 fruits give
    // 67 of 337 pixels.
    if (FruitCountTarget <= 0) return FullEnergyPixel;
    return std::clamp(Round(FShown / FruitCountTarget * FullEnergyPixel), 0, FullEnergyPixel);
}

void TProgressTube::Draw() const {
    if (!Visible || !OmgImgList || FSlide.Y <= HidingPosY) return;
    DrawImage(OmgImgList, "ProgressTube", Left, FSlide.Y, 0, 255, 255, 255, 255, 1, 1, 0, 0, 0);
    const int fill = std::min(FillPixels(), EnergyWidth);
    if (fill > 0)
        if (TImageListItem* energy = OmgImgList->Find("ProgressTubeEnergy"))
            OmgImgList->DrawPart(energy, 0, 0, fill, EnergyHeight, Left + EnergyAdjustX, FSlide.Y + EnergyAdjustY);
    DrawImage(OmgImgList, "ProgressTubeGlass", Left + TubeGlassAdjX, FSlide.Y + TubeGlassAdjY, 0, 255, 255, 255, 255, 1,
              1, 0, 0, 0);
    DrawImage(OmgImgList, "ProgressTubeCovers", Left + LeftCoverAdjX, FSlide.Y + LeftCoverAdjY, 0, 255, 255, 255, 255,
              1, 1, 0, 0, 0);
    DrawImage(OmgImgList, "ProgressTubeCovers", Left + RightCoverAdjX, FSlide.Y + RightCoverAdjY, 1, 255, 255, 255,
              255, 1, 1, 0, 0, 0);
}
