#pragma once
// The small panel of the level selection that tells about the selected level: island and
// level number, objective, whether it was played, the best time and its medal, the kind.
// It slides down from above its place; the scene draws it where it reports itself.

#include <functional>
#include <string>

#include "core/Component.h"
#include "core/GeneralDataClass.h"

class TOmegaImageList;
class TGlobalGameText;

using TPanelPosUpdateEvent = std::function<void(TComponent* sender, TPoint pos)>;

class TLevelInfoPanel : public TComponent {
public:
    explicit TLevelInfoPanel(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    TGlobalGameText* GlobGameText = nullptr;  // the lines are written in the general font
    int Left = 456;
    int Top = 10;
    int HideYPos = -40;
    int MoveStep = 1;
    TPanelPosUpdateEvent OnPanelPosUpdate;

    int Island = 1;
    int Level = 1;
    TGameObjective Objective = TGameObjective::goTargetFruits;
    bool Played = false;
    int BestTime = 0;
    TMedalKind Medal = TMedalKind::mdNone;
    TLevelKind Kind = TLevelKind::lkNormal;

    void SetInfo(int island, int level, TGameObjective objective, bool played, int bestTime, TMedalKind medal,
                 TLevelKind kind);
    void Show();     // from the hidden place
    void Hide();     // back up
    void HideNow();
    TPoint Pos() const { return {Left, FY}; }
    bool Hidden() const { return FY == HideYPos && !FShowing; }
    // The texts the panel writes (also what a test reads).
    std::string TitleLine() const;
    std::string ObjectiveLine() const;
    std::string TimeLine() const;
    // Each frame: moves and draws.
    void Update();   // each frame: Advance, then Draw
    void Advance();  // slides down to its place or back up, telling where it is
    void Draw() const;

private:
    int FY = -40;
    bool FShowing = false;
    bool FPlaced = false;
};

// "1:05" for 65 seconds.
std::string MinutesSeconds(int seconds);
