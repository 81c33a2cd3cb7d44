/*
 * Steps the volume bar, the digit display and the sliding panel frame by frame and compares exact
 * positions and draw calls. Time is counted in calls: one Update of the bar or one Draw of the
 * panel is one frame of movement. The expected numbers therefore depend on how many frames ran
 * before them, and an added or dropped call shifts the later checks.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "ui/InfoDigitClass.h"
#include "ui/PanelMoverClass.h"
#include "ui/VolumeBarClass.h"

// Position runs from 0 to 100 and maps onto a default fill of 123 pixels. From 0, 61 steps of 2
// reach 122 and a shorter 62nd step lands on 123 instead of overshooting. The frame cap turns a
// fill that never arrives into a failure, not an endless loop.
TEST(VolumeBar, FillGlidesTwoPixelsPerFrameAndJumpsOnSetPositionNow) {
    TVolumeBar bar;
    bar.SetPosition(100);
    EXPECT_EQ(bar.TargetFill(), 123);
    int frames = 0;
    std::vector<int> shown;
    while (bar.ShownFill() != 123 && frames < 1000) {
        bar.Update();
        shown.push_back(bar.ShownFill());
        ++frames;
    }
    EXPECT_EQ(frames, 62);
    EXPECT_EQ(shown[0], 2);
    EXPECT_EQ(shown[60], 122);
    bar.SetPosition(50);  // 61.5 rounds to 62
    EXPECT_EQ(bar.TargetFill(), 62);
    bar.Update();
    // The glide works downwards too: 123 - 2 = 121.
    EXPECT_EQ(bar.ShownFill(), 121);
    bar.SetPositionNow(30);
    EXPECT_EQ(bar.ShownFill(), 37);  // 36.9
    // Positions outside 0..100 are clamped by both setters.
    bar.SetPosition(150);
    EXPECT_EQ(bar.Position(), 100);
    bar.SetPositionNow(-5);
    EXPECT_EQ(bar.Position(), 0);
    EXPECT_EQ(bar.ShownFill(), 0);
}

TEST(VolumeBar, DrawsTheFillPartUnderItsFrame) {
    TUiRig r;
    r.AddImage("VolumeFill", 100, 20);
    r.AddImage("VolumeBar", 160, 30);
    TVolumeBar bar;
    bar.OmgImgList = &r.Images;
    bar.Left = 159;
    bar.Top = 45;
    // The fill picture stacks two looks, so the fill height is half of the picture's: 20 / 2 = 10.
    bar.TakeFillSize();
    EXPECT_EQ(bar.FillWidth, 100);
    EXPECT_EQ(bar.FillHeight, 10);
    bar.SetPositionNow(40);
    // Update also draws. The fill comes first, offset by (16, 8) from the bar's corner, and the
    // frame is laid over it. At 40 percent only the left 40 of its 100 pixels are copied.
    bar.Update();
    auto calls = r.TakeCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(r.IsImage(calls[0], "VolumeFill"));
    EXPECT_EQ(calls[0].SrcX, 0);
    EXPECT_EQ(calls[0].SrcY, 10);  // the enabled fill is the lower half
    EXPECT_EQ(calls[0].SrcW, 40);
    EXPECT_EQ(calls[0].SrcH, 10);
    EXPECT_DOUBLE_EQ(calls[0].DstX, 175);
    EXPECT_DOUBLE_EQ(calls[0].DstY, 53);
    EXPECT_TRUE(r.IsImage(calls[1], "VolumeBar"));
    EXPECT_DOUBLE_EQ(calls[1].DstX, 159);

    bar.Enabled = false;
    bar.Update();
    // A disabled bar takes its fill from the upper half, which starts at source y 0.
    EXPECT_EQ(r.TakeCalls()[0].SrcY, 0);
    // An empty bar draws only its frame.
    bar.SetPositionNow(0);
    bar.Update();
    calls = r.TakeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(r.IsImage(calls[0], "VolumeBar"));
}

TEST(InfoDigit, DrawsEachDigitAsItsFrame) {
    TUiRig r;
    r.AddImage("LevelInfoDigit", 12, 16, 10, 1);
    TInfoDigit digits;
    digits.OmgImgList = &r.Images;
    digits.DigitImg = "LevelInfoDigit";
    digits.Left = 84;
    digits.Top = 25;
    digits.TakeDigitWidth();
    EXPECT_EQ(digits.DigitWidth, 12);
    struct Case { int Number; std::vector<int> Frames; };
    // Digit d is the frame at source x 12 * d, so 407 reads 48, 0 and 84 and is drawn at x 84, 96
    // and 108. A negative number shows a single 0.
    for (const Case& c : {Case{0, {0}}, Case{-7, {0}}, Case{407, {4, 0, 7}}, Case{19, {1, 9}}}) {
        digits.SetNumber(c.Number);
        digits.Draw();
        const auto drawn = r.TakeCalls();
        ASSERT_EQ(drawn.size(), c.Frames.size()) << c.Number;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i].SrcX, c.Frames[i] * 12) << c.Number;
            EXPECT_DOUBLE_EQ(drawn[i].DstX, 84 + 12.0 * i);
        }
    }
}

TEST(PanelMover, SlidesInReportingEveryFrameAndCompletesOnce) {
    // The level-selection top panel: shown (642, 12), hidden (692, -88), steps 1 and 2.
    TPanelMover panel;
    panel.Setup(Panels::LevelSelAndGardenTop);
    std::vector<TPoint> reports;
    int completed = 0;
    panel.OnPosUpdate = [&](TComponent*, TPoint p) { reports.push_back(p); };
    panel.OnShowingCompleted = [&](TComponent*) { ++completed; };

    panel.Draw();  // hidden panels report too
    ASSERT_EQ(reports.size(), 1u);
    panel.Show();
    for (int i = 0; i < 60; ++i) panel.Draw();
    // One report from the hidden panel plus 60 after Show. The distances 50 and 100 at steps 1 and
    // 2 both take 50 frames, so the last ten frames report the resting place again without
    // completing a second time.
    ASSERT_EQ(reports.size(), 61u);
    EXPECT_EQ(reports[1], (TPoint{691, -86}));
    EXPECT_EQ(reports[49], (TPoint{643, 10}));
    EXPECT_EQ(reports[50], (TPoint{642, 12}));
    EXPECT_EQ(reports[60], (TPoint{642, 12}));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(panel.State(), TPanelMover::TState::Shown);

    panel.Hide();
    for (int i = 0; i < 10; ++i) panel.Draw();
    // Ten frames out: 642 + 10 = 652 and 12 - 20 = -8.
    EXPECT_EQ(panel.GetPos(), (TPoint{652, -8}));
    // Asked to show while hiding: back to the hidden place, then in again.
    panel.Show();
    EXPECT_EQ(panel.GetPos(), (TPoint{692, -88}));
    for (int i = 0; i < 50; ++i) panel.Draw();
    EXPECT_EQ(panel.GetPos(), (TPoint{642, 12}));
    EXPECT_EQ(completed, 2);

    panel.HideNow();
    EXPECT_EQ(panel.GetPos(), (TPoint{692, -88}));
    EXPECT_EQ(panel.State(), TPanelMover::TState::Hidden);
}

TEST(PanelMover, AxesArriveIndependently) {
    // The map's bottom-left corner: from (-37, 545) to (-2, 510), one pixel per axis.
    TPanelMover panel;
    panel.Setup(Panels::MapBottomLeft);
    int completed = 0;
    panel.OnShowingCompleted = [&](TComponent*) { ++completed; };
    panel.Show();
    // Both axes have 35 pixels to go, so frame 34 is one short and frame 35 completes.
    for (int i = 0; i < 34; ++i) panel.Draw();
    EXPECT_EQ(completed, 0);
    panel.Draw();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(panel.GetPos(), (TPoint{-2, 510}));
    // Unequal distances: the longer axis decides.
    panel.Setup({10, 0}, {0, 0}, 1, 0);
    panel.Show();
    for (int i = 0; i < 9; ++i) panel.Draw();
    EXPECT_EQ(completed, 1);
    panel.Draw();
    EXPECT_EQ(completed, 2);
}
