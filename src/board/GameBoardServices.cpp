// TGameBoard: the services that the spiders, the worms, the tools and the fairy use. They ask
// whether a cell may be webbed, eaten or opened, put and tear webs, open one locker with the
// key, restore an eaten fruit, and keep the timers that turn an eaten fruit back.
#include "board/GameBoardClass.h"

#include <vector>

#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"

using OK = TTileObjectKind;
using TS = TTileState;

namespace {
bool IsLockerOrFruit(const TBoardTile& t) { return t.ObjectKind == OK::okLocker || t.ObjectKind == OK::okFruit; }
}  // namespace

// ---- webs -----------------------------------------------------------------------------------

bool TGameBoard::CanTakeWeb(TPoint pos) const {
    if (!InsideBoard(pos)) return false;
    const TBoardTile& t = FBoard[pos];
    return IsLockerOrFruit(t) && !IsSpecialObject(t) && t.WormState == 0 && !t.HasWeb;
}

void TGameBoard::PutWeb(TPoint pos) {
    if (InsideBoard(pos)) {
        TBoardTile& t = FBoard[pos];
        // Worms and existing webs are not tested here, so a caller that cares asks CanTakeWeb
        // first.
        if (IsLockerOrFruit(t) && !IsSpecialObject(t)) {
            t.HasWeb = true;
            // A webbed cell must not stay selected, and the tool frame goes with the selection.
            if (FSelected && FSelectedPos == pos) {
                FSelected = false;
                FToolSelection = false;
            }
        }
    }
    // A web can take the last move away.
    CheckNoMoreMoves();
}

void TGameBoard::RemoveWeb(TPoint pos) {
    // A cell without a web returns early, so the effect is requested once for each web torn.
    if (!InsideBoard(pos) || !FBoard[pos].HasWeb) return;
    FBoard[pos].HasWeb = false;
    if (OnWebEffectRequest) OnWebEffectRequest(pos);
}

int TGameBoard::CountWebs() const {
    int n = 0;
    for (const TBoardTile& t : FBoard.Cells) n += t.HasWeb ? 1 : 0;
    return n;
}

bool TGameBoard::HasWebAt(TPoint pos) const { return InsideBoard(pos) && FBoard[pos].HasWeb; }

// Stricter than HasWebAt: the cell must also hold a locker or a fruit.
bool TGameBoard::IsWebbedCell(TPoint pos) const {
    return InsideBoard(pos) && IsLockerOrFruit(FBoard[pos]) && FBoard[pos].HasWeb;
}

// ---- entry cells ----------------------------------------------------------------------------

TPoint TGameBoard::RandomTopCellForSpider() const {
    // A column without a locker or opened cell is drawn again. A board without any such cell
    // answers (0, 0) and the spider stays away.
    bool any = false;
    // Checked first so that a board with nothing to land on does not spend 10000 draws.
    for (const TBoardTile& t : FBoard.Cells) any = any || IsLockerOrFruit(t);
    if (!any) return {};
    for (int tries = 0; tries < 10000; ++tries) {
        const int x = Random(10) + 1;
        // The first locker or fruit from the top is the entry, so holes and blanks above it are
        // skipped.
        for (int y = 1; y <= 10; ++y)
            if (IsLockerOrFruit(FBoard(x, y))) return {x, y};
    }
    return {};
}

// Differs from the spider's choice in that only holes are skipped, so a blank cell can be the
// answer. One entry per usable column is gathered first, which makes a single draw enough and
// gives each such column the same chance.
TPoint TGameBoard::RandomTopCellForFairy() const {
    std::vector<TPoint> tops;
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y)
            if (FBoard(x, y).ObjectKind != OK::okUnused) {
                tops.push_back({x, y});
                break;
            }
    // Keeps Random from being called with 0.
    if (tops.empty()) return {};
    return tops[static_cast<std::size_t>(Random(static_cast<int>(tops.size())))];
}

// ---- worms ----------------------------------------------------------------------------------

bool TGameBoard::CanWormEat(TPoint pos) const {
    if (!InsideBoard(pos)) return false;
    const TBoardTile& t = FBoard[pos];
    return t.ObjectKind == OK::okFruit && !IsSpecialObject(t) && t.WormState == 0 && !t.HasWeb;
}

bool TGameBoard::StartWormEating(TPoint pos) {
    if (!CanWormEat(pos)) return false;
    // WormState runs from 0, untouched, through 1, being eaten, to 2, eaten. AdvanceWormTimers
    // makes the second change.
    FBoard[pos].WormState = 1;
    return true;
}

int TGameBoard::CountBeingEaten() const {
    int n = 0;
    for (const TBoardTile& t : FBoard.Cells) n += t.ObjectKind == OK::okFruit && t.WormState == 1 ? 1 : 0;
    return n;
}

int TGameBoard::CountEaten() const {
    int n = 0;
    for (const TBoardTile& t : FBoard.Cells) n += t.ObjectKind == OK::okFruit && t.WormState == 2 ? 1 : 0;
    return n;
}

// Adds one FrameTime per call, so it is meant to run once a frame. WormTime serves both the eating
// and the eaten phase and is set to zero between them.
void TGameBoard::AdvanceWormTimers() {
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            TBoardTile& t = FBoard(x, y);
            const TPoint p{x, y};
            if (t.WormState == 1) {
                t.WormTime += FrameTime;
                if (t.WormTime >= WormEatingTime) {
                    t.WormTime = 0;
                    t.WormState = 2;
                    // An eaten fruit can no longer be grouped, which may have taken the last move
                    // away.
                    CheckNoMoreMoves();
                }
            } else if (t.WormState == 2) {
                t.WormTime += FrameTime;
                // The first request comes after FruitRegenerateTime. It sets the mark, and from
                // then on the request is repeated every WaitingFairyRestoreInterval until
                // RestoreFruit clears the mark.
                const int limit = FRestoreMarks[p] == 0 ? FruitRegenerateTime : WaitingFairyRestoreInterval;
                if (t.WormTime >= limit) {
                    t.WormTime = 0;
                    FRestoreMarks[p] = 1;
                    if (OnFruitRestoreEffectRequest) OnFruitRestoreEffectRequest(p);
                }
            }
        }
}

void TGameBoard::RestoreFruit(TPoint pos) {
    if (!InsideBoard(pos)) return;
    TBoardTile& t = FBoard[pos];
    // Takes effect only after AdvanceWormTimers has asked for the restore, so an early or repeated
    // call changes nothing.
    if (t.WormState != 2 || FRestoreMarks[pos] == 0) return;
    t.WormState = 0;
    t.WormTime = 0;
    FRestoreMarks[pos] = 0;
    // The fruit counts again and may complete a group with its neighbours.
    GroupMatchedFruits();
}

void TGameBoard::WormBanInRect(const TRect& rect) {
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            TBoardTile& t = FBoard(x, y);
            if (t.WormState != 1) continue;
            // One point stands for the whole tile, so a tile that the rectangle merely overlaps at
            // the edge is not affected.
            const int cx = BoardOriginX + x * TilePixels - 23, cy = BoardOriginY + y * TilePixels - 23;
            if (!PointInRect(cx, cy, rect)) continue;
            t.WormState = 0;
            if (OnAFruitWormBanRequest) OnAFruitWormBanRequest(TPoint{x, y});
        }
}

// ---- magic key and tool selection -----------------------------------------------------------

bool TGameBoard::IsClosedLocker(TPoint pos) const {
    return InsideBoard(pos) && FBoard[pos].ObjectKind == OK::okLocker;
}

void TGameBoard::OpenLockerWithKey(TPoint pos) {
    if (IsOutside(pos) || !IsClosedLocker(pos)) return;
    // A locker that is already busy is not opened twice, yet the selection below is cleared in
    // both cases. The kind stays okLocker here; only the state changes.
    if (FStates[pos] == TS::tsIdle) {
        FStates[pos] = TS::tsOpening;
        if (OnOpeningLockersEffectRequest) OnOpeningLockersEffectRequest(FBoard, SingleCellMask(pos));
        ResetNoMatchTimer();
    }
    FSelected = false;
    FToolSelection = false;
}

void TGameBoard::SetToolSelection(TPoint pos, bool toolFrame) {
    if (InsideBoard(pos) && IsLockerOrFruit(FBoard[pos])) {
        FSelected = true;
        FSelectedPos = pos;
        // The last click follows the selection, but the other branch leaves it as it was.
        FLastClickPos = pos;
        FToolSelection = toolFrame;
    } else {
        FSelected = false;
        FToolSelection = false;
    }
}
