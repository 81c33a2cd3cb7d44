#pragma once
// The statistics of the result window (playing time, best time, level score and the money
// bonus counting up) and the money a completed level pays. TBonusResultStats holds the lines
// of a bonus stage's result instead.

#include <array>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/GeneralDataClass.h"

class TOmegaImageList;
class TGlobalGameText;

// Where one line's caption or value, or the "New Best!" badge, lies on screen.
struct TResultField {
    std::string Name;
    TRect Box;
};

// "2:05" for 125 seconds.
std::string FormatPlayingTime(int seconds);

class TResultStats : public TComponent {
public:
    explicit TResultStats(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    TGlobalGameText* GlobGameText = nullptr;
    int Left = 0;
    int Top = 0;
    int ProgressingMoneyStep = 20;
    int PlayingTime = 30;
    int BestTime = 30;
    int LevelScore = 0;
    int Island1GeneralGoldMoney = 1050;
    int Island2GeneralGoldMoney = 1050;
    int Island3GeneralGoldMoney = 1050;
    int Island4GeneralGoldMoney = 1050;
    int Island5GeneralGoldMoney = 1050;
    float NormalFactor = 1.0f;
    float ActionFactor = 0.7f;
    float ChallengeFactor = 1.3f;
    float BronzeFactor = 0.85f;
    float SilverFactor = 0.95f;
    float GoldFactor = 1.0f;
    float BossStageFactor = 2.0f;

    // Layout of the lines: 34 pixels apart, every value right-aligned to Left + MoneyRightEdge,
    // the captions from Left + LabelLeft (the window's statistics field runs from 213 px left
    // of the values to 65 px right of them).
    int LineHeight = 34;
    int MoneyRightEdge = 64;
    int LabelLeft = -214;
    // The "New Best!" badge's corner from Left and Top: on the playing time's line, between its
    // caption and its value.
    int NewBestLeft = -146, NewBestTop = -14;
    double TextScale = 0.815;
    std::array<std::string, 4> Labels{"TIME", "BEST TIME", "SCORE", "MONEY"};

    int MoneyBonus() const { return FMoneyBonus; }
    // Restarts the shown money at 0.
    void SetMoneyBonus(int v);
    int ShownMoney() const { return FShownMoney; }

    // The base money of a level of island 1..5 (0 for any other island).
    int GoldMoneyOfIsland(int island) const;
    // The money a completed level pays by island, medal, level kind and objective.
    int LevelMoney(int island, int level, TMedalKind medal, TLevelKind kind, TGameObjective objective) const;
    // Round(gold money of the island / gold money of island 1 x 40): the money roll step.
    int MoneyRollStepForIsland(int island) const;

    bool IsNewBest() const { return PlayingTime < BestTime || BestTime == 0; }
    // The BEST line: the time just played when it is a new best (a first clear included), so
    // that "New Best!" always stands beside the best it announces; else the earlier best.
    int ShownBestTime() const { return IsNewBest() ? PlayingTime : BestTime; }
    // The boxes of the captions, the values (as shown now) and the badge, as Draw lays them out.
    std::vector<TResultField> Fields() const;
    // One tick: counts the money up and draws the lines.
    void Draw();

private:
    int FMoneyBonus = 0;
    int FShownMoney = 0;
    int FClickTick = 0;
    int FBestAlpha = 255;
    int FBestAlphaDir = -1;
};

class TBonusResultStats : public TComponent {
public:
    explicit TBonusResultStats(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    TGlobalGameText* GlobGameText = nullptr;
    int Left = 0;
    int Top = 0;
    int ProgressingMoneyStep = 20;
    int AnimalsHit = 0;
    int Accuracy = 0;
    int BONUSMoney = 0;

    int LineHeight = 33;
    int MoneyRightEdge = 64;
    int LabelLeft = -214;
    double TextScale = 0.815;
    std::array<std::string, 4> Labels{"ANIMALS HIT", "ACCURACY", "MONEY", "BONUS"};

    int AcquiredMoney() const { return FAcquiredMoney; }
    // Restarts the shown money at 0 (or shows it at once when BONUSMoney is above 0).
    void SetAcquiredMoney(int v);
    int ShownMoney() const { return FShownMoney; }
    std::vector<TResultField> Fields() const;
    void Draw();

private:
    int FAcquiredMoney = 0;
    int FShownMoney = 0;
    int FClickTick = 0;
};
