// The shuffled board, the shuffle-away flight and the shuffle button.
#include "BoardTestKit.h"
#include "board/ShuffleButtonClass.h"

using OK = TTileObjectKind;

namespace {

struct TCounts {
    int Opened = 0, Hammers = 0, Unis = 0, Multis = 0, Bombs = 0, Webs = 0, Worms = 0, Hidden = 0, Unset = 0;
};
TCounts CountOf(const TBoardData& d) {
    TCounts c;
    for (const TBoardTile& t : d.Cells) {
        if (t.ObjectKind != OK::okLocker && t.ObjectKind != OK::okFruit) continue;
        c.Opened += t.ObjectKind == OK::okFruit ? 1 : 0;
        c.Hammers += t.FruitCode == HammerCode ? 1 : 0;
        c.Unis += t.FruitCode == UniFruitCode ? 1 : 0;
        c.Multis += t.FruitCode == MultiBubbleCode ? 1 : 0;
        c.Bombs += t.HasFruitBomb ? 1 : 0;
        c.Webs += t.HasWeb ? 1 : 0;
        c.Worms += t.WormState != 0 || t.WormTime != 0 ? 1 : 0;
        c.Hidden += t.FruitCode == FlowerCode || (t.FruitCode >= MagicKeyCode && t.FruitCode <= AerosolCode) ? 1 : 0;
        c.Unset += t.FruitCode == 255 || t.LockerColor == 255 ? 1 : 0;
    }
    return c;
}

// A busy board: random lockers and opened cells, webs, worms, tools, flowers and objects.
TBoardData BusyBoard() {
    TBoardData d{};
    for (auto& t : d.Cells) {
        t.ObjectKind = Random(3) == 0 ? OK::okFruit : OK::okLocker;
        t.LockerColor = static_cast<std::uint8_t>(Random(3) + 1);
        t.FruitCode = static_cast<std::uint8_t>(Random(5) + 1);
        t.HasWeb = Random(8) == 0;
        t.WormState = static_cast<std::uint8_t>(Random(6) == 0 ? 1 + Random(2) : 0);
        t.WormTime = t.WormState ? 500 : 0;
    }
    d(1, 1).FruitCode = MagicKeyCode;
    d(2, 2).FruitCode = FlowerCode;
    d(2, 2).ObjectKind = OK::okFruit;
    d(3, 3) = {OK::okFruit, 1, HammerCode};
    d(4, 4) = {OK::okFruit, 2, UniFruitCode};
    d(5, 5) = {OK::okFruit, 3, MultiBubbleCode};
    d(6, 6).HasFruitBomb = true;
    d(7, 7).HasFruitBomb = true;
    d(9, 9).ObjectKind = OK::okUnused;
    d(9, 10).ObjectKind = OK::okTempBlank;
    return d;
}

}  // namespace

TEST(BoardShuffle, TheShuffledBoardIsCleanHasNoReadyGroupAndKeepsItsObjects) {
    TBoardHarness h;
    int exact = 0;
    for (int seed = 1; seed <= 30; ++seed) {
        Randomize(static_cast<std::uint64_t>(seed));
        const TBoardData before = BusyBoard();
        h.Load(before, 5);
        TBoardData after;
        h.Board().ComputeShuffle(after);
        const TCounts b = CountOf(before), a = CountOf(after);
        EXPECT_EQ(a.Webs, 0);
        EXPECT_EQ(a.Worms, 0);
        EXPECT_EQ(a.Hidden, 0);
        EXPECT_EQ(a.Unset, 0);
        EXPECT_GE(a.Opened, b.Opened);
        // Holes and blanks stay where they were.
        EXPECT_EQ(after(9, 9).ObjectKind, OK::okUnused);
        EXPECT_EQ(after(9, 10).ObjectKind, OK::okTempBlank);
        // With five fruit kinds the repair always finds a value: no ready group remains.
        EXPECT_FALSE(h.Board().HasAnyGroup(after)) << seed;
        // The objects come back; one may land on another's cell and replace it.
        EXPECT_LE(a.Hammers, b.Hammers);
        EXPECT_LE(a.Unis, b.Unis);
        EXPECT_LE(a.Multis, b.Multis);
        EXPECT_LE(a.Bombs, b.Bombs);
        if (a.Hammers == b.Hammers && a.Unis == b.Unis && a.Multis == b.Multis && a.Bombs == b.Bombs) ++exact;
        for (const TBoardTile& t : after.Cells) {
            if (t.HasFruitBomb) {
                EXPECT_TRUE(IsOrdinaryFruitCode(t.FruitCode)) << "a bomb on an object";
            }
            if (t.FruitCode == MultiBubbleCode) {
                EXPECT_TRUE(IsOrdinaryFruitCode(t.BlasterFruit));
            }
        }
    }
    EXPECT_GE(exact, 25);
}

TEST(BoardShuffle, AShuffleKeepsTheNumberOfOpenedCellsWhenLockersAreThere) {
    // Single columns of cells between holes: a cell has at most two neighbours, so the repair
    // never has to open a locker and the count is exact.
    std::vector<std::string> cells(10, std::string(10, '#'));
    for (int y = 1; y <= 10; ++y)
        for (int x = 1; x <= 9; x += 2) Put(cells, x, y, (x + y) % 4 == 0 ? 'a' : '1');
    TBoardHarness h;
    for (int seed = 1; seed <= 10; ++seed) {
        Randomize(static_cast<std::uint64_t>(seed));
        const TBoardData before = BoardFrom(cells);
        h.Load(before, 3);
        TBoardData after;
        h.Board().ComputeShuffle(after);
        EXPECT_EQ(CountOf(after).Opened, CountOf(before).Opened) << seed;
        EXPECT_FALSE(h.Board().HasAnyGroup(after)) << seed;
    }
    // Every cell opened before is opened again.
    TBoardHarness full;
    std::vector<std::string> half = AllOpened();
    for (int y = 6; y <= 10; ++y) half[static_cast<std::size_t>(y - 1)] = "##########";
    full.Load(BoardFrom(half), 5);
    TBoardData after;
    full.Board().ComputeShuffle(after);
    EXPECT_EQ(CountOf(after).Opened, 50);
}

TEST(BoardShuffle, ABoardWithoutAMoveFliesOutAndComesBackShuffledWithAMove) {
    TBoardHarness h;
    h.AddImage("Lockers", 58, 52, 3, 3);
    h.Load(BoardFrom(Stripes()));
    int raised = 0;
    auto subOnNoMoreMoves = h.Board().OnNoMoreMoves.Subscribe("test", 0, [&](TComponent*) {
        ++raised;
        h.Session->StartShuffle();
    });
    int finished = 0;
    h.Session->OnShuffleFinished = [&](TComponent*) { ++finished; };
    h.Frames(34);  // one idle second
    ASSERT_EQ(raised, 1);
    EXPECT_TRUE(h.Session->ShuffleRunning());
    EXPECT_FALSE(h.Board().CanDraw);
    TShuffleAwayEffect& e = h.Session->ShuffleAway();
    // 600 ms of shaking in place, then out to the edge points at 35 pixels a step.
    h.Frames(18);  // the effect drew its first step in the frame that started it
    EXPECT_EQ(e.Phase(), 1);
    h.Frames(1);
    EXPECT_EQ(e.Phase(), 2);
    int out = 0;
    while (e.Phase() == 2 && out < 100) {
        h.Frames(1);
        ++out;
    }
    EXPECT_GT(out, 5);
    EXPECT_LT(out, 40);
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            const TPoint p = e.CellPosition(x, y);
            EXPECT_TRUE(p.X < 0 || p.X > 800 - 46 || p.Y < 0 || p.Y > 600 - 46) << x << "," << y;
        }
    int back = 0;
    while (e.Phase() == 3 && back < 100) {
        h.Frames(1);
        ++back;
    }
    EXPECT_EQ(e.Phase(), 4);
    EXPECT_EQ(e.CellPosition(4, 7), (TPoint{CellLeft(4), CellTop(7)}));
    h.Frames(9);  // 250 ms of shaking at home
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(h.Session->ShuffleRunning());
    EXPECT_TRUE(h.Board().CanDraw);
    h.Settle();
    EXPECT_TRUE(h.Board().HasMoves());
    EXPECT_FALSE(h.Board().HasAnyGroup(h.Board().BoardData()));
}

TEST(BoardShuffle, AShuffleThatLeavesNoMoveGetsAHammer) {
    // Two lockers can never make a group, however they are shuffled.
    std::vector<std::string> cells(10, std::string(10, '#'));
    Put(cells, 5, 5, '1');
    Put(cells, 5, 6, '2');
    TBoardHarness h;
    h.Load(BoardFrom(cells), 1);
    h.Session->StartShuffle();
    for (int i = 0; i < 200 && h.Session->ShuffleRunning(); ++i) h.Frames(1);
    ASSERT_FALSE(h.Session->ShuffleRunning());
    EXPECT_EQ(h.Board().CountCode(HammerCode), 1);
}

TEST(BoardShuffle, TheButtonFillsWithLandedFruitsAndReportsFullOncePerFilling) {
    TShuffleButton b;
    b.Left = 29;
    b.Top = 363;

    int full = 0, fullClicks = 0, notFullClicks = 0;
    auto subOnFull = b.OnFull.Subscribe("test", 0, [&](TComponent*) { ++full; });
    b.OnFullClick = [&](TComponent*) {
        ++fullClicks;
        b.ResetFill();
    };
    b.OnNotFullClick = [&](TComponent*) { ++notFullClicks; };
    auto click = [&](int x, int y) {
        b.MouseDown(x, y, TMouseButton::mbLeft);
        b.MouseUp(x, y);
    };
    for (int i = 0; i < 205; ++i) b.FruitLanded();
    EXPECT_EQ(b.FruitsCounter, 200);  // capped
    click(29, 363);
    EXPECT_EQ(notFullClicks, 1);  // the shown level has not risen yet
    // The level rises by one per frame step: 200 steps to full.
    for (int i = 0; i < 199; ++i) { b.Advance(); b.Draw(); }
    EXPECT_FALSE(b.IsFull());
    b.Advance();
    b.Draw();
    EXPECT_TRUE(b.IsFull());
    for (int i = 0; i < 50; ++i) { b.Advance(); b.Draw(); }
    EXPECT_EQ(full, 1);
    click(29 + 89, 363 + 87);  // the corner is inside
    EXPECT_EQ(fullClicks, 1);
    EXPECT_EQ(b.FruitsCounter, 0);
    // It drains at 10 per step and fills again; full once more, once.
    for (int i = 0; i < 20; ++i) { b.Advance(); b.Draw(); }
    EXPECT_EQ(b.ShownLevel(), 0);
    for (int i = 0; i < 200; ++i) b.FruitLanded();
    for (int i = 0; i < 300; ++i) { b.Advance(); b.Draw(); }
    EXPECT_EQ(full, 2);
    click(200, 200);  // outside
    EXPECT_EQ(fullClicks, 1);
    b.Enabled = false;  // paused
    click(30, 364);
    EXPECT_EQ(fullClicks, 1);
}
