/*
 * Plays a one-shot bubble animation at a board cell: Start places and rewinds it, and Advance
 * steps it while visible. Its end does not clear the active flag, so Draw goes on until Stop.
 */
#include "effects/UniBubbleEffectClass.h"

#include "board/BoardImageNames.h"
#include "core/GeneralRoutines.h"
#include "render/OmegaImageListClass.h"

TUniBubbleEffect::TUniBubbleEffect(TComponent* owner) : TComponent(owner) {
    FAnim.SetSeq("11223344455566677777-");
    FAnim.Looped = false;
}

void TUniBubbleEffect::Start(TPoint cell) {
    FPos = {CellLeft(cell.X), CellTop(cell.Y)};
    FAnim.Reset();
    FActive = true;
}

void TUniBubbleEffect::TakeBubbleSize() {
    int w, h;
    // Width and Height keep their earlier values unless both measured sizes are positive.
    if (GetImageTileSize(OmgImgList, "BlowingBubble", w, h) && w > 0 && h > 0) {
        Width = w;
        Height = h;
    }
}

void TUniBubbleEffect::Advance() {
    if (FActive && Visible) FAnim.Step();
}

void TUniBubbleEffect::Draw() const {
    if (!FActive || !Visible || !OmgImgList) return;
    OmgImgList->DrawFrame(BoardImg::BlowingBubble, FPos.X + BubbleAdjustX, FPos.Y + BubbleAdjustY, FAnim.Frame());
}
