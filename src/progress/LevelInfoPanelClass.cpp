/*
 * Slides a small text panel down into place and back up again, and derives its opacity from how
 * far down it is. Update runs Advance and then Draw once per frame, and both do nothing until
 * Show, Hide or HideNow has set FPlaced. Those three calls only choose the direction and, where
 * needed, the starting height; FY carries the slide from frame to frame. SetInfo stores the values
 * from which the text lines are built anew at each draw, so it may be called while the panel is in
 * view.
 */
#include "progress/LevelInfoPanelClass.h"

#include <algorithm>

#include "core/GeneralRoutines.h"
#include "core/GlobalGameTextClass.h"

// Negative input counts as zero, and minutes are not carried into hours: 3725 seconds gives
// "62:05".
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

// Restarts the slide from HideYPos even if the panel is already in view, so call it once per
// showing, not every frame.
void TLevelInfoPanel::Show() {
    FY = HideYPos;
    FShowing = true;
    FPlaced = true;
}

void TLevelInfoPanel::Hide() {
    // A panel that was placed before keeps its FY and turns back from where it is, even in the
    // middle of its slide.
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
    return "ISLAND " + std::to_string(Island) + " LEVEL " + std::to_string(Level);
}

std::string TLevelInfoPanel::ObjectiveLine() const {
    switch (Objective) {
        case TGameObjective::goTargetFruits: return "FRUIT TARGET";
        case TGameObjective::goCollectFruits: return "GATHER FRUITS";
        case TGameObjective::goBeatMonster: return "BEAT THE MONSTER";
        case TGameObjective::goFindFlowers: return "FIND FLOWERS";
        case TGameObjective::goClearTiles: return "CLEAR FRAMES";
        case TGameObjective::goBonusStage: return "BONUS STAGE";
        case TGameObjective::goSpiderHunt: return "SPIDER HUNT";
    }
    return "";
}

std::string TLevelInfoPanel::TimeLine() const {
    return Played ? "BEST TIME " + MinutesSeconds(BestTime) : "NOT PLAYED YET";
}

void TLevelInfoPanel::Update() {
    Advance();
    Draw();
}

void TLevelInfoPanel::Advance() {
    if (!FPlaced) return;
    // Down to its place MoveStep pixels per frame when showing, and back up the same way.
    if (FShowing) FY = std::min(FY + MoveStep, Top);
    else FY = std::max(FY - MoveStep, HideYPos);
    // Sent every frame once placed, also at rest, and after the clamping above, so the listener
    // gets the position that Draw is about to use.
    if (OnPanelPosUpdate) OnPanelPosUpdate(this, {Left, FY});
}

void TLevelInfoPanel::Draw() const {
    if (!FPlaced) return;
    // Opacity grows with the distance slid: with the default places the span is 50, so FY = -15
    // gives 25 * 255 / 50 = 127. The lower bound of 1 keeps the division valid when Top equals
    // HideYPos.
    const int alpha = std::clamp((FY - HideYPos) * 255 / std::max(1, Top - HideYPos), 0, 255);
    if (alpha == 0) return;
    DrawImage(OmgImgList, "LevelSelInfoPanel", Left - 30, FY - 6, 0, alpha, 255, 255, 255, 1, 1, 0, 0, 0);
    if (GlobGameText) {
        const int x = Left - 8;  // clear of the frame's wood
        const std::string lines[3] = {TitleLine(), ObjectiveLine(), TimeLine()};
        const double scales[3] = {0.9, 0.85, 0.85};  // no line below the buttons' captions
        const int ys[3] = {FY + 14, FY + 39, FY + 61};
        for (int k = 0; k < 3; ++k) {
            // The half-opaque copy, one pixel right and two down, must come first so that the line
            // itself lies over its shadow.
            GlobGameText->DrawText(x + 1, ys[k] + 2, 2, 0, alpha / 2, -1, scales[k], lines[k]);
            GlobGameText->DrawText(x, ys[k], k == 0 ? 1 : 0, 0, alpha, -1, scales[k], lines[k]);
        }
    }
    if (Played && Medal != TMedalKind::mdNone)
        DrawImageBlend(OmgImgList, "LevelSelDotMedal", Left + 156, FY + 44, 0, Ord(Medal), alpha, 255, 255, 255, 1.1,
                       1.1, 0.5, 0.5, 0);
}
