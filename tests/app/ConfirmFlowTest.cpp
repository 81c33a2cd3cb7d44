// The form's questions and the gallery, played through the headless driver over the
// generated content.
#include <gtest/gtest.h>

#include "SpineTestSupport.h"
#include "app/DriverTestSupport.h"
#include "app/GameDriver.h"
#include "progress/GameOptionsClass.h"
#include "ui/ScreenDarkenerClass.h"

namespace {

// Each test plays its own freshly started game, or two side by side, and judges it by the current
// scene, the options and the driver's state. A question is opened by AskConfirm or a key, given 12
// frames before its buttons are used, and after a click given 12 more before the outcome is
// checked. Save stands before Driver so that it is built first and destroyed last, outliving the
// game that writes to it.
struct GameRun {
    spine_test::TempDir Save;
    std::unique_ptr<TGameDriver> Driver;
    explicit GameRun(const std::string& startScene) {
        TDriverSetup setup;
        setup.ContentDir = spine_test::BuildContent().string() + "/";
        setup.SaveDir = Save.Str();
        setup.StartScene = startScene;
        Driver = std::make_unique<TGameDriver>(setup);
        std::string error;
        // EXPECT, because the ASSERT macros return from the function and cannot be used in a
        // constructor; a failed start is reported and the test runs on.
        EXPECT_TRUE(Driver->Start(error)) << error;
    }
    TFormMain& Form() { return Driver->Form(); }
    // The key must be present, as the result of Find is used without a check.
    std::string StateString(const std::string& key) { return Driver->State().Find(key)->AsString(); }
};

}  // namespace

TEST(ConfirmFlow, ExitQuestionCancelReturnsToTheMenuOnceAndOkCloses) {
    GameRun r("gsMenu");
    r.Form().AskConfirm(TConfirmKind::ckExitGame);
    EXPECT_EQ(r.StateString("scene"), "gsConfirmWindow");
    r.Driver->Ticks(12);
    int menuEntries = 0;
    // Hooked in while the question is already open, so the start in the menu is not counted, only
    // returns to it.
    r.Form().Scene(TGameSceneValues::gsMenu).OnEnter.push_back([&](TGameSceneValues) { ++menuEntries; });
    // Only the question's two buttons are listed, not those of the menu behind it.
    const TJson state = r.Driver->State();
    ASSERT_EQ(state.Find("buttons")->Size(), 2u);
    EXPECT_EQ(state.Find("buttons")->At(0).Find("name")->AsString(), "WindowOKButton");

    ASSERT_TRUE(r.Driver->ClickButton("WindowCancelButton"));
    r.Driver->Tick();
    // The results of these two clicks are ignored on purpose: whether they find a button or not,
    // the menu must be entered once and the game stay open.
    r.Driver->ClickButton("WindowOKButton");  // too late: the answer is given
    r.Driver->ClickButton("WindowCancelButton");
    r.Driver->Ticks(12);
    EXPECT_EQ(r.Form().CurrentScene(), TGameSceneValues::gsMenu);
    EXPECT_EQ(menuEntries, 1);
    EXPECT_FALSE(r.Driver->Closed());
    EXPECT_FALSE(r.Form().ScreenDarkener->Darkening());

    r.Form().AskConfirm(TConfirmKind::ckExitGame);
    r.Driver->Ticks(12);
    ASSERT_TRUE(r.Driver->ClickButton("WindowOKButton"));
    r.Driver->Ticks(12);
    EXPECT_TRUE(r.Driver->Closed());
}

TEST(ConfirmFlow, ScreenModeQuestionHoldsFocusChangesAndCancelFlipsTheOptionBack) {
    GameRun r("gsMenu");
    const bool before = r.Form().GameOptions->FullScreen;
    // Flipped before asking, since Cancel flips it again: false becomes true here and must be
    // false at the end.
    r.Form().GameOptions->FullScreen = !before;  // the options window asked for the other mode
    r.Form().AskConfirm(TConfirmKind::ckFullScreenMenu);
    EXPECT_TRUE(r.Form().ScreenModeQuestionOpen());
    r.Driver->Ticks(12);
    ASSERT_TRUE(r.Driver->ClickButton("WindowCancelButton"));
    r.Driver->Ticks(12);
    EXPECT_EQ(r.Form().GameOptions->FullScreen, before);
    EXPECT_EQ(r.Form().CurrentScene(), TGameSceneValues::gsMenu);
    EXPECT_FALSE(r.Form().ScreenModeQuestionOpen());
}

TEST(ConfirmFlow, GalleryOpensFromTheCommandLineAndAnswersItsQuestions) {
    GameRun r("gallery");
    r.Driver->Tick();
    EXPECT_EQ(r.StateString("scene"), "gallery");
    EXPECT_EQ(r.Driver->State().Find("buttons")->Size(), 50u);
    r.Driver->Key("f");  // the first question
    r.Driver->Ticks(12);
    ASSERT_TRUE(r.Driver->ClickButton("WindowOKButton"));
    r.Driver->Ticks(12);
    EXPECT_EQ(r.Driver->State().Find("gallery")->Find("status")->AsString(), "ANSWER: POSITIVE");
    EXPECT_FALSE(r.Driver->Closed());  // the gallery's questions change nothing in the game
}

// The question and the gallery hand the pointer on to their buttons: each lights up under it.
TEST(ConfirmFlow, TheQuestionsAndTheGallerysButtonsLightUnderThePointer) {
    GameRun question("gsMenu");
    question.Form().AskConfirm(TConfirmKind::ckExitGame);
    question.Driver->Ticks(12);
    GameRun gallery("gallery");
    gallery.Driver->Tick();
    ASSERT_FALSE(gallery.Form().LastVisibleControls.Buttons.empty());
    const std::string galleryButton = gallery.Form().LastVisibleControls.Buttons.front().Name;
    struct Case {
        // A reference, since GameRun owns its driver through a unique_ptr and cannot be copied.
        GameRun& Run;
        std::string Button;
    };
    for (const Case& c : {Case{question, "WindowOKButton"}, Case{question, "WindowCancelButton"},
                          Case{gallery, galleryButton}}) {
        // HandCursorRequested takes no game, so the pointer first goes to the corner; otherwise a
        // hand left by the previous button could pass for this one's.
        c.Run.Driver->Move(0, 0);
        EXPECT_FALSE(HandCursorRequested());
        EXPECT_TRUE(driver_test::HandOverButton(*c.Run.Driver, c.Button)) << c.Button;
    }
}
