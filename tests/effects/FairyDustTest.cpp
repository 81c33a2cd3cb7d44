// The pointer's sparkle trail.
#include <gtest/gtest.h>

#include "core/RandomSource.h"
#include "effects/FairyDustClass.h"

// Reports made while hidden leave nothing behind, and the first one after Visible is set sheds at
// once. The move of 3 and 4 px is 5 px long and adds nothing; the two longer moves shed once each,
// which makes three sheddings.
TEST(FairyDust, ShedsOnlyWhileVisibleAndAsThePointerTravels) {
    TFairyDust d;
    d.Report(100, 100);
    d.Report(200, 200);
    EXPECT_EQ(d.LiveSparkles(), 0) << "hidden: no trail";

    d.Visible = true;
    d.Report(100, 100);
    EXPECT_EQ(d.LiveSparkles(), d.PerShedding);
    d.Report(103, 104);  // 5 px: too short a way
    EXPECT_EQ(d.LiveSparkles(), d.PerShedding);
    d.Report(120, 100);
    d.Report(140, 100);
    EXPECT_EQ(d.LiveSparkles(), 3 * d.PerShedding);

    // Every sparkle goes out by itself within its life.
    for (int i = 0; i < d.LifeFrames + 10; ++i) { d.Advance(); d.Draw(); }
    EXPECT_EQ(d.LiveSparkles(), 0);

    d.Report(300, 300);
    // Stop removes the living sparkles at once and hides the trail as well.
    d.Stop();
    EXPECT_EQ(d.LiveSparkles(), 0);
    EXPECT_FALSE(d.Visible);
}

TEST(FairyDust, MovingThePointerLeavesTheGamesRandomSourceAlone) {
    // The same seed gives the same next number. If the trail took even one value from Random, the
    // number drawn after the loop would come from later in the sequence and would hardly match.
    Randomize(77);
    const int expected = Random(1000000);
    Randomize(77);
    TFairyDust d;
    d.Visible = true;
    for (int i = 0; i < 50; ++i) {
        d.Report(i * 20, 300);
        d.Advance();
        d.Draw();
    }
    EXPECT_EQ(Random(1000000), expected);
}
