#pragma once
// The seams through which the form's parts reach one another's services without knowing who
// fills them: the audio, the player list, the fairy as the tutorial sees her, the tool stock.

#include <functional>
#include <string>
#include <vector>

#include "core/GeneralDataClass.h"

// The audio the form drives. The audio part fills these; until then they do nothing.
struct TAudioSeam {
    std::function<void()> MusicTick;              // one tick of the music box
    std::function<void(int volume)> SetMusicVolume;  // 0..100
    std::function<void(int volume)> SetSfxVolume;    // 0..100
    std::function<void(int track)> RequestMusic;     // track 0 is the menu music
    std::function<void()> StopAll;
};

// The player list as the shell needs it. A plain list in memory until the profiles part
// replaces these.
struct TPlayersSeam {
    std::function<std::vector<std::string>()> Names;        // the names of the used slots
    std::function<bool(const std::string& name)> Add;       // adds and selects a player
    std::function<void(int slot)> Select;                   // 1..6
    std::function<std::string()> CurrentName;
    std::function<void()> LoadCurrentProgress;
    std::function<void()> OpenNameEntry;                    // the first player's name entry
};

// What the tutorial asks of the fairy (the tutorial's part fills it from the fairy; tests may
// stand in for her). Unset, the fairy counts as free of magic, as present on every level but
// the boss levels of islands 1 to 4 (and not while paused), and as standing nowhere.
struct TFairySeam {
    std::function<bool()> IsFreeOfMagic;
    std::function<bool()> IsVisible;
    // The fairy's position and whether it sits on the board; false when it is not on screen.
    std::function<bool(TFloatPoint& pos, bool& sitting)> Position;
};

// The stock of the three tools (kind 1 magic key, 2 broom, 3 aerosol; 0..9 each), kept by the
// tools themselves and filled by their part.
struct TToolStockSeam {
    std::function<int(int kind)> Get;
    std::function<void(int kind, int count)> Set;
};
