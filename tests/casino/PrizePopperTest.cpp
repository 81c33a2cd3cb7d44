// The prize shown after a casino round, and the flash of a mole hit.
#include <gtest/gtest.h>

#include <algorithm>

#include "../play/DrawRecorder.h"
#include "casino/PrizePopperClass.h"
#include "effects/ShineEffectClass.h"

TEST(PrizePopper, AWonToolPopsInFrontOfFiveRaysForItsShowingTime) {
    for (int prize = 1; prize <= 3; ++prize) {
        TDrawRecorder rig;
        TSoundLog sounds;
        rig.Add("PrizeShine", 155, 155);
        rig.Add("IncentiveIcons", 64, 64, 3, 3);
        rig.Add("LittleStars", 16, 16, 2, 1);
        TPrizePopper popper;
        popper.OmgImgList = &rig.Images;
        int finished = 0;
        popper.OnFinished = [&](TComponent*) { ++finished; };
        popper.ShowPrize(prize);
        EXPECT_EQ(sounds.Count("NotifyHigh"), 1) << prize;
        double biggest = 0;
        for (int frame = 1; frame <= 83; ++frame) {
            // Forgets the previous frame's draws, so that the counts below are per frame; without
            // it the five rays would be ten on the second frame.
            rig.Clear();
            popper.Advance();
            popper.Draw();
            const auto icons = rig.Named("IncentiveIcons");
            ASSERT_EQ(icons.size(), 1u);
            // The tools are the sheet's last three pictures: prize 1 is frame 6 and prize 3 is
            // frame 8, counting the 3 x 3 sheet from 0.
            EXPECT_EQ(icons[0].Frame, prize + 5);
            EXPECT_EQ(rig.Named("PrizeShine").size(), 5u);
            // The drawn width over the picture's own 64 px is the scale.
            biggest = std::max(biggest, icons[0].Call.DstW / 64.0);
        }
        // The icon's normal scale is 1.5, so the peak is 2.025, or 129.6 px wide. The tight
        // tolerance means one of the frames must land on the peak itself.
        EXPECT_NEAR(biggest, 1.5 * 1.35, 1e-9) << "the pop swells to 1.35 times its size";
        EXPECT_EQ(finished, 0);
        // This is the 84th step: the showing time runs out between the 83rd and this one.
        popper.Advance();
        EXPECT_EQ(finished, 1) << "after 2500 ms";
        for (int i = 0; i < 30; ++i) popper.Advance();
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(sounds.Count("BubblePop"), 1) << "the plop bursts once";
    }
}

TEST(PrizePopper, ALostRoundShowsANoPrizeSignThatPopsRocksAndFades) {
    TDrawRecorder rig;
    TSoundLog sounds;
    rig.Add("NoPrizePlaque", 300, 120);
    // The rays and the tools are loaded here as well, so their absence below is the popper's
    // choice and not a lack of pictures.
    rig.Add("PrizeShine", 155, 155);
    rig.Add("IncentiveIcons", 64, 64, 3, 3);
    TPrizePopper popper;
    popper.OmgImgList = &rig.Images;
    int finished = 0;
    popper.OnFinished = [&](TComponent*) { ++finished; };
    popper.ShowPrize(0);
    EXPECT_EQ(sounds.Count("NoPrize"), 1);
    EXPECT_EQ(sounds.Count("NotifyHigh"), 0);
    std::vector<int> alphas;
    double biggest = 0, turned = 0;
    for (int frame = 1; frame <= 83; ++frame) {
        rig.Clear();
        popper.Advance();
        popper.Draw();
        EXPECT_TRUE(rig.Named("IncentiveIcons").empty() && rig.Named("PrizeShine").empty()) << "no tool, no rays";
        const auto sign = rig.Named("NoPrizePlaque");
        ASSERT_EQ(sign.size(), 1u) << frame;
        const TDrawCall& c = sign[0].Call;
        // Centred on its place whatever its pop.
        EXPECT_NEAR(c.DstX + c.DstW / 2, TPrizePopper::NoPrizeX, 1e-9);
        EXPECT_NEAR(c.DstY + c.DstH / 2, TPrizePopper::NoPrizeY, 1e-9);
        // 300 is the width the plaque was added with, so this is its scale; the peak of 1.15 is
        // 345 px.
        biggest = std::max(biggest, c.DstW / 300.0);
        // The size of the angle without its sign, so a lean to either side counts.
        turned = std::max(turned, std::abs(c.Angle));
        alphas.push_back(c.A);
    }
    EXPECT_NEAR(biggest, 1.15, 1e-9) << "it swells a little, less than a prize";
    EXPECT_GT(turned, 1.0) << "it rocks";
    EXPECT_LE(turned, 4.0);
    EXPECT_LT(alphas.front(), 255) << "it fades in";
    EXPECT_EQ(*std::max_element(alphas.begin(), alphas.end()), 255);
    EXPECT_LT(alphas.back(), 40) << "and has nearly faded when the round ends";
    // The last 14 frames may never brighten; equal neighbours would still pass.
    EXPECT_TRUE(std::is_sorted(alphas.end() - 14, alphas.end(), std::greater<int>()));
    EXPECT_EQ(finished, 0);
    popper.Advance();
    EXPECT_EQ(finished, 1) << "after 2500 ms, as a prize";
}

TEST(ShineEffect, GrowsToItsSizeThenShrinksAndFades) {
    TDrawRecorder rig;
    rig.Add("ShineEffect", 180, 180);
    TShineEffect shine;
    shine.OmgImgList = &rig.Images;
    shine.Start(100, 100);
    std::vector<int> sizes, alphas;
    // Active is asked before each step, so the step that ends the effect is drawn and recorded
    // too.
    while (shine.Active()) {
        shine.Advance();
        shine.Draw();
        sizes.push_back(shine.Size());
        alphas.push_back(shine.Alpha());
    }
    // Grows by 60 a frame up to 200, then shrinks by 50; the last value is 20, where another full
    // step would have given 0.
    EXPECT_EQ(sizes, (std::vector<int>{80, 140, 200, 150, 100, 50, 20}));
    // The opacity holds at 90 while the shine grows, then drops by 8 a frame.
    EXPECT_EQ(alphas, (std::vector<int>{90, 90, 90, 82, 74, 66, 58}));
    const auto last = rig.Named("ShineEffect").back();
    // 100 is the x given to Start and 10 is half the last size of 20, so the final picture is
    // centred on x 118.
    EXPECT_DOUBLE_EQ(last.Call.DstX, 100 + 18 - 10);
    EXPECT_EQ(last.Call.Blend, 2);
}
