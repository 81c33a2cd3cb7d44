// The move search, the idle hint and the no-more-moves test.
#include <algorithm>

#include "BoardTestKit.h"

using OK = TTileObjectKind;
using TS = TTileState;

namespace {

// The search exactly as the rules put it: every cell from the one after a random start, each
// with its left, right, upper and lower neighbour, a full group search in a swapped copy.
bool ReferenceFindMove(const TGameBoard& b, TPoint& p1, TPoint& p2) {
    const TBoardData& d = b.BoardData();
    auto play = [](const TBoardTile& t) { return t.ObjectKind == OK::okLocker || t.ObjectKind == OK::okFruit; };
    auto clickObject = [](const TBoardTile& t) {
        return t.ObjectKind == OK::okFruit &&
               (t.FruitCode == 0 || t.FruitCode == 101 || t.FruitCode == 102 || t.FruitCode == 103);
    };
    const TPoint s{Random(10) + 1, Random(10) + 1};
    TPoint p = s;
    do {
        p.X = p.X % 10 + 1;
        if (p.X == 1) p.Y = p.Y % 10 + 1;
        if (!play(d[p])) continue;
        for (TPoint q : {TPoint{p.X - 1, p.Y}, TPoint{p.X + 1, p.Y}, TPoint{p.X, p.Y - 1}, TPoint{p.X, p.Y + 1}}) {
            if (!InsideBoard(q) || d[q].ObjectKind != d[p].ObjectKind) continue;
            if (clickObject(d[p]) || clickObject(d[q]) || d[p].HasWeb || d[q].HasWeb) continue;
            TBoardData copy = d;
            std::swap(copy[p], copy[q]);
            const std::uint8_t v = d[p].ObjectKind == OK::okLocker ? d[p].LockerColor : d[p].FruitCode;
            if (CountMarked(b.FindGroups(copy, d[p].ObjectKind, v)) > 0) {
                p1 = p;
                p2 = q;
                return true;
            }
        }
    } while (!(p == s));
    return false;
}

// A random board with everything the search must look at: both kinds, eaten fruits, webs,
// click objects, holes, and now and then a ready group.
TBoardData RandomMixedBoard(bool sparse) {
    TBoardData d{};
    if (sparse) {
        // Stripes without a move, a few cells changed.
        d = BoardFrom(Stripes(), FruitStripes());
        for (auto& t : d.Cells) t.ObjectKind = Random(4) == 0 ? OK::okFruit : OK::okLocker;
        for (int i = 0; i < 3; ++i) {
            TBoardTile& t = d(Random(10) + 1, Random(10) + 1);
            t.LockerColor = static_cast<std::uint8_t>(Random(3) + 1);
            t.FruitCode = static_cast<std::uint8_t>(Random(3) + 1);
            if (Random(3) == 0) t.WormState = 2;
        }
        return d;
    }
    for (auto& t : d.Cells) {
        t.ObjectKind = Random(3) == 0 ? OK::okFruit : OK::okLocker;
        t.LockerColor = static_cast<std::uint8_t>(Random(3) + 1);
        t.FruitCode = static_cast<std::uint8_t>(Random(4) + 1);
        if (Random(25) == 0) t.WormState = 2;
        if (Random(30) == 0) t.HasWeb = true;
        if (Random(40) == 0) t.FruitCode = static_cast<std::uint8_t>(Random(2) ? 0 : 101 + Random(3));
        if (Random(40) == 0) t.ObjectKind = OK::okUnused;
    }
    return d;
}

void SetState(TGameBoard& b, TPoint p, TS s) { const_cast<TTileStates&>(b.CellStates())[p] = s; }

}  // namespace

TEST(BoardHints, FindMoveFindsExactlyTheMoveOfTheFullSearch) {
    TBoardHarness h;
    int found = 0, none = 0;
    for (int round = 0; round < 400; ++round) {
        Randomize(1000 + round);
        h.Load(RandomMixedBoard(round % 2 == 1), 4);
        // Some boards with cells busy in an animation, where groups grow around them.
        if (round % 4 == 0)
            for (int i = 0; i < 6; ++i) SetState(h.Board(), {Random(10) + 1, Random(10) + 1}, TS::tsFalling);
        Randomize(round);
        TPoint a, b;
        const bool got = h.Board().FindMove(a, b);
        Randomize(round);
        TPoint ra, rb;
        const bool want = ReferenceFindMove(h.Board(), ra, rb);
        ASSERT_EQ(got, want) << round;
        if (got) {
            EXPECT_EQ(a, ra) << round;
            EXPECT_EQ(b, rb) << round;
            ++found;
        } else {
            ++none;
        }
    }
    EXPECT_GT(found, 100);
    EXPECT_GT(none, 5);
}

TEST(BoardHints, WhatCountsAsAMove) {
    struct Case {
        const char* Name;
        std::function<void(std::vector<std::string>& cells, std::vector<std::string>& fruits, TBoardData& d)> Make;
        bool FindMove, HasMoves;
    };
    // Opened cells in stripes of fruits 1..3 (no move) with grapes (4) at (1,1), (2,1) and
    // (4,1): only swapping (3,1) and (4,1) lines up three grapes.
    auto line = [](std::vector<std::string>& cells, std::vector<std::string>& fruits) {
        cells = AllOpened();
        fruits = FruitStripes();
        Put(fruits, 1, 1, '4');
        Put(fruits, 2, 1, '4');
        Put(fruits, 4, 1, '4');
    };
    const std::vector<Case> cases = {
        {"stripes of lockers", [](auto& c, auto&, auto&) { c = Stripes(); }, false, false},
        {"a line of three after one swap", [&](auto& c, auto& f, auto&) { line(c, f); }, true, true},
        {"the line would need an eaten fruit",
         [&](auto& c, auto& f, auto&) { line(c, f); }, false, false},
        {"the line would need a webbed cell", [&](auto& c, auto& f, auto&) { line(c, f); }, false, false},
        {"no swap but an opened hammer",
         [](auto& c, auto& f, auto&) {
             c = Stripes();
             Put(c, 5, 5, 'a');
             f = std::vector<std::string>(10, std::string(10, '1'));
             Put(f, 5, 5, 'H');
         },
         false, true},
        {"no swap but a multi bubble",
         [](auto& c, auto& f, auto&) {
             c = Stripes();
             Put(c, 5, 5, 'a');
             f = std::vector<std::string>(10, std::string(10, '1'));
             Put(f, 5, 5, 'M');
         },
         false, true},
        {"no swap and only a uni fruit",
         [](auto& c, auto& f, auto&) {
             c = Stripes();
             Put(c, 5, 5, 'a');
             f = std::vector<std::string>(10, std::string(10, '1'));
             Put(f, 5, 5, 'U');
         },
         false, false},
        {"no lockers or opened cells at all",
         [](auto& c, auto&, auto&) { c = std::vector<std::string>(10, std::string(10, '#')); }, false, false},
    };
    for (const Case& k : cases) {
        std::vector<std::string> cells, fruits;
        TBoardData unused{};
        k.Make(cells, fruits, unused);
        TBoardData d = BoardFrom(cells, fruits);
        if (std::string(k.Name) == "the line would need an eaten fruit") d(1, 1).WormState = 2;
        if (std::string(k.Name) == "the line would need a webbed cell") d(4, 1).HasWeb = true;
        TBoardHarness h;
        h.Load(d, 4);
        TPoint a, b;
        EXPECT_EQ(h.Board().FindMove(a, b), k.FindMove) << k.Name;
        if (k.FindMove) {
            // The pair found is the swap of (3,1) and (4,1), seen from either cell.
            EXPECT_TRUE((a == TPoint{3, 1} && b == TPoint{4, 1}) || (a == TPoint{4, 1} && b == TPoint{3, 1})) << k.Name;
        }
        EXPECT_EQ(h.Board().HasMoves(), k.HasMoves) << k.Name;
        EXPECT_FALSE(h.Board().HintShowing()) << k.Name;
    }
}

TEST(BoardHints, AHintAfterNineIdleSecondsShowsForTwoAndAHalfAndAClickHidesIt) {
    TBoardHarness h;
    // Opened stripes with one move: grapes at (1,1), (2,1), (4,1); (3,1) and (4,1) swap.
    std::vector<std::string> fruits = FruitStripes();
    Put(fruits, 1, 1, '4');
    Put(fruits, 2, 1, '4');
    Put(fruits, 4, 1, '4');
    h.Load(BoardFrom(AllOpened(), fruits), 4);
    h.AddImage("FruitsOutside", 46, 46, 6, 1);
    h.AddImage("FruitsInside", 46, 46, 6, 1);
    h.Frames(299);
    EXPECT_FALSE(h.Board().HintShowing());
    h.Frames(1);  // 9000 ms
    ASSERT_TRUE(h.Board().HintShowing());
    const TPoint a = h.Board().HintPos1(), b = h.Board().HintPos2();
    EXPECT_TRUE((a == TPoint{3, 1} && b == TPoint{4, 1}) || (a == TPoint{4, 1} && b == TPoint{3, 1}));
    // The two fruits are lifted (with their shadows) and wiggle apart along the row; the
    // board does not draw them in their cells meanwhile.
    h.Canvas->RecordCalls = true;
    h.Screen.Clear();
    h.Frames(1);
    const TTextureId outside = h.Images.Find("FruitsOutside")->Texture;
    const TTextureId inside = h.Images.Find("FruitsInside")->Texture;
    std::vector<double> liftedX;
    int shadows = 0, resting = 0;
    for (const TDrawCall& c : h.Canvas->Calls) {
        if (c.Texture == outside && c.DstY == BoardOriginY - 1) liftedX.push_back(c.DstX);
        if (c.Texture == outside && c.DstY == BoardOriginY + 4) ++shadows;
        if (c.Texture == inside && c.DstY == BoardOriginY) ++resting;
    }
    ASSERT_EQ(liftedX.size(), 2u);
    std::sort(liftedX.begin(), liftedX.end());
    EXPECT_EQ(liftedX[0], CellLeft(3) - 1 - 2);  // the wiggle is 2 on the second frame
    EXPECT_EQ(liftedX[1], CellLeft(4) - 1 + 2);
    EXPECT_EQ(shadows, 2);
    EXPECT_EQ(resting, 8);  // the other fruits of row 1
    EXPECT_EQ(h.Board().HintWiggle(), 2);
    h.Canvas->RecordCalls = false;
    h.Frames(81);
    EXPECT_TRUE(h.Board().HintShowing());
    h.Frames(1);  // 2500 ms shown
    EXPECT_FALSE(h.Board().HintShowing());

    // The next hint comes 9 s after the last; a click hides it and starts the 9 s again.
    h.Frames(217);
    ASSERT_TRUE(h.Board().HintShowing());
    h.Frames(10);
    h.Click(8, 8);
    EXPECT_FALSE(h.Board().HintShowing());
    h.Frames(299);
    EXPECT_FALSE(h.Board().HintShowing());
    h.Frames(1);
    EXPECT_TRUE(h.Board().HintShowing());
}

TEST(BoardHints, NoMoreMovesIsRaisedOnceABoardHasBeenIdleForASecond) {
    TBoardHarness h;
    int raised = 0;
    auto subOnNoMoreMoves = h.Board().OnNoMoreMoves.Subscribe("test", 0, [&](TComponent*) { ++raised; });
    h.Load(BoardFrom(Stripes()));
    h.Frames(33);  // 990 ms
    EXPECT_EQ(raised, 0);
    h.Frames(1);
    EXPECT_EQ(raised, 1);
    h.Frames(200);
    h.Board().CheckNoMoreMoves();  // a web put, a fruit eaten...: still once for this board
    EXPECT_EQ(raised, 1);
    h.Board().ResetIdleTimers();
    h.Board().CheckNoMoreMoves();  // at once, when the board is asked
    EXPECT_EQ(raised, 2);
    // While the board cannot match (the level is won), nothing is raised.
    h.Board().ResetIdleTimers();
    h.Board().CanMatch = false;
    h.Frames(100);
    EXPECT_EQ(raised, 2);
    // A board with a move, or with a hammer to click, never raises it.
    std::vector<std::string> cells = Stripes();
    Put(cells, 5, 5, 'a');
    TBoardData d = BoardFrom(cells);
    d(5, 5).FruitCode = HammerCode;
    h.Board().CanMatch = true;
    h.Load(d);
    h.Frames(200);
    EXPECT_EQ(raised, 2);
}

TEST(BoardHints, SetHintShowsTheGivenCellsAndRestartsTheHintTimer) {
    TBoardHarness h;
    h.Load(BoardFrom(Stripes()));
    h.Frames(200);
    h.Board().SetHint({5, 5}, {5, 6});
    EXPECT_TRUE(h.Board().HintShowing());
    EXPECT_TRUE(h.Board().HintMarks()(5, 5) && h.Board().HintMarks()(5, 6));
    EXPECT_EQ(h.Board().HintTimer(), 0);
}

TEST(BoardHints, TheNoMatchTimerAsksForHelpOnlyWhenClicksKeepTheHintAway) {
    TBoardHarness h;
    int asked = 0, resets = 0;
    h.Board().OnNoMatchHint = [&](TComponent*) { ++asked; };
    h.Board().OnNoMatchTimerReset = [&](TComponent*) { ++resets; };
    h.Load(BoardFrom(Stripes()));
    // Idle: every automatic hint clears the no-match timer without a word.
    h.Frames(1200);
    EXPECT_EQ(asked, 0);
    // A click every 5 s keeps the hint away: after 30 s the board asks for help.
    h.Board().ResetIdleTimers();
    h.Board().ClearNoMatchTimer();
    for (int i = 1; i <= 1000 && asked == 0; ++i) {
        if (i % 166 == 0) h.Click(1 + i % 3, 5);
        h.Frames(1);
    }
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(resets, 0);
    // A match resets it and says so.
    std::vector<std::string> fruits = FruitStripes();
    Put(fruits, 1, 1, '4');
    Put(fruits, 2, 1, '4');
    Put(fruits, 4, 1, '4');
    h.Load(BoardFrom(AllOpened(), fruits), 4);
    EXPECT_FALSE(h.Board().HasAnyGroup(h.Board().BoardData()));
    h.SwapCells({3, 1}, {4, 1});
    h.Settle();
    EXPECT_GE(resets, 1);
    EXPECT_LT(h.Board().NoMatchTimer(), 30000);
}

TEST(BoardHints, WithTheLastFramesLeftTheHintShowsAMoveThatReachesOne) {
    // Opened fruits in stripes (no move) with three moves of kind 4, one per row 1, 4 and 8:
    // (1, y), (2, y) and (4, y) hold it, so swapping (3, y) and (4, y) groups three. Only the
    // group of row 8 lands beside the frame at (2, 9). Whatever cell the search starts from,
    // the hint shows that move while the frame is one of the last; without frames the search's
    // random start decides, and some starts find another move.
    std::vector<std::string> fruits = FruitStripes();
    for (int y : {1, 4, 8})
        for (int x : {1, 2, 4}) Put(fruits, x, y, '4');
    int elsewhere = 0;
    for (bool framed : {true, false})
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            TBoardHarness h;
            h.Load(BoardFrom(AllOpened(), fruits));
            TSimpleObjectArray frames{};
            if (framed) frames[TPoint{2, 9}] = true;
            h.Session->LockerFrames().Load(frames);
            Randomize(seed);
            h.Board().ShowHint();
            ASSERT_TRUE(h.Board().HintShowing());
            const TPoint a = h.Board().HintPos1(), b = h.Board().HintPos2();
            EXPECT_EQ(std::min(a.X, b.X) * 10 + std::max(a.X, b.X), 34) << "seed " << seed;  // the only moves
            const bool row8 = a.Y == 8 && b.Y == 8;
            if (framed) EXPECT_TRUE(row8) << "seed " << seed;
            else elsewhere += row8 ? 0 : 1;
        }
    EXPECT_GT(elsewhere, 0);
}
