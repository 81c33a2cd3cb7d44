// The garden, the shop and the trophies played through the headless driver: purchases change
// the garden and are still there after a restart; the all-cleared test mode's trophies in the
// saved record; a trophy fed by play is announced and kept.
#include <gtest/gtest.h>

#include <filesystem>

#include "SpineTestSupport.h"
#include "app/DriverTestSupport.h"
#include "app/GameDriver.h"
#include "app/garden/GardenController.h"
#include "app/map/MapController.h"
#include "app/garden/GardenScreens.h"
#include "core/BinaryIO.h"
#include "play/LevelSessionClass.h"
#include "progress/LevelDotsClass.h"
#include "story/LunaTutorialClass.h"

namespace {
using S = TGameSceneValues;

// One headless game on a given save folder, opened at a named scene. Building a second one on the
// same folder plays the part of a restart: all it can know of the first is what was saved there.
struct GardenRun {
    std::unique_ptr<TGameDriver> Driver;
    GardenRun(const std::string& saveDir, const std::string& scene) {
        TDriverSetup setup;
        setup.ContentDir = spine_test::BuildContent().string() + "/";
        setup.SaveDir = saveDir;
        setup.StartScene = scene;
        Driver = std::make_unique<TGameDriver>(setup);
        std::string error;
        // EXPECT, because gtest's ASSERT macros cannot return out of a constructor. A failed start
        // is therefore only recorded, and the test body still runs on.
        EXPECT_TRUE(Driver->Start(error)) << error;
    }
    TFormMain& Form() { return Driver->Form(); }
    // Takes a fresh snapshot into FState and returns a reference into it. The next call overwrites
    // that snapshot, so read the wanted value at once instead of holding the reference across
    // calls.
    const TJson& Garden() {
        FState = Driver->State();
        return *FState.Find("garden");
    }
    TJson FState;
};

}  // namespace

TEST(GardenFlow, NewProfileShopIsLockedAndThreePurchasesStayAfterRestart) {
    spine_test::TempDir save;
    {
        // The block's end destroys this driver before the next one opens the same save folder.
        GardenRun r(save.Str(), "garden");
        r.Driver->Ticks(30);
        EXPECT_EQ(r.Form().CurrentScene(), S::gsDidozIsland);
        EXPECT_EQ(r.Garden().Find("unlocked")->Size(), 0u);
        EXPECT_EQ(r.Garden().Find("percent")->AsNumber(), 0);
    }
    {
        GardenRun r(save.Str(), "garden-test");  // every item unlocked, money to spend
        r.Driver->Ticks(30);
        // Copied out as a number, since each later Garden() call replaces the snapshot it came
        // from.
        const int money = r.Garden().Find("money")->AsNumber();
        // A purchase leads back to the garden, so the shop has to be opened anew for each of the
        // three.
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(r.Driver->ClickButton("GardenShopButton"));
            r.Driver->Ticks(40);
            EXPECT_EQ(r.Form().CurrentScene(), S::gsShopItems);
            ASSERT_TRUE(r.Driver->ClickButton("ShopBuyButton"));
            r.Driver->Ticks(60);
            EXPECT_EQ(r.Form().CurrentScene(), S::gsDidozIsland);
        }
        EXPECT_EQ(r.Garden().Find("bought")->Size(), 3u);
        EXPECT_EQ(r.Garden().Find("money")->AsNumber(), money - 850 - 1000 - 1250);
        // Integer division: 17 * 100 / 160 = 1700 / 160 = 10, the same 10 that is expected after
        // the restart.
        EXPECT_EQ(r.Garden().Find("percent")->AsNumber(), (5 + 4 + 8) * 100 / 160);
        EXPECT_EQ(r.Garden().Find("places_shown")->AsNumber(), 5);
        r.Driver->Close();
    }
    // Started from the plain garden scene, not "garden-test", so the three items must come from
    // the save folder and not from the test scene's own set-up.
    GardenRun again(save.Str(), "garden");
    again.Driver->Ticks(5);
    EXPECT_EQ(again.Garden().Find("bought")->Size(), 3u);
    EXPECT_EQ(again.Garden().Find("percent")->AsNumber(), 10);
    EXPECT_EQ(again.Garden().Find("places_shown")->AsNumber(), 5);
}

// Luna's garden tip on the first visit lives on the garden's own frame and pointer: it fades in,
// its close box lights under the pointer, and a click on it sends the balloon away.
TEST(GardenFlow, LunasGardenTipFadesInAndItsCloseBoxAnswersThePointer) {
    spine_test::TempDir save;
    GardenRun r(save.Str(), "garden");
    r.Driver->Ticks(40);
    ASSERT_EQ(r.Form().CurrentScene(), S::gsDidozIsland);
    // A reference to the live object, so the checks below see each change without fetching it
    // again.
    const TLunaTutorial& tip = *r.Form().LunaTutorial;
    ASSERT_TRUE(tip.IsShowing());
    EXPECT_TRUE(tip.GardenTipShown());
    // Asks only for a rise above the starting alpha, which leaves the exact speed of the fade
    // open.
    EXPECT_GT(tip.BalloonAlpha(), tip.BalloonStartingAlpha) << "the balloon never faded in";
    const TRect box = tip.CloseBox();
    const int x = (box.Left + box.Right) / 2, y = (box.Top + box.Bottom) / 2;
    r.Driver->Move(x, y);
    EXPECT_TRUE(tip.CloseHovered());
    r.Driver->Click(x, y);
    // The click sets the target alpha at once; the balloon itself gets the 60 ticks below to fade
    // before it must be gone.
    EXPECT_EQ(tip.TargetAlpha(), 0);
    r.Driver->Ticks(60);
    EXPECT_FALSE(tip.IsShowing());
}

TEST(GardenFlow, TheShopsCloseButtonClosesItDespiteTheTabBeside) {
    spine_test::TempDir save;
    GardenRun r(save.Str(), "garden-test");
    r.Driver->Ticks(30);
    ASSERT_TRUE(r.Driver->ClickButton("GardenShopButton"));
    r.Driver->Ticks(40);
    ASSERT_EQ(r.Form().CurrentScene(), S::gsShopItems);
    // Kept for the last check: had the neighbouring tab taken the click, the active tab could have
    // changed.
    const int tab = r.Form().Garden->ActiveTab;
    ASSERT_TRUE(r.Driver->ClickButton("ShopCloseButton"));
    r.Driver->Ticks(60);
    EXPECT_EQ(r.Form().CurrentScene(), S::gsDidozIsland);
    EXPECT_EQ(r.Form().Garden->ActiveTab, tab);
}

TEST(GardenFlow, AllClearedTestModeSavesTrophiesOneToEightAndNineteen) {
    spine_test::TempDir save;
    GardenRun r(save.Str(), "gsMenu");
    r.Form().AllClearedTestMode = true;
    r.Form().EnterMap();
    ASSERT_TRUE(r.Form().SaveProgress());
    TBytes bytes;
    // Reads the raw file instead of loading it through the game, so the test pins the byte
    // positions of the record.
    ASSERT_TRUE(ReadFileBytes(save.Str() + r.Form().Players.CurrentName() + ".sav", bytes));
    // Must be fatal: the loop below indexes the bytes directly and would run past the end of a
    // shorter file.
    ASSERT_EQ(bytes.size(), TSavedProgress::RecordSize);
    // Twenty flags of one byte each, trophy n at offset 663 + n: trophies 1 to 8 fill 664 to 671,
    // trophy 19 sits at 682, and the other eleven must be 0.
    for (std::size_t off = 664; off < 684; ++off)
        EXPECT_EQ(bytes[off], (off <= 671 || off == 682) ? 1 : 0) << "offset " << off;
}

TEST(GardenFlow, FedFruitsEarnATrophyAnnouncedInTheGardenAndKept) {
    spine_test::TempDir save;
    {
        GardenRun r(save.Str(), "fruit-feed");
        r.Driver->Ticks(40);
        EXPECT_EQ(r.Form().CurrentScene(), S::gsNewTrophy);
        ASSERT_TRUE(r.Driver->ClickButton("WindowOKButton"));
        r.Driver->Ticks(40);
        EXPECT_EQ(r.Form().CurrentScene(), S::gsDidozIsland);
        r.Driver->Close();
    }
    GardenRun r(save.Str(), "trophies");
    r.Driver->Ticks(5);
    // A named copy, because the reference to the earned list below points into it.
    const TJson state = r.Driver->State();
    const TJson& earned = *state.Find("trophies")->Find("earned");
    // Fatal, so that At(0) is not reached on an empty list.
    ASSERT_EQ(earned.Size(), 1u);
    EXPECT_EQ(earned.At(0).AsNumber(), 11);
    EXPECT_EQ(state.Find("trophies")->Find("counters")->At(0).AsNumber(), 500);
}

TEST(GardenFlow, FirstClearUnlocksTheFoundationAndOffersAVisit) {
    spine_test::TempDir save;
    TDriverSetup setup;
    setup.ContentDir = spine_test::BuildContent().string() + "/";
    setup.SaveDir = save.Str();
    setup.HasStartLevel = true;
    setup.StartIsland = 1;
    setup.StartLevel = 1;
    TGameDriver d(setup);
    std::string error;
    ASSERT_TRUE(d.Start(error)) << error;
    d.Ticks(5);
    TFormMain& f = d.Form();
    // Wins the level without playing it. No tick runs before the next three checks, so the
    // unlocking, the shop page and the announcement must all be done within this call.
    f.LevelSession->CompleteLevel();
    EXPECT_TRUE(f.Garden->Shop.Item(3, 1).Unlocked);
    EXPECT_EQ(f.Garden->Shop.ShopPage, 3);
    EXPECT_TRUE(f.Garden->Plants.Announced[0]);
    int i = 0;
    // Waits for the scene itself, with 2000 ticks as the limit, so the test does not depend on how
    // long the end of the level takes.
    for (; i < 2000 && f.CurrentScene() != S::gsStageResult; ++i) d.Tick();
    ASSERT_EQ(f.CurrentScene(), S::gsStageResult);
    d.Ticks(40);
    // The result window's buttons and the visit question's light under the pointer.
    EXPECT_NE(f.LastVisibleControls.FindEnabledButton("GardenVisitButton"), nullptr);
    // The helper lists the buttons that fail to answer the pointer, so an empty list is the pass.
    EXPECT_EQ(driver_test::ButtonsDeadToThePointer(d), std::vector<std::string>{});
    ASSERT_TRUE(d.ClickButton("GardenVisitButton"));
    for (i = 0; i < 200 && f.CurrentScene() != S::gsDidozIsland; ++i) d.Tick();
    EXPECT_EQ(f.CurrentScene(), S::gsDidozIsland);
    // The garden remembers where it was entered from: 1 here from the result window, 2 when it is
    // entered from the level selection.
    EXPECT_EQ(f.Garden->GardenReturn, 1);
    // A second clear of the same level brings nothing new: no question.
    EXPECT_FALSE(f.GardenController->AfterClear(1, 1));
}

TEST(GardenFlow, TheMapAndTheLevelSelectionLeadInAndTheBackButtonReturnsThere) {
    spine_test::TempDir save;
    GardenRun r(save.Str(), "map");
    TFormMain& f = r.Form();
    // Ticks before it looks, so a click just made can take effect. It wants both the scene and a
    // finished transition, as the scene may already match while the transition is still running.
    // After 300 ticks it gives up with false, and the caller's ASSERT reports which step failed.
    auto settle = [&](S scene) {
        for (int i = 0; i < 300; ++i) {
            r.Driver->Tick();
            if (f.CurrentScene() == scene && !f.SceneTransition->Active()) return true;
        }
        return false;
    };
    r.Driver->Ticks(5);
    ASSERT_TRUE(r.Driver->ClickButton("MapGardenButton"));
    ASSERT_TRUE(settle(S::gsDidozIsland));
    r.Driver->Ticks(40);
    ASSERT_TRUE(r.Driver->ClickButton("GardenBackButton"));
    ASSERT_TRUE(settle(S::gsMap));
    // A cleared first level opens the level selection, whose garden button leads in too.
    ASSERT_TRUE(r.Driver->ClickButton("MapEnterButton"));
    r.Driver->Tick();
    // Stands in for playing the level: records a clear of level 1-01 in exactly its gold time,
    // then lets the map carry on from there.
    f.Map->RecordClearedTime(f.LevelDots->Dot(1, 1).GoldReqTime);
    f.Map->ContinueAfterClear();
    ASSERT_TRUE(settle(S::gsLevelSel));
    r.Driver->Ticks(40);
    ASSERT_TRUE(r.Driver->ClickButton("LevelSelGardenButton"));
    ASSERT_TRUE(settle(S::gsDidozIsland));
    EXPECT_EQ(f.Garden->GardenReturn, 2);
    r.Driver->Ticks(40);
    ASSERT_TRUE(r.Driver->ClickButton("GardenBackButton"));
    // Back must follow the way in: the same button led to the map earlier in this test.
    EXPECT_TRUE(settle(S::gsLevelSel));
}

TEST(GardenFlow, APurchaseRefreshesThePlayersGardenPicture) {
    spine_test::TempDir save;
    TDriverSetup setup;
    setup.ContentDir = spine_test::BuildContent().string() + "/";
    setup.SaveDir = save.Str();
    setup.StartScene = "garden-test";
    // GardenRun has no way to set this, hence the set-up by hand; the garden's picture is what
    // this test is about.
    setup.Pixels = true;
    TGameDriver d(setup);
    std::string error;
    ASSERT_TRUE(d.Start(error)) << error;
    d.Ticks(30);
    const std::string picture = save.Str() + d.Form().Players.CurrentName() + ".bmp";
    // Neither the file nor the valid flag may exist yet, otherwise the checks after the purchase
    // would prove nothing.
    EXPECT_FALSE(std::filesystem::exists(picture));
    EXPECT_FALSE(d.State().Find("garden")->Find("picture_valid")->AsBool());
    ASSERT_TRUE(d.ClickButton("GardenShopButton"));
    d.Ticks(40);
    ASSERT_TRUE(d.ClickButton("ShopBuyButton"));
    d.Ticks(60);
    EXPECT_TRUE(std::filesystem::exists(picture));
    EXPECT_TRUE(d.State().Find("garden")->Find("picture_valid")->AsBool());
}

// The garden's screens hand the pointer on to their buttons: each lights up under it, in the
// garden, the shop, the trophy cabinet, a new trophy's news and on the map's way in.
TEST(GardenFlow, TheButtonsOfTheGardensScreensLightUnderThePointer) {
    struct Case {
        const char* StartScene;
        const char* OpenWith;  // a button clicked first, or null
        S Scene;
        const char* Button;  // one of the buttons that must be there
    };
    // The trophy cabinet names no button of its own; it still has to show at least one, and all it
    // shows are tested.
    const Case cases[] = {{"garden", nullptr, S::gsDidozIsland, "GardenShopButton"},
                          {"garden-test", "GardenShopButton", S::gsShopItems, "ShopBuyButton"},
                          {"trophies", nullptr, S::gsTrophies, nullptr},
                          {"fruit-feed", nullptr, S::gsNewTrophy, "WindowOKButton"},
                          {"map", nullptr, S::gsMap, "MapGardenButton"}};
    for (const Case& c : cases) {
        // A new folder for each case, so no case starts from what an earlier one saved.
        spine_test::TempDir save;
        GardenRun r(save.Str(), c.StartScene);
        r.Driver->Ticks(40);
        if (c.OpenWith) {
            // A fatal failure leaves the whole test, so the remaining cases are not run; the
            // streamed scene name tells which case stopped it.
            ASSERT_TRUE(r.Driver->ClickButton(c.OpenWith)) << c.StartScene;
            r.Driver->Ticks(40);
        }
        ASSERT_EQ(r.Form().CurrentScene(), c.Scene) << c.StartScene;
        // Without this an empty screen would pass, since no buttons also means no dead ones.
        ASSERT_FALSE(r.Form().LastVisibleControls.Buttons.empty()) << c.StartScene;
        if (c.Button) {
            EXPECT_NE(r.Form().LastVisibleControls.FindEnabledButton(c.Button), nullptr) << c.Button;
        }
        // The shop's tabs light as tabs, without the hand.
        const std::vector<std::string> tabs = {"ShopTab1", "ShopTab2", "ShopTab3", "ShopTab4"};
        // The tabs are passed as exceptions here and one of them is tested by its own rule just
        // below.
        EXPECT_EQ(driver_test::ButtonsDeadToThePointer(*r.Driver, tabs), std::vector<std::string>{}) << c.StartScene;
        if (c.Scene == S::gsShopItems) {
            const TVisibleControl* tab = r.Form().LastVisibleControls.FindEnabledButton("ShopTab2");
            ASSERT_NE(tab, nullptr);
            r.Driver->Move((tab->Rect.Left + tab->Rect.Right) / 2, (tab->Rect.Top + tab->Rect.Bottom) / 2);
            // Tabs count from 1, so the middle of "ShopTab2" must give 2.
            EXPECT_EQ(r.Form().Garden->HoveredTab, 2);
        }
    }
}
