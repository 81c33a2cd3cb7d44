/*
 * Draws a rolling number counter into a recording image list and checks the number shown, the
 * pictures used and the sounds played. Draw is also the counter's clock, so the tests count calls
 * to it as ticks. The value takes its new amount at once, while the shown value catches up in
 * steps of Increment.
 */
#include <gtest/gtest.h>

#include "DrawRecorder.h"
#include "play/JackpotScoreClass.h"

namespace {
struct JackpotFixture : ::testing::Test {
    JackpotFixture() {
        // Ten frames in one row, so a recorded frame index is the digit itself.
        rec.Add("Digits", 15, 20, 10, 1);
        rec.Add("DigitsBlur", 15, 25, 3, 1);
        counter.OmgImgList = &rec.Images;
        counter.DigitImg = "Digits";
        counter.DigitBlurImg = "DigitsBlur";
    }
    TDrawRecorder rec;
    TJackpotScore counter;
};
}  // namespace

TEST_F(JackpotFixture, ClimbsOneIncrementPerThreeTickRoll) {
    counter.Increment = 2;
    counter.RollTo(9);
    std::vector<int> shown;
    for (int t = 0; t < 16; ++t) {
        counter.Draw();
        shown.push_back(counter.ShownValue());
    }
    // The first Draw already takes a step. The last step is cut short, as 8 + 2 would pass the
    // target of 9.
    EXPECT_EQ(shown, (std::vector<int>{2, 2, 2, 4, 4, 4, 6, 6, 6, 8, 8, 8, 9, 9, 9, 9}));
    EXPECT_FALSE(counter.Rolling());
}

TEST_F(JackpotFixture, RollingPlacesBlurWhileOthersRest) {
    counter.Digits = 3;
    counter.SetValue(9);
    counter.Increment = 1;
    counter.RollTo(10);
    rec.Clear();
    counter.Draw();
    // "009" -> "010": the middle and last places roll, the first rests on its 0.
    const auto blur = rec.Named("DigitsBlur");
    ASSERT_EQ(blur.size(), 2u);
    EXPECT_EQ(blur[0].Call.Blend, 2);
    EXPECT_EQ(blur[0].Call.A, 150);
    EXPECT_DOUBLE_EQ(blur[0].Call.DstX, 15);
    EXPECT_DOUBLE_EQ(blur[0].Call.DstY, -2);  // Top - (25 - 20) div 2
    const auto digits = rec.Named("Digits");
    ASSERT_EQ(digits.size(), 1u);
    EXPECT_EQ(digits[0].Frame, 0);
    // The blur runs frames 0, 1, 2 and then the digits rest again.
    std::vector<int> frames{blur[0].Frame};
    // Of these three draws the first two show blur frames 1 and 2. The third finds the places at
    // rest and adds nothing.
    for (int t = 0; t < 3; ++t) {
        rec.Clear();
        counter.Draw();
        const auto b = rec.Named("DigitsBlur");
        if (!b.empty()) frames.push_back(b[0].Frame);
    }
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(rec.Named("Digits").size(), 3u);
}

TEST_F(JackpotFixture, ZeroShowsOneCentredDigitWithoutLeadingZeros) {
    counter.Digits = 6;
    counter.ShowLeadingZeros = false;
    counter.AutoCentered = true;
    counter.Left = 100;
    counter.SetValue(0);
    rec.Clear();
    counter.Draw();
    auto d = rec.Named("Digits");
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].Frame, 0);
    // The last place (100 + 5 * 15) shifted back by Round(5 * 15 / 2) = Round(37.5) = 38.
    EXPECT_DOUBLE_EQ(d[0].Call.DstX, 100 + 75 - 38);

    counter.SetValue(1203);
    rec.Clear();
    counter.Draw();
    d = rec.Named("Digits");
    ASSERT_EQ(d.size(), 4u);  // "001203": the inner 0 shows
    EXPECT_EQ(d[2].Frame, 0);
    // Two hidden places are 30 pixels: the first digit sits at 100 + 30 and moves back by half of
    // that, 15.
    EXPECT_DOUBLE_EQ(d[0].Call.DstX, 100 + 30 - 15);
}

TEST_F(JackpotFixture, ValueChangesWidenThePlacesAndReport) {
    int updates = 0;
    counter.OnValueUpdate = [&](TComponent*) { ++updates; };
    counter.Digits = 2;
    counter.Add(12345);
    // 12345 needs five places, so the two set above are widened.
    EXPECT_EQ(counter.Digits, 5);
    counter.Add(-20000);
    EXPECT_EQ(counter.Value(), 0);  // never below 0
    counter.SetValue(-4);
    EXPECT_EQ(counter.ShownValue(), 0);
    // The last call goes from 0 to 0 and still reports.
    EXPECT_EQ(updates, 3);
}

TEST_F(JackpotFixture, AddTailShowsAllButTheLastUnitsAtOnce) {
    counter.SetValue(1000);
    counter.Increment = 3;
    counter.AddTail(100, 10, 0);
    EXPECT_EQ(counter.Value(), 1100);
    // Of the 100, 90 show at once and the tail of 10 is left to roll.
    EXPECT_EQ(counter.ShownValue(), 1090);
    counter.AddTail(4, 10, 0);  // shorter than the tail: all of it rolls
    EXPECT_EQ(counter.Value(), 1104);
    // The 10 still rolling from before are shown at once, and only the new 4 remain.
    EXPECT_EQ(counter.ShownValue(), 1100);
    counter.AddAtOnce(6);
    EXPECT_EQ(counter.ShownValue(), 1110);
}

TEST_F(JackpotFixture, RoundToTenIsHalfToEven) {
    // 1045 is 104.5 tens and goes to the even 104; 1055 is 105.5 and goes to 106.
    for (auto [before, after] : {std::pair{1045, 1040}, {1055, 1060}, {1044, 1040}, {1046, 1050}, {5, 0}}) {
        counter.SetValue(before);
        counter.RoundToTen();
        EXPECT_EQ(counter.Value(), after) << before;
    }
}

TEST_F(JackpotFixture, ClicksEverySecondTickWhileRolling) {
    TSoundLog sounds;
    counter.Increment = 2;
    counter.AddRolling(6, 1);  // 0 -> 6 in three rolls: shown 2, 4, 6 at ticks 1, 4, 7
    for (int t = 0; t < 12; ++t) counter.Draw();
    // Tick 9 would be next, but the number has stood at its target since tick 7.
    EXPECT_EQ(sounds.Count("Click"), 4);  // ticks 1, 3, 5, 7
    EXPECT_FALSE(counter.Clicking());

    counter.SetValue(5);
    sounds.Played.clear();
    counter.AddRolling(-1, 0);
    for (int t = 0; t < 6; ++t) counter.Draw();
    // Comparing the whole list also proves that this downward roll from 5 to 4 plays no Click.
    EXPECT_EQ(sounds.Played, (std::vector<std::string>{"ScoreCount"}));
}
