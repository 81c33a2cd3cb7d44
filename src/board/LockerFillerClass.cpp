/*
 * Drops a board's lockers in from BoardOriginY one by one and reports when all have landed.
 * StartWithBoard copies the board and puts a cursor on the first usable cell; Advance then moves
 * the cursor cell by cell and lowers the lockers already started. FY and FLanded hold height and
 * landing state per cell. Advance has to run before Draw, because it sets FShown.
 */
#include "board/LockerFillerClass.h"

#include "board/LevelRecord.h"
#include "board/BoardImageNames.h"
#include "core/GeneralRoutines.h"
#include "render/OmegaImageListClass.h"

using OK = TTileObjectKind;

namespace {
// Maps 1-based board positions column by column to 0..99: (1,1) gives 0, (2,1) gives 10 and
// (10,10) gives 99.
std::size_t Idx(TPoint p) { return static_cast<std::size_t>((p.X - 1) * 10 + (p.Y - 1)); }
}

bool TLockerFiller::Start(const std::string& levelFile) {
    TLevelRecord rec;
    std::string error;
    if (!ReadLevelFile(levelFile, rec, error)) return false;
    StartWithBoard(rec.Board);
    return true;
}

void TLockerFiller::StartCell(TPoint p) {
    if (FBoard[p].ObjectKind == OK::okUnused) return;
    FY[Idx(p)] = BoardOriginY;
    FLanded[Idx(p)] = false;
}

void TLockerFiller::StartWithBoard(const TBoardData& board) {
    FBoard = board;
    // A negative height marks a locker that has not started; Advance and Draw both test for it.
    FY.fill(-1);
    FLanded.fill(false);
    FGapTimer = 0;
    FLeftwards = true;
    FCursorStopped = false;
    FRunning = false;
    for (int y = 10; y >= 1 && !FRunning; --y)
        for (int x = 10; x >= 1; --x)
            if (board(x, y).ObjectKind != OK::okUnused) {
                FCursor = {x, y};
                FRunning = true;
                break;
            }
    // OnFinish runs inside this call here, so the handler must be set before starting.
    if (!FRunning) {
        // A board of holes only: nothing to drop.
        if (OnFinish) OnFinish(this);
        return;
    }
    StartCell(FCursor);
}

void TLockerFiller::Advance() {
    FShown = FRunning && Visible;
    if (!FShown) return;
    FGapTimer += FrameTime;
    if (FGapTimer >= GapInterval) FGapTimer = 0;
    if (FGapTimer == 0 && !FCursorStopped) {
        if (FLeftwards) {
            if (FCursor.X > 1) --FCursor.X;
            else if (FCursor.Y > 1) {
                --FCursor.Y;
                FLeftwards = false;
            } else FCursorStopped = true;
        } else {
            if (FCursor.X < 10) ++FCursor.X;
            else if (FCursor.Y > 1) {
                --FCursor.Y;
                FLeftwards = true;
            } else FCursorStopped = true;
        }
        // A hole uses up its turn: the cursor stops there for one gap, but StartCell leaves it
        // alone.
        if (!FCursorStopped) StartCell(FCursor);
    }
    bool allLanded = true;
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            const TPoint p{x, y};
            const std::size_t i = Idx(p);
            const TBoardTile& t = FBoard[p];
            if (t.ObjectKind == OK::okUnused) continue;
            // Lockers the cursor has yet to reach keep the run going, even if those already
            // started have landed.
            if (FY[i] < 0) {
                allLanded = false;
                continue;
            }
            const double target = CellTop(y);
            if (!FLanded[i]) {
                FY[i] += 20;
                if (FY[i] >= target) {
                    FY[i] = target;
                    FLanded[i] = true;
                    // Half of the cells land silently: (3,5) plays the first sound and (2,4) the
                    // second, but (3,4) plays none.
                    if (x % 2 == 1 && y % 2 == 1) PlaySound("FruitBounce1");
                    else if (x % 2 == 0 && y % 2 == 0) PlaySound("FruitBounce2");
                }
            }
            if (!FLanded[i]) allLanded = false;
        }
    if (allLanded) {
        // Cleared before the callback, so a handler that starts a new fill does not have its run
        // ended here.
        FRunning = false;
        if (OnFinish) OnFinish(this);
    }
}

void TLockerFiller::Draw() const {
    if (!FShown || !Visible || !OmgImgList) return;
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            const TPoint p{x, y};
            const std::size_t i = Idx(p);
            const TBoardTile& t = FBoard[p];
            if (t.ObjectKind == OK::okUnused || FY[i] < 0) continue;
            OmgImgList->DrawFrame(BoardImg::Lockers, CellLeft(x) - 6, FY[i] - 2, t.LockerColor - 1);
        }
}
