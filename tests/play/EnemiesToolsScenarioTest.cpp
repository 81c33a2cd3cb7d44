// Spiders and tools through the whole game: a level with spider waves played by a small bot
// that always makes the first move the board offers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "SpineTestSupport.h"
#include "app/GameDriver.h"
#include "app/garden/GardenScreens.h"
#include "app/level/LevelController.h"
#include "board/BoardSessionClass.h"
#include "board/BoardTypes.h"
#include "board/GameBoardClass.h"
#include "play/AerosolClass.h"
#include "play/BroomClass.h"
#include "play/CrawlingSpidersClass.h"
#include "play/FairyClass.h"
#include "play/LevelSessionClass.h"
#include "play/MagicKeyClass.h"
#include "play/WallToolClass.h"
#include "progress/TrophyManagerClass.h"
#include "render/CanvasBackend.h"
#include "render/OmegaScreenClass.h"

namespace fs = std::filesystem;
using S = TGameSceneValues;

namespace {

// The game's content with the test levels in its Levels folder.
struct TestContent {
    spine_test::TempDir Dir;
    TestContent() {
        for (const char* folder : {"Images", "Texts", "Sounds", "Music"})
            if (fs::exists(spine_test::BuildContent() / folder))
                fs::create_directory_symlink(spine_test::BuildContent() / folder, Dir.Path / folder);
        fs::create_directory(Dir.Path / "Levels");
        for (const char* folder : {"Levels", "TestLevels"})
            for (const auto& e : fs::directory_iterator(spine_test::BuildContent() / folder))
                fs::copy_file(e.path(), Dir.Path / "Levels" / e.path().filename(), fs::copy_options::overwrite_existing);
    }
};

struct Game {
    TestContent Content;
    spine_test::TempDir Save;
    std::unique_ptr<TGameDriver> Driver;
    Game(int island, int level, unsigned seed, bool pixels = false) {
        TDriverSetup setup;
        setup.ContentDir = Content.Dir.Str();
        setup.SaveDir = Save.Str();
        setup.Seed = seed;
        setup.HasStartLevel = true;
        setup.StartIsland = island;
        setup.StartLevel = level;
        setup.Pixels = pixels;
        Driver = std::make_unique<TGameDriver>(setup);
        std::string error;
        EXPECT_TRUE(Driver->Start(error)) << error;
    }
    TFormMain& Form() { return Driver->Form(); }
    TGameBoard& Board() { return Form().BoardSession->Board(); }
    bool ReachPlay() {
        for (int i = 0; i < 600 && Form().CurrentScene() != S::gsMainGame; ++i) Driver->Tick();
        return Form().CurrentScene() == S::gsMainGame;
    }
    static TPoint Centre(TPoint c) { return {BoardOriginX + 46 * c.X - 23, BoardOriginY + 46 * c.Y - 23}; }
    // One move when the board is at rest and nothing is held.
    bool Move() {
        if (!Form().BoardSession->IsSettled() || Form().Level->AnyToolHeld()) return false;
        TPoint a, b;
        if (!Board().FindMove(a, b)) return false;
        const TPoint pa = Centre(a), pb = Centre(b);
        Driver->Click(pa.X, pa.Y);
        Driver->Click(pb.X, pb.Y);
        return true;
    }
    void Play(int ticks, const std::function<void()>& each = {}) {
        for (int i = 0; i < ticks; ++i) {
            if (i % 20 == 0) Move();
            Driver->Tick();
            if (each) each();
        }
    }
};

}  // namespace

TEST(EnemiesScenario, SpiderWavesDropInCrawlSpinWebsAndMatchesKnockThemOff) {
    Game g(9, 11, 5);
    ASSERT_TRUE(g.ReachPlay());
    TCrawlingSpiders& sp = *g.Form().CrawlingSpiders;
    std::set<TSpiderState> seen;
    int websPut = 0, hitOnBoard = 0;
    auto put = sp.OnPutWeb;
    sp.OnPutWeb = [&](TPoint cell) {
        put(cell);
        if (g.Board().HasWebAt(cell)) ++websPut;
        // A webbed cell cannot be selected.
        EXPECT_FALSE(g.Board().Selected() && g.Board().SelectedPos() == cell);
    };
    g.Play(6000, [&] {
        for (int i = 0; i < TCrawlingSpiders::SpiderCount; ++i) {
            const auto& s = sp.Spider(i);
            if (s.State != TSpiderState::ssFree) seen.insert(s.State);
            if (s.State == TSpiderState::ssHit && s.HitPoint.Y == s.Y && s.Y < 550) ++hitOnBoard;
        }
    });
    EXPECT_TRUE(seen.count(TSpiderState::ssEntering));
    EXPECT_TRUE(seen.count(TSpiderState::ssCrawling));
    EXPECT_TRUE(seen.count(TSpiderState::ssSpinning));
    EXPECT_GT(websPut, 0);
    EXPECT_GT(hitOnBoard, 0) << "no match ever knocked a spider off";
    const TJson s = g.Driver->State();
    ASSERT_NE(s.Find("spiders"), nullptr);
    ASSERT_NE(s.Find("tools"), nullptr);
}

TEST(EnemiesScenario, ToolsFromTheWallKeyBroomAndAerosol) {
    Game g(9, 11, 9);
    ASSERT_TRUE(g.ReachPlay());
    TFormMain& f = g.Form();
    f.MagicKey->SetStock(1);
    f.Broom->SetStock(1);
    f.Aerosol->SetStock(2);
    g.Driver->Ticks(30);
    // The key opens the webbed locker at (1, 1) and tears its web.
    ASSERT_TRUE(g.Board().HasWebAt({1, 1}));
    auto* canvas = dynamic_cast<TNullCanvas*>(f.OmegaScreen1->Backend());
    ASSERT_NE(canvas, nullptr);
    g.Driver->Move(50, 200);
    EXPECT_EQ(canvas->Cursor, TCursorKind::Hand);  // over a tool that can be picked up
    g.Driver->Click(50, 200);
    EXPECT_EQ(f.MagicKey->Phase(), TToolPhase::tpCarried);
    const TPoint c11 = Game::Centre({1, 1});
    g.Driver->Move(c11.X, c11.Y);
    EXPECT_EQ(canvas->Cursor, TCursorKind::None);  // the key is the pointer
    // Webbed but a closed locker: usable, so the plain selection frame marks it.
    EXPECT_TRUE(g.Board().Selected());
    EXPECT_FALSE(g.Board().ToolSelection());
    g.Driver->Click(c11.X, c11.Y);
    EXPECT_EQ(f.MagicKey->Phase(), TToolPhase::tpUsing);
    EXPECT_EQ(f.MagicKey->Stock(), 0);
    g.Driver->Ticks(60);
    EXPECT_FALSE(g.Board().HasWebAt({1, 1}));
    EXPECT_NE(g.Board().BoardData()(1, 1).ObjectKind, TTileObjectKind::okLocker);
    g.Driver->Ticks(60);
    EXPECT_EQ(f.MagicKey->Phase(), TToolPhase::tpOnWall);

    // The broom sweeps a web off a cell.
    g.Board().Tile({4, 1}).HasWeb = true;
    g.Driver->Move(40, 250);
    g.Driver->Click(40, 250);
    ASSERT_EQ(f.Broom->Phase(), TToolPhase::tpCarried);
    // Over a cell without a web: the tool frame marks it, a press is refused and the board
    // takes none of it.
    const TPoint c66 = Game::Centre({6, 6});
    for (int i = 0; i < 10; ++i) {
        g.Driver->Move(c66.X, c66.Y);
        g.Driver->Tick();
    }
    EXPECT_TRUE(g.Board().ToolSelection());
    g.Driver->Click(c66.X, c66.Y);
    EXPECT_EQ(f.Broom->Phase(), TToolPhase::tpCarried);
    EXPECT_EQ(f.Broom->Stock(), 1);
    g.Driver->Move(Game::Centre({7, 6}).X, c66.Y);
    g.Driver->Click(Game::Centre({7, 6}).X, c66.Y);
    g.Driver->Tick();
    EXPECT_EQ(g.Board().CellStates()(6, 6), TTileState::tsIdle);  // no swap began
    const TPoint c41 = Game::Centre({4, 1});
    for (int i = 0; i < 10; ++i) {
        g.Driver->Move(c41.X, c41.Y);
        g.Driver->Tick();
    }
    g.Driver->Click(c41.X, c41.Y);
    EXPECT_EQ(f.Broom->Phase(), TToolPhase::tpUsing);
    g.Driver->Ticks(40);
    EXPECT_FALSE(g.Board().HasWebAt({4, 1}));
    g.Driver->Ticks(60);
    EXPECT_EQ(f.Broom->Phase(), TToolPhase::tpOnWall);  // stock 0: back on the wall

    // The aerosol knocks off a spider that its cloud covers.
    TCrawlingSpiders& sp = *f.CrawlingSpiders;
    auto& spider = sp.Spider(0);
    spider.State = TSpiderState::ssPausing;  // standing still under the cloud
    sp.StoppingTime = 100000;
    spider.Cell = spider.TargetCell = {5, 5};
    const TPoint p = TCrawlingSpiders::CellPoint({5, 5});
    spider.X = spider.TargetX = p.X;
    spider.Y = spider.TargetY = p.Y;
    g.Driver->Move(55, 300);
    g.Driver->Click(55, 300);
    ASSERT_EQ(f.Aerosol->Phase(), TToolPhase::tpCarried);
    const int ax = p.X + sp.SpiderWidth / 2, ay = p.Y + sp.SpiderHeight / 2;
    for (int i = 0; i < 20; ++i) {
        g.Driver->Move(ax, ay);
        g.Driver->Tick();
    }
    g.Driver->Click(ax, ay);
    EXPECT_EQ(f.Aerosol->Stock(), 1);
    bool hit = false;
    for (int i = 0; i < 60 && !hit; ++i) {
        g.Driver->Tick();
        hit = spider.State == TSpiderState::ssHit || spider.State == TSpiderState::ssFalling;
    }
    EXPECT_TRUE(hit);
    g.Driver->Ticks(80);
    // No enemies left: the can flies back although one is left in stock.
    EXPECT_EQ(f.Aerosol->Phase(), TToolPhase::tpOnWall);
    const TJson s = g.Driver->State();
    EXPECT_EQ(s.Find("tools")->Find("aerosol")->Find("stock")->AsNumber(), 1);
    // The stocks are the profile's.
    TSavedProgress record = f.Progress;
    f.ProgressCapture(record);
    EXPECT_EQ(record.MagicKeys, f.MagicKey->Stock());
    EXPECT_EQ(record.Aerosols, 1);
    record.Brooms = 7;
    f.ProgressRead(record);
    EXPECT_EQ(f.Broom->Stock(), 7);
}

TEST(EnemiesScenario, ASpiderHuntIsWonByKnockingOffItsTarget) {
    Game g(9, 5, 11);
    ASSERT_TRUE(g.ReachPlay());
    TFormMain& f = g.Form();
    const int counted = f.TrophyScreen->Manager.Counters[tcSpiders];
    int hits = 0;
    for (int i = 0; i < 20000 && !f.LevelSession->LevelOver; ++i) {
        if (i % 20 == 0) g.Move();
        // The hunters: every spider that has landed is knocked off where it stands.
        TCrawlingSpiders& sp = *f.CrawlingSpiders;
        for (int k = 0; k < TCrawlingSpiders::SpiderCount; ++k)
            if (sp.Spider(k).State == TSpiderState::ssCrawling) {
                TSimpleObjectArray m{};
                m[sp.Spider(k).Cell] = true;
                sp.HitOnMarkedCells(m);
                ++hits;
            }
        g.Driver->Tick();
    }
    EXPECT_TRUE(f.LevelSession->LevelOver);
    EXPECT_GE(hits, 4);
    EXPECT_EQ(f.TrophyScreen->Manager.Counters[tcSpiders] - counted, hits);  // the trophies count them
    EXPECT_FALSE(f.CrawlingSpiders->HuntMode());
    // The round clear: the spiders are knocked off, the fairy flies away.
    for (int i = 0; i < 1500 && f.CurrentScene() != S::gsStageResult; ++i) g.Driver->Tick();
    EXPECT_EQ(f.CurrentScene(), S::gsStageResult);
    EXPECT_EQ(f.CrawlingSpiders->ActiveCount(), 0);
    EXPECT_EQ(f.Fairy->NextActivity(), TFairyActivity::faAbsent);
    g.Driver->Ticks(120);
    EXPECT_EQ(f.Fairy->Activity(), TFairyActivity::faAbsent);
    EXPECT_FALSE(f.Level->AnyToolHeld());
}

TEST(EnemiesScenario, AShuffleKnocksTheSpidersOffAndAHuntStartsOverOnTheShuffledBoard) {
    Game g(9, 5, 11);
    ASSERT_TRUE(g.ReachPlay());
    TFormMain& f = g.Form();
    TCrawlingSpiders& sp = *f.CrawlingSpiders;
    auto onBoard = [&sp] {
        int n = 0;
        for (int k = 0; k < TCrawlingSpiders::SpiderCount; ++k) {
            const TSpiderState st = sp.Spider(k).State;
            if (st != TSpiderState::ssFree && st != TSpiderState::ssHit && st != TSpiderState::ssFalling) ++n;
        }
        return n;
    };
    // The hunt goes on unhindered until a web is spun and a spider is about.
    for (int i = 0; i < 20000 && (sp.WebsSpun() == 0 || onBoard() == 0); ++i) {
        if (i % 20 == 0) g.Move();
        g.Driver->Tick();
    }
    ASSERT_GT(sp.WebsSpun(), 0);
    ASSERT_GT(onBoard(), 0);
    ASSERT_TRUE(sp.HuntMode());
    for (int i = 0; i < 200 && !f.BoardSession->IsSettled(); ++i) g.Driver->Tick();
    f.Level->Shuffle();
    EXPECT_EQ(onBoard(), 0) << "the spiders leave the board before it shuffles";
    for (int i = 0; i < 600 && f.BoardSession->ShuffleRunning(); ++i) g.Driver->Tick();
    ASSERT_FALSE(f.BoardSession->ShuffleRunning());
    // The shuffled board holds no webs: the hunt's allowance is whole again.
    EXPECT_EQ(g.Board().CountWebs(), 0);
    EXPECT_TRUE(sp.HuntMode());
    EXPECT_EQ(sp.WebsSpun(), 0);
    EXPECT_EQ(sp.WebsAllowed(), sp.MaxWebs);
}

// A tool in the hand goes back to its wall when the level is cleared, and once the round's
// comment has waved the spiders still on the board are knocked off.
TEST(EnemiesScenario, TheRoundClearKnocksTheSpidersOffAndPutsACarriedToolBack) {
    Game g(9, 11, 5);
    ASSERT_TRUE(g.ReachPlay());
    TFormMain& f = g.Form();
    const TCrawlingSpiders& sp = *f.CrawlingSpiders;
    auto onBoard = [&sp] {
        int n = 0;
        for (int i = 0; i < TCrawlingSpiders::SpiderCount; ++i) {
            const TSpiderState s = sp.Spider(i).State;
            n += s == TSpiderState::ssCrawling || s == TSpiderState::ssSpinning || s == TSpiderState::ssPausing;
        }
        return n;
    };
    for (int i = 0; i < 6000 && onBoard() == 0; ++i) {
        if (i % 20 == 0) g.Move();
        g.Driver->Tick();
    }
    ASSERT_GT(onBoard(), 0);
    f.MagicKey->SetStock(1);
    g.Driver->Tick();
    g.Driver->Click(50, 200);
    ASSERT_EQ(f.MagicKey->Phase(), TToolPhase::tpCarried);
    f.LevelSession->CompleteLevel();
    for (int i = 0; i < 120; ++i) g.Driver->Tick();
    EXPECT_EQ(onBoard(), 0) << "spiders stayed on the cleared board";
    EXPECT_NE(f.MagicKey->Phase(), TToolPhase::tpCarried) << "the key stayed in the hand";
}

// The aerosol's cloud over a worm eating a fruit drives it off the board, and the trophies
// count it.
TEST(EnemiesScenario, TheAerosolsCloudDrivesOffAnEatingWormAndTheTrophiesCountIt) {
    Game g(9, 11, 9);
    ASSERT_TRUE(g.ReachPlay());
    TFormMain& f = g.Form();
    TGameBoard& board = g.Board();
    // Play until the board is at rest with a plain fruit on it; a worm starts eating it.
    TPoint cell{0, 0};
    for (int i = 0; i < 6000 && cell.X == 0; ++i) {
        if (i % 20 == 0) g.Move();
        g.Driver->Tick();
        if (!f.BoardSession->IsSettled()) continue;
        for (int x = 1; x <= 10 && cell.X == 0; ++x)
            for (int y = 1; y <= 10 && cell.X == 0; ++y)
                if (board.StartWormEating({x, y})) cell = {x, y};
    }
    ASSERT_NE(cell.X, 0) << "no fruit for the worm";
    const int counted = f.TrophyScreen->Manager.Counters[tcWorms];
    f.Aerosol->SetStock(1);
    g.Driver->Ticks(30);
    g.Driver->Move(55, 300);
    g.Driver->Click(55, 300);
    ASSERT_EQ(f.Aerosol->Phase(), TToolPhase::tpCarried);
    const int cx = BoardOriginX + 46 * cell.X - 23, cy = BoardOriginY + 46 * cell.Y - 23;
    for (int i = 0; i < 20; ++i) {
        g.Driver->Move(cx, cy);
        g.Driver->Tick();
    }
    g.Driver->Click(cx, cy);
    for (int i = 0; i < 60 && board.BoardData()[cell].WormState != 0; ++i) g.Driver->Tick();
    EXPECT_EQ(board.BoardData()[cell].WormState, 0) << "the worm is still eating";
    EXPECT_EQ(f.TrophyScreen->Manager.Counters[tcWorms] - counted, 1);
}
