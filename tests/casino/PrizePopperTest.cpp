// The prize shown after a casino round, and the flash of a mole hit.
#include <gtest/gtest.h>

#include <algorithm>

#include "../play/DrawRecorder.h"
#include "casino/PrizePopperClass.h"
#include "effects/ShineEffectClass.h"

TEST(PrizePopper, AWonToolPopsInFrontOfFiveRaysForItsShowingTime) {
    for (int prize = 0; prize <= 3; ++prize) {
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
        EXPECT_EQ(sounds.Count(prize ? "NotifyHigh" : "DisabledTile"), 1) << prize;
        double biggest = 0;
        for (int frame = 1; frame <= 83; ++frame) {
            rig.Clear();
            popper.Advance();
            popper.Draw();
            const auto icons = rig.Named("IncentiveIcons");
            if (prize == 0) {
                EXPECT_TRUE(rig.Drawn().empty());
                continue;
            }
            ASSERT_EQ(icons.size(), 1u);
            EXPECT_EQ(icons[0].Frame, prize + 5);
            EXPECT_EQ(rig.Named("PrizeShine").size(), 5u);
            biggest = std::max(biggest, icons[0].Call.DstW / 64.0);
        }
        if (prize) {
            EXPECT_NEAR(biggest, 1.5 * 1.35, 1e-9) << "the pop swells to 1.35 times its size";
        }
        EXPECT_EQ(finished, 0);
        popper.Advance();
        EXPECT_EQ(finished, 1) << "after 2500 ms";
        for (int i = 0; i < 30; ++i) popper.Advance();
        EXPECT_EQ(finished, 1);
        if (prize) {
            EXPECT_EQ(sounds.Count("BubblePop"), 1) << "the plop bursts once";
        }
    }
}

TEST(ShineEffect, GrowsToItsSizeThenShrinksAndFades) {
    TDrawRecorder rig;
    rig.Add("ShineEffect", 180, 180);
    TShineEffect shine;
    shine.OmgImgList = &rig.Images;
    shine.Start(100, 100);
    std::vector<int> sizes, alphas;
    while (shine.Active()) {
        shine.Advance();
        shine.Draw();
        sizes.push_back(shine.Size());
        alphas.push_back(shine.Alpha());
    }
    EXPECT_EQ(sizes, (std::vector<int>{80, 140, 200, 150, 100, 50, 20}));
    EXPECT_EQ(alphas, (std::vector<int>{90, 90, 90, 82, 74, 66, 58}));
    const auto last = rig.Named("ShineEffect").back();
    EXPECT_DOUBLE_EQ(last.Call.DstX, 100 + 18 - 10);
    EXPECT_EQ(last.Call.Blend, 2);
}
