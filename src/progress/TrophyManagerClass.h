#pragma once
// Trophies: which of the twenty a player has earned, the five counters that lead to them, the
// trophies waiting to be announced and the protocol of announcing them one at a time
// (TTrophyManager); the cabinet of the trophies screen (TTrophies); the announcement window
// (TTrophyAnnouncer).

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "core/Component.h"
#include "core/GeneralDataClass.h"
#include "ui/GameButtonClass.h"
#include "ui/GameMenuWindowClass.h"
#include "ui/ValueUpDownClass.h"

class TOmegaImageList;
class TGlobalGameText;

using TTrophyManagerNewTrophy = std::function<void(TComponent* sender, TTrophyKind kind, bool& canAnnounce)>;

// What the counters hold, slot by slot.
enum TTrophyCounterSlot : int { tcFruits = 0, tcFlowers = 1, tcTiles = 2, tcSpiders = 3, tcWorms = 4 };

class TTrophyManager : public TComponent {
public:
    static constexpr int TrophyCount = 20;
    static constexpr int CounterCount = 5;

    explicit TTrophyManager(TComponent* owner = nullptr) : TComponent(owner) {}

    TTrophyManagerNewTrophy OnNewTrophy;

    std::array<bool, TrophyCount> Earned{};            // index k - 1
    std::array<std::int32_t, CounterCount> Counters{};  // see TTrophyCounterSlot
    std::set<int> PendingTrophies;                      // ordinals 1..20
    bool AnnouncementBusy = false;
    bool ClearWaiting = false;

    static int TrophyThreshold(TTrophyKind kind);
    static const char* TrophyTitle(int k);
    static const char* TrophyDescription(int k);

    bool IsEarned(TTrophyKind kind) const { return Earned[Idx(kind)]; }
    bool IsPending(TTrophyKind kind) const { return PendingTrophies.count(static_cast<int>(kind)) > 0; }
    int EarnedCount() const;

    void ResetForLevel();
    void TryAnnounce(TTrophyKind kind);
    bool AnnounceNext();
    void MarkTestTrophies();

    // A kind whose condition now holds: pending, unless it is earned or pending already.
    void Award(TTrophyKind kind);

    // The hooks game play calls. Each counts its event and awards what its count reaches.
    void FruitCollected();
    void FlowerFound();
    void LockerFrameCleared();
    void SpiderHit(bool inSpiderHunt);
    void WormHit();
    void ScoreChanged(int totalScore);
    // The medals of the map: gold medals over all levels, per island whether every level of it
    // has gold, and whether every level is cleared.
    void MedalsChanged(int goldMedals, const std::array<bool, 5>& islandAllGold, bool allGold, bool allCleared);
    void GardenVisited(int gardenPercent);

private:
    static std::size_t Idx(TTrophyKind k) { return static_cast<std::size_t>(static_cast<int>(k) - 1); }
    void Count(int slot, int by, TTrophyKind a, TTrophyKind b = TTrophyKind::tkNone);
};

using TTrophiesSelectionChangeEvent = std::function<void(TComponent* sender, int trophyIdx)>;

class TTrophies : public TComponent {
public:
    struct TPlace {
        int X, Y;
        double Ratio;
    };
    static const std::array<TPlace, 20>& Places();
    // The grid of the places: columns, the first place, the steps and the pictures' scale.
    static constexpr int GridColumns = 5, GridLeft = 12, GridTop = 109, GridPitchX = 99, GridPitchY = 107;
    static constexpr double GridRatio = 0.85;
    // The cabinet picture lies this far from the origin of the places.
    static constexpr TPoint CabinetPictureOffset{-10, -4};

    explicit TTrophies(TComponent* owner = nullptr);

    TOmegaImageList* OmgImgList = nullptr;
    int TrophyOrigWidth = 100;
    int TrophyOrigHeight = 100;
    TTrophiesSelectionChangeEvent OnSelectionChange;
    TPoint Origin{0, 0};
    std::array<bool, 20> Earned{};

    TRect HitRect(int k) const;
    int Hovered() const { return FHovered; }  // 0 none
    void MouseMove(int x, int y);
    // The shine's place: a random earned trophy; (-999, -999) and ratio 1 when none is found.
    void RandomEarnedTrophy(TPoint& pos, double& ratio) const;
    void Draw();
    int Highlight(int k) const { return FHighlight[static_cast<std::size_t>(k - 1)]; }

private:
    int FHovered = 0;
    std::array<int, 20> FHighlight{};
    std::array<TValueUpDown, 20> FWobble;
};

class TTrophyAnnouncer : public TComponent {
public:
    explicit TTrophyAnnouncer(TComponent* owner = nullptr);

    TOmegaImageList* OmgImgList = nullptr;
    TGlobalGameText* GlobGameText = nullptr;
    TNotifyEvent OnWindowStartShowing;
    TNotifyEvent OnWindowStartHiding;
    TNotifyEvent OnWindowHidingComplete;

    TGameMenuWindow Window;
    TGameButton OKButton;
    int Kind = 0;  // the trophy shown

    void Announce(int kind);
    void Draw();
    void MouseMove(int x, int y) { OKButton.MouseMove(x, y); }
    void MouseDown(int x, int y, TMouseButton b) { OKButton.MouseDown(x, y, b); }
    void MouseUp(int x, int y) { OKButton.MouseUp(x, y); }
};
