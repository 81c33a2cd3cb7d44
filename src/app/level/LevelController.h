#pragma once
// Level play as the rest of the game meets it: the shuffle, the tools carried or won outside
// the board, whether the fairy belongs to the level, and the level under the in-game windows
// (the menu, the options, help, the questions): a window pauses it, closing one resumes it
// unless the player had paused it before, and the windows draw the level's picture behind
// them. The level's scenes and components are wired by the level's parts (LevelController.cpp,
// Board.cpp, Shuffle.cpp, Enemies.cpp, Tools.cpp).

#include <array>
#include <functional>

#include "core/Event.h"
#include "core/GeneralDataClass.h"

class TBoardSession;
class TWallTool;

class TLevelController {
public:
    struct TServices {
        TBoardSession& Board;
        TEvent<>& BeforeShuffle;          // the spiders and the worms leave the board first
        std::array<TWallTool*, 3> Tools;  // magic key, broom, aerosol
        bool& Paused;                     // the form's flag, which the level session follows
        const std::function<bool()>& CanPause;  // the level session answers
        const TGameSceneValues& Underneath;     // the level's scene under the in-game windows
        // One frame of a scene drawn as a picture: its buttons are not offered to the pointer.
        std::function<void(TGameSceneValues scene)> DrawScenePicture;
    };
    explicit TLevelController(TServices services);

    // A board without a move, the full shuffle button and the fairy's shuffle magic.
    void Shuffle();

    bool AnyToolHeld() const;
    void PutToolsBack();  // a carried tool flies back (the level's end)
    // A tool won outside the board (an Extras prize, a bonus animal: 1 key, 2 broom, 3 aerosol):
    // +1 below 9.
    void WinTool(int prize);

    // A window opens over the level: it pauses while the level may pause.
    void PauseForWindow();
    // The window has closed: play goes on unless the level was paused before it opened.
    void ResumeAfterWindow();
    // The level's picture behind the in-game windows.
    void DrawPicture();

    // The fairy belongs to every level but the bosses of islands 1 to 4 (until the boss is
    // down, when it says so).
    bool FairyBelongs = true;

private:
    TServices Svc;
    bool FWasPaused = false;  // the pause state before a window paused the level
};
