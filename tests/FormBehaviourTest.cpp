// The main form's own rules: focus changes and screen modes, input dispatch with the
// transition's blocking and the requested cursor, the visible-button registry, closing.
#include <gtest/gtest.h>

#include "SpineTestSupport.h"
#include "app/GameDriver.h"
#include "progress/GameOptionsClass.h"
#include "render/OmegaScreenClass.h"

using S = TGameSceneValues;

namespace {
// Members are destroyed in reverse order, so the driver goes first, while the content and save
// folders it was given still exist.
struct Form {
    spine_test::TempDir Content, Save;
    std::unique_ptr<TGameDriver> Driver;
    // A failed start is recorded with EXPECT, since the ASSERT macros return from the function and
    // cannot be used in a constructor. The test body therefore still runs after a failure here.
    explicit Form(const char* startScene = "gsMenu", bool windowedOnly = false) {
        spine_test::MakeStartupContent(Content.Path);
        TDriverSetup setup;
        setup.ContentDir = Content.Str();
        setup.SaveDir = Save.Str();
        setup.StartScene = startScene;
        setup.WindowedOnly = windowedOnly;
        Driver = std::make_unique<TGameDriver>(setup);
        std::string error;
        EXPECT_TRUE(Driver->Start(error)) << error;
    }
    TFormMain& F() { return Driver->Form(); }
    // The cast is right only while the null canvas is attached. The backend is looked up again on
    // each call, so this must not be used after Attach(nullptr).
    TNullCanvas& Canvas() { return *static_cast<TNullCanvas*>(F().OmegaScreen1->Backend()); }
};
}  // namespace

TEST(FormFocus, FullScreenSuspendsThenMinimisesAfter100ms) {
    Form f;
    f.F().SetScreenMode(true, true);
    ASSERT_TRUE(f.Canvas().FullScreen());
    // Starting at -1 lets the test tell a volume set to 0 from a hook that was never called.
    int musicVolume = -1;
    f.F().Audio.SetMusicVolume = [&](int v) { musicVolume = v; };
    f.F().AppDeactivate();
    EXPECT_FALSE(f.F().FrameTimerOn);
    EXPECT_EQ(musicVolume, 0);
    // 99 ms and then 1 ms pin the limit at exactly 100 ms, and show that the time adds up over
    // several calls.
    f.F().AdvanceWindowTimers(99);
    EXPECT_TRUE(f.Canvas().FullScreen());
    f.F().AdvanceWindowTimers(1);
    EXPECT_FALSE(f.Canvas().FullScreen());
    EXPECT_EQ(f.Canvas().MinimizeCount, 1);
    EXPECT_TRUE(f.F().GameOptions->FullScreen);  // not stored
    // The minimised window left the option at true, and that stored wish is what restoring
    // follows.
    f.F().AppRestore();
    EXPECT_TRUE(f.F().FrameTimerOn);
    EXPECT_EQ(musicVolume, 70);
    EXPECT_TRUE(f.Canvas().FullScreen());  // back, as the option asks
}

TEST(FormFocus, ReactivationWithin100msCancelsTheSwitch) {
    Form f;
    f.F().SetScreenMode(true, true);
    f.F().AppDeactivate();
    f.F().AdvanceWindowTimers(50);
    f.F().AppActivate();
    // Timer1 carries the pending switch to a window, so coming back in time has to stop it as well
    // as restart the frames.
    EXPECT_FALSE(f.F().Timer1.Enabled);
    EXPECT_TRUE(f.F().FrameTimerOn);
    // 500 ms is far beyond the limit, so a count that was still running would show up as a
    // minimised window.
    f.F().AdvanceWindowTimers(500);
    EXPECT_TRUE(f.Canvas().FullScreen());
    EXPECT_EQ(f.Canvas().MinimizeCount, 0);
    // In a window a deactivation only suspends.
    f.F().SetScreenMode(false, true);
    f.F().AppDeactivate();
    EXPECT_FALSE(f.F().Timer1.Enabled);
    f.F().AppActivate();
    EXPECT_TRUE(f.F().FrameTimerOn);
    EXPECT_FALSE(f.Canvas().FullScreen());
}

TEST(FormScreenModes, WindowedOnlyNeverEntersFullScreen) {
    Form f("gsMenu", true);
    f.F().SetScreenMode(true, true);
    f.F().ToggleScreenMode();
    EXPECT_FALSE(f.Canvas().FullScreen());
    // Setting the option directly gives AppRestore a reason to ask for full screen, which the
    // setup flag must still overrule.
    f.F().GameOptions->FullScreen = true;
    f.F().AppRestore();
    EXPECT_FALSE(f.Canvas().FullScreen());
    // The second form is the control: without the flag the same toggle does work.
    Form g;
    g.F().ToggleScreenMode();
    EXPECT_TRUE(g.Canvas().FullScreen());
    g.F().ToggleScreenMode();
    EXPECT_FALSE(g.Canvas().FullScreen());
    EXPECT_FALSE(g.F().GameOptions->FullScreen);  // toggling stores
}

TEST(FormInput, TransitionBlocksInputAndTheCursorStays) {
    Form f;
    int downs = 0;
    auto down = AnswerAlone(f.F().Scene(S::gsMenu).MouseDown, [&](int, int, TMouseButton) { ++downs; });
    // The hand has to be requested again on each move. A move to 50 requests nothing, and the
    // cursor falls back to the arrow.
    auto move = AnswerAlone(f.F().Scene(S::gsMenu).MouseMove, [](int x, int) {
        if (x > 100) RequestHandCursor();
    });
    f.Driver->Move(200, 10);
    EXPECT_EQ(f.Canvas().Cursor, TCursorKind::Hand);
    f.Driver->Move(50, 10);
    EXPECT_EQ(f.Canvas().Cursor, TCursorKind::Arrow);
    // The hand is put back first, so that the blocked move to 50, which would otherwise bring the
    // arrow, has something to leave unchanged.
    f.Driver->Move(200, 10);
    f.F().StartTransition(S::gsMap);
    f.Driver->Move(50, 10);  // blocked: the hand stays
    EXPECT_EQ(f.Canvas().Cursor, TCursorKind::Hand);
    f.Driver->Press(1, 1);
    EXPECT_EQ(downs, 0);
    // The transition closes in 20 frames and changes the scene on the last of them.
    f.Driver->Ticks(20);
    EXPECT_EQ(f.F().CurrentScene(), S::gsMap);
    // The map needs its own counting handler. Without it the zero after the next press would prove
    // only that nobody was listening.
    auto mapDown = AnswerAlone(f.F().Scene(S::gsMap).MouseDown, [&](int, int, TMouseButton) { ++downs; });
    f.Driver->Ticks(16);
    f.Driver->Press(1, 1);
    EXPECT_EQ(downs, 0);  // the iris has not grown past 65% yet
    // This is the 17th tick after the switch, the first on which input gets through again.
    f.Driver->Tick();
    f.Driver->Press(1, 1);
    EXPECT_EQ(downs, 1);
}

TEST(FormInput, ButtonsReportedWhileDrawingAreClickedByName) {
    Form f;
    std::vector<std::pair<int, int>> clicks;
    auto frame = AnswerAlone(f.F().Scene(S::gsMenu).Frame, [] {
        ReportVisibleButton("PlayButton", 300, 200, 100, 40, true);
        ReportVisibleButton("ExitButton", 300, 300, 100, 40, false);
    });
    auto up = AnswerAlone(f.F().Scene(S::gsMenu).MouseUp, [&](int x, int y, TMouseButton) { clicks.emplace_back(x, y); });
    EXPECT_FALSE(f.Driver->ClickButton("PlayButton"));  // nothing drawn yet
    f.Driver->Tick();
    EXPECT_TRUE(f.Driver->ClickButton("PlayButton"));
    EXPECT_FALSE(f.Driver->ClickButton("ExitButton"));  // disabled
    ASSERT_EQ(clicks.size(), 1u);
    // The click lands in the middle of the reported rectangle: 300 + 100 / 2 = 350 and 200 + 40 /
    // 2 = 220.
    EXPECT_EQ(clicks[0], std::make_pair(350, 220));
    // The state is kept in a named object because the reference below is taken through it.
    const TJson state = f.Driver->State();
    const TJson& buttons = *state.Find("buttons");
    ASSERT_EQ(buttons.Size(), 2u);
    // Buttons are listed in the order they were reported, disabled ones included.
    EXPECT_EQ(buttons.At(1).Find("name")->AsString(), "ExitButton");
    EXPECT_FALSE(buttons.At(1).Find("enabled")->AsBool());
}

TEST(FormScenes, LeavingThenEnteringAndNothingForTheSameScene) {
    Form f;
    std::vector<std::string> log;
    f.F().Scene(S::gsMenu).OnLeave.push_back([&](S to) { log.push_back(std::string("leave menu for ") + GameSceneName(to)); });
    f.F().Scene(S::gsHelp).OnEnter.push_back([&](S from) { log.push_back(std::string("enter help from ") + GameSceneName(from)); });
    // The form already stands at gsMenu, so neither hook may run.
    f.F().SetScene(S::gsMenu);
    EXPECT_TRUE(log.empty());
    f.F().SetScene(S::gsHelp);
    // The order matters as well as the names: the old scene is told where the form is going before
    // the new one hears where it came from.
    EXPECT_EQ(log, (std::vector<std::string>{"leave menu for gsHelp", "enter help from gsMenu"}));
}

TEST(FormFrame, MusicTicksEvenWhenTheScreenIsNotReady) {
    Form f;
    int music = 0, frames = 0;
    f.F().Audio.MusicTick = [&] { ++music; };
    auto frame = AnswerAlone(f.F().Scene(S::gsMenu).Frame, [&] { ++frames; });
    f.Driver->Tick();
    EXPECT_EQ(music, 1);
    EXPECT_EQ(frames, 1);
    // From here on a tick reaches the music but no longer the scene's frame handler, so only the
    // first counter may grow.
    f.F().OmegaScreen1->Attach(nullptr);  // no screen: nothing is drawn
    f.Driver->Tick();
    EXPECT_EQ(music, 2);
    EXPECT_EQ(frames, 1);
}

TEST(FormClose, DuringALevelTheQuitQuestionComesFirst) {
    Form f("gsMainGame");
    int asked = 0;
    f.F().AskQuit = [&] { ++asked; };
    f.Driver->Key("CLOSE");
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(f.Driver->Closed());
    // Outside a level the same key closes the form at once, without asking.
    f.F().SetScene(S::gsMenu);
    f.Driver->Key("CLOSE");
    EXPECT_TRUE(f.Driver->Closed());
    EXPECT_TRUE(std::filesystem::exists(f.Save.Path / "Options.dat"));
}
