// TGameBoard: the move search, the hint and its wiggle, and the no-more-moves test.
#include "board/GameBoardClass.h"

#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"
#include "render/OmegaImageListClass.h"

using OK = TTileObjectKind;
using TS = TTileState;

namespace {

bool IsPlayCell(const TBoardTile& t) { return t.ObjectKind == OK::okLocker || t.ObjectKind == OK::okFruit; }

// An opened uni fruit, hammer, flower or multi bubble is clicked, never swapped for a hint.
bool IsClickObject(const TBoardTile& t) {
    return t.ObjectKind == OK::okFruit && (t.FruitCode == UniFruitCode || t.FruitCode == HammerCode ||
                                           t.FruitCode == FlowerCode || t.FruitCode == MultiBubbleCode);
}

bool SwappableForHint(const TBoardData& b, TPoint p1, TPoint p2) {
    if (!InsideBoard(p1) || !InsideBoard(p2)) return false;
    const TBoardTile& a = b[p1];
    const TBoardTile& c = b[p2];
    if (!IsPlayCell(a) || c.ObjectKind != a.ObjectKind) return false;
    if (IsClickObject(a) || IsClickObject(c)) return false;
    return !a.HasWeb && !c.HasWeb;
}

std::uint8_t MatchValue(const TBoardTile& t) { return t.ObjectKind == OK::okLocker ? t.LockerColor : t.FruitCode; }

bool IsCandidate(const TBoardTile& t, OK kind, std::uint8_t value) {
    if (t.ObjectKind != kind) return false;
    if (kind == OK::okLocker) return t.LockerColor == value;
    return t.FruitCode == value && t.WormState != 2;
}

}  // namespace

// Whether exchanging the two whole tile records lets FindGroups find a group of what p1 held.
// On a board whose play cells are all idle and that holds no ready group of that kind and
// value, a group can only form through one of the two exchanged cells, so a flood from them
// (stopping at three cells) decides it; otherwise the whole board is searched.
bool TGameBoard::PairFormsGroup(TPoint p1, TPoint p2, bool fast,
                                const std::array<std::array<bool, 256>, 2>& ready) const {
    const TBoardTile& held = FBoard[p1];
    const OK kind = held.ObjectKind;
    const std::uint8_t value = MatchValue(held);
    if (!fast || ready[kind == OK::okLocker ? 0 : 1][value]) {
        TBoardData copy = FBoard;
        std::swap(copy[p1], copy[p2]);
        return CountMarked(FindGroups(copy, kind, value)) > 0;
    }
    auto tileAt = [&](int x, int y) -> const TBoardTile& {
        if (x == p1.X && y == p1.Y) return FBoard[p2];
        if (x == p2.X && y == p2.Y) return FBoard[p1];
        return FBoard(x, y);
    };
    auto grows = [&](TPoint from) {
        if (!IsCandidate(tileAt(from.X, from.Y), kind, value)) return false;
        TPoint stack[4];
        TPoint seen[3] = {from};
        int nSeen = 1, nStack = 0;
        stack[nStack++] = from;
        while (nStack > 0) {
            const TPoint c = stack[--nStack];
            const TPoint around[4] = {{c.X, c.Y - 1}, {c.X, c.Y + 1}, {c.X - 1, c.Y}, {c.X + 1, c.Y}};
            for (const TPoint& n : around) {
                if (!InsideBoard(n) || !IsCandidate(tileAt(n.X, n.Y), kind, value)) continue;
                bool known = false;
                for (int i = 0; i < nSeen; ++i) known = known || seen[i] == n;
                if (known) continue;
                if (nSeen == 2) return true;  // the third cell
                seen[nSeen++] = n;
                stack[nStack++] = n;
            }
        }
        return false;
    };
    return grows(p2) || grows(p1);
}

bool TGameBoard::FindMove(TPoint& pos1, TPoint& pos2) const {
    // Which kinds and values already hold a ready group, and whether every play cell is idle.
    std::array<std::array<bool, 256>, 2> ready{};
    bool fast = true;
    for (int x = 1; x <= 10 && fast; ++x)
        for (int y = 1; y <= 10; ++y)
            if (IsPlayCell(FBoard(x, y)) && FStates(x, y) != TS::tsIdle) {
                fast = false;
                break;
            }
    if (fast) {
        TGrid<std::uint8_t> label{};
        std::uint8_t next = 0;
        TPoint stack[100];
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y) {
                const TBoardTile& t = FBoard(x, y);
                if (!IsPlayCell(t) || label(x, y) != 0) continue;
                const OK kind = t.ObjectKind;
                const std::uint8_t value = MatchValue(t);
                if (!IsCandidate(t, kind, value)) continue;
                ++next;
                int n = 0, size = 0;
                stack[n++] = {x, y};
                label(x, y) = next;
                while (n > 0) {
                    const TPoint c = stack[--n];
                    ++size;
                    const TPoint around[4] = {{c.X, c.Y - 1}, {c.X, c.Y + 1}, {c.X - 1, c.Y}, {c.X + 1, c.Y}};
                    for (const TPoint& q : around) {
                        if (!InsideBoard(q) || label[q] != 0 || !IsCandidate(FBoard[q], kind, value)) continue;
                        label[q] = next;
                        stack[n++] = q;
                    }
                }
                if (size >= 3) ready[kind == OK::okLocker ? 0 : 1][value] = true;
            }
    }
    const TPoint start{Random(10) + 1, Random(10) + 1};
    TPoint p = start;
    do {
        if (++p.X > 10) {
            p.X = 1;
            if (++p.Y > 10) p.Y = 1;
        }
        if (!IsPlayCell(FBoard[p])) continue;
        const TPoint around[4] = {{p.X - 1, p.Y}, {p.X + 1, p.Y}, {p.X, p.Y - 1}, {p.X, p.Y + 1}};
        for (const TPoint& q : around) {
            if (!SwappableForHint(FBoard, p, q)) continue;
            if (PairFormsGroup(p, q, fast, ready)) {
                pos1 = p;
                pos2 = q;
                return true;
            }
        }
    } while (!(p == start));
    return false;
}

// With only the last few frames left, the hint shows a move whose group lands on one of them or
// right beside it (and so breaks it), when there is such a move.
void TGameBoard::PreferLastFrameMove(TPoint& pos1, TPoint& pos2) const {
    if (!OnLastFramesQuestion) return;
    TSimpleObjectArray frames{};
    OnLastFramesQuestion(frames);
    if (CountMarked(frames) == 0) return;
    auto reaches = [&](TPoint p, TPoint q) {
        TBoardData copy = FBoard;
        std::swap(copy[p], copy[q]);
        const TSimpleObjectArray g = FindGroups(copy, FBoard[p].ObjectKind, MatchValue(FBoard[p]));
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y) {
                if (!g(x, y)) continue;
                const TPoint near[5] = {{x, y}, {x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
                for (const TPoint& n : near)
                    if (InsideBoard(n) && frames[n]) return true;
            }
        return false;
    };
    if (reaches(pos1, pos2)) return;
    for (int y = 1; y <= 10; ++y)
        for (int x = 1; x <= 10; ++x) {
            const TPoint p{x, y};
            if (!IsPlayCell(FBoard[p])) continue;
            const TPoint around[4] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const TPoint& q : around)
                if (SwappableForHint(FBoard, p, q) && reaches(p, q)) {
                    pos1 = p;
                    pos2 = q;
                    return;
                }
        }
}

void TGameBoard::ShowHint() {
    TPoint a, b;
    if (FindMove(a, b)) {
        PreferLastFrameMove(a, b);
        const int timer = FHintTimer;
        SetHint(a, b);
        FHintTimer = timer;  // only SetHint restarts the hint timer
        return;
    }
    FHintPos1 = {};
    FHintPos2 = {};
    FHintShowing = false;
}

void TGameBoard::SetHint(TPoint pos1, TPoint pos2) {
    FHintMarks.Fill(false);
    FHintPos1 = pos1;
    FHintPos2 = pos2;
    if (InsideBoard(pos1)) FHintMarks[pos1] = true;
    if (InsideBoard(pos2)) FHintMarks[pos2] = true;
    FHintKind = InsideBoard(pos1) ? FBoard[pos1].ObjectKind : OK::okLocker;
    FWiggle = 0;
    FWiggleGrowing = true;
    FHintDisplayTimer = 0;
    FHintShowing = true;
    FHintTimer = 0;
}

void TGameBoard::HideHint() {
    FHintShowing = false;
    FHintMarks.Fill(false);
}

void TGameBoard::AdvanceHintTimer() {
    FHintTimer += FrameTime;
    if (FHintTimer < HintInterval) return;
    FHintTimer = 0;
    ShowHint();
    FNoMatchTimer = 0;  // the automatic hint clears it without telling anyone
}

bool TGameBoard::HasMoves() {
    ShowHint();
    const bool found = FHintShowing;
    FHintShowing = false;  // hidden at once; the marks and positions stay
    if (found) return true;
    for (const TBoardTile& t : FBoard.Cells)
        if (t.ObjectKind == OK::okFruit && (t.FruitCode == HammerCode || t.FruitCode == MultiBubbleCode)) return true;
    return false;
}

// ---- the hint display ------------------------------------------------------------------------

void TGameBoard::DrawHintCell(TPoint p, int dx, int dy) const {
    if (!InsideBoard(p) || !OmgImgList) return;
    const TBoardTile& t = FBoard[p];
    const int b = Round(FContext.CellBounce[p].Offset);
    const double cx = Left + (p.X - 1) * TilePixels + dx, cy = Top + (p.Y - 1) * TilePixels + dy + b;
    const bool locker = FHintKind == OK::okLocker;
    const char* pic = locker ? "Lockers" : "FruitsOutside";
    const int frame = locker ? t.LockerColor - 1 : t.FruitCode - 1;
    const double x = locker ? cx - 6 : cx - 1, y = locker ? cy - 6 : cy - 1;
    OmgImgList->DrawFrameEx(pic, x + 2, y + 5, frame, 0, 0, 0, 0, 80, 1.15, 1.15, 0, 0, 0);
    OmgImgList->DrawFrameEx(pic, x, y, frame, 0, 255, 255, 255, 255, 1.15, 1.15, 0, 0, 0);
    if (t.HasFruitBomb)
        OmgImgList->DrawFrameEx("FruitBomb", x + 3, y + 7, FContext.BombFrame, 0, 255, 255, 255, 255, 1.15, 1.15, 0, 0, 0);
    if (locker && HasSpecialLockerMark(t))
        OmgImgList->DrawFrameEx("SpecialLockerMark", x + 7, y + 3, 0, 0, 255, 255, 255, 255, 1.15, 1.15, 0, 0, 0);
}

void TGameBoard::StepAndDrawHint() {
    if (!FHintShowing) return;
    if (FWiggleGrowing) {
        if (++FWiggle >= 8) FWiggleGrowing = false;
    } else if (--FWiggle <= 0) {
        FWiggleGrowing = true;
    }
    // The two cells move apart along their axis: the left (upper) one left (up), the other
    // right (down).
    TPoint first = FHintPos1, second = FHintPos2;
    const bool row = first.Y == second.Y;
    if ((row && second.X < first.X) || (!row && second.Y < first.Y)) std::swap(first, second);
    const int w = FWiggle;
    DrawHintCell(first, row ? -w : 0, row ? 0 : -w);
    DrawHintCell(second, row ? w : 0, row ? 0 : w);
    FHintDisplayTimer += FrameTime;
    if (FHintDisplayTimer >= ShowingHintTime) {
        FHintMarks.Fill(false);
        FHintShowing = false;
    }
}
