/*
 * Runs the sliding menu window, the screen darkener and the confirm window that builds on both a
 * menu window and buttons, one frame at a time. A menu window moves in Advance and only paints in
 * Draw, whereas the confirm window does both in its Draw. An answer travels from a button click
 * through the slide out to OnHidingComplete, and from there through TConfirmAnswers to the action
 * set for that question. The event logs fix the order of these steps, and fixed numbered texts
 * show which line each question took.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "UiTestSupport.h"
#include "core/GlobalGameTextClass.h"
#include "core/TextStringsClass.h"
#include "ui/GameConfirmWindowClass.h"
#include "ui/GameMenuWindowClass.h"
#include "ui/ScreenDarkenerClass.h"
#include "core/VisibleControls.h"

namespace {

// The handlers put into the window capture this, so a log must stay in place for as long as the
// window it is wired to can report.
struct WindowLog {
    std::vector<std::string> Events;
    std::vector<TPoint> Positions;
    void Wire(TGameMenuWindow& w) {
        w.OnPosUpdate = [this](TComponent*, TPoint p) { Positions.push_back(p); };
        w.OnStartShowing = [this](TComponent*) { Events.push_back("start-showing"); };
        w.OnShowingComplete = [this](TComponent*) { Events.push_back("shown"); };
        w.OnShownTimerReached = [this](TComponent*) { Events.push_back("timer"); };
        w.OnStartHiding = [this](TComponent*) { Events.push_back("start-hiding"); };
        w.OnHidingComplete = [this](TComponent*) { Events.push_back("hidden"); };
    }
};

// Frames until the window reaches the state, at most 1000.
int AdvanceUntil(TGameMenuWindow& w, TGameMenuWindow::TState state) {
    // A window already in the state gives 0. The cap of 1000 makes a window that never arrives
    // fail the count check instead of hanging the test.
    int frames = 0;
    while (w.State() != state && frames < 1000) {
        w.Advance();
        ++frames;
    }
    return frames;
}

}  // namespace

// After nine frames the window is at 185; the tenth step would reach 250, past 220, so it stops at
// 220 and is shown. Going out, nine frames lead to 220 - 585 = -365 and the tenth is cut off at
// -400 in the same way.
TEST(GameMenuWindow, SlidesInStaysAndSlidesOut) {
    TGameMenuWindow w;  // defaults: shown at (220, 140), from X -400, 65 px per frame
    WindowLog log;
    log.Wire(w);
    // A window that was never shown stands at (-999, -999); Show is what moves it to its starting
    // place.
    EXPECT_EQ(w.Pos(), (TPoint{-999, -999}));
    w.Show();
    EXPECT_EQ(w.Pos(), (TPoint{-400, 140}));
    EXPECT_EQ(AdvanceUntil(w, TGameMenuWindow::TState::Shown), 10);  // -400 + 9 * 65 = 185
    EXPECT_EQ(log.Positions.front(), (TPoint{-335, 140}));
    EXPECT_EQ(log.Positions.back(), (TPoint{220, 140}));
    w.Advance();  // no move, no report
    EXPECT_EQ(log.Positions.size(), 10u);
    w.Hide();
    EXPECT_EQ(AdvanceUntil(w, TGameMenuWindow::TState::Hidden), 10);
    EXPECT_EQ(w.Pos(), (TPoint{-400, 140}));
    EXPECT_EQ(log.Events, (std::vector<std::string>{"start-showing", "shown", "start-hiding", "hidden"}));
    // A second request to leave reports nothing more.
    w.Hide();
    w.Advance();
    EXPECT_EQ(log.Events.size(), 4u);
}

TEST(GameMenuWindow, EachDirectionEntersFromItsSide) {
    struct Case {
        TShowDir Dir;
        int HideX, HideY, Left, Top, Step;
        TPoint Start;
        TPoint AfterOne;
        TPoint Out;
        int FramesIn;
    };
    // Only the hiding coordinate on the axis of travel matters; the other axis keeps Left or Top
    // from the start. The frame counts are the distance over the step, rounded up: 800 - 271 = 529
    // at 65 gives 9, and 226 + 150 = 376 at 55 gives 7. An exact fit takes one more: 500 at 100
    // gives 6.
    const std::vector<Case> cases = {
        // The high scores: from the right edge and back to it.
        {TShowDir::sdToLeft, 800, -400, 271, 130, 65, {800, 130}, {735, 130}, {800, 130}, 9},
        // The confirm window: dropping from above.
        {TShowDir::sdToDown, -400, -150, 235, 226, 55, {235, -150}, {235, -95}, {235, -150}, 7},
        {TShowDir::sdToUp, -400, 700, 100, 200, 100, {100, 700}, {100, 600}, {100, 700}, 6},
        // A step that lands exactly on the shown place finishes on the next frame.
        {TShowDir::sdToRight, -430, -400, 220, 140, 65, {-430, 140}, {-365, 140}, {-430, 140}, 11},
    };
    for (const Case& c : cases) {
        TGameMenuWindow w;
        w.ShowDir = c.Dir;
        w.HidingXPos = c.HideX;
        w.HidingYPos = c.HideY;
        w.Left = c.Left;
        w.Top = c.Top;
        w.MoveStep = c.Step;
        w.Show();
        EXPECT_EQ(w.Pos(), c.Start);
        w.Advance();
        EXPECT_EQ(w.Pos(), c.AfterOne);
        // The 1 stands for the Advance already made above, which the helper cannot see.
        EXPECT_EQ(1 + AdvanceUntil(w, TGameMenuWindow::TState::Shown), c.FramesIn);
        EXPECT_EQ(w.Pos(), (TPoint{c.Left, c.Top}));
        w.Hide();
        AdvanceUntil(w, TGameMenuWindow::TState::Hidden);
        EXPECT_EQ(w.Pos(), c.Out);
    }
}

TEST(GameMenuWindow, ShownTimerFiresOnceUntilShownAgain) {
    TGameMenuWindow w;
    WindowLog log;
    log.Wire(w);
    w.ShownTimerEnabled = true;
    w.ShownTimeToTriggerEvent = 15000;
    w.Show();
    AdvanceUntil(w, TGameMenuWindow::TState::Shown);
    // Each shown frame counts for 30 of the 15000: 499 frames make 14970 and fall short, and the
    // 500th reaches the limit.
    for (int i = 0; i < 499; ++i) w.Advance();
    EXPECT_EQ(std::count(log.Events.begin(), log.Events.end(), "timer"), 0);
    w.Advance();
    // These 600 frames would be enough for a second firing if the timer started over by itself.
    for (int i = 0; i < 600; ++i) w.Advance();
    EXPECT_EQ(std::count(log.Events.begin(), log.Events.end(), "timer"), 1);
    // Show arms the timer again, and the count starts from zero: it takes another 500 shown frames
    // to fire.
    w.Show();
    AdvanceUntil(w, TGameMenuWindow::TState::Shown);
    for (int i = 0; i < 500; ++i) w.Advance();
    EXPECT_EQ(std::count(log.Events.begin(), log.Events.end(), "timer"), 2);
}

TEST(GameMenuWindow, HideNowClearsTagAndReports) {
    TUiRig r;
    r.AddImage("OptionsWindow", 300, 200);
    TGameMenuWindow w;
    WindowLog log;
    log.Wire(w);
    w.OmgImgList = &r.Images;
    w.WindowImg = "OptionsWindow";
    w.Tag = "MENU_OPTIONS";
    w.Draw();
    EXPECT_TRUE(r.TakeCalls().empty());  // hidden windows draw nothing
    w.Show();
    // Advance moves the window one step to -400 + 65 = -335 and Draw paints it there without
    // moving it further.
    w.Advance();
    w.Draw();
    auto calls = r.TakeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_DOUBLE_EQ(calls[0].DstX, -335);
    w.HideNow();
    EXPECT_TRUE(w.Tag.empty());
    // HideNow puts both axes at their hiding values, unlike a slide out, which leaves y at Top.
    // The jump is also reported, so parts that follow the window move with it.
    EXPECT_EQ(w.Pos(), (TPoint{-400, -400}));
    EXPECT_EQ(log.Positions.back(), (TPoint{-400, -400}));
    EXPECT_TRUE(w.IsHidden());
}

// The sheet starts at alpha 20 and gains 20 with each Update, so the first value seen is 40 and
// the sixth reaches the limit of 140, where it stays.
TEST(ScreenDarkener, DarkensLightensAndDrawsTheBlackSheet) {
    TUiRig r;
    r.AddImage("BlackRect", 400, 300);
    TScreenDarkener d;
    d.OmgImgList = &r.Images;
    d.Update();
    EXPECT_TRUE(r.TakeCalls().empty());
    d.Darken();
    std::vector<int> alphas;
    for (int i = 0; i < 8; ++i) {
        d.Update();
        alphas.push_back(d.Alpha());
    }
    EXPECT_EQ(alphas, (std::vector<int>{40, 60, 80, 100, 120, 140, 140, 140}));
    const auto calls = r.TakeCalls();
    // The 400 by 300 picture is stretched over the whole 800 by 600 screen.
    EXPECT_DOUBLE_EQ(calls.back().DstW, 800);
    EXPECT_DOUBLE_EQ(calls.back().DstH, 600);
    EXPECT_EQ(calls.back().A, 140);
    d.Darken();  // already fully dark: stays
    EXPECT_EQ(d.Alpha(), 140);
    d.Lighten();
    for (int i = 0; i < 10; ++i) d.Update();
    EXPECT_EQ(d.Alpha(), 0);
    d.DarkNow();
    EXPECT_EQ(d.Alpha(), 140);
    d.Off();
    d.Update();
    d.Darken();  // an idle darkener starts again from the faint end
    EXPECT_EQ(d.Alpha(), 20);
}

namespace {

// The text files of the game, from memory: confirm line n reads "C<n>".
std::map<std::string, std::string> TextFiles() {
    // Each line carries its own number, counted from 1, so a wrong line number in the confirm
    // table shows up directly in the failure message.
    auto lines = [](const std::string& prefix, int n) {
        std::string s;
        for (int i = 1; i <= n; ++i) s += prefix + std::to_string(i) + "\n";
        return s;
    };
    return {{"GameTexts.txt", lines("G", 9)},       {"GameConfirms.txt", lines("C", 24)},
            {"GameComments.txt", lines("M", 4)},   {"Credits.txt", lines("R", 15)},
            {"GameTutorial.txt", lines("T", 20)}};
}

// Files is declared before Texts because the reader behind Texts looks into it. The rig's handlers
// hold this as well, so it must not be copied or moved.
struct ConfirmRig : TUiRig {
    std::map<std::string, std::string> Files = TextFiles();
    std::unique_ptr<TTextStrings> Texts;
    TGlobalGameText Font;
    TGameConfirmWindow Confirm;
    TConfirmAnswers Answers;
    std::vector<std::string> Log;

    // confirm8: a replacement for confirm line 8 (the exit question's title).
    explicit ConfirmRig(const std::string& confirm8 = "") {
        if (!confirm8.empty()) {
            std::string& f = Files["GameConfirms.txt"];
            f.replace(f.find("C8\n"), 2, confirm8);
        }
        Texts = std::make_unique<TTextStrings>(nullptr, [this](const std::string& name) -> std::optional<std::string> {
            auto it = Files.find(name);
            if (it == Files.end()) return std::nullopt;
            return it->second;
        });
        // The pictures are added before the sizes are taken, because a button whose picture is not
        // found keeps its default size. Yes and No are narrower than OK and Cancel, so a stale
        // button width can be told apart.
        AddImage("ConfirmWindow", 351, 150);
        AddImage("WindowOKButton", 120, 40, 1, 2);
        AddImage("WindowCancelButton", 120, 40, 1, 2);
        AddImage("WindowYesButton", 100, 36);
        AddImage("WindowNoButton", 100, 36);
        AddImage("GlobalFontWhite", 19, 24, 8, 8);
        AddImage("GlobalFontYellow", 19, 24, 8, 8);
        Font.OmgImgList = &Images;
        Confirm.OmgImgList = &Images;
        Confirm.GlobGameText = &Font;
        Confirm.TextStringsComp = Texts.get();
        Confirm.Left = 235;
        Confirm.Top = 226;
        Confirm.CreateParts();
        Confirm.TakeSizes();
        Confirm.OnPositiveButtonClick = [this](TComponent*) { Log.push_back("positive-click"); };
        Confirm.OnNegativeButtonClick = [this](TComponent*) { Log.push_back("negative-click"); };
        // The answer is delivered only once the window has gone, so the log reads click, gone,
        // action.
        Confirm.OnHidingComplete = [this](TComponent*, bool yes) {
            Log.push_back(yes ? "gone-yes" : "gone-no");
            Answers.Deliver(Confirm.Kind(), yes);
        };
        // Kind 0 stands for no question and gets no actions, so the loop starts at 1. The number k
        // is captured by value; a reference would dangle once the loop ends.
        for (int k = 1; k < ConfirmKindCount; ++k)
            Answers.SetActions(
                static_cast<TConfirmKind>(k), [this, k] { Log.push_back("yes" + std::to_string(k)); },
                [this, k] { Log.push_back("no" + std::to_string(k)); });
    }
    // Confirm.Draw advances the slide and paints, so this is the only clock the confirm tests
    // need.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Confirm.Draw();
    }
    void Click(TGameButton* b) {
        // The middle is worked out from where the button stands now, so a click still hits it
        // while the window is sliding.
        const int x = b->Left + b->Width() / 2, y = b->Top + b->Height() / 2;
        Confirm.MouseMove(x, y);
        Confirm.MouseDown(x, y, TMouseButton::mbLeft);
        Confirm.MouseUp(x, y);
    }
};

}  // namespace

TEST(GameConfirmWindow, EveryKindTakesItsWordsFromTheConfirmTable) {
    struct Case { int Kind; std::string Title, Line1, Line2, Positive, Negative; };
    // Kinds 4 and 5 share their words, as do 6 and 7, so the kind cannot be told from the title.
    // Kind 8 is the exception to the file: its words are fixed in the program.
    const std::vector<Case> cases = {
        {1, "C8", "C9", "", "WindowOKButton", "WindowCancelButton"},
        {2, "C11", "C12", "", "WindowYesButton", "WindowNoButton"},
        {3, "C14", "C15", "C16", "WindowOKButton", "WindowCancelButton"},
        {4, "C18", "C19", "C20", "WindowOKButton", "WindowCancelButton"},
        {5, "C18", "C19", "C20", "WindowOKButton", "WindowCancelButton"},
        {6, "C4", "C5", "C6", "WindowOKButton", "WindowCancelButton"},
        {7, "C4", "C5", "C6", "WindowOKButton", "WindowCancelButton"},
        {8, "Profile Corrupted", "The saved profile has been corrupted.", "You must play from the beginning.",
         "WindowOKButton", "WindowCancelButton"},
        {9, "C22", "C23", "C24", "WindowYesButton", "WindowNoButton"},
    };
    ConfirmRig r;
    for (const Case& c : cases) {
        r.Confirm.ShowQuestion(static_cast<TConfirmKind>(c.Kind));
        EXPECT_EQ(r.Confirm.Title(), c.Title) << c.Kind;
        EXPECT_EQ(r.Confirm.Line1(), c.Line1) << c.Kind;
        EXPECT_EQ(r.Confirm.Line2(), c.Line2) << c.Kind;
        EXPECT_EQ(r.Confirm.PositiveButton()->ImageName, c.Positive) << c.Kind;
        EXPECT_EQ(r.Confirm.NegativeButton()->ImageName, c.Negative) << c.Kind;
        // The same two buttons serve every question, so their size must follow the new picture:
        // 100 wide for Yes, 120 for OK.
        EXPECT_EQ(r.Confirm.PositiveButton()->Width(), c.Positive == "WindowYesButton" ? 100 : 120);
    }
    // Buttons given explicitly win over the ones that belong to the kind: kind 1 would otherwise
    // show OK.
    r.Confirm.ShowQuestion(1, TPositiveButtonKind::pbYes, TNegativeButtonKind::nbCancel);
    EXPECT_EQ(r.Confirm.PositiveButton()->ImageName, "WindowYesButton");
    r.Confirm.ShowQuestion(0, TPositiveButtonKind::pbOK, TNegativeButtonKind::nbCancel);
    EXPECT_EQ(r.Confirm.Title(), "");
    EXPECT_EQ(ConfirmKindInfo(TConfirmKind::ckDeletePlayer).Backdrop, TConfirmBackdrop::cbPlayerList);
    EXPECT_EQ(ConfirmKindInfo(TConfirmKind::ckLeaveLevel).Backdrop, TConfirmBackdrop::cbLevel);
    EXPECT_EQ(ConfirmKindInfo(TConfirmKind::ckExitGame).Backdrop, TConfirmBackdrop::cbMainMenu);
}

TEST(GameConfirmWindow, AnswerReachesItsActionOnceEvenWhenClickedTwice) {
    for (bool positive : {true, false}) {
        ConfirmRig r;
        r.Confirm.ShowQuestion(TConfirmKind::ckLeaveLevel);
        // The drop from -150 to 226 at 55 a frame takes seven frames, so ten are enough to bring
        // the window to rest.
        r.Frames(10);
        EXPECT_EQ(r.Confirm.Window()->State(), TGameMenuWindow::TState::Shown);
        TGameButton* b = positive ? r.Confirm.PositiveButton() : r.Confirm.NegativeButton();
        TGameButton* other = positive ? r.Confirm.NegativeButton() : r.Confirm.PositiveButton();
        r.Click(b);
        r.Frames(1);  // sliding out; the buttons go with it
        r.Click(b);
        // The first answer closes the question for both buttons. Without that, a quick click on
        // the other one could add a second click to the log or turn the answer round.
        r.Click(other);
        r.Frames(20);
        const std::string p = positive ? "positive-click" : "negative-click";
        const std::string g = positive ? "gone-yes" : "gone-no";
        const std::string a = positive ? "yes6" : "no6";
        EXPECT_EQ(r.Log, (std::vector<std::string>{p, g, a}));
        EXPECT_TRUE(r.Confirm.Window()->IsHidden());
    }
}

TEST(ConfirmAnswers, AQuestionIsAnsweredByOnePartOnly) {
    // A second part wiring the same question would silently replace the first one's answers.
    TConfirmAnswers answers;
    std::string log;
    answers.SetActions(TConfirmKind::ckExitGame, [&] { log += "quit"; }, nullptr);
    EXPECT_THROW(answers.SetActions(TConfirmKind::ckExitGame, [&] { log += "other"; }, nullptr), std::logic_error);
    // A call that fills only the empty half is refused too: a question belongs to whoever set it
    // first. The log at the end holds no "other", so the refused calls left the first actions in
    // place.
    EXPECT_THROW(answers.SetActions(TConfirmKind::ckExitGame, nullptr, [&] { log += "other"; }), std::logic_error);
    answers.SetActions(TConfirmKind::ckNameEntry, nullptr, [&] { log += "back"; });
    answers.Deliver(static_cast<std::uint8_t>(TConfirmKind::ckExitGame), true);
    answers.Deliver(static_cast<std::uint8_t>(TConfirmKind::ckNameEntry), false);
    answers.Deliver(static_cast<std::uint8_t>(TConfirmKind::ckNameEntry), true);  // no action: nothing
    EXPECT_EQ(log, "quitback");
}

TEST(GameConfirmWindow, ButtonsRideWithTheWindow) {
    ConfirmRig r;
    r.Confirm.ShowQuestion(TConfirmKind::ckExitGame);
    r.Frames(1);
    // One frame in, the window is at -150 + 55 = -95. The buttons keep fixed offsets from its
    // corner, (53, 102) and (177, 102), and must be moved with it every frame, or clicks would
    // land beside the picture.
    EXPECT_EQ(r.Confirm.Window()->Pos(), (TPoint{235, -95}));
    EXPECT_EQ(r.Confirm.PositiveButton()->Left, 235 + 53);
    EXPECT_EQ(r.Confirm.PositiveButton()->Top, -95 + 102);
    r.Frames(20);
    EXPECT_EQ(r.Confirm.NegativeButton()->Left, 235 + 177);
    EXPECT_EQ(r.Confirm.NegativeButton()->Top, 226 + 102);
    // A second question after the first one has gone asks afresh.
    r.Click(r.Confirm.NegativeButton());
    r.Frames(20);
    // The block against a second answer must be lifted by a new question; if it were not, this
    // click would be ignored and the log would still end in "no1".
    r.Confirm.ShowQuestion(TConfirmKind::ckExitGame);
    r.Frames(20);
    r.Click(r.Confirm.PositiveButton());
    r.Frames(20);
    EXPECT_EQ(r.Log.back(), "yes1");
    EXPECT_EQ(std::count(r.Log.begin(), r.Log.end(), "no1"), 1);
}

TEST(GameConfirmWindow, LaysOutTitleAndDescriptions) {
    ConfirmRig r;
    r.Confirm.ShowQuestion(TConfirmKind::ckNameEntry);  // two description lines
    r.Frames(20);
    const int titleW = r.Font.GetTextWidth("C14", -1, 1.0);
    const int lineW = r.Font.GetTextWidth("C15", -1, 0.85);
    const TConfirmTextLayout l = r.Confirm.TextLayout();
    // The title is centred in a box 268 wide that starts 48 from the window's left edge. The
    // description lines use their own box, 311 wide from 20, and are measured at scale 0.85.
    EXPECT_EQ(l.Title, (TPoint{235 + 48 + (268 - titleW) / 2, 226 + 22}));
    // Two lines 20 apart about +70, a little below the middle of the box, clear of the ribbon.
    EXPECT_EQ(l.Line1, (TPoint{235 + 20 + (311 - lineW) / 2, 226 + 66 - 10 + 4}));
    EXPECT_EQ(l.Line2, (TPoint{l.Line1.X, 226 + 66 + 10 + 4}));

    // One frame: the window, two buttons, then the letters: black shadow, yellow title, lines.
    r.TakeCalls();
    r.Controls.Clear();
    r.Frames(1);
    const auto calls = r.TakeCalls();
    // Each text has three letters and each letter is one call. The shadow therefore starts at call
    // 3, the title at 6, the first line at 9 and the second at 12; the indices below depend on it.
    ASSERT_EQ(calls.size(), 3u + 3 + 3 + 3 + 3);
    EXPECT_TRUE(r.IsImage(calls[0], "ConfirmWindow"));
    EXPECT_EQ(r.Controls.Buttons.size(), 2u);
    EXPECT_TRUE(r.IsImage(calls[3], "GlobalFontWhite"));
    EXPECT_EQ((std::vector<int>{calls[3].R, calls[3].G, calls[3].B, calls[3].A}), (std::vector<int>{0, 0, 0, 150}));
    EXPECT_TRUE(r.IsImage(calls[6], "GlobalFontYellow"));
    EXPECT_EQ(calls[6].A, 255);
    // The shadow lies 1 to the right of the title and 2 below it, and is drawn first so that the
    // title covers it.
    EXPECT_DOUBLE_EQ(calls[3].DstX - calls[6].DstX, 1);
    EXPECT_DOUBLE_EQ(calls[3].DstY - calls[6].DstY, 2);
    EXPECT_TRUE(r.IsImage(calls[9], "GlobalFontWhite"));
    EXPECT_EQ(calls[9].R, 255);
    EXPECT_NEAR(calls[9].DstW, 19 * 0.85, 1e-9);
    EXPECT_DOUBLE_EQ(calls[12].DstY - calls[9].DstY, 20);

    // One line only: on the description box's middle line.
    r.Confirm.ShowQuestion(TConfirmKind::ckExitGame);
    r.Frames(20);
    // A single line sits at 226 + 66 = 292, without the 10 up and the 4 down that a pair gets.
    EXPECT_EQ(r.Confirm.TextLayout().Line1.Y, 226 + 66);

    // Hidden: nothing at all.
    r.Confirm.Window()->HideNow();
    r.TakeCalls();
    r.Frames(1);
    EXPECT_TRUE(r.TakeCalls().empty());
}

TEST(GameConfirmWindow, AMessageLineTooLongForTheBoxShrinksToFitDownToAFloor) {
    ConfirmRig r;
    struct Case {
        std::string Line;
        bool Shrinks;
    };
    // The first line fits at the normal scale. Longer ones are reduced until they fit the 311-wide
    // box with 8 to spare, but never below MinDescScale, where the text stays readable at the
    // price of being too wide.
    for (const Case& c : {Case{"YOUR PROGRESS IS SAFE", false}, Case{"THE PLAYER LIST: THE DISK IS FULL NOW, SORRY", true},
                          Case{std::string(80, 'W'), true}}) {
        r.Confirm.ShowMessage(TConfirmKind::ckSaveFailed, "T", c.Line, "", true);
        const double scale = r.Confirm.LineScale(c.Line);
        EXPECT_EQ(scale < TGameConfirmWindow::DescScale, c.Shrinks) << c.Line;
        EXPECT_GE(scale, TGameConfirmWindow::MinDescScale) << c.Line;
        // At the floor the line may still be wider than the box, so its width is checked only
        // above it.
        if (c.Shrinks && scale > TGameConfirmWindow::MinDescScale) {
            EXPECT_LE(r.Font.GetTextWidth(c.Line, -1, scale), 311 - 8) << c.Line;
        }
    }
}

TEST(GameConfirmWindow, TitleWiderThanItsBoxStartsLeftOfIt) {
    ConfirmRig r("WWWWWWWWWWWWWWWWWWWW");
    r.Confirm.ShowQuestion(TConfirmKind::ckExitGame);
    r.Frames(20);
    const int w = r.Font.GetTextWidth(r.Confirm.Title(), -1, 1.0);
    // Makes sure the text really is too wide in this font; otherwise the check below would say
    // nothing about an overflow.
    ASSERT_GT(w, 268);
    // Titles are not shrunk, and the same centring formula goes negative: a width of 300 gives
    // (268 - 300) / 2 = -16, so the title spills over both sides of its box evenly.
    EXPECT_EQ(r.Confirm.TextLayout().Title.X, 235 + 48 + (268 - w) / 2);
    EXPECT_LT(r.Confirm.TextLayout().Title.X, 235 + 48);
}
