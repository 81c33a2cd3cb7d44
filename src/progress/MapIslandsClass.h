#pragma once
// The five islands of the map: which are unlocked, entered and announced, which one is
// selected and which one the pointer is over, and their pictures with the hover glow.
// Entry 6 is the garden island: always unlocked, never hovered or selected here.

#include <array>
#include <cstdint>

#include "core/Component.h"
#include "core/GeneralDataClass.h"

class TOmegaImageList;

class TMapIslands : public TComponent {
public:
    static constexpr int IslandCount = 5;

    explicit TMapIslands(TComponent* owner = nullptr, int globalShiftY = 0);

    TOmegaImageList* OmgImgList = nullptr;
    int GlobalShiftY() const { return FShiftY; }

    // Saved with the progress. Index 0 is island 1; IslandsUnlocked[5] is the garden.
    std::array<bool, 6> IslandsUnlocked{true, false, false, false, false, true};
    std::array<bool, 5> IslandsEntered{};
    std::array<bool, 5> MissionAnnounced{};
    int LastIsland = 0;  // 0 = none

    int SelectedIsland() const { return FSelected; }
    int HoveredIsland() const { return FHovered; }
    bool Unlocked(int island) const { return island >= 1 && island <= 6 && IslandsUnlocked[island - 1]; }
    bool Entered(int island) const { return island >= 1 && island <= 5 && IslandsEntered[island - 1]; }
    bool Announced(int island) const { return island >= 1 && island <= 5 && MissionAnnounced[island - 1]; }
    int HoverGlow(int island) const { return FGlow[static_cast<std::size_t>(island - 1)]; }

    static TPoint DrawPos(int island);  // top-left of the island's picture (before the shift)
    // The first island 1..5 whose hit rectangles hold the point, locked or not; 0 = none.
    int IslandAt(int x, int y) const;

    void MouseMove(int x, int y);
    void MouseDown(int x, int y, TMouseButton button);
    void MarkEntered();
    void UnlockIsland(int island);
    void SelectHighestUnlocked();
    void SelectIslandUpTo(int n);
    // Marks every unlocked, not entered, not announced island as announced; the highest such
    // island, or 0 when there is none.
    int NextMissionToAnnounce();
    void SetIslandPercentages(const std::array<int, 5>& p) { FPercentages = p; }
    const std::array<int, 5>& IslandPercentages() const { return FPercentages; }

    // Each frame of the map.
    void Draw();

private:
    int FShiftY = 0;
    int FSelected = 1;
    int FHovered = 0;
    std::array<int, 5> FGlow{};
    std::array<int, 5> FPercentages{};
    int FPulse = 0;
    bool FPulseRising = true;
};
