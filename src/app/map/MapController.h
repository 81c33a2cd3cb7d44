#pragma once
// The island map and the level selection as the rest of the game meets them: entering an
// island, the level chosen on its selection, the times cleared there, and the road after a
// cleared level (back to the selection, on to the map with the next island, or the final
// ending). The map's and the selection's scenes are wired by the map's part.

#include <functional>

#include "core/Event.h"

class IFormShell;
class TLevelDots;
class TMapIslands;

class TMapController {
public:
    struct TServices {
        IFormShell& Shell;
        TLevelDots& Dots;
        TMapIslands& Islands;
        int& CurrentIsland;              // the island being played or looked at
        TEvent<int, int>& StartLevel;    // island, level
        std::function<void()> ShowFinalEnding;  // the final ending's corner slides in
    };
    explicit TMapController(TServices services);

    // The map's enter button: the selected island's level selection (or its first level).
    void EnterIsland();
    void SelectIslandDot();
    // The level being played is the one selected on the map (it was started from there).
    bool IsSelected(int island, int level) const;
    // A cleared level's time in seconds for the selected level of the current island: kept when
    // it is the first or a better one (the level session calls it when the level is won).
    void RecordClearedTime(int seconds);
    // After a cleared level's results: back to the level selection, the map or the final ending.
    void ContinueAfterClear();
    // The result window of a cleared level (island, level) has gone, or the casino round after
    // it ended: the map flow goes on when the level was chosen on the map (true); false: it was
    // not.
    bool ContinueAfterResult(int island, int level);

private:
    TServices Svc;
};
