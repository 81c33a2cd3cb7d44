#pragma once
// Didoz's garden island as the rest of the game meets it: the ways in (from the map, the level
// selection, the story or after a clear, the back button returning there), the plants a
// cleared level unlocks and the question offering a visit when one brought a new plant. The
// garden's scene, its shop and its figures are wired by the garden's part.

#include "core/GeneralDataClass.h"

class IFormShell;
struct TGardenScreen;

class TGardenController {
public:
    struct TServices {
        IFormShell& Shell;
        TGardenScreen& Garden;
        TGameSceneValues& EnteredFrom;  // where the back button returns
    };
    explicit TGardenController(TServices services);

    // Opens the garden from the map (gsMap), the story (gsStory), the level selection
    // (gsLevelSel) or after a clear (gsStageResult): the back button returns there.
    void Enter(TGameSceneValues from);
    // Unlocks the items of every level up to (island, level).
    void UnlockPlantsUpTo(int island, int level);
    // A level is cleared: the items up to it unlock, and the item of that level is announced
    // the first time. True when the level brought a new item (the result window then asks
    // whether to visit the garden: OfferVisit).
    bool AfterClear(int island, int level);
    void OfferVisit();

private:
    TServices Svc;
};
