/*
 * Runs the opening of matched lockers cell by cell, on a private copy of the board. Start puts the
 * requested cells into a numbered batch, Advance takes each through mark and crack and raises the
 * callbacks, and Draw paints the frames that Advance stored. Several batches can overlap, because
 * phase, animations and batch number are kept per cell.
 */
#include "board/OpeningLockersClass.h"

#include "board/BoardImageNames.h"
#include "core/GeneralRoutines.h"
#include "render/OmegaImageListClass.h"

TOpeningLockers::TOpeningLockers(TComponent* owner) : TComponent(owner) {
    for (TCell& c : FCells) {
        c.Mark.SetSeq("ABBBCDEF---");
        c.Mark.Looped = false;
        c.Crack.SetSeq("AABBCCDDEEEFF---------");
        c.Crack.Looped = false;
    }
}

void TOpeningLockers::Start(const TBoardData& board, const TSimpleObjectArray& lockers) {
    // Cells still opening from an earlier request keep drawing what they held then.
    for (std::size_t i = 0; i < 100; ++i)
        if (lockers.Cells[i] || FCells[i].Phase == 0) FBoard.Cells[i] = board.Cells[i];
    // Batch numbers run 1 to 50 and then return to 1 (50 % 50 + 1 = 1), so entry 0 of the sound
    // flags stays unused. The flag of a reused number must be cleared, or the new batch would be
    // silent.
    FBatch = FBatch % 50 + 1;
    FBatchSoundPlayed[static_cast<std::size_t>(FBatch)] = false;
    bool anyMark = false;
    for (std::size_t i = 0; i < 100; ++i)
        if (lockers.Cells[i] && HasSpecialLockerMark(board.Cells[i])) anyMark = true;
    for (std::size_t i = 0; i < 100; ++i) {
        if (!lockers.Cells[i]) continue;
        TCell& c = FCells[i];
        // One special mark makes the whole batch start in the mark phase, so plain lockers wait
        // and all of them crack together.
        c.Phase = anyMark ? 1 : 2;
        c.Mark.Reset();
        c.Crack.Reset();
        c.PiecesRequested = false;
        c.Batch = FBatch;
    }
}

bool TOpeningLockers::IsBusy() const {
    for (const TCell& c : FCells)
        if (c.Phase != 0) return true;
    return false;
}

// Drops openings in progress without calling OnOpeningEffectComplete, so whoever waits for that
// call gets none.
void TOpeningLockers::Clear() {
    for (TCell& c : FCells) {
        c.Phase = 0;
        c.Shown = false;
        c.PiecesRequested = false;
        c.Mark.Reset();
        c.Crack.Reset();
    }
    FBatchSoundPlayed.fill(false);
    FBatch = 0;
}

void TOpeningLockers::Advance() {
    if (!Visible) return;
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            // Cell (3, 4) gives index 23. Start fills FCells by the flat index of the grids, so
            // both orders must agree.
            TCell& c = FCells[static_cast<std::size_t>((x - 1) * 10 + (y - 1))];
            c.Shown = c.Phase != 0;
            if (c.Phase == 0) continue;
            if (c.Phase == 1) c.Mark.Step();
            else c.Crack.Step();
            // A crack that has not stepped yet shows its first frame (without moving the animation).
            c.CrackFrame = c.Crack.Position() < 1 ? 0 : c.Crack.CurrentFrame();
            c.MarkFrame = HasSpecialLockerMark(FBoard(x, y)) && c.Mark.Position() >= 1 ? c.Mark.CurrentFrame() : 0;
            // The crack is not stepped in the frame that ends the mark; it shows frame 0 now and
            // moves from the next call on.
            if (c.Phase == 1 && c.Mark.Position() >= static_cast<int>(c.Mark.Seq().size())) c.Phase = 2;
            // A crack frame of -999 means there is no crack picture left. The sound and the pieces
            // come at the first such frame, while the cell stays busy until its sequence has run
            // out.
            if (c.Phase == 2 && c.CrackFrame == -999) {
                bool& played = FBatchSoundPlayed[static_cast<std::size_t>(c.Batch)];
                if (!played) {
                    PlaySound("LockerBreak");
                    played = true;
                }
                if (!c.PiecesRequested) {
                    c.PiecesRequested = true;
                    if (OnPiecesEffectRequest) OnPiecesEffectRequest(FBoard, SingleCellMask({x, y}));
                }
                if (c.Crack.Position() >= static_cast<int>(c.Crack.Seq().size())) {
                    c.Phase = 0;
                    // The phase is cleared before IsBusy is asked, so a cell does not count
                    // itself. If two last cells end in the same frame, the first reports false and
                    // the second true.
                    if (OnOpeningEffectComplete) OnOpeningEffectComplete(SingleCellMask({x, y}), !IsBusy());
                }
            }
        }
}

void TOpeningLockers::Draw() const {
    if (!Visible || !OmgImgList || !OmgImgList->Shows()) return;
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            const TCell& c = FCells[static_cast<std::size_t>((x - 1) * 10 + (y - 1))];
            if (!c.Shown) continue;
            const TBoardTile& t = FBoard(x, y);
            const int cx = CellLeft(x), cy = CellTop(y);
            OmgImgList->DrawFrame(BoardImg::Lockers, cx - 6, cy - 2, t.LockerColor + 5);
            switch (t.FruitCode) {
                case UniFruitCode: OmgImgList->DrawFrame(BoardImg::UniFruitInside, cx, cy, FUniColor - 1); break;
                case MultiBubbleCode: OmgImgList->DrawFrame(BoardImg::FruitBlastersInside, cx, cy, t.BlasterFruit - 1); break;
                case HammerCode: OmgImgList->DrawFrame(BoardImg::Hammer, cx, cy, 0); break;
                case MagicKeyCode:
                case BroomCode:
                case AerosolCode: OmgImgList->DrawFrame(BoardImg::SmallToolIcons, cx, cy, t.FruitCode - MagicKeyCode); break;
                case FlowerCode: OmgImgList->DrawFrame(BoardImg::FlowersInside, cx, cy, PendingFlowerOf(Context) - 1); break;
                default: OmgImgList->DrawFrame(BoardImg::FruitsInside, cx, cy, t.FruitCode - 1); break;
            }
            if (t.HasFruitBomb) OmgImgList->DrawFrame(BoardImg::FruitBomb, cx + 4, cy + 7, BombFrameOf(Context));
            // The doors and the crack vanish together once the crack has no frame, leaving the
            // opened locker and its contents.
            if (c.CrackFrame != -999) {
                OmgImgList->DrawFrame(BoardImg::LockerDoors, cx + 1, cy - 2, t.LockerColor - 1);
                OmgImgList->DrawFrameEx(BoardImg::LockerCrack, cx + 1, cy - 2, c.CrackFrame, 0, 255, 255, 255, 120, 1, 1, 0,
                                        0, 0);
            }
            if (HasSpecialLockerMark(t)) OmgImgList->DrawFrame(BoardImg::SpecialLockerMark, cx, cy, c.MarkFrame);
        }
}
