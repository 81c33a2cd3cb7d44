/*
 * Takes one use of the can through three stages: press, spray, release. CarriedClick starts the
 * use and StepUse moves it on, growing a cloud whose hit rectangle goes to OnSpraySizeChange at
 * each size. When the release ends, the can stays in the hand or goes back to the wall, depending
 * on the stock and on the enemies left.
 */
#include "play/AerosolClass.h"

#include "core/GeneralRoutines.h"
#include "render/OmegaImageListClass.h"

TAerosol::TAerosol(TComponent* owner) : TWallTool(owner) {
    HangingPosX = 26, HangingPosY = 278;
    CountPosX = 86, CountPosY = 306;
    HoverAreas = {{27, 285, 85, 322}, {39, 305, 79, 341}};
    // The areas are written in screen positions and shifted to be relative to the hanging point
    // (26, 278): the first becomes {1, 7, 59, 44}.
    for (TRect& r : HoverAreas) r = {r.Left - 26, r.Top - 278, r.Right - 26, r.Bottom - 278};
    WallFrame = 2;
    Picture = "Aerosol";
    PointerAdjustX = -16, PointerAdjustY = -8;
    IdleReturnTime = 400;
    FPress.SetSeq("ABCD");
    FSpray.SetSeq("DDEEFFFFFFFFFEEEDDD");
    FRelease.SetSeq("DCBA");
    for (TAnimData* a : {&FPress, &FSpray, &FRelease}) a->Looped = false;
}

// When the picture's size cannot be read, the preset size stays, so the scale in DrawUseExtras
// keeps a divisor.
void TAerosol::TakeSpraySize() {
    int w = 0, h = 0;
    if (GetImageTileSize(OmgImgList, "AerosolSpray", w, h)) {
        OrigSprayWidth = w;
        OrigSprayHeight = h;
    }
}

TRect TAerosol::SprayRect(int size) const {
    const int cx = Round(FX), cy = Round(FY);
    const int half = size / 2;
    TRect r{cx - half, cy - half, cx - half + size, cy - half + size};
    // The cloud's rim does not hit: size 100 leaves a square of 70. A small cloud is reduced by
    // half its size at most, so size 20 gives an empty rectangle at the centre, not one turned
    // inside out.
    const int reduce = SprayRangeReduce * 2 > size ? size / 2 : SprayRangeReduce;
    r.Left += reduce, r.Top += reduce, r.Right -= reduce, r.Bottom -= reduce;
    return r;
}

void TAerosol::CarriedClick(int x, int y) {
    // A click in the strip at the left edge returns the can instead of spraying.
    if (x >= 0 && x <= 130 && y >= 0 && y <= 600) {
        StartReturn(false);
        return;
    }
    BeginUse();
    FStage = TStage::Press;
    FPress.Reset();
    FSpray.Reset();
    FRelease.Reset();
    FSpraySize = 0;
}

int TAerosol::UseFrame() {
    switch (FStage) {
    case TStage::Press: return FPress.CurrentFrame();
    case TStage::Spray: return FSpray.CurrentFrame();
    case TStage::Release: return FRelease.CurrentFrame();
    }
    return 0;
}

void TAerosol::StepUse() {
    switch (FStage) {
    case TStage::Press:
        FPress.Step();
        if (FPress.AtEnd()) FStage = TStage::Spray;
        break;
    case TStage::Spray:
        FSpray.Step();
        if (FSpray.Position() == SprayOutAnimSeqPos && FSpraySize == 0) {
            FSpraySize = 10;
            PlaySound("Aerosol");
        } else if (FSpraySize > 0) {
            FSpraySize += 10;
        }
        // Reported before the check for the largest size, so the full-size cloud still hits once
        // before FSpraySize goes back to 0.
        if (FSpraySize > 0 && OnSpraySizeChange) OnSpraySizeChange(SprayRect(FSpraySize));
        if (FSpraySize >= MaxSpraySize) {
            FSpraySize = 0;
            FStage = TStage::Release;
        }
        break;
    case TStage::Release: {
        FRelease.Step();
        if (!FRelease.AtEnd()) break;
        // Without a handler this stays false, and the can returns even with stock left.
        bool enemies = false;
        if (OnEnemiesExistQuestion) OnEnemiesExistQuestion(enemies);
        if (FStock > 0 && enemies) BackToHand();
        else StartReturn(true);
        break;
    }
    }
}

void TAerosol::DrawUseExtras() const {
    if (FPhase != TToolPhase::tpUsing || FSpraySize <= 0 || !OmgImgList) return;
    // With the preset sizes the alpha is 80 up to size 100, then loses one per pixel: 30 at 150, 0
    // from 180. The cloud goes on hitting after it has faded out.
    const int a0 = FSpraySize < VanishingSpraySize ? 80 : 80 - (FSpraySize - VanishingSpraySize);
    const int alpha = a0 < 0 ? 0 : a0;
    const double half = FSpraySize / 2.0;
    OmgImgList->DrawFrameEx("AerosolSpray", FX - half, FY - half, -1, 0, 255, 255, 255, alpha,
                            double(FSpraySize) / OrigSprayWidth, double(FSpraySize) / OrigSprayHeight, 0, 0, 0);
}
