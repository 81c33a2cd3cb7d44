/*
 * Drives one confetti effect tick by tick against a recording image list: idle first, then
 * launched from the left and from the right, then cut short by Clear.
 */
#include <gtest/gtest.h>

#include "DrawRecorder.h"
#include "core/RandomSource.h"
#include "effects/ConfettiFireworksClass.h"

TEST(ConfettiFireworks, RocketsRiseFromTheirCornerBurstAndTheConfettiEndsByItself) {
    Randomize(3);
    TDrawRecorder rec;
    rec.Add("Confetti", 12, 12, 3, 2);
    TConfettiFireworks fx;
    fx.OmgImgList = &rec.Images;
    fx.Advance();
    fx.Draw();
    EXPECT_FALSE(fx.Active()) << "idle until started";
    EXPECT_TRUE(rec.Drawn().empty());
    for (bool fromRight : {false, true}) {
        fx.Start(fromRight);
        int ticks = 0, most = 0;
        bool onItsSide = true;
        while (fx.Active() && ticks < 1000) {
            rec.Clear();
            fx.Advance();
            fx.Draw();
            ++ticks;
            most = std::max(most, fx.PieceCount());
            // ticks has already been raised here, so the side is checked for ticks 1 to 19, with x
            // = 400 as the divide.
            for (const TDrawn& d : rec.Named("Confetti"))
                if (ticks < 20) onItsSide = onItsSide && (fromRight ? d.Call.DstX > 400 : d.Call.DstX < 400);
        }
        EXPECT_LT(ticks, 1000) << "the fireworks never end";
        EXPECT_GT(ticks, 60);
        // The peak reaches the full product only if the pieces of all bursts are in the air
        // together at some tick.
        EXPECT_EQ(most, TConfettiFireworks::RocketCount * TConfettiFireworks::PiecesPerBurst);
        EXPECT_TRUE(onItsSide) << "from the right: " << fromRight;
    }
    fx.Start(false);
    fx.Clear();
    EXPECT_FALSE(fx.Active());
}
