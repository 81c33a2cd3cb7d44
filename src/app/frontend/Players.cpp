// The main form's parts for the players: the player list ("Names.dat"), the name entry and the
// high-score table built and read at start-up, the shell's view of the list, the players'
// controller with the player-list and name-entry windows wired to it, the questions about
// players and profiles, the saves at the program's end, and the players in the harness state.
#include "app/UMain.h"
#include "app/frontend/FrontEndController.h"
#include "app/frontend/FrontEndParts.h"
#include "app/frontend/MenuWidgets.h"
#include "app/frontend/PlayersController.h"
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
}  // namespace

// The PlayerScreens part dereferences the list, the name entry and the score table made here, so
// this part has to run before it.
FORM_PART(Players, PartOrder::Players) {
    TFormMain* f = &Form;
    Form.NameList = std::make_unique<TNameList>(&Form);
    Form.NameList->OmgImgList = Form.OmegaImageList1.get();
    Form.NameList->GlobGameText = Form.GlobGameText.get();
    // The path has to be set before LoadNames is called just below.
    Form.NameList->FileName = Form.Folders.SaveFolder + "Names.dat";
    switch (Form.NameList->LoadNames()) {
    case TLoadResult::lrRebuilt:
        Form.TellAboutFile("Player List Rebuilt", "The player list was missing or damaged;",
                           "it was made anew from the saved profiles.");
        // The rebuilt list is written out at once, so that the next start finds a file in place of
        // the missing or damaged one.
        Form.SaveNames();
        break;
    case TLoadResult::lrDamaged:
        // The second line speaks of a kept file only when DamagedCopy is not empty; otherwise it
        // stays blank.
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
    // The result is used twice: the switch below reports damage right away, while the first-frame
    // handler keeps its own copy because it runs after this function has returned.
    const TLoadResult scoresRead = Form.HighScores->LoadHighScores();
    // A first start writes the empty table once the window shows the first frame.
    Form.Wiring.Connect(Form.FirstFrameShown, "Players", 10, [f, scoresRead] {
        if (scoresRead == TLoadResult::lrMissing) f->SaveHighScores();
    });
    switch (scoresRead) {
    case TLoadResult::lrDamaged:
        Form.TellAboutFile("Damaged High Scores", "The high scores could not be read.",
                           Form.HighScores->DamagedCopy.empty() ? "" : "The damaged file was kept aside.");
        // The damaged file is replaced at this point only if a copy of it was kept. Without a copy
        // nothing is written here, so the only remaining data is not overwritten during start-up.
        if (!Form.HighScores->DamagedCopy.empty()) Form.SaveHighScores();
        break;
    default: break;
    }

    // The shell's view of the player list.
    Form.Players.Names = [f] {
        // Slots count from 1 and empty ones are skipped, so a position in the result is not a slot
        // number: with only slots 1 and 3 filled, the name from slot 3 sits at index 1.
        std::vector<std::string> names;
        for (int k = 1; k <= TNameList::SlotCount; ++k)
            if (!f->NameList->Name(k).empty()) names.push_back(f->NameList->Name(k));
        return names;
    };
    // Returns false, with the list untouched, when no slot is free or the trimmed name fails
    // IsSafeName. An accepted name is saved straight away and does not wait for the program's end.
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
    // Profiles is created later, in the PlayerScreens part. The lambda looks it up through the
    // form when called, so it may be set here but must not be called before that part has run.
    Form.Players.LoadCurrentProgress = [f] { f->Profiles->LoadProgress(); };
    Form.Players.OpenNameEntry = [f] { f->Profiles->OpenNameEntry(true); };
}

FORM_PART(PlayerScreens, PartOrder::Widgets + 1) {
    TOmegaImageList* images = Form.OmegaImageList1.get();
    TFormMain* f = &Form;
    TPlayerListParts& p = Form.FrontEnd->Players;
    // The services are filled by position, so their order must match the fields of TServices. The
    // callbacks go through f and find Menus when they are called, not when the controller is made.
    Form.Profiles = std::make_unique<TPlayersController>(TPlayersController::TServices{
        Form, *Form.NameList, *Form.NameInput, *Form.HighScores, p,
        {Form.Progress, Form.DefaultProgress, Form.ProgressCorrupted, Form.DamagedProfileInPlace, Form.ProgressLoaded,
         Form.LoadedPlayerName, Form.RelaxedMode, Form.CurrentPlayerName},
        Form.ProgressRead, Form.ProgressCapture,
        [f](const std::string& title, const std::string& line1, const std::string& line2, const std::string& profile) {
            f->TellAboutFile(title, line1, line2, profile);
        },
        [f] { return f->SaveProgress(); }, *Form.ScreenDarkener, Form.VisibleControls, *Form.GameOptions,
        Form.TextStrings.get(), [f](bool interactive) { f->Menus->DrawMenuPicture(interactive); },
        [f] { return f->SaveNames(); }, [f] { return f->SaveOptions(); }, [f](K kind) { f->AskConfirm(kind); },
        Form.AllClearedTestMode, Form.MinimalTargetsTestMode});
    // The handlers below keep this plain pointer, so Profiles must not be replaced while they are
    // connected.
    TPlayersController* c = Form.Profiles.get();
    SetupWindow(images, p.ListWindow, "NameListWindow", 80, 90, -380, -400, TShowDir::sdToRight, 60);
    SetupWindow(images, p.EntryWindow, "AddNameWindow", 105, 258, -380, -400, TShowDir::sdToRight, 60);
    SetupButton(images, p.New, "NameListNewButton");
    SetupButton(images, p.Delete, "NameListDeleteButton");
    SetupButton(images, p.OK, "WindowOKButton");
    SetupButton(images, p.EntryOK, "WindowOKButton");
    SetupButton(images, p.EntryCancel, "WindowCancelButton");
    for (TGameButton* b : {&p.New, &p.Delete, &p.OK, &p.EntryOK, &p.EntryCancel}) b->Left = b->Top = -999;
    p.ListWindow.OnPosUpdate = [c](TComponent*, TPoint pos) { c->PlaceListButtons(pos); };
    p.EntryWindow.OnPosUpdate = [c](TComponent*, TPoint pos) { c->PlaceEntryButtons(pos); };
    p.ListWindow.OnStartShowing = [f](TComponent*) { f->ScreenDarkener->Darken(); };
    p.ListWindow.OnStartHiding = [f](TComponent*) { f->ScreenDarkener->Lighten(); };
    p.ListWindow.OnHidingComplete = [c](TComponent*) { c->ListClosed(); };
    p.EntryWindow.OnStartShowing = [f](TComponent*) { f->ScreenDarkener->Darken(); };
    p.EntryWindow.OnHidingComplete = [c](TComponent*) { c->EntryClosed(); };

    p.New.OnClick = [c](TComponent*) { c->NewClicked(); };
    p.Delete.OnClick = [c](TComponent*) { c->DeleteClicked(); };
    p.OK.OnClick = [c](TComponent*) { c->ListOK(); };
    p.EntryOK.OnClick = [c](TComponent*) { c->EntryOK(); };
    p.EntryCancel.OnClick = [c](TComponent*) { c->EntryCancelClicked(); };
    Form.NameInput->OnEntryChange = [c](TComponent*) { c->EntryChanged(); };
    // Confirming inside the text field takes the same path as the OK button, so both ways of
    // accepting a name meet the same handling in EntryOK.
    Form.NameInput->OnEntryConfirmed = [c](TComponent*) { c->EntryOK(); };

    Form.Wiring.Connect(Form.AfterLoading, "PlayerScreens", 40, [f] {
        TPlayerListParts& q = f->FrontEnd->Players;
        for (TGameButton* b : {&q.New, &q.Delete, &q.OK, &q.EntryOK, &q.EntryCancel}) b->TakeSize();
    });

    // The player list.
    TSceneHandlers& list = Form.Scene(S::gsPlayerSelect);
    Form.Wiring.Connect(list.Frame, "PlayerScreens", 0, [c] { c->PlayerSelectFrame(); });
    Form.Wiring.Connect(list.MouseMove, "PlayerScreens", 0, [c](int x, int y) { c->ListMouseMove(x, y); });
    Form.Wiring.Connect(list.MouseDown, "PlayerScreens", 0, [c](int x, int y, TMouseButton b) { c->ListMouseDown(x, y, b); });
    Form.Wiring.Connect(list.MouseUp, "PlayerScreens", 0, [c](int x, int y, TMouseButton) { c->ListMouseUp(x, y); });
    // Going to the menu with another player: the menu's panels slide out first.
    list.OnStartToLeave.push_back([f](S to) {
        // Leaving for another scene, such as the name entry, does not hide the panels.
        if (to == S::gsMenu) {
            f->FrontEnd->Menu.BottomBar.Hide();
            f->FrontEnd->Menu.TopBar.Hide();
        }
    });

    // The name entry, first player or another one.
    for (S s : {S::gsAddPlayer, S::gsAddInitialPlayer}) {
        TSceneHandlers& entry = Form.Scene(s);
        Form.Wiring.Connect(entry.Frame, "PlayerScreens", 0, [c] { c->NameEntryFrame(); });
        Form.Wiring.Connect(entry.MouseMove, "PlayerScreens", 0, [c](int x, int y) { c->EntryMouseMove(x, y); });
        Form.Wiring.Connect(entry.MouseDown, "PlayerScreens", 0, [c](int x, int y, TMouseButton b) { c->EntryMouseDown(x, y, b); });
        Form.Wiring.Connect(entry.MouseUp, "PlayerScreens", 0, [c](int x, int y, TMouseButton) { c->EntryMouseUp(x, y); });
        Form.Wiring.Connect(entry.KeyPress, "PlayerScreens", 0, [c](char key) { c->EntryKeyPress(key); });
    }

    // The questions about players.
    Form.ConfirmAnswers.SetActions(
        K::ckDeletePlayer,
        [c] {
            // The player is deleted before the list returns, so the list does not come back with
            // the old entry still in it.
            c->DeletePlayer();
            c->BackToPlayerList();
        },
        [c] { c->BackToPlayerList(); });
    Form.ConfirmAnswers.SetActions(
        K::ckNameEntry,
        [c] {
            // The player list is restored first, so the name entry opens from there and not from
            // the question. The shell's OpenNameEntry passes true where this passes false.
            c->BackToPlayerList();
            c->OpenNameEntry(false);
        },
        [c] { c->BackToPlayerList(); });
    Form.ConfirmAnswers.SetActions(
        K::ckProfileCorrupted,
        [f] {
            f->SetScene(S::gsMenu);
            // The flag must be cleared before PlayClicked, which asks about a damaged profile and
            // would otherwise put the same question again. The other answer leaves it set, so the
            // next Play asks once more.
            f->ProgressCorrupted = false;
            f->Menus->PlayClicked();
        },
        [f] { f->SetScene(S::gsMenu); });
    Form.ConfirmAnswers.SetActions(
        K::ckRelaxedMode,
        [f] {
            // The choice lives in two places, the profile and the form's own RelaxedMode, and both
            // are set together so that they agree.
            f->Progress.SetRelaxedMode(TRelaxedMode::rmYes);
            f->RelaxedMode = TRelaxedMode::rmYes;
            f->SetScene(S::gsMenu);
            // EnterMap is filled in after the front end is made, and calling an empty
            // std::function throws, hence the test.
            if (f->EnterMap) f->EnterMap();
        },
        [f] {
            // No is stored as a choice too and enters the map just as Yes does; only the mode
            // differs.
            f->Progress.SetRelaxedMode(TRelaxedMode::rmNo);
            f->RelaxedMode = TRelaxedMode::rmNo;
            f->SetScene(S::gsMenu);
            if (f->EnterMap) f->EnterMap();
        });

    // Program end: the score is offered, the profile saved, then the list and the table.
    Form.Wiring.Connect(Form.Closing, "PlayerScreens", 20, [f] {
        // The score has to be offered before SaveHighScores below, or a new result would miss the
        // written table.
        f->Profiles->SubmitScore();
        // Until a profile is loaded, Progress holds the default content set at start-up, and
        // saving that could replace a player's real progress.
        if (f->ProgressLoaded) f->SaveProgress();
        f->SaveNames();
        f->SaveHighScores();
    });

    Form.Wiring.Connect(Form.WriteState, "PlayerScreens", 50, [f](TJson& s) {
        // The capture works on a copy: the state shows the values of this moment, while the form's
        // Progress stays as it was.
        TSavedProgress r = f->Progress;
        f->ProgressCapture(r);
        s["total_score"] = r.TotalScore;
        s["money"] = r.Money;
        TJson profile = TJson::Object();
        profile["loaded_player"] = f->LoadedPlayerName;
        profile["loaded"] = f->ProgressLoaded;
        profile["corrupted"] = f->ProgressCorrupted;
        // Written as the enum's number, so reordering TRelaxedMode changes what readers of the
        // state see.
        profile["relaxed_mode"] = static_cast<int>(r.RelaxedModeChoice);
        profile["story_intro_shown"] = r.StoryIntroShown;
        profile["selected_slot"] = f->NameList->ItemIndex();
        profile["entry"] = f->NameInput->Entry();
        profile["all_cleared_test_mode"] = f->AllClearedTestMode;
        profile["minimal_targets_test_mode"] = f->MinimalTargetsTestMode;
        s["profile"] = profile;
        TJson table = TJson::Array();
        // Entries count from 1 but the array from 0, so Entry(1) becomes element 0. Unfilled
        // entries are not skipped, which keeps the length at EntryCount.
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
    // The order matters: the fresh profile comes first, the capture then lets connected components
    // put in their starting values, and only the finished result is copied to Progress. A profile
    // loaded before this part would be overwritten by that copy.
    Form.DefaultProgress = TSavedProgress::NewProfile();
    Form.ProgressCapture(Form.DefaultProgress);
    Form.Progress = Form.DefaultProgress;
}
