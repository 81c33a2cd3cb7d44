#pragma once
// The front end as the rest of the game meets it: Play on the menu (after the profile
// questions), the in-game menu over a level, the options window opened from either, the
// volumes heard at once, and the menu picture the front-end windows slide over. The menu
// scenes themselves are wired by the front end's part.

#include <functional>
#include <string>

#include "core/Event.h"
#include "core/GeneralDataClass.h"
#include "ui/ConfirmAnswers.h"

class IFormShell;
class TCreditLines;
class TGameOptions;
class TGlobalGameText;
class THelpPages;
class THighScores;
class TNameInput;
class TOmegaImageList;
class TScreenDarkener;
class TTextStrings;
class TURL;
class TGameCheckBox;
class TVolumeBar;
class TVisibleControls;
struct TAudioSeam;
struct TFrontEndParts;
struct TSavedProgress;

class TFrontEndController {
public:
    struct TServices {
        IFormShell& Shell;
        TFrontEndParts& Parts;
        TOmegaImageList& Images;
        TGlobalGameText& Text;
        TTextStrings& Texts;
        TNameInput* Input;  // its letter size is the greeting's (0.95 without it)
        TGameOptions& Options;
        TAudioSeam& Audio;
        TVisibleControls& Controls;  // what the widgets reported this frame
        TEvent<>& DrawMenuShine;     // the Play button's shine
        TEvent<>& DrawScreenDust;
        std::function<void(TConfirmKind)> AskConfirm;
        std::function<void()> PauseLevel;  // the in-game menu opens over the level
        // Play after the profile checks; the map fills it after the front end is made.
        std::function<void()>& EnterMap;
        // The form's state the front end reads and changes.
        TSavedProgress& Progress;
        const bool& ProgressCorrupted;
        TRelaxedMode& RelaxedMode;
        const std::string& CurrentName;  // greeted on the menu
        const bool& IsNewerWindows;      // the notice fades in on the menu
        const bool& WindowedOnly;        // the full-screen box cannot be changed
        int& NoticeAlpha;
        int& NoticeTargetAlpha;
        TGameSceneValues& InGameMenuFrom;
        // The information windows and what they show.
        TScreenDarkener& Darkener;
        THighScores& Scores;
        TCreditLines& Credits;
        THelpPages& Help;
        TURL& Url;                      // the extras page's links
        const std::string& ExeFolder;   // an extras link may name a page installed beside the game
        // The level under the in-game windows: its picture, and play going on when one closes.
        std::function<void()> DrawLevelPicture;
        std::function<void()> ResumeLevel;
        TGameSceneValues& HelpOpenedFrom;
        TGameSceneValues& CreditsOpenedFrom;
        TEvent<int, int>& StartLevel;  // the in-game menu's Restart: island, level
        const int& CurrentIsland;
        const int& CurrentLevel;
        // What OK in the options does besides storing them, and the screen's mode now.
        std::function<bool()> SaveOptions;
        std::function<void()> ApplyOptions;
        std::function<bool()> FullScreenNow;
    };
    explicit TFrontEndController(TServices services);

    // Play on the menu: a damaged profile or the first relaxed-mode choice asks first.
    void PlayClicked();
    // The in-game menu over gsMainGame or gsBonusStage (the menu button, Escape).
    void OpenInGameMenu();
    // The options window from the menu or over the level, with the options as they are.
    void OpenOptions(bool inGame);
    // The options window's volumes, heard at once.
    void ApplyVolumesNow();
    // The options window (frontend/OptionsScreen.cpp): its widgets placed as it slides, drawn
    // over the menu or over the level, their pointer, OK, Credits and the window's closing
    // (asking about the screen mode when it changes).
    void PlaceOptionWidgets(TPoint window);
    void OptionsFrame();
    bool OptionsOpen() const;
    void OptionsMouseMove(int x, int y);
    void OptionsMouseDown(int x, int y, TMouseButton button);
    void OptionsMouseUp(int x, int y);
    void StepVolume(TVolumeBar& bar, TGameCheckBox& box, int delta);
    void SoundBoxClicked();
    void MusicBoxClicked();
    void OptionsOK();
    void OpenCredits();
    void OptionsStartHiding();
    void OptionsClosed();
    // OK leaves the screen as it is: the same mode, or full screen asked of a game that keeps
    // to its window (the option stays for later starts; there is nothing to ask now).
    bool ScreenModeStays() const;
    // The menu picture (backgrounds, panels, buttons, greeting) that the front-end windows
    // slide over; with `interactive` false its buttons are not offered to the harness.
    void DrawMenuPicture(bool interactive);

    // ---- the main menu ----
    void PlaceMenuButtons(TPoint bar);  // the bottom bar has moved
    void SlideMenuPanelsIn();
    void MenuMouseMove(int x, int y);
    void MenuMouseDown(int x, int y, TMouseButton button);
    void MenuMouseUp(int x, int y);
    // The extras page is offered when the texts name a first link.
    bool ExtrasOffered() const;

    // ---- the information windows, help and extras ----
    void HighScoresFrame();
    void CreditsFrame();  // over the menu or over the level (from the in-game options)
    void HelpFrame();
    void HelpDoneClicked();  // back to the in-game menu's level or to the menu
    void OpenExtrasLink(int n);  // 1 or 2
    void ExtrasFrame();

    // ---- the in-game menu ----
    void PlaceInGameButtons(TPoint window);
    void InGameMenuFrame();
    bool InGameMenuOpen() const;
    // The window has slid away: back to the level (or the level again, on Restart) unless the
    // options or the map took over.
    void InGameMenuClosed();

private:
    void DrawInfoTitle(TPoint window, const std::string& title);
    TServices Svc;
};
