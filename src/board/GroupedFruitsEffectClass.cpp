/*
 * Plays the short wobble of matched fruits and then reports them cell by cell. Start copies the
 * marked tiles into FBoard and arms their cells; Advance steps the armed cells, saves their draw
 * positions and, on the eighth step, picks a callback by FruitCode; Draw paints the saved
 * positions. Call Advance before Draw, since Draw reads what Advance left in Shown, DrawX and
 * DrawY.
 */
#include "board/GroupedFruitsEffectClass.h"

#include "board/BoardImageNames.h"
#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"
#include "render/OmegaImageListClass.h"

namespace {
const TPoint Wobble[8] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}, {1, 1}, {2, 2}, {1, 2}};
}

void TGroupedFruitsEffect::Start(const TBoardData& board, const TSimpleObjectArray& grouped) {
    // Unmarked cells are left as they are, so a second group can start while an earlier one still
    // wobbles; a marked cell that is already active restarts from zero.
    for (std::size_t i = 0; i < 100; ++i) {
        if (!grouped.Cells[i]) continue;
        FBoard.Cells[i] = board.Cells[i];
        FCells[i] = TCell{true, 0};
    }
    PlaySound("FruitMatch");
}

void TGroupedFruitsEffect::Clear() { FCells.fill(TCell{}); }

bool TGroupedFruitsEffect::IsBusy() const {
    for (const TCell& c : FCells)
        if (c.Active) return true;
    return false;
}

void TGroupedFruitsEffect::Advance() {
    if (!Visible) return;
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            TCell& c = FCells[static_cast<std::size_t>((x - 1) * 10 + (y - 1))];
            // Taken before Active can be cleared below, so the eighth and last step is still
            // drawn; the next Advance hides the cell.
            c.Shown = c.Active;
            if (!c.Active) continue;
            ++c.Counter;
            const TBoardTile& t = FBoard(x, y);
            // Counter is 1..8 here, so the index runs 0..7: step 4 takes {0, 1}.
            const TPoint w = Wobble[(c.Counter - 1) % 8];
            c.DrawX = CellLeft(x) - 3 + w.X + DecorRandom(2) - DecorRandom(2);
            c.DrawY = CellTop(y) - 3 + w.Y + DecorRandom(2) - DecorRandom(2);
            if (c.Counter < 8) continue;
            // Cleared before the callbacks, so a handler that asks IsBusy or calls Start finds
            // this cell already finished.
            c.Active = false;
            const TPoint pos{x, y};
            // A tool or a flower leaves as an acquisition; the form empties its cell.
            if (t.FruitCode >= MagicKeyCode && t.FruitCode <= AerosolCode) {
                if (OnNewToolAcquired) OnNewToolAcquired(pos, t.FruitCode);
                continue;
            }
            if (t.FruitCode == FlowerCode) {
                if (OnNewFlowerAcquired) OnNewFlowerAcquired(pos);
                continue;
            }
            if (OnGroupingEffectComplete) OnGroupingEffectComplete(FBoard, SingleCellMask(pos));
        }
}

void TGroupedFruitsEffect::Draw() const {
    if (!Visible || !OmgImgList) return;
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            const TCell& c = FCells[static_cast<std::size_t>((x - 1) * 10 + (y - 1))];
            if (!c.Shown) continue;
            const TBoardTile& t = FBoard(x, y);
            const int px = c.DrawX, py = c.DrawY;
            if (t.FruitCode >= MagicKeyCode && t.FruitCode <= AerosolCode)
                OmgImgList->DrawFrame(BoardImg::FlowingToolIcons, px, py, t.FruitCode - MagicKeyCode);
            else if (t.FruitCode == FlowerCode)
                OmgImgList->DrawFrame(BoardImg::FlowersRooted, px, py, PendingFlowerIndex - 1);
            else
                OmgImgList->DrawFrame(BoardImg::FruitsOutsideBig, px, py, t.FruitCode - 1);
            if (t.HasFruitBomb) OmgImgList->DrawFrame(BoardImg::FruitBomb, px + 4, py + 7, BombFrame);
        }
}
