// A level's board played through the whole game: the form, the harness and the board part.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "SpineTestSupport.h"
#include "app/GameDriver.h"
#include "board/BoardSessionClass.h"
#include "board/BoardTypes.h"
#include "core/BinaryIO.h"
#include "story/LunaTutorialClass.h"

namespace {
struct Click { int Tick, X, Y; };
std::vector<Click> ScriptedClicks() {
    std::vector<Click> clicks;
    std::ifstream in(std::string(QUINTAVO_SOURCE_DIR) + "/tests/board/Moves-1-01.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream w(line);
        Click c;
        std::string word;
        w >> c.Tick >> word >> c.X >> c.Y;
        if (word == "click") clicks.push_back(c);
    }
    return clicks;
}
int Count(const TJson& board, const std::function<bool(const TJson&)>& pred) {
    int n = 0;
    for (std::size_t x = 0; x < board.Size(); ++x)
        for (std::size_t y = 0; y < board.At(x).Size(); ++y) n += pred(board.At(x).At(y)) ? 1 : 0;
    return n;
}
double Field(const TJson& tile, const char* name) { return tile.Find(name)->AsNumber(); }
// Level 1-01 with the seed the scripted moves were written for.
TDriverSetup FirstLevelWithSeed7(const spine_test::TempDir& save) {
    TDriverSetup setup;
    setup.ContentDir = spine_test::BuildContent().string();
    setup.SaveDir = save.Str();
    setup.Seed = 7;
    setup.HasStartLevel = true;
    setup.StartIsland = 1;
    setup.StartLevel = 1;
    return setup;
}
}  // namespace

TEST(BoardScenario, ScriptedSwapsOpenLockersGroupFruitsAndSettle) {
    spine_test::TempDir save;
    TGameDriver driver(FirstLevelWithSeed7(save));
    std::string error;
    ASSERT_TRUE(driver.Start(error)) << error;
    // These moves play the board freely: the first lesson's pointer would let only its own
    // cells through.
    driver.Form().LunaTutorial->Enabled = false;
    int collected = 0;
    driver.Form().BoardSession->OnFruitCollected = [&](int, int) { ++collected; };
    const std::vector<Click> clicks = ScriptedClicks();
    ASSERT_EQ(clicks.size(), 8u);
    std::size_t next = 0;
    bool filled = false;
    for (int tick = 1; tick <= 400; ++tick) {
        while (next < clicks.size() && clicks[next].Tick == tick) driver.Click(clicks[next].X, clicks[next].Y), ++next;
        driver.Tick();
        if (tick == 150) {
            const TJson s = driver.State();
            const std::string scene = s.Find("scene")->AsString();
            EXPECT_TRUE(scene == "gsMainGame" || scene == "gsObjectiveInfo") << scene;
            // The lockers have dropped in: every cell a locker (one stored opened), nothing moving.
            EXPECT_EQ(Count(*s.Find("board"), [](const TJson& t) { return Field(t, "kind") <= 1 && Field(t, "state") == 0; }), 100);
            filled = driver.Form().BoardSession->Board().CanDraw;
        }
    }
    EXPECT_TRUE(filled);
    // The last cascade may still be running: give it time to end.
    for (int t = 0; t < 300 && !driver.Form().BoardSession->IsSettled(); ++t) driver.Tick();
    const TJson s = driver.State();
    const TJson& board = *s.Find("board");
    ASSERT_EQ(board.Size(), 10u);
    EXPECT_EQ(Count(board, [](const TJson& t) { return Field(t, "state") != 0; }), 0);
    EXPECT_GE(Count(board, [](const TJson& t) { return Field(t, "kind") == 1; }), 15);  // opened lockers
    EXPECT_GE(collected, 9);  // three fruit groups flew off and landed
}

// A recorded game holds the right button as "rpress"/"rrelease" lines; played again, they must
// reach the board as the right button did (it drops the chosen locker), or the replay differs.
TEST(BoardScenario, ReplayedRightButtonDropsTheChosenLocker) {
    spine_test::TempDir save;
    TGameDriver driver(FirstLevelWithSeed7(save));
    std::string error;
    ASSERT_TRUE(driver.Start(error)) << error;
    driver.Form().LunaTutorial->Enabled = false;
    for (int t = 0; t < 400 && !(driver.Form().BoardSession->Board().CanDraw && driver.Form().BoardSession->IsSettled()); ++t)
        driver.Tick();
    const Click first = ScriptedClicks().at(0);
    std::vector<TInputEvent> events;
    ASSERT_TRUE(ParseInputScript("1 press " + std::to_string(first.X) + " " + std::to_string(first.Y) + "\n1 release " +
                                     std::to_string(first.X) + " " + std::to_string(first.Y) + "\n2 rpress 1 1\n2 rrelease 1 1\n",
                                 events, error))
        << error;
    ASSERT_EQ(events.size(), 4u);
    driver.Apply(events[0]);
    driver.Apply(events[1]);
    driver.Tick();
    ASSERT_TRUE(driver.Form().BoardSession->Board().Selected());
    driver.Apply(events[2]);
    driver.Apply(events[3]);
    EXPECT_FALSE(driver.Form().BoardSession->Board().Selected());
}

TEST(BoardScenario, AMissingOrDamagedLevelLeavesTheGameWhereItWas) {
    spine_test::TempDir save, content;
    namespace fs = std::filesystem;
    for (const char* folder : {"Images", "Levels", "Texts", "Sounds", "Music"})
        if (fs::exists(spine_test::BuildContent() / folder))
            fs::copy(spine_test::BuildContent() / folder, content.Path / folder, fs::copy_options::recursive);
    TBytes bytes;
    ASSERT_TRUE(ReadFileBytes((content.Path / "Levels" / "2-03.fll").string(), bytes));
    bytes[2104] = 0;  // no fruit kinds at all
    ASSERT_TRUE(WriteFileAtomic((content.Path / "Levels" / "2-03.fll").string(), bytes));
    TDriverSetup setup;
    setup.ContentDir = content.Path.string();
    setup.SaveDir = save.Str();
    setup.HasStartLevel = true;
    setup.StartIsland = 1;
    setup.StartLevel = 2;
    TGameDriver driver(setup);
    std::string error;
    ASSERT_TRUE(driver.Start(error)) << error;
    driver.Ticks(200);
    const TBoardData before = driver.Form().BoardSession->Board().BoardData();
    for (const auto& [island, level] : {std::pair{2, 3}, std::pair{4, 30}}) {
        driver.Form().StartLevel(island, level);
        driver.Ticks(5);
        const TJson s = driver.State();
        EXPECT_EQ(s.Find("level")->AsNumber(), 2);
        EXPECT_EQ(s.Find("island")->AsNumber(), 1);
        EXPECT_EQ(driver.Form().BoardSession->Board().BoardData(), before);
    }
}
