/*
 * Supplies the broom's own part of a wall tool: what a click does while it is carried, and how a
 * sweep runs and ends. The owner's callbacks decide which cells can be swept and how many webs
 * remain. A click on a fitting cell starts the sweep animation, and its end reports the cell and
 * settles whether the broom stays in hand.
 */
#include "play/BroomClass.h"

#include "core/GeneralRoutines.h"
#include "render/OmegaImageListClass.h"

TBroom::TBroom(TComponent* owner) : TWallTool(owner) {
    HangingPosX = 27, HangingPosY = 227;
    CountPosX = 88, CountPosY = 256;
    HoverAreas = {{26, 228, 52, 271}, {52, 241, 64, 273}, {64, 247, 90, 282}};
    // Makes the areas relative to the hanging position: the first becomes {-1, 1, 25, 44}.
    for (TRect& r : HoverAreas) r = {r.Left - 27, r.Top - 227, r.Right - 27, r.Bottom - 227};
    WallFrame = 1;
    Picture = "Broom";
    PointerAdjustX = -3, PointerAdjustY = -38;
    IdleReturnTime = 250;
    FAnim.SetSeq("112233441122334411223344");
    FAnim.Looped = false;
}

void TBroom::CellChanged(TPoint cell) {
    bool broomable = false, blank = false;
    if (FPhase == TToolPhase::tpCarried && OnObjectBroomableAsk) OnObjectBroomableAsk(cell, broomable, blank);
    if (OnTilePosChange) OnTilePosChange(cell, broomable);
}

void TBroom::CarriedClick(int x, int y) {
    // A click outside this rectangle puts the broom back without asking about a cell.
    if (x < 215 || x > 675 || y < 90 || y > 550) {
        StartReturn(false);
        return;
    }
    const TPoint cell = MouseCell();
    bool broomable = false, blank = false;
    if (OnObjectBroomableAsk) OnObjectBroomableAsk(cell, broomable, blank);
    if (broomable) {
        BeginUse();
        FUseCell = cell;
        FAnim.Reset();
        PlaySound("Sweeping");
    } else if (blank) {
        StartReturn(false);
    } else {
        PlaySound("DisabledTile");
    }
}

void TBroom::StepUse() {
    FAnim.Step();
    if (!FAnim.AtEnd()) return;
    if (OnTileBroomingFinished) OnTileBroomingFinished(FUseCell);
    // Asked after the finished cell is reported, so the answer can already leave out the web just
    // swept.
    int websLeft = 0;
    if (OnWebsLeftQuestion) OnWebsLeftQuestion(websLeft);
    if (FStock > 0 && websLeft > 0) {
        BackToHand();
        FLastCell = {-1, -1};
    } else {
        StartReturn(true);
    }
}

void TBroom::DrawUseExtras() const {
    if (FPhase != TToolPhase::tpUsing || !OmgImgList) return;
    OmgImgList->DrawFrameEx("BroomDust", FX + PointerAdjustX + DustAdjX, FY + PointerAdjustY + DustAdjY,
                            FAnim.Frame(), 0, 255, 255, 255, DustAlpha, 1, 1, 0, 0, 0);
}
