// Locker frames, pieces of broken lockers, hammered objects and the lockers blowing away.
#include "BoardTestKit.h"

using OK = TTileObjectKind;

namespace {
TLevelRecord FramedLevel() {
    // Lockers in stripes, three framed cells; column 1 holds opened bananas in rows 1..2 and
    // an opened strawberry in row 3 so that one swap groups the framed banana of (1, 1).
    TLevelRecord rec;
    std::vector<std::string> cells = Stripes(), fruits(10, std::string(10, '5'));
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) Put(fruits, x, y, static_cast<char>('1' + (x + 2 * y) % 5));
    for (int y = 1; y <= 4; ++y) Put(cells, 1, y, 'a');
    Put(fruits, 1, 1, '1');
    Put(fruits, 1, 2, '1');
    Put(fruits, 1, 3, '2');
    Put(fruits, 1, 4, '1');
    rec.Board = BoardFrom(cells, fruits);
    rec.FruitKindCount = 5;
    rec.Objective = TGameObjective::goClearTiles;
    rec.LockerFrames = MaskOf({{1, 1}, {5, 5}, {10, 10}});
    return rec;
}
}  // namespace

TEST(LockerFrames, FramesFlyInFromTheMiddleAndGroupingTheirFruitRemovesThem) {
    TBoardHarness h;
    const TLevelRecord rec = FramedLevel();
    h.Session->PrepareBoard(rec);
    // PrepareBoard deals new fruits; put the scripted ones back.
    h.Board().LoadBoard(rec.Board);
    TLockerFrames& f = h.Session->LockerFrames();
    EXPECT_EQ(f.Count(), 3);
    EXPECT_EQ(f.State({5, 5}), TLockerFrames::fsWaiting);
    h.Board().CanDraw = false;
    h.Session->Filler().StartWithBoard(rec.Board);
    int frames = 0;
    while (h.Session->Filler().Running() && frames < 400) {
        h.Frames(1);
        ++frames;
    }
    ASSERT_FALSE(h.Session->Filler().Running());
    EXPECT_EQ(f.State({5, 5}), TLockerFrames::fsFlyingIn);
    // The frames leave (425, 300) in the frame of the filler's report, 18 px a step on the
    // longer axis of the way.
    EXPECT_NEAR(f.Position({10, 10}).X, 425 + 18, 1e-9);
    EXPECT_NEAR(f.Position({10, 10}).Y, 300 + 18.0 * (CellTop(10) - 6 - 300) / (CellLeft(10) - 3 - 425), 1e-9);
    h.Frames(30);
    for (TPoint p : {TPoint{1, 1}, TPoint{5, 5}, TPoint{10, 10}}) {
        EXPECT_EQ(f.State(p), TLockerFrames::fsInPlace);
        EXPECT_EQ(f.Position(p).X, CellLeft(p.X) - 3);
        EXPECT_EQ(f.Position(p).Y, CellTop(p.Y) - 6);
    }
    // Swapping (1,3) and (1,4) lines up three bananas in column 1: the framed one goes.
    std::vector<TPoint> cleared;
    bool flashed = false;
    h.Session->OnLockerFrameCleared = [&](TPoint p) {
        cleared.push_back(p);
        flashed = h.Session->CellShine().Active() && h.Session->LockerFrameEffect().ActiveSlots() == 1;
    };
    h.SwapCells({1, 3}, {1, 4});
    h.Settle();
    ASSERT_EQ(cleared.size(), 1u);
    EXPECT_EQ(cleared[0], (TPoint{1, 1}));
    EXPECT_EQ(f.Count(), 2);
    EXPECT_EQ(f.State({1, 1}), TLockerFrames::fsNone);
    EXPECT_TRUE(flashed);  // the frame tumbles away with a shine on its cell

    // A shuffle sends the frames to the middle and back onto their own cells.
    h.Session->StartShuffle();
    EXPECT_EQ(f.State({5, 5}), TLockerFrames::fsFlyingOut);
    for (int i = 0; i < 300 && h.Session->ShuffleRunning(); ++i) h.Frames(1);
    h.Frames(40);
    EXPECT_EQ(f.Count(), 2);
    EXPECT_EQ(f.State({5, 5}), TLockerFrames::fsInPlace);
    EXPECT_EQ(f.Position({5, 5}).X, CellLeft(5) - 3);
}

TEST(LockerFrames, AHammerBlowAndABombBlastBreakTheFramesTheyReach) {
    // A hammer at (5, 5) smashes its own cell and the four beside it; a bomb's blast blows away
    // the fruits of the 5 x 5 square around it without its corners, and leaves closed lockers.
    struct Case {
        const char* What;
        bool Bomb;
        std::vector<TPoint> Broken, Kept;
    };
    const std::vector<Case> cases = {
        {"hammer", false, {{5, 5}, {5, 4}, {4, 5}, {6, 5}, {5, 6}}, {{7, 5}, {4, 4}}},
        {"bomb", true, {{7, 5}, {6, 6}, {3, 4}}, {{5, 3}, {8, 5}, {7, 7}, {5, 8}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TBoardHarness h;
        std::vector<std::string> cells = AllOpened();
        Put(cells, 5, 3, '1');  // a closed locker in the blast, struck by no hammer
        TBoardData d = BoardFrom(cells, FruitStripes());
        if (c.Bomb) d(5, 5).HasFruitBomb = true;
        else d(5, 5).FruitCode = HammerCode;
        h.Load(d);
        TSimpleObjectArray frames{};
        for (TPoint p : c.Broken) frames[p] = true;
        for (TPoint p : c.Kept) frames[p] = true;
        h.Session->LockerFrames().Load(frames);
        if (c.Bomb) {
            const TSimpleObjectArray grouped = MaskOf({{5, 5}});
            h.Board().GroupedToBlank(grouped);
            h.Board().ExplodeBombs(grouped);
        } else {
            h.Board().HammerHit({5, 5});
        }
        for (TPoint p : c.Broken) EXPECT_EQ(h.Session->LockerFrames().State(p), TLockerFrames::fsNone) << p.X << "," << p.Y;
        for (TPoint p : c.Kept) EXPECT_NE(h.Session->LockerFrames().State(p), TLockerFrames::fsNone) << p.X << "," << p.Y;
    }
}

TEST(LockerFrames, AMatchOnOrBesideOneOfTheLastFramesBreaksIt) {
    // Lockers in a checkerboard of colours 1 and 3 with a row of colour 2 at (4..6, 5), or
    // opened fruits with a row of bananas there; the row is matched. Whether the frame at `Frame`
    // breaks with it depends on where it is and on how many frames the level has left.
    struct Case {
        const char* What;
        bool Fruits;    // the row is of opened fruits (else of lockers)
        TPoint Frame;
        int FarFrames;  // other frames, far from the row
        bool Broken;
    };
    const std::vector<Case> cases = {
        {"the last frame on a locker of the row", false, {5, 5}, 0, true},
        {"the last frame on a locker below the row", false, {5, 6}, 1, true},
        {"the last frame beside the end of the row", false, {7, 5}, 1, true},
        {"the last frame beside a grouped row of fruits", true, {4, 4}, 1, true},
        {"the last frame two cells away", false, {5, 7}, 1, false},
        {"the last frame diagonal to the row", true, {7, 6}, 0, false},
        {"a frame beside the row with many frames left", false, {5, 6}, 29, false},
        {"a frame beside grouped fruits with many frames left", true, {4, 4}, 29, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TBoardHarness h;
        std::vector<std::string> cells = c.Fruits ? AllOpened() : Checker(), fruits(10, std::string(10, '1'));
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y) Put(fruits, x, y, static_cast<char>('2' + (x + 2 * y) % 4));
        for (int x = 4; x <= 6; ++x) {
            if (!c.Fruits) Put(cells, x, 5, '2');
            Put(fruits, x, 5, '1');  // bananas, nowhere else
        }
        h.Load(BoardFrom(cells, fruits));
        TSimpleObjectArray frames{};
        frames[c.Frame] = true;
        for (int i = 0; i < c.FarFrames; ++i) frames.Cells[static_cast<std::size_t>(99 - i)] = true;  // the board's last cells
        TLockerFrames& f = h.Session->LockerFrames();
        f.Load(frames);
        const int before = f.Count();
        if (c.Fruits) h.Board().GroupMatchedFruits();
        else h.Board().OpenMatchedLockers();
        EXPECT_EQ(h.State(5, 5), c.Fruits ? TTileState::tsGrouped : TTileState::tsOpening);
        EXPECT_EQ(f.State(c.Frame) == TLockerFrames::fsNone, c.Broken);
        EXPECT_EQ(f.Count(), c.Broken ? before - 1 : before);
    }
}

TEST(LockerPieces, FourLockersThrowTwentyFourPiecesAndThe201stTakesTheOldestSlot) {
    TLockerPieces p;
    TBoardData d = BoardFrom(Stripes());
    p.Start(d, MaskOf({{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
    EXPECT_EQ(p.ActivePieces(), 24);
    EXPECT_EQ(p.Piece(0).LockerColor, d(1, 1).LockerColor);
    EXPECT_EQ(p.Piece(5).PieceIdx, 6);
    EXPECT_EQ(p.Piece(0).X, CellLeft(1) + 2 + 3);
    EXPECT_EQ(p.Piece(5).Y, CellTop(1) + 2 + 19);
    // 29 more lockers: 174 pieces, 198 in all; one more locker wraps round.
    TSimpleObjectArray many{};
    for (int i = 0; i < 29; ++i) many.Cells[static_cast<std::size_t>(i + 10)] = true;
    p.Start(d, many);
    EXPECT_EQ(p.ActivePieces(), 198);
    p.Start(d, MaskOf({{10, 10}}));
    EXPECT_EQ(p.ActivePieces(), 200);
    EXPECT_EQ(p.Piece(0).Serial, 201);  // the oldest piece gave way
    EXPECT_EQ(p.Piece(3).Serial, 204);
    EXPECT_EQ(p.Piece(4).Serial, 5);
    EXPECT_EQ(p.NextSlot(), 4);
    // The pieces shrink away within a few dozen steps.
    for (int i = 0; i < 60; ++i) { p.Advance(); p.Draw(); }
    EXPECT_EQ(p.ActivePieces(), 0);
}

TEST(HammeredObjects, SlotsFollowRowOrderAndAnEdgeCellThrowsFewer) {
    struct Case {
        TPoint Hammer;
        std::vector<TPoint> Slots;  // in slot order
    };
    const std::vector<Case> cases = {
        {{5, 5}, {{5, 4}, {4, 5}, {6, 5}, {5, 6}}},  // up, left, right, down
        {{1, 5}, {{1, 4}, {2, 5}, {1, 6}}},
        {{10, 10}, {{10, 9}, {9, 10}}},
    };
    for (const Case& c : cases) {
        TBoardHarness h;
        h.Load(BoardFrom(Stripes()));
        TSimpleObjectArray seen{};
        h.Session->OnHammeredObjectsRequest = [&](const TBoardData&, const TSimpleObjectArray& m) { seen = m; };
        h.Board().HammerHit(c.Hammer);
        const THammeredObjectsEffect& e = h.Session->HammeredObjects();
        EXPECT_EQ(CountMarked(seen), static_cast<int>(c.Slots.size()));
        // Each slot has its own throw: up and right, left, right, and down.
        const double throws[4][2] = {{4, -18}, {-5, -10}, {7, -10}, {2, 10}};
        for (std::size_t i = 0; i < 4; ++i) {
            if (i < c.Slots.size()) {
                EXPECT_EQ(e.Slot(static_cast<int>(i)).Cell, c.Slots[i]);
                EXPECT_EQ(e.Slot(static_cast<int>(i)).Phase, 0);
                EXPECT_EQ(e.Slot(static_cast<int>(i)).HSpeed, throws[i][0]);
                EXPECT_EQ(e.Slot(static_cast<int>(i)).Lift, throws[i][1]);
            } else {
                EXPECT_EQ(e.Slot(static_cast<int>(i)).Phase, 3);  // no object in this slot
            }
        }
    }
}

TEST(HammeredObjects, TheStruckCellsEmptyWhenTheObjectsAreThrownAndTheyLandAndBounce) {
    TBoardHarness h;
    std::vector<std::string> cells = Stripes();
    Put(cells, 5, 5, 'a');
    TBoardData d = BoardFrom(cells);
    d(5, 5).FruitCode = HammerCode;
    h.Load(d);
    h.Click(5, 5);  // the hammer: the session's swing hits after a few frames
    THammeredObjectsEffect& e = h.Session->HammeredObjects();
    int frames = 0;
    while (!e.IsBusy() && frames < 50) {
        h.Frames(1);
        ++frames;
    }
    ASSERT_TRUE(e.IsBusy());
    EXPECT_TRUE(h.Session->InputBlocked());
    h.Frames(13);
    EXPECT_EQ(h.State(5, 4), TTileState::tsStruck);  // still shaking
    h.Frames(1);  // the 14th shake: thrown, and the board empties the five cells
    EXPECT_EQ(e.Slot(0).Phase, 1);
    EXPECT_NE(h.State(5, 4), TTileState::tsStruck);
    EXPECT_EQ(h.Tile(5, 5).ObjectKind, OK::okTempBlank);
    int landed = 0;
    for (int i = 0; i < 100 && e.IsBusy(); ++i) {
        h.Frames(1);
        for (int s = 0; s < 4; ++s) landed += e.Slot(s).Phase == 2 && e.Slot(s).BounceStep == 1 ? 1 : 0;
    }
    EXPECT_EQ(landed, 4);
    EXPECT_FALSE(e.IsBusy());
    h.Settle();
    EXPECT_TRUE(h.Session->IsSettled());
}

TEST(LockersAway, TheBoardShakesForASecondThenBlowsAwayAndReports) {
    TBoardHarness h;
    h.Load(BoardFrom(Stripes()));
    int spreading = 0, finished = 0;
    h.Session->LockersAway().OnAboutSpreading = [&](TComponent*) { ++spreading; };
    h.Session->LockersAway().OnFinished = [&](TComponent*) { ++finished; };
    h.Session->StartLockersAway();
    EXPECT_FALSE(h.Board().CanDraw);
    h.Frames(33);
    EXPECT_EQ(spreading, 0);
    h.Frames(1);  // 1000 ms
    EXPECT_EQ(spreading, 1);
    int n = 0;
    while (finished == 0 && n < 100) {
        h.Frames(1);
        ++n;
    }
    EXPECT_EQ(finished, 1);
    EXPECT_GT(n, 5);
    const TPoint p = h.Session->LockersAway().CellPosition(5, 5);
    bool onEdge = false;
    for (TPoint e : BoardEdgePoints()) onEdge = onEdge || e == p;
    EXPECT_TRUE(onEdge);
    EXPECT_FALSE(h.Board().CanDraw);  // the board stays hidden until the next level
}
