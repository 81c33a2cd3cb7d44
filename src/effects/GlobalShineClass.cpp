/*
 * Sweeps a diagonal band of light over the 10 by 10 board at intervals. Advance either waits,
 * adding to FTimer until the interval is full and OnCanDrawConfirm agrees, or sweeps, lighting one
 * diagonal per call and ageing the lit cells. Draw paints the cells that the last Advance marked.
 */
#include "effects/GlobalShineClass.h"

#include "render/OmegaImageListClass.h"

TGlobalShine::TGlobalShine(TComponent* owner) : TComponent(owner) {}

void TGlobalShine::SetAllowedCells(const TBoardData& board) {
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) FCells(x, y).Allowed = board(x, y).ObjectKind != TTileObjectKind::okUnused;
}

void TGlobalShine::Reset() {
    for (TCell& c : FCells.Cells) {
        c.Lit = false;
        c.Counter = 0;
    }
    FTimer = 0;
    FSweeping = false;
    FStep = 0;
    FStepCounter = 0;
}

void TGlobalShine::Advance() {
    if (!Visible) return;
    for (TCell& c : FCells.Cells) c.Shown = false;
    FTimer += 30;
    if (!FSweeping) {
        if (FTimer < ShineInterval) return;
        // Holding the timer at the limit repeats the question each frame until the answer is yes.
        // With no handler set, canDraw stays false and no sweep begins.
        FTimer = ShineInterval;
        bool canDraw = false;
        if (OnCanDrawConfirm) OnCanDrawConfirm(this, canDraw);
        if (!canDraw) return;
        for (TCell& c : FCells.Cells) c.Lit = false;
        FStep = 0;
        FStepCounter = 0;
        FTimer = 0;
        FSweeping = true;
    }
    if (FStep < 20) {
        ++FStep;
        for (int x = 1; x <= 10; ++x) {
            // Cells on one diagonal share x + y = FStep + 1: step 1 lights (1, 1), step 19 lights
            // (10, 10), and step 20 lights nothing and only lets the tail fade.
            const int y = FStep + 1 - x;
            if (y >= 1 && y <= 10) FCells(x, y) = TCell{true, 0, FCells(x, y).Allowed};
        }
    } else {
        FSweeping = false;  // the band has crossed: wait for the next interval
    }
    ++FStepCounter;
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            TCell& c = FCells(x, y);
            if (!c.Lit || !c.Allowed) continue;
            ++c.Counter;
            if (c.Counter >= ShineFrameCount) c.Lit = false;
            // Set even when Lit has just been cleared, so the last frame is painted too. Counter
            // is at least 1 here, which makes Draw's Counter - 1 start at frame 0.
            c.Shown = true;
        }
}

void TGlobalShine::Draw() const {
    if (!Visible || !OmgImgList) return;
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            const TCell& c = FCells(x, y);
            if (c.Shown)
                OmgImgList->DrawFrameEx("TileShine", CellLeft(x), CellTop(y), c.Counter - 1, 2, 255, 255, 255,
                                        ShineAlpha, 1, 1, 0, 0, 0);
        }
}
