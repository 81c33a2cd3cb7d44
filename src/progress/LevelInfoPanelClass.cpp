#include "progress/LevelInfoPanelClass.h"

#include <algorithm>

#include "core/GeneralRoutines.h"
#include "core/GlobalGameTextClass.h"

std::string MinutesSeconds(int seconds) {
    seconds = std::max(0, seconds);
    const int s = seconds % 60;
    return std::to_string(seconds / 60) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

void TLevelInfoPanel::SetInfo(int island, int level, TGameObjective objective, bool played, int bestTime,
                              TMedalKind medal, TLevelKind kind) {
    Island = island;
    Level = level;
    Objective = objective;
    Played = played;
    BestTime = bestTime;
    Medal = medal;
    Kind = kind;
}

void TLevelInfoPanel::Show() {
    FY = HideYPos;
    FShowing = true;
    FPlaced = true;
}

void TLevelInfoPanel::Hide() {
    if (!FPlaced) FY = HideYPos;
    FPlaced = true;
    FShowing = false;
}

void TLevelInfoPanel::HideNow() {
    FY = HideYPos;
    FShowing = false;
    FPlaced = true;
}

std::string TLevelInfoPanel::TitleLine() const {
    return "ISLAND " + std::to_string(Island) + "  LEVEL " + std::to_string(Level);
}

std::string TLevelInfoPanel::ObjectiveLine() const {
    switch (Objective) {
        case TGameObjective::goTargetFruits: return "COLLECT FRUITS";
        case TGameObjective::goCollectFruits: return "GATHER THE FRUITS ASKED";
        case TGameObjective::goBeatMonster: return "BEAT THE MONSTER";
        case TGameObjective::goFindFlowers: return "FIND THE FLOWERS";
        case TGameObjective::goClearTiles: return "CLEAR THE FRAMES";
        case TGameObjective::goBonusStage: return "BONUS STAGE";
        case TGameObjective::goSpiderHunt: return "HUNT THE SPIDERS";
    }
    return "";
}

std::string TLevelInfoPanel::TimeLine() const {
    return Played ? "BEST TIME " + MinutesSeconds(BestTime) : "NOT PLAYED YET";
}

void TLevelInfoPanel::Draw() {
    if (!FPlaced) return;
    // Down to its place MoveStep pixels per frame when showing, and back up the same way.
    if (FShowing) FY = std::min(FY + MoveStep, Top);
    else FY = std::max(FY - MoveStep, HideYPos);
    if (OnPanelPosUpdate) OnPanelPosUpdate(this, {Left, FY});
    const int alpha = std::clamp((FY - HideYPos) * 255 / std::max(1, Top - HideYPos), 0, 255);
    if (alpha == 0) return;
    DrawImageBlend(OmgImgList, "ObjectiveLogos", Left - 6, FY - 14, 0, Ord(Objective), alpha, 255, 255, 255, 0.5,
                   0.5, 0, 0, 0);
    if (GlobGameText) {
        const int x = Left + 72;
        GlobGameText->DrawText(x + 1, FY + 14, 2, 0, alpha / 2, 0, 0.85, TitleLine());
        GlobGameText->DrawText(x, FY + 12, 1, 0, alpha, 0, 0.85, TitleLine());
        GlobGameText->DrawText(x + 1, FY + 36, 2, 0, alpha / 2, -1, 0.7, ObjectiveLine());
        GlobGameText->DrawText(x, FY + 34, 0, 0, alpha, -1, 0.7, ObjectiveLine());
        GlobGameText->DrawText(x + 1, FY + 56, 2, 0, alpha / 2, -1, 0.7, TimeLine());
        GlobGameText->DrawText(x, FY + 54, 0, 0, alpha, -1, 0.7, TimeLine());
    }
    if (Played && Medal != TMedalKind::mdNone)
        DrawImageBlend(OmgImgList, "LevelSelDotMedal", Left + 290, FY + 24, 0, Ord(Medal), alpha, 255, 255, 255, 1.2,
                       1.2, 0.5, 0.5, 0);
}
