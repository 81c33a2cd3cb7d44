#pragma once
// Every level of the five islands as a dot of the level selection: whether its level file is
// there, where its dot sits, the objective, kind and medal limits from the file, the player's
// best time and the medal it earns, and which dots of the current island may be played.
// Dots unlock in order: the dot after the last cleared one is the next to play.

#include <array>
#include <cstdint>

#include "core/Component.h"
#include "core/GeneralDataClass.h"

class TOmegaImageList;
class TGlobalGameText;

struct TLevelDot {
    bool Present = false;
    TPoint Pos{-99, -99};  // top-left of the dot
    TGameObjective Objective = TGameObjective::goTargetFruits;
    TLevelKind Kind = TLevelKind::lkNormal;
    int SilverReqTime = 0;
    int GoldReqTime = 0;
    int BestTime = 0;  // seconds; 0 = never cleared
    TMedalKind Medal = TMedalKind::mdNone;
    bool Unlocked = false;  // meaningful for the current island only
    double SizeRatio = 1.0;
    double TargetSizeRatio = 1.0;
    bool Cleared() const { return Present && BestTime > 0; }
};

class TLevelDots : public TComponent {
public:
    static constexpr int IslandCount = 5;
    static constexpr int LevelsPerIsland = 30;
    static constexpr int LevelCount150 = IslandCount * LevelsPerIsland;
    using TBestTimes = std::array<std::int32_t, LevelCount150>;  // island-major
    using TLastLevels = std::array<std::int32_t, IslandCount>;

    explicit TLevelDots(TComponent* owner = nullptr);

    TOmegaImageList* OmgImgList = nullptr;
    TGlobalGameText* GlobGameText = nullptr;
    int CursorAreaWidth = 68;
    int CursorAreaHeight = 76;
    double StandardDotSizeRatio = 1.0;
    double HighlightedDotSizeRatio = 1.05;
    double SelectedDotSizeRatio = 1.2;
    double DotSizeRatioStep = 0.07;
    int MinUnlockedDots = 1;
    int AddUnlockedDots = 1;
    double MinReqPercentageToUnlockNewIsland = 1.0;  // a fraction: 1.0 = every level
    TNotifyEvent OnDotClick;

    int IslandIdx() const { return FIslandIdx; }
    void SetIslandIdx(int island);  // 1..5; recomputes the unlocked dots
    int SelIslandLevelIdx() const { return FSelLevel; }
    void SetSelIslandLevelIdx(int level);  // SelectDot, then OnDotClick
    TGameObjective SelObjective() const { return FSelObjective; }
    TLevelKind SelLevelKind() const { return FSelKind; }
    TMedalKind SelMedal() const { return FSelMedal; }
    int SelBestTime() const { return FSelBestTime; }
    bool SelPlayed() const { return FSelPlayed; }

    // The level files present in the levels folder, and what each of them says. A level file
    // that cannot be read stops the start-up (the files belong to the installation).
    void FindLevelFiles();
    void LoadLevelInfo();
    // For tests and tools: one level as if its file said so (present, with time limit T).
    void SetLevelInfo(int island, int level, TGameObjective objective, TLevelKind kind, int timeLimit);
    void SetLevelAbsent(int island, int level);
    static TPoint DotPosition(int level);

    // The saved parts of the progress record.
    TBestTimes BestTimes() const;
    void LoadBestTimes(const TBestTimes& times);  // medals and unlocked dots follow
    TLastLevels LastLevels() const { return FLastLevel; }
    void LoadLastLevels(const TLastLevels& levels) { FLastLevel = levels; }
    int LastLevel(int island) const;

    // A clear of the selected level of the current island in t seconds: kept when it is the
    // first or a better time.
    void RecordTime(int seconds);
    void SelectDot(int level);
    void SelectFirstOpenDot();

    bool IslandCleared() const { return ClearedCount(FIslandIdx) == LevelCount(FIslandIdx); }
    int ClearedCount(int island) const;
    int LevelCount(int island) const;
    bool AllLevelsCleared() const;
    int FirstUnfinishedIsland() const;
    std::array<int, IslandCount> IslandPercentages() const;
    bool CanUnlockNextIsland() const;

    void MouseMove(int x, int y);
    void MouseDown(int x, int y, TMouseButton button);
    // Each frame of the level selection: sizes move, the dots, numbers and medals are drawn.
    void Draw();

    const TLevelDot& Dot(int island, int level) const { return FDots[Index(island, level)]; }
    int HoveredDot() const { return FHovered; }

private:
    static std::size_t Index(int island, int level) {
        return static_cast<std::size_t>((island - 1) * LevelsPerIsland + (level - 1));
    }
    TLevelDot& At(int island, int level) { return FDots[Index(island, level)]; }
    void RecalcMedals();
    void UpdateUnlocked();

    std::array<TLevelDot, LevelCount150> FDots{};
    TLastLevels FLastLevel{1, 1, 1, 1, 1};
    int FIslandIdx = 1;
    int FSelLevel = 1;
    int FHovered = 0;  // 0 = none
    TGameObjective FSelObjective = TGameObjective::goTargetFruits;
    TLevelKind FSelKind = TLevelKind::lkNormal;
    TMedalKind FSelMedal = TMedalKind::mdNone;
    int FSelBestTime = 0;
    bool FSelPlayed = false;
    int FGlowAlpha = 20;
    bool FGlowRising = true;
};
