// The front end: the main menu and its picture, the high-score table, the credits, the help
// pages, the extras page and the in-game menu, and Play with its profile questions.
#include "app/frontend/FrontEndController.h"

#include <string>
#include <utility>

#include "app/FormSeams.h"
#include "app/FormShell.h"
#include "app/frontend/FrontEndParts.h"
#include "app/frontend/MenuWidgets.h"
#include "core/GeneralRoutines.h"
#include "core/GlobalGameTextClass.h"
#include "core/TextStringsClass.h"
#include "core/VisibleControls.h"
#include "progress/GameOptionsClass.h"
#include "progress/HighScoresClass.h"
#include "progress/NameInputClass.h"
#include "progress/SavedProgressClass.h"
#include "render/OmegaImageListClass.h"
#include "story/CreditLinesClass.h"
#include "story/HelpPagesClass.h"
#include "story/URLClass.h"
#include "ui/GameButtonClass.h"
#include "ui/GameMenuWindowClass.h"
#include "ui/ScreenDarkenerClass.h"

namespace {
// The menu panel's room for the greeting line ("Hello, NAME!").
constexpr int GreetingWidth = 205;
using S = TGameSceneValues;
using K = TConfirmKind;
}  // namespace

// The methods below keep their state in what Svc leads to. InGameMenuFrom, for one, is written by
// OpenInGameMenu and read again by InGameMenuClosed, HelpDoneClicked and the form's own answers to
// the leaving questions.
TFrontEndController::TFrontEndController(TServices services) : Svc(std::move(services)) {}

// ---- main menu ----------------------------------------------------------------------------------

bool TFrontEndController::ExtrasOffered() const { return !Svc.Texts.ExtrasLink(1).empty(); }

void TFrontEndController::PlaceMenuButtons(TPoint bar) {
    TMenuParts& m = Svc.Parts.Menu;
    m.ChangePlayer.Left = bar.X + 21;
    m.ChangePlayer.Top = bar.Y + 6;
    m.Options.Left = bar.X + 391;
    m.Options.Top = bar.Y + 10;
    m.HighScores.Left = bar.X + 499;
    m.HighScores.Top = bar.Y + 10;
    m.Help.Left = bar.X + 238;
    m.Help.Top = bar.Y + 10;
    // ExtrasOffered looks at the first link alone. Without it Extras is hidden and parked off the
    // screen, and Exit moves into its slot: with the bar at x 10, Exit lies at 706 beside Extras
    // and at 606 without it.
    const bool extras = ExtrasOffered();
    m.Extras.Visible = extras;
    m.Extras.Left = extras ? bar.X + 596 : -999;
    m.Extras.Top = extras ? bar.Y + 10 : -999;
    m.Exit.Left = bar.X + (extras ? 696 : 596);
    m.Exit.Top = bar.Y + 10;
}

void TFrontEndController::SlideMenuPanelsIn() {
    Svc.Parts.Menu.BottomBar.Show();
    Svc.Parts.Menu.TopBar.Show();
}

void TFrontEndController::MenuMouseMove(int x, int y) {
    TMenuParts& m = Svc.Parts.Menu;
    // The same seven buttons stand in all three pointer methods and must stay alike, or a button
    // could be pressed and never released. Extras may be listed even when it is not offered, since
    // its place at -999 is out of the pointer's reach.
    ButtonsMove(x, y, m.ChangePlayer, m.Play, m.Options, m.HighScores, m.Extras, m.Exit, m.Help);
}
void TFrontEndController::MenuMouseDown(int x, int y, TMouseButton b) {
    TMenuParts& m = Svc.Parts.Menu;
    ButtonsDown(x, y, b, m.ChangePlayer, m.Play, m.Options, m.HighScores, m.Extras, m.Exit, m.Help);
}
void TFrontEndController::MenuMouseUp(int x, int y) {
    TMenuParts& m = Svc.Parts.Menu;
    ButtonsUp(x, y, m.ChangePlayer, m.Play, m.Options, m.HighScores, m.Extras, m.Exit, m.Help);
}

// ---- high scores and credits --------------------------------------------------------------------

void TFrontEndController::DrawInfoTitle(TPoint win, const std::string& title) {
    // Centred on the window's ribbon ((x, y) of DrawText is the middle of the first letter).
    const int x = win.X + 175 - Svc.Text.GetTextWidth(title, 1, 1.0) / 2 +
                  Round(Svc.Text.OrigLetterWidth / 2.0);
    // The shadow goes first, one pixel right and two down, so that the title lies over it. For a
    // text 100 wide and letters 20 wide, x is win.X + 175 - 50 + 10 = win.X + 135.
    Svc.Text.DrawText(x + 1, win.Y + 23, 2, 0, 150, 1, 1.0, title);
    Svc.Text.DrawText(x, win.Y + 21, 1, 0, 255, 1, 1.0, title);
}

void TFrontEndController::HighScoresFrame() {
    TInfoParts& p = Svc.Parts.Info;
    DrawMenuPicture(false);
    Svc.Darkener.Update();
    // Advance may end the slide, whose handler changes the scene back to the menu. Hence the check
    // for a hidden window below: nothing more of the window is drawn in that frame.
    p.HighScoreWindow.Advance();
    p.HighScoreWindow.Draw();
    if (p.HighScoreWindow.IsHidden()) return;
    p.HighScoreOK.Draw();
    const TPoint w = p.HighScoreWindow.Pos();
    DrawInfoTitle(w, Svc.Texts.GameText(9));
    // Five lines spread over the window down to its button, a rule between each two.
    constexpr int step = 38, first = 80;
    // (The rule lies 28 pixels below the top of its picture: halfway between entry i and i + 1.)
    constexpr int ruleInPicture = 28;
    // For i = 1 the picture's top is at 80 + 19 - 28 = 71, which puts its rule at 99, midway
    // between the entries at 80 and 118.
    for (int i = 1; i <= 4; ++i)
        Svc.Images.DrawFrame("HighScoreLine", w.X + 49,
                                     w.Y + first + step * (i - 1) + step / 2 - ruleInPicture, 0);
    // Entries are numbered from 1. The fifth lies at 80 + 4 * 38 = 232, just above the button at
    // 259; more entries would run into it.
    for (int n = 1; n <= THighScores::EntryCount; ++n) {
        const THighScoreEntry& e = Svc.Scores.Entry(n);
        const std::string line = std::to_string(n) + ". " + e.Name + " - " + std::to_string(e.Score);
        Svc.Text.DrawText(w.X + 62, w.Y + first + step * (n - 1), 0, 236, 240, -1, 0.85, line);
    }
}

void TFrontEndController::CreditsFrame() {
    TInfoParts& p = Svc.Parts.Info;
    // What lies behind the window must match where it closes to: the paused level when the in-game
    // options opened it, otherwise the menu.
    if (Svc.CreditsOpenedFrom == S::gsInGameOptions) Svc.DrawLevelPicture();
    else DrawMenuPicture(false);
    Svc.Darkener.Update();
    p.CreditsWindow.Advance();
    p.CreditsWindow.Draw();
    if (p.CreditsWindow.IsHidden()) return;
    p.CreditsDone.Draw();
    DrawInfoTitle(p.CreditsWindow.Pos(), Svc.Texts.GameText(7));
    Svc.Credits.Draw();
}

// ---- help and extras ----------------------------------------------------------------------------

void TFrontEndController::HelpFrame() {
    TInfoParts& p = Svc.Parts.Info;
    Svc.Help.Update();
    p.HelpPrev.Draw();
    p.HelpDone.Draw();
    p.HelpNext.Draw();
    Svc.DrawScreenDust();
}

void TFrontEndController::HelpDoneClicked() {
    if (Svc.HelpOpenedFrom == S::gsInGameMenu) {
        // Help from the in-game menu returns to play and not to that menu, so the pause made in
        // OpenInGameMenu has to end here.
        Svc.Shell.SetScene(Svc.InGameMenuFrom);
        Svc.Darkener.Off();
        Svc.ResumeLevel();
    } else {
        Svc.Shell.StartTransition(S::gsMenu);
    }
}

void TFrontEndController::OpenExtrasLink(int n) {
    const std::string link = Svc.Texts.ExtrasLink(n);
    const std::string page = ExtrasPagePath(link, Svc.ExeFolder);
    // An empty path means that the link is no page on disk and is opened as a web address. Both
    // fields are set in either branch because the URL object is shared: after a file link, an
    // address would otherwise still be opened as a file.
    if (!page.empty()) {
        Svc.Url.URLType = TURLType::utFile;
        Svc.Url.URL = page;
    } else {
        Svc.Url.URLType = TURLType::utHttp;
        Svc.Url.URL = link;
    }
    Svc.Url.Open();  // a link that does not open says nothing
}

void TFrontEndController::ExtrasFrame() {
    TInfoParts& p = Svc.Parts.Info;
    Svc.Shell.DrawLateImage("Extras", 0, 0, true);
    // Checked each frame against the texts, so a link left empty shows no button.
    p.ExtrasLink1.Visible = !Svc.Texts.ExtrasLink(1).empty();
    p.ExtrasLink2.Visible = !Svc.Texts.ExtrasLink(2).empty();
    p.ExtrasLink1.Draw();
    p.ExtrasLink2.Draw();
    p.ExtrasDone.Draw();
}

// ---- in-game menu -------------------------------------------------------------------------------

void TFrontEndController::PlaceInGameButtons(TPoint pos) {
    TInGameMenuParts& p = Svc.Parts.InGame;
    // Heights and buttons are paired by index, so both arrays must keep one order. The gaps are
    // uneven (54, 57, 55, 62), hence a table and not a step. With the window at (296, 69), Resume
    // lies at (360, 242).
    const int ys[5] = {173, 227, 284, 339, 401};
    TGameButton* bs[5] = {&p.Resume, &p.Restart, &p.Options, &p.Help, &p.ToMap};
    for (int i = 0; i < 5; ++i) {
        bs[i]->Left = pos.X + 64;
        bs[i]->Top = pos.Y + ys[i];
    }
}

void TFrontEndController::InGameMenuFrame() {
    TInGameMenuParts& p = Svc.Parts.InGame;
    Svc.DrawLevelPicture();
    Svc.Darkener.Update();
    p.Window.Advance();
    p.Window.Draw();
    if (p.Window.IsHidden()) return;
    for (TGameButton* b : {&p.Resume, &p.Restart, &p.Options, &p.Help, &p.ToMap}) b->Draw();
}

bool TFrontEndController::InGameMenuOpen() const {
    // True only when the window has come to rest, so the menu's buttons do nothing during a slide.
    return Svc.Parts.InGame.Window.State() == TGameMenuWindow::TState::Shown;
}

void TFrontEndController::InGameMenuClosed() {
    TInGameMenuParts& p = Svc.Parts.InGame;
    // Copied before the scene changes, since the tag is needed again afterwards to tell a restart
    // from a resume.
    const std::string tag = p.Window.Tag;
    if (tag != "RESUME_GAME" && tag != "RESTART_GAME") return;  // the options or the map took over
    Svc.Shell.SetScene(Svc.InGameMenuFrom);
    // The level's scene is set first and the same level is then started anew in it. StartLevel may
    // be unset, in which case a restart only returns to the level.
    if (tag == "RESTART_GAME" && Svc.StartLevel) Svc.StartLevel(Svc.CurrentIsland, Svc.CurrentLevel);
}

void TFrontEndController::DrawMenuPicture(bool interactive) {
    TMenuParts& m = Svc.Parts.Menu;
    TOmegaImageList& images = Svc.Images;
    m.BottomBar.Draw();
    m.TopBar.Draw();
    m.TopSwing.Step();
    // A fifth of a degree per frame makes a full turn in 1800 frames. Subtracting 360 keeps the
    // remainder, so the turn does not jump: 360.1 becomes 0.1.
    m.SpiralAngle += 0.2;
    if (m.SpiralAngle >= 360) m.SpiralAngle -= 360;
    Svc.Shell.DrawLateImage("MenuBG", 0, 0, true);
    images.DrawFrameEx("Spiral", 251, 151, 0, 2, 255, 255, 255, 20, 3.5, 3.5, 0.5, 0.5, m.SpiralAngle);
    images.DrawFrameEx("MenuCharacters", 389, 203, 0, 0, 255, 255, 255, 255, 1, 1, 0.96, 0.5, 0);
    const TPoint bar = m.BottomBar.GetPos();
    images.DrawFrame("MenuPanel", bar.X, bar.Y, 0);
    for (TGameButton* b : {&m.ChangePlayer, &m.Play, &m.Options, &m.HighScores, &m.Extras, &m.Exit, &m.Help}) b->Draw();
    images.DrawFrameEx("MenuPanel_Top", 391, m.TopBar.GetPos().Y - 10, 0, 0, 255, 255, 255, 255, 1, 1, 0.5, -50,
                       m.TopSwing.Value);
    Svc.DrawMenuShine();
    if (!Svc.CurrentName.empty()) {
        const std::string greeting = Svc.Texts.GameText(5) + Svc.CurrentName + "!";
        // A long name shrinks the line to the panel's width instead of losing its last letters.
        const double fullScale = Svc.Input ? Svc.Input->LetterSizeRatio : 0.95;
        const int fullWidth = Svc.Text.GetTextWidth(greeting, -1, fullScale);
        // A greeting 300 wide at scale 0.95 gets 0.95 * 203 / 300, about 0.64, and ends two pixels
        // inside the panel. The division is reached only for widths above 205, so never with zero.
        const double scale = fullWidth > GreetingWidth ? fullScale * (GreetingWidth - 2) / fullWidth : fullScale;
        Svc.Text.DrawText(bar.X + 24, bar.Y - 11, 2, GreetingWidth, 250, -1, scale, greeting);
        Svc.Text.DrawText(bar.X + 23, bar.Y - 13, 0, GreetingWidth, 250, -1, scale, greeting);
    }
    Svc.DrawScreenDust();
    if (Svc.IsNewerWindows) {
        // The notice moves towards its target a little each frame; PlayClicked sets the target to
        // 0, which makes it fade out.
        ApproachInt(Svc.NoticeAlpha, 25, Svc.NoticeTargetAlpha);
        if (Svc.NoticeAlpha > 0)
            images.DrawFrameEx("Win8Notice", 7, 162, 0, 0, 255, 255, 255, Svc.NoticeAlpha, 1, 1, 0, 0, 0);
    }
    // Under a window the menu's buttons do not answer.
    if (!interactive) Svc.Controls.Clear();
}

void TFrontEndController::PlayClicked() {
    // Set back before the checks, so that leaving early for a question does not keep the mode of
    // an earlier game.
    Svc.RelaxedMode = TRelaxedMode::rmNo;
    Svc.Options.WinVerNoticeShown = true;
    Svc.NoticeTargetAlpha = 0;
    // Corrupted progress is asked about first, because the relaxed mode checked next is read from
    // that same progress.
    if (Svc.ProgressCorrupted) {
        Svc.AskConfirm(K::ckProfileCorrupted);
        return;
    }
    if (Svc.Progress.RelaxedMode() == TRelaxedMode::rmNotInitialized) {
        Svc.AskConfirm(K::ckRelaxedMode);
        return;
    }
    Svc.RelaxedMode = Svc.Progress.RelaxedMode();
    if (Svc.EnterMap) Svc.EnterMap();
}

void TFrontEndController::OpenInGameMenu() {
    const S from = Svc.Shell.CurrentScene();
    // A second call while the menu is open finds gsInGameMenu here and returns, so the remembered
    // scene is not overwritten and the level is not paused twice.
    if (from != S::gsMainGame && from != S::gsBonusStage) return;
    Svc.InGameMenuFrom = from;
    TInGameMenuParts& p = Svc.Parts.InGame;
    p.Restart.Enabled = from != S::gsBonusStage;
    Svc.PauseLevel();
    // A tag left from the last closing, such as RESTART_GAME, would otherwise be acted on when the
    // window is put away without a new one.
    p.Window.Tag.clear();
    Svc.Shell.SetScene(S::gsInGameMenu);
    // Shown after the scene change, as InGameMenuFrame is what moves the window in.
    p.Window.Show();
}
