// The players and their saved progress: the progress record of the player in memory, the
// high-score table's offers, the player-list and name-entry windows and the questions about
// players (delete, name taken).
#include "app/frontend/PlayersController.h"

#include <cstdio>
#include <filesystem>
#include <utility>

#include "app/FormShell.h"
#include "app/frontend/FrontEndParts.h"
#include "core/GeneralRoutines.h"
#include "core/TextStringsClass.h"
#include "core/VisibleControls.h"
#include "platform/WindowLoop.h"
#include "progress/GameOptionsClass.h"
#include "progress/HighScoresClass.h"
#include "progress/NameInputClass.h"
#include "progress/NameListClass.h"
#include "ui/GameButtonClass.h"
#include "ui/GameMenuWindowClass.h"
#include "ui/ScreenDarkenerClass.h"

namespace {
using S = TGameSceneValues;
using K = TConfirmKind;

// Reserved entries: EntryOK compares a typed name with these three after turning its letters to
// capitals, so they have to stay in capitals here. A match switches a test mode and never reaches
// AddName.
constexpr const char* FinishedRouteName = "FINISHED ROUTE";
constexpr const char* BriskStageName = "BRISK STAGE";
constexpr const char* SteadyStageName = "STEADY STAGE";

// The save file of a player, or "" for a name that must not become a file name.
std::string SaveFileOf(const std::string& name) {
    // The name goes straight into a path, so this check has to come before GetSaveFileName.
    // Callers read the empty result as "no file": LoadProgress then takes the defaults and
    // DeletePlayer leaves the disk alone.
    if (!TNameList::IsSafeName(name)) return {};
    return GetSaveFileName(name);
}

}  // namespace

// The services are mostly references, so moving them in copies no game object: Svc works on the
// caller's own lists, windows and profile fields, and those must outlive this controller.
TPlayersController::TPlayersController(TServices services) : Svc(std::move(services)) {}

// ---- the two screens ---------------------------------------------------------------------------

std::string TPlayersController::DefaultPlayerName() const {
    // Texts may be null, in which case the name starts out empty. Whatever IsSafeName rejects
    // after trimming is replaced by PLAYER, because the result becomes a player name and from
    // there a file name.
    std::string name = Svc.Texts ? Svc.Texts->GameText(3) : std::string();
    if (!TNameList::IsSafeName(TNameList::TrimSpaces(name))) name = "PLAYER";
    return name;
}

// Everything is an offset from the window's position, so the buttons and the name list travel with
// the window. With the window at (100, 50), New lands at (150, 313) and the names start at (172,
// 115).
void TPlayersController::PlaceListButtons(TPoint pos) {
    TPlayerListParts& p = Svc.Screens;
    p.New.Left = pos.X + 50;
    p.New.Top = pos.Y + 263;
    p.Delete.Left = pos.X + 131;
    p.Delete.Top = pos.Y + 263;
    p.OK.Left = pos.X + 221;
    p.OK.Top = pos.Y + 261;
    Svc.Names.Left = pos.X + 72;
    Svc.Names.Top = pos.Y + 65;
}

void TPlayersController::PlaceEntryButtons(TPoint pos) {
    TPlayerListParts& p = Svc.Screens;
    p.EntryOK.Left = pos.X + 74;
    p.EntryOK.Top = pos.Y + 137;
    p.EntryCancel.Left = pos.X + 208;
    p.EntryCancel.Top = pos.Y + 137;
    // The entry's letters stand on the middle line of the window's field (x 62-312, y 70-118),
    // 12 px in from its left edge; the longest name shown ends, caret and all, 10 px short of
    // its right edge.
    Svc.Input.Left = pos.X + 83;
    Svc.Input.Top = pos.Y + 92;
    Svc.Input.MaxPrintEntryPixelLength = 218;
}

void TPlayersController::DrawPlayerList() {
    TPlayerListParts& p = Svc.Screens;
    // The window moves before it is drawn and tested. When this step finishes the hiding, the
    // return below keeps the names and buttons from being painted without their window.
    p.ListWindow.Advance();
    p.ListWindow.Draw();
    if (p.ListWindow.IsHidden()) return;
    Svc.Names.Draw();
    p.New.Draw();
    p.Delete.Draw();
    p.OK.Draw();
}

void TPlayersController::PlayerSelectFrame() {
    // Painted from back to front: the menu picture, the darkening, then the list. Moving the
    // darkening after the list would dim the window as well.
    Svc.DrawMenuPicture(false);
    // Behind a question the question's own darkening covers the list.
    if (Svc.Shell.CurrentScene() != S::gsConfirmWindow) Svc.Darkener.Update();
    DrawPlayerList();
}

void TPlayersController::NameEntryFrame() {
    TPlayerListParts& p = Svc.Screens;
    Svc.DrawMenuPicture(false);
    Svc.Darkener.Update();
    if (Svc.Shell.CurrentScene() == S::gsAddPlayer) {
        // The player list stays open behind; only the entry answers.
        DrawPlayerList();
        // Drawing the list has just reported its widgets as visible. They are dropped here, before
        // the entry draws its own, so that the covered list does not count as something the player
        // can use.
        Svc.Controls.Clear();
    }
    p.EntryWindow.Advance();
    p.EntryWindow.Draw();
    if (p.EntryWindow.IsHidden()) return;
    Svc.Input.Tick();
    Svc.Input.Draw(250, Svc.Input.LetterSizeRatio);  // the size its width is measured at
    p.EntryOK.Draw();
    p.EntryCancel.Draw();
}

// ---- name entry --------------------------------------------------------------------------------

void TPlayersController::CloseEntry(bool accepted) {
    TPlayerListParts& p = Svc.Screens;
    // The window closes over several frames, so the outcome is stored here and acted upon in
    // EntryClosed. Nothing is decided about the next scene at this point.
    p.EntryAccepted = accepted;
    p.EntryWindow.Hide();
}

void TPlayersController::EntryOK() {
    TPlayerListParts& p = Svc.Screens;
    // OK counts while the window is still sliding in, as typing does in EntryKeyPress, so a quick
    // typist is not held up. Once it is hiding, a second OK is ignored and cannot add the name
    // twice.
    if (p.EntryWindow.State() != TGameMenuWindow::TState::Shown &&
        p.EntryWindow.State() != TGameMenuWindow::TState::Showing)
        return;
    std::string entry = Svc.Input.Entry();
    const std::string upper = [&] {
        std::string u = entry;
        // Just the letters a to z are raised, for the comparison alone: "brisk stage" becomes
        // BRISK STAGE and matches, while an ordinary name is added below in the case it was typed.
        for (char& c : u)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        return u;
    }();
    if (upper == FinishedRouteName || upper == BriskStageName || upper == SteadyStageName) {
        if (upper == FinishedRouteName) Svc.AllClearedTestMode = true;
        if (upper == BriskStageName) Svc.MinimalTargetsTestMode = true;
        if (upper == SteadyStageName) Svc.MinimalTargetsTestMode = false;
        PlaySound(upper == SteadyStageName ? "NotifyLow" : "NotifyHigh");
        // Closed as not accepted, so no player is made: EntryClosed returns to the list, or opens
        // the entry again when the first player is still to be named.
        CloseEntry(false);
        return;
    }
    if (Svc.Input.IsBlank()) entry.clear();
    const bool initial = Svc.Shell.CurrentScene() == S::gsAddInitialPlayer;
    // The first player may leave the field blank and gets the default name. This has to precede
    // the NameExists test, which must see the name that will really be added.
    if (initial && entry.empty()) entry = DefaultPlayerName();
    // The tag carries the answer over the closing animation to EntryClosed. It must be taken
    // before AddName, since after that a new name would be found in the list too and would be
    // reported as taken.
    p.EntryWindow.Tag = Svc.Names.NameExists(entry) ? "EXISTS" : "";
    if (!entry.empty() && !Svc.Names.IsFull() && p.EntryWindow.Tag.empty()) {
        Svc.Names.AddName(entry);
        Svc.SaveNames();  // a game ended without its close keeps the new player
    }
    RefreshListButtons();
    CloseEntry(true);
}

void TPlayersController::EntryClosed() {
    TPlayerListParts& p = Svc.Screens;
    // Read before the tag is cleared, as the question about a taken name is asked at the end of
    // this method. Clearing it keeps the mark from leaking into the next entry.
    const bool existed = p.EntryWindow.Tag == "EXISTS";
    p.EntryWindow.Tag.clear();
    const bool initial = Svc.Shell.CurrentScene() == S::gsAddInitialPlayer;
    if (!p.EntryAccepted) {
        if (initial) {
            // The first player's entry has no cancel: a reserved name opens it again.
            OpenNameEntry(true);
            return;
        }
        Svc.Shell.SetScene(S::gsPlayerSelect);
        return;
    }
    if (initial) {
        // The components still hold the start-up defaults; the first save creates the file.
        Svc.Options.PlayerIndex = static_cast<std::uint8_t>(Svc.Names.ItemIndex());
        Svc.SaveOptions();
        // There is no file to read for a first player, so the profile fields are filled by hand
        // instead of through LoadProgress, and ProgressRead is not raised. LoadedName must match
        // the list's current name, or ListClosed would later take this player for a different one.
        Svc.Profile.LoadedName = Svc.Names.CurrentName();
        Svc.Profile.Progress = Svc.Profile.DefaultProgress;
        Svc.Profile.Corrupted = false;
        Svc.Profile.Loaded = true;
        Svc.Darkener.Lighten();
        Svc.Shell.SetScene(S::gsMenu);
        return;
    }
    if (existed) Svc.AskConfirm(K::ckNameEntry);
    else Svc.Shell.SetScene(S::gsPlayerSelect);
}

// ---- player list -------------------------------------------------------------------------------

void TPlayersController::ListOK() {
    TPlayerListParts& p = Svc.Screens;
    // A click while the list is sliding in or out is ignored. Leaving the screen happens in two
    // steps: the choice is saved and the window hidden here, and ListClosed picks the way to the
    // menu.
    if (p.ListWindow.State() != TGameMenuWindow::TState::Shown) return;
    Svc.Options.PlayerIndex = static_cast<std::uint8_t>(Svc.Names.ItemIndex());
    if (Svc.Names.CurrentName().empty()) Svc.Names.AddName(DefaultPlayerName());
    // The choice is kept at once: the list and the current player in the options.
    Svc.SaveNames();
    Svc.SaveOptions();
    p.ListWindow.Hide();
}

void TPlayersController::ListClosed() {
    // With the same player chosen, the progress in memory still fits and the menu returns
    // directly. Another name, or a LoadedName emptied by DeletePlayer, goes through a transition
    // to the menu instead.
    if (Svc.Names.CurrentName() == Svc.Profile.LoadedName) Svc.Shell.SetScene(S::gsMenu);
    else Svc.Shell.StartTransition(S::gsMenu);
}

void TPlayersController::DeletePlayer() {
    // Copied before DeleteCurrent, after which CurrentName no longer means the deleted player. The
    // copy is what the three file names are built from.
    const std::string name = Svc.Names.CurrentName();
    const std::string sav = SaveFileOf(name);
    if (!sav.empty()) {
        // The error code form of remove does not throw, and a file that is not there is no error.
        // A player who never saved, or has no backup or picture, is therefore deleted like any
        // other.
        std::error_code ec;
        std::filesystem::remove(sav, ec);
        std::filesystem::remove(ProgressBackupPath(sav), ec);
        std::filesystem::remove(SaveFolder + name + ".bmp", ec);
    }
    Svc.Names.DeleteCurrent();
    Svc.SaveNames();
    // Nobody's progress counts as loaded from here on: SubmitScore returns at once, so the deleted
    // player's score is not offered again, and ListClosed no longer takes the short way for that
    // name.
    Svc.Profile.LoadedName.clear();
    RefreshListButtons();
}

void TPlayersController::BackToPlayerList() {
    Svc.Shell.SetScene(S::gsPlayerSelect);
    Svc.Darkener.DarkNow();  // the player list stays open behind
}

// ---- the pointer and the keys of the two screens --------------------------------------------------

void TPlayersController::ListMouseMove(int x, int y) {
    TPlayerListParts& q = Svc.Screens;
    Svc.Names.MouseMove(x, y);
    for (TGameButton* b : {&q.New, &q.Delete, &q.OK}) b->MouseMove(x, y);
}

void TPlayersController::ListMouseDown(int x, int y, TMouseButton button) {
    TPlayerListParts& q = Svc.Screens;
    // The names respond once the window has come to rest, since a press would select a row. The
    // buttons get every press, because ListOK, NewClicked and DeleteClicked check the window's
    // state themselves.
    if (q.ListWindow.State() == TGameMenuWindow::TState::Shown) Svc.Names.MouseDown(x, y, button);
    for (TGameButton* btn : {&q.New, &q.Delete, &q.OK}) btn->MouseDown(x, y, button);
}

void TPlayersController::ListMouseUp(int x, int y) {
    TPlayerListParts& q = Svc.Screens;
    for (TGameButton* b : {&q.New, &q.Delete, &q.OK}) b->MouseUp(x, y);
}

void TPlayersController::NewClicked() {
    if (Svc.Screens.ListWindow.State() == TGameMenuWindow::TState::Shown) OpenNameEntry(false);
}

void TPlayersController::DeleteClicked() {
    if (Svc.Screens.ListWindow.State() == TGameMenuWindow::TState::Shown) Svc.AskConfirm(K::ckDeletePlayer);
}

void TPlayersController::EntryMouseMove(int x, int y) {
    Svc.Screens.EntryOK.MouseMove(x, y);
    Svc.Screens.EntryCancel.MouseMove(x, y);
}

void TPlayersController::EntryMouseDown(int x, int y, TMouseButton button) {
    Svc.Screens.EntryOK.MouseDown(x, y, button);
    Svc.Screens.EntryCancel.MouseDown(x, y, button);
}

void TPlayersController::EntryMouseUp(int x, int y) {
    Svc.Screens.EntryOK.MouseUp(x, y);
    Svc.Screens.EntryCancel.MouseUp(x, y);
}

void TPlayersController::EntryCancelClicked() {
    if (Svc.Screens.EntryWindow.State() == TGameMenuWindow::TState::Shown) CloseEntry(false);
}

void TPlayersController::EntryChanged() { Svc.Screens.EntryOK.Enabled = !Svc.Input.IsBlank(); }

void TPlayersController::EntryKeyPress(char key) {
    const TGameMenuWindow::TState state = Svc.Screens.EntryWindow.State();
    // Escape is used up here in every case and never reaches the text field. It cancels an added
    // player's entry, but the first player's entry has no way out without a name.
    if (key == KeyEscape) {
        if (Svc.Shell.CurrentScene() == S::gsAddPlayer && state == TGameMenuWindow::TState::Shown) CloseEntry(false);
        return;
    }
    if (state == TGameMenuWindow::TState::Shown || state == TGameMenuWindow::TState::Showing) Svc.Input.HandleChar(key);
}

void TPlayersController::LoadProgress() {
    TProfile& p = Svc.Profile;
    const std::string name = Svc.Names.CurrentName();
    p.Corrupted = false;
    const std::string path = SaveFileOf(name);
    std::string keptAs;
    // An empty path means the name may not become a file, which is treated like a missing profile.
    // ReadProgressFile is not called then, so the next line has to put the defaults into Progress
    // itself.
    const TProgressReadResult read =
        path.empty() ? TProgressReadResult::prMissing : ReadProgressFile(path, p.DefaultProgress, p.Progress, &keptAs);
    if (path.empty()) p.Progress = p.DefaultProgress;
    if (!keptAs.empty())
        std::fprintf(stderr, "quintavo: the profile %s could not be read; it is kept as %s\n", path.c_str(),
                     keptAs.c_str());
    if (read == TProgressReadResult::prCorrupted) {
        // Told as soon as a message may open, before anything of this player is saved.
        p.Corrupted = true;
        // An empty keptAs after a failed read means that the damaged file still lies at its own
        // path. The path is remembered for that case, and the message below chooses its second
        // line by the same test.
        if (keptAs.empty()) p.DamagedInPlace = path;
        Svc.TellAboutFile("Profile Corrupted", "It could not be read; play starts anew.",
                          keptAs.empty() ? "The damaged file stays untouched."
                                         : "It is kept as " + keptAs.substr(keptAs.rfind('/') + 1) + ".",
                          name);
    }
    if (read == TProgressReadResult::prFromBackup)
        Svc.TellAboutFile("Profile Restored", name + "'s profile could not be read:", "the backup copy was loaded.", "");
    p.RelaxedMode = p.Progress.RelaxedMode();
    // The owners of the fields take their values here, while LoadedName and Loaded still describe
    // the state before this read. A handler that needs the new player's name must not take it from
    // LoadedName.
    Svc.ProgressRead(p.Progress);
    p.Loaded = true;
    p.LoadedName = name;
}

void TPlayersController::SubmitScore() {
    TProfile& p = Svc.Profile;
    if (p.LoadedName.empty()) return;
    // The owners write their live fields into the record first; without this, TotalScore would be
    // the value of the last read or save and a score just earned would be missing from the table.
    Svc.ProgressCapture(p.Progress);
    Svc.Scores.SubmitScore(p.LoadedName, p.Progress.TotalScore);
}

void TPlayersController::LevelResultsBooked() {
    SubmitScore();
    Svc.SaveProgress();
}

void TPlayersController::RefreshListButtons() {
    // The buttons follow the list's limits: a full list takes no new player and an empty one has
    // nobody to delete. This has to run after each change of the list, as EntryOK and DeletePlayer
    // do.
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
    // For the first player OK works on the empty field, since EntryOK supplies a default name, and
    // Cancel is off. For an added player it is the other way round: OK waits for text and Cancel
    // is on.
    p.EntryOK.Enabled = initial;
    p.EntryCancel.Enabled = !initial;
    p.EntryAccepted = false;
    p.EntryWindow.Tag.clear();
    // The scene is set for an added player alone. The first player's entry expects its scene to be
    // current already, which holds when EntryClosed opens it again.
    if (!initial) Svc.Shell.SetScene(S::gsAddPlayer);
    p.EntryWindow.Show();
}

void TPlayersController::ChangePlayer() {
    // Score and profile are dealt with before the list opens, while the list's current player and
    // the loaded progress still belong together. Once another row is selected they may differ.
    SubmitScore();
    if (Svc.Profile.Loaded) Svc.SaveProgress();
    OpenPlayerList();
    Svc.Profile.CurrentName = Svc.Names.CurrentName();
}
