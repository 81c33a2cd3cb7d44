// What the events of a level bring about in the game around the board: a bomb's blast knocking
// spiders off, the trophy cabinet counting what play finds, the aerosol's cloud wearing a boss
// down. Each case plays a level through the driver and raises the event as play raises it.
#include <gtest/gtest.h>

#include <functional>

#include "../SpineTestSupport.h"
#include "DriverTestSupport.h"
#include "app/bonus/BossController.h"
#include "app/garden/GardenScreens.h"
#include "board/BoardSessionClass.h"
#include "board/BoardTypes.h"
#include "board/GameBoardClass.h"
#include "play/CrawlingSpidersClass.h"
#include "play/FairyClass.h"
#include "play/LevelSessionClass.h"
#include "play/MonsterBossClass.h"

using S = TGameSceneValues;

namespace {

struct Level {
    spine_test::TempDir Save;
    std::unique_ptr<TGameDriver> Driver;

    Level(int island, int level) {
        TDriverSetup setup;
        setup.ContentDir = spine_test::BuildContent().string();
        setup.SaveDir = Save.Str();
        setup.Seed = 9;
        setup.HasStartLevel = true;
        setup.StartIsland = island;
        setup.StartLevel = level;
        Driver = std::make_unique<TGameDriver>(setup);
        std::string error;
        EXPECT_TRUE(Driver->Start(error)) << error;
    }
    TFormMain& F() { return Driver->Form(); }
    bool Play(int limit = 600) {
        for (int i = 0; i < limit && F().CurrentScene() != S::gsMainGame; ++i) Driver->Tick();
        return F().CurrentScene() == S::gsMainGame;
    }
};

}  // namespace

// A bomb's blast bans the spiders from the cells it covers: a spider crawling there is knocked
// off, one elsewhere crawls on.
TEST(PlayEvents, ABombsBlastKnocksOffTheSpidersOnTheCellsItCovers) {
    Level g(1, 5);
    ASSERT_TRUE(g.Play());
    TCrawlingSpiders& spiders = *g.F().CrawlingSpiders;
    TCrawlingSpiders::TSpider& inBlast = spiders.Spider(0);
    TCrawlingSpiders::TSpider& outside = spiders.Spider(1);
    inBlast.State = outside.State = TSpiderState::ssCrawling;
    inBlast.Cell = {4, 4};
    outside.Cell = {9, 9};
    TSimpleObjectArray blast{};
    for (int x = 3; x <= 5; ++x)
        for (int y = 3; y <= 5; ++y) blast(x, y) = true;
    g.F().BoardSession->Board().OnEnemiesBanned(blast);
    EXPECT_EQ(inBlast.State, TSpiderState::ssHit);
    EXPECT_EQ(outside.State, TSpiderState::ssCrawling);
}

// The cabinet's counters grow with what play finds; the counters go into the profile with
// the rest of the trophies.
TEST(PlayEvents, TheTrophyCountersGrowWithWhatPlayFinds) {
    struct Case {
        const char* What;
        int Slot;
        std::function<void(TFormMain&)> Raise;
    };
    const Case cases[] = {
        {"a flower found", tcFlowers, [](TFormMain& f) { f.BoardSession->OnFlowerAcquired(TPoint{5, 5}); }},
        {"a spider knocked off", tcSpiders, [](TFormMain& f) { f.SpiderHit(false); }},
        {"a worm driven out", tcWorms, [](TFormMain& f) { f.WormHit(); }},
    };
    Level g(1, 5);
    ASSERT_TRUE(g.Play());
    TTrophyManager& trophies = g.F().TrophyScreen->Manager;
    for (const Case& c : cases) {
        const int before = trophies.Counters[static_cast<std::size_t>(c.Slot)];
        for (int i = 0; i < 3; ++i) c.Raise(g.F());
        EXPECT_EQ(trophies.Counters[static_cast<std::size_t>(c.Slot)], before + 3) << c.What;
    }
}

// The aerosol's cloud over a walking boss takes one energy every few ticks of spraying; the
// same cloud away from it does nothing.
TEST(PlayEvents, TheAerosolsCloudOverAWalkingBossWearsItDown) {
    Level g(1, 21);
    ASSERT_TRUE(g.Play());
    TMonsterBoss& boss = g.F().Boss->IslandBoss();
    ASSERT_EQ(boss.State(), TMonsterState::msWalking);
    const int energy = boss.CurrentEnergy();
    const TPoint p = boss.RoundedPos();
    // A cloud inside the boss's spray area for the way it walks.
    const TBossGeometry& geo = boss.Geometry();
    const TOffsetRange& h = boss.Direction() == TMoveDir::mdLeft ? geo.SprayWalkLeft : geo.SprayWalkRight;
    const TRect over{p.X + h.From, p.Y + geo.SprayWalkVert.From, p.X + h.From + 10, p.Y + geo.SprayWalkVert.To};
    const TRect away{0, 0, 10, 10};
    for (int i = 0; i < boss.AerosolCanHitInterval * 2; ++i) g.F().Spray(away);
    EXPECT_EQ(boss.CurrentEnergy(), energy);
    for (int i = 0; i < boss.AerosolCanHitInterval * 2; ++i) g.F().Spray(over);
    EXPECT_EQ(boss.CurrentEnergy(), energy - 2);
}

namespace {
const TJson& Tutorial(TGameDriver& d, TJson& state) {
    state = d.State();
    const TJson* t = state.Find("tutorial");
    EXPECT_NE(t, nullptr);
    static const TJson none;
    return t ? *t : none;
}
}  // namespace

// Level 4 teaches the spiders as they come: Luna's balloon tells of the first wave, of the
// first web and of the first spider knocked off, each lesson once.
TEST(PlayEvents, TheSpiderLessonsOfLevelFourComeWithTheSpiders) {
    struct Case {
        const char* What;
        int Message;
        std::function<void(TFormMain&)> Raise;
    };
    const Case cases[] = {
        {"the first wave", 7, [](TFormMain& f) { f.SpiderWave(); }},
        {"the first web", 16, [](TFormMain& f) { f.WebPut(TPoint{4, 4}); }},
        {"the first spider knocked off", 8, [](TFormMain& f) { f.SpiderHit(false); }},
    };
    for (const Case& c : cases) {
        Level g(1, 4);
        ASSERT_TRUE(g.Play());
        g.Driver->Ticks(5);
        c.Raise(g.F());
        g.Driver->Tick();
        TJson state;
        const TJson& t = Tutorial(*g.Driver, state);
        ASSERT_NE(t.Find("message"), nullptr);
        EXPECT_EQ(t.Find("message")->AsNumber(), c.Message) << c.What;
        EXPECT_TRUE(t.Find("shown")->At(static_cast<std::size_t>(c.Message - 1)).AsBool()) << c.What;
    }
}

// Leaving the first level for the map in the middle of its lesson puts the balloon and the
// pointer away.
TEST(PlayEvents, LeavingALevelPutsTheLessonAway) {
    Level g(1, 1);
    ASSERT_TRUE(g.Play());
    TJson state;
    bool showing = false;
    for (int i = 0; i < 300 && !showing; ++i) {
        g.Driver->Tick();
        showing = Tutorial(*g.Driver, state).Find("showing")->AsBool();
    }
    ASSERT_TRUE(showing) << "the first lesson shows";
    ASSERT_TRUE(Tutorial(*g.Driver, state).Find("pointer")->Find("active")->AsBool());
    ASSERT_TRUE(g.Driver->ClickButton("InGameMenuButton"));
    ASSERT_TRUE(driver_test::ClickButtonWhenStill(*g.Driver, "InGameToMapButton", 200));
    ASSERT_TRUE(driver_test::ClickButtonWhenStill(*g.Driver, "WindowOKButton", 200));
    for (int i = 0; i < 200 && g.F().CurrentScene() != S::gsMap; ++i) g.Driver->Tick();
    ASSERT_EQ(g.F().CurrentScene(), S::gsMap);
    const TJson& t = Tutorial(*g.Driver, state);
    EXPECT_FALSE(t.Find("showing")->AsBool());
    EXPECT_FALSE(t.Find("pointer")->Find("active")->AsBool());
}

// A board with no move left sends the fairy sitting on it up into the air before the shuffle.
TEST(PlayEvents, ABoardWithoutAMoveSendsTheSittingFairyUp) {
    Level g(1, 6);
    ASSERT_TRUE(g.Play());
    TFairy& fairy = *g.F().Fairy;
    for (int i = 0; i < 20000 && fairy.Activity() != TFairyActivity::faSitting; ++i) g.Driver->Tick();
    ASSERT_EQ(fairy.Activity(), TFairyActivity::faSitting) << "the fairy sat down on the board";
    g.F().BoardSession->Board().OnNoMoreMoves(&g.F().BoardSession->Board());
    EXPECT_NE(fairy.Activity(), TFairyActivity::faSitting);
    g.Driver->Ticks(60);
    EXPECT_NE(fairy.Activity(), TFairyActivity::faSitting);
}

// The result of a clear that brought something new for the garden asks for a visit; once the
// player closes the result, the question goes with it and is not offered over what follows.
TEST(PlayEvents, TheGardensVisitQuestionGoesWithTheClosedResult) {
    Level g(1, 1);
    g.Driver->Ticks(5);
    TFormMain& f = g.F();
    f.LevelSession->CompleteLevel();
    for (int i = 0; i < 2000 && f.CurrentScene() != S::gsStageResult; ++i) g.Driver->Tick();
    ASSERT_EQ(f.CurrentScene(), S::gsStageResult);
    g.Driver->Ticks(40);
    ASSERT_NE(f.LastVisibleControls.FindEnabledButton("GardenVisitButton"), nullptr);
    int closed = 0;
    const TSubscription counting = f.LevelSession->OnResultClosed.Subscribe("Test", 99, [&closed](bool&) { ++closed; });
    ASSERT_TRUE(g.Driver->ClickButton("WindowOKButton"));
    for (int i = 0; i < 300 && closed == 0; ++i) g.Driver->Tick();
    ASSERT_EQ(closed, 1);
    for (int i = 0; i < 300; ++i) {
        g.Driver->Tick();
        ASSERT_EQ(f.LastVisibleControls.FindEnabledButton("GardenVisitButton"), nullptr)
            << "the visit is still offered " << i + 1 << " frames after the result closed";
    }
}

// A paused level's board takes no swap: the same two clicks that score in play change nothing
// while the pause lasts.
TEST(PlayEvents, APausedBoardTakesNoSwap) {
    Level g(1, 5);
    ASSERT_TRUE(g.Play());
    TFormMain& f = g.F();
    int go = 0;
    const TSubscription started = f.LevelSession->OnGoFinished.Subscribe("Test", 99, [&go] { ++go; });
    for (int i = 0; i < 600 && go == 0; ++i) g.Driver->Tick();
    for (int i = 0; i < 600 && !f.BoardSession->IsSettled(); ++i) g.Driver->Tick();
    ASSERT_EQ(go, 1);
    TPoint a, b;
    ASSERT_TRUE(f.BoardSession->Board().FindMove(a, b));
    const auto swap = [&] {
        g.Driver->Click(CellLeft(a.X) + TilePixels / 2, CellTop(a.Y) + TilePixels / 2);
        g.Driver->Click(CellLeft(b.X) + TilePixels / 2, CellTop(b.Y) + TilePixels / 2);
        g.Driver->Ticks(90);
    };
    const auto fruits = [&f] {
        std::vector<int> codes;
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y) codes.push_back(f.BoardSession->Board().Tile({x, y}).FruitCode);
        return codes;
    };
    const std::vector<int> before = fruits();
    g.Driver->Key("SPACE");
    ASSERT_TRUE(f.LevelSession->Paused);
    swap();
    EXPECT_EQ(fruits(), before) << "the paused board took the swap";
    g.Driver->Key("SPACE");
    ASSERT_FALSE(f.LevelSession->Paused);
    g.Driver->Ticks(5);
    swap();
    EXPECT_NE(fruits(), before) << "the same swap in play";
}
