#include <gtest/gtest.h>

#include <map>

#include "UiTestSupport.h"
#include "ui/GameConfirmWindowClass.h"
#include "ui/GameMenuWindowClass.h"
#include "ui/ScreenDarkenerClass.h"
#include "ui/WidgetRegistry.h"

namespace {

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
    int frames = 0;
    while (w.State() != state && frames < 1000) {
        w.Advance();
        ++frames;
    }
    return frames;
}

}  // namespace

TEST(GameMenuWindow, SlidesInStaysAndSlidesOut) {
    TGameMenuWindow w;  // defaults: shown at (220, 140), from X -400, 65 px per frame
    WindowLog log;
    log.Wire(w);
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
    for (int i = 0; i < 499; ++i) w.Advance();
    EXPECT_EQ(std::count(log.Events.begin(), log.Events.end(), "timer"), 0);
    w.Advance();
    for (int i = 0; i < 600; ++i) w.Advance();
    EXPECT_EQ(std::count(log.Events.begin(), log.Events.end(), "timer"), 1);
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
    w.Advance();
    w.Draw();
    auto calls = r.TakeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_DOUBLE_EQ(calls[0].DstX, -335);
    w.HideNow();
    EXPECT_TRUE(w.Tag.empty());
    EXPECT_EQ(w.Pos(), (TPoint{-400, -400}));
    EXPECT_EQ(log.Positions.back(), (TPoint{-400, -400}));
    EXPECT_TRUE(w.IsHidden());
}

TEST(ScreenDarkener, DarkensLightensAndDrawsTheBlackSheet) {
    TUiRig r;
    r.AddImage("BlackRect", 400, 300);
    TScreenDarkener d;
    d.OmgImgList = &r.Images;
    d.Draw();
    EXPECT_TRUE(r.TakeCalls().empty());
    d.Darken();
    std::vector<int> alphas;
    for (int i = 0; i < 8; ++i) {
        d.Draw();
        alphas.push_back(d.Alpha());
    }
    EXPECT_EQ(alphas, (std::vector<int>{40, 60, 80, 100, 120, 140, 140, 140}));
    const auto calls = r.TakeCalls();
    EXPECT_DOUBLE_EQ(calls.back().DstW, 800);
    EXPECT_DOUBLE_EQ(calls.back().DstH, 600);
    EXPECT_EQ(calls.back().A, 140);
    d.Darken();  // already fully dark: stays
    EXPECT_EQ(d.Alpha(), 140);
    d.Lighten();
    for (int i = 0; i < 10; ++i) d.Draw();
    EXPECT_EQ(d.Alpha(), 0);
    d.DarkNow();
    EXPECT_EQ(d.Alpha(), 140);
    d.Off();
    d.Draw();
    d.Darken();  // an idle darkener starts again from the faint end
    EXPECT_EQ(d.Alpha(), 20);
}

namespace {

struct FakeTexts : IConfirmTexts {
    std::map<int, std::string> Replaced;
    std::string ConfirmText(int n) const override {
        if (auto it = Replaced.find(n); it != Replaced.end()) return it->second;
        return n >= 1 && n <= 24 ? "C" + std::to_string(n) : "";
    }
};

// Every letter 10 px wide at scale 1; records what it was asked to draw.
struct FakePainter : ITextPainter {
    struct Drawn { int X, Y, Mode, Alpha; double Scale; std::string Text; };
    std::vector<Drawn> Lines;
    void DrawText(int x, int y, int mode, int, int alpha, int, double scale, const std::string& text) override {
        Lines.push_back({x, y, mode, alpha, scale, text});
    }
    int GetTextWidth(const std::string& text, int, double scale) override {
        return Round(10.0 * scale * static_cast<double>(text.size()));
    }
};

struct ConfirmRig : TUiRig {
    FakeTexts Texts;
    FakePainter Painter;
    TGameConfirmWindow Confirm;
    TConfirmAnswers Answers;
    std::vector<std::string> Log;
    ConfirmRig() {
        AddImage("ConfirmWindow", 351, 150);
        AddImage("WindowOKButton", 120, 40, 1, 2);
        AddImage("WindowCancelButton", 120, 40, 1, 2);
        AddImage("WindowYesButton", 100, 36);
        AddImage("WindowNoButton", 100, 36);
        Confirm.OmgImgList = &Images;
        Confirm.GlobGameText = &Painter;
        Confirm.TextStringsComp = &Texts;
        Confirm.Left = 235;
        Confirm.Top = 226;
        Confirm.CreateParts();
        Confirm.TakeSizes();
        Confirm.OnPositiveButtonClick = [this](TComponent*) { Log.push_back("positive-click"); };
        Confirm.OnNegativeButtonClick = [this](TComponent*) { Log.push_back("negative-click"); };
        Confirm.OnHidingComplete = [this](TComponent*, bool yes) {
            Log.push_back(yes ? "gone-yes" : "gone-no");
            Answers.Deliver(Confirm.Kind(), yes);
        };
        for (int k = 1; k < ConfirmKindCount; ++k)
            Answers.SetActions(
                static_cast<TConfirmKind>(k), [this, k] { Log.push_back("yes" + std::to_string(k)); },
                [this, k] { Log.push_back("no" + std::to_string(k)); });
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Confirm.Draw();
    }
    void Click(TGameButton* b) {
        const int x = b->Left + b->Width() / 2, y = b->Top + b->Height() / 2;
        Confirm.MouseMove(x, y);
        Confirm.MouseDown(x, y, TMouseButton::mbLeft);
        Confirm.MouseUp(x, y);
    }
};

}  // namespace

TEST(GameConfirmWindow, EveryKindTakesItsWordsFromTheConfirmTable) {
    struct Case { int Kind; std::string Title, Line1, Line2, Positive, Negative; };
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
        EXPECT_EQ(r.Confirm.PositiveButton()->Width(), c.Positive == "WindowYesButton" ? 100 : 120);
    }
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
        r.Frames(10);
        EXPECT_EQ(r.Confirm.Window()->State(), TGameMenuWindow::TState::Shown);
        TGameButton* b = positive ? r.Confirm.PositiveButton() : r.Confirm.NegativeButton();
        TGameButton* other = positive ? r.Confirm.NegativeButton() : r.Confirm.PositiveButton();
        r.Click(b);
        r.Frames(1);  // sliding out; the buttons go with it
        r.Click(b);
        r.Click(other);
        r.Frames(20);
        const std::string p = positive ? "positive-click" : "negative-click";
        const std::string g = positive ? "gone-yes" : "gone-no";
        const std::string a = positive ? "yes6" : "no6";
        EXPECT_EQ(r.Log, (std::vector<std::string>{p, g, a}));
        EXPECT_TRUE(r.Confirm.Window()->IsHidden());
    }
}

TEST(GameConfirmWindow, ButtonsRideWithTheWindow) {
    ConfirmRig r;
    r.Confirm.ShowQuestion(TConfirmKind::ckExitGame);
    r.Frames(1);
    EXPECT_EQ(r.Confirm.Window()->Pos(), (TPoint{235, -95}));
    EXPECT_EQ(r.Confirm.PositiveButton()->Left, 235 + 53);
    EXPECT_EQ(r.Confirm.PositiveButton()->Top, -95 + 102);
    r.Frames(20);
    EXPECT_EQ(r.Confirm.NegativeButton()->Left, 235 + 177);
    EXPECT_EQ(r.Confirm.NegativeButton()->Top, 226 + 102);
    // A second question after the first one has gone asks afresh.
    r.Click(r.Confirm.NegativeButton());
    r.Frames(20);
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
    r.Painter.Lines.clear();
    r.TakeCalls();
    WidgetRegistry().BeginFrame();
    r.Frames(1);
    const auto calls = r.TakeCalls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_TRUE(r.IsImage(calls[0], "ConfirmWindow"));
    EXPECT_EQ(WidgetRegistry().Buttons().size(), 2u);
    WidgetRegistry().BeginFrame();
    // Title "C14" is 30 wide: 235 + 48 + 119 = 402; lines 19.5 -> 20 wide: 235 + 20 + 145.
    ASSERT_EQ(r.Painter.Lines.size(), 4u);
    const auto& l = r.Painter.Lines;
    EXPECT_EQ(l[0].Text, "C14");
    EXPECT_EQ((std::vector<int>{l[0].X, l[0].Y, l[0].Mode, l[0].Alpha}), (std::vector<int>{403, 250, 2, 150}));
    EXPECT_EQ((std::vector<int>{l[1].X, l[1].Y, l[1].Mode, l[1].Alpha}), (std::vector<int>{402, 248, 1, 255}));
    EXPECT_EQ((std::vector<int>{l[2].X, l[2].Y, l[2].Mode}), (std::vector<int>{400, 282, 0}));
    EXPECT_EQ((std::vector<int>{l[3].X, l[3].Y, l[3].Mode}), (std::vector<int>{400, 302, 0}));
    EXPECT_DOUBLE_EQ(l[3].Scale, 0.65);

    // One line only: centred on the description box's middle line.
    r.Confirm.ShowQuestion(TConfirmKind::ckExitGame);
    r.Frames(20);
    EXPECT_EQ(r.Confirm.TextLayout().Line1.Y, 226 + 66);
    // A title wider than the title box starts left of it: 300 wide, (268 - 300) / 2 = -16.
    r.Texts.Replaced[8] = std::string(30, 'W');
    r.Confirm.ShowQuestion(TConfirmKind::ckExitGame);
    r.Frames(20);
    EXPECT_EQ(r.Confirm.TextLayout().Title.X, 235 + 48 - 16);
    // Hidden: nothing at all.
    r.Confirm.Window()->HideNow();
    r.TakeCalls();
    r.Painter.Lines.clear();
    r.Frames(1);
    EXPECT_TRUE(r.TakeCalls().empty());
    EXPECT_TRUE(r.Painter.Lines.empty());
}
