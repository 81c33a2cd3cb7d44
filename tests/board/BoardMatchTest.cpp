// Selection, swapping and matching.
#include "BoardTestKit.h"

using OK = TTileObjectKind;
using TS = TTileState;

// Checker() lays colours 1 and 3 alternately, so the colour 2 cells placed here cannot join the
// background. The L of three turns to tsOpening while the pair stays tsIdle, because three
// connected cells are the least that open.
TEST(BoardMatch, LockerLOfThreeOpensAndAPairNever) {
    TBoardHarness h;
    auto rows = Checker();
    Put(rows, 3, 3, '2');
    Put(rows, 3, 4, '2');
    Put(rows, 4, 4, '2');  // an L
    Put(rows, 7, 7, '2');
    Put(rows, 8, 7, '2');  // a pair
    h.Load(BoardFrom(rows));
    TSimpleObjectArray requested{};
    h.Board().OnOpeningLockersEffectRequest = [&](const TBoardData&, const TSimpleObjectArray& m) { requested = m; };
    h.Board().OpenMatchedLockers();
    EXPECT_EQ(requested, MaskOf({{3, 3}, {3, 4}, {4, 4}}));
    EXPECT_EQ(h.State(3, 3), TS::tsOpening);
    EXPECT_EQ(h.State(7, 7), TS::tsIdle);
    // HasAnyGroup judges the board it is given, so a plain checkerboard can be tested here
    // although the harness holds another one.
    EXPECT_FALSE(h.Board().HasAnyGroup(BoardFrom(Checker())));
}

TEST(BoardMatch, GroupsAreAnyConnectedShapeOfThreeOrMore) {
    TBoardHarness h;
    auto rows = Checker();
    for (TPoint p : {TPoint{2, 2}, {3, 2}, {2, 3}, {3, 3}}) Put(rows, p.X, p.Y, '2');  // a square
    // The square in rows 2 and 3 does not touch the line in row 9, so the search has to put
    // separate groups into one mask: 4 + 10 = 14 cells. The line runs through column 10, which
    // covers growth up to the board's edge.
    for (int x = 1; x <= 10; ++x) Put(rows, x, 9, '2');                                 // a line of ten
    h.Load(BoardFrom(rows));
    const TSimpleObjectArray g = h.Board().FindGroups(h.Board().BoardData(), OK::okLocker, 2);
    EXPECT_EQ(CountMarked(g), 14);
    EXPECT_TRUE(g(2, 2) && g(3, 3) && g(1, 9) && g(10, 9));
}

TEST(BoardMatch, GrowthFromABusyStartStopsOneCellShort) {
    // Column 2 holds colour 2 in rows 1..5; row 3 is busy (swapping with column 3).
    TBoardHarness h;
    auto rows = Checker();
    for (int y = 1; y <= 5; ++y) Put(rows, 2, y, '2');
    h.Load(BoardFrom(rows));
    // Two clicks on neighbours start a swap, and that is what makes (2, 3) busy. The ASSERT below
    // guards this premise, since the expected masks hold only for a column cut by a swapping cell.
    h.Board().SetDragActive(false);
    h.Board().TileClicked({2, 3});
    h.Board().TileClicked({3, 3});
    ASSERT_EQ(h.State(2, 3), TS::tsSwapping);
    const TSimpleObjectArray cand = TGameBoard::MarkCandidates(h.Board().BoardData(), OK::okLocker, 2);
    // From the busy cell the region reaches both runs but stops before (2, 5).
    EXPECT_EQ(h.Board().CollectGroup(cand, {2, 3}), MaskOf({{2, 1}, {2, 2}, {2, 4}}));
    // From an idle start a run of two is no group.
    EXPECT_EQ(CountMarked(h.Board().CollectGroup(cand, {2, 5})), 0);
    // The idle runs, rows 1-2 and rows 4-5, are each too short to be a group. The whole-board
    // search therefore returns the same three cells as the growth from the busy (2, 3), and it
    // leaves out both that cell and (2, 5).
    EXPECT_EQ(h.Board().FindGroups(h.Board().BoardData(), OK::okLocker, 2), MaskOf({{2, 1}, {2, 2}, {2, 4}}));
}

TEST(BoardMatch, EatenFruitsNeverMatch) {
    TBoardHarness h;
    auto fruits = FruitStripes();
    Put(fruits, 1, 1, '4');
    Put(fruits, 2, 1, '4');
    Put(fruits, 3, 1, '4');
    TBoardData d = BoardFrom(AllOpened(), fruits);
    h.Load(d);
    EXPECT_TRUE(h.Board().HasAnyGroup(d));
    // The row holds exactly three fruits of code 4, so taking one out of matching leaves a pair.
    // WormState 2 does that and WormState 1 does not.
    d(1, 1).WormState = 2;
    h.Load(d);
    EXPECT_FALSE(h.Board().HasAnyGroup(d));
    d(1, 1).WormState = 1;  // still being eaten: it matches
    h.Load(d);
    EXPECT_TRUE(h.Board().HasAnyGroup(d));
}

TEST(BoardMatch, WebbedFruitInAGroupOfFourLosesItsWebAndStays) {
    TBoardHarness h;
    auto fruits = FruitStripes();
    // The web sits at column 2 on purpose. Without that cell, column 1 would stand alone and
    // columns 3 and 4 would be a pair, so the expected mask shows that a webbed fruit still links
    // and counts towards the group, although it is left out of the cells taken.
    for (int x = 1; x <= 4; ++x) Put(fruits, x, 1, '4');
    TBoardData d = BoardFrom(AllOpened(), fruits);
    d(2, 1).HasWeb = true;
    h.Load(d);
    std::vector<TPoint> webs;
    TSimpleObjectArray grouped{};
    // A vector is used rather than a flag so that the test also proves the web effect is asked for
    // once, and not once per grouped neighbour.
    h.Board().OnWebEffectRequest = [&](TPoint p) { webs.push_back(p); };
    h.Board().OnGroupedFruitsEffectRequest = [&](const TBoardData&, const TSimpleObjectArray& m, bool, TPoint) {
        grouped = m;
    };
    h.Board().GroupMatchedFruits();
    EXPECT_EQ(grouped, MaskOf({{1, 1}, {3, 1}, {4, 1}}));
    ASSERT_EQ(webs.size(), 1u);
    EXPECT_EQ(webs[0], (TPoint{2, 1}));
    EXPECT_FALSE(h.Tile(2, 1).HasWeb);
    EXPECT_EQ(h.State(2, 1), TS::tsIdle);
}

TEST(BoardMatch, ClicksSelectKeepAndDrop) {
    TBoardHarness h;
    h.Load(BoardFrom(Stripes()));
    h.Click(4, 4);
    EXPECT_TRUE(h.Board().Selected());
    h.Click(4, 4);  // the selected cell again keeps it
    EXPECT_TRUE(h.Board().Selected());
    int swaps = 0;
    h.Board().OnSwapEffectRequest = [&](const TSwappedObjectsData&, bool) { ++swaps; };
    h.Click(5, 5);  // a diagonal neighbour drops the selection
    EXPECT_FALSE(h.Board().Selected());
    EXPECT_EQ(swaps, 0);
    // With nothing selected this click picks a cell again, so the right button has something to
    // drop. Pixel (0, 0) lies left of and above the board, so the right button works wherever the
    // pointer is.
    h.Click(5, 5);
    h.Session->MouseDown(0, 0, TMouseButton::mbRight);
    EXPECT_FALSE(h.Board().Selected());
    // A web only drops the selection.
    TBoardData d = BoardFrom(Stripes());
    d(6, 6).HasWeb = true;
    h.Load(d);
    // (6, 6) is directly below (6, 5), a pair that would swap without the web. The same counter
    // runs through the whole test and must still be 0.
    h.Click(6, 5);
    h.Click(6, 6);
    EXPECT_FALSE(h.Board().Selected());
    EXPECT_EQ(swaps, 0);
}

TEST(BoardMatch, DragOntoANeighbourSwaps) {
    TBoardHarness h;
    h.Load(BoardFrom(Stripes()));
    TSwappedObjectsData got;
    int swaps = 0;
    // The data is copied and the call counted together. With a count of 1, got is certain to
    // describe the first swap and not a later one from the same drag.
    h.Board().OnSwapEffectRequest = [&](const TSwappedObjectsData& d, bool) { got = d, ++swaps; };
    h.Session->MouseDown(TBoardHarness::PixelX(3), TBoardHarness::PixelY(3), TMouseButton::mbLeft);
    h.Session->MouseMove(TBoardHarness::PixelX(3) + 10, TBoardHarness::PixelY(3));  // still on the cell
    h.Session->MouseMove(TBoardHarness::PixelX(4), TBoardHarness::PixelY(3));
    // Column 5 is next to column 4, so a drag that stayed alive after its swap could ask for a
    // second one here.
    h.Session->MouseMove(TBoardHarness::PixelX(5), TBoardHarness::PixelY(3));  // the drag has ended
    EXPECT_EQ(swaps, 1);
    EXPECT_EQ(got.Object1Pos, (TPoint{3, 3}));
    EXPECT_EQ(got.Object2Pos, (TPoint{4, 3}));
    EXPECT_EQ(h.State(3, 3), TS::tsSwapping);
    EXPECT_EQ(h.State(4, 3), TS::tsSwapping);
}

TEST(BoardMatch, PixelToTileAndOutside) {
    TBoardHarness h;
    TBoardData d = BoardFrom(Stripes());
    // A hole inside the 10 by 10 range: its pixel still maps to (10, 10), but IsOutside must
    // answer true for it.
    d(10, 10).ObjectKind = OK::okUnused;
    h.Load(d);
    struct Case { int X, Y; TPoint Cell; bool Outside; };
    // Cells are 46 pixels wide and high, with (1, 1) starting at (215, 90). Column 1 thus covers
    // 215 to 260 and column 10 ends at 215 + 9 * 46 + 45 = 674. Far to the left, plain division
    // would give a negative column, but the result stops at 0.
    const Case cases[] = {
        {215, 90, {1, 1}, false},   {214, 90, {0, 1}, true},    {215, 89, {1, 0}, true},
        {260, 135, {1, 1}, false},  {261, 136, {2, 2}, false},  {674, 549, {10, 10}, true},
        {675, 300, {11, 5}, true},  {-500, -500, {0, 0}, true},
    };
    for (const Case& c : cases) {
        TPoint p;
        h.Board().PixelToTile(c.X, c.Y, p);
        EXPECT_EQ(p, c.Cell) << c.X << "," << c.Y;
        EXPECT_EQ(h.Board().IsOutside(p), c.Outside) << c.X << "," << c.Y;
    }
}

namespace {
// Frame numbers (1-based) at which the swap effect reports.
struct SwapTimes {
    // Frames count from 1, so 0 means that the report did not come in any counted frame.
    int Complete = 0, Back = 0;
};
// Wraps both completion handlers of the swap effect, makes the swap and runs the given number of
// frames. Each wrapper notes the frame and then calls the handler it replaced, so that what
// followed a finished swap before still follows it.
SwapTimes RunSwap(TBoardHarness& h, TPoint a, TPoint b, int frames) {
    SwapTimes t;
    int frame = 0;
    auto complete = h.Session->Swap().OnEffectComplete;
    auto back = h.Session->Swap().OnSwapBackComplete;
    h.Session->Swap().OnEffectComplete = [&, complete](TComponent* s, TTileObjectKind k, TPoint p, TPoint q) {
        t.Complete = frame;
        complete(s, k, p, q);
    };
    h.Session->Swap().OnSwapBackComplete = [&, back](TComponent* s, TTileObjectKind k, TPoint p, TPoint q) {
        t.Back = frame;
        back(s, k, p, q);
    };
    h.SwapCells(a, b);
    // The loop uses the outer frame variable because the wrappers hold a reference to it; a loop
    // variable of its own would leave them reading 0.
    for (frame = 1; frame <= frames; ++frame) h.Session->Frame();
    // The wrappers refer to locals of this function while the session lives on, so they must be
    // taken out before returning.
    h.Session->Swap().OnEffectComplete = complete;
    h.Session->Swap().OnSwapBackComplete = back;
    return t;
}
}  // namespace

TEST(BoardSwap, WithoutAMatchItTakes16StepsAndChangesNothing) {
    TBoardHarness h;
    const TBoardData d = BoardFrom(Stripes());
    h.Load(d);
    // The swap goes out and comes back: 16 steps are twice the 8 of a matching locker swap. Twenty
    // frames leave a margin for the end.
    const SwapTimes t = RunSwap(h, {1, 1}, {2, 1}, 20);
    EXPECT_EQ(t.Complete, 0);
    EXPECT_EQ(t.Back, 16);
    EXPECT_EQ(h.Board().BoardData(), d);
    EXPECT_EQ(h.State(1, 1), TS::tsIdle);
    EXPECT_EQ(h.State(2, 1), TS::tsIdle);
}

TEST(BoardSwap, AMatchingFruitSwapTakes6StepsAndALockerSwap8) {
    {
        TBoardHarness h;
        auto fruits = FruitStripes();
        Put(fruits, 1, 1, '4');
        Put(fruits, 2, 1, '4');
        Put(fruits, 4, 1, '4');
        h.Load(BoardFrom(AllOpened(), fruits));
        // Moving the 4 from column 4 to column 3 completes columns 1 to 3. Exactly 6 frames are
        // run, so the states are read on the frame in which the swap completes.
        const SwapTimes t = RunSwap(h, {4, 1}, {3, 1}, 6);  // clicked right to left
        EXPECT_EQ(t.Complete, 6);
        EXPECT_EQ(h.Tile(3, 1).FruitCode, 4);
        EXPECT_EQ(h.State(1, 1), TS::tsGrouped);
        EXPECT_EQ(h.State(3, 1), TS::tsGrouped);
    }
    {
        TBoardHarness h;
        auto rows = Checker();
        Put(rows, 1, 1, '2');
        Put(rows, 2, 1, '2');
        Put(rows, 4, 1, '2');
        h.Load(BoardFrom(rows));
        const SwapTimes t = RunSwap(h, {3, 1}, {4, 1}, 8);
        EXPECT_EQ(t.Complete, 8);
        EXPECT_EQ(t.Back, 0);
        EXPECT_EQ(h.State(3, 1), TS::tsOpening);
    }
}

TEST(BoardSwap, ExchangeCarriesLockerContentButOpenedLockersStay) {
    TBoardHarness h;
    auto rows = Stripes();
    // A lower-case letter lays an opened locker and a digit a closed one, with 'a' standing for
    // colour 1.
    Put(rows, 5, 5, 'a');
    Put(rows, 6, 5, 'c');
    TBoardData d = BoardFrom(rows);
    d(5, 5).FruitCode = 2;
    d(6, 5).FruitCode = 3;
    d(6, 5).HasFruitBomb = true;
    d(5, 5).HasWeb = true;
    d(1, 1).FruitCode = HammerCode;
    h.Load(d);
    h.Board().ExchangeTiles({5, 5}, {6, 5});
    EXPECT_EQ(h.Tile(5, 5).LockerColor, 1);  // opened lockers keep their colour
    EXPECT_EQ(h.Tile(5, 5).FruitCode, 3);
    EXPECT_TRUE(h.Tile(5, 5).HasFruitBomb);
    EXPECT_TRUE(h.Tile(5, 5).HasWeb);          // the web stays with its cell
    // d still describes the board before the exchange, so the expected colours are taken from it.
    const int c11 = d(1, 1).LockerColor, c21 = d(2, 1).LockerColor;
    h.Board().ExchangeTiles({1, 1}, {2, 1});
    EXPECT_EQ(h.Tile(1, 1).LockerColor, c21);
    EXPECT_EQ(h.Tile(2, 1).LockerColor, c11);
    EXPECT_EQ(h.Tile(2, 1).FruitCode, HammerCode);  // a closed locker carries its content
}

TEST(BoardMatch, RevealedToolsAndFlowersAreCollectedWithoutAGroup) {
    TBoardHarness h;
    auto rows = Stripes();
    Put(rows, 2, 2, 'a');
    Put(rows, 8, 8, 'b');
    TBoardData d = BoardFrom(rows);
    d(2, 2).FruitCode = BroomCode;
    d(8, 8).FruitCode = FlowerCode;
    h.Load(d);
    std::vector<std::pair<TPoint, int>> tools;
    std::vector<TPoint> flowers;
    h.Session->OnToolAcquired = [&](TPoint p, int code) { tools.push_back({p, code}); };
    auto subOnFlowerAcquired = h.Session->OnFlowerAcquired.Subscribe("test", 0, [&](TPoint p) { flowers.push_back(p); });
    std::vector<int> collected;
    h.Session->OnFruitCollected = [&](int code, int) { collected.push_back(code); };
    h.Board().GroupMatchedFruits();
    h.Settle();
    ASSERT_EQ(tools.size(), 1u);
    EXPECT_EQ(tools[0].first, (TPoint{2, 2}));
    EXPECT_EQ(tools[0].second, BroomCode);
    ASSERT_EQ(flowers.size(), 1u);
    // Other fruits may be collected while the board settles, so the codes are checked and not the
    // number of them.
    for (int code : collected) EXPECT_LE(code, 6);  // neither flies off as a fruit
    EXPECT_EQ(h.Board().CountCode(BroomCode), 0);
}

TEST(BoardMatch, WithoutCanMatchSwapsHappenButNothingOpens) {
    TBoardHarness h;
    auto rows = Checker();
    Put(rows, 1, 1, '2');
    Put(rows, 2, 1, '2');
    Put(rows, 4, 1, '2');
    h.Load(BoardFrom(rows));
    h.Board().CanMatch = false;
    // Ten frames are enough for the 8 steps of a completed swap but too few for the 16 of one that
    // turns back. Colour 2 at (3, 1) thus shows that the swap stood, and tsIdle that the finished
    // row of three was left alone.
    RunSwap(h, {3, 1}, {4, 1}, 10);
    EXPECT_EQ(h.Tile(3, 1).LockerColor, 2);
    EXPECT_EQ(h.State(3, 1), TS::tsIdle);
    EXPECT_EQ(h.Tile(3, 1).ObjectKind, OK::okLocker);
}

TEST(BoardMatch, ASelectedCellThatStartedToFallIsNotSwapped) {
    TBoardHarness h;
    h.Load(BoardFrom(Stripes()));
    int swaps = 0;
    h.Board().OnSwapEffectRequest = [&](const TSwappedObjectsData&, bool) { ++swaps; };
    h.Click(3, 3);
    // Emptying the bottom cell makes the whole column slide, including the selected (3, 3) seven
    // rows higher.
    h.Board().CellToBlank({3, 10});
    h.Click(4, 3);
    EXPECT_EQ(swaps, 0);
    EXPECT_EQ(h.State(4, 3), TTileState::tsIdle);
}

TEST(BoardSwap, AnUnrelatedReadyGroupMakesAnySwapAMatch) {
    TBoardHarness h;
    auto rows = Stripes();
    TBoardData d = BoardFrom(rows);
    h.Load(d);
    // Starts as true so that the first expectation fails if the handler is not called. The false
    // it leaves does the same service for the second swap.
    bool match = true;
    h.Board().OnSwapEffectRequest = [&](const TSwappedObjectsData&, bool m) { match = m; };
    h.SwapCells({1, 1}, {2, 1});
    EXPECT_FALSE(match);
    Put(rows, 8, 8, '2');
    Put(rows, 8, 9, '2');
    Put(rows, 8, 10, '2');  // idle and ready, far from the swap
    h.Load(BoardFrom(rows));
    h.Board().OnSwapEffectRequest = [&](const TSwappedObjectsData&, bool m) { match = m; };
    // The same two cells are swapped as before, so the group in column 8 is the sole difference.
    // The match flag is thus decided over the whole board and not just around the exchanged cells.
    h.SwapCells({1, 1}, {2, 1});
    EXPECT_TRUE(match);
}
