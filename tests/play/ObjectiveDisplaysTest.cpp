/*
 * Checks the displays of a level's objective one at a time, without a running game: the time tube,
 * the progress tube, the fruit slots, the flower collection with its flight effect, the objective
 * panel and the logo. Each display is set up by hand and moved on by repeated calls of Update, or
 * of Draw where drawing also advances it, with one call standing for a tick of 30 ms. Expected
 * times are therefore counts of calls, and events are caught by callbacks that count or note the
 * tick. Where the picture matters, a draw recorder supplies images of known size and lists what
 * was drawn.
 */
#include <gtest/gtest.h>

#include <map>

#include "DrawRecorder.h"
#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"
#include "play/FlowerCollectionClass.h"
#include "play/FruitGatherClass.h"
#include "play/NewFlowerEffectClass.h"
#include "play/ObjectiveInfoClass.h"
#include "play/ObjectiveLogoClass.h"
#include "play/ProgressTubeClass.h"
#include "play/PlaySetUp.h"
#include "play/TubeTimerClass.h"

namespace {
// A tube of the game's layout, slid in and filled, counting.
void RunToCounting(TTubeTimer& tube) {
    // Sliding takes 59 ticks and filling 50, so the limit of 200 is enough for the game's layout
    // and stops a tube that gets stuck. The tube comes out paused at 0, and a test that wants the
    // clock to run has to clear Paused itself.
    tube.Start();
    for (int i = 0; i < 200 && tube.State() != TTimeTubeState::Counting; ++i) tube.Update();
}

void GameTube(TTubeTimer& tube, int seconds) {
    // The layout comes first and the time limit after it, so the test's own limit is the one in
    // force.
    SetUpTimeTube(tube);
    tube.Time = seconds;
}}  // namespace

TEST(TubeTimer, SlidesInFillsInFiftyTicksThenCounts) {
    TTubeTimer tube;
    GameTube(tube, 300);
    EXPECT_EQ(tube.Position().X, 800);
    tube.Start();
    int slide = 0;
    while (tube.State() == TTimeTubeState::SlidingIn) {
        tube.Update();
        ++slide;
    }
    EXPECT_EQ(slide, 59);  // 800 to 741 a pixel a tick
    // The clock starts at the full limit and filling runs it back to 0, so the tube looks empty at
    // first and fills up.
    EXPECT_EQ(tube.ElapsedMs(), 300000);
    std::vector<int> offsets;
    int fill = 0;
    while (tube.State() == TTimeTubeState::Filling) {
        tube.Update();
        offsets.push_back(tube.EnergyOffset());
        ++fill;
    }
    // One tick takes off a fiftieth of the limit, 300000 / 50 = 6000 ms.
    EXPECT_EQ(fill, 50);  // 6000 ms a tick
    // The offset is the elapsed share of the 332 px energy picture. After one tick 294000 of
    // 300000 ms remain to run back, which gives 325.
    EXPECT_EQ(offsets.front(), Round(294000 / 300000.0 * 332));
    EXPECT_EQ(offsets.back(), 0);
    EXPECT_TRUE(tube.Running());
    // Paused: the clock holds; running: 30 ms a tick.
    for (int i = 0; i < 10; ++i) tube.Update();
    EXPECT_EQ(tube.ElapsedMs(), 0);
    tube.Paused = false;
    for (int i = 0; i < 34; ++i) tube.Update();
    EXPECT_EQ(tube.ElapsedMs(), 1020);
    EXPECT_EQ(tube.ElapsedSeconds(), 1);
    // 1020 ms of 300000 is about a third of a percent, so the rounded figure is still 100.
    EXPECT_EQ(tube.PercentLeft(), 100);
}

TEST(TubeTimer, StopsAtTheLimitAndWarnsOnce) {
    TTubeTimer tube;
    GameTube(tube, 30);
    int almost = 0, up = 0;
    tube.OnAlmostTimeUp = [&](TComponent*) { ++almost; };
    tube.OnTimeUp = [&](TComponent*) { ++up; };
    RunToCounting(tube);
    tube.Paused = false;
    // 66 x 30 = 1980 ms. The warning comes with 28 s left, here at 2000 ms, so it is due on the
    // next tick, at 2010.
    for (int i = 0; i < 66; ++i) tube.Update();  // 1.98 s: 28 s left not reached
    EXPECT_EQ(almost, 0);
    tube.Update();  // 2.01 s
    EXPECT_EQ(almost, 1);
    // 60 s worth of ticks on a 30 s limit. The clock stops at the limit, neither event comes
    // again, and the offset of 332 means no energy is left.
    for (int i = 0; i < 2000; ++i) tube.Update();
    EXPECT_EQ(almost, 1);
    EXPECT_EQ(up, 1);
    EXPECT_FALSE(tube.Running());
    EXPECT_EQ(tube.ElapsedSeconds(), 30);
    EXPECT_EQ(tube.PercentLeft(), 0);
    EXPECT_EQ(tube.EnergyOffset(), 332);
}

TEST(TubeTimer, AbsorptionAddsFifteenHundredMsATickUpToTheLimit) {
    TTubeTimer tube;
    GameTube(tube, 100);
    RunToCounting(tube);
    tube.Paused = false;
    while (tube.ElapsedMs() < 70000) tube.Update();
    // 2333 ticks make 69990 ms, just short, so the loop ends on the next one.
    ASSERT_EQ(tube.ElapsedMs(), 70020);  // 30 s left (and a tick)
    // Asks for 60 s when 29.98 are left, so the absorption has to be cut off at the limit.
    tube.AbsorbTime(60);
    std::vector<int> steps;
    int last = tube.ElapsedMs();
    while (tube.Absorbing()) {
        tube.Update();
        steps.push_back(tube.ElapsedMs() - last);
        last = tube.ElapsedMs();
    }
    ASSERT_GE(steps.size(), 2u);
    // A tick adds the 1500 absorbed and its own 30. After 19 such steps, 29070 ms, just 910 are
    // left, so the last step is shorter and is left out here. Writing i + 1 < size avoids
    // subtracting from an unsigned number.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) EXPECT_EQ(steps[i], 1530);
    EXPECT_EQ(tube.ElapsedMs(), 100000);
    EXPECT_EQ(tube.ElapsedSeconds(), 100);
}

TEST(TubeTimer, RelaxedModeDrawsNothingAndStealsNoTimeButCounts) {
    TDrawRecorder rec;
    rec.Add("TubeTimer", 71, 360);
    rec.Add("TubeTimerEnergy", 24, 332);
    TTubeTimer tube;
    GameTube(tube, 60);
    tube.OmgImgList = &rec.Images;
    tube.RelaxedMode = TRelaxedMode::rmYes;
    int events = 0;
    tube.OnAlmostTimeUp = [&](TComponent*) { ++events; };
    tube.OnTimeUp = [&](TComponent*) { ++events; };
    RunToCounting(tube);
    tube.Paused = false;
    for (int i = 0; i < 1000; ++i) {
        tube.Update();
        tube.Draw();
    }
    // 1000 ticks x 30 ms: the clock runs as usual although nothing is drawn.
    EXPECT_EQ(tube.ElapsedSeconds(), 30);
    tube.AbsorbTime(20);
    // The request is dropped at once. The 2000 ticks after it would make another 60 s, but the
    // clock stops at the limit of 60, without an event.
    EXPECT_FALSE(tube.Absorbing());
    for (int i = 0; i < 2000; ++i) tube.Update();
    EXPECT_EQ(tube.ElapsedSeconds(), 60);
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(rec.Drawn().empty());

    // The same tube in normal mode draws its body and the energy left below the offset.
    tube.RelaxedMode = TRelaxedMode::rmNo;
    // Reset takes the tube back to the start, so it has to slide in, fill and be released from its
    // pause again.
    tube.Reset();
    RunToCounting(tube);
    tube.Paused = false;
    for (int i = 0; i < 500; ++i) tube.Update();  // 15 s of 60: a quarter gone
    rec.Clear();
    tube.Draw();
    const auto body = rec.Named("TubeTimer");
    ASSERT_EQ(body.size(), 1u);
    EXPECT_DOUBLE_EQ(body[0].Call.DstX, 729);
    const auto energy = rec.Named("TubeTimerEnergy");
    ASSERT_EQ(energy.size(), 1u);
    // 15 of 60 s is a quarter, and 332 / 4 = 83. The energy picture loses its top 83 px and is
    // drawn 83 px lower, so its bottom edge stays at 111 + 16 + 332 = 459.
    EXPECT_EQ(energy[0].Call.SrcY, 83);
    EXPECT_EQ(energy[0].Call.SrcH, 332 - 83);
    EXPECT_DOUBLE_EQ(energy[0].Call.DstY, 111 + 16 + 83);
    EXPECT_EQ(tube.PercentLeft(), 75);
}

TEST(TubeTimer, SlidesOutToHidden) {
    TTubeTimer tube;
    GameTube(tube, 60);
    RunToCounting(tube);
    tube.Hide();
    // The way out is as long as the way in, 59 px at one a tick, so after 58 ticks one pixel is
    // missing.
    for (int i = 0; i < 58; ++i) tube.Update();
    EXPECT_EQ(tube.State(), TTimeTubeState::SlidingOut);
    tube.Update();
    EXPECT_EQ(tube.State(), TTimeTubeState::Hidden);
    EXPECT_EQ(tube.Position().X, 800);
}

TEST(ProgressTube, FillsTowardTheTargetAndReportsFullOnce) {
    TDrawRecorder rec;
    rec.Add("ProgressTube", 372, 48);
    rec.Add("ProgressTubeEnergy", 337, 25);
    TProgressTube tube;
    tube.OmgImgList = &rec.Images;
    tube.FruitCountTarget = 4;
    tube.Reset();
    int full = 0;
    tube.OnFull = [&](TComponent*) { ++full; };
    tube.SlideIn();
    // Gives the tube time to slide in fully, so the fruits are added to a tube at rest.
    for (int i = 0; i < 80; ++i) tube.Update();
    EXPECT_EQ(tube.Y(), 0);
    for (int i = 0; i < 6; ++i) tube.AddFruit();
    EXPECT_EQ(tube.Collected(), 4);  // capped at the target
    int ticks = 0;
    // Full is reported when the shown juice reaches the target, not when the count does: all four
    // fruits are in before the first pass, and the event still takes 20 ticks.
    while (full == 0 && ticks < 100) {
        tube.Update();
        ++ticks;
        if (ticks == 10) {
            rec.Clear();
            tube.Draw();
            const auto juice = rec.Named("ProgressTubeEnergy");
            ASSERT_EQ(juice.size(), 1u);
            EXPECT_EQ(juice[0].Call.SrcW, Round(2.0 / 4 * 337));  // half full after 10 ticks
            EXPECT_DOUBLE_EQ(juice[0].Call.DstX, 263 + 18);
        }
    }
    EXPECT_EQ(ticks, 20);  // 0.2 of a fruit a tick: five ticks a fruit
    // More updates on a full tube must not report it again.
    for (int i = 0; i < 10; ++i) tube.Update();
    EXPECT_EQ(full, 1);
    // Paused: the shown count holds.
    tube.Reset();
    tube.AddFruit();
    tube.Paused = true;
    for (int i = 0; i < 10; ++i) tube.Update();
    EXPECT_EQ(tube.Shown(), 0);
}

namespace {
struct GatherFixture : ::testing::Test {
    GatherFixture() {
        // The numbers after the name are the picture's width and height, followed where given by
        // its columns and rows of frames. The widths matter, because the panel's layout is checked
        // against them.
        rec.Add("FruitPanel", 124, 80, 1, 4);
        rec.Add("FruitGather", 40, 40, 7, 1);
        rec.Add("FruitGatherLeftDone", 20, 20, 1, 2);
        rec.Add("FruitGatherNumber", 12, 16, 10, 1);
        rec.Add("FruitGatherNumberBlur", 12, 20, 3, 1);
        rec.Add("PulsingFruits", 50, 50, 7, 1);
        gather.SetOmgImgList(&rec.Images);
        gather.OnComplete = [this](TComponent*) { ++complete; };
    }
    TDrawRecorder rec;
    TFruitGather gather;
    TSoundLog sounds;
    int complete = 0;
};
}  // namespace

TEST_F(GatherFixture, LaysOutTheActiveSlots) {
    // Slots 1 and 2 are on from the start, which is why other tests set bananas and strawberries
    // to 0 when they do not want them.
    EXPECT_EQ(gather.ActiveSlots(), (std::vector<int>{1, 2}));  // bananas and strawberries until set
    gather.SetTargetBananas(0);
    gather.SetTargetStrawberries(0);
    gather.SetTargetGrapes(5);
    gather.SetTargetApples(2);
    gather.SetTargetSpidersToHunt(3);
    EXPECT_EQ(gather.ActiveSlots(), (std::vector<int>{3, 4, 7}));
    // Three slots take 124 + 121 + 124 = 369 px centred on 445. Integer division makes half of
    // that 184, so the panel begins at 261, slot 4 at 385 and slot 7 at 506.
    EXPECT_EQ(gather.PanelLeft(), 445 - (124 + 121 + 124) / 2);
    EXPECT_EQ(gather.SlotX(4), gather.PanelLeft() + 124);
    EXPECT_EQ(gather.SlotX(7), gather.PanelLeft() + 245);
    // A slot that is off has no place, and -999 stands for that.
    EXPECT_EQ(gather.SlotX(1), -999);
    EXPECT_EQ(gather.Counter(4), 5);
    gather.SlideIn();
    // Drawing also moves the panel, so these calls bring it in; the recorder is then cleared to
    // hold a single frame.
    for (int i = 0; i < 80; ++i) gather.Draw();
    rec.Clear();
    gather.Draw();
    std::vector<int> frames;
    for (const auto& d : rec.Named("FruitPanel")) frames.push_back(d.Frame);
    // The left end, the middle and the right end have frames of their own. A panel with one slot
    // uses frame 3 instead.
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2}));

    gather.SetTargetApples(0);
    gather.SetTargetSpidersToHunt(0);
    // Changing a target lays the panel out anew at once: one slot of 124 px begins at 445 - 62 =
    // 383.
    EXPECT_EQ(gather.PanelLeft(), 445 - 62);
    rec.Clear();
    gather.Draw();
    const auto single = rec.Named("FruitPanel");
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0].Frame, 3);
}

TEST_F(GatherFixture, CountsDownToCompleteOnce) {
    gather.SetTargetBananas(2);
    gather.SetTargetStrawberries(1);
    // Loads the counters from the targets set above before the countdown begins.
    gather.Reset();
    gather.CountDownSlot(1);
    EXPECT_EQ(gather.Counter(1), 1);
    EXPECT_TRUE(gather.Pulsing(1));
    // The sound belongs to a slot that reaches 0. Slot 1 has gone from 2 to 1 and is silent, while
    // slot 2 goes from 1 to 0 and is heard.
    EXPECT_EQ(sounds.Count("FruitSlotTing"), 0);
    gather.CountDownSlot(2);
    EXPECT_EQ(sounds.Count("FruitSlotTing"), 1);
    EXPECT_FALSE(gather.IsComplete());
    gather.CountDownSlot(1);
    EXPECT_TRUE(gather.IsComplete());
    EXPECT_EQ(complete, 1);
    // The counter stays at 0 instead of going below it, and a number that is no slot is ignored;
    // neither reports completion again.
    gather.CountDownSlot(1);
    gather.CountDownSlot(9);  // not a slot
    EXPECT_EQ(complete, 1);
    EXPECT_EQ(gather.Counter(1), 0);

    // A done slot is drawn faded with the done mark, and without its counter.
    gather.SlideIn();
    // Enough draws for the slide and the pulses to end, so the recorded frame shows the slots at
    // rest.
    for (int i = 0; i < 120; ++i) gather.Draw();
    rec.Clear();
    gather.Draw();
    const auto icons = rec.Named("FruitGather");
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0].Call.A, 80);
    EXPECT_TRUE(rec.Named("FruitGatherNumber").empty());
    const auto marks = rec.Named("FruitGatherLeftDone");
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].Frame, 1);
    EXPECT_EQ(marks[0].Call.A, 130);
}

TEST_F(GatherFixture, CountDownOnAnEmptySlotOnlyRestartsItsIdleTime) {
    gather.SetTargetBananas(1);
    gather.SetTargetStrawberries(0);
    // Three apples are still wanted, so finishing the bananas does not complete the whole and no
    // completion may be reported.
    gather.SetTargetApples(3);
    gather.Reset();
    gather.CountDownSlot(1);
    for (int i = 0; i < 30; ++i) gather.Draw();  // the pulse ends
    EXPECT_FALSE(gather.Pulsing(1));
    // Emptied after the first countdown, whose sound was right, so that a sound found later comes
    // from the second one.
    sounds.Played.clear();
    gather.CountDownSlot(1);
    EXPECT_FALSE(gather.Pulsing(1));
    EXPECT_TRUE(sounds.Played.empty());
    EXPECT_EQ(gather.Counter(1), 0);
    EXPECT_EQ(complete, 0);
}

TEST_F(GatherFixture, IdleSlotsPulseThreeTimesAfterFortyFiveSeconds) {
    gather.SetTargetBananas(0);
    gather.SetTargetStrawberries(0);
    gather.SetTargetGrapes(2);
    gather.SetTargetPlums(1);
    gather.Reset();
    // A done slot has nothing left to remind of, so slot 6 must owe no pulses when slot 4 does.
    gather.CountDownSlot(6);  // plums done: it never reminds
    // 1499 x 30 = 44970 ms, one tick short of the 45 s.
    for (int i = 0; i < 1499; ++i) gather.Draw();
    EXPECT_EQ(gather.OwedPulses(4), 0);
    gather.Draw();  // 45 000 ms
    EXPECT_EQ(gather.OwedPulses(4), 3);
    EXPECT_EQ(gather.OwedPulses(6), 0);
    EXPECT_EQ(gather.OwedPulses(2), 0);  // inactive slots never pulse
    // A pulse: up 9 a tick to 45, held 450 ms, down 6 a tick to 30.
    int pulses = 0;
    double biggest = 0;
    bool was = false;
    // 300 ticks are 9 s, room for the three owed pulses but far from the next 45 s of idling. A
    // pulse is counted where Pulsing changes from false to true.
    for (int i = 0; i < 300; ++i) {
        gather.Draw();
        biggest = std::max(biggest, gather.PulseSize(4));
        if (gather.Pulsing(4) && !was) ++pulses;
        was = gather.Pulsing(4);
    }
    EXPECT_EQ(pulses, 3);
    EXPECT_DOUBLE_EQ(biggest, 45);
    EXPECT_FALSE(gather.Pulsing(6));
}

TEST(FlowerCollection, FindsFlowersWithinItsSlots) {
    TFlowerCollection flowers;
    flowers.SetFlowerSlots(4);
    flowers.Reset();
    int full = 0;
    flowers.OnFull = [&](TComponent*) { ++full; };
    EXPECT_EQ(flowers.UnobtainedFlowers(), (TFlowerIdxSet{1, 2, 3, 4}));
    // 0 and 7 are no flowers at all, and 5 is a flower beyond this level's four slots. None of
    // them may fill a slot or bring the collection nearer to full.
    flowers.FlowerFound(0);
    flowers.FlowerFound(7);
    EXPECT_EQ(flowers.UnobtainedFlowers(), (TFlowerIdxSet{1, 2, 3, 4}));
    flowers.FlowerFound(5);  // outside the level's slots: changes nothing that counts
    flowers.FlowerFound(2);
    flowers.FlowerFound(1);
    flowers.FlowerFound(3);
    EXPECT_EQ(flowers.UnobtainedFlowers(), (TFlowerIdxSet{4}));
    EXPECT_FALSE(flowers.IsFull());
    flowers.FlowerFound(4);
    EXPECT_TRUE(flowers.IsFull());
    EXPECT_EQ(full, 1);
    EXPECT_TRUE(flowers.UnobtainedFlowers().empty());
    // Panel 77 + 71 + 71 + 77 wide around 445; roots by their offsets.
    EXPECT_EQ(flowers.PanelLeft(), 445 - 148);
    EXPECT_EQ(flowers.RootPos(3), (TPoint{297 + 145, -5}));
    EXPECT_EQ(flowers.RootPos(6), (TPoint{297 + 358, 0}));
    EXPECT_EQ(flowers.RootPos(0), (TPoint{0, 0}));
    EXPECT_EQ(flowers.RootPos(7), (TPoint{0, 0}));
}

TEST(NewFlowerEffect, FliesToTheCentreStretchesAndRoots) {
    Randomize(11);
    TNewFlowerEffect fx;
    std::vector<std::string> events;
    int tick = 0;
    fx.OnStretchingStarsEffectRequest = [&](TComponent*) { events.push_back("stars@" + std::to_string(tick)); };
    fx.OnArrivedToCenter = [&](TComponent*) { events.push_back("centre"); };
    fx.OnStretchingFinished = [&](TComponent*) { events.push_back("finished"); };
    fx.OnFlowerArrivedOnRoot = [&](TComponent*) { events.push_back("root"); };
    fx.StartFlight(TPoint{1, 10}, 3, TPoint{400, -5});
    EXPECT_EQ(fx.AcquiredFlowerIdx, 3);
    // The flight starts in the middle of the cell: column 1 gives 215 + 46 - 23 = 238 and row 10
    // gives 90 + 460 - 23 = 527.
    EXPECT_DOUBLE_EQ(fx.Pos().X, 215 + 46 - 23);
    EXPECT_DOUBLE_EQ(fx.Pos().Y, 90 + 460 - 23);
    EXPECT_TRUE(fx.IsBusy());
    int centreTick = 0;
    // Drawing moves the effect on. The limit of 1000 ticks ends the loop if it gets stuck.
    while (fx.State() != TNewFlowerState::Idle && tick < 1000) {
        ++tick;
        fx.Draw();
        if (fx.State() == TNewFlowerState::AtCenter && centreTick == 0) centreTick = tick;
        if (fx.State() == TNewFlowerState::Rooted) {
            // The effect is free again once the flower has rooted, before it goes back to Idle, so
            // a new flower need not wait for that.
            EXPECT_FALSE(fx.IsBusy());
        } else if (fx.State() != TNewFlowerState::Idle) {
            EXPECT_TRUE(fx.IsBusy());
        }
    }
    // (238, 527) to (447, 234): 293 px on the longer axis at 20 a tick.
    EXPECT_EQ(centreTick, 15);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0], "stars@10");  // 46 to 120 by 8
    EXPECT_EQ(events[1], "centre");
    EXPECT_EQ(events[2], "finished");
    EXPECT_EQ(events[3], "root");
    // The flower ends 46 px right of and below the root given to StartFlight: (400, -5) becomes
    // (446, 41).
    EXPECT_DOUBLE_EQ(fx.Pos().X, 446);
    EXPECT_DOUBLE_EQ(fx.Pos().Y, 41);
    EXPECT_DOUBLE_EQ(fx.Size(), 80);
}

TEST(ObjectiveInfo, EntersShowsAndLeavesOnTime) {
    TDrawRecorder rec;
    rec.Add("ObjInfoShadow", 400, 60);
    rec.Add("ObjInfoLogo", 100, 100);
    rec.Add("ObjInfoTitle", 200, 40);
    rec.Add("ObjectivePictures", 150, 150, 7, 1);
    rec.Add("ObjectiveCaptions", 440, 48, 7, 1);
    TObjectiveInfo info;
    info.OmgImgList = &rec.Images;
    // Reads the picture sizes, so it has to follow the setting of the image list.
    info.TakeImageSizes();
    EXPECT_EQ(info.ShadowHeight, 60);
    std::vector<std::string> events;
    int tick = 0;
    info.OnShowing = [&](TComponent*) { events.push_back("showing@" + std::to_string(tick)); };
    auto subOnStartHiding = info.OnStartHiding.Subscribe("test", 0, [&](TComponent*) { events.push_back("hiding@" + std::to_string(tick)); });
    info.OnHidingComplete = [&](TComponent*) { events.push_back("gone@" + std::to_string(tick)); };
    // 3000 ms are 100 ticks of showing.
    info.ShowingTime = 3000;
    info.ShowObjective(TGameObjective::goFindFlowers);
    EXPECT_EQ(info.Y(), 720);
    int arrived = 0, popTick[3] = {0, 0, 0};
    while (info.State() != TObjectiveInfoState::Idle && tick < 500) {
        ++tick;
        info.Draw();
        // 131 is the resting place, 589 px above the start at 720.
        if (info.Y() == 131 && arrived == 0) arrived = tick;
        for (int i = 0; i < 3; ++i)
            if (info.Popper(i).Shown() && popTick[i] == 0) popTick[i] = tick;
        if (tick == 60) {
            const auto pic = rec.Named("ObjectivePictures");
            ASSERT_FALSE(pic.empty());
            EXPECT_EQ(pic.back().Frame, 3);  // goFindFlowers
            // The objective in words, the same frame, centred under the picture.
            const auto words = rec.Named("ObjectiveCaptions");
            ASSERT_FALSE(words.empty());
            EXPECT_EQ(words.back().Frame, 3);
            const TDrawCall& p = pic.back().Call;
            const TDrawCall& w = words.back().Call;
            EXPECT_DOUBLE_EQ(w.DstX + w.DstW / 2, p.DstX + p.DstW / 2);
            EXPECT_DOUBLE_EQ(w.DstY + w.DstH / 2, p.DstY + p.DstH / 2 + 100);
        }
    }
    // The step grows by 6 a tick. Twelve steps add up to 588, one pixel short, so it takes the
    // thirteenth.
    EXPECT_EQ(arrived, 13);  // 16 + 22 + 28 + ... passes 589 px in 13 ticks
    // Started on arrival with 30, 300 and 570 ms of delay: nine ticks apart.
    EXPECT_EQ(popTick[0], arrived);
    EXPECT_EQ(popTick[1], arrived + 9);
    EXPECT_EQ(popTick[2], arrived + 18);
    // Showing from the tick both fades are full (A at 21 ticks), for 100 ticks.
    ASSERT_EQ(events.size(), 3u);
    // Tick 0 means that the event comes from within ShowObjective, before the first draw.
    EXPECT_EQ(events[0], "showing@0");
    // 21 ticks until the fades are full and 100 of showing.
    EXPECT_EQ(events[1], "hiding@121");
    EXPECT_EQ(events[2].substr(0, 5), "gone@");
    // The shadow is 60 px high, so above -59 px no part of it is left on the screen.
    EXPECT_LT(info.Y(), -59);
}

// Once "GO!" is due the logo, title and picture fade out with the panel instead of flying off at
// full brightness over the board.
TEST(ObjectiveInfo, ItsPiecesFadeOutAsItLeaves) {
    TDrawRecorder rec;
    rec.Add("ObjInfoShadow", 400, 60);
    rec.Add("ObjInfoLogo", 100, 100);
    rec.Add("ObjInfoTitle", 200, 40);
    rec.Add("ObjectivePictures", 150, 150, 7, 1);
    rec.Add("ObjectiveCaptions", 440, 48, 7, 1);
    TObjectiveInfo info;
    info.OmgImgList = &rec.Images;
    info.TakeImageSizes();
    // A short showing time, 10 ticks, gets the panel to its leaving sooner.
    info.ShowingTime = 300;
    info.ShowObjective(TGameObjective::goTargetFruits);
    for (int i = 0; i < 200 && info.State() != TObjectiveInfoState::Leaving; ++i) info.Draw();
    ASSERT_EQ(info.State(), TObjectiveInfoState::Leaving);
    const char* pieces[] = {"ObjInfoLogo", "ObjInfoTitle", "ObjectivePictures", "ObjectiveCaptions"};
    std::map<std::string, int> last;
    // Starting from full brightness makes the first leaving frame count as well: it must already
    // be below 255.
    for (const char* p : pieces) last[p] = 255;
    int ticks = 0;
    bool anyDrawn = true;
    while (anyDrawn && ticks < 40) {
        rec.Clear();
        info.Draw();
        ++ticks;
        anyDrawn = false;
        for (const char* p : pieces) {
            const auto drawn = rec.Named(p);
            // A piece that has faded out is no longer drawn and is passed over. The loop ends with
            // the first frame that shows none of the four.
            if (drawn.empty()) continue;
            anyDrawn = true;
            const int a = drawn.back().Call.A;
            EXPECT_LT(a, last[p]) << p << " at leaving tick " << ticks;
            last[p] = a;
        }
    }
    EXPECT_LE(ticks, 10);  // gone within a third of a second
}

// The longer times belong to island 1. The cases cover levels 1 and 3 with 3750 ms, 2 and 8 with
// 3250, and 9 as the first level back at 3000. A bonus stage takes 3000 even on level 1, so the
// objective is looked at too.
TEST(ObjectiveInfo, ShowsLongerOnTheFirstLevels) {
    using O = TGameObjective;
    struct Case {
        int island, level;
        O objective;
        int ms;
    };
    for (const Case& c : {Case{1, 1, O::goTargetFruits, 3750}, Case{1, 3, O::goCollectFruits, 3750},
                          Case{1, 2, O::goTargetFruits, 3250}, Case{1, 8, O::goFindFlowers, 3250},
                          Case{1, 9, O::goClearTiles, 3000}, Case{1, 1, O::goBonusStage, 3000},
                          Case{2, 1, O::goTargetFruits, 3000}})
        EXPECT_EQ(TObjectiveInfo::ShowingTimeFor(c.island, c.level, c.objective), c.ms) << c.island << "-" << c.level;
}

TEST(ObjectiveLogo, DrawsTheFrameOfItsObjective) {
    TDrawRecorder rec;
    rec.Add("ObjectiveLogos", 140, 128, 7, 1);
    TObjectiveLogo logo;
    logo.OmgImgList = &rec.Images;
    // Update draws the logo, but not before it has been given a place. Left and Top are set after
    // this check for that reason.
    logo.Update();
    EXPECT_TRUE(rec.Drawn().empty());  // not placed yet
    logo.Left = 10;
    logo.Top = 55;
    for (TGameObjective o : {TGameObjective::goTargetFruits, TGameObjective::goSpiderHunt, TGameObjective::goBonusStage}) {
        logo.ObjectiveKind = o;
        rec.Clear();
        logo.Update();
        const auto d = rec.Named("ObjectiveLogos");
        ASSERT_EQ(d.size(), 1u);
        // The frame number is the objective's position in its enumeration, so the order of the
        // frames in the picture has to follow the order of the values.
        EXPECT_EQ(d[0].Frame, Ord(o));
    }
}
