/*
 * Keeps, for each named picture, how many columns and rows of frames it is cut into, and the
 * gutter that goes with them. The constructor copies a fixed table into FEntries and then gives
 * four font sheets their gutter. After that Lookup and Add both work on FEntries by a linear
 * search for the exact name, so a grid changed or added at run time is what later lookups return.
 * Lookup also writes: it marks the entry it finds as used.
 */
#include "render/SpriteTileCountClass.h"

#include "core/GameFonts.h"

namespace {
// One row of the table, columns before rows: {"ResultMedals", 1, 3} is three frames stacked in one
// column. The values are positional, so swapping the two numbers still compiles but cuts the
// picture the wrong way.
struct Grid {
    const char* Name;
    int Columns, Rows;
};

// In the catalogue's own order.
constexpr Grid Catalogue[] = {
    {"SpecialLockerMark", 6, 1}, {"ResultMedals", 1, 3}, {"MedalShine", 3, 1}, {"BombParticle", 5, 2},
    {"MoneyEffect", 11, 1}, {"BlowingBubble", 7, 1}, {"ShuffleWave", 1, 6}, {"FlowerRoot", 3, 1},
    {"FruitGatherNumber", 10, 1}, {"FruitGatherLeftDone", 1, 2}, {"PulsingFruits", 7, 1}, {"FruitGather", 7, 1},
    {"FruitPanel", 1, 4}, {"LockerFrame", 18, 1}, {"TileShine", 2, 1}, {"SwapEatenFruits", 6, 1},
    {"FruitsOutside", 6, 1}, {"FruitsOutsideBig", 6, 1}, {"Aerosol", 6, 1}, {"Broom", 4, 1}, {"MagicKey", 3, 1},
    {"TubeBubble", 2, 1}, {"BonusStars", 3, 2}, {"LockerPieces", 6, 3}, {"CyanParticle", 5, 1},
    {"FlowersRooted", 6, 1}, {"FlowingToolIcons", 3, 1}, {"FruitsFlashVert", 6, 1}, {"FruitsFlashHorz", 6, 1},
    {"LockerDoors", 3, 1}, {"TileSelection", 2, 1}, {"FruitBlastersInside", 6, 1}, {"FruitBlasterBlur", 6, 1},
    {"FruitBlasterWave", 7, 1}, {"UniFruitInside", 6, 1}, {"FlowersInside", 6, 1}, {"SmallToolIcons", 3, 1},
    {"FruitsEaten", 6, 1}, {"FruitsInside", 6, 1}, {"ShuffleEdgeCover", 2, 1}, {"ToolsWall", 3, 3},
    {"BroomDust", 4, 1}, {"ToolCount", 10, 1}, {"LevelInfoDigit", 10, 1}, {"ScreenDustEffect", 3, 1},
    {"Score", 10, 1}, {"ScoreBlur", 3, 1}, {"Money", 10, 1}, {"MoneyBlur", 3, 1}, {"ShuffleButton", 3, 1},
    {"FruitGatherNumberBlur", 3, 1}, {"DustParticle", 3, 7}, {"InGameMenuButton", 3, 1},
    {"InGameRestartButton", 1, 2}, {"HammerHitting", 9, 1}, {"Web", 6, 1}, {"FruitBomb", 6, 1},
    {"SpiderHit", 1, 6}, {"SpiderWalking", 1, 9}, {"SpiderMakingWeb", 1, 4}, {"SpiderAnchoring", 1, 7},
    {"Lockers", 3, 3}, {"CommentFont", 42, 1}, {"ComicFont", 82, 1}, {"GlobalFontWhite", 57, 1},
    {"GlobalFontYellow", 57, 1}, {"PlayButton", 3, 1}, {"ChangePlayerLink", 1, 3}, {"CheckBoxSound", 1, 4},
    {"CheckBoxMusic", 1, 4}, {"CheckBoxFullscreen", 1, 4}, {"CheckBoxExtraEffects", 1, 4},
    {"CheckBoxTutorial", 1, 4}, {"VolumeMinusButton", 2, 1}, {"VolumePlusButton", 2, 1},
    {"WindowOKButton", 1, 2}, {"WindowCancelButton", 1, 2}, {"FairySideBodyWings_Left", 3, 1},
    {"FairySideLimbs_Left", 7, 1}, {"FairySideBodyWings_Right", 3, 1}, {"FairySideLimbs_Right", 7, 1},
    {"FairyFrontBodyWings", 3, 1}, {"FairyFrontLimbs", 7, 1}, {"FairySitBodyWings", 3, 1}, {"FairySitLimbs", 2, 1},
    {"LevelDot", 6, 1}, {"MapArrow", 18, 1}, {"LevelSelDotMedal", 1, 3}, {"LockerCrack", 6, 1},
    {"ComboText", 1, 5}, {"ComboFruit", 6, 1}, {"LunaScoring", 3, 2}, {"LoadingBarText", 1, 2},
    {"IncentiveIcons", 3, 3}, {"TubeTimerMask", 1, 2}, {"MapIsland1", 2, 1}, {"MapIsland2", 2, 1},
    {"MapIsland3", 2, 1}, {"MapIsland4", 2, 1}, {"MapIsland5", 2, 1}, {"NameListNewButton", 1, 2},
    {"NameListDeleteButton", 1, 2}, {"LittleStars", 2, 1}, {"Confetti", 3, 2}, {"LunaBalloon", 1, 4},
    {"TutorialIcons", 1, 11}, {"TutorialClickHere", 2, 2}, {"JackpotHandle", 2, 1}, {"JackpotSlots", 3, 1},
    {"HammerGameParts", 3, 1}, {"HammerGamePower", 1, 10}, {"WhackAMoleMole", 5, 1}, {"WhackAMoleDigit", 10, 1},
    {"BasketballNet", 2, 1}, {"BasketballPower", 1, 9}, {"BasketballDigit", 10, 1},
};
}  // namespace

TSpriteTileCount::TSpriteTileCount(TComponent* owner) : TComponent(owner) {
    FEntries.reserve(std::size(Catalogue));
    for (const Grid& g : Catalogue) FEntries.push_back({g.Name, g.Columns, g.Rows, false});
    // The fonts are picked out by exact name, so a font renamed in the table must be renamed here
    // too or it loses its gutter.
    for (TSpriteTileEntry& e : FEntries)
        if (e.Name == "CommentFont" || e.Name == "ComicFont" || e.Name == "GlobalFontWhite" ||
            e.Name == "GlobalFontYellow")
            e.Gutter = FontFrameGutter;
}

// For callers with no use for the gutter: it is fetched and dropped, and the entry is still marked
// as used.
void TSpriteTileCount::Lookup(const std::string& name, int& columns, int& rows) {
    int gutter = 0;
    Lookup(name, columns, rows, gutter);
}

// The outputs are set on every path. For "ComicFont" they become 82, 1 and FontFrameGutter.
void TSpriteTileCount::Lookup(const std::string& name, int& columns, int& rows, int& gutter) {
    for (TSpriteTileEntry& e : FEntries) {
        if (e.Name == name) {
            e.Used = true;
            columns = e.Columns;
            rows = e.Rows;
            gutter = e.Gutter;
            return;
        }
    }
    // An unknown name counts as one undivided frame, so the caller can't tell it from an entry
    // held as 1 by 1 without a gutter.
    columns = 1;
    rows = 1;
    gutter = 0;
}

// Changing the grid of a name already held leaves its used mark and gutter alone, so a font keeps
// its gutter.
void TSpriteTileCount::Add(const std::string& name, int columns, int rows) {
    for (TSpriteTileEntry& e : FEntries)
        if (e.Name == name) {
            e.Columns = columns;
            e.Rows = rows;
            return;
        }
    // Reached only when the name is not held yet, so Add never makes a duplicate. The new entry
    // starts unused and without a gutter.
    FEntries.push_back({name, columns, rows, false, 0});
}
