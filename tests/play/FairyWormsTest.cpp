// The fairy and the worms: her orders, clicks and idle moves on their own, and through the
// game the restored fruit, the boss level without her, and the shuffle button at a level
// start.
#include <gtest/gtest.h>

#include <vector>

#include "SpineTestSupport.h"
#include "app/GameDriver.h"
#include "board/BoardSessionClass.h"
#include "board/LevelRecord.h"
#include "board/ShuffleButtonClass.h"
#include "core/RandomSource.h"
#include "play/FairyClass.h"
#include "play/AerosolClass.h"
#include "play/BroomClass.h"
#include "play/CrawlingSpidersClass.h"
#include "play/FruitWormsClass.h"
#include "play/LevelSessionClass.h"
#include "play/MagicKeyClass.h"
#include "play/WebEffectClass.h"

namespace fs = std::filesystem;
using FA = TFairyActivity;
using MP = TFairyMagicPurpose;
using S = TGameSceneValues;

namespace {
// Stands in for the game loop. Each tick runs the behind pass before the front pass, and each pass
// steps before it draws.
void Fly(TFairy& f, int ticks) {
    for (int i = 0; i < ticks; ++i) {
        f.StepBehind();
        f.DrawBehind();
        f.StepInFront();
        f.DrawInFront();
    }
}
}  // namespace

TEST(Fairy, ARestoreOrderIsRefusedWhileOneIsPendingAndAShuffleReplacesIt) {
    Randomize(3);
    TFairy fairy;
    std::vector<MP> performed;
    std::vector<TPoint> cells;
    fairy.OnMagicPerformed = [&](TPoint, MP p, TPoint cell, THintTilesPos) {
        performed.push_back(p);
        cells.push_back(cell);
    };
    // The orders below are to start from rest, so her flight in must be over first; 40 ticks are
    // enough for it.
    fairy.Enter();
    Fly(fairy, 40);
    ASSERT_EQ(fairy.Activity(), FA::faHovering);
    fairy.OrderMagic(300, 200, MP::mpRestoreFruit, {2, 3});
    // This second restore is dropped rather than queued: the pending cell stays {2, 3}, not {4,
    // 5}.
    fairy.OrderMagic(400, 300, MP::mpRestoreFruit, {4, 5});
    EXPECT_EQ(fairy.PendingEatenCell(), (TPoint{2, 3}));
    EXPECT_FALSE(fairy.IsFreeOfMagic());
    fairy.OrderMagic(460, 260, MP::mpShuffle);
    EXPECT_EQ(fairy.PendingPurpose(), MP::mpShuffle);
    Fly(fairy, 120);
    // A single performance shows that the replaced restore order is gone for good and does not
    // follow after the shuffle.
    ASSERT_EQ(performed.size(), 1u);
    EXPECT_EQ(performed[0], MP::mpShuffle);
    // She came from the left of the wand point: she faces right, 113 pixels left of it.
    EXPECT_EQ(fairy.Facing(), 1);
}

TEST(Fairy, ClicksCountOnlyOnAHoveringOrSittingFairyAndTheTutorialHoldsHerIdleTimer) {
    Randomize(5);
    TFairy fairy;
    // At 30 ms a tick this is 10 ticks, so the 100 ticks flown with the balloon open are ten times
    // her idle time. Her staying then can only come from the balloon.
    fairy.FlyingIdleTime = 300;
    bool tutorial = true;
    // Captures the flag by reference, so clearing it later closes the balloon for a fairy already
    // in the air.
    fairy.OnDisplayingTutorialQuestion = [&](bool& open) { open = tutorial; };
    fairy.OnTopTilePosRequest = [](TPoint& p) { p = {5, 1}; };
    fairy.Enter();
    // Two ticks only, so that she is still on her way in when the click comes.
    Fly(fairy, 2);
    ASSERT_EQ(fairy.Activity(), FA::faMoving);
    const TFloatPoint target = fairy.Target();
    // The same offset from her position counts as a click on her in the hint test below. What
    // makes this click fail is her state, not a miss.
    fairy.Click(static_cast<int>(fairy.Pos().X) + 30, static_cast<int>(fairy.Pos().Y) + 50, TMouseButton::mbLeft);
    EXPECT_EQ(fairy.Target().X, target.X);  // in flight: ignored
    Fly(fairy, 60);
    ASSERT_EQ(fairy.Activity(), FA::faHovering);
    Fly(fairy, 100);  // 3 s with the balloon open: she stays
    EXPECT_EQ(fairy.Activity(), FA::faHovering);
    tutorial = false;
    // 11 ticks are 330 ms, just past the 300 ms idle time.
    Fly(fairy, 11);
    EXPECT_EQ(fairy.Activity(), FA::faMoving);
}

TEST(Fairy, AHintClickOrdersTheHintBetweenTheTwoCells) {
    Randomize(7);
    TFairy fairy;
    // The open question holds her idle timer, so she does not move off by herself before the
    // click.
    fairy.OnDisplayingTutorialQuestion = [](bool& open) { open = true; };
    fairy.OnDisplayingClickNeedHintTutorialQuestion = [](bool& open) { open = true; };
    // The right cell is given first, so the expected point below also shows that the order of the
    // pair does not matter to it: it is built from column 3, the smaller one.
    fairy.OnHintTilesPosRequest = [](THintTilesPos& h) { h = {{4, 6}, {3, 6}}; };
    TPoint wand;
    fairy.OnMagicPerformed = [&](TPoint w, MP p, TPoint, THintTilesPos) {
        EXPECT_EQ(p, MP::mpHint);
        wand = w;
    };
    fairy.Enter();
    Fly(fairy, 40);
    fairy.Click(static_cast<int>(fairy.Pos().X) + 30, static_cast<int>(fairy.Pos().Y) + 50, TMouseButton::mbLeft);
    Fly(fairy, 100);
    // The sums come to x = 215 + 138 - 26 + 46 = 373 and y = 90 + 276 - 26 - 59 = 281.
    EXPECT_EQ(wand, (TPoint{215 + 46 * 3 - 26 + 46, 90 + 46 * 6 - 26 - 59}));
}

TEST(FruitWorms, ADrivenOffWormFallsOffTheScreenAndIsCounted) {
    TFruitWorms worms;
    worms.Visible = true;
    int hits = 0;
    worms.OnOneWormHit = [&](TComponent*) { ++hits; };
    worms.DriveOff({3, 4});
    // No Update has run yet: the hit is reported inside DriveOff, not when the worm has left the
    // screen.
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(worms.Worm(0).X, 215 + 46 * 3 - 24);
    for (int i = 0; i < 80; ++i) worms.Update();
    // This is no running total. It is back at 0 once the fall is over, although one worm was
    // driven off.
    EXPECT_EQ(worms.DrivenOffCount(), 0);
}

// ---- through the game -------------------------------------------------------------------------

namespace {
// A whole game started straight at one level, on its own content and save folders. Driver is
// declared last and so destroyed first, before the two folders whose paths it was given.
struct LevelGame {
    spine_test::TempDir Content, Save;
    std::unique_ptr<TGameDriver> Driver;
    LevelGame(int island, int level) {
        for (const char* folder : {"Images", "Texts", "Sounds", "Music"})
            if (fs::exists(spine_test::BuildContent() / folder))
                fs::create_directory_symlink(spine_test::BuildContent() / folder, Content.Path / folder);
        // Levels is a real folder, not a link like the others, because files from two sources are
        // merged in it.
        fs::create_directory(Content.Path / "Levels");
        // TestLevels is copied second, so its file wins where both folders hold the same name.
        for (const char* folder : {"Levels", "TestLevels"})
            for (const auto& e : fs::directory_iterator(spine_test::BuildContent() / folder))
                fs::copy_file(e.path(), Content.Path / "Levels" / e.path().filename(), fs::copy_options::overwrite_existing);
        TDriverSetup setup;
        setup.ContentDir = Content.Str();
        setup.SaveDir = Save.Str();
        setup.Seed = 4;
        setup.HasStartLevel = true;
        setup.StartIsland = island;
        setup.StartLevel = level;
        Driver = std::make_unique<TGameDriver>(setup);
        std::string error;
        // A fatal gtest assertion returns from its function with a value, which a constructor
        // cannot do. After a failed start the test therefore runs on.
        EXPECT_TRUE(Driver->Start(error)) << error;
    }
    TFormMain& Form() { return Driver->Form(); }
};
}  // namespace

TEST(FairyScenario, AnEatenFruitOfTheLevelFileIsRestoredByTheFairy) {
    LevelGame g(9, 11);
    TFormMain& f = g.Form();
    f.LevelSession->SpiderValues = {};  // no spiders in this one
    const TPoint cell{7, 9};
    // -1 means not restored yet. If it never happens, the value stays -1 and fails the lower bound
    // below.
    int restoredAt = -1;
    for (int tick = 0; tick < 1600 && restoredAt < 0; ++tick) {
        // Repeated before each tick, so that values set during one tick do not last into the next.
        f.LevelSession->SpiderValues = {};
        g.Driver->Tick();
        // A state of 0 seen too early, such as before the level's cells are filled in, would end
        // the loop here and fail the lower bound.
        if (f.BoardSession->Board().BoardData()[cell].WormState == 0) restoredAt = tick;
    }
    // 25 s (833 ticks) of regrowth from the level's start, then her flight and wand stroke.
    EXPECT_GT(restoredAt, 25000 / FrameTime);
    // 833 + 300 = 1133 ticks, well inside the loop's 1600, so a late restore is told apart from
    // none at all.
    EXPECT_LT(restoredAt, 25000 / FrameTime + 300);
    // The mark has to go together with the eaten state, or the cell would still count as waiting
    // for her.
    EXPECT_FALSE(f.BoardSession->Board().FairyRestoreMarked(cell));
}

TEST(FairyScenario, OnABossLevelOfTheFirstIslandsNoFairyAndTheFullShuffleButtonShufflesAtOnce) {
    int island = 0, level = 0;
    // Searches the level files for the first boss level, so the test is not tied to one level
    // number. A nonzero island ends both loops.
    for (int i = 1; i <= 4 && !island; ++i)
        for (int lv = 1; lv <= 30 && !island; ++lv) {
            // Level numbers below 10 are padded to two digits, as in 1-05.fll.
            const fs::path file = spine_test::BuildContent() / "Levels" /
                                  (std::to_string(i) + "-" + (lv < 10 ? "0" : "") + std::to_string(lv) + ".fll");
            TLevelRecord rec;
            std::string error;
            if (fs::exists(file) && ReadLevelFile(file.string(), rec, error) &&
                rec.Objective == TGameObjective::goBeatMonster)
                island = i, level = lv;
        }
    // Stops here when nothing was found, since 0-0 names no level to start.
    ASSERT_GT(island, 0) << "no boss level on islands 1-4";
    LevelGame g(island, level);
    TFormMain& f = g.Form();
    for (int i = 0; i < 600 && f.CurrentScene() != S::gsMainGame; ++i) g.Driver->Tick();
    ASSERT_EQ(f.CurrentScene(), S::gsMainGame);
    EXPECT_FALSE(f.Fairy->Visible);
    EXPECT_EQ(f.Fairy->Activity(), FA::faAbsent);
    // The handler is called directly, so the button need not be filled first. It is checked
    // before, because an unset handler cannot be called.
    ASSERT_TRUE(f.ShuffleButton->OnFullClick);
    f.ShuffleButton->OnFullClick(f.ShuffleButton.get());
    // No tick lies between the call and this check, so the shuffle must begin within the handler
    // itself.
    EXPECT_TRUE(f.BoardSession->ShuffleRunning());
}

// Once the lockers are in the fairy flies in; SPACE pauses and hides her with the worms, the
// spiders and their webs (the board is hidden too) and takes the tools out of reach, and SPACE
// again gives them all back. The state file tells where she is.
TEST(FairyScenario, SheEntersOnceTheLockersAreInAndAPauseHidesHerWithThePestsAndTheTools) {
    LevelGame g(9, 11);
    TFormMain& f = g.Form();
    for (int i = 0; i < 600 && f.CurrentScene() != S::gsMainGame; ++i) g.Driver->Tick();
    ASSERT_EQ(f.CurrentScene(), S::gsMainGame);
    for (int i = 0; i < 300 && f.Fairy->Activity() == FA::faAbsent; ++i) g.Driver->Tick();
    ASSERT_NE(f.Fairy->Activity(), FA::faAbsent) << "the fairy never came";
    // Four Visible flags, then three Enabled flags. Comparing them as one list makes a failure
    // print all seven.
    auto shown = [&f] {
        return std::vector<bool>{f.Fairy->Visible,     f.FruitWorms->Visible, f.CrawlingSpiders->Visible,
                                 f.WebEffect->Visible, f.MagicKey->Enabled,   f.Broom->Enabled,
                                 f.Aerosol->Enabled};
    };
    // stated follows this pointer without a check, so it is tested once before the first use.
    ASSERT_NE(g.Driver->State().Find("fairy"), nullptr);
    auto stated = [&g] { return g.Driver->State().Find("fairy")->Find("visible")->AsBool(); };
    EXPECT_EQ(shown(), std::vector<bool>(7, true));
    EXPECT_TRUE(stated());
    EXPECT_NE(g.Driver->State().Find("fairy")->Find("activity")->AsString(), "absent");
    g.Driver->Key("SPACE");
    ASSERT_TRUE(f.LevelSession->Paused);
    EXPECT_EQ(shown(), std::vector<bool>(7, false));
    EXPECT_FALSE(stated());
    g.Driver->Key("SPACE");
    ASSERT_FALSE(f.LevelSession->Paused);
    EXPECT_EQ(shown(), std::vector<bool>(7, true));
}

// A level started again (the in-game menu's restart) empties the shuffle button and takes the
// level's fill count.
TEST(FairyScenario, ALevelStartEmptiesTheShuffleButtonAndTakesTheLevelsFillCount) {
    LevelGame g(9, 11);
    TFormMain& f = g.Form();
    for (int i = 0; i < 600 && f.CurrentScene() != S::gsMainGame; ++i) g.Driver->Tick();
    TShuffleButton& b = *f.ShuffleButton;
    // A count unlike the level's own, so that a start which left it alone would be noticed.
    b.FullRequiredFruits = 3;
    // Five landings against a need of 3 leave the counter well away from 0.
    for (int i = 0; i < 5; ++i) b.FruitLanded();
    b.Enabled = false;
    f.StartLevel(9, 11);
    // The scene is still the main game here, so the loop waits for the restart. It stops before
    // play begins, when no new fruit can have landed to raise the counter.
    for (int i = 0; i < 100 && f.CurrentScene() != S::gsObjectiveInfo; ++i) g.Driver->Tick();
    ASSERT_EQ(f.CurrentScene(), S::gsObjectiveInfo);
    EXPECT_EQ(b.FruitsCounter, 0);
    EXPECT_EQ(b.FullRequiredFruits, f.LevelSession->Record.ShuffleFillCount);
    // Guards the check above: if the level's own count were 3, equality would prove nothing.
    EXPECT_NE(b.FullRequiredFruits, 3);
    EXPECT_TRUE(b.Enabled);
}
