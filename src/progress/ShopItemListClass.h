#pragma once
// Didoz's shop: the 44 items of the four shop pages, what is unlocked, bought, affordable and
// waiting for another item, the list of rows a page shows, scrolling, buying and the share of
// the garden bought so far. Also the table of which level unlocks which item (TPlantAnnouncer).

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/GeneralDataClass.h"

class TOmegaImageList;
class TGlobalGameText;

enum class TDidozIslandItemType : std::uint8_t {
    aiNone, aiPineTree, aiPalmTree, aiSakuraTree, aiAppleTree, aiBigTree, aiBerryBush, aiYellowBush,
    aiFacedOakTree, aiStandingRoot, aiZigzagTree, aiRedFlowers, aiPinkFurballs, aiSpottedRoot, aiBonsai,
    aiMushroom, aiBalloonCactus, aiSunFlowers, aiCastleBase, aiCastleRoof, aiBridgePath, aiCastleTower,
    aiCastleLogo, aiCastleFlags, aiStone, aiPond, aiPinkButterflies, aiBlueButterflies, aiRainbow,
    aiSmallFairies
};
constexpr int DidozIslandItemTypeCount = 30;  // with aiNone
inline TDidozIslandItemType ItemTypeOf(int ordinal) { return static_cast<TDidozIslandItemType>(ordinal); }

struct TShopItem {
    bool Exists = false;
    TDidozIslandItemType ItemType = TDidozIslandItemType::aiNone;
    std::string Name;     // at most 40 characters
    std::string SubText;  // at most 80
    int Price = 0;
    bool Unlocked = false;
    bool Affordable = false;
    bool Bought = false;
    bool Pending = false;  // another item must be bought first
    int SetGroup = 0;
    int SetNo = 0;
    int Weight = 0;
};

using TShopItemListUpdateButtons =
    std::function<void(TComponent* sender, int slotIdx, bool buyAvail, bool buyEnabled, bool buyPending)>;
using TShopItemListItemBought =
    std::function<void(TComponent* sender, TDidozIslandItemType type, std::uint8_t groupIdx, int price)>;

class TShopItemList : public TComponent {
public:
    static constexpr int PageCount = 4;
    static constexpr int SlotsPerPage = 16;
    static constexpr int StateBytes = 128;
    static constexpr int TotalWeight = 160;
    static constexpr int ShownSlots = 3;

    explicit TShopItemList(TComponent* owner = nullptr);

    TOmegaImageList* OmgImgList = nullptr;
    TGlobalGameText* GlobGameText = nullptr;
    int FirstSlotLeft = 250;
    int FirstSlotTop = 154;
    int SlotGap = 98;
    TShopItemListUpdateButtons OnUpdateSlotButtons;
    TShopItemListItemBought OnItemBought;
    TNotifyEvent OnListChange;

    // The saved state: Unlocked and Bought of every page and slot, and the shop page.
    std::array<std::uint8_t, StateBytes> ShopItemStates() const;
    void SetShopItemStates(const std::array<std::uint8_t, StateBytes>& states);
    int ShopPage = 1;  // the page of the latest unlock

    const TShopItem& Item(int page, int slot) const { return FItems[Index(page, slot)]; }
    int CurrentPage() const { return FCurrentPage; }
    void SetCurrentPage(int page);  // 1..4; builds that page's list

    void UnlockType(TDidozIslandItemType type);
    void UpdateAffordable(int money);
    void UpdatePrerequisites();
    static std::array<std::string, 2> PrerequisiteText(TDidozIslandItemType type);  // empty when none
    void BuildVisibleList();

    // The visible list of the current page: up to 16 copies, positions 1-based.
    int VisibleCount() const { return static_cast<int>(FVisible.size()); }
    const TShopItem& Visible(int k) const { return FVisible[static_cast<std::size_t>(k - 1)]; }
    int FirstVisibleIdx() const { return FFirstVisible; }
    int LastAllowedFirstIdx() const { return FLastAllowedFirst; }
    void ScrollDown();
    void ScrollUp();
    void SetFirstVisibleIdx(int idx);

    // Buys the row shown at visible position k (1..3 from the first visible index).
    void BuySlot(int k);

    int GardenPercent() const;
    bool AllOfTypeBought(TDidozIslandItemType t) const;
    bool AnyOfTypeBought(TDidozIslandItemType t) const;
    bool AnyOfTypeUnlocked(TDidozIslandItemType t) const;
    bool PageAllBought(int page) const;
    bool PageHasBuyable(int page, int money) const;
    // Every row bought (for a finished garden in tests and the harness).
    int BoughtCount() const;

    void Draw() const;

private:
    static std::size_t Index(int page, int slot) {
        return static_cast<std::size_t>((page - 1) * SlotsPerPage + (slot - 1));
    }
    void UpdateSlotButtons();
    void Add(int page, int slot, const char* name, const char* sub, int price, int type, int setNo, int setGroup,
             int weight);

    std::array<TShopItem, PageCount * SlotsPerPage> FItems{};
    std::vector<TShopItem> FVisible;
    int FCurrentPage = 1;
    int FFirstVisible = 1;
    int FLastAllowedFirst = 1;
};

// The level-to-item table, the per-level announced flags and the little window that tells the
// player a new item waits in the shop.
using TPlantAnnouncerPlantAnnouncedEvent = std::function<void(TComponent* sender, TDidozIslandItemType type)>;

class TPlantAnnouncer : public TComponent {
public:
    static constexpr int LevelCount = 150;
    static constexpr int ShowingTime = 3000;
    static constexpr int MoveStep = 10;
    enum class TState : std::uint8_t { Hidden, Showing, Shown, Hiding };

    explicit TPlantAnnouncer(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    TGlobalGameText* GlobGameText = nullptr;
    TNotifyEvent OnStartHiding;
    TNotifyEvent OnHidingComplete;
    TPlantAnnouncerPlantAnnouncedEvent OnPlantAnnounced;

    static TDidozIslandItemType PlantOfLevel(int island, int level);
    std::array<bool, LevelCount> Announced{};  // island-major, saved

    // Starts the window for the item of (island, level) when it has one that was not announced
    // yet; true when it started. The item's shop name is shown.
    bool Announce(int island, int level, const std::string& itemName);
    void RequestHide() { FElapsed = ShowingTime; }
    bool Active() const { return FState != TState::Hidden; }
    TState State() const { return FState; }
    int WindowTop() const { return FTop; }
    const std::string& ItemName() const { return FItemName; }
    // Each frame while active: slides, counts the showing time, draws.
    void Update();

private:
    TState FState = TState::Hidden;
    int FElapsed = 0;
    int FTop = -140;
    std::string FItemName;
    TDidozIslandItemType FType = TDidozIslandItemType::aiNone;
};
