#pragma once
// The players as the rest of the game meets them: the progress of the selected player read
// into memory and handed to the owners of its fields, the score offered to the high-score
// table, the saves after a cleared level, and the ways into the player list and the name
// entry. The player screens' windows and buttons are wired by the players' part.

#include <functional>
#include <string>

#include "core/Event.h"
#include "core/GeneralDataClass.h"
#include "ui/ConfirmAnswers.h"
#include "progress/SavedProgressClass.h"

class IFormShell;
class TGameOptions;
class THighScores;
class TNameInput;
class TNameList;
class TScreenDarkener;
class TTextStrings;
class TVisibleControls;
struct TPlayerListParts;

class TPlayersController {
public:
    // The player's progress as the form keeps it for every part.
    struct TProfile {
        TSavedProgress& Progress;              // the current record (the last one read or written)
        const TSavedProgress& DefaultProgress;  // the content of a new profile
        bool& Corrupted;                        // the last read failed, not told yet
        std::string& DamagedInPlace;            // a damaged file that could not be moved aside
        bool& Loaded;                           // some profile is in memory
        std::string& LoadedName;                // whose progress is in memory
        TRelaxedMode& RelaxedMode;              // what the level timer plays with
        std::string& CurrentName;               // the name the menu greets
    };
    struct TServices {
        IFormShell& Shell;
        TNameList& Names;
        TNameInput& Input;
        THighScores& Scores;
        TPlayerListParts& Screens;  // the player-list and name-entry windows and buttons
        TProfile Profile;
        TEvent<const TSavedProgress&>& ProgressRead;  // the record has been read: take your fields
        TEvent<TSavedProgress&>& ProgressCapture;     // a save is coming: put your fields in
        // A message about a file (title, two lines, the player it is about).
        std::function<void(const std::string&, const std::string&, const std::string&, const std::string&)> TellAboutFile;
        std::function<bool()> SaveProgress;  // through the save guard
        // The two screens: the darkening under their windows, the widgets they report, the
        // current player's slot in the options, the default name of the texts.
        TScreenDarkener& Darkener;
        TVisibleControls& Controls;
        TGameOptions& Options;
        const TTextStrings* Texts;
        std::function<void(bool interactive)> DrawMenuPicture;  // the menu behind the windows
        std::function<bool()> SaveNames;
        std::function<bool()> SaveOptions;
        std::function<void(TConfirmKind)> AskConfirm;
        // The names that switch a test mode on or off instead of becoming a player.
        bool& AllClearedTestMode;
        bool& MinimalTargetsTestMode;
    };
    explicit TPlayersController(TServices services);

    // Reads the selected player's file into Progress (the defaults when missing or broken)
    // and hands the fields to their owners.
    void LoadProgress();
    // The current player's total score goes to the high-score table.
    void SubmitScore();
    // After every cleared level, once its results are in Progress (or in a ProgressCapture
    // answer): the score is offered and the profile saved.
    void LevelResultsBooked();
    // Change Player on the menu: the score offered, the profile saved, the list opened.
    void ChangePlayer();
    void OpenPlayerList();
    // The name entry: the first player's (no cancel) or another one over the list.
    void OpenNameEntry(bool initial);
    // The list's New and Delete buttons as the list allows them.
    void RefreshListButtons();

    // ---- the player list ----
    void PlaceListButtons(TPoint window);
    void PlayerSelectFrame();
    void ListMouseMove(int x, int y);
    void ListMouseDown(int x, int y, TMouseButton button);
    void ListMouseUp(int x, int y);
    void NewClicked();
    void DeleteClicked();  // asks first
    void DeletePlayer();   // the question answered yes: the player's files go too
    void BackToPlayerList();  // after a question over the list
    void ListOK();  // the choice is kept at once
    void ListClosed();

    // ---- the name entry ----
    void PlaceEntryButtons(TPoint window);
    void NameEntryFrame();
    void EntryMouseMove(int x, int y);
    void EntryMouseDown(int x, int y, TMouseButton button);
    void EntryMouseUp(int x, int y);
    void EntryKeyPress(char key);
    void EntryChanged();
    void EntryOK();  // a new player, a taken name or a test mode's name
    void EntryCancelClicked();
    void CloseEntry(bool accepted);
    void EntryClosed();

private:
    std::string DefaultPlayerName() const;
    void DrawPlayerList();
    TServices Svc;
};
