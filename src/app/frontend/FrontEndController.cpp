// The front-end scenes: the main menu, the high-score table, the credits, the help pages, the
// extras page and the in-game menu, with the questions they ask (quit, leave the level,
// close during a level).
#include <filesystem>
#include <tuple>

#include "app/FormShell.h"
#include "app/UMain.h"
#include "app/frontend/MenuWidgets.h"
#include "app/frontend/FrontEndController.h"
#include "app/frontend/FrontEndParts.h"
#include "app/frontend/PlayersController.h"
#include "app/level/LevelController.h"
#include "core/GeneralRoutines.h"
#include "core/GlobalGameTextClass.h"
#include "core/TextStringsClass.h"
#include "platform/WindowLoop.h"
#include "progress/GameOptionsClass.h"
#include "progress/HighScoresClass.h"
#include "progress/NameInputClass.h"
#include "progress/NameListClass.h"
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

template <typename... B>
void ButtonsMove(int x, int y, B&... b) {
    (b.MouseMove(x, y), ...);
}
template <typename... B>
void ButtonsDown(int x, int y, TMouseButton m, B&... b) {
    (b.MouseDown(x, y, m), ...);
}
template <typename... B>
void ButtonsUp(int x, int y, B&... b) {
    (b.MouseUp(x, y), ...);
}

// The pointer of a screen whose only widgets are buttons: `buttons` gives them as a tuple of
// references, and every move, press and release goes to each of them.
template <typename Buttons>
void ConnectButtonPointer(TWiring& wiring, TSceneHandlers& scene, Buttons buttons) {
    wiring.Connect(scene.MouseMove, "FrontEnd", 0, [buttons](int x, int y) {
        std::apply([&](auto&... b) { ButtonsMove(x, y, b...); }, buttons());
    });
    wiring.Connect(scene.MouseDown, "FrontEnd", 0, [buttons](int x, int y, TMouseButton m) {
        std::apply([&](auto&... b) { ButtonsDown(x, y, m, b...); }, buttons());
    });
    wiring.Connect(scene.MouseUp, "FrontEnd", 0, [buttons](int x, int y, TMouseButton) {
        std::apply([&](auto&... b) { ButtonsUp(x, y, b...); }, buttons());
    });
}

bool ExtrasOffered(const TFormMain& f) { return f.TextStrings && !f.TextStrings->ExtrasLink(1).empty(); }

// ---- main menu ----------------------------------------------------------------------------------

void PlaceMenuButtons(TFormMain& f, TPoint bar) {
    TMenuParts& m = f.FrontEnd->Menu;
    m.ChangePlayer.Left = bar.X + 21;
    m.ChangePlayer.Top = bar.Y + 6;
    m.Options.Left = bar.X + 391;
    m.Options.Top = bar.Y + 10;
    m.HighScores.Left = bar.X + 499;
    m.HighScores.Top = bar.Y + 10;
    m.Help.Left = bar.X + 238;
    m.Help.Top = bar.Y + 10;
    const bool extras = ExtrasOffered(f);
    m.Extras.Visible = extras;
    m.Extras.Left = extras ? bar.X + 596 : -999;
    m.Extras.Top = extras ? bar.Y + 10 : -999;
    m.Exit.Left = bar.X + (extras ? 696 : 596);
    m.Exit.Top = bar.Y + 10;
}

void SlideMenuPanelsIn(TFormMain& f) {
    f.FrontEnd->Menu.BottomBar.Show();
    f.FrontEnd->Menu.TopBar.Show();
}

void MenuMouseMove(TFormMain& f, int x, int y) {
    TMenuParts& m = f.FrontEnd->Menu;
    ButtonsMove(x, y, m.ChangePlayer, m.Play, m.Options, m.HighScores, m.Extras, m.Exit, m.Help);
}
void MenuMouseDown(TFormMain& f, int x, int y, TMouseButton b) {
    TMenuParts& m = f.FrontEnd->Menu;
    ButtonsDown(x, y, b, m.ChangePlayer, m.Play, m.Options, m.HighScores, m.Extras, m.Exit, m.Help);
}
void MenuMouseUp(TFormMain& f, int x, int y) {
    TMenuParts& m = f.FrontEnd->Menu;
    ButtonsUp(x, y, m.ChangePlayer, m.Play, m.Options, m.HighScores, m.Extras, m.Exit, m.Help);
}

// ---- high scores and credits --------------------------------------------------------------------

void DrawInfoTitle(TFormMain& f, TPoint win, const std::string& title) {
    // Centred on the window's ribbon ((x, y) of DrawText is the middle of the first letter).
    const int x = win.X + 175 - f.GlobGameText->GetTextWidth(title, 1, 1.0) / 2 +
                  Round(f.GlobGameText->OrigLetterWidth / 2.0);
    f.GlobGameText->DrawText(x + 1, win.Y + 23, 2, 0, 150, 1, 1.0, title);
    f.GlobGameText->DrawText(x, win.Y + 21, 1, 0, 255, 1, 1.0, title);
}

void HighScoresFrame(TFormMain& f) {
    TInfoParts& p = f.FrontEnd->Info;
    f.Menus->DrawMenuPicture(false);
    f.ScreenDarkener->Draw();
    p.HighScoreWindow.Advance();
    p.HighScoreWindow.Draw();
    if (p.HighScoreWindow.IsHidden()) return;
    p.HighScoreOK.Draw();
    const TPoint w = p.HighScoreWindow.Pos();
    DrawInfoTitle(f, w, f.TextStrings->GameText(9));
    // Five lines spread over the window down to its button, a rule between each two.
    constexpr int step = 38, first = 80;
    // (The rule lies 28 pixels below the top of its picture: halfway between entry i and i + 1.)
    constexpr int ruleInPicture = 28;
    for (int i = 1; i <= 4; ++i)
        f.OmegaImageList1->DrawFrame("HighScoreLine", w.X + 49,
                                     w.Y + first + step * (i - 1) + step / 2 - ruleInPicture, 0);
    for (int n = 1; n <= THighScores::EntryCount; ++n) {
        const THighScoreEntry& e = f.HighScores->Entry(n);
        const std::string line = std::to_string(n) + ". " + e.Name + " - " + std::to_string(e.Score);
        f.GlobGameText->DrawText(w.X + 62, w.Y + first + step * (n - 1), 0, 236, 240, -1, 0.85, line);
    }
}

void CreditsFrame(TFormMain& f) {
    TInfoParts& p = f.FrontEnd->Info;
    if (f.CreditsOpenedFrom == S::gsInGameOptions) f.Level->DrawPicture();
    else f.Menus->DrawMenuPicture(false);
    f.ScreenDarkener->Draw();
    p.CreditsWindow.Advance();
    p.CreditsWindow.Draw();
    if (p.CreditsWindow.IsHidden()) return;
    p.CreditsDone.Draw();
    DrawInfoTitle(f, p.CreditsWindow.Pos(), f.TextStrings->GameText(7));
    f.CreditLines->Draw();
}

// ---- help and extras ----------------------------------------------------------------------------

void HelpFrame(TFormMain& f) {
    TInfoParts& p = f.FrontEnd->Info;
    f.HelpPages->Draw();
    p.HelpPrev.Draw();
    p.HelpDone.Draw();
    p.HelpNext.Draw();
    f.DrawScreenDust();
}

void HelpDone(TFormMain& f) {
    if (f.HelpOpenedFrom == S::gsInGameMenu) {
        f.SetScene(f.InGameMenuFrom);
        f.ScreenDarkener->Off();
        f.Level->ResumeAfterWindow();
    } else {
        f.StartTransition(S::gsMenu);
    }
}

void OpenExtrasLink(TFormMain& f, int n) {
    const std::string link = f.TextStrings->ExtrasLink(n);
    const std::string page = ExtrasPagePath(link, f.Folders.ExeFolder);
    if (!page.empty()) {
        f.URL->URLType = TURLType::utFile;
        f.URL->URL = page;
    } else {
        f.URL->URLType = TURLType::utHttp;
        f.URL->URL = link;
    }
    f.URL->Open();  // a link that does not open says nothing
}

void ExtrasFrame(TFormMain& f) {
    TInfoParts& p = f.FrontEnd->Info;
    f.DrawLateImage("Extras", 0, 0, true);
    p.ExtrasLink1.Visible = !f.TextStrings->ExtrasLink(1).empty();
    p.ExtrasLink2.Visible = !f.TextStrings->ExtrasLink(2).empty();
    p.ExtrasLink1.Draw();
    p.ExtrasLink2.Draw();
    p.ExtrasDone.Draw();
}

// ---- in-game menu -------------------------------------------------------------------------------

void PlaceInGameButtons(TFormMain& f, TPoint pos) {
    TInGameMenuParts& p = f.FrontEnd->InGame;
    const int ys[5] = {173, 227, 284, 339, 401};
    TGameButton* bs[5] = {&p.Resume, &p.Restart, &p.Options, &p.Help, &p.ToMap};
    for (int i = 0; i < 5; ++i) {
        bs[i]->Left = pos.X + 64;
        bs[i]->Top = pos.Y + ys[i];
    }
}

void InGameMenuFrame(TFormMain& f) {
    TInGameMenuParts& p = f.FrontEnd->InGame;
    f.Level->DrawPicture();
    f.ScreenDarkener->Draw();
    p.Window.Advance();
    p.Window.Draw();
    if (p.Window.IsHidden()) return;
    for (TGameButton* b : {&p.Resume, &p.Restart, &p.Options, &p.Help, &p.ToMap}) b->Draw();
}

bool InGameMenuOpen(const TFormMain& f) {
    return f.FrontEnd->InGame.Window.State() == TGameMenuWindow::TState::Shown;
}

void InGameMenuClosed(TFormMain& f) {
    TInGameMenuParts& p = f.FrontEnd->InGame;
    const std::string tag = p.Window.Tag;
    if (tag != "RESUME_GAME" && tag != "RESTART_GAME") return;  // the options or the map took over
    f.SetScene(f.InGameMenuFrom);
    if (tag == "RESTART_GAME" && f.StartLevel) f.StartLevel(f.CurrentIsland, f.CurrentLevel);
}

}  // namespace

// ---- the controller -----------------------------------------------------------------------------

TFrontEndController::TFrontEndController(TServices services) : Svc(std::move(services)) {}

void TFrontEndController::DrawMenuPicture(bool interactive) {
    TMenuParts& m = Svc.Parts.Menu;
    TOmegaImageList& images = Svc.Images;
    m.BottomBar.Draw();
    m.TopBar.Draw();
    m.TopSwing.Step();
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
        const double scale = fullWidth > GreetingWidth ? fullScale * (GreetingWidth - 2) / fullWidth : fullScale;
        Svc.Text.DrawText(bar.X + 24, bar.Y - 11, 2, GreetingWidth, 250, -1, scale, greeting);
        Svc.Text.DrawText(bar.X + 23, bar.Y - 13, 0, GreetingWidth, 250, -1, scale, greeting);
    }
    Svc.DrawScreenDust();
    if (Svc.IsNewerWindows) {
        ApproachInt(Svc.NoticeAlpha, 25, Svc.NoticeTargetAlpha);
        if (Svc.NoticeAlpha > 0)
            images.DrawFrameEx("Win8Notice", 7, 162, 0, 0, 255, 255, 255, Svc.NoticeAlpha, 1, 1, 0, 0, 0);
    }
    // Under a window the menu's buttons do not answer.
    if (!interactive) Svc.Controls.Clear();
}

void TFrontEndController::PlayClicked() {
    Svc.RelaxedMode = TRelaxedMode::rmNo;
    Svc.Options.WinVerNoticeShown = true;
    Svc.NoticeTargetAlpha = 0;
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
    if (from != S::gsMainGame && from != S::gsBonusStage) return;
    Svc.InGameMenuFrom = from;
    TInGameMenuParts& p = Svc.Parts.InGame;
    p.Restart.Enabled = from != S::gsBonusStage;
    Svc.PauseLevel();
    p.Window.Tag.clear();
    Svc.Shell.SetScene(S::gsInGameMenu);
    p.Window.Show();
}

// ---- the front end's part of the form ------------------------------------------------------------

FORM_PART(FrontEnd, PartOrder::Widgets) {
    TOmegaImageList* images = Form.OmegaImageList1.get();
    TFormMain* f = &Form;
    Form.FrontEnd = std::make_unique<TFrontEndParts>();
    Form.Menus = std::make_unique<TFrontEndController>(TFrontEndController::TServices{
        Form, *Form.FrontEnd, *Form.OmegaImageList1, *Form.GlobGameText, *Form.TextStrings, Form.NameInput.get(),
        *Form.GameOptions, Form.Audio, Form.VisibleControls, Form.DrawMenuShine, Form.DrawScreenDust,
        [f](K kind) { f->AskConfirm(kind); }, [f] { f->Level->PauseForWindow(); }, Form.EnterMap, Form.Progress,
        Form.ProgressCorrupted, Form.RelaxedMode, Form.CurrentPlayerName, Form.IsNewerWindows, Form.WindowedOnly,
        Form.NoticeAlpha, Form.NoticeTargetAlpha, Form.InGameMenuFrom});
    Form.URL = std::make_unique<TURL>(&Form);
    Form.HelpPages = std::make_unique<THelpPages>(&Form);
    Form.HelpPages->OmgImgList = Form.OmegaImageList1.get();
    Form.HelpPages->GlobGameText = Form.GlobGameText.get();
    Form.HelpPages->OnLoadAnImage = [f](TComponent*, const std::string& file) {
        // A late picture named after its file; one that is missing draws nothing.
        std::error_code ec;
        if (!f->OmegaImageList1->Find(file.substr(0, file.size() - 4)) &&
            std::filesystem::is_regular_file(f->GroupFolder(2, true) + file, ec))
            f->LoadImageFile(2, file, true, true);
    };
    Form.CreditLines = std::make_unique<TCreditLines>(&Form);
    Form.CreditLines->OmgImgList = Form.OmegaImageList1.get();
    Form.CreditLines->GlobGameText = Form.GlobGameText.get();
    Form.CreditLines->TextStringsComp = Form.TextStrings.get();
    Form.CreditLines->Left = Form.CreditLines->Top = -999;
    // The roll in letters as large as the buttons' captions, lines well apart.
    Form.CreditLines->LineGap = 30;
    Form.CreditLines->MaxVertPos = 192;
    Form.CreditLines->HeadingScale = 0.95;
    Form.CreditLines->LineScale = 0.88;
    Form.CreditLines->LoadLines();

    // The main menu.
    TMenuParts& m = Form.FrontEnd->Menu;
    m.BottomBar.Setup(Panels::MenuBottomBar);
    m.TopBar.Setup(Panels::MenuTopBar);
    m.BottomBar.OnPosUpdate = [f](TComponent*, TPoint pos) { PlaceMenuButtons(*f, pos); };
    m.TopSwing.Setup(0.0f, 0.01f, 0.0008f, 0.0008f);
    SetupButton(images, m.ChangePlayer, "ChangePlayerLink");
    SetupButton(images, m.Play, "PlayButton");
    m.Play.Left = 198;
    m.Play.Top = 312;
    SetupButton(images, m.Options, "OptionsButton");
    SetupButton(images, m.HighScores, "HighScoresButton");
    SetupButton(images, m.Extras, "ExtrasButton");
    SetupButton(images, m.Exit, "ExitButton");
    SetupButton(images, m.Help, "HelpButton");
    m.ChangePlayer.OnClick = [f](TComponent*) { f->Profiles->ChangePlayer(); };
    m.Play.OnClick = [f](TComponent*) { f->Menus->PlayClicked(); };
    m.Options.OnClick = [f](TComponent*) { f->Menus->OpenOptions(false); };
    m.HighScores.OnClick = [f](TComponent*) {
        f->SetScene(S::gsHighScores);
        f->FrontEnd->Info.HighScoreWindow.Show();
    };
    m.Extras.OnClick = [f](TComponent*) { f->StartTransition(S::gsExtras); };
    m.Help.OnClick = [f](TComponent*) {
        f->HelpOpenedFrom = S::gsMenu;
        f->StartTransition(S::gsHelp);
    };
    m.Exit.OnClick = [f](TComponent*) { f->AskConfirm(K::ckExitGame); };

    TSceneHandlers& menu = Form.Scene(S::gsMenu);
    Form.Wiring.Connect(menu.Frame, "FrontEnd", 0, [f] { f->Menus->DrawMenuPicture(true); });
    Form.Wiring.Connect(menu.MouseMove, "FrontEnd", 0, [f](int x, int y) { MenuMouseMove(*f, x, y); });
    Form.Wiring.Connect(menu.MouseDown, "FrontEnd", 0, [f](int x, int y, TMouseButton b) { MenuMouseDown(*f, x, y, b); });
    Form.Wiring.Connect(menu.MouseUp, "FrontEnd", 0, [f](int x, int y, TMouseButton) { MenuMouseUp(*f, x, y); });
    menu.OnEnter.push_back([f](S from) {
        switch (from) {
        case S::gsConfirmWindow:
        case S::gsCredits:
        case S::gsOptions:
        case S::gsHighScores: return;
        case S::gsPlayerSelect:
            if (f->NameList->CurrentName() == f->LoadedPlayerName) return;
            f->Profiles->LoadProgress();
            break;
        default: break;
        }
        SlideMenuPanelsIn(*f);
        f->CurrentPlayerName = f->NameList->CurrentName();
    });
    menu.OnStartToLeave.push_back([f](S to) {
        if (to == S::gsOptions || to == S::gsHighScores) return;
        f->FrontEnd->Menu.BottomBar.Hide();
        f->FrontEnd->Menu.TopBar.Hide();
    });
    Form.Scene(S::gsAddInitialPlayer).OnEnter.push_back([f](S) {
        f->FrontEnd->Menu.BottomBar.HideNow();
        f->FrontEnd->Menu.TopBar.HideNow();
    });

    // High scores.
    TInfoParts& info = Form.FrontEnd->Info;
    SetupWindow(images, info.HighScoreWindow, "InfoWindow", 271, 130, 800, -400, TShowDir::sdToLeft, 65);
    SetupButton(images, info.HighScoreOK, "WindowOKButton");
    info.HighScoreWindow.OnPosUpdate = [f](TComponent*, TPoint pos) {
        f->FrontEnd->Info.HighScoreOK.Left = pos.X + 119;
        f->FrontEnd->Info.HighScoreOK.Top = pos.Y + 259;
    };
    info.HighScoreWindow.OnStartShowing = [f](TComponent*) { f->ScreenDarkener->Darken(); };
    info.HighScoreWindow.OnStartHiding = [f](TComponent*) { f->ScreenDarkener->Lighten(); };
    info.HighScoreWindow.OnHidingComplete = [f](TComponent*) { f->SetScene(S::gsMenu); };
    info.HighScoreOK.OnClick = [f](TComponent*) {
        if (f->FrontEnd->Info.HighScoreWindow.State() == TGameMenuWindow::TState::Shown)
            f->FrontEnd->Info.HighScoreWindow.Hide();
    };
    TSceneHandlers& scores = Form.Scene(S::gsHighScores);
    Form.Wiring.Connect(scores.Frame, "FrontEnd", 0, [f] { HighScoresFrame(*f); });
    Form.Wiring.Connect(scores.MouseMove, "FrontEnd", 0, [f](int x, int y) { f->FrontEnd->Info.HighScoreOK.MouseMove(x, y); });
    Form.Wiring.Connect(scores.MouseDown, "FrontEnd", 0, [f](int x, int y, TMouseButton b) { f->FrontEnd->Info.HighScoreOK.MouseDown(x, y, b); });
    Form.Wiring.Connect(scores.MouseUp, "FrontEnd", 0, [f](int x, int y, TMouseButton) { f->FrontEnd->Info.HighScoreOK.MouseUp(x, y); });

    // Credits.
    SetupWindow(images, info.CreditsWindow, "InfoWindow", 232, 145, -400, -350, TShowDir::sdToDown, 45);
    SetupButton(images, info.CreditsDone, "WindowDoneButton");
    info.CreditsWindow.OnPosUpdate = [f](TComponent*, TPoint pos) {
        f->FrontEnd->Info.CreditsDone.Left = pos.X + 119;
        f->FrontEnd->Info.CreditsDone.Top = pos.Y + 259;
        f->CreditLines->Left = pos.X + 48;
        f->CreditLines->Top = pos.Y + 54;
    };
    info.CreditsWindow.OnStartShowing = [f](TComponent*) { f->ScreenDarkener->Darken(); };
    info.CreditsWindow.OnStartHiding = [f](TComponent*) { f->ScreenDarkener->Lighten(); };
    info.CreditsWindow.OnHidingComplete = [f](TComponent*) {
        if (f->CreditsOpenedFrom == S::gsInGameOptions) {
            f->SetScene(f->InGameMenuFrom);
            f->Level->ResumeAfterWindow();
        } else {
            f->SetScene(S::gsMenu);
        }
    };
    info.CreditsDone.OnClick = [f](TComponent*) {
        if (f->FrontEnd->Info.CreditsWindow.State() == TGameMenuWindow::TState::Shown)
            f->FrontEnd->Info.CreditsWindow.Hide();
    };
    TSceneHandlers& credits = Form.Scene(S::gsCredits);
    Form.Wiring.Connect(credits.Frame, "FrontEnd", 0, [f] { CreditsFrame(*f); });
    Form.Wiring.Connect(credits.MouseMove, "FrontEnd", 0, [f](int x, int y) { f->FrontEnd->Info.CreditsDone.MouseMove(x, y); });
    Form.Wiring.Connect(credits.MouseDown, "FrontEnd", 0, [f](int x, int y, TMouseButton b) { f->FrontEnd->Info.CreditsDone.MouseDown(x, y, b); });
    Form.Wiring.Connect(credits.MouseUp, "FrontEnd", 0, [f](int x, int y, TMouseButton) { f->FrontEnd->Info.CreditsDone.MouseUp(x, y); });

    // Help.
    SetupButton(images, info.HelpPrev, "HelpPrevButton");
    SetupButton(images, info.HelpDone, "WindowDoneButton");
    SetupButton(images, info.HelpNext, "HelpNextButton");
    info.HelpPrev.Left = 230;  // the three centred on the page
    info.HelpDone.Left = 344;
    info.HelpNext.Left = 462;
    info.HelpPrev.Top = info.HelpDone.Top = info.HelpNext.Top = 532;
    info.HelpPrev.OnClick = [f](TComponent*) { f->HelpPages->PrevPage(); };
    info.HelpNext.OnClick = [f](TComponent*) { f->HelpPages->NextPage(); };
    info.HelpDone.OnClick = [f](TComponent*) { HelpDone(*f); };
    TSceneHandlers& help = Form.Scene(S::gsHelp);
    Form.Wiring.Connect(help.Frame, "FrontEnd", 0, [f] { HelpFrame(*f); });
    ConnectButtonPointer(Form.Wiring, help, [f] {
        TInfoParts& p = f->FrontEnd->Info;
        return std::tie(p.HelpPrev, p.HelpDone, p.HelpNext);
    });
    help.OnEnter.push_back([f](S) {
        f->HelpPages->LoadImages();
        f->HelpPages->Reset();
    });
    help.OnLeave.push_back([f](S) { f->HelpPages->ReleaseImages(); });

    // Extras.
    SetupButton(images, info.ExtrasLink1, "ExtrasReadButton");
    SetupButton(images, info.ExtrasLink2, "ExtrasVisitButton");
    SetupButton(images, info.ExtrasDone, "WindowDoneButton");
    info.ExtrasLink1.Left = 173;  // under the cards of the page's picture (centres x 229 and 571)
    info.ExtrasLink2.Left = 515;
    info.ExtrasLink1.Top = info.ExtrasLink2.Top = 444;
    info.ExtrasDone.Left = 344;
    info.ExtrasDone.Top = 532;
    info.ExtrasLink1.OnClick = [f](TComponent*) { OpenExtrasLink(*f, 1); };
    info.ExtrasLink2.OnClick = [f](TComponent*) { OpenExtrasLink(*f, 2); };
    info.ExtrasDone.OnClick = [f](TComponent*) { f->StartTransition(S::gsMenu); };
    TSceneHandlers& extras = Form.Scene(S::gsExtras);
    Form.Wiring.Connect(extras.Frame, "FrontEnd", 0, [f] { ExtrasFrame(*f); });
    ConnectButtonPointer(Form.Wiring, extras, [f] {
        TInfoParts& p = f->FrontEnd->Info;
        return std::tie(p.ExtrasLink1, p.ExtrasLink2, p.ExtrasDone);
    });

    // The in-game menu.
    TInGameMenuParts& ig = Form.FrontEnd->InGame;
    // In the middle of the board's glass (x 205-685), as the in-game options are.
    SetupWindow(images, ig.Window, "InGameMenuWindow", 296, 69, -400, -300, TShowDir::sdToDown, 45);
    SetupButton(images, ig.Resume, "InGameResumeButton");
    SetupButton(images, ig.Restart, "InGameRestartButton");
    SetupButton(images, ig.Options, "InGameOptionsButton");
    SetupButton(images, ig.Help, "InGameHelpButton");
    SetupButton(images, ig.ToMap, "InGameToMapButton");
    ig.Window.OnPosUpdate = [f](TComponent*, TPoint pos) { PlaceInGameButtons(*f, pos); };
    ig.Window.OnStartShowing = [f](TComponent*) { f->ScreenDarkener->Darken(); };
    ig.Window.OnStartHiding = [f](TComponent*) {
        const std::string& tag = f->FrontEnd->InGame.Window.Tag;
        if (tag != "RESUME_GAME" && tag != "RESTART_GAME") return;
        f->ScreenDarkener->Lighten();
        f->Level->ResumeAfterWindow();
    };
    ig.Window.OnHidingComplete = [f](TComponent*) { InGameMenuClosed(*f); };
    ig.Resume.OnClick = [f](TComponent*) {
        if (!InGameMenuOpen(*f)) return;
        f->FrontEnd->InGame.Window.Tag = "RESUME_GAME";
        f->FrontEnd->InGame.Window.Hide();
    };
    ig.Restart.OnClick = [f](TComponent*) {
        if (!InGameMenuOpen(*f)) return;
        f->FrontEnd->InGame.Window.Tag = "RESTART_GAME";
        f->FrontEnd->InGame.Window.Hide();
    };
    ig.Options.OnClick = [f](TComponent*) {
        if (!InGameMenuOpen(*f)) return;
        f->FrontEnd->InGame.Window.Tag = "OPTIONS";
        f->FrontEnd->InGame.Window.Hide();
        f->Menus->OpenOptions(true);
    };
    ig.Help.OnClick = [f](TComponent*) {
        if (!InGameMenuOpen(*f)) return;
        f->FrontEnd->InGame.Window.HideNow();
        f->ScreenDarkener->Off();
        f->HelpOpenedFrom = S::gsInGameMenu;
        f->SetScene(S::gsHelp);
    };
    ig.ToMap.OnClick = [f](TComponent*) {
        if (InGameMenuOpen(*f)) f->AskConfirm(K::ckLeaveLevel);
    };
    TSceneHandlers& igs = Form.Scene(S::gsInGameMenu);
    Form.Wiring.Connect(igs.Frame, "FrontEnd", 0, [f] { InGameMenuFrame(*f); });
    ConnectButtonPointer(Form.Wiring, igs, [f] {
        TInGameMenuParts& p = f->FrontEnd->InGame;
        return std::tie(p.Resume, p.Restart, p.Options, p.Help, p.ToMap);
    });

    // Leaving the level for the map, and closing the window during a level.
    Form.ConfirmAnswers.SetActions(
        K::ckLeaveLevel,
        [f] {
            f->Profiles->SubmitScore();
            f->FrontEnd->InGame.Window.HideNow();
            f->Paused = false;
            f->LeaveLevel();
            f->StartTransition(S::gsMap);
        },
        [f] {
            f->FrontEnd->InGame.Window.HideNow();
            f->SetScene(f->InGameMenuFrom);
            f->Level->ResumeAfterWindow();
        });
    Form.AskQuit = [f] {
        f->InGameMenuFrom = f->CurrentScene() == S::gsBonusStage ? S::gsBonusStage : S::gsMainGame;
        f->Level->PauseForWindow();
        f->AskConfirm(K::ckCloseInLevel);
    };
    Form.ConfirmAnswers.SetActions(K::ckCloseInLevel, [f] { f->QuitAfterSaving(f->InGameMenuFrom); },
                                   [f] {
                                       f->SetScene(f->InGameMenuFrom);
                                       f->Level->ResumeAfterWindow();
                                   });

    Form.Wiring.Connect(Form.AfterLoading, "FrontEnd", 30, [f] {
        TFrontEndParts& fe = *f->FrontEnd;
        for (TGameButton* b : {&fe.Menu.ChangePlayer, &fe.Menu.Play, &fe.Menu.Options, &fe.Menu.HighScores,
                               &fe.Menu.Extras, &fe.Menu.Exit, &fe.Menu.Help, &fe.Info.HighScoreOK,
                               &fe.Info.CreditsDone, &fe.Info.HelpPrev, &fe.Info.HelpDone, &fe.Info.HelpNext,
                               &fe.Info.ExtrasLink1, &fe.Info.ExtrasLink2, &fe.Info.ExtrasDone, &fe.InGame.Resume,
                               &fe.InGame.Restart, &fe.InGame.Options, &fe.InGame.Help, &fe.InGame.ToMap})
            b->TakeSize();
    });

    Form.Wiring.Connect(Form.WriteState, "FrontEnd", 40, [f](TJson& s) {
        TJson fe = TJson::Object();
        fe["help_page"] = static_cast<int>(f->HelpPages->PageIdx());
        fe["credit_lines_active"] = f->CreditLines->ActiveCount();
        fe["extras_offered"] = ExtrasOffered(*f);
        fe["url"] = f->URL->URL.empty() ? std::string() : f->URL->Address();
        fe["in_game_menu_from"] = GameSceneName(f->InGameMenuFrom);
        fe["darkener_alpha"] = f->ScreenDarkener->Active() ? f->ScreenDarkener->Alpha() : 0;
        s["front_end"] = fe;
    });
}
