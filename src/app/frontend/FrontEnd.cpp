// The main form's part for the front end: the menu, the information windows, help, extras and
// the in-game menu built and handed to the front end's controller, their scenes and buttons
// wired to it, and the questions of leaving or closing during a level.
#include <filesystem>
#include <tuple>

#include "app/UMain.h"
#include "app/frontend/FrontEndController.h"
#include "app/frontend/FrontEndParts.h"
#include "app/frontend/MenuWidgets.h"
#include "app/frontend/PlayersController.h"
#include "app/level/LevelController.h"
#include "core/GlobalGameTextClass.h"
#include "core/TextStringsClass.h"
#include "progress/GameOptionsClass.h"
#include "progress/HighScoresClass.h"
#include "progress/NameInputClass.h"
#include "progress/NameListClass.h"
#include "render/OmegaImageListClass.h"
#include "render/OmegaScreenClass.h"
#include "story/CreditLinesClass.h"
#include "story/HelpPagesClass.h"
#include "story/URLClass.h"
#include "ui/GameButtonClass.h"
#include "ui/GameMenuWindowClass.h"
#include "ui/ScreenDarkenerClass.h"

namespace {
using S = TGameSceneValues;
using K = TConfirmKind;

// The pointer of a screen whose only widgets are buttons: `buttons` gives them as a tuple of
// references, and every move, press and release goes to each of them.
template <typename Buttons>
void ConnectButtonPointer(TWiring& wiring, TSceneHandlers& scene, Buttons buttons) {
    // `buttons` is called anew at each event, so the references are looked up then and not when
    // the scene is wired. The callable is copied into all three handlers, so whatever it captures
    // must live as long as the wiring.
    wiring.Connect(scene.MouseMove, "FrontEnd", 0, [buttons](int x, int y) {
        std::apply([&](auto&... b) { ButtonsMove(x, y, b...); }, buttons());
    });
    wiring.Connect(scene.MouseDown, "FrontEnd", 0, [buttons](int x, int y, TMouseButton m) {
        std::apply([&](auto&... b) { ButtonsDown(x, y, m, b...); }, buttons());
    });
    // The mouse button is dropped here: a release of either button reaches the widgets in the same
    // way, unlike a press, which passes it on.
    wiring.Connect(scene.MouseUp, "FrontEnd", 0, [buttons](int x, int y, TMouseButton) {
        std::apply([&](auto&... b) { ButtonsUp(x, y, b...); }, buttons());
    });
}
}  // namespace

// Services dereferenced directly here, such as the image list, the texts, the options and the
// darkener, must exist before this part runs. `Level` and `Profiles` are reached through `f`
// inside the handlers, so they need to exist only when a handler fires. The handlers keep plain
// pointers to the form and the controller and own neither.
FORM_PART(FrontEnd, PartOrder::Widgets) {
    TOmegaImageList* images = Form.OmegaImageList1.get();
    TFormMain* f = &Form;
    Form.FrontEnd = std::make_unique<TFrontEndParts>();
    Form.URL = std::make_unique<TURL>(&Form);
    Form.HelpPages = std::make_unique<THelpPages>(&Form);
    Form.HelpPages->OmgImgList = Form.OmegaImageList1.get();
    Form.HelpPages->GlobGameText = Form.GlobGameText.get();
    // The last four characters are cut off as the extension, so "page1.jpg" is looked up as
    // "page1"; a file with a longer extension would be searched under the wrong name.
    Form.HelpPages->OnLoadAnImage = [f](TComponent*, const std::string& file) {
        // A late picture named after its file; one that is missing draws nothing.
        std::error_code ec;
        // The list is asked first, so a picture already there is not loaded again. The error_code
        // form of the file test reports a bad path as false instead of throwing.
        if (!f->OmegaImageList1->Find(file.substr(0, file.size() - 4)) &&
            std::filesystem::is_regular_file(f->GroupFolder(2, true) + file, ec))
            f->LoadImageFile(2, file, true, true);
    };
    Form.CreditLines = std::make_unique<TCreditLines>(&Form);
    Form.CreditLines->OmgImgList = Form.OmegaImageList1.get();
    Form.CreditLines->GlobGameText = Form.GlobGameText.get();
    Form.CreditLines->TextStringsComp = Form.TextStrings.get();
    // Parked off the screen until the credits window first reports its position; its OnPosUpdate
    // handler below then moves the lines with it.
    Form.CreditLines->Left = Form.CreditLines->Top = -999;
    // The roll in letters as large as the buttons' captions, lines well apart.
    Form.CreditLines->LineGap = 30;
    Form.CreditLines->MaxVertPos = 192;
    Form.CreditLines->HeadingScale = 0.95;
    Form.CreditLines->LineScale = 0.88;
    // Loading comes last, when the text sources, the image list and the sizes above are all in
    // place.
    Form.CreditLines->LoadLines();
    // The services are filled by position, so this list must keep the order of the fields in
    // TServices; two neighbours of one type would change places without a compile error. Scene
    // values such as HelpOpenedFrom are written later by handlers in this part and read by the
    // controller, so both must work on the form's own variable and not on a copy.
    Form.Menus = std::make_unique<TFrontEndController>(TFrontEndController::TServices{
        Form, *Form.FrontEnd, *Form.OmegaImageList1, *Form.GlobGameText, *Form.TextStrings, Form.NameInput.get(),
        *Form.GameOptions, Form.Audio, Form.VisibleControls, Form.DrawMenuShine, Form.DrawScreenDust,
        [f](K kind) { f->AskConfirm(kind); }, [f] { f->Level->PauseForWindow(); }, Form.EnterMap, Form.Progress,
        Form.ProgressCorrupted, Form.RelaxedMode, Form.CurrentPlayerName, Form.IsNewerWindows, Form.WindowedOnly,
        Form.NoticeAlpha, Form.NoticeTargetAlpha, Form.InGameMenuFrom, *Form.ScreenDarkener, *Form.HighScores,
        *Form.CreditLines, *Form.HelpPages, *Form.URL, Form.Folders.ExeFolder, [f] { f->Level->DrawPicture(); },
        [f] { f->Level->ResumeAfterWindow(); }, Form.HelpOpenedFrom, Form.CreditsOpenedFrom, Form.StartLevel,
        Form.CurrentIsland, Form.CurrentLevel, [f] { return f->SaveOptions(); }, [f] { f->ApplyOptions(); },
        [f] { return f->OmegaScreen1->FullScreen; }});
    // Many handlers below hold this pointer, so `Form.Menus` must not be replaced once they are
    // wired.
    TFrontEndController* c = Form.Menus.get();

    // The main menu.
    TMenuParts& m = Form.FrontEnd->Menu;
    m.BottomBar.Setup(Panels::MenuBottomBar);
    m.TopBar.Setup(Panels::MenuTopBar);
    // The buttons lying on the bottom bar have no fixed place; they are set again whenever the bar
    // reports a new position, and so slide with it.
    m.BottomBar.OnPosUpdate = [c](TComponent*, TPoint pos) { c->PlaceMenuButtons(pos); };
    m.TopSwing.Setup(0.0f, 0.01f, 0.0008f, 0.0008f);
    SetupButton(images, m.ChangePlayer, "ChangePlayerLink");
    SetupButton(images, m.Play, "PlayButton");
    // Play does not lie on the bar: PlaceMenuButtons leaves it out, and this place stays as it is
    // while the bars slide.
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
    // HighScoresFrame is what advances this window, so the scene changes at once together with
    // Show; a window shown under the menu scene would not be moved by the menu's frame.
    m.HighScores.OnClick = [f](TComponent*) {
        f->SetScene(S::gsHighScores);
        f->FrontEnd->Info.HighScoreWindow.Show();
    };
    m.Extras.OnClick = [f](TComponent*) { f->StartTransition(S::gsExtras); };
    m.Help.OnClick = [f](TComponent*) {
        // Noted before the transition because HelpDoneClicked reads it to choose between the menu
        // and the level; a value left from an earlier visit would send the player to the wrong
        // place.
        f->HelpOpenedFrom = S::gsMenu;
        f->StartTransition(S::gsHelp);
    };
    m.Exit.OnClick = [f](TComponent*) { f->AskConfirm(K::ckExitGame); };

    TSceneHandlers& menu = Form.Scene(S::gsMenu);
    // True keeps the menu's buttons live; the window scenes draw the same picture with false.
    Form.Wiring.Connect(menu.Frame, "FrontEnd", 0, [f] { f->Menus->DrawMenuPicture(true); });
    Form.Wiring.Connect(menu.MouseMove, "FrontEnd", 0, [c](int x, int y) { c->MenuMouseMove(x, y); });
    Form.Wiring.Connect(menu.MouseDown, "FrontEnd", 0, [c](int x, int y, TMouseButton b) { c->MenuMouseDown(x, y, b); });
    Form.Wiring.Connect(menu.MouseUp, "FrontEnd", 0, [c](int x, int y, TMouseButton) { c->MenuMouseUp(x, y); });
    // Coming back from a window or a question, the panels are left as they are and the greeting
    // keeps its name. From the other scenes they slide in and the current name is taken over.
    menu.OnEnter.push_back([f](S from) {
        switch (from) {
        case S::gsConfirmWindow:
        case S::gsCredits:
        case S::gsOptions:
        case S::gsHighScores: return;
        case S::gsPlayerSelect:
            // Choosing the same player again reloads nothing. With Ann's progress loaded, picking
            // Ann returns here, while picking Bob loads his progress first and then brings in the
            // panels and the new greeting.
            if (f->NameList->CurrentName() == f->LoadedPlayerName) return;
            f->Profiles->LoadProgress();
            break;
        default: break;
        }
        f->Menus->SlideMenuPanelsIn();
        f->CurrentPlayerName = f->NameList->CurrentName();
    });
    // The counterpart of OnEnter: the high scores are drawn over the menu picture, so its bars
    // must stay out, and OnEnter does not slide them in on the way back. The options are treated
    // alike.
    menu.OnStartToLeave.push_back([f](S to) {
        if (to == S::gsOptions || to == S::gsHighScores) return;
        f->FrontEnd->Menu.BottomBar.Hide();
        f->FrontEnd->Menu.TopBar.Hide();
    });
    Form.Scene(S::gsAddInitialPlayer).OnEnter.push_back([f](S) {
        // HideNow puts the bars away without a slide, so the first menu after the name question
        // can bring them in from their hidden place.
        f->FrontEnd->Menu.BottomBar.HideNow();
        f->FrontEnd->Menu.TopBar.HideNow();
    });

    // High scores.
    TInfoParts& info = Form.FrontEnd->Info;
    SetupWindow(images, info.HighScoreWindow, "InfoWindow", 271, 130, 800, -400, TShowDir::sdToLeft, 65);
    SetupButton(images, info.HighScoreOK, "WindowOKButton");
    // The button rides on the window: with the window at (271, 130) it lies at (390, 389). Its
    // place is not set anywhere else in this part.
    info.HighScoreWindow.OnPosUpdate = [f](TComponent*, TPoint pos) {
        f->FrontEnd->Info.HighScoreOK.Left = pos.X + 119;
        f->FrontEnd->Info.HighScoreOK.Top = pos.Y + 259;
    };
    info.HighScoreWindow.OnStartShowing = [f](TComponent*) { f->ScreenDarkener->Darken(); };
    info.HighScoreWindow.OnStartHiding = [f](TComponent*) { f->ScreenDarkener->Lighten(); };
    // The scene changes only when the slide is over. Changing it when hiding starts would stop
    // HighScoresFrame, which moves and draws the window on its way out.
    info.HighScoreWindow.OnHidingComplete = [f](TComponent*) { f->SetScene(S::gsMenu); };
    info.HighScoreOK.OnClick = [f](TComponent*) {
        // A click counts only while the window stands fully open, so one made during either slide
        // cannot start the hiding again.
        if (f->FrontEnd->Info.HighScoreWindow.State() == TGameMenuWindow::TState::Shown)
            f->FrontEnd->Info.HighScoreWindow.Hide();
    };
    TSceneHandlers& scores = Form.Scene(S::gsHighScores);
    Form.Wiring.Connect(scores.Frame, "FrontEnd", 0, [c] { c->HighScoresFrame(); });
    Form.Wiring.Connect(scores.MouseMove, "FrontEnd", 0, [f](int x, int y) { f->FrontEnd->Info.HighScoreOK.MouseMove(x, y); });
    Form.Wiring.Connect(scores.MouseDown, "FrontEnd", 0, [f](int x, int y, TMouseButton b) { f->FrontEnd->Info.HighScoreOK.MouseDown(x, y, b); });
    Form.Wiring.Connect(scores.MouseUp, "FrontEnd", 0, [f](int x, int y, TMouseButton) { f->FrontEnd->Info.HighScoreOK.MouseUp(x, y); });

    // Credits.
    SetupWindow(images, info.CreditsWindow, "InfoWindow", 232, 145, -400, -350, TShowDir::sdToDown, 45);
    SetupButton(images, info.CreditsDone, "WindowDoneButton");
    // The credit lines are not part of the window's picture, so their corner has to be moved along
    // with the button.
    info.CreditsWindow.OnPosUpdate = [f](TComponent*, TPoint pos) {
        f->FrontEnd->Info.CreditsDone.Left = pos.X + 119;
        f->FrontEnd->Info.CreditsDone.Top = pos.Y + 259;
        f->CreditLines->Left = pos.X + 48;
        f->CreditLines->Top = pos.Y + 54;
    };
    info.CreditsWindow.OnStartShowing = [f](TComponent*) { f->ScreenDarkener->Darken(); };
    info.CreditsWindow.OnStartHiding = [f](TComponent*) { f->ScreenDarkener->Lighten(); };
    info.CreditsWindow.OnHidingComplete = [f](TComponent*) {
        // Credits opened from the in-game options lead straight back into the level, not to the
        // options: the scene the level was paused in returns first, then the level runs on.
        // Otherwise the way back is the main menu.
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
    Form.Wiring.Connect(credits.Frame, "FrontEnd", 0, [c] { c->CreditsFrame(); });
    Form.Wiring.Connect(credits.MouseMove, "FrontEnd", 0, [f](int x, int y) { f->FrontEnd->Info.CreditsDone.MouseMove(x, y); });
    Form.Wiring.Connect(credits.MouseDown, "FrontEnd", 0, [f](int x, int y, TMouseButton b) { f->FrontEnd->Info.CreditsDone.MouseDown(x, y, b); });
    Form.Wiring.Connect(credits.MouseUp, "FrontEnd", 0, [f](int x, int y, TMouseButton) { f->FrontEnd->Info.CreditsDone.MouseUp(x, y); });

    // Help.
    SetupButton(images, info.HelpPrev, "HelpPrevButton");
    SetupButton(images, info.HelpDone, "WindowDoneButton");
    SetupButton(images, info.HelpNext, "HelpNextButton");
    // Help is a whole page and not a sliding window, so its buttons are placed once and need no
    // OnPosUpdate.
    info.HelpPrev.Left = 230;  // the three centred on the page
    info.HelpDone.Left = 344;
    info.HelpNext.Left = 462;
    info.HelpPrev.Top = info.HelpDone.Top = info.HelpNext.Top = 532;
    info.HelpPrev.OnClick = [f](TComponent*) { f->HelpPages->PrevPage(); };
    info.HelpNext.OnClick = [f](TComponent*) { f->HelpPages->NextPage(); };
    info.HelpDone.OnClick = [c](TComponent*) { c->HelpDoneClicked(); };
    TSceneHandlers& help = Form.Scene(S::gsHelp);
    Form.Wiring.Connect(help.Frame, "FrontEnd", 0, [c] { c->HelpFrame(); });
    ConnectButtonPointer(Form.Wiring, help, [f] {
        TInfoParts& p = f->FrontEnd->Info;
        // std::tie makes a tuple of references, so the pointer events change the form's own
        // buttons and not copies of them.
        return std::tie(p.HelpPrev, p.HelpDone, p.HelpNext);
    });
    // The page pictures are held only while help is open: loaded at each entry, before the reset
    // of the pages, and released in OnLeave. Any new way into or out of help must go through the
    // scene change to keep the two paired.
    help.OnEnter.push_back([f](S) {
        f->HelpPages->LoadImages();
        f->HelpPages->Reset();
    });
    help.OnLeave.push_back([f](S) { f->HelpPages->ReleaseImages(); });

    // Extras.
    SetupButton(images, info.ExtrasLink1, "ExtrasReadButton");
    SetupButton(images, info.ExtrasLink2, "ExtrasVisitButton");
    SetupButton(images, info.ExtrasDone, "WindowDoneButton");
    // Each button starts 56 pixels left of the centre of its card: 229 - 56 = 173 and 571 - 56 =
    // 515. Another button width needs other numbers here.
    info.ExtrasLink1.Left = 173;  // under the cards of the page's picture (centres x 229 and 571)
    info.ExtrasLink2.Left = 515;
    info.ExtrasLink1.Top = info.ExtrasLink2.Top = 444;
    info.ExtrasDone.Left = 344;
    info.ExtrasDone.Top = 532;
    // The number is the one Texts.ExtrasLink takes, which also decides in ExtrasFrame whether the
    // button shows.
    info.ExtrasLink1.OnClick = [c](TComponent*) { c->OpenExtrasLink(1); };
    info.ExtrasLink2.OnClick = [c](TComponent*) { c->OpenExtrasLink(2); };
    info.ExtrasDone.OnClick = [f](TComponent*) { f->StartTransition(S::gsMenu); };
    TSceneHandlers& extras = Form.Scene(S::gsExtras);
    Form.Wiring.Connect(extras.Frame, "FrontEnd", 0, [c] { c->ExtrasFrame(); });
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
    ig.Window.OnPosUpdate = [c](TComponent*, TPoint pos) { c->PlaceInGameButtons(pos); };
    ig.Window.OnStartShowing = [f](TComponent*) { f->ScreenDarkener->Darken(); };
    // Tag says why the menu closes. For resume and restart the light returns and the level runs on
    // already while the window slides away; the scene itself changes later, in InGameMenuClosed.
    // With any other tag the level stays paused and dark, as the next window needs it.
    ig.Window.OnStartHiding = [f](TComponent*) {
        const std::string& tag = f->FrontEnd->InGame.Window.Tag;
        if (tag != "RESUME_GAME" && tag != "RESTART_GAME") return;
        f->ScreenDarkener->Lighten();
        f->Level->ResumeAfterWindow();
    };
    ig.Window.OnHidingComplete = [c](TComponent*) { c->InGameMenuClosed(); };
    ig.Resume.OnClick = [f](TComponent*) {
        if (!f->Menus->InGameMenuOpen()) return;
        // Tag must be set before Hide, because the handler for the start of hiding reads it; set
        // afterwards, the level could stay paused and dark.
        f->FrontEnd->InGame.Window.Tag = "RESUME_GAME";
        f->FrontEnd->InGame.Window.Hide();
    };
    ig.Restart.OnClick = [f](TComponent*) {
        if (!f->Menus->InGameMenuOpen()) return;
        f->FrontEnd->InGame.Window.Tag = "RESTART_GAME";
        f->FrontEnd->InGame.Window.Hide();
    };
    ig.Options.OnClick = [f](TComponent*) {
        if (!f->Menus->InGameMenuOpen()) return;
        // This tag makes both hiding handlers return early, so the level is neither resumed nor
        // made the current scene while the options open over it.
        f->FrontEnd->InGame.Window.Tag = "OPTIONS";
        f->FrontEnd->InGame.Window.Hide();
        f->Menus->OpenOptions(true);
    };
    ig.Help.OnClick = [f](TComponent*) {
        if (!f->Menus->InGameMenuOpen()) return;
        // Help covers the whole screen, so there is no slide to wait for and the darkening is
        // switched off at once. Tag is left as OpenInGameMenu cleared it, which keeps the hiding
        // handlers from resuming the level. The pause lasts until HelpDoneClicked ends it.
        f->FrontEnd->InGame.Window.HideNow();
        f->ScreenDarkener->Off();
        f->HelpOpenedFrom = S::gsInGameMenu;
        f->SetScene(S::gsHelp);
    };
    ig.ToMap.OnClick = [f](TComponent*) {
        // The menu window is not hidden here; both answers to the question put it away themselves,
        // with HideNow.
        if (f->Menus->InGameMenuOpen()) f->AskConfirm(K::ckLeaveLevel);
    };
    TSceneHandlers& igs = Form.Scene(S::gsInGameMenu);
    Form.Wiring.Connect(igs.Frame, "FrontEnd", 0, [c] { c->InGameMenuFrame(); });
    ConnectButtonPointer(Form.Wiring, igs, [f] {
        TInGameMenuParts& p = f->FrontEnd->InGame;
        return std::tie(p.Resume, p.Restart, p.Options, p.Help, p.ToMap);
    });

    // Leaving the level for the map, and closing the window during a level.
    Form.ConfirmAnswers.SetActions(
        K::ckLeaveLevel,
        [f] {
            // On yes, the score is handed in first, while the level is still there. The pause flag
            // is cleared directly instead of through ResumeAfterWindow, since the level is being
            // left and not played on.
            f->Profiles->SubmitScore();
            f->FrontEnd->InGame.Window.HideNow();
            f->Paused = false;
            f->LeaveLevel();
            f->StartTransition(S::gsMap);
        },
        [f] {
            // On no, the player goes straight back into play and not to the in-game menu. The
            // window must be put away here, as nothing else on this path hides it.
            f->FrontEnd->InGame.Window.HideNow();
            f->SetScene(f->InGameMenuFrom);
            f->Level->ResumeAfterWindow();
        });
    Form.AskQuit = [f] {
        // The scene is noted before the question opens, because the question is a scene of its own
        // and CurrentScene would then name that one. Whatever is not the bonus stage counts as the
        // main game.
        f->InGameMenuFrom = f->CurrentScene() == S::gsBonusStage ? S::gsBonusStage : S::gsMainGame;
        f->Level->PauseForWindow();
        f->AskConfirm(K::ckCloseInLevel);
    };
    // Yes passes on the scene noted by AskQuit. No returns to that scene and ends the pause
    // AskQuit began, so each pause is matched by one resume.
    Form.ConfirmAnswers.SetActions(K::ckCloseInLevel, [f] { f->QuitAfterSaving(f->InGameMenuFrom); },
                                   [f] {
                                       f->SetScene(f->InGameMenuFrom);
                                       f->Level->ResumeAfterWindow();
                                   });

    // Sizes are taken once loading is over, not when the buttons are set up. All twenty buttons
    // made in this part are listed; a new one has to be added here as well.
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
        fe["extras_offered"] = f->Menus->ExtrasOffered();
        // Address is asked only once a link has been set; before that the state holds an empty
        // string.
        fe["url"] = f->URL->URL.empty() ? std::string() : f->URL->Address();
        fe["in_game_menu_from"] = GameSceneName(f->InGameMenuFrom);
        // An inactive darkener is written as 0, whatever alpha it may still hold.
        fe["darkener_alpha"] = f->ScreenDarkener->Active() ? f->ScreenDarkener->Alpha() : 0;
        s["front_end"] = fe;
    });
}
