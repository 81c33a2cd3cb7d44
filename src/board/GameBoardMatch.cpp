// TGameBoard: selection, swapping and matching.
#include "board/GameBoardClass.h"

#include "core/GeneralRoutines.h"

using OK = TTileObjectKind;
using TS = TTileState;

void TGameBoard::MouseDown(int x, int y, TMouseButton button) {
    if (!CanDraw || !Visible) return;
    if (button == TMouseButton::mbRight) {
        FSelected = false;
        return;
    }
    TPoint cell;
    PixelToTile(x, y, cell);
    if (IsOutside(cell)) {
        FSelected = false;
        return;
    }
    TileClicked(cell);
}

void TGameBoard::SetDragActive(bool value) {
    if (Visible) FDragActive = value;
}

// Works as a two-click machine: the first click selects a cell, and a second on an adjacent cell
// of the same kind asks for a swap. The board is indexed without a bounds check, so pos must lie
// inside it, as MouseDown ensures.
void TGameBoard::TileClicked(TPoint pos) {
    TBoardTile& t = FBoard[pos];
    if (t.HasWeb) {
        FSelected = false;
        return;
    }
    // A click on a busy cell is ignored entirely: the selection, the hint and the hint timer stay
    // as they were.
    if (FStates[pos] != TS::tsIdle) return;
    HideHint();
    FHintTimer = 0;
    RaiseNotify(OnObjectTileClick);
    // With nothing selected, storing pos first makes the comparison below true. Click (3,4) and it
    // is selected; click (4,4) next and the comparison fails, so FSelected drops while
    // FSelectedPos still holds (3,4) as the swap's first cell.
    if (!FSelected) {
        FLastClickPos = pos;
        FSelected = true;
    }
    FSelected = pos == FLastClickPos;
    FLastClickPos = pos;
    if (t.ObjectKind == OK::okFruit &&
        (t.FruitCode == UniFruitCode || t.FruitCode == HammerCode || t.FruitCode == MultiBubbleCode)) {
        // These objects act on a click instead of being swapped. If another cell was selected,
        // this click only drops that selection, and a second click is needed to activate.
        if (FSelected) ActivateSpecial(pos);
        FDragActive = false;
        return;
    }
    if (FSelected) {
        FSelectedPos = pos;
        FToolSelection = false;
        return;
    }
    FSecondPos = pos;
    FDragActive = false;
    // The selection is already gone here, so a click on a distant cell or one of another kind
    // deselects without selecting the new cell.
    if (!IsSwapPair(FSelectedPos, FSecondPos)) return;
    // The selected cell may have started to fall or open since it was chosen: no swap then.
    if (FStates[FSelectedPos] != TS::tsIdle) return;
    // The swap is tried on a copy; FBoard keeps its contents until ExchangeTiles. This must come
    // before the two cells turn tsSwapping, because the group search accepts only cells that are
    // idle in FStates.
    TBoardData copy = FBoard;
    std::swap(copy[FSelectedPos], copy[FSecondPos]);
    const bool matchOccurs = HasAnyGroup(copy);
    // Keeps both cells out of clicks and group searches until ExchangeTiles or ClearSwapStates
    // makes them idle again.
    FStates[FSelectedPos] = TS::tsSwapping;
    FStates[FSecondPos] = TS::tsSwapping;
    TSwappedObjectsData d;
    d.Object1Pos = FSelectedPos;
    d.Object2Pos = FSecondPos;
    const TBoardTile& a = FBoard[FSelectedPos];
    const TBoardTile& b = FBoard[FSecondPos];
    d.Kind1 = a.ObjectKind;
    d.Kind2 = b.ObjectKind;
    d.Special1 = IsSpecialObject(a);
    d.Special2 = IsSpecialObject(b);
    d.Value1 = a.ObjectKind == OK::okLocker ? a.LockerColor : a.FruitCode;
    d.Value2 = b.ObjectKind == OK::okLocker ? b.LockerColor : b.FruitCode;
    d.Bomb1 = a.HasFruitBomb;
    d.Bomb2 = b.HasFruitBomb;
    d.Worm1 = a.WormState;
    d.Worm2 = b.WormState;
    if (OnSwapEffectRequest) OnSwapEffectRequest(d, matchOccurs);
}

// The cells must share an edge and hold the same kind. (3,4) and (3,5) give dx 0, dy -1 and pass;
// (3,4) and (4,5) differ on both axes and fail, as does a cell paired with itself.
bool TGameBoard::IsSwapPair(TPoint p1, TPoint p2) const {
    if (!InsideBoard(p1) || !InsideBoard(p2)) return false;
    if (FBoard[p1].ObjectKind != FBoard[p2].ObjectKind) return false;
    const int dx = p1.X - p2.X, dy = p1.Y - p2.Y;
    return (dx == 0 && (dy == 1 || dy == -1)) || (dy == 0 && (dx == 1 || dx == -1));
}

// Marks by content alone and ignores FStates; CollectGroup applies the idle test later. A fruit
// with WormState 2 matches nothing, and a kind other than locker or fruit yields an empty mask.
TSimpleObjectArray TGameBoard::MarkCandidates(const TBoardData& data, TTileObjectKind kind, std::uint8_t value) {
    TSimpleObjectArray c{};
    for (std::size_t i = 0; i < 100; ++i) {
        const TBoardTile& t = data.Cells[i];
        if (t.ObjectKind != kind) continue;
        if (kind == OK::okLocker) c.Cells[i] = t.LockerColor == value;
        else if (kind == OK::okFruit) c.Cells[i] = t.FruitCode == value && t.WormState != 2;
    }
    return c;
}

// Flood fill over edge neighbours from start, which must be inside the board. Three connected
// cells make a group in whatever shape, so an L counts as well as a line; a smaller patch returns
// an empty mask.
TSimpleObjectArray TGameBoard::CollectGroup(const TSimpleObjectArray& candidates, TPoint start) const {
    TSimpleObjectArray reached{}, done{};
    int nReached = 0, nDone = 0;
    if (candidates[start] && FStates[start] == TS::tsIdle) {
        reached[start] = true;
        nReached = 1;
    }
    static const TPoint dirs[4] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    TPoint cur = start;
    do {
        if (candidates[cur]) {
            for (const TPoint& d : dirs) {
                const TPoint n{cur.X + d.X, cur.Y + d.Y};
                if (!InsideBoard(n) || reached[n]) continue;
                if (candidates[n] && FStates[n] == TS::tsIdle) {
                    reached[n] = true;
                    ++nReached;
                }
            }
        }
        // A busy start counts as done too, so its growth may stop one cell short: the groups
        // that cross a busy cell are found from their own idle cells as well.
        if (!done[cur]) {
            done[cur] = true;
            ++nDone;
        }
        // Scanning for a reached cell not yet done replaces a queue; the order in which cells are
        // taken does not change the group.
        bool found = false;
        for (int x = 1; x <= 10 && !found; ++x)
            for (int y = 1; y <= 10 && !found; ++y)
                if (reached(x, y) && !done(x, y)) {
                    cur = {x, y};
                    found = true;
                }
        if (!found) break;
    } while (nDone < nReached);
    if (nReached >= 3) return reached;
    return TSimpleObjectArray{};
}

// Contents come from data but idle states come from the live FStates, so a trial board is judged
// with the cell states of the moment.
TSimpleObjectArray TGameBoard::FindGroups(const TBoardData& data, TTileObjectKind kind, std::uint8_t value) const {
    const TSimpleObjectArray cand = MarkCandidates(data, kind, value);
    TSimpleObjectArray all{};
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            if (!cand(x, y)) continue;  // a start that is no candidate grows nothing
            const TSimpleObjectArray g = CollectGroup(cand, TPoint{x, y});
            // Each cell of a group starts its own flood, and the union absorbs the repeats.
            for (std::size_t i = 0; i < 100; ++i) all.Cells[i] = all.Cells[i] || g.Cells[i];
        }
    return all;
}

bool TGameBoard::HasAnyGroup(const TBoardData& data) const {
    for (std::uint8_t c = 1; c <= 3; ++c)
        if (CountMarked(FindGroups(data, OK::okLocker, c)) > 0) return true;
    for (int k = 1; k <= FruitKindCount; ++k)
        if (CountMarked(FindGroups(data, OK::okFruit, static_cast<std::uint8_t>(k))) > 0) return true;
    return false;
}

// Swaps contents only, so both cells must be of the same kind, as IsSwapPair demands. For lockers
// the colour travels together with the fruit code beneath it. HasWeb is not exchanged: a web
// belongs to the cell.
void TGameBoard::ExchangeTiles(TPoint p1, TPoint p2) {
    TBoardTile& a = FBoard[p1];
    TBoardTile& b = FBoard[p2];
    if (a.ObjectKind == OK::okLocker) std::swap(a.LockerColor, b.LockerColor);
    std::swap(a.FruitCode, b.FruitCode);
    std::swap(a.HasFruitBomb, b.HasFruitBomb);
    std::swap(a.WormState, b.WormState);
    std::swap(a.WormTime, b.WormTime);
    std::swap(a.BlasterFruit, b.BlasterFruit);
    FStates[p1] = TS::tsIdle;
    FStates[p2] = TS::tsIdle;
}

// Ends a swap without moving any contents.
void TGameBoard::ClearSwapStates(TPoint p1, TPoint p2) {
    FStates[p1] = TS::tsIdle;
    FStates[p2] = TS::tsIdle;
}

// Only starts the opening: matched cells turn tsOpening but remain lockers until LockersOpened.
// The flower counter rises on each call made while CanMatch is set, whether or not a group is
// found.
void TGameBoard::OpenMatchedLockers() {
    if (!CanMatch) return;
    bool mayPlaceFlower = false;
    ++FFlowerCounter;
    if (FFlowerCounter >= FFlowerThreshold) {
        DrawFlowerThreshold();
        // Stays false without a handler, so no flower is placed unless the question is answered.
        bool can = false;
        if (OnCanAddFlowerQuestion) OnCanAddFlowerQuestion(can);
        mayPlaceFlower = can;
    }
    bool flowerPlaced = false;
    bool anyIdle = false;
    TSimpleObjectArray mask{};
    for (std::uint8_t color = 1; color <= 3; ++color) {
        const TSimpleObjectArray g = FindGroups(FBoard, OK::okLocker, color);
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y) {
                if (!g(x, y) || FStates(x, y) != TS::tsIdle) continue;
                anyIdle = true;
                TBoardTile& t = FBoard(x, y);
                // A web absorbs the match: it is torn off while the locker stays closed, idle and
                // outside the mask. The no-match timer is still reset.
                if (t.HasWeb) {
                    t.HasWeb = false;
                    if (OnWebEffectRequest) OnWebEffectRequest(TPoint{x, y});
                    continue;
                }
                mask(x, y) = true;
                FStates(x, y) = TS::tsOpening;
                // At most one flower per call, in the first eligible cell by colour, then column,
                // then row. It overwrites the hidden fruit code, so special objects are passed
                // over to keep them.
                if (ActiveMode == TGameBoardActiveMode::amFindFlower && mayPlaceFlower && !flowerPlaced &&
                    !IsSpecialObject(t)) {
                    t.FruitCode = FlowerCode;
                    PendingFlowerIndex = ChooseFlowerIndex();
                    flowerPlaced = true;
                }
            }
    }
    if (anyIdle) ResetNoMatchTimer();
    BreakLastFramesBeside(mask);
    if (OnOpeningLockersEffectRequest) OnOpeningLockersEffectRequest(FBoard, mask);
}

// The last frames are loose: once only the last tenth of a level's frames is left, a match on
// a framed cell or right beside it breaks that frame, lockers opening as well as fruits grouped.
void TGameBoard::BreakLastFramesBeside(const TSimpleObjectArray& matched) {
    if (!OnLastFramesQuestion || !OnRemoveLockerFrames || CountMarked(matched) == 0) return;
    TSimpleObjectArray frames{};
    OnLastFramesQuestion(frames);
    TSimpleObjectArray broken{};
    // The cell itself and its four edge neighbours. A frame at (5,5) breaks for a match at (5,6),
    // but not for one at (6,6).
    static const TPoint near[5] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y)
            for (const TPoint& d : near) {
                const TPoint n{x + d.X, y + d.Y};
                if (frames(x, y) && InsideBoard(n) && matched[n]) broken(x, y) = true;
            }
    if (CountMarked(broken) > 0) OnRemoveLockerFrames(broken);
}

// Changing the kind exposes the fruit code the locker already held, and the idle state lets the
// cell take part in the next fruit search.
void TGameBoard::LockersOpened(const TSimpleObjectArray& opened) {
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y)
            if (opened(x, y)) {
                FBoard(x, y).ObjectKind = OK::okFruit;
                FStates(x, y) = TS::tsIdle;
            }
}

// Groups the idle cells among `candidates`: a web over one is torn off instead (the fruit
// stays), the others turn grouped and go to the grouped-fruits effect in one mask.
void TGameBoard::GroupCells(const TSimpleObjectArray& candidates) {
    TSimpleObjectArray mask{};
    bool any = false;
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            if (!candidates(x, y) || FStates(x, y) != TS::tsIdle) continue;
            TBoardTile& t = FBoard(x, y);
            if (t.HasWeb) {
                t.HasWeb = false;
                if (OnWebEffectRequest) OnWebEffectRequest(TPoint{x, y});
                continue;
            }
            mask(x, y) = true;
            any = true;
            FStates(x, y) = TS::tsGrouped;
            // Raised once per grouped cell with the mask so far: three cells send masks of one,
            // two and three cells.
            if (OnRemoveLockerFrames) OnRemoveLockerFrames(mask);
        }
    if (!any) return;
    // Matched fruits only: the tools and flowers a pass collects are no match.
    TSimpleObjectArray matched{};
    for (std::size_t i = 0; i < 100; ++i) matched.Cells[i] = mask.Cells[i] && IsOrdinaryFruitCode(FBoard.Cells[i].FruitCode);
    BreakLastFramesBeside(matched);
    // A fruit with WormState 1 can still match, so its worm is reported before the grouping effect
    // is requested.
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y)
            if (mask(x, y) && FBoard(x, y).WormState == 1 && OnAFruitWormBanRequest)
                OnAFruitWormBanRequest(TPoint{x, y});
    if (OnGroupedFruitsEffectRequest) OnGroupedFruitsEffectRequest(FBoard, mask, FComboFlag, FSwappedTilePos);
    // The combo mark serves one grouping; later passes report false unless GroupWithCombo sets it
    // again.
    FComboFlag = false;
    ResetNoMatchTimer();
}

// Gathers the groups of all fruit kinds before any state changes, so simultaneous matches share
// one effect request.
void TGameBoard::GroupMatchedFruits() {
    if (!CanMatch) return;
    TSimpleObjectArray qualify{};
    for (int k = 1; k <= FruitKindCount; ++k) {
        const TSimpleObjectArray g = FindGroups(FBoard, OK::okFruit, static_cast<std::uint8_t>(k));
        for (std::size_t i = 0; i < 100; ++i) qualify.Cells[i] = qualify.Cells[i] || g.Cells[i];
    }
    // Flowers and the codes from MagicKeyCode to AerosolCode need no group: once their locker is
    // open, each pass collects them singly.
    for (std::size_t i = 0; i < 100; ++i) {
        const TBoardTile& t = FBoard.Cells[i];
        if (t.ObjectKind == OK::okFruit &&
            (t.FruitCode == FlowerCode || (t.FruitCode >= MagicKeyCode && t.FruitCode <= AerosolCode)))
            qualify.Cells[i] = true;
    }
    GroupCells(qualify);
}

// The flag and position must be set first, because GroupCells passes them to the effect during
// this call.
void TGameBoard::GroupWithCombo(TPoint pos) {
    FComboFlag = true;
    FSwappedTilePos = pos;
    GroupMatchedFruits();
}
