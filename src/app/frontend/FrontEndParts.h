#pragma once
// The widgets of the front-end scenes that the main form owns: the main menu with its panels
// and oscillators, the player list and the name entry, the options, the in-game menu, the
// high scores, the credits, the help pages and the extras page.

#include <array>
#include <memory>
#include <string>

#include "progress/HighScoresClass.h"
#include "progress/NameInputClass.h"
#include "progress/NameListClass.h"
#include "story/CreditLinesClass.h"
#include "story/HelpPagesClass.h"
#include "story/URLClass.h"
#include "ui/GameButtonClass.h"
#include "ui/GameCheckBoxClass.h"
#include "ui/GameMenuWindowClass.h"
#include "ui/PanelMoverClass.h"
#include "ui/ValueUpDownClass.h"
#include "ui/VolumeBarClass.h"

struct TMenuParts {
    TPanelMover BottomBar, TopBar;
    TValueUpDown TopSwing;  // the swing of the top panel
    double SpiralAngle = 0;
    TGameButton ChangePlayer, Play, Options, HighScores, Extras, Exit, Help;
};

struct TPlayerListParts {
    TGameMenuWindow ListWindow;  // "NameListWindow"
    TGameButton New, Delete, OK;
    TGameMenuWindow EntryWindow;  // "AddNameWindow"
    TGameButton EntryOK, EntryCancel;
    bool EntryAccepted = false;
};

struct TOptionsParts {
    TGameMenuWindow Window;  // "OptionsWindow"
    TGameButton Credits, OK;
    TGameButton SoundMinus, SoundPlus, MusicMinus, MusicPlus;
    TVolumeBar SoundBar, MusicBar;
    TGameCheckBox Sound, Music, FullScreen, ExtraEffects, Tutorial;
    bool WasPaused = false;  // the level was paused before the in-game menu opened
    // The window's place over the menu and over a level (the middle of the board's glass).
    static constexpr int MenuLeft = 217, InGameLeft = 275;
    std::array<TGameButton*, 6> Buttons() { return {&OK, &Credits, &SoundMinus, &SoundPlus, &MusicMinus, &MusicPlus}; }
    std::array<TGameCheckBox*, 5> Boxes() { return {&Sound, &Music, &FullScreen, &ExtraEffects, &Tutorial}; }
};

struct TInGameMenuParts {
    TGameMenuWindow Window;  // "InGameMenuWindow"
    TGameButton Resume, Restart, Options, Help, ToMap;
};

struct TInfoParts {
    TGameMenuWindow HighScoreWindow;  // "InfoWindow"
    TGameButton HighScoreOK;
    TGameMenuWindow CreditsWindow;  // "InfoWindow"
    TGameButton CreditsDone;
    TGameButton HelpPrev, HelpDone, HelpNext;
    TGameButton ExtrasLink1, ExtrasLink2, ExtrasDone;
};

struct TFrontEndParts {
    TMenuParts Menu;
    TPlayerListParts Players;
    TOptionsParts Options;
    TInGameMenuParts InGame;
    TInfoParts Info;
};
