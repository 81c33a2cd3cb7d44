// The shop's table, unlocking by level, prerequisites, sets, scrolling, buying and the garden
// percentage and stage; the garden's object places.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "progress/DidozIslandClass.h"
#include "progress/ShopItemListClass.h"

using T = TDidozIslandItemType;

namespace {

// Unlocks the items of every level up to (island, level), as the main form does after a clear.
void UnlockUpTo(TShopItemList& shop, int island, int level) {
    // Earlier islands count as fully cleared, all 30 levels of them. Levels without an item yield
    // aiNone, which UnlockType passes over. The order matters, because each real unlock also moves
    // ShopPage, which ends on the page of the last item.
    for (int j = 1; j < island; ++j)
        for (int l = 1; l <= 30; ++l) shop.UnlockType(TPlantAnnouncer::PlantOfLevel(j, l));
    for (int l = 1; l <= level; ++l) shop.UnlockType(TPlantAnnouncer::PlantOfLevel(island, l));
}

// Keeps the last state sent for each slot, as the shop's buttons would show it. The handler holds
// this object's address, so the object has to stay in place while the shop can still send events.
struct SlotButtons {
    std::map<int, std::tuple<bool, bool, bool>> Last;  // slot: avail, enabled, pending
    void Attach(TShopItemList& shop) {
        shop.OnUpdateSlotButtons = [this](TComponent*, int k, bool a, bool e, bool p) { Last[k] = {a, e, p}; };
    }
    // Tells whether a slot offers its row for buying. The enabled flag is left out because it
    // follows the money, not the row. A slot that was never reported makes at() throw.
    bool BuyShown(int k) const {
        const auto& [a, e, p] = Last.at(k);
        (void)e;
        return a && !p;
    }
};

// Buys the whole shop through slot 1. A purchase has to take its row off the list or bring up the
// next set, or the inner loop would not end. It stops at a pending first row, and the further
// rounds come back once something bought elsewhere has met the prerequisite.
void BuyAll(TShopItemList& shop) {
    UnlockUpTo(shop, 5, 30);
    shop.UpdateAffordable(1000000);
    for (int round = 0; round < 20; ++round)
        for (int p = 1; p <= 4; ++p) {
            shop.SetCurrentPage(p);
            shop.UpdateAffordable(1000000);
            while (shop.VisibleCount() > 0 && !shop.Visible(1).Pending) shop.BuySlot(1);
        }
}

}  // namespace

TEST(ShopItemList, TableHas44RowsWeighing160WithPageWeights) {
    TShopItemList shop;
    int rows = 0, total = 0;
    // Weights by page: 46 + 63 + 31 + 20 = 160, the total the garden percentage is measured
    // against. Of the 64 page and slot places, 44 hold a row.
    const int expected[4] = {46, 63, 31, 20};
    for (int p = 1; p <= 4; ++p) {
        int page = 0;
        for (int s = 1; s <= 16; ++s)
            if (shop.Item(p, s).Exists) {
                ++rows;
                page += shop.Item(p, s).Weight;
                EXPECT_FALSE(shop.Item(p, s).Unlocked);
                EXPECT_FALSE(shop.Item(p, s).Bought);
            }
        EXPECT_EQ(page, expected[p - 1]) << "page " << p;
        total += page;
    }
    EXPECT_EQ(rows, 44);
    EXPECT_EQ(total, TShopItemList::TotalWeight);
    // Every level-to-item entry names a type the shop sells; 29 levels carry one.
    int levels = 0;
    // As many different types as levels that carry one means no type is handed out twice.
    std::set<int> types;
    for (int i = 1; i <= 5; ++i)
        for (int l = 1; l <= 30; ++l) {
            const T t = TPlantAnnouncer::PlantOfLevel(i, l);
            if (t == T::aiNone) continue;
            ++levels;
            types.insert(static_cast<int>(t));
            shop.UnlockType(t);
        }
    EXPECT_EQ(levels, 29);
    EXPECT_EQ(types.size(), 29u);
    // 29 types open all 44 rows, since the sets of a group share a type and unlock together.
    for (int p = 1; p <= 4; ++p)
        for (int s = 1; s <= 16; ++s)
            if (shop.Item(p, s).Exists) {
                EXPECT_TRUE(shop.Item(p, s).Unlocked) << shop.Item(p, s).Name;
            }
}

TEST(ShopItemList, FirstClearsUnlockFoundationThenSunflowers) {
    TShopItemList shop;
    UnlockUpTo(shop, 1, 1);
    EXPECT_TRUE(shop.Item(3, 1).Unlocked);
    EXPECT_EQ(shop.Item(3, 1).Name, "Castle Foundation");
    EXPECT_EQ(shop.ShopPage, 3);
    EXPECT_FALSE(shop.Item(2, 1).Unlocked);
    // Runs level 1 again before level 2, which does no harm: the page ends at that of the
    // Sunflowers, the last unlock.
    UnlockUpTo(shop, 1, 2);
    EXPECT_TRUE(shop.Item(2, 1).Unlocked);
    EXPECT_EQ(shop.Item(2, 1).Name, "Sunflowers");
    EXPECT_EQ(shop.ShopPage, 2);
    shop.UnlockType(T::aiNone);
    EXPECT_EQ(shop.ShopPage, 2);
}

TEST(ShopItemList, CastleRoofWaitsForTheFoundation) {
    TShopItemList shop;
    SlotButtons buttons;
    buttons.Attach(shop);
    UnlockUpTo(shop, 1, 3);
    shop.SetCurrentPage(3);
    // Money enough for the roof, so that only its missing foundation can hold it back.
    shop.UpdateAffordable(5000);
    ASSERT_GE(shop.VisibleCount(), 2);
    EXPECT_EQ(shop.Visible(2).Name, "Castle Roof");
    EXPECT_TRUE(shop.Visible(2).Pending);
    EXPECT_TRUE(buttons.BuyShown(1));
    EXPECT_FALSE(buttons.BuyShown(2));
    const auto lines = TShopItemList::PrerequisiteText(T::aiCastleRoof);
    EXPECT_EQ(lines[0], " Build the foundation of");
    EXPECT_EQ(lines[1], " the castle first");
    // A click on the pending row does nothing.
    shop.BuySlot(2);
    EXPECT_FALSE(shop.Item(3, 2).Bought);
    // Buying the foundation takes it off the list. The roof moves up from slot 2 to slot 1 and
    // stops being pending at once, and the buttons are told without a further call.
    shop.BuySlot(1);  // the foundation
    EXPECT_TRUE(shop.Item(3, 1).Bought);
    ASSERT_GE(shop.VisibleCount(), 1);
    EXPECT_EQ(shop.Visible(1).Name, "Castle Roof");
    EXPECT_FALSE(shop.Visible(1).Pending);
    EXPECT_TRUE(buttons.BuyShown(1));
    // Prerequisite texts of the other waiting kinds.
    EXPECT_EQ(TShopItemList::PrerequisiteText(T::aiCastleTower)[0], " Build the roof of the");
    EXPECT_EQ(TShopItemList::PrerequisiteText(T::aiCastleFlags)[1], " castle first");
    EXPECT_EQ(TShopItemList::PrerequisiteText(T::aiSmallFairies)[0], " Plant the Majestic");
    // A type with no prerequisite gets empty text.
    EXPECT_EQ(TShopItemList::PrerequisiteText(T::aiPond)[0], "");
}

TEST(ShopItemList, OnlyTheFirstSetOfAGroupIsListedUntilBought) {
    TShopItemList shop;
    UnlockUpTo(shop, 5, 30);
    shop.SetCurrentPage(1);
    shop.UpdateAffordable(100000);
    ASSERT_EQ(shop.VisibleCount(), 7);  // seven sets of two on page 1
    EXPECT_EQ(shop.Visible(1).Name, "Sakura Trees");
    EXPECT_EQ(shop.Visible(1).SubText, "set #1 of 2");
    EXPECT_EQ(shop.Visible(2).Name, "Berry Bushes");
    int price = 0;
    shop.OnItemBought = [&](TComponent*, T t, std::uint8_t set, int p) {
        EXPECT_EQ(t, T::aiSakuraTree);
        EXPECT_EQ(set, 1);
        price = p;
    };
    shop.BuySlot(1);
    EXPECT_EQ(price, 650);
    // The second set takes over the slot of the first. In the table they remain two rows, (1,1)
    // and (1,2), each with its own bought flag.
    EXPECT_EQ(shop.Visible(1).SubText, "set #2 of 2");
    EXPECT_TRUE(shop.Item(1, 1).Bought);
    EXPECT_FALSE(shop.Item(1, 2).Bought);
}

TEST(ShopItemList, FourListedRowsScrollToFirstIndexThree) {
    TShopItemList shop;
    UnlockUpTo(shop, 5, 30);
    shop.SetCurrentPage(4);  // four single rows
    ASSERT_EQ(shop.VisibleCount(), 4);
    // Scrolling stops with two rows still in view, here rows 3 and 4. The five calls each way go
    // past both ends to show that the index is held within 1..3.
    EXPECT_EQ(shop.LastAllowedFirstIdx(), 3);
    for (int i = 0; i < 5; ++i) shop.ScrollDown();
    EXPECT_EQ(shop.FirstVisibleIdx(), 3);
    for (int i = 0; i < 5; ++i) shop.ScrollUp();
    EXPECT_EQ(shop.FirstVisibleIdx(), 1);
    shop.SetFirstVisibleIdx(3);
    // Slot 1 now shows row 3, slot 2 row 4, slot 3 nothing.
    SlotButtons buttons;
    buttons.Attach(shop);
    // The recorder was attached after the last move and is still empty. At the limit this call
    // leaves the index at 3 but still reports the slots, which the two lookups below need.
    shop.ScrollDown();
    EXPECT_TRUE(std::get<0>(buttons.Last.at(2)));
    EXPECT_FALSE(std::get<0>(buttons.Last.at(3)));
}

TEST(ShopItemList, AffordabilityFollowsMoney) {
    TShopItemList shop;
    SlotButtons buttons;
    buttons.Attach(shop);
    UnlockUpTo(shop, 1, 2);
    shop.SetCurrentPage(2);
    // The Sunflowers cost 850: one less keeps the button disabled and the exact price is enough.
    // PageHasBuyable goes by the amount it is given.
    shop.UpdateAffordable(849);
    EXPECT_FALSE(std::get<1>(buttons.Last.at(1)));
    shop.UpdateAffordable(850);
    EXPECT_TRUE(std::get<1>(buttons.Last.at(1)));
    EXPECT_TRUE(shop.PageHasBuyable(2, 850));
    EXPECT_FALSE(shop.PageHasBuyable(2, 849));
}

TEST(ShopItemList, PercentAndStage) {
    TShopItemList one;
    UnlockUpTo(one, 5, 30);
    one.SetCurrentPage(1);
    one.UpdateAffordable(100000);
    one.BuySlot(1);  // Sakura set 1, weight 4
    // Weight 4 of 160 is 2.5 percent, which is reported as 2, not 3.
    EXPECT_EQ(one.GardenPercent(), 2);
    EXPECT_EQ(TAlisProgressTube::StageOf(one.GardenPercent()), 1);

    TShopItemList all;
    BuyAll(all);
    EXPECT_EQ(all.BoughtCount(), 44);
    EXPECT_EQ(all.GardenPercent(), 100);
    EXPECT_EQ(TAlisProgressTube::StageOf(100), 8);
    for (int p = 1; p <= 4; ++p) EXPECT_TRUE(all.PageAllBought(p));
    all.SetCurrentPage(3);
    EXPECT_EQ(all.VisibleCount(), 0);

    // Both ends of each stage's range. Stage 2, for one, runs from 9 to 18 and 19 begins stage 3;
    // stage 8 needs the full 100, as 99 is still stage 7.
    const std::pair<int, int> stages[] = {{0, 0}, {1, 1}, {8, 1}, {9, 2}, {18, 2}, {19, 3}, {28, 3}, {29, 4},
                                          {40, 4}, {41, 5}, {55, 5}, {56, 6}, {75, 6}, {76, 7}, {99, 7}, {100, 8}};
    for (auto [percent, stage] : stages) EXPECT_EQ(TAlisProgressTube::StageOf(percent), stage) << percent;
}

TEST(ShopItemList, SavedStatesRoundTripWithTheirByteLayout) {
    TShopItemList shop;
    UnlockUpTo(shop, 1, 2);
    shop.SetCurrentPage(2);
    shop.UpdateAffordable(5000);
    shop.BuySlot(1);  // Sunflowers: page 2 slot 1
    // Two bytes per slot, unlocked and then bought, at 2 * (16 * (page - 1) + slot - 1). Page 3
    // slot 1 is at 64 and 65. Slots without a row keep their bytes, so the positions hold for
    // every page.
    const auto bytes = shop.ShopItemStates();
    EXPECT_EQ(bytes[2 * 16], 1);      // page 2 slot 1 unlocked
    EXPECT_EQ(bytes[2 * 16 + 1], 1);  // and bought
    EXPECT_EQ(bytes[2 * 32], 1);      // page 3 slot 1 (the foundation) unlocked
    EXPECT_EQ(bytes[2 * 32 + 1], 0);
    EXPECT_EQ(bytes[2 * 15], 0);  // page 1 slot 16 has no row
    TShopItemList again;
    again.SetShopItemStates(bytes);
    EXPECT_EQ(again.ShopItemStates(), bytes);
    EXPECT_EQ(again.GardenPercent(), shop.GardenPercent());
}

TEST(AlisProgressTube, ClampsAndSchedulesAPopOnANewStageAboveOne) {
    TAlisProgressTube tube;
    tube.SetPosition(5);
    EXPECT_FALSE(tube.PopScheduled());  // stage 1
    // Clamped to 100, this jumps from stage 1 to stage 8 and schedules the pop.
    tube.SetPosition(150);
    EXPECT_EQ(tube.Position(), 100);
    EXPECT_TRUE(tube.PopScheduled());
    // Drawing is what moves the displayed value to the position and uses up the pop; 400 frames
    // are enough for both.
    for (int i = 0; i < 400; ++i) tube.Draw();
    EXPECT_FALSE(tube.PopScheduled());
    EXPECT_DOUBLE_EQ(tube.Displayed(), 100.0);
    tube.Reset();
    EXPECT_EQ(tube.Position(), 0);
}

TEST(DidozIslandObjects, EveryShopRowShowsAtLeastOnePlace) {
    TShopItemList shop;
    TDidozIslandObjects objects;
    for (int p = 1; p <= 4; ++p)
        for (int s = 1; s <= 16; ++s) {
            const TShopItem& it = shop.Item(p, s);
            if (!it.Exists) continue;
            // Each row, set by set, must add places of its own. Together they must reach
            // PlaceCount, so no place is left that no purchase shows.
            const int before = objects.PlacedCount();
            objects.ShowItem(it.ItemType, it.SetNo);
            EXPECT_GT(objects.PlacedCount(), before) << it.Name << " " << it.SubText;
        }
    EXPECT_EQ(objects.PlacedCount(), TDidozIslandObjects::PlaceCount);
}

TEST(PlantAnnouncer, AnnouncesEachLevelsItemOnce) {
    TPlantAnnouncer a;
    T told = T::aiNone;
    a.OnPlantAnnounced = [&](TComponent*, T t) { told = t; };
    EXPECT_FALSE(a.Announce(1, 15, "x"));  // no item on island 1 level 15
    EXPECT_TRUE(a.Announce(1, 1, "Castle Foundation"));
    EXPECT_EQ(told, T::aiCastleBase);
    // The same level a second time is refused, though the first call succeeded.
    EXPECT_FALSE(a.Announce(1, 1, "Castle Foundation"));
    EXPECT_TRUE(a.Announced[0]);
    a.RequestHide();
    int frames = 0;
    bool hidden = false;
    a.OnHidingComplete = [&](TComponent*) { hidden = true; };
    // Hiding runs on through Update, so the handler can still be attached after RequestHide. The
    // limit of 1000 frames keeps a panel that never finishes from hanging the test.
    while (a.Active() && frames < 1000) {
        a.Update();
        ++frames;
    }
    EXPECT_TRUE(hidden);
}
