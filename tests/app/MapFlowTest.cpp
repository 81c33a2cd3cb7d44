// The map flow run through the headless driver over the generated content: the opening
// story, the map, entering islands, clearing levels and where each clear leads.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "SpineTestSupport.h"
#include "app/DriverTestSupport.h"
#include "app/GameDriver.h"
#include "app/map/MapController.h"
#include "app/story/StoryScreen.h"
#include "progress/LevelDotsClass.h"
#include "progress/MapIslandsClass.h"
#include "render/LoadingBarClass.h"
#include "render/OmegaImageListClass.h"
#include "render/OmegaScreenClass.h"

namespace {
using S = TGameSceneValues;
using spine_test::TempDir;

struct MapGame {
    TempDir Save;
    std::unique_ptr<TGameDriver> Driver;

    explicit MapGame(const char* startScene) {
        TDriverSetup setup;
        setup.ContentDir = std::string(QUINTAVO_BUILD_DIR) + "/";
        setup.SaveDir = Save.Str();
        setup.StartScene = startScene;
        Driver = std::make_unique<TGameDriver>(setup);
        std::string error;
        EXPECT_TRUE(Driver->Start(error)) << error;
        Driver->Tick();
    }
    TFormMain& F() { return Driver->Form(); }
    TLevelDots& Dots() { return *F().LevelDots; }
    TMapIslands& Islands() { return *F().MapIslands; }
    // Ticks until the scene is shown and the transition is over; false after `limit` ticks.
    bool Settle(S scene, int limit = 200) {
        for (int i = 0; i < limit; ++i) {
            Driver->Tick();
            if (F().CurrentScene() == scene && !F().SceneTransition->Active()) return true;
        }
        return false;
    }
    bool Press(const char* button) { return Driver->ClickButton(button); }
    // Clears the selected level of the current island in `seconds` and takes the road on.
    void Clear(int seconds) {
        F().Map->RecordClearedTime(seconds);
        F().Map->ContinueAfterClear();
    }
    TJson Map() { return *Driver->State().Find("map"); }
};
}  // namespace

TEST(MapFlow, TheStoryPlaysOnceAndItsSkipLeadsToTheMap) {
    MapGame g("story");
    EXPECT_EQ(g.F().CurrentScene(), S::gsStory);
    EXPECT_TRUE(g.F().Progress.StoryIntroShown);
    g.Driver->Ticks(30);
    EXPECT_TRUE(g.Driver->State().Find("story")->Find("running")->AsBool());
    EXPECT_EQ(g.Driver->State().Find("story")->Find("strips_shown")->AsNumber(), 1);
    ASSERT_TRUE(g.Press("StorySkipButton"));
    ASSERT_TRUE(g.Settle(S::gsMap));
    // The story pictures go with their scene.
    EXPECT_EQ(g.F().OmegaImageList1->Find("StoryBG"), nullptr);
    // The next Play goes straight to the map.
    g.F().SetScene(S::gsMenu);
    g.F().EnterMap();
    EXPECT_EQ(g.F().SceneTransition->Target(), S::gsMap);
}

TEST(MapFlow, TheStorysDoneButtonLeadsToTheGardenOnceItHasAScene) {
    MapGame g("story");
    g.F().Scene(S::gsDidozIsland).Frame.Clear();  // a build without the garden scene
    g.F().StoryScreen->StoryDoneButton.Visible = true;  // the story keeps it hidden
    g.Driver->Tick();
    ASSERT_TRUE(g.Press("StoryDoneButton"));
    EXPECT_EQ(g.F().SceneTransition->Target(), S::gsMap);  // no garden scene yet: the map
    ASSERT_TRUE(g.Settle(S::gsMap));
    auto garden = g.F().Scene(S::gsDidozIsland).Frame.Subscribe("test", 0, [] {});
    g.F().SetScene(S::gsStory);
    g.F().StoryScreen->StoryDoneButton.Visible = true;
    g.Driver->Tick();
    ASSERT_TRUE(g.Press("StoryDoneButton"));
    EXPECT_EQ(g.F().SceneTransition->Target(), S::gsDidozIsland);
    EXPECT_EQ(g.F().GardenEnteredFrom, S::gsStory);
}

// The story page and the final ending hand the pointer to their corner buttons: each lights up
// under it.
TEST(MapFlow, TheStorysAndTheEndingsCornerButtonsLightUnderThePointer) {
    struct Case {
        const char* StartScene;
        S Scene;
        const char* Button;
    };
    for (const Case& c : {Case{"story", S::gsStory, "StorySkipButton"}, Case{"map", S::gsFinalEnding, "StoryDoneButton"}}) {
        MapGame g(c.StartScene);
        if (g.F().CurrentScene() != c.Scene) g.F().SetScene(c.Scene);
        g.Driver->Ticks(60);  // the corner panel slides in
        g.Driver->Move(0, 0);
        EXPECT_FALSE(HandCursorRequested());
        EXPECT_TRUE(driver_test::HandOverButton(*g.Driver, c.Button)) << c.Button;
    }
}

TEST(MapFlow, UntouchedTheStoryEndsAtThirteenAndAHalfSecondsWithOneTransition) {
    MapGame g("story");
    int starts = 0;
    g.F().Scene(S::gsStory).OnStartToLeave.push_back([&](TGameSceneValues to) {
        EXPECT_EQ(to, S::gsMap);
        ++starts;
    });
    g.Driver->Ticks(448);
    EXPECT_EQ(starts, 0);
    ASSERT_TRUE(g.Settle(S::gsMap));
    EXPECT_EQ(starts, 1);
}

TEST(MapFlow, PlayFreesTheMenuPicturesAndASkippedIntroLeavesNoneOfItsOwn) {
    MapGame g("gsMenu");
    TOmegaImageList& images = *g.F().OmegaImageList1;
    // Skipped, the logos and the splash never show: their pictures are gone from the start.
    for (const char* gone : {"CompanyLogo1", "SplashBG", "LoadingBarFill", "SplashQuintavoLogoBlur"})
        EXPECT_EQ(images.Find(gone), nullptr) << gone;
    EXPECT_NE(images.Find("WhiteRect"), nullptr);
    EXPECT_GT(g.F().LoadingBar->FillWidth, 0);
    g.Driver->Ticks(3);
    ASSERT_NE(images.Find("MenuBG"), nullptr);
    ASSERT_NE(images.Find("MenuPanel"), nullptr);
    g.F().EnterMap();  // the opening story first, the first time
    ASSERT_TRUE(g.Settle(g.F().SceneTransition->Target()));
    EXPECT_EQ(images.Find("MenuBG"), nullptr);
    EXPECT_EQ(images.Find("MenuPanel"), nullptr);
    // Back in the menu, both come again.
    g.F().StartTransition(S::gsMenu);
    ASSERT_TRUE(g.Settle(S::gsMenu));
    EXPECT_NE(images.Find("MenuBG"), nullptr);
    EXPECT_NE(images.Find("MenuPanel"), nullptr);
}

TEST(MapFlow, IslandOneWithNothingClearedStartsItsFirstLevelAtOnce) {
    MapGame g("map");
    ASSERT_EQ(g.F().CurrentScene(), S::gsMap);
    TJson map = g.Map();
    EXPECT_EQ(map.Find("selected_island")->AsNumber(), 1);
    EXPECT_TRUE(map.Find("islands_unlocked")->At(0).AsBool());
    EXPECT_FALSE(map.Find("islands_unlocked")->At(1).AsBool());
    EXPECT_EQ(map.Find("dots")->Size(), 21u);
    ASSERT_TRUE(g.Press("MapEnterButton"));
    ASSERT_TRUE(g.Settle(S::gsObjectiveInfo));  // the level opens with its objective
    TJson s = g.Driver->State();
    EXPECT_EQ(s.Find("island")->AsNumber(), 1);
    EXPECT_EQ(s.Find("level")->AsNumber(), 1);
    EXPECT_TRUE(g.Islands().Entered(1));
    EXPECT_EQ(g.Islands().LastIsland, 1);
}

TEST(MapFlow, AClearLeadsBackToLevelSelectionWithTheNextDotOpenAndTheMedal) {
    MapGame g("map");
    ASSERT_TRUE(g.Press("MapEnterButton"));
    g.Driver->Tick();
    const TLevelDot& first = g.Dots().Dot(1, 1);
    g.Clear(first.SilverReqTime);
    ASSERT_TRUE(g.Settle(S::gsLevelSel));
    TJson map = g.Map();
    EXPECT_EQ(map.Find("selected_level")->AsNumber(), 2);
    const TJson& dots = *map.Find("dots");
    EXPECT_EQ(dots.At(0).Find("medal")->AsString(), "silver");
    EXPECT_TRUE(dots.At(1).Find("unlocked")->AsBool());
    EXPECT_FALSE(dots.At(2).Find("unlocked")->AsBool());
    EXPECT_EQ(map.Find("info_panel")->Find("level")->AsNumber(), 2);
    EXPECT_FALSE(map.Find("info_panel")->Find("played")->AsBool());
    // Choosing dot 1 again fills the info panel with its best time; Play starts it.
    const TPoint dot1 = TLevelDots::DotPosition(1);
    g.Driver->Click(dot1.X + 30, dot1.Y + 30);
    map = g.Map();
    EXPECT_EQ(map.Find("selected_level")->AsNumber(), 1);
    EXPECT_EQ(map.Find("info_panel")->Find("best_time")->AsNumber(), first.SilverReqTime);
    g.Driver->Tick();
    ASSERT_TRUE(g.Press("LevelSelPlayButton"));
    EXPECT_TRUE(g.Settle(S::gsObjectiveInfo));
    EXPECT_EQ(g.F().CurrentLevel, 1);
    // The map button of the level selection goes back to the map.
    g.Clear(first.GoldReqTime);
    ASSERT_TRUE(g.Settle(S::gsLevelSel));
    EXPECT_EQ(g.Dots().Dot(1, 1).Medal, TMedalKind::mdGold);
    ASSERT_TRUE(g.Press("LevelSelMapButton"));
    ASSERT_TRUE(g.Settle(S::gsMap));
}

TEST(MapFlow, ClearingAnIslandOpensTheNextAndMovesTheMapSelection) {
    MapGame g("map");
    ASSERT_TRUE(g.Press("MapEnterButton"));
    g.Driver->Tick();
    const int count = g.Dots().LevelCount(1);
    ASSERT_EQ(count, 21);
    for (int l = 1; l < count; ++l) {
        g.Clear(100);
        EXPECT_EQ(g.Dots().SelIslandLevelIdx(), l + 1);
    }
    EXPECT_EQ(g.F().SceneTransition->Target(), S::gsLevelSel);
    g.Clear(100);
    ASSERT_TRUE(g.Settle(S::gsMap));
    EXPECT_TRUE(g.Islands().Unlocked(2));
    EXPECT_EQ(g.Islands().SelectedIsland(), 2);
    // Island 2 opens on its level selection (only island 1 skips it), at its first dot.
    ASSERT_TRUE(g.Press("MapEnterButton"));
    ASSERT_TRUE(g.Settle(S::gsLevelSel));
    EXPECT_EQ(g.Dots().IslandIdx(), 2);
    EXPECT_EQ(g.Dots().SelIslandLevelIdx(), 1);
    // Back on the map, island 1 (all cleared) opens on the dot last chosen there.
    ASSERT_TRUE(g.Press("LevelSelMapButton"));
    ASSERT_TRUE(g.Settle(S::gsMap));
    const TPoint island1 = TMapIslands::DrawPos(1);
    g.Driver->Click(island1.X + 70, island1.Y + 80);
    EXPECT_EQ(g.Islands().SelectedIsland(), 1);
    g.Driver->Tick();
    ASSERT_TRUE(g.Press("MapEnterButton"));
    ASSERT_TRUE(g.Settle(S::gsLevelSel));
    EXPECT_EQ(g.Dots().SelIslandLevelIdx(), 21);
    // A locked island under the pointer is neither hovered nor chosen.
    ASSERT_TRUE(g.Press("LevelSelMapButton"));
    ASSERT_TRUE(g.Settle(S::gsMap));
    const TPoint island3 = TMapIslands::DrawPos(3);
    g.Driver->Click(island3.X + 70, island3.Y + 80);
    EXPECT_EQ(g.Islands().HoveredIsland(), 0);
    EXPECT_EQ(g.Islands().SelectedIsland(), 1);
}

TEST(MapFlow, TheLastLevelOfIslandFiveLeadsToTheFinalEndingEveryTime) {
    MapGame g("map");
    // Every level cleared but the last one of island 5.
    TLevelDots::TBestTimes times{};
    for (int i = 1; i <= 5; ++i)
        for (int l = 1; l <= 21; ++l) times[static_cast<std::size_t>((i - 1) * 30 + l - 1)] = 100;
    times[4 * 30 + 20] = 0;
    g.Dots().LoadBestTimes(times);
    for (int i = 2; i <= 5; ++i) g.Islands().UnlockIsland(i);
    g.Islands().SelectIslandUpTo(5);
    g.F().Map->EnterIsland();
    ASSERT_TRUE(g.Settle(S::gsLevelSel));
    EXPECT_EQ(g.Dots().SelIslandLevelIdx(), 21);
    g.Clear(200);
    ASSERT_TRUE(g.Settle(S::gsFinalEnding));
    EXPECT_TRUE(g.Dots().AllLevelsCleared());
    g.Driver->Ticks(60);  // the corner panel slides in
    ASSERT_TRUE(g.Press("StoryDoneButton"));
    ASSERT_TRUE(g.Settle(S::gsMenu));
    EXPECT_EQ(g.F().OmegaImageList1->Find("FinalEndingBG"), nullptr);
    // Cleared again: the ending again. Another level of the cleared island: the map.
    g.Clear(150);
    ASSERT_TRUE(g.Settle(S::gsFinalEnding));
    g.Dots().SetSelIslandLevelIdx(3);
    g.Clear(150);
    ASSERT_TRUE(g.Settle(S::gsMap));
    // With every level cleared the map opens on the island last entered.
    g.F().EnterMap();
    EXPECT_EQ(g.Islands().SelectedIsland(), 5);
}

TEST(MapFlow, TheAllClearedTestModeClearsEveryLevelInOneSecond) {
    MapGame g("map");
    g.F().AllClearedTestMode = true;
    g.F().EnterMap();
    EXPECT_TRUE(g.Dots().AllLevelsCleared());
    // Its trophies: both gold-medal counts, every island's gold, all gold, all levels.
    const auto& earned = g.F().Progress.TrophiesEarned;
    for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 19}) EXPECT_TRUE(earned[static_cast<std::size_t>(k - 1)]) << k;
    for (int k : {9, 10, 18, 20}) EXPECT_FALSE(earned[static_cast<std::size_t>(k - 1)]) << k;
    for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(g.Islands().Unlocked(i));
        EXPECT_EQ(g.Dots().Dot(i, 21).BestTime, 1);
        EXPECT_EQ(g.Dots().Dot(i, 21).Medal, TMedalKind::mdGold);
    }
    ASSERT_TRUE(g.Settle(S::gsMap));
    TJson map = g.Map();
    EXPECT_EQ(map.Find("island_percentages")->At(4).AsNumber(), 100);
}

TEST(MapFlow, TheMapsProgressIsSavedWithTheProfileAndComesBack) {
    TempDir save;
    TDriverSetup setup;
    setup.ContentDir = std::string(QUINTAVO_BUILD_DIR) + "/";
    setup.SaveDir = save.Str();
    setup.StartScene = "map";
    int silver = 0;
    {
        TGameDriver d(setup);
        std::string error;
        ASSERT_TRUE(d.Start(error)) << error;
        d.Tick();
        ASSERT_TRUE(d.ClickButton("MapEnterButton"));
        d.Tick();
        silver = d.Form().LevelDots->Dot(1, 1).SilverReqTime;
        d.Form().Map->RecordClearedTime(silver);
        d.Form().Map->ContinueAfterClear();
        ASSERT_TRUE(d.Form().SaveProgress());
        d.Close();
    }
    TGameDriver d(setup);
    std::string error;
    ASSERT_TRUE(d.Start(error)) << error;
    const TLevelDots& dots = *d.Form().LevelDots;
    EXPECT_EQ(dots.Dot(1, 1).BestTime, silver);
    EXPECT_EQ(dots.Dot(1, 1).Medal, TMedalKind::mdSilver);
    EXPECT_EQ(dots.LastLevel(1), 2);
    EXPECT_TRUE(d.Form().MapIslands->Entered(1));
    EXPECT_EQ(d.Form().MapIslands->LastIsland, 1);
    // Island 1 with a cleared level opens its level selection at the next dot.
    d.Tick();
    ASSERT_TRUE(d.ClickButton("MapEnterButton"));
    for (int i = 0; i < 80; ++i) d.Tick();
    EXPECT_EQ(d.Form().CurrentScene(), TGameSceneValues::gsLevelSel);
    EXPECT_EQ(dots.SelIslandLevelIdx(), 2);
    EXPECT_TRUE(dots.Dot(1, 2).Unlocked);
}

namespace {
// The pictures drawn in the last frame, in order, by name.
std::vector<std::string> DrawnNames(TFormMain& f) {
    auto* canvas = dynamic_cast<TNullCanvas*>(f.OmegaScreen1->Backend());
    std::vector<std::string> names;
    if (!canvas) return names;
    for (const TDrawCall& c : canvas->Calls)
        for (const std::string& n : f.OmegaImageList1->Names())
            if (f.OmegaImageList1->Find(n)->Texture == c.Texture) {
                names.push_back(n);
                break;
            }
    return names;
}
std::size_t FirstOf(const std::vector<std::string>& v, const std::string& name) {
    return static_cast<std::size_t>(std::find(v.begin(), v.end(), name) - v.begin());
}
}  // namespace

TEST(MapFlow, TheMapAndTheLevelSelectionDrawTheirLayersInOrder) {
    MapGame g("map");
    auto* canvas = dynamic_cast<TNullCanvas*>(g.F().OmegaScreen1->Backend());
    ASSERT_NE(canvas, nullptr);
    canvas->RecordCalls = true;
    g.Islands().UnlockIsland(3);
    g.Islands().SelectIslandUpTo(3);
    g.Driver->Tick();
    std::vector<std::string> drawn = DrawnNames(g.F());
    const std::vector<std::string> mapOrder = {"MapLevelBG", "MapIsland1", "MapTitle", "MapArrow", "CornerLeftPanel",
                                               "CornerRightPanel", "MapMenuButton", "MapEnterButton"};
    for (std::size_t k = 1; k < mapOrder.size(); ++k)
        EXPECT_LT(FirstOf(drawn, mapOrder[k - 1]), FirstOf(drawn, mapOrder[k])) << mapOrder[k];
    // The arrow stands over the selected island.
    const TImageListItem* arrow = g.F().OmegaImageList1->Find("MapArrow");
    for (const TDrawCall& c : canvas->Calls)
        if (c.Texture == arrow->Texture) {
            EXPECT_DOUBLE_EQ(c.DstX, 608);
            EXPECT_DOUBLE_EQ(c.DstY, 166);
        }
    // The level selection: the island's background, the title, the dots, its island picture.
    g.F().DrawLateImage("GameBG1", 0, 0, true);  // left from a level of island 1
    g.F().DrawLateImage("OpenBG1", 0, 0, true);
    ASSERT_NE(g.F().OmegaImageList1->Find("GameBG1"), nullptr);
    g.F().Map->EnterIsland();
    ASSERT_TRUE(g.Settle(S::gsLevelSel));
    drawn = DrawnNames(g.F());
    const std::vector<std::string> selOrder = {"OpenBG3", "MapTitle", "LevelSelDotsFrame", "LevelDot", "MapIsland3", "CornerLeftPanel",
                                               "LevelSelMapButton", "LevelSelPlayButton"};
    for (std::size_t k = 1; k < selOrder.size(); ++k)
        EXPECT_LT(FirstOf(drawn, selOrder[k - 1]), FirstOf(drawn, selOrder[k])) << selOrder[k];
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "LevelDot"), 22);  // 21 dots and the selection's glow
    // The other islands' backgrounds are let go when an island opens.
    EXPECT_EQ(g.F().OmegaImageList1->Find("GameBG1"), nullptr);
    EXPECT_EQ(g.F().OmegaImageList1->Find("OpenBG1"), nullptr);
}

// The glints and the dust of the menu-like screens are drawn over each screen's own picture:
// the Play button's glint and the dust of the main menu, the corner shine of the map, the level
// selection and the garden, small Didoz and Luna on the level selection's grass, the drifting
// dust of the garden and the trophies.
TEST(MapFlow, TheMenuLikeScreensDrawTheirShineDustAndFigures) {
    struct Case {
        const char* StartScene;
        bool EnterIsland;
        std::vector<std::string> Pictures;
    };
    const Case cases[] = {{"gsMenu", false, {"ShineEffect", "ScreenDustEffect"}},
                          {"map", false, {"ShineEffect"}},
                          {"map", true, {"ShineEffect", "SmallDidoz", "SmallLuna"}},
                          {"garden", false, {"ShineEffect", "ScreenDustEffect"}},
                          {"trophies", false, {"ScreenDustEffect"}}};
    for (const Case& c : cases) {
        MapGame g(c.StartScene);
        if (c.EnterIsland) {
            g.Islands().UnlockIsland(3);
            g.Islands().SelectIslandUpTo(3);
            g.F().Map->EnterIsland();
            ASSERT_TRUE(g.Settle(S::gsLevelSel));
        }
        auto* canvas = dynamic_cast<TNullCanvas*>(g.F().OmegaScreen1->Backend());
        ASSERT_NE(canvas, nullptr);
        canvas->RecordCalls = true;
        std::set<std::string> drawn;
        for (int i = 0; i < 120; ++i) {
            g.Driver->Tick();
            for (const std::string& name : c.Pictures) {
                const TImageListItem* picture = g.F().OmegaImageList1->Find(name);
                for (const TDrawCall& call : canvas->Calls)
                    if (picture && call.Texture == picture->Texture) drawn.insert(name);
            }
        }
        for (const std::string& name : c.Pictures)
            EXPECT_EQ(drawn.count(name), 1u) << c.StartScene << (c.EnterIsland ? " (level selection): " : ": ") << name;
    }
}
