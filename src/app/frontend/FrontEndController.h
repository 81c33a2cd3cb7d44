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
class TGameOptions;
class TGlobalGameText;
class TNameInput;
class TOmegaImageList;
class TTextStrings;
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
    // The menu picture (backgrounds, panels, buttons, greeting) that the front-end windows
    // slide over; with `interactive` false its buttons are not offered to the harness.
    void DrawMenuPicture(bool interactive);

private:
    TServices Svc;
};
