// TGameBoard: the shuffled board. Every locker and opened cell is dealt anew, ready groups are
// broken up and repaired, and the special objects the board held are placed again.
#include "board/GameBoardClass.h"

#include "core/RandomSource.h"

using OK = TTileObjectKind;

namespace {
constexpr std::uint8_t Unset = 255;  // a value taken away to break a group
bool IsPlayCell(const TBoardTile& t) { return t.ObjectKind == OK::okLocker || t.ObjectKind == OK::okFruit; }
}  // namespace

void TGameBoard::ComputeShuffle(TBoardData& newBoard) const {
    // 1. What the board holds.
    int opened = 0, hammers = 0, bombs = 0, unis = 0, multis = 0;
    for (const TBoardTile& t : FBoard.Cells) {
        if (!IsPlayCell(t)) continue;
        if (t.ObjectKind == OK::okFruit) ++opened;
        if (t.FruitCode == HammerCode) ++hammers;
        if (t.FruitCode == UniFruitCode) ++unis;
        if (t.FruitCode == MultiBubbleCode) ++multis;
        if (t.HasFruitBomb) ++bombs;
    }
    // 2. Every play cell becomes a fresh closed locker; webs, bombs, worms, hidden tools and
    // flowers go.
    TBoardData d = FBoard;
    for (TBoardTile& t : d.Cells) {
        if (!IsPlayCell(t)) continue;
        t.ObjectKind = OK::okLocker;
        t.LockerColor = static_cast<std::uint8_t>(Random(3) + 1);
        t.FruitCode = static_cast<std::uint8_t>(Random(FruitKindCount) + 1);
        t.HasWeb = false;
        t.HasFruitBomb = false;
        t.WormState = 0;
        t.WormTime = 0;
        t.DropOffset = 0;
    }
    // 3. As many opened cells as before, where closed lockers are found.
    for (int i = 0; i < opened; ++i)
        for (int tries = 0; tries < 10000; ++tries) {
            const int x = Random(10) + 1, y = Random(10) + 1;
            TBoardTile& t = d(x, y);
            if (t.ObjectKind != OK::okLocker) continue;
            t.ObjectKind = OK::okFruit;
            t.FruitCode = static_cast<std::uint8_t>(Random(FruitKindCount) + 1);
            break;
        }
    // 4. Break up ready groups: the leading cells of a group lose their value until it no
    // longer holds together.
    auto valueOf = [](TBoardTile& t) -> std::uint8_t& { return t.ObjectKind == OK::okLocker ? t.LockerColor : t.FruitCode; };
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            TBoardTile& t = d(x, y);
            if (!IsPlayCell(t)) continue;
            const TSimpleObjectArray g = CollectGroup(MarkCandidates(d, t.ObjectKind, valueOf(t)), TPoint{x, y});
            if (CountMarked(g) > 0) valueOf(t) = Unset;
        }
    // 5. Give the taken values back, each the first that leaves no group; a locker for which
    // no colour works opens, and its fruit is settled in the next round.
    auto settleFruit = [&](TBoardTile& t) {
        for (int k = 1; k <= FruitKindCount; ++k) {
            t.FruitCode = static_cast<std::uint8_t>(k);
            if (!HasAnyGroup(d)) return;
        }
    };
    for (int round = 1; round <= 2; ++round)
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y) {
                TBoardTile& t = d(x, y);
                if (t.ObjectKind == OK::okFruit && t.FruitCode == Unset) {
                    settleFruit(t);
                } else if (t.ObjectKind == OK::okLocker && t.LockerColor == Unset) {
                    bool found = false;
                    for (std::uint8_t c = 1; c <= 3 && !found; ++c) {
                        t.LockerColor = c;
                        found = !HasAnyGroup(d);
                    }
                    if (!found) {
                        t.ObjectKind = OK::okFruit;
                        t.FruitCode = Unset;
                        // The last round leaves nothing unsettled.
                        if (round == 2) settleFruit(t);
                    }
                }
            }
    // 6. The special objects come back on random cells (a later one may land on an earlier one).
    for (int pick = 0; pick < 10000 && hammers + unis + multis + bombs > 0; ++pick) {
        const int x = Random(10) + 1, y = Random(10) + 1;
        TBoardTile& t = d(x, y);
        if (!IsPlayCell(t)) continue;
        if (hammers > 0) {
            t.ObjectKind = OK::okFruit;
            t.FruitCode = HammerCode;
            t.HasFruitBomb = false;
            --hammers;
        } else if (unis > 0) {
            t.ObjectKind = OK::okFruit;
            t.FruitCode = UniFruitCode;
            t.HasFruitBomb = false;
            --unis;
        } else if (multis > 0) {
            t.ObjectKind = OK::okFruit;
            t.BlasterFruit = IsOrdinaryFruitCode(t.FruitCode) ? t.FruitCode : 1;
            t.FruitCode = MultiBubbleCode;
            t.HasFruitBomb = false;
            --multis;
        } else {
            t.ObjectKind = OK::okFruit;
            // A bomb always sits on an ordinary fruit, also where it replaces an object.
            if (!IsOrdinaryFruitCode(t.FruitCode)) t.FruitCode = static_cast<std::uint8_t>(Random(FruitKindCount) + 1);
            t.HasFruitBomb = true;
            // Opening a locker for its bomb must not line up a ready group: then the bomb takes
            // the first fruit that leaves none.
            if (HasAnyGroup(d)) settleFruit(t);
            --bombs;
        }
    }
    newBoard = d;
}
