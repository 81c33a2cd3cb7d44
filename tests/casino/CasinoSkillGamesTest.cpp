// The strength tester, whack-a-mole and basketball.
#include <gtest/gtest.h>

#include <string>

#include "CasinoSpots.h"
#include "CasinoTestKit.h"
#include "casino/BasketballClass.h"
#include "casino/HammerGameClass.h"
#include "casino/WhackAMoleClass.h"

namespace {

// Runs the strength tester until its meter shows `power` (on the way up unless it is 10).
void RunToPower(TCasinoRig& rig, THammerGame& g, int power) {
    // A middle power comes up twice in each swing of the meter, so 5 is taken only while rising.
    // The ends 1 and 10 are turning points and are accepted whatever the direction.
    for (int i = 0; i < 200 && !(g.Power() == power && (g.PowerRising() || power == 1 || power == 10)); ++i) rig.Frames(g, 1);
    ASSERT_EQ(g.Power(), power);
}

// Whack-a-mole: hits every mole that is up, one click a frame, until `hits` are made.
void PlayMoles(TCasinoRig& rig, TWhackAMole& g, int hits) {
    while (g.Running()) {
        // Once the hits are made this loop is skipped, but the frames go on, so the round still
        // runs to the end of its time.
        for (int i = 1; i <= TWhackAMole::HoleCount && g.HitCount() < hits; ++i) {
            const TWhackAMole::THole& h = g.Hole(i);
            if (h.State != 1) continue;
            TCasinoRig::Click(g, (h.HitRect.Left + h.HitRect.Right) / 2, (h.HitRect.Top + h.HitRect.Bottom) / 2);
            break;
        }
        rig.Frames(g, 1);
    }
}

// Basketball: waits for the power and throws.
void ThrowAt(TCasinoRig& rig, TBasketball& g, int power) {
    // Both conditions must hold: the wanted power, and no ball left in the air from an earlier
    // throw.
    for (int i = 0; i < 300 && (g.Power() != power || g.InFlight()); ++i) rig.Frames(g, 1);
    ASSERT_EQ(g.Power(), power);
    TCasinoRig::Click(g, 530, 490);
    ASSERT_TRUE(g.InFlight());
}

void FinishThrow(TCasinoRig& rig, TBasketball& g) {
    for (int i = 0; i < 300 && g.InFlight(); ++i) rig.Frames(g, 1);
}

}  // namespace

TEST(HammerGame, PowerMeterTurnsAtItsEnds) {
    TCasinoRig rig;
    THammerGame g;
    rig.Show(g, false);
    std::string seen;
    int last = 0;
    for (int i = 0; i < 80; ++i) {
        // Records a power only when it changes. Since last begins at 0, the opening 1 is recorded
        // too.
        if (g.Power() != last) seen += std::to_string(g.Power()) + " ";
        last = g.Power();
        rig.Frames(g, 1);
    }
    // The 76 characters are 39 for the climb to 10 and back to 1, then 37 for the second swing,
    // which doesn't repeat the 1. Each end thus shows once per turn.
    EXPECT_EQ(seen.substr(0, 76), "1 2 3 4 5 6 7 8 9 10 9 8 7 6 5 4 3 2 1 2 3 4 5 6 7 8 9 10 9 8 7 6 5 4 3 2 1 ");
}

TEST(HammerGame, OnlyFullPowerRingsTheBellAndWinsTheSignsTool) {
    for (int power = 1; power <= 10; ++power) {
        // A fixed seed for each power makes a failing case repeatable.
        Randomize(static_cast<std::uint64_t>(power));
        TCasinoRig rig;
        THammerGame g;
        rig.Show(g);
        RunToPower(rig, g, power);
        TCasinoRig::Click(g, 520, 450);
        ASSERT_TRUE(g.HitPressed());
        rig.RunToEnd(g);
        ASSERT_EQ(rig.Finished.size(), 1u) << power;
        EXPECT_EQ(g.BellRang(), power == 10) << power;
        EXPECT_EQ(rig.Sounds.Count("Casino3"), power == 10 ? 1 : 0) << power;
        EXPECT_EQ(rig.Finished[0], power == 10 ? THammerGame::PrizeOfSign(g.Sign()) : 0) << power;
        EXPECT_LE(g.Height(), THammerGame::MaxHeight);
    }
    // Signs count from 1, so entry 0 is only padding. Signs 1 to 4 give tool 1, sign 5 gives tool
    // 2 and sign 6 gives tool 3.
    const int prizes[7] = {0, 1, 1, 1, 1, 2, 3};
    for (int sign = 1; sign <= 6; ++sign) EXPECT_EQ(THammerGame::PrizeOfSign(sign), prizes[sign]);
}

TEST(HammerGame, TheSignStopsWhenTheHammerLandsAndASecondHitDoesNothing) {
    TCasinoRig rig;
    THammerGame g;
    rig.Show(g);
    RunToPower(rig, g, 10);
    // Three hits in a row, two direct and one through the button, must yield a single hammer sound
    // and a single result.
    g.Hit();
    g.Hit();
    TCasinoRig::Click(g, 520, 450);
    while (!g.Landed()) rig.Frames(g, 1);
    // Read at the moment of landing, then compared after the run to the end: the prize depends on
    // this sign, so it must not change any more.
    const int sign = g.Sign();
    rig.RunToEnd(g);
    EXPECT_EQ(g.Sign(), sign);
    EXPECT_EQ(rig.Sounds.Count("Hammer"), 1);
    EXPECT_EQ(rig.Finished, std::vector<int>{THammerGame::PrizeOfSign(sign)});
}

TEST(WhackAMole, MolesComeUpInThePattern) {
    TCasinoRig rig;
    TWhackAMole g;
    g.GameTime = 60000;  // long enough for the whole pattern
    rig.Show(g);
    TCasinoRig::Click(g, IconMiddle(2).X, IconMiddle(2).Y);  // the middle icon: the broom
    ASSERT_TRUE(g.Running());
    EXPECT_EQ(g.ChosenPrize(), 2);
    EXPECT_EQ(rig.Sounds.Count("BonusLetter"), 1);
    std::string counts;
    int pos = 0;
    while (g.PatternPos() < 25) {
        rig.Frames(g, 1);
        // Takes one sample per pattern step. The number of moles up at that step becomes one
        // digit, and the digits together must spell the pattern.
        if (g.PatternPos() == pos) continue;
        pos = g.PatternPos();
        int up = 0;
        for (int i = 1; i <= TWhackAMole::HoleCount; ++i) up += g.Hole(i).State == 1;
        counts += std::to_string(up);
    }
    EXPECT_EQ(counts, TWhackAMole::Pattern);
}

TEST(WhackAMole, TwentyFiveHitsWithinTheTimeWinTheChosenTool) {
    // The two sides of the limit: 24 hits report 0, 25 report the chosen tool.
    for (int hits : {24, 25}) {
        TCasinoRig rig;
        TWhackAMole g;
        rig.Show(g);
        TCasinoRig::Click(g, IconMiddle(3).X, IconMiddle(3).Y);  // the aerosol
        PlayMoles(rig, g, hits);
        EXPECT_EQ(g.HitCount(), hits);
        // The full time passes in both cases, so reaching 25 hits doesn't end the game early.
        EXPECT_EQ(g.Elapsed(), 17000);
        EXPECT_EQ(rig.Finished, std::vector<int>{hits >= 25 ? 3 : 0}) << hits;
    }
}

TEST(WhackAMole, AMoleCountsOnceAndAHiddenOneNever) {
    TCasinoRig rig;
    TWhackAMole g;
    rig.Show(g);
    TCasinoRig::Click(g, IconMiddle(1).X, IconMiddle(1).Y);
    rig.Frames(g, 1);
    int upHole = 0, hiddenHole = 0;
    // The conditional picks which variable receives the hole number. Holes count from 1, so a 0
    // left over means that no such hole was found.
    for (int i = 1; i <= TWhackAMole::HoleCount; ++i) (g.Hole(i).State == 1 ? upHole : hiddenHole) = i;
    ASSERT_NE(upHole, 0);
    ASSERT_NE(hiddenHole, 0);
    auto middle = [&](int i) {
        const TRect& r = g.Hole(i).HitRect;
        return TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    };
    const TPoint up = middle(upHole), hidden = middle(hiddenHole);
    // A miss scores nothing but still swings the hammer, which is why the swing sound below is
    // counted once although three clicks are made.
    TCasinoRig::Click(g, hidden.X, hidden.Y);
    EXPECT_EQ(g.HitCount(), 0);
    rig.Frames(g, 1);  // the hammer is on its way down
    TCasinoRig::Click(g, up.X, up.Y);
    EXPECT_EQ(g.HitCount(), 1);
    EXPECT_EQ(g.Hole(upHole).State, 0);
    TCasinoRig::Click(g, up.X, up.Y);
    EXPECT_EQ(g.HitCount(), 1);
    // Either of the two sounds may answer a hit, so their sum is checked.
    EXPECT_EQ(rig.Sounds.Count("AnimalHit2") + rig.Sounds.Count("AnimalHit3"), 1);
    EXPECT_EQ(rig.Sounds.Count("FruitBounce3"), 1) << "the hammer swings only from rest";
    EXPECT_TRUE(g.Shine().Active());
}

TEST(Basketball, OnlyTheMiddlePowerScores) {
    TCasinoRig rig;
    TBasketball g;
    rig.Show(g);
    for (int power = 1; power <= 9; ++power) {
        // All nine throws belong to one game and goals add up, so each throw is judged by the
        // difference.
        const int before = g.Goals();
        ThrowAt(rig, g, power);
        EXPECT_EQ(g.GoalEligible(), power == 5);
        FinishThrow(rig, g);
        EXPECT_EQ(g.Goals() - before, power == 5 ? 1 : 0) << power;
        EXPECT_EQ(g.Power(), 1) << "the meter starts again from the bottom";
    }
    // Every throw makes this sound, whether it scores or not; the one below comes with the single
    // goal.
    EXPECT_EQ(rig.Sounds.Count("Casino4"), 9);
    EXPECT_EQ(rig.Sounds.Count("BonusLetter"), 1);
}

TEST(Basketball, FiveGoalsInThirtySecondsWinTheKey) {
    for (int goals : {4, 5}) {
        TCasinoRig rig;
        TBasketball g;
        rig.Show(g);
        for (int i = 0; i < goals; ++i) {
            ThrowAt(rig, g, 5);
            FinishThrow(rig, g);
        }
        EXPECT_EQ(g.Goals(), goals);
        // The goals are all made with time to spare, yet the result comes only when the clock
        // reaches 30000.
        EXPECT_LT(g.Elapsed(), 30000);
        rig.RunToEnd(g);
        EXPECT_EQ(g.Elapsed(), 30000);
        EXPECT_EQ(rig.Finished, std::vector<int>{goals >= 5 ? 1 : 0}) << goals;
    }
}

TEST(Basketball, ABallInTheAirWhenTimeRunsOutLandsFirst) {
    TCasinoRig rig;
    TBasketball g;
    rig.Show(g);
    // Wait until just before the end with the meter at 5, then throw.
    while (g.Elapsed() < 29000 || g.Power() != 5) rig.Frames(g, 1);
    TCasinoRig::Click(g, 530, 490);
    ASSERT_TRUE(g.InFlight());
    while (!g.TimeUp()) rig.Frames(g, 1);
    // Running out of time doesn't close the game while a ball flies; the result waits for the
    // landing.
    EXPECT_TRUE(rig.Finished.empty()) << "still in the air";
    EXPECT_TRUE(g.InFlight());
    TCasinoRig::Click(g, 530, 490);  // no second ball
    EXPECT_EQ(rig.Sounds.Count("Casino4"), 1);
    rig.RunToEnd(g);
    EXPECT_FALSE(g.InFlight());
    EXPECT_EQ(g.Goals(), 1);
    // The late goal still counts, but one goal is short of five, so the prize is 0.
    EXPECT_EQ(rig.Finished, std::vector<int>{0});
}
