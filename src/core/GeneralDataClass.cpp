/*
 * Turns a scene value into its identifier as text, using the enum's number as a table index.
 */
#include "core/GeneralDataClass.h"

const char* GameSceneName(TGameSceneValues scene) {
    // Entries must keep the enum's order; one too few would leave a null pointer in the last slot.
    static const char* const names[GameSceneCount] = {
        "gsCompanyLogos", "gsSplash", "gsMenu", "gsPlayerSelect", "gsStory", "gsMap",
        "gsMainGame", "gsBonusStage", "gsInGameMenu", "gsInGameOptions", "gsTrophies",
        "gsRoundClear", "gsTimeUp", "gsOptions", "gsHighScores", "gsHelp", "gsExtras",
        "gsLevelSel", "gsObjectiveInfo", "gsStageResult", "gsDidozIsland", "gsShopItems",
        "gsNewTrophy", "gsNewIncentive", "gsConfirmWindow", "gsAddPlayer", "gsAddInitialPlayer",
        "gsCredits", "gsFinalEnding"};
    const int i = static_cast<int>(scene);
    return (i >= 0 && i < GameSceneCount) ? names[i] : "gsUnknown";
}
