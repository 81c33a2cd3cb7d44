// A bonus stage and a boss level played through the whole game: the level session, the
// stage or the boss, the comment and the result window.
#include <gtest/gtest.h>

#include <algorithm>

#include "SpineTestSupport.h"
#include "app/GameDriver.h"
#include "app/UMain.h"
#include "app/bonus/BossController.h"
#include "play/AcquiredBonusLettersClass.h"
#include "play/BonusAnimalsClass.h"
#include "play/BonusStageManagerClass.h"
#include "play/BonusStageTimerClass.h"
#include "play/LevelSessionClass.h"
#include "play/MonsterAuraClass.h"
#include "play/MonsterBossClass.h"
#include "progress/LevelDotsClass.h"
#include "render/LoadedImageListClass.h"
#include "render/OmegaImageListClass.h"
#include "story/GameCommentClass.h"

namespace {
using S = TGameSceneValues;

TDriverSetup LevelSetup(const spine_test::TempDir& save, int island, int level) {
    TDriverSetup setup;
    setup.ContentDir = spine_test::BuildContent().string();
    setup.SaveDir = save.Str();
    setup.Seed = 9;
    setup.HasStartLevel = true;
    setup.StartIsland = island;
    setup.StartLevel = level;
    return setup;
}

// Ticks until the scene is reached (false after the limit).
bool RunUntil(TGameDriver& d, S scene, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (d.Form().CurrentScene() == scene) return true;
        d.Tick();
    }
    return d.Form().CurrentScene() == scene;
}
}  // namespace

TEST(BonusStageFlow, AStagePlayedToItsEndPaysItsHitsAndShowsItsResult) {
    spine_test::TempDir save;
    TGameDriver d(LevelSetup(save, 2, 11));
    std::string error;
    ASSERT_TRUE(d.Start(error)) << error;
    TFormMain& f = d.Form();
    ASSERT_EQ(f.LevelSession->CurrentObjective, TGameObjective::goBonusStage);
    ASSERT_TRUE(RunUntil(d, S::gsBonusStage, 600));
    EXPECT_EQ(f.BonusStageManager->Scene, TBonusStageScene::bsPlaying);
    EXPECT_TRUE(f.LoadedImageList->IsLoaded(11));
    const int money0 = f.LevelSession->Money.Value();
    // Shoot at whatever the state shows, every 20 ticks, with one miss in four.
    int clicks = 0, words = 0;
    for (int t = 0; f.CurrentScene() == S::gsBonusStage && t < 3000; ++t) {
        d.Tick();
        if (t % 20 != 0 || f.BonusStageTimer->TimeLeftMs() == 0) continue;
        const TJson s = d.State();
        const TJson& animals = *s.Find("bonus")->Find("animals");
        words = std::max(words, static_cast<int>(s.Find("bonus")->Find("hit_words")->AsNumber()));
        if (++clicks % 4 == 0) {
            d.Click(720, 120);
            continue;
        }
        for (std::size_t i = 0; i < animals.Size(); ++i) {
            const TJson& a = animals.At(i);
            const int x = static_cast<int>(a.Find("point")->At(0).AsNumber());
            const int y = static_cast<int>(a.Find("point")->At(1).AsNumber());
            if (a.Find("state")->AsString() == "alive" && x > 180 && x < 780) {
                d.Click(x, y);
                break;
            }
        }
    }
    ASSERT_EQ(f.CurrentScene(), S::gsStageResult);
    const TBonusAnimals& a = *f.BonusAnimals;
    EXPECT_TRUE(a.SentAway()) << "the walkers left over run off before the result window comes";
    EXPECT_GT(a.AnimalsHit(), 30);
    EXPECT_GT(a.Shots(), a.HittingShots());
    EXPECT_GT(words, 0) << "a hit animal's word jumps out";
    const TBonusResultStats& r = f.LevelSession->Result.BonusStats;
    EXPECT_EQ(r.AnimalsHit, a.AnimalsHit());
    EXPECT_EQ(r.Accuracy, a.Accuracy());
    EXPECT_LT(r.Accuracy, 100);
    EXPECT_EQ(r.AcquiredMoney(), a.MoneyTotal());
    EXPECT_EQ(r.BONUSMoney, f.AcquiredBonusLetters->AllAcquired() ? 250 : 0);
    // Every hit paid its money and 12 points at once; the letters' bonus at the end.
    EXPECT_GE(f.LevelSession->Money.Value(), money0 + a.MoneyTotal() + r.BONUSMoney - 10);
    EXPECT_EQ(f.LevelSession->LevelScore, 12 * a.AnimalsHit());
    EXPECT_TRUE(f.LevelSession->CompletionStarted);
    EXPECT_EQ(f.LevelSession->Medal(), TMedalKind::mdGold);  // 61 s of a 160 s level
    const TJson s = d.State();
    EXPECT_EQ(s.Find("bonus")->Find("phase")->AsString(), "scoring");
}

TEST(BossFlow, TheBossWalksHidesInAPauseStealsTimeAndItsDefeatWinsTheLevel) {
    spine_test::TempDir save;
    TGameDriver d(LevelSetup(save, 1, 21));
    std::string error;
    ASSERT_TRUE(d.Start(error)) << error;
    TFormMain& f = d.Form();
    ASSERT_TRUE(RunUntil(d, S::gsMainGame, 600));
    TMonsterBoss& boss = f.Boss->IslandBoss();
    EXPECT_EQ(boss.MonsterKind(), TMonsterKind::mkBird);
    EXPECT_TRUE(boss.Visible);
    ASSERT_NE(d.State().Find("boss"), nullptr) << "the state file tells the boss";
    EXPECT_EQ(d.State().Find("boss")->Find("kind")->AsString(), TMonsterBoss::FolderName(TMonsterKind::mkBird));
    EXPECT_TRUE(f.LoadedImageList->IsLoaded(8));
    for (int i = 1; i < 5; ++i) EXPECT_FALSE(f.Bosses[static_cast<std::size_t>(i)]->Visible);
    // SPACE hides the boss and its aura with the board; SPACE again shows them.
    d.Key("SPACE");
    ASSERT_TRUE(f.LevelSession->Paused);
    EXPECT_FALSE(boss.Visible);
    EXPECT_FALSE(f.MonsterAura->Visible);
    d.Key("SPACE");
    EXPECT_TRUE(boss.Visible);
    EXPECT_TRUE(f.MonsterAura->Visible);
    // The start comment ends, the attacks begin: within 21 s the first absorption steals the
    // seconds the level gives it from the tube.
    const int stolen = f.LevelSession->Record.BossValues[3];
    ASSERT_GT(stolen, 0);
    int before = -1;
    bool peaked = false;
    for (int t = 0; t < 1800 && !peaked; ++t) {
        if (boss.IsAbsorbing() && before < 0) before = f.LevelSession->Tube.ElapsedSeconds();
        d.Tick();
        peaked = f.MonsterAura->State() == TAuraState::AtPeak;
    }
    ASSERT_TRUE(peaked);
    EXPECT_GT(f.AbsorbedEnergy->ActiveCount(), 0);
    for (int t = 0; t < 60; ++t) d.Tick();
    EXPECT_GE(f.LevelSession->Tube.ElapsedSeconds(), before + stolen);
    // Knocked out: the level is won with the boss-victory comment, and the result follows.
    for (int t = 0; t < 2000 && !boss.IsDead(); ++t) {
        boss.Hit(0, 0, true);  // an absorbing boss takes no harm: the ticks run on
        d.Tick();
    }
    ASSERT_TRUE(boss.IsDead());
    EXPECT_EQ(f.CurrentScene(), S::gsRoundClear);
    EXPECT_EQ(f.LevelSession->Comment.Kind(), TGameCommentType::coBossVictory);
    // It sinks to the ground and the stars circle it; then both leave with the lockers.
    d.Ticks(30);
    EXPECT_TRUE(f.KOStars->Active());
    EXPECT_EQ(boss.RoundedPos().Y, boss.FrontDeadGroundPos);
    ASSERT_TRUE(RunUntil(d, S::gsStageResult, 1500));
    EXPECT_TRUE(boss.Leaving());
    EXPECT_GT(boss.RoundedPos().Y, boss.FrontDeadGroundPos);
}

TEST(BossFlow, EachIslandBringsItsOwnBossAndMonsterFolder) {
    spine_test::TempDir save;
    TGameDriver d(LevelSetup(save, 4, 21));
    std::string error;
    ASSERT_TRUE(d.Start(error)) << error;
    TFormMain& f = d.Form();
    ASSERT_TRUE(RunUntil(d, S::gsMainGame, 600));
    EXPECT_EQ(f.Boss->IslandBoss().MonsterKind(), TMonsterKind::mkFish);
    EXPECT_TRUE(f.Boss->IslandBoss().Visible);
    EXPECT_EQ(f.Boss->IslandBoss().RoundedPos().Y, 430);
    EXPECT_NE(f.OmegaImageList1->Find("FishWalk"), nullptr);
    EXPECT_EQ(f.OmegaImageList1->Find("BirdWalk"), nullptr);
    // A level without a boss releases the folder (once the iris has closed over the old one).
    f.StartLevel(4, 1);
    ASSERT_TRUE(RunUntil(d, S::gsObjectiveInfo, 100));
    EXPECT_FALSE(f.Boss->IslandBoss().Visible);
    EXPECT_EQ(f.OmegaImageList1->Find("FishWalk"), nullptr);
}

TEST(BonusStageFlow, AStageStartedFromTheMapIsBookedAsClearedWithItsLength) {
    spine_test::TempDir save;
    TDriverSetup setup;
    setup.ContentDir = spine_test::BuildContent().string();
    setup.SaveDir = save.Str();
    setup.Seed = 3;
    setup.StartScene = "map";
    TGameDriver d(setup);
    std::string error;
    ASSERT_TRUE(d.Start(error)) << error;
    d.Tick();
    TFormMain& f = d.Form();
    f.LevelDots->SetIslandIdx(2);
    f.LevelDots->SetSelIslandLevelIdx(11);
    f.StartLevel(2, 11);
    ASSERT_TRUE(RunUntil(d, S::gsBonusStage, 800));
    // Nobody shoots: the stage still runs to its end and counts.
    ASSERT_TRUE(RunUntil(d, S::gsStageResult, 2600));
    EXPECT_EQ(f.BonusAnimals->Accuracy(), 0);
    EXPECT_EQ(f.LevelSession->Result.BonusStats.AnimalsHit, 0);
    EXPECT_EQ(f.LevelSession->Result.BonusStats.BONUSMoney, 0);
    const TLevelDot& dot = f.LevelDots->Dot(2, 11);
    EXPECT_EQ(dot.BestTime, 61);
    EXPECT_EQ(dot.Medal, TMedalKind::mdGold);
}

// The bonus field's pictures are in under the objective panel already; in play SPACE pauses the
// stage (its clock stops, the animals hide) and SPACE goes on; the menu button lights under the
// pointer and opens the in-game menu.
TEST(BonusStageFlow, TheFieldShowsUnderThePanelAndPauseAndTheMenuButtonWorkInPlay) {
    spine_test::TempDir save;
    TGameDriver d(LevelSetup(save, 2, 11));
    std::string error;
    ASSERT_TRUE(d.Start(error)) << error;
    TFormMain& f = d.Form();
    ASSERT_TRUE(RunUntil(d, S::gsObjectiveInfo, 200));
    EXPECT_TRUE(f.LoadedImageList->IsLoaded(11)) << "the panel shows over an empty field";
    ASSERT_TRUE(RunUntil(d, S::gsBonusStage, 600));
    d.Ticks(60);
    d.Key("SPACE");
    ASSERT_TRUE(f.LevelSession->Paused);
    EXPECT_FALSE(f.BonusAnimals->Visible);
    const int left = f.BonusStageTimer->TimeLeftMs();
    d.Ticks(30);
    EXPECT_EQ(f.BonusStageTimer->TimeLeftMs(), left) << "the clock ran on in the pause";
    d.Key("SPACE");
    EXPECT_TRUE(f.BonusAnimals->Visible);
    d.Ticks(30);
    EXPECT_LT(f.BonusStageTimer->TimeLeftMs(), left);
    d.Move(0, 0);
    const TVisibleControl* menu = f.LastVisibleControls.FindEnabledButton("InGameMenuButton");
    ASSERT_NE(menu, nullptr);
    d.Move((menu->Rect.Left + menu->Rect.Right) / 2, (menu->Rect.Top + menu->Rect.Bottom) / 2);
    EXPECT_TRUE(f.LevelSession->MenuButton.Hovered());
    ASSERT_TRUE(d.ClickButton("InGameMenuButton"));
    EXPECT_EQ(f.CurrentScene(), S::gsInGameMenu);
}
