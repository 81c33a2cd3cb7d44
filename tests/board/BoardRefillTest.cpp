// Gravity, refill, spawning and the special objects.
#include "BoardTestKit.h"

using OK = TTileObjectKind;
using TS = TTileState;

namespace {
// Tells whether column x has finished refilling. Just falling and emptied cells count as
// unfinished: holes pass, and so does a cell in another state such as tsOpening, so a test that
// needs tsIdle has to check it separately.
bool ColumnIdle(TBoardHarness& h, int x) {
    for (int y = 1; y <= 10; ++y)
        if (h.State(x, y) == TS::tsFalling || h.Tile(x, y).ObjectKind == OK::okTempBlank) return false;
    return true;
}
}  // namespace

TEST(BoardRefill, OneEmptiedBottomCellIsRefilledIn5Steps) {
    TBoardHarness h;
    const TBoardData d = BoardFrom(Stripes());
    h.Load(d);
    h.Board().CellToBlank({3, 10});
    // Four steps is one short of the end. The emptied cell is still okTempBlank then, because the
    // tiles change cells when the slide ends and not while it runs. The offset of 40 is an average
    // of 10 a step.
    h.Frames(4);
    EXPECT_EQ(h.Tile(3, 10).ObjectKind, OK::okTempBlank);
    EXPECT_EQ(h.Tile(3, 5).DropOffset, 40);  // the whole column slides together
    h.Frames(1);
    EXPECT_TRUE(ColumnIdle(h, 3));
    // Each tile has moved down one row, so row 10 now shows what row 9 held in d. Row 1 is left
    // out because its tile is new and its colour random.
    for (int y = 2; y <= 10; ++y) EXPECT_EQ(h.Tile(3, y).LockerColor, d(3, y - 1).LockerColor) << y;
    EXPECT_EQ(h.Tile(3, 1).ObjectKind, OK::okLocker);  // a new tile appeared at the top
    EXPECT_NE(h.Board().Context().CellBounce(3, 1).Phase, 0);  // and the column bounces
    EXPECT_EQ(h.Board().Context().CellBounce(4, 1).Phase, 0);
}

TEST(BoardRefill, ThreeEmptiedCellsTake15Steps) {
    TBoardHarness h;
    const TBoardData d = BoardFrom(Stripes());
    h.Load(d);
    // A column falls one cell at a time, 5 steps for each, so three cells need 3 * 5 = 15. Frame
    // 14 must still find it moving.
    h.Board().GroupedToBlank(MaskOf({{6, 8}, {6, 9}, {6, 10}}));
    h.Frames(14);
    EXPECT_FALSE(ColumnIdle(h, 6));
    h.Frames(1);
    EXPECT_TRUE(ColumnIdle(h, 6));
    // Everything moves down by three: old row 7 lands in row 10 and old row 1 in row 4. Rows 1 to
    // 3 are new and have no expected colour.
    EXPECT_EQ(h.Tile(6, 10).LockerColor, d(6, 7).LockerColor);
    EXPECT_EQ(h.Tile(6, 4).LockerColor, d(6, 1).LockerColor);
}

TEST(BoardRefill, AHoleSplitsAColumnIntoTwoIndependentRefills) {
    TBoardHarness h;
    auto rows = Stripes();
    // The hole leaves rows 1 to 3 above it and rows 5 to 10 below. Each part has one blank and
    // fills from its own top cell, row 1 or row 5, so nothing passes through the hole and both
    // finish within the same 5 steps.
    Put(rows, 3, 4, '#');
    const TBoardData d = BoardFrom(rows);
    h.Load(d);
    h.Board().CellToBlank({3, 10});
    h.Board().CellToBlank({3, 2});
    h.Frames(5);
    EXPECT_TRUE(ColumnIdle(h, 3));
    EXPECT_EQ(h.Tile(3, 4).ObjectKind, OK::okUnused);
    EXPECT_EQ(h.Tile(3, 2).LockerColor, d(3, 1).LockerColor);   // upper part from row 1
    EXPECT_EQ(h.Tile(3, 3).LockerColor, d(3, 3).LockerColor);   // below the blank: untouched
    EXPECT_EQ(h.Tile(3, 10).LockerColor, d(3, 9).LockerColor);  // lower part
    EXPECT_EQ(h.Tile(3, 6).LockerColor, d(3, 5).LockerColor);   // row 5 was spawned anew
}

TEST(BoardRefill, AWholeColumnOfHolesStaysEmpty) {
    TBoardHarness h;
    auto rows = Stripes();
    for (int y = 1; y <= 10; ++y) Put(rows, 7, y, '#');
    h.Load(BoardFrom(rows));
    // Both neighbouring columns are made to refill, to show that their falling and spawning does
    // not reach into column 7.
    h.Board().CellToBlank({6, 10});
    h.Board().CellToBlank({8, 10});
    h.Settle();
    for (int y = 1; y <= 10; ++y) {
        EXPECT_EQ(h.Tile(7, y).ObjectKind, OK::okUnused);
        EXPECT_EQ(h.State(7, y), TS::tsUnused);
    }
}

TEST(BoardSpawn, ASpawnedCellNeverHoldsTwoSpecialObjects) {
    TBoardHarness h;
    h.Load(BoardFrom(Stripes()));
    TGameBoard& b = h.Board();
    // A value of 1 makes a special certain, as the next test shows; 2 leaves room for every
    // outcome to turn up in 3000 spawns.
    b.OneUniFruitEveryProb = b.OneMultiBubbleEveryProb = b.OneHammerEveryProb = b.OneFruitBombEveryProb = 2;
    b.OneMagicKeyEveryProb = b.OneBroomEveryProb = b.OneAerosolEveryProb = 2;
    // The board has 100 cells, so a cap of 200 cannot stop a spawn.
    b.MaxUniFruitOnBoard = b.MaxMultiBubbleOnBoard = b.MaxHammersOnBoard = b.MaxFruitBombsOnBoard = 200;
    // A fixed seed makes each run draw the same spawns, so a failure can be repeated.
    Randomize(11);
    int bombs = 0, specials = 0;
    for (int i = 0; i < 3000; ++i) {
        // The spawn must clear what the cell's last tile left behind. A web and an eaten mark are
        // therefore put back before every spawn, and both have to be gone after it.
        TBoardData stale = b.BoardData();
        stale(4, 1).WormState = 2;  // what an eaten fruit left when it fell on
        stale(4, 1).HasWeb = true;
        b.LoadBoard(stale);
        b.SpawnTile({4, 1});
        const TBoardTile& t = h.Tile(4, 1);
        const bool code = t.FruitCode == UniFruitCode || t.FruitCode >= HammerCode;
        EXPECT_FALSE(code && t.HasFruitBomb);
        if (t.HasFruitBomb) {
            ++bombs;
            EXPECT_TRUE(IsOrdinaryFruitCode(t.FruitCode));
            EXPECT_EQ(t.ObjectKind, OK::okFruit);
        }
        if (code) ++specials;
        EXPECT_FALSE(t.HasWeb);
        EXPECT_EQ(t.WormState, 0);
    }
    // Both counts have to be above zero, or the checks in the loop would have had nothing to test.
    // For the specials this follows from being more than the bombs.
    EXPECT_GT(bombs, 0);
    EXPECT_GT(specials, bombs);
}

TEST(BoardSpawn, CapsAndOrder) {
    TBoardHarness h;
    TBoardData d = BoardFrom(Stripes());
    // One uni fruit is already on the board. With the cap of 2 the first spawn is still allowed
    // and brings the count to 2, which shuts out the second even though its odds are certain.
    d(9, 9).FruitCode = UniFruitCode;
    d(9, 9).ObjectKind = OK::okFruit;
    h.Load(d);
    TGameBoard& b = h.Board();
    b.OneUniFruitEveryProb = 1;
    b.OneMultiBubbleEveryProb = 1;
    b.MaxUniFruitOnBoard = 2;
    b.SpawnTile({1, 1});
    EXPECT_EQ(h.Tile(1, 1).FruitCode, UniFruitCode);  // the first special in the order wins
    EXPECT_EQ(h.Tile(1, 1).ObjectKind, OK::okFruit);
    b.SpawnTile({2, 1});  // two uni fruits are the cap: the next in order comes
    EXPECT_EQ(h.Tile(2, 1).FruitCode, MultiBubbleCode);
    EXPECT_GE(h.Tile(2, 1).BlasterFruit, 1);
    EXPECT_LE(h.Tile(2, 1).BlasterFruit, FruitKindCount);
    b.MaxMultiBubbleOnBoard = 0;  // a cap of 0 forbids
    b.SpawnTile({3, 1});
    // Uni fruits are at their cap and bubbles are forbidden, so an ordinary fruit comes. It is
    // hidden in a closed locker, while the uni fruit above appeared already opened.
    EXPECT_TRUE(IsOrdinaryFruitCode(h.Tile(3, 1).FruitCode));
    EXPECT_EQ(h.Tile(3, 1).ObjectKind, OK::okLocker);
}

TEST(BoardSpawn, ToolCapsWithToolsHeld) {
    struct Case { int Held; bool KeyOnBoard; TToolKind Max; bool Spawns; };
    // Nine keys held is the first count that stops a new one, and a single key on the board stops
    // it even with none held. MaxToolKind is an upper end: toNone lets no key through, while
    // toMagicKey is just enough.
    const Case cases[] = {
        {8, false, TToolKind::toAerosol, true},
        {9, false, TToolKind::toAerosol, false},
        {0, true, TToolKind::toAerosol, false},  // even hidden in a closed locker
        {0, false, TToolKind::toNone, false},
        {0, false, TToolKind::toMagicKey, true},
    };
    for (const Case& c : cases) {
        TBoardHarness h;
        TBoardData d = BoardFrom(Stripes());
        if (c.KeyOnBoard) d(9, 9).FruitCode = MagicKeyCode;
        h.Load(d);
        TGameBoard& b = h.Board();
        // Odds of 1 take chance out of it, so a missing key can be due to the caps alone.
        b.OneMagicKeyEveryProb = 1;
        b.MaxToolKind = c.Max;
        // The board does not know how many keys the player holds; it asks through this handler,
        // which answers by writing to n.
        b.OnAcquiredMagicKeysQuestion = [&](int& n) { n = c.Held; };
        b.SpawnTile({1, 1});
        EXPECT_EQ(h.Tile(1, 1).FruitCode == MagicKeyCode, c.Spawns) << c.Held << " " << c.KeyOnBoard;
        if (c.Spawns) {
            EXPECT_EQ(h.Tile(1, 1).ObjectKind, OK::okLocker);  // hidden until opened
        }
    }
    // The broom needs a tool range that reaches it.
    TBoardHarness h;
    h.Load(BoardFrom(Stripes()));
    h.Board().OneBroomEveryProb = 1;
    h.Board().MaxToolKind = TToolKind::toMagicKey;
    h.Board().SpawnTile({1, 1});
    EXPECT_NE(h.Tile(1, 1).FruitCode, BroomCode);
    h.Board().MaxToolKind = TToolKind::toBroom;
    // The same cell is spawned again. The first try left no broom on the board, so the wider tool
    // range is what lets this one through.
    h.Board().SpawnTile({1, 1});
    EXPECT_EQ(h.Tile(1, 1).FruitCode, BroomCode);
}

TEST(BoardSpecials, ABombInTheCornerBlastsOnlyInsideTheBoard) {
    TBoardHarness h;
    TBoardData d = BoardFrom(AllOpened(), FruitStripes());
    d(1, 1).HasFruitBomb = true;
    d(2, 2).HasFruitBomb = true;  // caught in the blast: blown away without exploding
    d(3, 1).FruitCode = HammerCode;  // a special object is not touched
    h.Load(d);
    TSimpleObjectArray banned{}, blown{};
    int explosions = 0;
    auto subOnEnemiesBanned = h.Board().OnEnemiesBanned.Subscribe("test", 0, [&](const TSimpleObjectArray& m) { banned = m; });
    h.Board().OnFallingFruitsEffectRequest = [&](const TBoardData&, const TSimpleObjectArray& m) { blown = m; };
    h.Board().OnExplossionEffectRequest = [&](TPoint) { ++explosions; };
    const TSimpleObjectArray grouped = MaskOf({{1, 1}});
    // The group is blanked before its bombs go off, and the explosion still happens. Cell (1, 1)
    // is by then no fruit, which is why it is banned for enemies but missing from the blown
    // fruits.
    h.Board().GroupedToBlank(grouped);
    h.Board().ExplodeBombs(grouped);
    EXPECT_EQ(explosions, 1);
    // From the bomb the blast reaches two cells along each axis but not the far diagonal (3, 3).
    // Of these 8 cells the blown mask lacks two, the bomb's own and the hammer at (3, 1), which
    // leaves 6.
    EXPECT_EQ(banned, MaskOf({{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}}));
    EXPECT_EQ(blown, MaskOf({{1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 2}}));
    EXPECT_EQ(h.Tile(3, 1).ObjectKind, OK::okFruit);
    // The shake covers the whole board and weakens with distance: 7 at the bomb, 6 two columns
    // away and 2 in the opposite corner.
    EXPECT_EQ(h.Board().Context().ShakeAmplitude(1, 1), 7);
    EXPECT_EQ(h.Board().Context().ShakeAmplitude(3, 1), 6);
    EXPECT_EQ(h.Board().Context().ShakeAmplitude(10, 10), 2);
}

TEST(BoardSpecials, AHammerNextToAHiddenToolDestroysItUnscored) {
    TBoardHarness h;
    auto rows = Stripes();
    // The hammer needs an opened locker to be clickable. The key at (5, 4) stays in a closed one,
    // so the blow hits a tool that was not yet revealed.
    Put(rows, 5, 5, 'a');
    TBoardData d = BoardFrom(rows);
    d(5, 5).FruitCode = HammerCode;
    d(5, 4).FruitCode = MagicKeyCode;  // a closed locker hiding a key
    h.Load(d);
    int tools = 0;
    std::vector<int> collected;  // ordinary fruits may land from groups the refill makes
    h.Session->OnToolAcquired = [&](TPoint, int) { ++tools; };
    h.Session->OnFruitCollected = [&](int code, int) { collected.push_back(code); };
    TSimpleObjectArray hammered{};
    h.Session->OnHammeredObjectsRequest = [&](const TBoardData&, const TSimpleObjectArray& m) { hammered = m; };
    TPoint swing;
    // With this handler set the test plays the part of the hammer. It has to report the hit and
    // then the end of the hammered objects itself, in that order, before the board can settle.
    h.Session->OnHammerRequest = [&](TPoint p) { swing = p; };
    h.Click(5, 5);
    EXPECT_EQ(swing, (TPoint{5, 5}));
    EXPECT_EQ(h.State(5, 5), TS::tsStruck);
    EXPECT_TRUE(h.Session->InputBlocked() == false);  // the real hammer effect blocks, not the board
    h.Session->HammerHitReported({5, 5});
    // The blow takes the four direct neighbours, without diagonals and without the hammer's own
    // cell.
    EXPECT_EQ(hammered, MaskOf({{5, 4}, {6, 5}, {5, 6}, {4, 5}}));
    h.Session->HammeredObjectsFinished();
    h.Settle();
    EXPECT_EQ(tools, 0);
    EXPECT_EQ(std::count(collected.begin(), collected.end(), MagicKeyCode), 0);
    EXPECT_EQ(std::count(collected.begin(), collected.end(), HammerCode), 0);
    EXPECT_EQ(h.Board().CountCode(MagicKeyCode), 0);
    EXPECT_EQ(h.Board().CountCode(HammerCode), 0);
}

TEST(BoardSpecials, TheSessionSwingsAHammerOfItsOwnWhenNoToolAnswers) {
    TBoardHarness h;
    auto rows = Stripes();
    Put(rows, 1, 1, 'a');
    TBoardData d = BoardFrom(rows);
    d(1, 1).FruitCode = HammerCode;
    h.Load(d);
    h.Click(1, 1);
    // No hammer request handler is set here, so the session runs its own swing. Unlike in the test
    // above, that blocks input until the swing is over.
    EXPECT_TRUE(h.Session->InputBlocked());
    const int frames = h.Settle();
    EXPECT_LT(frames, 200);
    EXPECT_EQ(h.Board().CountCode(HammerCode), 0);
    EXPECT_FALSE(h.Session->InputBlocked());
}

TEST(BoardSpecials, AMultiBubbleAloneTakesOnlyItself) {
    TBoardHarness h;
    TBoardData d = BoardFrom(AllOpened(), FruitStripes());
    d(5, 5).FruitCode = MultiBubbleCode;
    d(5, 5).BlasterFruit = 4;
    h.Load(d);
    TSimpleObjectArray grouped{};
    int groupings = 0;
    h.Session->OnFruitsGrouped = [&](const TBoardData&, const TSimpleObjectArray& m, bool, TPoint) {
        // Just the first grouping is kept, because the refill after it may form further groups.
        if (groupings++ == 0) grouped = m;
    };
    h.Click(5, 5);
    EXPECT_EQ(h.Tile(5, 5).FruitCode, 4);
    EXPECT_TRUE(h.Board().IsBlasterRingBlocking());
    EXPECT_TRUE(h.Session->InputBlocked());
    // Eight steps of 60 ms make 480 ms. At 30 ms a frame, 15 frames give 450 ms and the 16th
    // reaches it.
    h.Frames(15);  // the ring takes its fruits when its step passes 7 (8 steps of 60 ms)
    EXPECT_EQ(groupings, 0);
    h.Frames(1);
    EXPECT_EQ(grouped, MaskOf({{5, 5}}));
    EXPECT_FALSE(h.Board().IsBlasterRingBlocking());
}

TEST(BoardSpecials, AMultiBubbleTakesEveryFruitOfItsKind) {
    TBoardHarness h;
    auto fruits = FruitStripes();
    // The fruit at (1, 1) is far from the bubble, so being taken depends on its kind and not on a
    // connection. The one at (9, 2) is of the same kind but eaten.
    Put(fruits, 1, 1, '4');
    Put(fruits, 9, 2, '4');
    TBoardData d = BoardFrom(AllOpened(), fruits);
    d(5, 5).FruitCode = MultiBubbleCode;
    d(5, 5).BlasterFruit = 4;
    d(9, 2).WormState = 2;  // eaten: stays
    h.Load(d);
    TSimpleObjectArray grouped{};
    h.Session->OnFruitsGrouped = [&](const TBoardData&, const TSimpleObjectArray& m, bool, TPoint) {
        if (CountMarked(grouped) == 0) grouped = m;
    };
    h.Click(5, 5);
    h.Frames(16);
    EXPECT_EQ(grouped, MaskOf({{5, 5}, {1, 1}}));
}

TEST(BoardSpecials, AUniFruitPoppedOnColour3IsGrouped20StepsLater) {
    TBoardHarness h;
    auto fruits = Checker();  // fruits 1 and 3 in a checkerboard
    // Turning the background's 3s into 2s leaves the two fruits placed below as the sole 3s, so
    // the popped uni fruit makes a group of exactly three.
    for (auto& r : fruits)
        for (char& c : r) c = c == '3' ? '2' : c;
    Put(fruits, 5, 5, 'U');
    Put(fruits, 5, 6, '3');
    Put(fruits, 5, 7, '3');
    h.Load(BoardFrom(AllOpened(), fruits));
    ASSERT_FALSE(h.Board().HasAnyGroup(h.Board().BoardData()));
    int frames = 0;
    while (h.Board().BubbleColor() != 3 && frames < 200) h.Frames(1), ++frames;
    // Two colour changes of 34 frames each. At 30 ms a frame, 33 frames give 990 ms and 34 give
    // 1020, and the surplus is not carried over; otherwise 67 would do.
    EXPECT_EQ(frames, 68);  // the colour moves on every 1000 ms
    h.Click(5, 5);
    EXPECT_EQ(h.Tile(5, 5).FruitCode, 3);
    EXPECT_TRUE(h.Board().PopOverlayActive({5, 5}));
    // The popped fruit has its new code at once, yet it stays tsIdle for 19 frames while the pop
    // plays, and is grouped on the 20th.
    h.Frames(19);
    EXPECT_EQ(h.State(5, 5), TS::tsIdle);
    h.Frames(1);
    EXPECT_EQ(h.State(5, 5), TS::tsGrouped);
    EXPECT_EQ(h.State(5, 7), TS::tsGrouped);
}

TEST(BoardSpecials, FlowersAppearInFindFlowerModeOnTheThresholdPass) {
    TBoardHarness h;
    auto rows = Checker();
    Put(rows, 2, 2, '2');
    Put(rows, 2, 3, '2');
    Put(rows, 2, 4, '2');
    h.Load(BoardFrom(rows));
    TGameBoard& b = h.Board();
    b.ActiveMode = TGameBoardActiveMode::amFindFlower;
    // Equal limits leave 1 as the one possible threshold. They must be set before
    // DrawFlowerThreshold, which draws from them.
    b.OneFlowerPerLockersMin = b.OneFlowerPerLockersMax = 1;
    b.DrawFlowerThreshold();
    b.OnCanAddFlowerQuestion = [](bool& can) { can = true; };
    // A set with a single index makes the random choice certain, so the pending index must be 4.
    b.OnUnobtainedFlowerIdxSetRequest = [](TFlowerIdxSet& s) { s = {4}; };
    b.OpenMatchedLockers();
    EXPECT_EQ(h.Tile(2, 2).FruitCode, FlowerCode);  // the first opened locker only
    EXPECT_NE(h.Tile(2, 3).FruitCode, FlowerCode);
    EXPECT_EQ(b.Context().PendingFlowerIndex, 4);
    // Unanswered questions: no flower, and index 1 when nothing is left to find.
    b.OnCanAddFlowerQuestion = nullptr;
    b.OnUnobtainedFlowerIdxSetRequest = nullptr;
    EXPECT_EQ(b.ChooseFlowerIndex(), 1);
}

TEST(BoardSpecials, PlaceRandomHammerTurnsACellIntoAnOpenedHammer) {
    TBoardHarness h;
    h.Load(BoardFrom(Stripes()));
    h.Board().PlaceRandomHammer();
    // The cell is random, so the whole board is searched. This count also makes sure that the loop
    // finds a hammer to check.
    EXPECT_EQ(h.Board().CountCode(HammerCode), 1);
    for (const auto& t : h.Board().BoardData().Cells)
        if (t.FruitCode == HammerCode) {
            EXPECT_EQ(t.ObjectKind, OK::okFruit);
        }
}

TEST(BoardSpecials, TutorialSpawnCyclesTheColourBelow) {
    TBoardHarness h;
    auto rows = Stripes();
    Put(rows, 1, 10, '#');
    h.Load(BoardFrom(rows));
    h.Board().StartTutorialBoard();
    EXPECT_TRUE(h.Board().TutorialRefill());
    EXPECT_EQ(h.Tile(5, 2).FruitCode, 1);
    EXPECT_EQ(h.Tile(6, 5).FruitCode, 4);
    const int below = h.Tile(3, 3).LockerColor;
    h.Board().TutorialSpawn({3, 2});
    // The colours cycle 1 to 2, 2 to 3 and 3 to 1, so a spawned locker differs from the one below
    // it and cannot extend a run downwards.
    EXPECT_EQ(h.Tile(3, 2).LockerColor, below % 3 + 1);
    h.Board().TutorialSpawn({2, 10});  // row 10 counts colour 1 below
    EXPECT_EQ(h.Tile(2, 10).LockerColor, 2);
    h.Board().TutorialSpawn({1, 9});  // a hole below counts as colour 1
    EXPECT_EQ(h.Tile(1, 9).LockerColor, 2);
    // The tutorial refill lasts until the reset for a level, which brings back the normal refill.
    h.Board().ResetForLevel();
    EXPECT_FALSE(h.Board().TutorialRefill());
}
