// The look-only flights of play: the word over a hit bonus animal and the find-flower
// levels' butterflies.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "../play/DrawRecorder.h"
#include "effects/ButterfliesClass.h"
#include "effects/SpriteTextEffectClass.h"

TEST(SpriteTextEffect, AWordInARingOfTwentySparklesRisesAndFadesEachAtItsOwnStep) {
    TDrawRecorder rig;
    rig.Add("HitWords", 150, 52, 2, 1);
    rig.Add("HitSparks", 16, 16);
    TSpriteTextEffect fx;
    fx.OmgImgList = &rig.Images;
    fx.Start(1, 300, 200);
    // An unknown kind is ignored: the count below stays at 1.
    fx.Start(2, 300, 200);  // no such kind
    ASSERT_EQ(fx.ActiveCount(), 1);
    const auto& w = fx.Effect(0);
    std::set<int> steps;
    for (const auto& s : w.Ring) {
        EXPECT_GE(s.Step, 6);
        EXPECT_LE(s.Step, 12);
        steps.insert(s.Step);
    }
    // Steps lie between 6 and 12. Two different values among the twenty are enough to show that
    // the ring does not fade as one.
    EXPECT_GT(steps.size(), 1u) << "the sparkles fade at steps of their own";
    fx.Draw();
    EXPECT_EQ(rig.Named("HitSparks").size(), 20u);
    ASSERT_EQ(rig.Named("HitWords").size(), 1u);
    EXPECT_EQ(rig.Named("HitWords")[0].Frame, 1);
    EXPECT_EQ(rig.Named("HitWords")[0].Call.A, 250);
    // One frame: everything one pixel higher, each alpha down by its step.
    const auto before = w;
    // w refers to the live effect and changes with this call, while before is a copy of the state
    // one frame earlier.
    fx.Advance();
    EXPECT_EQ(w.Word.Y, before.Word.Y - 1);
    EXPECT_EQ(w.Word.Alpha, 250 - 6);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(w.Ring[i].Y, before.Ring[i].Y - 1);
        EXPECT_EQ(w.Ring[i].Alpha, 250 - before.Ring[i].Step);
    }
    // Gone once the slowest (the word, 6 a frame) passes 50: 200 / 6 -> the 34th frame.
    int frames = 1;
    // frames starts at 1 for the Advance already made above. The word's alpha is 250 - 33 * 6 = 52
    // after 33 frames and 46 after 34, the first value below 50. The cap of 100 keeps a word that
    // never fades from hanging the test.
    while (fx.ActiveCount() > 0 && frames < 100) {
        fx.Advance();
        ++frames;
    }
    EXPECT_EQ(frames, 34);
    // Clearing the recorder first makes sure that anything found afterwards comes from this last
    // Draw.
    rig.Clear();
    fx.Draw();
    EXPECT_TRUE(rig.Drawn().empty());
}

TEST(Butterflies, AFlockFluttersUpAndAwayFromItsPointAndFades) {
    TDrawRecorder rig;
    rig.Add("FlutterButterflies", 34, 30, 3, 4);
    TButterflies b;
    b.OmgImgList = &rig.Images;
    // Enabled is still false here, so the start is dropped and not kept for later: the flock
    // appears only after the second StartFrom.
    b.StartFrom(425, 250);
    EXPECT_EQ(b.ActiveCount(), 0) << "none on a level without them";
    b.Enabled = true;
    b.StartFrom(425, 250);
    ASSERT_EQ(b.ActiveCount(), TButterflies::FlockSize);
    std::vector<int> alphas;
    double highest = 1e9;
    std::set<int> frames;
    // The size check inside the loop requires every butterfly to be drawn in each of these 60
    // frames, so none may end its flight earlier.
    for (int t = 0; t < 60; ++t) {
        b.Advance();
        rig.Clear();
        b.Draw();
        const auto drawn = rig.Named("FlutterButterflies");
        ASSERT_EQ(drawn.size(), static_cast<std::size_t>(TButterflies::FlockSize));
        for (const auto& d : drawn) {
            frames.insert(d.Frame);
            // Y grows downwards, so the highest point is the smallest DstY. The check below wants
            // at least one butterfly more than 60 px above the start at 250.
            highest = std::min(highest, d.Call.DstY);
        }
        // Follows the first butterfly drawn, whose alpha must begin below 255 and reach 255 within
        // the 60 frames.
        alphas.push_back(drawn[0].Call.A);
    }
    EXPECT_LT(highest, 250 - 60) << "they fly up and away";
    EXPECT_GE(frames.size(), 3u) << "wings beat";
    EXPECT_LT(alphas.front(), 255) << "they fade in";
    EXPECT_EQ(*std::max_element(alphas.begin(), alphas.end()), 255);
    int t = 60;
    // Goes on from the 60 frames already flown. The limit of 300 ends the loop even if a butterfly
    // never fades.
    while (b.ActiveCount() > 0 && t < 300) {
        b.Advance();
        ++t;
    }
    EXPECT_LT(t, 300) << "and are gone within a few seconds";
    rig.Clear();
    b.Draw();
    EXPECT_TRUE(rig.Drawn().empty());
    // Hidden (the game paused): nothing drawn while they fly on.
    b.StartFrom(425, 250);
    // A new flock has just been started, so it is the flag alone that keeps Draw from showing
    // anything.
    b.Visible = false;
    rig.Clear();
    b.Draw();
    EXPECT_TRUE(rig.Drawn().empty());
}
