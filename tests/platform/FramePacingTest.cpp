// When the window shows a drawn frame: at a steady distance after its step's start, and with
// vsync only on displays whose rate is a whole multiple of the game's.
#include <gtest/gtest.h>

#include "core/GeneralDataClass.h"
#include "platform/FramePacing.h"

TEST(FramePacing, TheLeadRisesWithASlowFrameAndComesDownSlowlyInsideTheStep) {
    const double step = 1000.0 / TicksPerSecond;
    struct Case {
        double Lead, Drawn, Next;
    };
    const Case cases[] = {
        {0, 12.0, 13.0},       // the first frames: as long as the drawing, and a millisecond
        {13.0, 20.0, 21.0},    // a slower frame raises it at once
        {21.0, 12.0, 20.95},   // a quicker one lowers it by a twentieth of a millisecond
        {21.0, 20.97, 21.97},  // one just under the lead still counts with its margin
        {20.0, 45.0, step - 1.0},  // never past the step
    };
    for (const Case& c : cases) EXPECT_NEAR(TFramePacer::NextLead(c.Lead, c.Drawn, step), c.Next, 1e-9) << c.Drawn;
}

TEST(FramePacing, FramesDrawnInDifferentTimesAreShownAtTheSameDistanceFromTheirStart) {
    TFramePacer pacer;
    const double step = 30.0;
    const double drawn[] = {18, 11, 16, 9, 17};
    double shown[5];
    pacer.BeginFrame(0, step);
    pacer.Drawn(18);  // the first frame sets the lead: 19 ms
    for (int i = 1; i < 5; ++i) {
        const double start = i * step;
        pacer.BeginFrame(start, step);
        shown[i] = pacer.ShowAtMs();
        pacer.Drawn(start + drawn[i]);
    }
    // Each lower than the lead: shown on the beat, the lead wearing off by a little each time.
    for (int i = 2; i < 5; ++i) EXPECT_NEAR(shown[i] - shown[i - 1], step - 0.05, 1e-9) << i;
    EXPECT_NEAR(shown[1] - step, 19.0, 1e-9);
    EXPECT_FALSE(pacer.InFrame());
}

TEST(FramePacing, VsyncOnlyWhereTheDisplayRateIsAWholeMultiple) {
    struct Case {
        double Hz;
        int Periods;
    };
    const Case cases[] = {{0, 0},   {30, 0},  {33, 1},  {60, 0},  {66, 2},  {75, 0},  {99, 3},
                          {100, 3}, {120, 0}, {144, 0}, {165, 5}, {200, 6}, {240, 0}, {-60, 0}};
    for (const Case& c : cases) EXPECT_EQ(TFramePacer::VsyncPeriods(c.Hz, TicksPerSecond), c.Periods) << c.Hz;
    // A vsync step starts the next frame half a refresh before the refresh one step later, less
    // the lead.
    TFramePacer pacer;
    pacer.SetVsync(3, 100);
    EXPECT_DOUBLE_EQ(pacer.VsyncStepMs(), 30.0);
    EXPECT_LT(pacer.NextVsyncStartMs(), 0);  // nothing shown yet
    pacer.BeginFrame(0, 30);
    pacer.Drawn(12);
    pacer.Presented(20);
    EXPECT_DOUBLE_EQ(pacer.NextVsyncStartMs(), 20 + 30 - 5 - 13);
    pacer.SetVsync(0, 60);
    EXPECT_FALSE(pacer.Vsync());
}
