// The board decorations.
#include "BoardTestKit.h"
#include "core/GeneralRoutines.h"

// Three cells give 105 particles, 35 a cell. A full board would ask for 3500, but no more than 300
// live at once.
TEST(Decorations, AGroupingOfThreeStarts105CyanParticlesAndTheRingFillsUp) {
    TMatchedCyanEffect e;
    e.Start(MaskOf({{1, 1}, {2, 1}, {3, 1}}));
    EXPECT_EQ(e.LiveParticles(), 105);
    TSimpleObjectArray all{};
    all.Fill(true);
    e.Start(all);
    EXPECT_EQ(e.LiveParticles(), 300);  // busy slots skip their spawn
    for (int i = 0; i < 400; ++i) { e.Advance(); e.Draw(); }
    EXPECT_EQ(e.LiveParticles(), 0);
}

TEST(Decorations, ReducedEffectsHideParticlesStarsAndDustButNotBombsPopsOrBlasters) {
    TBoardHarness h;
    for (const char* n : {"CyanParticle", "LittleStars", "DustParticle", "BombParticle", "BlowingBubble",
                          "FruitBlasterBlur", "FruitBlasterWave"})
        h.AddImage(n, 20, 20, 7, 2);
    h.Canvas->RecordCalls = true;
    // Clearing the screen first empties the recorded calls, so the result is the number of draws
    // made by this one step.
    auto count = [&](auto&& draw) {
        h.Screen.Clear();
        draw();
        return h.Canvas->Calls.size();
    };
    ReducedEffects = true;
    h.Session->Cyan().Start(MaskOf({{5, 5}}));
    h.Session->Stars().AddStarsAtCell({5, 5});
    h.Session->Dust().Burst(300, 300, 0);
    EXPECT_EQ(count([&] { h.Session->Cyan().Advance(); h.Session->Cyan().Draw(); }), 0u);
    EXPECT_EQ(count([&] { h.Session->Stars().Advance(); h.Session->Stars().Draw(); }), 0u);
    EXPECT_EQ(count([&] { h.Session->Dust().Advance(); h.Session->Dust().Draw(); }), 0u);
    h.Session->Bomb().Start(300, 300);
    EXPECT_EQ(count([&] { h.Session->Bomb().Advance(); h.Session->Bomb().Draw(); }), 20u);
    h.Session->UniBubble().Start({5, 5});
    EXPECT_EQ(count([&] { h.Session->UniBubble().Advance(); h.Session->UniBubble().Draw(); }), 1u);
    h.Session->Blaster().StartAtCell({5, 5}, 2);
    EXPECT_GT(count([&] { h.Session->Blaster().Advance(); h.Session->Blaster().Draw(); }), 1u);
    ReducedEffects = false;
    // Cyan was started under reduced effects and is not started again, so its particles were alive
    // all along and only their drawing was held back.
    EXPECT_GT(count([&] { h.Session->Cyan().Advance(); h.Session->Cyan().Draw(); }), 0u);
}

// The 43 blocking frames are 8 of growth and 35 of spinning, since 1050 ms at 30 ms a frame is 35
// frames.
TEST(Decorations, ABlasterBlocksWhileItGrowsAndSpinsButNotWhileItFades) {
    TBlasterEffect e;
    e.StartAtCell({5, 5}, 3);
    int blocking = 0, frames = 0;
    while (e.Phase() != 0 && frames < 500) {
        // Asked before Advance, so the state right after the start is counted too.
        if (e.IsBlocking()) ++blocking;
        e.Advance();
        e.Draw();
        ++frames;
    }
    EXPECT_EQ(blocking, 43);  // 8 frames of growth, then 1050 ms of spinning
    EXPECT_GT(frames - blocking, 40);
    e.StartWaves(410, 278);  // the fairy's waves never block
    EXPECT_FALSE(e.IsBlocking());
}

TEST(Decorations, StarsSinkFadeToNoLessThan60AndVanish) {
    TBoardHarness h;
    h.AddImage("LittleStars", 16, 16, 2, 1);
    h.Canvas->RecordCalls = true;
    TStarsEffect& s = h.Session->Stars();
    s.AddStarsAtCell({2, 2});
    EXPECT_EQ(s.ActiveStars(), 4);
    // A hundred frames are far more than the longest life needs; the limit only keeps a star that
    // never dies from hanging the test.
    for (int i = 0; i < 100 && s.ActiveStars() > 0; ++i) {
        h.Screen.Clear();
        s.Advance();
        s.Draw();
        for (const TDrawCall& c : h.Canvas->Calls) {
            EXPECT_GE(c.A, 60);
            EXPECT_EQ(c.Blend, 2);
        }
    }
    EXPECT_EQ(s.ActiveStars(), 0);  // the longest life is 1250 ms
}

TEST(Decorations, TheUniBubblePlaysOnceAndRests) {
    TUniBubbleEffect e;
    TBoardHarness h;
    h.AddImage("BlowingBubble", 40, 40, 7, 1);
    h.Canvas->RecordCalls = true;
    // This effect stands outside a session, so it has to be given its image list by hand.
    e.OmgImgList = &h.Images;
    e.Start({1, 1});
    // Cleared once, before the loop, so the calls of all 30 frames add up: one for each visible
    // frame and none for the last ten.
    h.Screen.Clear();
    for (int i = 0; i < 30; ++i) { e.Advance(); e.Draw(); }
    EXPECT_EQ(h.Canvas->Calls.size(), 20u);  // 20 visible frames, then the blank rest
    EXPECT_DOUBLE_EQ(h.Canvas->Calls[0].DstX, BoardOriginX + 3);
}
