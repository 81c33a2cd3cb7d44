// The round's table of games, the prize wheel and the slot machine.
#include <gtest/gtest.h>

#include "CasinoSpots.h"
#include "CasinoTestKit.h"
#include "casino/JackpotClass.h"
#include "casino/RouletteClass.h"

TEST(CasinoRound, GameOfEveryLevelOfEveryIsland) {
    // Level -> game on islands 1-4 and on island 5; every level not listed offers nothing.
    struct Row {
        int Level, Islands1To4, Island5;
    };
    // Islands 1-4 and island 5 differ only in the last two rows: level 18 gives game 1 on island 3
    // but game 5 on island 5.
    const Row rows[] = {{3, 4, 4}, {6, 5, 5}, {9, 1, 1}, {12, 2, 2}, {15, 3, 3}, {18, 1, 5}, {21, 2, 4}};
    for (int island = 1; island <= 5; ++island)
        for (int level = 1; level <= 21; ++level) {
            // Starts at 0 for each level, so a level without a row, such as 4, must come back as
            // no game.
            int expected = 0;
            for (const Row& r : rows)
                if (r.Level == level) expected = island == 5 ? r.Island5 : r.Islands1To4;
            EXPECT_EQ(CasinoGameOfLevel(island, level), expected) << island << "-" << level;
        }
    EXPECT_EQ(CasinoGameOfLevel(9, 9), 0) << "test levels";
}

TEST(Roulette, SectorsIncludeTheirEdges) {
    // Both ends of a prize sector belong to it: 18 and 56 give 1, 205 and 245 give 2, 260 and 303
    // give 3. The values just outside, such as 17.9 and 56.5, give 0.
    const std::pair<double, int> cases[] = {{0, 0},   {17.9, 0},  {18, 1},  {56, 1},  {56.5, 0}, {57, 0},
                                            {204, 0}, {205, 2},   {245, 2}, {246, 0}, {259, 0},  {260, 3},
                                            {303, 3}, {303.5, 0}, {359, 0}};
    for (auto [angle, sector] : cases) EXPECT_EQ(TRoulette::SectorOf(angle), sector) << angle;
}

TEST(Roulette, StoppingOnASectorEdgeWinsItsToolAndOnlyAPrizeTings) {
    const std::pair<double, int> stops[] = {{18, 1}, {56, 1}, {57, 0}, {230, 2}, {303, 3}, {100, 0}};
    for (auto [angle, prize] : stops) {
        TCasinoRig rig;
        TRoulette wheel;
        rig.Show(wheel);
        // Show calls Reset, so the angle and the speed are set only after it.
        wheel.SetAngle(angle);
        wheel.SpinAt(0.05);  // slower than one frame's slowdown: stops where it is
        rig.Frames(wheel, 1);
        // Comparing the whole list checks the count and the value together. A stop without a prize
        // must report too, as a single 0.
        ASSERT_EQ(rig.Finished, std::vector<int>{prize}) << angle;
        EXPECT_DOUBLE_EQ(wheel.Angle(), angle);
        EXPECT_EQ(rig.Sounds.Count("FruitSlotTing"), prize ? 1 : 0) << angle;
        // The wheel already stands, so a report made on each standing frame would add entries
        // here.
        rig.Frames(wheel, 50);
        EXPECT_EQ(rig.Finished.size(), 1u) << "reported once";
    }
}

TEST(Roulette, OneSpinPerRoundByTheButtonOnceShown) {
    TCasinoRig rig;
    TRoulette wheel;
    rig.Show(wheel, false);
    rig.Frames(wheel, 5);
    TCasinoRig::Click(wheel, 400, 470);  // still fading in: nothing
    EXPECT_FALSE(wheel.PressedOnce());
    // With the 5 frames above this makes 20, the number Show runs for a game that is to be fully
    // faded in.
    rig.Frames(wheel, 15);
    TCasinoRig::Click(wheel, 400, 470);
    ASSERT_TRUE(wheel.Spinning());
    // Read before any further frame runs, while the slowdown has not yet touched the starting
    // speed.
    const double speed = wheel.Speed();
    EXPECT_GE(speed, 15.0);
    EXPECT_LE(speed, 22.2 + 1e-9);
    // A second try by the button and one straight through Spin must both be ignored: no second
    // shuffle sound and no new speed.
    TCasinoRig::Click(wheel, 400, 470);
    wheel.Spin();
    EXPECT_EQ(rig.Sounds.Count("Shuffle"), 1);
    EXPECT_DOUBLE_EQ(wheel.Speed(), speed);
    // About speed / 0.07 frames later it stands, inside the wheel, and reports what it shows.
    const int frames = rig.RunToEnd(wheel);
    // A start at 15 takes about 214 frames and one at 22.2 about 317, far below RunToEnd's limit
    // of 5000.
    EXPECT_NEAR(frames, speed / TRoulette::Slowdown, 2);
    EXPECT_GE(wheel.Angle(), 0.0);
    EXPECT_LT(wheel.Angle(), 360.0);
    EXPECT_EQ(rig.Finished, std::vector<int>{TRoulette::SectorOf(wheel.Angle())});
}

TEST(Jackpot, ReelsStopLeftToRightAndOnlyThreeEqualSymbolsPay) {
    int wins = 0, losses = 0;
    for (std::uint64_t seed = 1; seed <= 150; ++seed) {
        // Seeding before the game is built ties each round to its seed, which the failure messages
        // print.
        Randomize(seed);
        TCasinoRig rig;
        TJackpot slots;
        rig.Show(slots);
        TCasinoRig::Click(slots, HandleMiddle().X, HandleMiddle().Y);
        ASSERT_TRUE(slots.Spinning());
        // 0 means "not stopped yet", which is why the frames below count from 1.
        int stopFrame[3] = {0, 0, 0};
        for (int frame = 1; slots.Spinning() && frame < 1000; ++frame) {
            TCasinoRig::Frame(slots);
            // Reels are numbered from 1, the array from 0. The check follows the frame, so the
            // stop that ends the spin is still recorded.
            for (int i = 1; i <= 3; ++i)
                if (!slots.Reel(i).Spinning && stopFrame[i - 1] == 0) stopFrame[i - 1] = frame;
        }
        ASSERT_EQ(rig.Finished.size(), 1u);
        // Strictly less: two reels stopping in the same frame would fail.
        EXPECT_LT(stopFrame[0], stopFrame[1]) << seed;
        EXPECT_LT(stopFrame[1], stopFrame[2]) << seed;
        EXPECT_EQ(rig.Sounds.Count("Casino2"), 3);
        const int a = slots.Reel(1).Symbol, b = slots.Reel(2).Symbol, c = slots.Reel(3).Symbol;
        // The prize is the symbol's own number: 2 2 2 pays 2, while 2 2 3 pays 0.
        const int expected = (a == b && b == c) ? a : 0;
        EXPECT_EQ(rig.Finished[0], expected) << seed << ": " << a << b << c;
        (expected ? wins : losses)++;
    }
    // Both outcomes have to turn up among the 150 seeds, or one half of the rule above would go
    // unchecked.
    EXPECT_GT(wins, 0);
    EXPECT_GT(losses, 0);
}

TEST(Jackpot, TheHandlePullsOncePerRoundAndOnlyOnceShown) {
    TCasinoRig rig;
    TJackpot slots;
    rig.Show(slots, false);
    const TRect h = TJackpot::HandleRect;
    TCasinoRig::Click(slots, HandleMiddle().X, HandleMiddle().Y);
    EXPECT_FALSE(slots.PulledOnce()) << "not yet faded in";
    rig.Frames(slots, 20);
    // The handle's rectangle includes its edges.
    slots.MouseMove(h.Left - 1, h.Top);
    EXPECT_FALSE(slots.Hovered());
    slots.MouseMove(h.Right, h.Bottom);
    EXPECT_TRUE(slots.Hovered());
    // Sent by hand because the rig's Click presses the left button.
    slots.MouseDown(h.Left, h.Top, TMouseButton::mbRight);
    slots.MouseUp(h.Left, h.Top);
    EXPECT_FALSE(slots.PulledOnce()) << "right button";
    TCasinoRig::Click(slots, h.Left, h.Top);
    EXPECT_TRUE(slots.PulledOnce());
    rig.Frames(slots, 5);
    // One more click while the reels may still turn and another after the end; neither may start a
    // second pull, which would show as a second sound or report.
    TCasinoRig::Click(slots, HandleMiddle().X, HandleMiddle().Y);
    rig.RunToEnd(slots);
    TCasinoRig::Click(slots, HandleMiddle().X, HandleMiddle().Y);
    rig.Frames(slots, 10);
    EXPECT_EQ(rig.Sounds.Count("Casino1"), 1);
    EXPECT_EQ(rig.Finished.size(), 1u);
}
