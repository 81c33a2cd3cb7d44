#pragma once
// What the whole game reads while it plays, set by the form and the level start: the reduced-
// effects switch, the fruit kinds of the level, the board's place on the screen and the two
// folders. One object holds them; the names below are its fields under their usual names, so
// the readers stay as they are.
//
// Code that changes them for a while (a test, a tool judging a level) opens a
// TPlaySettingsScope: when it ends, everything is as before, also when an assertion returns
// early.

#include <string>

struct TPlaySettings {
    bool ReducedEffects = false;       // the extra-effects option is off: some effects step further per tick
    int FruitKindCount = 5;            // fruit kinds in play, 1..6
    int BoardOriginX = 215;            // screen corner of cell (1, 1)
    int BoardOriginY = 90;
    std::string LevelsFolder = "Levels/";  // the level files, with a trailing '/'
    std::string SaveFolder;                // the saved files, with a trailing '/'

    friend bool operator==(const TPlaySettings&, const TPlaySettings&) = default;
};

extern TPlaySettings PlaySettings;

inline bool& ReducedEffects = PlaySettings.ReducedEffects;
inline int& FruitKindCount = PlaySettings.FruitKindCount;
inline int& BoardOriginX = PlaySettings.BoardOriginX;
inline int& BoardOriginY = PlaySettings.BoardOriginY;
inline std::string& LevelsFolder = PlaySettings.LevelsFolder;
inline std::string& SaveFolder = PlaySettings.SaveFolder;

class TPlaySettingsScope {
public:
    TPlaySettingsScope() : FSaved(PlaySettings) {}
    ~TPlaySettingsScope() { PlaySettings = FSaved; }
    TPlaySettingsScope(const TPlaySettingsScope&) = delete;
    TPlaySettingsScope& operator=(const TPlaySettingsScope&) = delete;

private:
    TPlaySettings FSaved;
};
