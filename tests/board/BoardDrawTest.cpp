// What the board draws each frame, and the bounce and shake that move it.
#include "BoardTestKit.h"

TEST(BoardDraw, LockersFruitsMarksAndWebsAtTheirPlaces) {
    TBoardHarness h;
    h.AddImage("Lockers", 58, 50, 9, 1);
    h.AddImage("FruitsInside", 46, 46, 6, 1);
    h.AddImage("SpecialLockerMark", 46, 46, 8, 1);
    h.AddImage("Web", 46, 46, 1, 1);
    auto rows = std::vector<std::string>(10, std::string(10, '#'));
    Put(rows, 2, 3, '2');
    Put(rows, 1, 3, 'c');
    Put(rows, 3, 3, '1');
    TBoardData d = BoardFrom(rows);
    d(1, 3).FruitCode = 4;
    d(3, 3).FruitCode = BroomCode;  // a marked locker
    d(1, 3).HasWeb = true;
    h.Load(d);
    h.Canvas->RecordCalls = true;
    h.Screen.Clear();
    h.Board().Process();
    const auto& c = h.Canvas->Calls;
    ASSERT_EQ(c.size(), 6u);
    const double cy = CellTop(3);
    // Columns from right to left: the marked locker, the closed locker, the opened one.
    EXPECT_DOUBLE_EQ(c[0].DstX, CellLeft(3) - 6);
    EXPECT_DOUBLE_EQ(c[0].DstY, cy - 2);
    EXPECT_EQ(c[0].SrcX, 0);                          // frame 0: colour 1 closed
    EXPECT_DOUBLE_EQ(c[1].DstX, CellLeft(3));         // its special mark
    EXPECT_EQ(c[2].SrcX, 58);                         // colour 2 closed
    EXPECT_EQ(c[3].SrcX, 58 * 5);                     // colour 3 opened: frame 5
    EXPECT_EQ(c[4].SrcX, 46 * 3);                     // the grape inside
    EXPECT_DOUBLE_EQ(c[4].DstX, CellLeft(1));
    EXPECT_DOUBLE_EQ(c[5].DstX, CellLeft(1) + 1);     // the web
    EXPECT_DOUBLE_EQ(c[5].DstY, cy - 2);
    // Swapping cells are left to the swap effect.
    h.Board().TileClicked({2, 3});
    h.Board().TileClicked({3, 3});
    h.Screen.Clear();
    h.Board().Process();
    EXPECT_EQ(c.size(), 3u);  // the opened locker, its fruit, the web
}

TEST(BoardDraw, NothingRunsWhileHiddenOrNotDrawing) {
    TBoardHarness h;
    h.Load(BoardFrom(Stripes()));
    h.Board().CellToBlank({1, 10});
    for (bool canDraw : {false, true}) {
        h.Board().CanDraw = canDraw;
        h.Board().Visible = !canDraw;
        const int before = h.Board().BubbleColor();
        h.Frames(100);
        EXPECT_EQ(h.Board().BubbleColor(), before);
        EXPECT_EQ(h.Tile(1, 10).ObjectKind, TTileObjectKind::okTempBlank);
    }
    h.Board().Visible = true;
    h.Frames(5);
    EXPECT_EQ(h.Tile(1, 10).ObjectKind, TTileObjectKind::okLocker);
}

TEST(BoardDraw, ABounceSwingsAndComesToRest) {
    TBoardHarness h;
    h.Load(BoardFrom(Stripes()));
    h.Board().CellToBlank({4, 10});
    h.Frames(5);
    ASSERT_EQ(h.Board().Context().CellBounce(4, 5).Phase, 2);
    double low = 0, high = 0;
    int frames = 0;
    while (h.Board().Context().CellBounce(4, 5).Phase != 0 && frames < 100) {
        h.Frames(1);
        ++frames;
        low = std::min(low, h.Board().Context().CellBounce(4, 5).Offset);
        high = std::max(high, h.Board().Context().CellBounce(4, 5).Offset);
    }
    EXPECT_LT(frames, 40);
    EXPECT_DOUBLE_EQ(high, 2.0);
    EXPECT_LT(low, -1.0);
}

TEST(BoardDraw, ShakeHoldsHalfASecondThenDecays) {
    TBoardHarness h;
    h.Load(BoardFrom(Stripes()));
    h.Board().HammerShake({5, 5});
    EXPECT_EQ(h.Board().Context().ShakeAmplitude(5, 5), 3);
    EXPECT_EQ(h.Board().Context().ShakeAmplitude(7, 5), 2);
    EXPECT_EQ(h.Board().Context().ShakeAmplitude(1, 1), 1);
    h.Frames(16);  // 480 ms
    EXPECT_EQ(h.Board().Context().ShakeAmplitude(5, 5), 3);
    h.Frames(1);
    EXPECT_EQ(h.Board().Context().ShakeAmplitude(5, 5), 2);
    h.Frames(5);
    EXPECT_EQ(h.Board().Context().ShakeAmplitude(5, 5), 0);
}
