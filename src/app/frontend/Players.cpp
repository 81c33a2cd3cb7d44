// Players and their saved progress: the player list ("Names.dat"), the name entry, the
// progress record of the player in memory, the high-score table, the player-list and
// name-entry windows, and the questions about players (delete, name taken, damaged profile).
#include "app/frontend/PlayersController.h"

#include <cstdio>
#include <filesystem>

#include "app/FormShell.h"
#include "app/UMain.h"
#include "app/frontend/MenuWidgets.h"
#include "app/frontend/FrontEndController.h"
#include "app/frontend/FrontEndParts.h"
#include "core/GeneralRoutines.h"
#include "core/GlobalGameTextClass.h"
#include "core/TextStringsClass.h"
#include "progress/GameOptionsClass.h"
#include "progress/HighScoresClass.h"
#include "progress/NameInputClass.h"
#include "progress/NameListClass.h"
#include "render/OmegaImageListClass.h"
#include "ui/GameButtonClass.h"
#include "ui/GameMenuWindowClass.h"
#include "ui/ScreenDarkenerClass.h"

namespace {
using S = TGameSceneValues;
using K = TConfirmKind;

constexpr const char* FinishedRouteName = "FINISHED ROUTE";
constexpr const char* BriskStageName = "BRISK STAGE";
constexpr const char* SteadyStageName = "STEADY STAGE";

// The save file of a player, or "" for a name that must not become a file name.
std::string SaveFileOf(const std::string& name) {
    if (!TNameList::IsSafeName(name)) return {};
    return GetSaveFileName(name);
}

std::string DefaultPlayerName(TFormMain& f) {
    std::string name = f.TextStrings ? f.TextStrings->GameText(3) : std::string();
    if (!TNameList::IsSafeName(TNameList::TrimSpaces(name))) name = "PLAYER";
    return name;
}

void PlaceListButtons(TFormMain& f, TPoint pos) {
    TPlayerListParts& p = f.FrontEnd->Players;
    p.New.Left = pos.X + 50;
    p.New.Top = pos.Y + 263;
    p.Delete.Left = pos.X + 131;
    p.Delete.Top = pos.Y + 263;
    p.OK.Left = pos.X + 221;
    p.OK.Top = pos.Y + 261;
    f.NameList->Left = pos.X + 72;
    f.NameList->Top = pos.Y + 65;
}

void PlaceEntryButtons(TFormMain& f, TPoint pos) {
    TPlayerListParts& p = f.FrontEnd->Players;
    p.EntryOK.Left = pos.X + 74;
    p.EntryOK.Top = pos.Y + 137;
    p.EntryCancel.Left = pos.X + 208;
    p.EntryCancel.Top = pos.Y + 137;
    // The entry's letters stand on the middle line of the window's field (x 62-312, y 70-118),
    // 12 px in from its left edge; the longest name shown ends, caret and all, 10 px short of
    // its right edge.
    f.NameInput->Left = pos.X + 83;
    f.NameInput->Top = pos.Y + 92;
    f.NameInput->MaxPrintEntryPixelLength = 218;
}

void DrawPlayerList(TFormMain& f) {
    TPlayerListParts& p = f.FrontEnd->Players;
    p.ListWindow.Advance();
    p.ListWindow.Draw();
    if (p.ListWindow.IsHidden()) return;
    f.NameList->Draw();
    p.New.Draw();
    p.Delete.Draw();
    p.OK.Draw();
}

void PlayerSelectFrame(TFormMain& f) {
    f.Menus->DrawMenuPicture(false);
    // Behind a question the question's own darkening covers the list.
    if (f.CurrentScene() != S::gsConfirmWindow) f.ScreenDarkener->Update();
    DrawPlayerList(f);
}

void NameEntryFrame(TFormMain& f) {
    TPlayerListParts& p = f.FrontEnd->Players;
    f.Menus->DrawMenuPicture(false);
    f.ScreenDarkener->Update();
    if (f.CurrentScene() == S::gsAddPlayer) {
        // The player list stays open behind; only the entry answers.
        DrawPlayerList(f);
        f.VisibleControls.Clear();
    }
    p.EntryWindow.Advance();
    p.EntryWindow.Draw();
    if (p.EntryWindow.IsHidden()) return;
    f.NameInput->Tick();
    f.NameInput->Draw(250, f.NameInput->LetterSizeRatio);  // the size its width is measured at
    p.EntryOK.Draw();
    p.EntryCancel.Draw();
}

// ---- name entry --------------------------------------------------------------------------------

void CloseEntry(TFormMain& f, bool accepted) {
    TPlayerListParts& p = f.FrontEnd->Players;
    p.EntryAccepted = accepted;
    p.EntryWindow.Hide();
}

void EntryOK(TFormMain& f) {
    TPlayerListParts& p = f.FrontEnd->Players;
    if (p.EntryWindow.State() != TGameMenuWindow::TState::Shown &&
        p.EntryWindow.State() != TGameMenuWindow::TState::Showing)
        return;
    std::string entry = f.NameInput->Entry();
    const std::string upper = [&] {
        std::string u = entry;
        for (char& c : u)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        return u;
    }();
    if (upper == FinishedRouteName || upper == BriskStageName || upper == SteadyStageName) {
        if (upper == FinishedRouteName) f.AllClearedTestMode = true;
        if (upper == BriskStageName) f.MinimalTargetsTestMode = true;
        if (upper == SteadyStageName) f.MinimalTargetsTestMode = false;
        PlaySound(upper == SteadyStageName ? "NotifyLow" : "NotifyHigh");
        CloseEntry(f, false);
        return;
    }
    if (f.NameInput->IsBlank()) entry.clear();
    const bool initial = f.CurrentScene() == S::gsAddInitialPlayer;
    if (initial && entry.empty()) entry = DefaultPlayerName(f);
    p.EntryWindow.Tag = f.NameList->NameExists(entry) ? "EXISTS" : "";
    if (!entry.empty() && !f.NameList->IsFull() && p.EntryWindow.Tag.empty()) {
        f.NameList->AddName(entry);
        f.SaveNames();  // a game ended without its close keeps the new player
    }
    f.Profiles->RefreshListButtons();
    CloseEntry(f, true);
}

void EntryClosed(TFormMain& f) {
    TPlayerListParts& p = f.FrontEnd->Players;
    const bool existed = p.EntryWindow.Tag == "EXISTS";
    p.EntryWindow.Tag.clear();
    const bool initial = f.CurrentScene() == S::gsAddInitialPlayer;
    if (!p.EntryAccepted) {
        if (initial) {
            // The first player's entry has no cancel: a reserved name opens it again.
            f.Profiles->OpenNameEntry(true);
            return;
        }
        f.SetScene(S::gsPlayerSelect);
        return;
    }
    if (initial) {
        // The components still hold the start-up defaults; the first save creates the file.
        f.GameOptions->PlayerIndex = static_cast<std::uint8_t>(f.NameList->ItemIndex());
        f.SaveOptions();
        f.LoadedPlayerName = f.NameList->CurrentName();
        f.Progress = f.DefaultProgress;
        f.ProgressCorrupted = false;
        f.ProgressLoaded = true;
        f.ScreenDarkener->Lighten();
        f.SetScene(S::gsMenu);
        return;
    }
    if (existed) f.AskConfirm(K::ckNameEntry);
    else f.SetScene(S::gsPlayerSelect);
}

// ---- player list -------------------------------------------------------------------------------

void ListOK(TFormMain& f) {
    TPlayerListParts& p = f.FrontEnd->Players;
    if (p.ListWindow.State() != TGameMenuWindow::TState::Shown) return;
    f.GameOptions->PlayerIndex = static_cast<std::uint8_t>(f.NameList->ItemIndex());
    if (f.NameList->CurrentName().empty()) f.NameList->AddName(DefaultPlayerName(f));
    // The choice is kept at once: the list and the current player in the options.
    f.SaveNames();
    f.SaveOptions();
    p.ListWindow.Hide();
}

void ListClosed(TFormMain& f) {
    if (f.NameList->CurrentName() == f.LoadedPlayerName) f.SetScene(S::gsMenu);
    else f.StartTransition(S::gsMenu);
}

void DeletePlayer(TFormMain& f) {
    const std::string name = f.NameList->CurrentName();
    const std::string sav = SaveFileOf(name);
    if (!sav.empty()) {
        std::error_code ec;
        std::filesystem::remove(sav, ec);
        std::filesystem::remove(ProgressBackupPath(sav), ec);
        std::filesystem::remove(SaveFolder + name + ".bmp", ec);
    }
    f.NameList->DeleteCurrent();
    f.SaveNames();
    f.LoadedPlayerName.clear();
    f.Profiles->RefreshListButtons();
}

void BackToPlayerList(TFormMain& f) {
    f.SetScene(S::gsPlayerSelect);
    f.ScreenDarkener->DarkNow();  // the player list stays open behind
}

}  // namespace

// ---- the controller -----------------------------------------------------------------------------

TPlayersController::TPlayersController(TServices services) : Svc(std::move(services)) {}

void TPlayersController::LoadProgress() {
    TProfile& p = Svc.Profile;
    const std::string name = Svc.Names.CurrentName();
    p.Corrupted = false;
    const std::string path = SaveFileOf(name);
    std::string keptAs;
    const TProgressReadResult read =
        path.empty() ? TProgressReadResult::prMissing : ReadProgressFile(path, p.DefaultProgress, p.Progress, &keptAs);
    if (path.empty()) p.Progress = p.DefaultProgress;
    if (!keptAs.empty())
        std::fprintf(stderr, "quintavo: the profile %s could not be read; it is kept as %s\n", path.c_str(),
                     keptAs.c_str());
    if (read == TProgressReadResult::prCorrupted) {
        // Told as soon as a message may open, before anything of this player is saved.
        p.Corrupted = true;
        if (keptAs.empty()) p.DamagedInPlace = path;
        Svc.TellAboutFile("Profile Corrupted", "It could not be read; play starts anew.",
                          keptAs.empty() ? "The damaged file stays untouched."
                                         : "It is kept as " + keptAs.substr(keptAs.rfind('/') + 1) + ".",
                          name);
    }
    if (read == TProgressReadResult::prFromBackup)
        Svc.TellAboutFile("Profile Restored", name + "'s profile could not be read:", "the backup copy was loaded.", "");
    p.RelaxedMode = p.Progress.RelaxedMode();
    Svc.ProgressRead(p.Progress);
    p.Loaded = true;
    p.LoadedName = name;
}

void TPlayersController::SubmitScore() {
    TProfile& p = Svc.Profile;
    if (p.LoadedName.empty()) return;
    Svc.ProgressCapture(p.Progress);
    Svc.Scores.SubmitScore(p.LoadedName, p.Progress.TotalScore);
}

void TPlayersController::LevelResultsBooked() {
    SubmitScore();
    Svc.SaveProgress();
}

void TPlayersController::RefreshListButtons() {
    Svc.Screens.New.Enabled = !Svc.Names.IsFull();
    Svc.Screens.Delete.Enabled = !Svc.Names.IsEmpty();
}

void TPlayersController::OpenPlayerList() {
    RefreshListButtons();
    Svc.Shell.SetScene(S::gsPlayerSelect);
    Svc.Screens.ListWindow.Show();
}

void TPlayersController::OpenNameEntry(bool initial) {
    TPlayerListParts& p = Svc.Screens;
    Svc.Input.SetEntry("");
    p.EntryOK.Enabled = initial;
    p.EntryCancel.Enabled = !initial;
    p.EntryAccepted = false;
    p.EntryWindow.Tag.clear();
    if (!initial) Svc.Shell.SetScene(S::gsAddPlayer);
    p.EntryWindow.Show();
}

void TPlayersController::ChangePlayer() {
    SubmitScore();
    if (Svc.Profile.Loaded) Svc.SaveProgress();
    OpenPlayerList();
    Svc.Profile.CurrentName = Svc.Names.CurrentName();
}

// ---- the players' parts of the form --------------------------------------------------------------

FORM_PART(Players, PartOrder::Players) {
    TFormMain* f = &Form;
    Form.NameList = std::make_unique<TNameList>(&Form);
    Form.NameList->OmgImgList = Form.OmegaImageList1.get();
    Form.NameList->GlobGameText = Form.GlobGameText.get();
    Form.NameList->FileName = Form.Folders.SaveFolder + "Names.dat";
    switch (Form.NameList->LoadNames()) {
    case TLoadResult::lrRebuilt:
        Form.TellAboutFile("Player List Rebuilt", "The player list was missing or damaged;",
                           "it was made anew from the saved profiles.");
        Form.SaveNames();
        break;
    case TLoadResult::lrDamaged:
        Form.TellAboutFile("Damaged Player List", "The player list could not be read.",
                           Form.NameList->DamagedCopy.empty() ? "" : "The damaged file was kept aside.");
        break;
    default: break;
    }
    Form.NameInput = std::make_unique<TNameInput>(&Form);
    Form.NameInput->OmgImgList = Form.OmegaImageList1.get();
    Form.NameInput->GlobGameText = Form.GlobGameText.get();
    Form.HighScores = std::make_unique<THighScores>(&Form);
    Form.HighScores->NormalModeFileName = Form.Folders.SaveFolder + "HighScores.dat";
    const TLoadResult scoresRead = Form.HighScores->LoadHighScores();
    // A first start writes the empty table once the window shows the first frame.
    Form.Wiring.Connect(Form.FirstFrameShown, "Players", 10, [f, scoresRead] {
        if (scoresRead == TLoadResult::lrMissing) f->SaveHighScores();
    });
    switch (scoresRead) {
    case TLoadResult::lrDamaged:
        Form.TellAboutFile("Damaged High Scores", "The high scores could not be read.",
                           Form.HighScores->DamagedCopy.empty() ? "" : "The damaged file was kept aside.");
        if (!Form.HighScores->DamagedCopy.empty()) Form.SaveHighScores();
        break;
    default: break;
    }

    // The shell's view of the player list.
    Form.Players.Names = [f] {
        std::vector<std::string> names;
        for (int k = 1; k <= TNameList::SlotCount; ++k)
            if (!f->NameList->Name(k).empty()) names.push_back(f->NameList->Name(k));
        return names;
    };
    Form.Players.Add = [f](const std::string& name) {
        if (f->NameList->IsFull() || !TNameList::IsSafeName(TNameList::TrimSpaces(name))) return false;
        f->NameList->AddName(name);
        f->SaveNames();
        return true;
    };
    // A stored slot that holds no name (the list shrank elsewhere) falls back to the first.
    Form.Players.Select = [f](int slot) {
        f->NameList->SetItemIndex(f->NameList->Name(slot).empty() ? 1 : slot);
    };
    Form.Players.CurrentName = [f] { return f->NameList->CurrentName(); };
    Form.Players.LoadCurrentProgress = [f] { f->Profiles->LoadProgress(); };
    Form.Players.OpenNameEntry = [f] { f->Profiles->OpenNameEntry(true); };
}

FORM_PART(PlayerScreens, PartOrder::Widgets + 1) {
    TOmegaImageList* images = Form.OmegaImageList1.get();
    TFormMain* f = &Form;
    TPlayerListParts& p = Form.FrontEnd->Players;
    Form.Profiles = std::make_unique<TPlayersController>(TPlayersController::TServices{
        Form, *Form.NameList, *Form.NameInput, *Form.HighScores, p,
        {Form.Progress, Form.DefaultProgress, Form.ProgressCorrupted, Form.DamagedProfileInPlace, Form.ProgressLoaded,
         Form.LoadedPlayerName, Form.RelaxedMode, Form.CurrentPlayerName},
        Form.ProgressRead, Form.ProgressCapture,
        [f](const std::string& title, const std::string& line1, const std::string& line2, const std::string& profile) {
            f->TellAboutFile(title, line1, line2, profile);
        },
        [f] { return f->SaveProgress(); }});
    SetupWindow(images, p.ListWindow, "NameListWindow", 80, 90, -380, -400, TShowDir::sdToRight, 60);
    SetupWindow(images, p.EntryWindow, "AddNameWindow", 105, 258, -380, -400, TShowDir::sdToRight, 60);
    SetupButton(images, p.New, "NameListNewButton");
    SetupButton(images, p.Delete, "NameListDeleteButton");
    SetupButton(images, p.OK, "WindowOKButton");
    SetupButton(images, p.EntryOK, "WindowOKButton");
    SetupButton(images, p.EntryCancel, "WindowCancelButton");
    for (TGameButton* b : {&p.New, &p.Delete, &p.OK, &p.EntryOK, &p.EntryCancel}) b->Left = b->Top = -999;
    p.ListWindow.OnPosUpdate = [f](TComponent*, TPoint pos) { PlaceListButtons(*f, pos); };
    p.EntryWindow.OnPosUpdate = [f](TComponent*, TPoint pos) { PlaceEntryButtons(*f, pos); };
    p.ListWindow.OnStartShowing = [f](TComponent*) { f->ScreenDarkener->Darken(); };
    p.ListWindow.OnStartHiding = [f](TComponent*) { f->ScreenDarkener->Lighten(); };
    p.ListWindow.OnHidingComplete = [f](TComponent*) { ListClosed(*f); };
    p.EntryWindow.OnStartShowing = [f](TComponent*) { f->ScreenDarkener->Darken(); };
    p.EntryWindow.OnHidingComplete = [f](TComponent*) { EntryClosed(*f); };

    p.New.OnClick = [f](TComponent*) {
        if (f->FrontEnd->Players.ListWindow.State() == TGameMenuWindow::TState::Shown) f->Profiles->OpenNameEntry(false);
    };
    p.Delete.OnClick = [f](TComponent*) {
        if (f->FrontEnd->Players.ListWindow.State() == TGameMenuWindow::TState::Shown)
            f->AskConfirm(K::ckDeletePlayer);
    };
    p.OK.OnClick = [f](TComponent*) { ListOK(*f); };
    p.EntryOK.OnClick = [f](TComponent*) { EntryOK(*f); };
    p.EntryCancel.OnClick = [f](TComponent*) {
        if (f->FrontEnd->Players.EntryWindow.State() == TGameMenuWindow::TState::Shown) CloseEntry(*f, false);
    };
    Form.NameInput->OnEntryChange = [f](TComponent*) {
        f->FrontEnd->Players.EntryOK.Enabled = !f->NameInput->IsBlank();
    };
    Form.NameInput->OnEntryConfirmed = [f](TComponent*) { EntryOK(*f); };

    Form.Wiring.Connect(Form.AfterLoading, "PlayerScreens", 40, [f] {
        TPlayerListParts& q = f->FrontEnd->Players;
        for (TGameButton* b : {&q.New, &q.Delete, &q.OK, &q.EntryOK, &q.EntryCancel}) b->TakeSize();
    });

    // The player list.
    TSceneHandlers& list = Form.Scene(S::gsPlayerSelect);
    Form.Wiring.Connect(list.Frame, "PlayerScreens", 0, [f] { PlayerSelectFrame(*f); });
    Form.Wiring.Connect(list.MouseMove, "PlayerScreens", 0, [f](int x, int y) {
        TPlayerListParts& q = f->FrontEnd->Players;
        f->NameList->MouseMove(x, y);
        for (TGameButton* b : {&q.New, &q.Delete, &q.OK}) b->MouseMove(x, y);
    });
    Form.Wiring.Connect(list.MouseDown, "PlayerScreens", 0, [f](int x, int y, TMouseButton b) {
        TPlayerListParts& q = f->FrontEnd->Players;
        if (q.ListWindow.State() == TGameMenuWindow::TState::Shown) f->NameList->MouseDown(x, y, b);
        for (TGameButton* btn : {&q.New, &q.Delete, &q.OK}) btn->MouseDown(x, y, b);
    });
    Form.Wiring.Connect(list.MouseUp, "PlayerScreens", 0, [f](int x, int y, TMouseButton) {
        TPlayerListParts& q = f->FrontEnd->Players;
        for (TGameButton* b : {&q.New, &q.Delete, &q.OK}) b->MouseUp(x, y);
    });
    // Going to the menu with another player: the menu's panels slide out first.
    list.OnStartToLeave.push_back([f](S to) {
        if (to == S::gsMenu) {
            f->FrontEnd->Menu.BottomBar.Hide();
            f->FrontEnd->Menu.TopBar.Hide();
        }
    });

    // The name entry, first player or another one.
    for (S s : {S::gsAddPlayer, S::gsAddInitialPlayer}) {
        TSceneHandlers& entry = Form.Scene(s);
        Form.Wiring.Connect(entry.Frame, "PlayerScreens", 0, [f] { NameEntryFrame(*f); });
        Form.Wiring.Connect(entry.MouseMove, "PlayerScreens", 0, [f](int x, int y) {
            f->FrontEnd->Players.EntryOK.MouseMove(x, y);
            f->FrontEnd->Players.EntryCancel.MouseMove(x, y);
        });
        Form.Wiring.Connect(entry.MouseDown, "PlayerScreens", 0, [f](int x, int y, TMouseButton b) {
            f->FrontEnd->Players.EntryOK.MouseDown(x, y, b);
            f->FrontEnd->Players.EntryCancel.MouseDown(x, y, b);
        });
        Form.Wiring.Connect(entry.MouseUp, "PlayerScreens", 0, [f](int x, int y, TMouseButton) {
            f->FrontEnd->Players.EntryOK.MouseUp(x, y);
            f->FrontEnd->Players.EntryCancel.MouseUp(x, y);
        });
        Form.Wiring.Connect(entry.KeyPress, "PlayerScreens", 0, [f](char key) {
            if (key == KeyEscape) {
                if (f->CurrentScene() == S::gsAddPlayer &&
                    f->FrontEnd->Players.EntryWindow.State() == TGameMenuWindow::TState::Shown)
                    CloseEntry(*f, false);
                return;
            }
            if (f->FrontEnd->Players.EntryWindow.State() == TGameMenuWindow::TState::Shown ||
                f->FrontEnd->Players.EntryWindow.State() == TGameMenuWindow::TState::Showing)
                f->NameInput->HandleChar(key);
        });
    }

    // The questions about players.
    Form.ConfirmAnswers.SetActions(
        K::ckDeletePlayer,
        [f] {
            DeletePlayer(*f);
            BackToPlayerList(*f);
        },
        [f] { BackToPlayerList(*f); });
    Form.ConfirmAnswers.SetActions(
        K::ckNameEntry,
        [f] {
            BackToPlayerList(*f);
            f->Profiles->OpenNameEntry(false);
        },
        [f] { BackToPlayerList(*f); });
    Form.ConfirmAnswers.SetActions(
        K::ckProfileCorrupted,
        [f] {
            f->SetScene(S::gsMenu);
            f->ProgressCorrupted = false;
            f->Menus->PlayClicked();
        },
        [f] { f->SetScene(S::gsMenu); });
    Form.ConfirmAnswers.SetActions(
        K::ckRelaxedMode,
        [f] {
            f->Progress.SetRelaxedMode(TRelaxedMode::rmYes);
            f->RelaxedMode = TRelaxedMode::rmYes;
            f->SetScene(S::gsMenu);
            if (f->EnterMap) f->EnterMap();
        },
        [f] {
            f->Progress.SetRelaxedMode(TRelaxedMode::rmNo);
            f->RelaxedMode = TRelaxedMode::rmNo;
            f->SetScene(S::gsMenu);
            if (f->EnterMap) f->EnterMap();
        });

    // Program end: the score is offered, the profile saved, then the list and the table.
    Form.Wiring.Connect(Form.Closing, "PlayerScreens", 20, [f] {
        f->Profiles->SubmitScore();
        if (f->ProgressLoaded) f->SaveProgress();
        f->SaveNames();
        f->SaveHighScores();
    });

    Form.Wiring.Connect(Form.WriteState, "PlayerScreens", 50, [f](TJson& s) {
        TSavedProgress r = f->Progress;
        f->ProgressCapture(r);
        s["total_score"] = r.TotalScore;
        s["money"] = r.Money;
        TJson profile = TJson::Object();
        profile["loaded_player"] = f->LoadedPlayerName;
        profile["loaded"] = f->ProgressLoaded;
        profile["corrupted"] = f->ProgressCorrupted;
        profile["relaxed_mode"] = static_cast<int>(r.RelaxedModeChoice);
        profile["story_intro_shown"] = r.StoryIntroShown;
        profile["selected_slot"] = f->NameList->ItemIndex();
        profile["entry"] = f->NameInput->Entry();
        profile["all_cleared_test_mode"] = f->AllClearedTestMode;
        profile["minimal_targets_test_mode"] = f->MinimalTargetsTestMode;
        s["profile"] = profile;
        TJson table = TJson::Array();
        for (int n = 1; n <= THighScores::EntryCount; ++n) {
            TJson e = TJson::Object();
            e["name"] = f->HighScores->Entry(n).Name;
            e["score"] = f->HighScores->Entry(n).Score;
            table.Push(e);
        }
        s["high_scores"] = table;
    });
}

// The content of a new profile, once every component has been built.
FORM_PART(DefaultProgress, PartOrder::Late + 50) {
    Form.DefaultProgress = TSavedProgress::NewProfile();
    Form.ProgressCapture(Form.DefaultProgress);
    Form.Progress = Form.DefaultProgress;
}
