/*
 * Shakes a copy of the board for FirstShakeTime, then sends its cells to randomly picked edge
 * points. Start aims the cells straight away; Advance waits out the shake, moves the flight and
 * sets this frame's jitter, and Draw only reads what Advance left, so Advance has to run first.
 * OnAboutSpreading fires as the flight begins, OnFinished once the cells have landed.
 */
#include "board/LockersAwayEffectClass.h"

#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"

using OK = TTileObjectKind;

void TLockersAwayEffect::Start(const TBoardData& board) {
    FBoard = board;
    const auto& edges = BoardEdgePoints();
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            auto& c = FFlight.Cells(x, y);
            c.X = CellLeft(x);
            c.Y = CellTop(y);
            const TPoint e = edges[static_cast<std::size_t>(Random(29))];
            FFlight.AimAt(x, y, e.X, e.Y, 35);
        }
    FPhase = 1;
    FTimer = 0;
}

void TLockersAwayEffect::Draw() const {
    if (!Visible || !FShown) return;
    for (int x = 10; x >= 1; --x)
        for (int y = 1; y <= 10; ++y) {
            const TBoardTile& t = FBoard(x, y);
            if (t.ObjectKind != OK::okLocker && t.ObjectKind != OK::okFruit) continue;
            const auto& c = FFlight.Cells(x, y);
            const TPoint j = FJitter(x, y);
            DrawFlyingCell(OmgImgList, t, c.X + j.X, c.Y + j.Y, UniFruitColorIndex);
        }
}

TPoint TLockersAwayEffect::CellPosition(int x, int y) const {
    const auto& c = FFlight.Cells(x, y);
    return {Round(c.X), Round(c.Y)};
}

void TLockersAwayEffect::Advance() {
    FShown = Visible && FPhase != 0;
    if (!FShown) return;
    bool arrived = false;
    // Start aims all 100 cells, so arrival also waits for cells that are never drawn.
    if (FPhase == 2) arrived = FFlight.Move();
    for (int x = 10; x >= 1; --x)
        for (int y = 1; y <= 10; ++y) {
            const TBoardTile& t = FBoard(x, y);
            if (t.ObjectKind != OK::okLocker && t.ObjectKind != OK::okFruit) continue;
            TPoint& j = FJitter(x, y);
            j = {0, 0};
            if (FPhase == 1) {
                j.X = Random(3);
                j.Y = Random(2);
            }
        }
    if (FPhase == 1) {
        FTimer += FrameTime;
        if (FTimer >= FirstShakeTime) {
            FPhase = 2;
            PlaySound("WhipAway");
            if (OnAboutSpreading) OnAboutSpreading(this);
        }
    } else if (arrived) {
        // FShown was settled at the top of the call, so the landing frame is still drawn. Going
        // idle before the callback lets a handler call Start without having its new phase
        // overwritten here.
        FPhase = 0;
        if (OnFinished) OnFinished(this);
    }
}
