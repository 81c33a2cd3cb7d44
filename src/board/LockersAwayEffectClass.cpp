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

TPoint TLockersAwayEffect::CellPosition(int x, int y) const {
    const auto& c = FFlight.Cells(x, y);
    return {Round(c.X), Round(c.Y)};
}

void TLockersAwayEffect::Draw() {
    if (!Visible || FPhase == 0) return;
    bool arrived = false;
    if (FPhase == 2) arrived = FFlight.Move();
    for (int x = 10; x >= 1; --x)
        for (int y = 1; y <= 10; ++y) {
            const TBoardTile& t = FBoard(x, y);
            if (t.ObjectKind != OK::okLocker && t.ObjectKind != OK::okFruit) continue;
            int jx = 0, jy = 0;
            if (FPhase == 1) {
                jx = Random(3);
                jy = Random(2);
            }
            const auto& c = FFlight.Cells(x, y);
            DrawFlyingCell(OmgImgList, t, c.X + jx, c.Y + jy, UniFruitColorIndex);
        }
    if (FPhase == 1) {
        FTimer += FrameTime;
        if (FTimer >= FirstShakeTime) {
            FPhase = 2;
            PlaySound("WhipAway");
            if (OnAboutSpreading) OnAboutSpreading(this);
        }
    } else if (arrived) {
        FPhase = 0;
        if (OnFinished) OnFinished(this);
    }
}
