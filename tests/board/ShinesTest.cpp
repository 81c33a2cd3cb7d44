// Shines, the board-wide sweep and the screen dust.
#include "BoardTestKit.h"
#include "effects/GlobalShineClass.h"
#include "effects/ScreenDustEffectClass.h"
#include "effects/ShineEffectClass.h"

TEST(Shines, AShineSwellsFadesAndRestartsWhenStartedAgain) {
    TShineEffect s;
    s.StartAtCell({2, 3});
    std::vector<int> sizes;
    while (s.Active()) {
        s.Advance();
        sizes.push_back(s.Size());
    }
    // Three frames of growth, four of shrinking (the last still drawn).
    EXPECT_EQ(sizes, (std::vector<int>{80, 140, 200, 150, 100, 50, 20}));
    s.Start(100, 100);
    for (int i = 0; i < 4; ++i) s.Advance();  // shrinking and fading now
    EXPECT_EQ(s.Alpha(), 90 - 8);
    s.Start(100, 100);  // a second start while it shines
    EXPECT_TRUE(s.Growing());
    EXPECT_EQ(s.Size(), 20);
    EXPECT_EQ(s.Alpha(), 90);
}

TEST(Shines, TheSweepWaitsForTheBoardCrossesItDiagonallyAndSkipsHoles) {
    TBoardHarness h;
    h.AddImage("TileShine", 46, 46, 2, 1);
    TGlobalShine g;
    g.OmgImgList = &h.Images;
    std::vector<std::string> cells = Stripes();
    Put(cells, 3, 3, '#');
    g.SetAllowedCells(BoardFrom(cells));
    bool canDraw = false;
    g.OnCanDrawConfirm = [&](TComponent*, bool& c) { c = canDraw; };
    g.ShineNow();
    for (int i = 0; i < 50; ++i) { g.Advance(); g.Draw(); }  // the board is hidden: it waits
    EXPECT_FALSE(g.Sweeping());
    canDraw = true;
    h.Canvas->RecordCalls = true;
    int frames = 0, litHole = 0;
    std::vector<int> perFrame;
    do {
        h.Screen.Clear();
        g.Advance();
        g.Draw();
        ++frames;
        perFrame.push_back(static_cast<int>(h.Canvas->Calls.size()));
        for (const TDrawCall& c : h.Canvas->Calls)
            litHole += c.DstX == CellLeft(3) && c.DstY == CellTop(3) ? 1 : 0;
    } while (g.Sweeping() && frames < 100);
    EXPECT_EQ(litHole, 0);
    // The first diagonal is (1, 1) alone; the second (2, 1) and (1, 2) with (1, 1) still lit.
    EXPECT_EQ(perFrame[0], 1);
    EXPECT_EQ(perFrame[1], 3);
    EXPECT_LE(frames, 21);
    // It comes back 30 s (1000 frame steps) after it began, and level reset clears it.
    for (int i = frames; i < 1000; ++i) { g.Advance(); g.Draw(); }
    EXPECT_FALSE(g.Sweeping());
    g.Advance();
    g.Draw();
    EXPECT_TRUE(g.Sweeping());
    g.Reset();
    EXPECT_FALSE(g.Sweeping());
}

TEST(Shines, DustDriftsOverTheScreenUnlessEffectsAreReduced) {
    Randomize(20261220);  // the same motes whatever ran before (none leaves the screen at once)
    TScreenDustEffect d;
    TPlaySettingsScope keep;  // the switch goes back as it was, whatever fails below
    ReducedEffects = true;
    for (int i = 0; i < 20; ++i) { d.Advance(); d.Draw(); }
    EXPECT_EQ(d.ActiveMotes(), 0);
    ReducedEffects = false;
    d.Advance();
    d.Draw();
    EXPECT_EQ(d.ActiveMotes(), 1);  // one new mote a frame
    for (int i = 0; i < 20; ++i) { d.Advance(); d.Draw(); }
    EXPECT_EQ(d.ActiveMotes(), 10);
    const double x = d.Mote(0).X;
    ReducedEffects = true;
    d.Advance();
    d.Draw();
    EXPECT_EQ(d.Mote(0).X, x);  // nothing moves
    ReducedEffects = false;
    for (int i = 0; i < 3000; ++i) {
        d.Advance();
        d.Draw();
        for (int m = 0; m < 10; ++m) {
            if (!d.Mote(m).Active) continue;
            ASSERT_GE(d.Mote(m).X, -10 - 5);
            ASSERT_LE(d.Mote(m).X, 810 + 5);
        }
    }
    d.Clear();
    EXPECT_EQ(d.ActiveMotes(), 0);
}
