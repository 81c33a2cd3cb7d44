// The life of a level through the whole game: the form, the harness, the board and the level
// session, on level files written for each case.
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <functional>
#include <map>

#include "SpineTestSupport.h"
#include "app/DriverTestSupport.h"
#include "app/GameDriver.h"
#include "board/BoardSessionClass.h"
#include "board/BoardTypes.h"
#include "board/GameBoardClass.h"
#include "board/LevelRecord.h"
#include "board/ShuffleButtonClass.h"
#include "effects/GlobalShineClass.h"
#include "play/CombosClass.h"
#include "play/LevelSessionClass.h"
#include "play/ObjectiveInfoClass.h"
#include "play/TubeTimerClass.h"
#include "progress/HighScoresClass.h"
#include "progress/LevelDotsClass.h"
#include "progress/SavedProgressClass.h"
#include "render/OmegaImageListClass.h"
#include "render/OmegaScreenClass.h"
#include "story/GameCommentClass.h"
#include "ui/GameMenuWindowClass.h"

namespace {
namespace fs = std::filesystem;
using S = TGameSceneValues;
using O = TGameObjective;

// Builds the path from the name, so "9-02" is read from TestLevels/9-02.fll in the build folder. A
// failed read is reported with EXPECT, which does not stop the test: it goes on with the record as
// ReadLevelFile left it. The record is returned by value, so a case can change its own copy before
// a game is started on it.
TLevelRecord TestLevel(const char* name) {
    TLevelRecord rec;
    std::string error;
    EXPECT_TRUE(ReadLevelFile(std::string(QUINTAVO_BUILD_DIR) + "/TestLevels/" + name + ".fll", rec, error)) << error;
    return rec;
}

// A game started on one level: the generated pictures, texts and sounds, and a Levels folder
// holding just that level.
struct LevelGame {
    // Members are destroyed in reverse order, so the driver goes first and both folders outlive
    // the game that uses them. Keep them declared above Driver.
    spine_test::TempDir Content, Save;
    std::unique_ptr<TGameDriver> Driver;

    // Pictures, sounds, music and texts are links to the shared build content, while Levels is a
    // real folder, so the level written here leaves the shared content alone. With minimalTargets
    // the driver starts without a level and the level is begun by hand, so that the mode is
    // already on when StartLevel runs.
    LevelGame(const TLevelRecord& rec, int island, int level, bool minimalTargets = false) {
        for (const char* d : {"Images", "Sounds", "Music", "Texts"})
            fs::create_directory_symlink(spine_test::BuildContent() / d, Content.Path / d);
        fs::create_directories(Content.Path / "Levels");
        char name[16];
        // The level is padded to two digits and the island is not: island 9, level 2 gives
        // "9-02.fll".
        std::snprintf(name, sizeof name, "%d-%02d.fll", island, level);
        EXPECT_TRUE(WriteLevelFile((Content.Path / "Levels" / name).string(), rec));
        TDriverSetup setup;
        setup.ContentDir = Content.Str();
        setup.SaveDir = Save.Str();
        setup.Seed = 11;
        TDriverSetup withLevel = setup;
        withLevel.HasStartLevel = !minimalTargets;
        withLevel.StartIsland = island;
        withLevel.StartLevel = level;
        Driver = std::make_unique<TGameDriver>(withLevel);
        std::string error;
        EXPECT_TRUE(Driver->Start(error)) << error;
        if (minimalTargets) {
            Driver->Form().SkipIntro();
            Driver->Form().MinimalTargetsTestMode = true;  // as the player name "BRISK STAGE" sets it
            Driver->Form().StartLevel(island, level);
        }
    }
    TLevelSession& L() { return *Driver->Form().LevelSession; }
    TJson State() { return Driver->State(); }
    std::string Scene() { return State().Find("scene")->AsString(); }
    // Ticks until the scene is `scene` (at most `limit` ticks); the ticks taken, or -1.
    int TickUntilScene(const char* scene, int limit) {
        // The tick comes before the check, so a scene that is already current gives 1 and not 0.
        // Callers therefore test for a result above 0, which also rules out the -1 of a timeout.
        for (int i = 1; i <= limit; ++i) {
            Driver->Tick();
            if (GameSceneName(Driver->Form().CurrentScene()) == std::string(scene)) return i;
        }
        return -1;
    }
};

// Clicks the first swap (column by column) that makes a group, once the board has settled.
bool PlayOneMove(TGameDriver& d) {
    TBoardSession& s = *d.Form().BoardSession;
    const TGameBoard& b = s.Board();
    // Sends no click while tiles still move, a tile is selected or drawing is off, since a click
    // pair must begin with nothing selected. Callers can thus call this on each tick and go by the
    // result.
    if (!s.IsSettled() || b.Selected() || !b.CanDraw) return false;
    const TBoardData& data = b.BoardData();
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y)
            for (TPoint n : {TPoint{x + 1, y}, TPoint{x, y + 1}}) {
                // Trying just the right and lower neighbours brings up each pair once. At x = 10
                // the right neighbour is (11, y), which InsideBoard turns down before it is used
                // as an index.
                if (!InsideBoard(n) || !b.IsSwapPair({x, y}, n)) continue;
                // The swap is tried on a copy, so a pair that makes no group leaves the real board
                // as it was; the board itself changes through the two clicks.
                TBoardData copy = data;
                std::swap(copy(x, y), copy[n]);
                if (!b.HasAnyGroup(copy)) continue;
                // The clicks land 23 px in from the cell's corner, the middle of a 46 px cell, and
                // go through the driver as a player's would.
                d.Click(CellLeft(x) + 23, CellTop(y) + 23);
                d.Click(CellLeft(n.X) + 23, CellTop(n.Y) + 23);
                return true;
            }
    return false;
}

}  // namespace

// Plays one level from start to finish through ticks and clicks. Each wait has a tick limit, so a
// scene that does not come fails the test instead of hanging it.
TEST(LevelSession, AShortLevelRunsFromItsObjectivePanelToTheResultAndStartsAgain) {
    LevelGame g(TestLevel("9-10"), 1, 10);
    TLevelSession& l = g.L();
    TGameDriver& d = *g.Driver;
    EXPECT_EQ(g.Scene(), "gsObjectiveInfo");
    EXPECT_EQ(l.CurrentObjective, O::goTargetFruits);
    EXPECT_EQ(l.Progress.FruitCountTarget, 6);
    EXPECT_EQ(l.Tube.Time, 90);
    EXPECT_EQ(l.Result.Medal.SilverReqTime, 58);
    EXPECT_EQ(l.Result.Medal.GoldReqTime, 36);
    // The panel shows, then "GO!" starts as it leaves, and play begins with the clock.
    bool go = false;
    for (int i = 0; i < 400 && g.Scene() == "gsObjectiveInfo"; ++i) {
        d.Tick();
        // The comment may have changed again by the time the loop ends, so the sighting is
        // latched.
        go = go || l.Comment.Kind() == TGameCommentType::coGo;
        // The tube can reach Counting while the panel is up. It then has to stand at 0, paused,
        // until play begins.
        if (l.Tube.State() == TTimeTubeState::Counting) {
            ASSERT_EQ(l.Tube.ElapsedMs(), 0) << "the clock runs before the panel has gone";
        }
    }
    ASSERT_EQ(g.Scene(), "gsMainGame");
    EXPECT_TRUE(go);
    EXPECT_FALSE(l.Tube.Paused);
    // Play until the tube is full.
    int moves = 0;
    for (int i = 0; i < 6000 && !l.LevelOver; ++i) {
        if (PlayOneMove(d)) ++moves;
        d.Tick();
    }
    ASSERT_TRUE(l.LevelOver) << moves << " moves";
    const TJson s = g.State();
    EXPECT_EQ(s.Find("scene")->AsString(), "gsRoundClear");
    EXPECT_TRUE(s.Find("level_over")->AsBool());
    EXPECT_GE(l.Progress.Collected(), 6);
    // A collected fruit is worth 3 points, so the level score is a multiple of 3 and the six
    // fruits of the target give at least 6 x 3 = 18. The total may be higher, because combos pay
    // into it and not into the level score.
    EXPECT_EQ(l.LevelScore % 3, 0);
    EXPECT_GE(l.LevelScore, 18);
    EXPECT_GE(l.Score.Value(), l.LevelScore);
    EXPECT_EQ(l.Result.Stats.LevelScore, l.LevelScore);
    const int elapsed = l.Tube.ElapsedSeconds();
    EXPECT_GT(elapsed, 0);
    EXPECT_EQ(l.Result.Stats.PlayingTime, elapsed);
    // Nothing has been cleared before, so there is no best time yet and 0 stands for that. The end
    // of the test clears the level again and finds this first time there.
    EXPECT_EQ(l.Result.Stats.BestTime, 0);
    EXPECT_EQ(l.Money.Value() % 10, 0);
    EXPECT_EQ(l.Comment.Kind(), TGameCommentType::coGameRoundClear);
    // The comment waves, the panels leave, the result window drops in with its medal.
    bool lockersAway = false;
    for (int i = 0; i < 400 && g.Scene() == "gsRoundClear"; ++i) {
        d.Tick();
        // The phase is nonzero for part of the scene only, so it is latched like "GO!" above.
        lockersAway = lockersAway || d.Form().BoardSession->LockersAway().Phase() != 0;
    }
    ASSERT_EQ(g.Scene(), "gsStageResult");
    EXPECT_TRUE(lockersAway);
    EXPECT_FALSE(d.Form().BoardSession->Board().CanDraw) << "the board has blown away";
    EXPECT_NE(l.Tube.State(), TTimeTubeState::Counting);
    EXPECT_NE(l.LeftPanel.State(), TGameMenuWindow::TState::Shown);
    // At 30 ms a tick this is 1.8 s, enough for the medal to show and for the money on the window
    // to reach the whole bonus.
    d.Ticks(60);
    EXPECT_TRUE(l.Result.Medal.Showing());
    EXPECT_EQ(l.Result.Stats.ShownMoney(), l.MoneyBonus());
    // Taken before the click, because the restart sets the level score back to 0 while the total
    // has to carry over.
    const int total = l.Score.Value();
    ASSERT_TRUE(d.ClickButton("WindowOKButton"));
    // No map yet: the same level starts again, the total score kept.
    ASSERT_GT(g.TickUntilScene("gsObjectiveInfo", 100), 0);
    EXPECT_FALSE(l.LevelOver);
    EXPECT_EQ(l.LevelScore, 0);
    EXPECT_EQ(l.Score.Value(), total);
    EXPECT_EQ(l.Progress.Collected(), 0);
    d.Ticks(2);
    // Completes the level directly, without play, since the check is about the best time kept from
    // the first clear.
    l.CompleteLevel();
    EXPECT_EQ(l.Result.Stats.BestTime, elapsed) << "the best time of the first clear";
}

TEST(LevelSession, CollectFruitsWithFramesCompletesOnlyWhenBothAreDone) {
    TLevelRecord rec = TestLevel("9-02");
    // The position is the fruit's slot, counted from 1: slot 1 needs two and slot 3 needs one.
    rec.FruitTargets = {2, 0, 1, 0, 0, 0};  // two bananas, one apple
    rec.LockerFrames = {};
    rec.LockerFrames(3, 4) = true;
    rec.LockerFrames(7, 8) = true;
    // Each order gets a new game, so nothing done in the first round counts in the second.
    for (bool framesFirst : {false, true}) {
        LevelGame g(rec, 9, 2);
        TLevelSession& l = g.L();
        ASSERT_EQ(l.CurrentObjective, O::goCollectFruits);
        EXPECT_EQ(l.LockerFramesLeft(), 2);
        // Two lambdas have different types, and the conditional that picks one of them needs a
        // common type, which std::function gives.
        std::function<void()> fruits = [&] {
            // Four fruits for three wanted: fruit 2 is no target and fills nothing, but it still
            // scores.
            for (int k : {1, 3, 2, 1}) l.FruitCollected(k);
        };
        std::function<void()> frames = [&] {
            l.LockerFrameCleared({3, 4});
            l.LockerFrameCleared({3, 4});  // a frame is cleared once
            l.LockerFrameCleared({7, 8});
        };
        (framesFirst ? frames : fruits)();
        EXPECT_FALSE(l.CompletionStarted) << "frames first: " << framesFirst;
        (framesFirst ? fruits : frames)();
        EXPECT_TRUE(l.LevelOver) << "frames first: " << framesFirst;
        // 4 fruits x 3 points = 12. The frames add 2 x 25 = 50 to the total and nothing to the
        // level score, and the repeated frame (3, 4) pays nothing, so the total is 62.
        EXPECT_EQ(l.LevelScore, 12);
        EXPECT_EQ(l.Score.Value(), 12 + 2 * 25);
    }
}

TEST(LevelSession, SpiderHuntCountsSpidersOnlyAndForcesTheFruitTargetsToZero) {
    TLevelRecord rec = TestLevel("9-05");
    // Nonzero targets are put in the record on purpose, so that the zeros found below must come
    // from the level's start.
    rec.FruitTargets = {3, 3, 3, 3, 3, 3};
    rec.TargetSpidersToHunt = 2;
    LevelGame g(rec, 9, 5);
    TLevelSession& l = g.L();
    for (int slot = 1; slot <= 6; ++slot) EXPECT_EQ(l.Gather.Target(slot), 0) << slot;
    // Slot 7 is the spiders' slot; the six fruit slots are off.
    EXPECT_EQ(l.Gather.ActiveSlots(), std::vector<int>{7});
    // 1 + i % 6 runs through all six fruits. The 20 of them score 20 x 3 = 60 and bring the goal
    // no nearer, whereas the second spider ends the level.
    for (int i = 0; i < 20; ++i) l.FruitCollected(1 + i % 6);
    EXPECT_FALSE(l.LevelOver);
    EXPECT_EQ(l.LevelScore, 60);
    l.SpiderHit();
    EXPECT_FALSE(l.LevelOver);
    l.SpiderHit();
    EXPECT_TRUE(l.LevelOver);
}

TEST(LevelSession, EventsAfterTheLevelIsWonAndASecondCompletionChangeNothing) {
    TLevelRecord rec = TestLevel("9-01");
    // Two fruits win the level, and the frame at (5, 5) stays uncleared, so that a late clearing
    // of it would show.
    rec.FruitCountTarget = 2;
    rec.LockerFrames(5, 5) = true;
    LevelGame g(rec, 9, 1);
    TLevelSession& l = g.L();
    int saves = 0, times = 0;
    auto saved = l.OnLevelCompleted.Subscribe("test", 0, [&] { ++saves; });
    // Stands in for the recording of times: it counts its calls and returns true each time.
    l.RecordLevelTime = [&](int, int, int) { return ++times > 0; };
    // Sets the best time to 0 and returns true within one expression: the assignment yields 0,
    // which is then compared with 0.
    l.BestTimeOf = [](int, int, int& best) { return (best = 0) == 0; };
    // A grouped move of five bananas starts a match-5 item.
    TBoardData grouped{};
    TSimpleObjectArray mask{};
    for (int y = 1; y <= 5; ++y) {
        grouped(3, y) = TBoardTile{TTileObjectKind::okFruit, 1, 1};
        mask(3, y) = true;
    }
    // The board and the mask have to agree: the mask marks the same five cells of column 3 that
    // hold the bananas.
    l.FruitsGrouped(grouped, mask, true, {3, 2});
    EXPECT_EQ(l.Combos.ActiveItems(), 1);
    g.Driver->Ticks(20);  // it flies in and pays on arrival
    EXPECT_EQ(l.Score.Value(), 15);
    EXPECT_EQ(l.Combos.TotalMoneyBonus, 50);
    // This combo is reported as arrived straight away, without an item flying in, and adds 18
    // points.
    l.ComboArrived(TComboItemKind::ciDoubleMatch, 0, {175, 137});
    l.FruitCollected(2);
    l.FruitCollected(4);
    // The juice climbs 0.2 of a fruit a tick, so two fruits take 10 ticks; 12 leaves two to spare.
    // The level is won when the juice arrives, not when the last fruit is counted.
    g.Driver->Ticks(12);  // the tube's juice climbs to the target
    ASSERT_TRUE(l.LevelOver);
    EXPECT_EQ(g.Scene(), "gsRoundClear");
    const int score = l.Score.Value(), levelScore = l.LevelScore, money = l.Money.Value();
    const int comboMoney = l.Combos.TotalMoneyBonus, bonus = l.MoneyBonus();
    // 2 fruits x 3 = 6, the double match 18 and the match-5 15, which makes 39. The level score
    // holds just the 6.
    EXPECT_EQ(score, 6 + 18 + 15);
    EXPECT_EQ(levelScore, 6);
    // A late fruit, frame, combo, grouped move, spider and flower: nothing moves.
    l.FruitCollected(1);
    l.LockerFrameCleared({5, 5});
    l.ComboArrived(TComboItemKind::ciFruitRain, 0, {388, 540});
    // Counted after the late combo and right before the late grouped move, so a difference can
    // come from that move alone.
    const int items = l.Combos.ActiveItems();
    l.FruitsGrouped(grouped, mask, true, {3, 2});
    EXPECT_EQ(l.Combos.ActiveItems(), items);
    l.SpiderHit();
    l.FlowerAcquired({4, 4});
    // And every way of completing again is ignored.
    l.LevelWon();
    l.FruitGatherCompleted();
    l.CompleteLevel();
    g.Driver->Ticks(3);
    EXPECT_EQ(l.Score.Value(), score);
    EXPECT_EQ(l.LevelScore, levelScore);
    EXPECT_EQ(l.Money.Value(), money);
    EXPECT_EQ(l.Combos.TotalMoneyBonus, comboMoney);
    EXPECT_EQ(l.MoneyBonus(), bonus);
    EXPECT_EQ(l.LockerFramesLeft(), 1);
    EXPECT_EQ(l.Progress.Collected(), 2);
    EXPECT_FALSE(l.FlowerFx.IsBusy());
    // One save and one recorded time, although completion was asked for three more times.
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(times, 1);
}

TEST(LevelSession, PausingStopsEveryClockAndUnpausingInThePanelStartsTheTube) {
    LevelGame g(TestLevel("9-01"), 1, 3);  // the panel shows 3750 ms here
    TLevelSession& l = g.L();
    TGameDriver& d = *g.Driver;
    // The tube slides in and fills while the panel still shows.
    for (int i = 0; i < 200 && l.Tube.State() != TTimeTubeState::Counting; ++i) d.Tick();
    ASSERT_EQ(l.Tube.State(), TTimeTubeState::Counting);
    ASSERT_EQ(g.Scene(), "gsObjectiveInfo");
    ASSERT_EQ(l.Info.State(), TObjectiveInfoState::Showing);
    EXPECT_EQ(l.Tube.ElapsedMs(), 0);
    d.Key("SPACE");
    EXPECT_TRUE(g.State().Find("paused")->AsBool());
    const int infoY = l.Info.Y();
    // 200 ticks are 6000 ms against the panel's 3750, so a panel that ignored the pause would have
    // left.
    d.Ticks(200);  // longer than the panel's showing time
    EXPECT_EQ(l.Tube.ElapsedMs(), 0);
    EXPECT_EQ(l.Info.State(), TObjectiveInfoState::Showing);
    EXPECT_EQ(l.Info.Y(), infoY);
    EXPECT_FALSE(l.Combos.Visible);
    EXPECT_GE(l.PausedAlpha(), 100);
    d.Key("SPACE");
    EXPECT_FALSE(g.State().Find("paused")->AsBool());
    d.Ticks(10);
    // 10 ticks x 30 ms. Before the pause the clock stood still behind the panel; lifting the pause
    // is what sets it going early.
    EXPECT_EQ(l.Tube.ElapsedMs(), 300) << "the clock counts while the panel still shows";
    EXPECT_EQ(g.Scene(), "gsObjectiveInfo");
    // In play, a pause freezes the clock and the board; no pause once the level is won.
    ASSERT_GT(g.TickUntilScene("gsMainGame", 300), 0);
    d.Key("SPACE");
    const int elapsed = l.Tube.ElapsedMs();
    const double shown = l.Progress.Shown();
    // Gives the progress tube something to climb to. Without it the shown value would stay the
    // same with or without a pause.
    l.FruitCollected(1);
    d.Ticks(30);
    EXPECT_EQ(l.Tube.ElapsedMs(), elapsed);
    EXPECT_EQ(l.Progress.Shown(), shown) << "the progress tube waits too";
    EXPECT_FALSE(d.Form().BoardSession->Board().Visible);
    EXPECT_FALSE(d.Form().ShuffleButton->Enabled);
    d.Key("SPACE");
    d.Ticks(30);
    // 30 ticks x 30 ms = 900, with nothing added for the time spent in the pause.
    EXPECT_EQ(l.Tube.ElapsedMs(), elapsed + 900);
    EXPECT_GT(l.Progress.Shown(), shown);
    EXPECT_TRUE(d.Form().ShuffleButton->Enabled);
    // The menu button of the left panel opens the in-game menu, which pauses the level.
    ASSERT_TRUE(d.ClickButton("InGameMenuButton"));
    EXPECT_EQ(g.Scene(), "gsInGameMenu");
    d.Ticks(20);
    EXPECT_TRUE(l.Paused);
    // The same figure as before the menu was opened: neither the click nor the 20 ticks in the
    // menu reach the clock.
    EXPECT_EQ(l.Tube.ElapsedMs(), elapsed + 900);
    ASSERT_TRUE(d.ClickButton("InGameResumeButton"));
    ASSERT_GT(g.TickUntilScene("gsMainGame", 40), 0);
    d.Ticks(10);
    EXPECT_FALSE(l.Paused);
    EXPECT_GT(l.Tube.ElapsedMs(), elapsed + 900);
    // From here on the level is won, so the menu button is off and the space key no longer pauses.
    l.LevelWon();
    EXPECT_FALSE(l.MenuButton.Enabled);
    d.Key("SPACE");
    EXPECT_FALSE(l.Paused);
}

TEST(LevelSession, TheMoneyOfAClearedLevelIsItsMoneyPlusTheCombosRoundedToTen) {
    struct Case {
        TLevelKind Kind;
        int MoneyBefore, MoneyAfter;
    };
    // Island 1, won at once (gold): 1050 or 735, plus a match-5 paying 5 x 7.
    for (const Case& c : {Case{TLevelKind::lkNormal, 1000, 2080}, Case{TLevelKind::lkAction, 1005, 1780}}) {
        TLevelRecord rec = TestLevel("9-01");
        rec.LevelKind = c.Kind;
        LevelGame g(rec, 1, 9);
        TLevelSession& l = g.L();
        // Set after the start, so the level begins its reckoning from a known amount.
        l.Money.SetValue(c.MoneyBefore);
        const int score = l.Score.Value();
        l.ComboArrived(TComboItemKind::ciMatchX, 5, {655, 129});
        EXPECT_EQ(l.Combos.TotalMoneyBonus, 35);
        EXPECT_EQ(l.Score.Value(), score + 15);
        EXPECT_EQ(l.Money.Value(), c.MoneyBefore) << "combo money waits for the clear";
        l.LevelWon();
        EXPECT_EQ(l.Medal(), TMedalKind::mdGold);
        // The level's own money is 1050, or 735 for an action level, which is seven tenths of it.
        // With the combo's 35 the bonus is 1085 or 770, not rounded at this point.
        EXPECT_EQ(l.MoneyBonus(), (c.Kind == TLevelKind::lkNormal ? 1050 : 735) + 35);
        EXPECT_EQ(l.Result.Stats.MoneyBonus(), l.MoneyBonus());
        // The rounding is done on the sum and sends a half to the even ten: 1000 + 1085 = 2085
        // becomes 2080, while 1005 + 770 = 1775 becomes 1780. Plain rounding up of halves would
        // fail the first case.
        EXPECT_EQ(l.Money.Value(), c.MoneyAfter);
    }
}

TEST(LevelSession, MinimalTargetsModeCutsEveryGoalToOne) {
    // The last argument starts the game without a level, turns the mode on and then begins 9-04.
    LevelGame g(TestLevel("9-04"), 9, 4, true);
    TLevelSession& l = g.L();
    ASSERT_EQ(l.CurrentObjective, O::goClearTiles);
    EXPECT_EQ(l.LockerFramesLeft(), 1);
    EXPECT_TRUE(l.LockerFrames()(1, 7)) << "the first frame column by column";
    EXPECT_EQ(l.Progress.FruitCountTarget, 1);
    EXPECT_EQ(l.Gather.ActiveSlots(), std::vector<int>{1});
    EXPECT_EQ(l.Flowers.FlowerSlots(), 1);
}

TEST(LevelSession, TheFirstLevelsOfIsland1RaiseOneSpawnChanceUntilTheTutorialRestoresIt) {
    // Value reads the number in force in the running game, Own the number in the level record.
    // Raised is what Value must give until the tutorial step restores it to Own.
    struct Case {
        int Level;
        std::function<int(TLevelSession&, TGameBoard&)> Value;
        std::function<int(const TLevelRecord&)> Own;
        int Raised;
    };
    const Case cases[] = {
        {1, [](TLevelSession&, TGameBoard& b) { return b.OneUniFruitEveryProb; }, [](const TLevelRecord& r) { return r.OneUniFruitEveryProb; }, 15},
        {2, [](TLevelSession&, TGameBoard& b) { return b.OneFruitBombEveryProb; }, [](const TLevelRecord& r) { return r.OneFruitBombEveryProb; }, 15},
        {3, [](TLevelSession&, TGameBoard& b) { return b.OneMultiBubbleEveryProb; }, [](const TLevelRecord& r) { return r.OneMultiBubbleEveryProb; }, 15},
        {4, [](TLevelSession& l, TGameBoard&) { return l.SpiderValues.FruitsInterval; }, [](const TLevelRecord& r) { return r.SpiderFruitsInterval; }, 20},
        {5, [](TLevelSession&, TGameBoard& b) { return b.OneBroomEveryProb; }, [](const TLevelRecord& r) { return r.OneBroomEveryProb; }, 15},
        {6, [](TLevelSession&, TGameBoard& b) { return b.OneMagicKeyEveryProb; }, [](const TLevelRecord& r) { return r.OneMagicKeyEveryProb; }, 15},
        {7, [](TLevelSession&, TGameBoard& b) { return b.OneAerosolEveryProb; }, [](const TLevelRecord& r) { return r.OneAerosolEveryProb; }, 15},
        {8, [](TLevelSession&, TGameBoard& b) { return b.OneHammerEveryProb; }, [](const TLevelRecord& r) { return r.OneHammerEveryProb; }, 15},
    };
    TLevelRecord rec = TestLevel("9-08");
    // 33 and 44 differ from the raised values 20 and 6, so a missed raise or a missed restore
    // cannot pass unnoticed.
    rec.SpiderFruitsInterval = 33;
    rec.OneWebEveryProb = 44;
    for (const Case& c : cases) {
        LevelGame g(rec, 1, c.Level);
        TLevelSession& l = g.L();
        TGameBoard& b = g.Driver->Form().BoardSession->Board();
        EXPECT_EQ(c.Value(l, b), c.Raised) << "level " << c.Level;
        // Level 5 raises two values, webs and brooms, and each has its own restore. Naming Webs
        // must bring back 44 and leave the broom at 15; the call without an argument then restores
        // the broom.
        if (c.Level == 5) {
            EXPECT_EQ(l.SpiderValues.OneWebEveryProb, 6);
            l.RestoreTutorialSpawnValue(TTutorialSpawnValue::Webs);
            EXPECT_EQ(l.SpiderValues.OneWebEveryProb, 44);
            EXPECT_EQ(c.Value(l, b), c.Raised) << "the broom stays raised until its own step";
        }
        l.RestoreTutorialSpawnValue();
        EXPECT_EQ(c.Value(l, b), c.Own(rec)) << "level " << c.Level;
    }
    // Other levels keep the record's values.
    LevelGame other(rec, 1, 9);
    EXPECT_EQ(other.Driver->Form().BoardSession->Board().OneUniFruitEveryProb, rec.OneUniFruitEveryProb);
}

TEST(LevelSession, AMissingLevelFileSaysSoAndLeavesTheGameWhereItWas) {
    LevelGame g(TestLevel("9-01"), 9, 1);
    g.Driver->Ticks(5);
    std::string shown;
    // Catches the text that would otherwise go to the player, so the test can read it.
    g.L().Host.Message = [&](const std::string& text) { shown = text; };
    g.Driver->Form().StartLevel(9, 7);
    // With a start position of 0, rfind can match at index 0 alone, which makes this a test for
    // the beginning of the text.
    EXPECT_EQ(shown.rfind("Level file not found: ", 0), 0u) << shown;
    EXPECT_NE(shown.find("9-07.fll"), std::string::npos);
    // The failed start must leave both the reported state and the session on level 1, with the
    // panel still up.
    EXPECT_EQ(g.State().Find("level")->AsNumber(), 1);
    EXPECT_EQ(g.L().Level, 1);
    EXPECT_EQ(g.Scene(), "gsObjectiveInfo");
}

TEST(LevelSession, ALevelStartedFromTheMapRecordsItsTimeSavesTheProfileAndReturnsToTheMap) {
    spine_test::TempDir save;
    TDriverSetup setup;
    // Uses the whole generated content rather than LevelGame, because this case needs the map and
    // starts there. The save folder is still its own.
    setup.ContentDir = std::string(QUINTAVO_BUILD_DIR) + "/";
    setup.SaveDir = save.Str();
    setup.StartScene = "map";
    TGameDriver d(setup);
    std::string error;
    ASSERT_TRUE(d.Start(error)) << error;
    d.Tick();
    TFormMain& f = d.Form();
    TLevelSession& l = *f.LevelSession;
    ASSERT_TRUE(d.ClickButton("MapEnterButton"));  // island 1 with nothing cleared: its first level
    for (int i = 0; i < 600 && f.CurrentScene() != S::gsMainGame; ++i) d.Tick();
    ASSERT_EQ(f.CurrentScene(), S::gsMainGame);
    EXPECT_EQ(l.Island, 1);
    EXPECT_EQ(l.Level, 1);
    // 70 ticks x 30 ms = 2100 ms, which counts as 2 whole seconds.
    d.Ticks(70);  // two seconds of play
    l.FruitCollected(1);
    l.Score.Snap();
    l.LevelWon();
    const int elapsed = l.Tube.ElapsedSeconds();
    ASSERT_EQ(elapsed, 2);
    EXPECT_EQ(f.LevelDots->Dot(1, 1).BestTime, 2);
    // The profile holds the new total and money, and the score went to the table.
    TSavedProgress saved;
    // Reads the file back from disk, so it checks what was written and not what the game still
    // holds in memory.
    ASSERT_EQ(ReadProgressFile(save.Str() + "PLAYER.sav", TSavedProgress{}, saved), TProgressReadResult::prRead);
    EXPECT_EQ(saved.TotalScore, l.Score.Value());
    EXPECT_EQ(saved.Money, l.Money.Value());
    EXPECT_GT(saved.Money, 0);
    EXPECT_EQ(f.HighScores->Entry(1).Score, l.Score.Value());
    for (int i = 0; i < 600 && !l.ResultOpen(); ++i) d.Tick();
    d.Ticks(40);
    ASSERT_TRUE(d.ClickButton("WindowOKButton"));
    bool levelSel = false;
    for (int i = 0; i < 200 && !levelSel; ++i) {
        d.Tick();
        // The scene changes while the transition still runs, so the wait ends when both are done.
        levelSel = f.CurrentScene() == S::gsLevelSel && !f.SceneTransition->Active();
    }
    EXPECT_TRUE(levelSel);
    EXPECT_EQ(l.AfterResult(), "map");
    // Clearing level 1 moves the map's selection on to level 2.
    EXPECT_EQ(f.LevelDots->SelIslandLevelIdx(), 2);
}

TEST(LevelSession, AFoundFlowerFliesToItsRootScoresAndFillsTheCollection) {
    TLevelRecord rec = TestLevel("9-03");
    rec.FlowerSlots = 2;
    LevelGame g(rec, 9, 3);
    TLevelSession& l = g.L();
    TGameBoard& board = g.Driver->Form().BoardSession->Board();
    ASSERT_EQ(l.CurrentObjective, O::goFindFlowers);
    EXPECT_EQ(board.ActiveMode, TGameBoardActiveMode::amFindFlower);
    auto canAdd = [&] {
        bool can = false;
        // The answer comes back through the argument. It starts as false, so a question that
        // nobody answers counts as a no.
        board.OnCanAddFlowerQuestion(can);
        return can;
    };
    EXPECT_TRUE(canAdd());
    // Flower 2 comes before flower 1, which shows that the order of finding is free.
    for (int flower : {2, 1}) {
        const int score = l.Score.Value();
        // FlowerAcquired is given a cell and no flower number, so the number has to be set here
        // first.
        PendingFlowerIndex = flower;
        l.FlowerAcquired({4, 6});
        EXPECT_TRUE(l.FlowerFx.IsBusy());
        EXPECT_FALSE(canAdd()) << "one flower flies at a time";
        // On its way the flower passes the middle of the board, where butterflies fly off.
        int butterflies = 0;
        for (int i = 0; i < 400 && l.FlowerFx.IsBusy(); ++i) {
            g.Driver->Tick();
            // The largest count is kept, because the butterflies may be gone again before the
            // flower arrives.
            butterflies = std::max(butterflies, l.Butterflies.ActiveCount());
        }
        EXPECT_GE(butterflies, TButterflies::FlockSize);
        EXPECT_TRUE(l.Flowers.Found(flower));
        EXPECT_EQ(l.Score.Value(), score + 60);
        TFlowerIdxSet left;
        board.OnUnobtainedFlowerIdxSetRequest(left);
        // The board learns from this set which flowers it may still offer, so a found one must
        // have left it.
        EXPECT_EQ(left.count(static_cast<std::uint8_t>(flower)), 0u);
    }
    // Both slots are filled, so the level is over and the board may add no further flower.
    EXPECT_TRUE(l.LevelOver);
    EXPECT_FALSE(canAdd());
}

TEST(LevelSession, TheGameSceneDrawsItsPartsInOrder) {
    LevelGame g(TestLevel("9-01"), 1, 9);
    TGameDriver& d = *g.Driver;
    ASSERT_GT(g.TickUntilScene("gsMainGame", 400), 0);
    d.Ticks(60);  // the left panel and the tube are in
    auto* canvas = dynamic_cast<TNullCanvas*>(d.Form().OmegaScreen1->Backend());
    ASSERT_NE(canvas, nullptr);
    canvas->RecordCalls = true;
    // The picture of each draw call of one frame, in the order drawn.
    auto frame = [&] {
        d.Tick();
        // Turns textures back into picture names. A texture outside the image list comes out as an
        // empty name, which matches nothing in the expected orders.
        std::map<TTextureId, std::string> names;
        for (const std::string& n : d.Form().OmegaImageList1->Names())
            names[d.Form().OmegaImageList1->Find(n)->Texture] = n;
        std::vector<std::string> drawn;
        for (const TDrawCall& c : canvas->Calls) drawn.push_back(names[c.Texture]);
        return drawn;
    };
    auto checkOrder = [](const std::vector<std::string>& drawn, const std::vector<std::string>& order) {
        std::size_t at = 0;
        for (const std::string& name : order) {
            // Each search begins where the last name was found, so other pictures may lie between
            // two expected ones, but an expected one drawn too early is not found.
            const auto it = std::find(drawn.begin() + static_cast<std::ptrdiff_t>(at), drawn.end(), name);
            ASSERT_NE(it, drawn.end()) << name << " missing or out of order";
            at = static_cast<std::size_t>(it - drawn.begin());
        }
    };
    checkOrder(frame(), {"GameBG1", "Spiral", "Lockers", "TubeTimer", "LeftPanel", "LeftPanelTitle", "LevelInfoDigit",
                         "ObjectiveLogos", "ShuffleButton", "Score", "InGameMenuButton", "Money"});
    d.Key("SPACE");
    const std::vector<std::string> paused = frame();
    checkOrder(paused, {"GameBG1", "TubeTimer", "LeftPanel", "Money", "Paused"});
    EXPECT_EQ(std::count(paused.begin(), paused.end(), "Lockers"), 0) << "the paused board is hidden";
}

TEST(LevelSession, ABoardWithoutAMoveSaysSoAndShuffles) {
    LevelGame g(TestLevel("9-09"), 9, 9);  // lockers in stripes: not a single move
    TLevelSession& l = g.L();
    bool said = false, shuffled = false;
    // The two sightings need not fall in the same tick, so each is latched and the loop ends once
    // both have been seen.
    for (int i = 0; i < 600 && !(said && shuffled); ++i) {
        g.Driver->Tick();
        said = said || (l.Comment.Kind() == TGameCommentType::coNoMoreMoves && l.Comment.Text() == "NO MORE MOVES!");
        shuffled = shuffled || g.Driver->Form().BoardSession->ShuffleRunning();
    }
    EXPECT_TRUE(said);
    EXPECT_TRUE(shuffled);
}

// The level scene's own neighbours: "GO!" sends the shine over the board, every landed fruit
// charges the shuffle button and counts for the fruit trophies, and the pointer lights the
// shuffle and menu buttons.
TEST(LevelSession, GoShinesLandedFruitsChargeTheShuffleButtonAndThePointerLightsTheButtons) {
    LevelGame g(TestLevel("9-01"), 1, 3);
    TGameDriver& d = *g.Driver;
    TFormMain& f = d.Form();
    ASSERT_GT(g.TickUntilScene("gsMainGame", 400), 0);
    bool swept = false;
    for (int i = 0; i < 200 && !swept; ++i) {
        d.Tick();
        swept = f.GlobalShine->Sweeping();
    }
    EXPECT_TRUE(swept) << "no shine after \"GO!\"";
    // Looked up again on each call, because State() gives a picture of one moment. Counter 0 is
    // the one for fruits.
    auto fruitTrophyCount = [&g] { return g.State().Find("trophies")->Find("counters")->At(0).AsNumber(); };
    const int before = f.ShuffleButton->FruitsCounter;
    const double counted = fruitTrophyCount();
    // Plays real moves until a landed fruit changes the counter; calling the session directly
    // would pass over the link under test.
    for (int i = 0; i < 600 && f.ShuffleButton->FruitsCounter == before; ++i) {
        PlayOneMove(d);
        d.Tick();
    }
    EXPECT_GT(f.ShuffleButton->FruitsCounter, before) << "the landed fruits left the shuffle button empty";
    EXPECT_GT(fruitTrophyCount(), counted) << "the fruit trophies never heard of them";
    const TShuffleButton& shuffle = *f.ShuffleButton;
    // Starts from a corner away from the buttons, so the hand cursor seen next is due to the
    // shuffle button.
    d.Move(0, 0);
    EXPECT_FALSE(HandCursorRequested());
    d.Move(shuffle.Left + shuffle.Width / 2, shuffle.Top + shuffle.Height / 2);
    EXPECT_TRUE(HandCursorRequested()) << "the shuffle button";
    d.Move(0, 0);
    EXPECT_TRUE(driver_test::HandOverButton(d, "InGameMenuButton"));
}
