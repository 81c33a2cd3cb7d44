/*
 * Checks small numeric helpers, level file names, the letter-driven frame sequences of TAnimData
 * and the scope that restores the global settings. Many helpers change a variable in place and
 * report by their result whether a target or limit was reached, so the tests look at both. The
 * settings are shared by the whole program, so a test that changes them first opens a
 * TPlaySettingsScope.
 */
#include <gtest/gtest.h>

#include "board/BoardTypes.h"
#include "core/AnimDataClass.h"
#include "core/GeneralRoutines.h"

#include <set>
#include <vector>

TEST(GeneralRoutines, RoundIsHalfToEven) {
    // A tie goes to the even neighbour: 37.5 goes up to 38, but 58.5 goes down to 58, where
    // std::round would give 59.
    EXPECT_EQ(Round(37.5), 38);
    EXPECT_EQ(Round(58.5), 58);
    EXPECT_EQ(Round(-0.5), 0);
    EXPECT_EQ(Round(1.4999), 1);
}

TEST(GeneralRoutines, LevelFileNames) {
    TPlaySettingsScope keep;
    LevelsFolder = "L/";
    // Only the level is padded to two digits, and the folder must bring its own slash.
    EXPECT_EQ(GetLevelFileName(2, 12), "L/2-12.fll");
    EXPECT_EQ(GetLevelFileName(10, 3), "L/10-03.fll");
    EXPECT_EQ(GetLevelFileName(1, 5), "L/1-05.fll");
}

TEST(GeneralRoutines, ApproachIntLandsOnTarget) {
    int v = 5;
    // The step comes before the target here. 5 + 100 would overshoot, so the value stops at 12.
    EXPECT_TRUE(ApproachInt(v, 100, 12));
    EXPECT_EQ(v, 12);
    EXPECT_TRUE(ApproachInt(v, 3, 12));
    EXPECT_EQ(v, 12);
    // The direction follows from the target: 12 - 3 = 9, not there yet.
    EXPECT_FALSE(ApproachInt(v, 3, 0));
    EXPECT_EQ(v, 9);
}

TEST(GeneralRoutines, RotateAngleWraps) {
    double a = 359;
    RotateAngle(1, a, 3);
    // 359 + 3 = 362 wraps to 2; the other direction takes 1 - 3 = -2 to 358.
    EXPECT_DOUBLE_EQ(a, 2);
    a = 1;
    RotateAngle(0, a, 3);
    EXPECT_DOUBLE_EQ(a, 358);
}

TEST(GeneralRoutines, AxisStepsFollowTheLongerAxis) {
    double sx, sy;
    // The steps are sizes without a sign, although x runs to the left. The longer axis gets the
    // full 10 and the other 10 * 50 / 100 = 5.
    AxisSteps(TPoint{0, 0}, TPoint{-100, 50}, 10, sx, sy);
    EXPECT_DOUBLE_EQ(sx, 10);
    EXPECT_DOUBLE_EQ(sy, 5);
    // With equal points there is no longer axis to divide by, and both steps are 0.
    AxisSteps(TPoint{3, 3}, TPoint{3, 3}, 10, sx, sy);
    EXPECT_DOUBLE_EQ(sx, 0);
    EXPECT_DOUBLE_EQ(sy, 0);
    // Float points are rounded first: 0.4 becomes 0, which leaves no x step at all.
    AxisSteps(TFloatPoint{0.4, 0}, TFloatPoint{0, 20.6}, 7, sx, sy);
    EXPECT_DOUBLE_EQ(sy, 7);
    EXPECT_DOUBLE_EQ(sx, 0);
}

TEST(AnimData, SequencesLoopedAndNot) {
    TAnimData a;
    a.SetSeq("abcd");
    EXPECT_EQ(a.Seq(), "ABCD");
    std::vector<int> shown;
    for (int i = 0; i < 7; ++i) {
        a.Step();
        shown.push_back(a.CurrentFrame());
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));  // never the last letter

    TAnimData b;
    b.SetSeq("AB-");
    b.Looped = false;
    b.Step();
    b.Step();
    // The third step lands on the dash, which shows no frame.
    b.Step();
    EXPECT_TRUE(b.IsBlank());
    b.Step();
    EXPECT_TRUE(b.AtEnd());

    // A looped sequence skips its last letter, but a single letter must still be shown.
    TAnimData c;
    c.SetSeq("A");
    for (int i = 0; i < 3; ++i) {
        c.Step();
        EXPECT_EQ(c.CurrentFrame(), 0);
    }
}

TEST(AnimData, NotLoopedEndsOnItsLastLetterAndPositions) {
    TAnimData a;
    a.SetSeq("ABC");
    a.Looped = false;
    std::vector<int> shown;
    for (int i = 0; i < 5; ++i) {
        a.Step();
        shown.push_back(a.CurrentFrame());
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 2, 2}));
    EXPECT_TRUE(a.AtEnd());
    a.SetPosition(9);  // outside 1..length: ignored
    EXPECT_EQ(a.Position(), 3);
    a.SetPosition(2);
    EXPECT_EQ(a.CurrentFrame(), 1);
    a.Reset();
    EXPECT_EQ(a.CurrentFrame(), 0);  // position below 1 counts as 1
    // Digits count from 1, so the letter 9 stands for frame 8.
    a.SetSeq("19-");
    a.SetPosition(2);
    EXPECT_EQ(a.CurrentFrame(), 8);
}

TEST(GeneralRoutines, SmallSteppersAndTests) {
    double f = 1.0;
    // Here the target comes before the step, the reverse of ApproachInt.
    EXPECT_FALSE(ApproachFloat(f, 2.0, 0.25));
    EXPECT_DOUBLE_EQ(f, 1.25);
    EXPECT_TRUE(ApproachFloat(f, 1.0, 5));
    EXPECT_DOUBLE_EQ(f, 1.0);
    int t = 0;
    // Three calls stay below 100 and the fourth passes it; the amount added is the helper's own.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(AdvanceTimer(t, 100));
    EXPECT_TRUE(AdvanceTimer(t, 100));
    EXPECT_EQ(t, 100);  // capped at the limit
    int v = 8;
    IncreaseCapped(v, 5, 10);
    EXPECT_EQ(v, 10);
    const TRect r{10, 20, 30, 40};
    EXPECT_TRUE(PointInRect(10, 40, r));  // edges included
    EXPECT_FALSE(PointInRect(31, 30, r));
    // The silver limit is passed before the gold one, and a time equal to the gold limit still
    // earns gold.
    EXPECT_EQ(MedalForTime(60, 90, 60), TMedalKind::mdGold);
    EXPECT_EQ(MedalForTime(61, 90, 60), TMedalKind::mdSilver);
    EXPECT_EQ(MedalForTime(91, 90, 60), TMedalKind::mdBronze);
}

TEST(GeneralRoutines, RandomBonusTakesFiveEvenSteps) {
    std::set<int> seen;
    // With 400 draws over five values, missing one is practically impossible, so the exact set can
    // be compared.
    for (int i = 0; i < 400; ++i) seen.insert(RandomBonus(25));
    // 25 plus the rounded share: 0, 2 (2.5 half to even), 5, 8 (7.5), 10.
    EXPECT_EQ(seen, (std::set<int>{25, 27, 30, 33, 35}));
}

// The usual names are the settings object's fields, and a scope puts back whatever its body
// changed, also when the body leaves early as a failed assertion does.
TEST(PlaySettings, AScopePutsBackEverySettingItsBodyChanged) {
    const TPlaySettings before = PlaySettings;
    // The body is a lambda so that its early return ends the scope while the test goes on to
    // compare.
    auto body = [&] {
        TPlaySettingsScope keep;
        ReducedEffects = !ReducedEffects;
        FruitKindCount = 6;
        BoardOriginX = 1;
        BoardOriginY = 2;
        LevelsFolder = "elsewhere/";
        SaveFolder = "saves/";
        EXPECT_EQ(PlaySettings.FruitKindCount, 6);
        // Cells count from 1: the second one starts a single tile to the right of the origin.
        EXPECT_EQ(CellLeft(2), 1 + TilePixels);
        EXPECT_EQ(GetSaveFileName("ANN"), "saves/ANN.sav");
        if (PlaySettings.BoardOriginY == 2) return;
        ADD_FAILURE() << "not reached";
    };
    body();
    EXPECT_TRUE(PlaySettings == before);
}
