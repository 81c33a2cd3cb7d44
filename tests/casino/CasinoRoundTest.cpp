// The round on the main form over the generated content: starting the game of a cleared
// level, its pictures and music, the prize reaching the tool stock, the skip button, and each
// game played to its end with the pointer through the development scenes.
#include <gtest/gtest.h>

#include "../SpineTestSupport.h"
#include "../app/DriverTestSupport.h"
#include "app/GameDriver.h"
#include "app/casino/CasinoController.h"
#include "audio/AudioRouteClass.h"
#include "CasinoSpots.h"
#include "casino/BasketballClass.h"
#include "casino/CasinoGameClass.h"
#include "casino/HammerGameClass.h"
#include "casino/JackpotClass.h"
#include "casino/PrizePopperClass.h"
#include "casino/RouletteClass.h"
#include "casino/WhackAMoleClass.h"
#include "core/GeneralRoutines.h"
#include "play/LevelSessionClass.h"
#include "render/OmegaImageListClass.h"
#include "ui/GameButtonClass.h"
#include "ui/ScreenDarkenerClass.h"

namespace {

using S = TGameSceneValues;

struct CasinoRun {
    spine_test::TempDir Save;
    std::unique_ptr<TGameDriver> Driver;
    int RoundsEnded = 0;
    std::vector<int> Music;

    explicit CasinoRun(const std::string& startScene = "gsMap", std::uint64_t seed = 1, bool ownEnd = true) {
        TDriverSetup setup;
        setup.ContentDir = spine_test::BuildContent().string() + "/";
        setup.SaveDir = Save.Str();
        setup.StartScene = startScene;
        setup.Seed = seed;
        Driver = std::make_unique<TGameDriver>(setup);
        std::string error;
        EXPECT_TRUE(Driver->Start(error)) << error;
        if (ownEnd) Form().Casino->OnRoundEnded = [this] { ++RoundsEnded; };
        Form().Audio.RequestMusic = [this](int track) { Music.push_back(track); };
    }
    TFormMain& Form() { return Driver->Form(); }
    // The stage result of a cleared level, its window just hidden.
    bool ClearLevel(int island, int level) {
        Form().CurrentIsland = island;
        Form().CurrentLevel = level;
        Form().SetScene(S::gsStageResult);
        return Form().Casino->StartRoundIfAny();
    }
    int Stock(int kind) { return Form().ToolStock.Get(kind); }
    bool HasImage(const std::string& name) { return Form().OmegaImageList1->Find(name) != nullptr; }
    const TJson& Casino() {
        FState = Driver->State();
        return *FState.Find("casino");
    }

private:
    TJson FState;
};

}  // namespace

TEST(CasinoRoundFlow, AClearedLevelStartsItsGameWithItsPicturesAndMusic) {
    struct Case {
        int Island, Level, Game, Track;
        const char* Picture;
    };
    const Case cases[] = {{1, 9, 1, 4, "Roulette"},    {2, 12, 2, 4, "Jackpot"},  {3, 15, 3, 4, "HammerGame"},
                          {4, 3, 4, 3, "WhackAMole"},  {5, 18, 5, 3, "Basketball"}};
    for (const Case& c : cases) {
        CasinoRun run;
        ASSERT_TRUE(run.ClearLevel(c.Island, c.Level));
        EXPECT_TRUE(run.Form().Casino->Game(c.Game)->Visible);
        EXPECT_TRUE(run.HasImage(c.Picture));
        EXPECT_EQ(run.Music, std::vector<int>{c.Track});
        EXPECT_TRUE(run.Form().ScreenDarkener->Active());
        run.Driver->Ticks(25);
        const TJson& casino = run.Casino();
        EXPECT_EQ(casino.Find("game")->AsString(), CasinoGameName(c.Game));
        EXPECT_TRUE(casino.Find("skip_button")->AsBool());
        // The game's buttons took the sizes of their pictures.
        for (const char* button : {"RouletteSpinButton", "HammerGameHitButton", "BasketballThrowButton"}) {
            const TVisibleControl* b = run.Form().LastVisibleControls.FindEnabledButton(button);
            if (!b) continue;
            EXPECT_EQ(b->Rect.Right - b->Rect.Left, GetImageTileWidth(run.Form().OmegaImageList1.get(), button));
        }
        // The next stage result hides the game and releases its pictures.
        run.Form().SetScene(S::gsMap);
        run.Form().SetScene(S::gsStageResult);
        EXPECT_FALSE(run.Form().Casino->Game(c.Game)->Visible);
        EXPECT_FALSE(run.HasImage(c.Picture));
        EXPECT_FALSE(run.Form().CasinoSkipButton->Visible);
    }
}

TEST(CasinoRoundFlow, ALevelWithoutAGameEndsTheRoundAtOnce) {
    CasinoRun run;
    EXPECT_FALSE(run.ClearLevel(1, 1));
    EXPECT_EQ(run.RoundsEnded, 1);
    EXPECT_TRUE(run.Music.empty());
    for (int g = 1; g <= CasinoGameCount; ++g) EXPECT_FALSE(run.Form().Casino->Game(g)->Visible);
    run.Driver->Ticks(100);
    EXPECT_EQ(run.RoundsEnded, 1);
}

TEST(CasinoRoundFlow, APrizeFillsTheStockUpToNineAndShowsForItsTime) {
    struct Case {
        int Prize, StockBefore, StockAfter;
        const char* Sound;
    };
    const Case cases[] = {{1, 0, 1, "NotifyHigh"}, {2, 8, 9, "NotifyHigh"}, {2, 9, 9, "NotifyHigh"},
                          {3, 4, 5, "NotifyHigh"}, {0, 3, 3, "NoPrize"}};
    for (const Case& c : cases) {
        CasinoRun run;
        ASSERT_TRUE(run.ClearLevel(1, 15));
        const int kind = c.Prize ? c.Prize : 2;
        run.Form().ToolStock.Set(kind, c.StockBefore);
        run.Form().HammerGame->OnFinished(run.Form().HammerGame.get(), static_cast<std::uint8_t>(c.Prize));
        EXPECT_EQ(run.Stock(kind), c.StockAfter) << c.Prize << " over " << c.StockBefore;
        EXPECT_EQ(run.Form().PrizePopper->Prize(), c.Prize);
        EXPECT_TRUE(run.Form().PrizePopper->Active());
        EXPECT_EQ(run.Form().AudioRoute->Sounds().back(), c.Sound);
        // 2500 ms of showing, then the round goes on after the clear, once.
        run.Driver->Ticks(83);
        EXPECT_EQ(run.RoundsEnded, 0);
        run.Driver->Ticks(1);
        EXPECT_EQ(run.RoundsEnded, 1);
        run.Driver->Ticks(100);
        EXPECT_EQ(run.RoundsEnded, 1);
    }
}

TEST(CasinoRoundFlow, SkipEndsTheRoundAtAnyMoment) {
    // Ticks into the round before the skip: fading in, playing, showing the prize.
    for (int moment : {1, 40, 300}) {
        CasinoRun run;
        ASSERT_TRUE(run.ClearLevel(1, 9));
        run.Driver->Ticks(25);
        ASSERT_TRUE(run.Driver->ClickButton("RouletteSpinButton"));
        run.Driver->Ticks(moment);
        const int stock = run.Stock(1) + run.Stock(2) + run.Stock(3);
        ASSERT_TRUE(run.Driver->ClickButton("CasinoSkipButton")) << moment;
        EXPECT_EQ(run.RoundsEnded, 1);
        EXPECT_FALSE(run.Form().Roulette->Visible);
        EXPECT_FALSE(run.Form().PrizePopper->Active());
        run.Driver->Ticks(400);
        EXPECT_EQ(run.RoundsEnded, 1) << moment;
        EXPECT_EQ(run.Stock(1) + run.Stock(2) + run.Stock(3), stock) << "nothing won after the skip";
        EXPECT_FALSE(run.Driver->ClickButton("CasinoSkipButton"));
    }
}

// Each game played to its end with the pointer in its development scene: the prize it reports
// reaches the tool stock and the round then ends.
TEST(CasinoRoundFlow, EveryGamePlaysToItsEndWithThePointer) {
    for (int game = 1; game <= CasinoGameCount; ++game) {
        CasinoRun run("casino-" + CasinoGameName(game), 11);
        TFormMain& f = run.Form();
        f.Casino->OnRoundEnded = [&run] { ++run.RoundsEnded; };
        TGameDriver& d = *run.Driver;
        d.Ticks(21);
        switch (game) {
        case 1: ASSERT_TRUE(d.ClickButton("RouletteSpinButton")); break;
        case 2: d.Click(HandleMiddle().X, HandleMiddle().Y); break;
        case 3:
            while (f.HammerGame->Power() != 10) d.Tick();
            ASSERT_TRUE(d.ClickButton("HammerGameHitButton"));
            break;
        case 4:
            d.Click(IconMiddle(1).X, IconMiddle(1).Y);  // the magic key
            while (f.WhackAMole->Running()) {
                for (int i = 1; i <= TWhackAMole::HoleCount; ++i) {
                    const TWhackAMole::THole& h = f.WhackAMole->Hole(i);
                    if (h.State != 1) continue;
                    d.Click((h.HitRect.Left + h.HitRect.Right) / 2, (h.HitRect.Top + h.HitRect.Bottom) / 2);
                    break;
                }
                d.Tick();
            }
            break;
        case 5:
            while (f.Basketball->Running()) {
                if (f.Basketball->Power() == 5 && !f.Basketball->InFlight()) d.ClickButton("BasketballThrowButton");
                d.Tick();
            }
            break;
        }
        int ticks = 0;
        while (f.Casino->RoundPrize() < 0 && ticks++ < 3000) d.Tick();
        const int prize = f.Casino->RoundPrize();
        ASSERT_GE(prize, 0) << game;
        if (game >= 3) {
            EXPECT_GT(prize, 0) << game << ": played to win";
        }
        for (int kind = 1; kind <= 3; ++kind) EXPECT_EQ(run.Stock(kind), kind == prize ? 1 : 0) << game;
        EXPECT_EQ(run.Casino().Find("phase")->AsString(), "ended");
        d.Ticks(84);
        EXPECT_EQ(run.RoundsEnded, 1) << game;
        // Once the round is over SPACE plays the game again.
        d.Key("SPACE");
        EXPECT_TRUE(f.Casino->RoundActive()) << game;
        EXPECT_NE(run.Casino().Find("phase")->AsString(), "ended") << game;
    }
}

// The round answers the pointer wherever it plays, over a cleared level's stage result and in
// a game's own development scene: its buttons light up under the pointer.
TEST(CasinoRoundFlow, ItsButtonsLightUnderThePointerOverTheResultAndInItsOwnScene) {
    for (const char* startScene : {"gsMap", "casino-roulette"}) {
        CasinoRun run(startScene);
        if (run.Form().CurrentScene() != S::gsStageResult) {
            ASSERT_TRUE(run.ClearLevel(1, 9));
        }
        run.Driver->Ticks(25);
        for (const char* button : {"RouletteSpinButton", "CasinoSkipButton"}) {
            run.Driver->Move(0, 0);
            EXPECT_FALSE(HandCursorRequested());
            EXPECT_TRUE(driver_test::HandOverButton(*run.Driver, button)) << startScene << ": " << button;
        }
    }
}

// The level session hands over when its result window has gone: a level with a game plays
// its round first and goes on after it; a level without one goes on at once.
TEST(CasinoRoundFlow, TheResultWindowOfAClearedLevelLeadsThroughTheRound) {
    CasinoRun run("gsMap", 1, false);
    TFormMain& f = run.Form();
    f.StartLevel(1, 9);
    ASSERT_EQ(f.CurrentLevel, 9);
    for (int i = 0; i < 100 && (f.SceneTransition->Active() || f.CurrentScene() != S::gsObjectiveInfo); ++i)
        run.Driver->Tick();
    f.SetScene(S::gsStageResult);
    bool takenOver = false;
    f.LevelSession->OnResultClosed(takenOver);
    ASSERT_TRUE(takenOver);
    EXPECT_TRUE(f.Roulette->Visible);
    EXPECT_TRUE(f.Casino->RoundActive());
    run.Driver->Ticks(25);
    EXPECT_EQ(f.CurrentScene(), S::gsStageResult) << "the round holds the flow";
    ASSERT_TRUE(run.Driver->ClickButton("CasinoSkipButton"));
    // Not played from the map: the level starts again once the round is over.
    bool restarted = false;
    for (int i = 0; i < 100 && !restarted; ++i) {
        run.Driver->Tick();
        restarted = f.CurrentScene() == S::gsObjectiveInfo || f.CurrentScene() == S::gsMainGame;
    }
    EXPECT_TRUE(restarted);
    EXPECT_FALSE(f.LevelSession->LevelOver);

    f.StartLevel(1, 10);
    f.SetScene(S::gsStageResult);
    takenOver = false;
    f.LevelSession->OnResultClosed(takenOver);
    for (int g = 1; g <= CasinoGameCount; ++g) EXPECT_FALSE(f.Casino->Game(g)->Visible);
    EXPECT_FALSE(f.Casino->RoundActive());
}
