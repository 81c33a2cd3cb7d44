// A board without a move played through the game: it shuffles by itself.
#include <gtest/gtest.h>

#include "SpineTestSupport.h"
#include "app/GameDriver.h"
#include "board/BoardSessionClass.h"

// Starts a game driver on a temporary content folder and notes the first ticks at which the board
// is ready, the shuffle begins and the shuffle ends. The gaps between these ticks are then
// checked, along with the final board. The test never calls for a shuffle itself; it only ticks.
TEST(ShuffleScenario, ABoardWithoutAMoveShufflesAfterASecondAndComesBackPlayable) {
    namespace fs = std::filesystem;
    spine_test::TempDir save, content;
    for (const char* d : {"Images", "Texts"})
        fs::copy(spine_test::BuildContent() / d, content.Path / d, fs::copy_options::recursive);
    fs::create_directories(content.Path / "Levels");
    fs::copy_file(spine_test::BuildContent() / "TestLevels" / "9-09.fll", content.Path / "Levels" / "9-09.fll");
    TDriverSetup setup;
    setup.ContentDir = content.Path.string();
    setup.SaveDir = save.Str();
    setup.Seed = 5;
    setup.HasStartLevel = true;
    setup.StartIsland = 9;
    setup.StartLevel = 9;
    TGameDriver driver(setup);
    std::string error;
    ASSERT_TRUE(driver.Start(error)) << error;
    TBoardSession& s = *driver.Form().BoardSession;
    int tick = 0, filled = -1, started = -1, ended = -1;
    // The cap of 600 ticks turns a shuffle that never comes into a failed assertion below, as its
    // mark stays at -1.
    for (; tick < 600 && ended < 0; ++tick) {
        driver.Tick();
        if (filled < 0 && s.Board().CanDraw && !s.ShuffleRunning()) filled = tick;
        if (started < 0 && s.ShuffleRunning()) started = tick;
        if (started >= 0 && ended < 0 && !s.ShuffleRunning()) ended = tick;
    }
    ASSERT_GE(filled, 0);
    ASSERT_GE(started, 0);
    ASSERT_GE(ended, 0);
    // At 30 ms a tick, 33 ticks make 990 ms and 34 make 1020, the first to pass a second.
    EXPECT_EQ(started - filled, 34);  // one second of idle cells
    EXPECT_GT(ended - started, 40);   // shaking, flying out, flying in, shaking
    const TJson state = driver.State();
    EXPECT_FALSE(state.Find("shuffle_running")->AsBool());
    EXPECT_TRUE(s.Board().HasMoves());
    EXPECT_TRUE(s.Board().CanDraw);
}
