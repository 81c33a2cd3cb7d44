/*
 * Holds the garden shop's fixed catalogue with the state of each item, and shows one page of it
 * through a short scrolling window of slots. The state flags live in FItems; BuildVisibleList
 * derives FVisible from them, and drawing, slot buttons and buying all address entries of FVisible
 * counted from 1. A change to the flags therefore reaches the player only after the list is
 * rebuilt, which SetCurrentPage, UpdateAffordable and BuySlot do. The announcer in the second half
 * is separate: Announce starts a window for the item type tied to a level, and Update moves, times
 * and draws it frame by frame.
 */
#include "progress/ShopItemListClass.h"

#include <algorithm>

#include "core/GeneralRoutines.h"
#include "core/GlobalGameTextClass.h"
#include "render/OmegaImageListClass.h"

using T = TDidozIslandItemType;

TShopItemList::TShopItemList(TComponent* owner) : TComponent(owner) {
    // The arguments are page, slot, name, note, price, type number, set number, set group and
    // weight. Sets of one plant share type and group and stand in ascending slots, which makes set
    // #1 the first on offer. Set number and group are 0 for an item sold in one piece. Group
    // numbers are not reused for another plant.
    Add(1, 1, "Sakura Trees", "set #1 of 2", 650, 3, 1, 3, 4);
    Add(1, 2, "Sakura Trees", "set #2 of 2", 650, 3, 2, 3, 4);
    Add(1, 3, "Berry Bushes", "set #1 of 2", 450, 6, 1, 6, 3);
    Add(1, 4, "Berry Bushes", "set #2 of 2", 450, 6, 2, 6, 3);
    Add(1, 5, "Golden Bushes", "set #1 of 2", 500, 7, 1, 7, 3);
    Add(1, 6, "Golden Bushes", "set #2 of 2", 500, 7, 2, 7, 3);
    Add(1, 7, "Large Trees", "#1 of 2", 5000, 5, 1, 5, 4);
    Add(1, 8, "Large Trees", "#2 of 2", 5000, 5, 2, 5, 4);
    Add(1, 9, "Apple Trees", "set #1 of 2", 1500, 4, 1, 4, 3);
    Add(1, 10, "Apple Trees", "set #2 of 2", 1500, 4, 2, 4, 3);
    Add(1, 11, "Pine Trees", "set #1 of 2", 3500, 1, 1, 1, 3);
    Add(1, 12, "Pine Trees", "set #2 of 2", 3500, 1, 2, 1, 3);
    Add(1, 13, "Palm Trees", "set #1 of 2", 2500, 2, 1, 2, 3);
    Add(1, 14, "Palm Trees", "set #2 of 2", 2500, 2, 2, 2, 3);
    Add(2, 1, "Sunflowers", "", 850, 17, 0, 0, 5);
    Add(2, 2, "Scarlet Blossoms", "", 1000, 11, 0, 0, 4);
    Add(2, 3, "Majestic Oak", "House of the fairies", 1250, 8, 0, 0, 8);
    Add(2, 4, "Bonsai Trees", "set #1 of 2", 1100, 14, 1, 11, 2);
    Add(2, 5, "Bonsai Trees", "set #2 of 2", 1100, 14, 2, 11, 2);
    Add(2, 6, "Pink Charm", "", 3000, 12, 0, 0, 5);
    Add(2, 7, "Cacti", "", 4000, 16, 0, 0, 5);
    Add(2, 8, "Mushrooms", "set #1 of 2", 3000, 15, 1, 12, 2);
    Add(2, 9, "Mushrooms", "set #2 of 2", 3000, 15, 2, 12, 2);
    Add(2, 10, "Giant Stalks", "set #1 of 3", 2650, 9, 1, 8, 4);
    Add(2, 11, "Giant Stalks", "set #2 of 3", 2650, 9, 2, 8, 4);
    Add(2, 12, "Giant Stalks", "set #3 of 3", 2650, 9, 3, 8, 4);
    Add(2, 13, "Zigzag Trees", "set #1 of 2", 3000, 10, 1, 9, 4);
    Add(2, 14, "Zigzag Trees", "set #2 of 2", 3000, 10, 2, 9, 4);
    Add(2, 15, "Spotted Stalks", "set #1 of 2", 4000, 13, 1, 10, 4);
    Add(2, 16, "Spotted Stalks", "set #2 of 2", 4000, 13, 2, 10, 4);
    Add(3, 1, "Castle Foundation", "", 900, 18, 0, 0, 3);
    Add(3, 2, "Castle Roof", "", 750, 19, 0, 0, 3);
    Add(3, 3, "Castle Towers", "set #1 of 2", 500, 21, 1, 13, 3);
    Add(3, 4, "Castle Towers", "set #2 of 2", 500, 21, 2, 13, 3);
    Add(3, 5, "Bridge & Path", "", 1050, 20, 0, 0, 4);
    Add(3, 6, "Stones", "set #1 of 2", 400, 24, 1, 14, 2);
    Add(3, 7, "Stones", "set #2 of 2", 400, 24, 2, 14, 2);
    Add(3, 8, "Garden Pond", "", 1250, 25, 0, 0, 5);
    Add(3, 9, "Castle Crest", "", 850, 22, 0, 0, 3);
    Add(3, 10, "Castle Flags", "", 750, 23, 0, 0, 3);
    Add(4, 1, "Blue Butterflies", "", 950, 27, 0, 0, 4);
    Add(4, 2, "Pink Butterflies", "", 1000, 26, 0, 0, 4);
    Add(4, 3, "Small Fairies", "", 5000, 29, 0, 0, 6);
    Add(4, 4, "Rainbow", "", 7000, 28, 0, 0, 6);
}

void TShopItemList::Add(int page, int slot, const char* name, const char* sub, int price, int type, int setNo,
                        int setGroup, int weight) {
    TShopItem& it = FItems[Index(page, slot)];
    it.Exists = true;
    it.ItemType = ItemTypeOf(type);
    it.Name = name;
    it.SubText = sub;
    it.Price = price;
    it.SetNo = setNo;
    it.SetGroup = setGroup;
    it.Weight = weight;
}

std::array<std::uint8_t, TShopItemList::StateBytes> TShopItemList::ShopItemStates() const {
    std::array<std::uint8_t, StateBytes> out{};
    for (std::size_t i = 0; i < FItems.size(); ++i) {
        if (!FItems[i].Exists) continue;
        // Each item takes two bytes, unlocked then bought: FItems[3] fills bytes 6 and 7. Slots
        // without an item stay 0.
        out[2 * i] = FItems[i].Unlocked ? 1 : 0;
        out[2 * i + 1] = FItems[i].Bought ? 1 : 0;
    }
    return out;
}

void TShopItemList::SetShopItemStates(const std::array<std::uint8_t, StateBytes>& states) {
    for (std::size_t i = 0; i < FItems.size(); ++i) {
        TShopItem& it = FItems[i];
        // Any nonzero byte counts as set, and a slot without an item stays locked whatever the
        // data says. Affordable and Pending are not part of the saved state, so they are reset
        // here; call UpdateAffordable afterwards to work them out and rebuild the visible list.
        it.Unlocked = it.Exists && states[2 * i] != 0;
        it.Bought = it.Exists && states[2 * i + 1] != 0;
        it.Affordable = false;
        it.Pending = false;
    }
}

void TShopItemList::SetCurrentPage(int page) {
    // A page out of range is moved to the nearest one: 0 becomes page 1.
    FCurrentPage = std::clamp(page, 1, PageCount);
    BuildVisibleList();
}

void TShopItemList::UnlockType(TDidozIslandItemType type) {
    if (type == T::aiNone) return;
    for (int p = 1; p <= PageCount; ++p)
        for (int s = 1; s <= SlotsPerPage; ++s) {
            TShopItem& it = FItems[Index(p, s)];
            if (it.Exists && it.ItemType == type) {
                it.Unlocked = true;
                // Remembers the page with the new item but does not switch to it or rebuild the
                // list. Every set of the type is unlocked, not just the first.
                ShopPage = p;
            }
        }
}

void TShopItemList::UpdateAffordable(int money) {
    for (TShopItem& it : FItems) it.Affordable = it.Price <= money;
    // Both kinds of flags must be up to date before the rebuild, because it passes them on to the
    // slot buttons.
    UpdatePrerequisites();
    BuildVisibleList();
}

// Pending means that something else must be bought first. The chain runs from the foundation to
// the roof and the bridge, from the roof to the towers, and from all three castle parts to the
// logo and the flags; the fairies wait for the oak. It is worked out from Bought alone, so it has
// to run again after each purchase.
void TShopItemList::UpdatePrerequisites() {
    const bool f = AllOfTypeBought(T::aiCastleBase);
    const bool r = AllOfTypeBought(T::aiCastleRoof);
    const bool t = AllOfTypeBought(T::aiCastleTower);
    const bool oak = AllOfTypeBought(T::aiFacedOakTree);
    for (TShopItem& it : FItems) {
        switch (it.ItemType) {
        case T::aiCastleRoof:
        case T::aiBridgePath: it.Pending = !f; break;
        case T::aiCastleTower: it.Pending = !r; break;
        case T::aiCastleLogo:
        case T::aiCastleFlags: it.Pending = !(f && r && t); break;
        case T::aiSmallFairies: it.Pending = !oak; break;
        default: it.Pending = false; break;
        }
    }
}

// Two lines, because Draw puts them one below the other in the place of the note. The cases have
// to match those in UpdatePrerequisites, or a pending item would show empty lines.
std::array<std::string, 2> TShopItemList::PrerequisiteText(TDidozIslandItemType type) {
    switch (type) {
    case T::aiCastleRoof:
    case T::aiBridgePath: return {" Build the foundation of", " the castle first"};
    case T::aiCastleTower: return {" Build the roof of the", " castle first"};
    case T::aiCastleLogo:
    case T::aiCastleFlags: return {" Finish building the", " castle first"};
    case T::aiSmallFairies: return {" Plant the Majestic", " Oak first"};
    default: return {"", ""};
    }
}

void TShopItemList::BuildVisibleList() {
    FVisible.clear();
    std::vector<int> groupsSeen;
    for (int s = 1; s <= SlotsPerPage; ++s) {
        const TShopItem& it = FItems[Index(FCurrentPage, s)];
        if (!it.Exists || it.Bought) continue;
        if (it.SetGroup != 0) {
            // Only the first unbought set of a group is listed. On a fresh page 1 Sakura Trees #1
            // hides #2, and once #1 is bought the Bought test skips it and #2 takes its place. The
            // fourteen items of that page thus give seven entries.
            if (std::find(groupsSeen.begin(), groupsSeen.end(), it.SetGroup) != groupsSeen.end()) continue;
            groupsSeen.push_back(it.SetGroup);
        }
        FVisible.push_back(it);
    }
    FFirstVisible = 1;
    // Scrolling may go on until two entries are left in view: with 7 entries the last first index
    // is 6. The lower bound of 1 covers lists of two, one or no entries. Both indexes must be set
    // before UpdateSlotButtons reads them.
    FLastAllowedFirst = std::max(1, VisibleCount() - 1);
    UpdateSlotButtons();
    if (OnListChange) OnListChange(this);
}

void TShopItemList::ScrollDown() { SetFirstVisibleIdx(std::min(FFirstVisible + 1, FLastAllowedFirst)); }
void TShopItemList::ScrollUp() { SetFirstVisibleIdx(std::max(FFirstVisible - 1, 1)); }

void TShopItemList::SetFirstVisibleIdx(int idx) {
    // Scrolling refreshes the buttons but does not raise OnListChange, since the entries
    // themselves stay the same.
    FFirstVisible = std::clamp(idx, 1, FLastAllowedFirst);
    UpdateSlotButtons();
}

void TShopItemList::UpdateSlotButtons() {
    if (!OnUpdateSlotButtons) return;
    for (int k = 1; k <= ShownSlots; ++k) {
        // Slot k shows entry FFirstVisible + k - 1: with the first at 6, slot 2 shows entry 7. A
        // slot past the end is still reported, with all flags false, so that its button does not
        // keep the state of an earlier entry.
        const int idx = FFirstVisible + k - 1;
        if (idx <= VisibleCount()) {
            const TShopItem& r = Visible(idx);
            OnUpdateSlotButtons(this, k, r.Unlocked, r.Affordable, r.Pending);
        } else {
            OnUpdateSlotButtons(this, k, false, false, false);
        }
    }
}

void TShopItemList::BuySlot(int k) {
    const int idx = FFirstVisible + k - 1;
    if (k < 1 || k > ShownSlots || idx > VisibleCount()) return;
    // A copy, not a reference: the handler called below may cause FVisible to be rebuilt while the
    // purchase is still being handled.
    const TShopItem r = Visible(idx);
    if (r.Pending) return;
    for (TShopItem& it : FItems)
        if (it.Exists && it.ItemType == r.ItemType && it.SetNo == r.SetNo) it.Bought = true;
    // The item is already marked when the handler runs, so GardenPercent and BoughtCount include
    // it. This class holds no money: the handler gets the price, and Affordable keeps its old
    // values until UpdateAffordable is called with the new balance.
    if (OnItemBought) OnItemBought(this, r.ItemType, static_cast<std::uint8_t>(r.SetNo), r.Price);
    UpdatePrerequisites();
    BuildVisibleList();
}

int TShopItemList::GardenPercent() const {
    int w = 0;
    for (const TShopItem& it : FItems)
        if (it.Exists && it.Bought) w += it.Weight;
    // Multiplied before dividing, as integers would otherwise give 0 for any part of the whole;
    // the result is rounded down.
    return w * 100 / TotalWeight;
}

bool TShopItemList::AllOfTypeBought(TDidozIslandItemType t) const {
    bool any = false;
    for (const TShopItem& it : FItems)
        if (it.Exists && it.ItemType == t) {
            any = true;
            if (!it.Bought) return false;
        }
    // A type without any item in the catalogue counts as not bought. For a plant in two sets the
    // answer is true only when both are bought.
    return any;
}

bool TShopItemList::AnyOfTypeBought(TDidozIslandItemType t) const {
    return std::any_of(FItems.begin(), FItems.end(),
                       [t](const TShopItem& it) { return it.Exists && it.ItemType == t && it.Bought; });
}

bool TShopItemList::AnyOfTypeUnlocked(TDidozIslandItemType t) const {
    return std::any_of(FItems.begin(), FItems.end(),
                       [t](const TShopItem& it) { return it.Exists && it.ItemType == t && it.Unlocked; });
}

bool TShopItemList::PageAllBought(int page) const {
    for (int s = 1; s <= SlotsPerPage; ++s) {
        const TShopItem& it = FItems[Index(page, s)];
        // Empty slots are passed over, so page 4 is complete with its four items.
        if (it.Exists && !it.Bought) return false;
    }
    return true;
}

bool TShopItemList::PageHasBuyable(int page, int money) const {
    for (int s = 1; s <= SlotsPerPage; ++s) {
        const TShopItem& it = FItems[Index(page, s)];
        // Compares with the money given here instead of reading Affordable, so the answer does not
        // depend on an earlier UpdateAffordable.
        if (it.Exists && !it.Bought && it.Unlocked && it.Price <= money) return true;
    }
    return false;
}

int TShopItemList::BoughtCount() const {
    return static_cast<int>(std::count_if(FItems.begin(), FItems.end(),
                                          [](const TShopItem& it) { return it.Exists && it.Bought; }));
}

namespace {
struct TInk {
    int R, G, B;
};
constexpr TInk Ink{96, 52, 22};    // the names: the dark brown of the window's wood
constexpr TInk Note{150, 92, 45};  // the notes under them
}  // namespace

void TShopItemList::Draw() const {
    if (!GlobGameText) return;
    const TGlobalGameText& g = *GlobGameText;
    // At most three entries are drawn, fewer at the end of the list: with 7 entries and the first
    // at 6, last is min(8, 16, 7) = 7 and two are drawn. An empty list gives 0 and the loop does
    // not run.
    const int last = std::min({FFirstVisible + 2, 16, VisibleCount()});
    for (int idx = FFirstVisible; idx <= last; ++idx) {
        const TShopItem& r = Visible(idx);
        const int x = FirstSlotLeft;
        const int y = FirstSlotTop + (idx - FFirstVisible) * SlotGap;
        // Names, notes and the price (before the Buy button) in dark ink on the slot's cream
        // paper, at the size of the buttons' captions; LOCKED stands over the picture in white.
        g.DrawTextTinted(x + 132, y + 17, Ink.R, Ink.G, Ink.B, 0, r.Unlocked ? 255 : 110, -1, 0.9, r.Name);
        if (r.Unlocked) {
            const std::string price = "$" + std::to_string(r.Price);
            g.DrawTextTinted(x + 132, y + 74, Ink.R, Ink.G, Ink.B, 0, 255, -1, 0.9, price);
            if (r.Pending) {
                const auto lines = PrerequisiteText(r.ItemType);
                g.DrawTextTinted(x + 132, y + 35, Note.R, Note.G, Note.B, 0, 235, -1, 0.85, lines[0]);
                g.DrawTextTinted(x + 132, y + 49, Note.R, Note.G, Note.B, 0, 235, -1, 0.85, lines[1]);
            } else {
                g.DrawTextTinted(x + 132, y + 35, Note.R, Note.G, Note.B, 0, 235, -1, 0.85, r.SubText);
            }
        } else {
            // Drawn twice, the second time two pixels further left and up, so that the first forms
            // a shadow beneath it.
            g.DrawText(x + 48, y + 73, 2, 0, 135, -1, 0.85, "LOCKED");
            g.DrawText(x + 46, y + 71, 0, 0, 220, -1, 0.85, "LOCKED");
        }
    }
    if (VisibleCount() == 0) {
        g.DrawTextTinted(FirstSlotLeft + 54, FirstSlotTop + 39, Ink.R, Ink.G, Ink.B, 0, 200, -1, 0.85,
                         "You've bought everything");
        g.DrawTextTinted(FirstSlotLeft + 54, FirstSlotTop + 58, Ink.R, Ink.G, Ink.B, 0, 200, -1, 0.85,
                         "     there is to purchase!");
    }
}

// ---- TPlantAnnouncer -----------------------------------------------------------------------------

TDidozIslandItemType TPlantAnnouncer::PlantOfLevel(int island, int level) {
    struct E { int Island, Level, Type; };
    // Each type number from 1 to 29 in the shop's catalogue appears here exactly once, so every
    // plant has one level that announces it. Levels not listed, such as island 2, level 3, give
    // aiNone.
    static constexpr E Table[] = {
        {1, 1, 18}, {1, 2, 17}, {1, 3, 19}, {1, 4, 11}, {1, 5, 8}, {1, 6, 21}, {1, 7, 27}, {1, 8, 20},
        {1, 9, 24}, {1, 10, 25}, {1, 11, 22}, {1, 12, 23}, {1, 13, 3}, {1, 14, 26},
        {2, 1, 6}, {2, 2, 7}, {2, 4, 14}, {2, 7, 12}, {2, 11, 16}, {2, 16, 5},
        {3, 3, 4}, {3, 8, 29}, {3, 15, 1},
        {4, 5, 2}, {4, 11, 15}, {4, 19, 9},
        {5, 7, 28}, {5, 13, 10}, {5, 21, 13},
    };
    for (const E& e : Table)
        if (e.Island == island && e.Level == level) return ItemTypeOf(e.Type);
    return T::aiNone;
}

bool TPlantAnnouncer::Announce(int island, int level, const std::string& itemName) {
    const TDidozIslandItemType t = PlantOfLevel(island, level);
    if (t == T::aiNone || island < 1 || island > 5 || level < 1 || level > 30) return false;
    // One flag per level, island after island: island 2, level 1 is index 30. It is kept by
    // reference, so setting it below makes a second call for the same level return false.
    bool& done = Announced[static_cast<std::size_t>((island - 1) * 30 + (level - 1))];
    if (done) return false;
    done = true;
    FType = t;
    FItemName = itemName;
    FElapsed = 0;
    // Starts at the height where hiding ends. A new announcement replaces one still on the screen
    // and begins again from here.
    FTop = -140;
    FState = TState::Showing;
    if (OnPlantAnnounced) OnPlantAnnounced(this, t);
    return true;
}

void TPlantAnnouncer::Update() {
    constexpr int ShownTop = 14;
    switch (FState) {
    case TState::Hidden: return;
    case TState::Showing:
        // Stopping exactly at ShownTop lets the comparison below succeed even when MoveStep does
        // not divide the distance of 154.
        FTop = std::min(FTop + MoveStep, ShownTop);
        if (FTop == ShownTop) FState = TState::Shown;
        break;
    case TState::Shown:
        // Time advances by a fixed amount per call, so Update has to be called once per frame. The
        // time spent sliding in is not counted.
        FElapsed += FrameTime;
        if (FElapsed >= ShowingTime) {
            // The state changes before the event, so OnStartHiding is raised once per
            // announcement.
            FState = TState::Hiding;
            if (OnStartHiding) OnStartHiding(this);
        }
        break;
    case TState::Hiding:
        FTop -= MoveStep;
        if (FTop <= -140) {
            FState = TState::Hidden;
            if (OnHidingComplete) OnHidingComplete(this);
            // Leaves before the drawing below, so the window is gone in the same frame in which it
            // is reported hidden.
            return;
        }
        break;
    }
    if (FState == TState::Showing && FElapsed >= ShowingTime) FState = TState::Shown;
    if (OmgImgList) {
        OmgImgList->DrawFrame("PlantAnnounceWindow", 250, FTop, 0);
        // Frames count from 0 and item types from 1, so type 1 uses frame 0.
        OmgImgList->DrawFrame("GardenItemIcons", 268, FTop + 22, static_cast<int>(FType) - 1);
    }
    if (GlobGameText) {
        GlobGameText->DrawText(370, FTop + 36, 1, 0, 255, -1, 0.85, "New in the shop:");
        GlobGameText->DrawText(370, FTop + 66, 0, 0, 255, -1, 0.9, FItemName);
    }
}
