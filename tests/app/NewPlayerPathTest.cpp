// A new player's first session from a fresh save folder, played through the headless driver on
// the generated content: the logos and the splash, the first name, Play with its relaxed-mode
// question and the opening story, the map, level 1 won by a bot that reads the board from the
// state, the result and the level selection, then the options, the high scores, the credits,
// the help and the way out; the files left behind are checked field by field.
//
// Set QUINTAVO_PATH_SHOTS to a folder to keep a screenshot of every step.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>

#include "../SpineTestSupport.h"
#include "BoardBot.h"
#include "DriverTestSupport.h"
#include "app/frontend/FrontEndParts.h"
#include "app/GameDriver.h"
#include "board/BoardTypes.h"
#include "core/BinaryIO.h"
#include "core/GeneralRoutines.h"
#include "play/LevelSessionClass.h"
#include "play/MonsterBossClass.h"
#include "progress/HighScoresClass.h"
#include "progress/SavedProgressClass.h"
#include "render/LoadingBarClass.h"
#include "ui/GameCheckBoxClass.h"
#include "ui/GameConfirmWindowClass.h"

namespace {
namespace fs = std::filesystem;
using S = TGameSceneValues;
using namespace board_bot;

struct TPathGame {
    spine_test::TempDir Save;
    std::unique_ptr<TGameDriver> Driver;
    const char* Shots = std::getenv("QUINTAVO_PATH_SHOTS");
    int ShotCount = 0;

    TPathGame() {
        TDriverSetup setup;
        setup.ContentDir = std::string(QUINTAVO_BUILD_DIR) + "/";
        setup.SaveDir = Save.Str();
        setup.Seed = 5;
        setup.Pixels = Shots != nullptr;  // drawn for real only when the pictures are kept
        Driver = std::make_unique<TGameDriver>(setup);
        std::string error;
        EXPECT_TRUE(Driver->Start(error)) << error;
        Driver->Tick();
    }
    TFormMain& Form() { return Driver->Form(); }
    S Scene() { return Form().CurrentScene(); }
    void Shot(const char* what) {
        if (!Shots) return;
        char name[64];
        std::snprintf(name, sizeof name, "%02d-%s.png", ++ShotCount, what);
        Driver->Screenshot((fs::path(Shots) / name).string());
    }
    // Ticks until the scene is shown and takes clicks; false after `limit` ticks.
    bool Reach(S s, int limit = 200) {
        for (int i = 0; i < limit; ++i) {
            Driver->Tick();
            if (Scene() == s && !Form().SceneTransition->Active()) return true;
        }
        return false;
    }
    // Clicks a button once it stands still (windows slide in first).
    bool Button(const std::string& name, int limit = 120) {
        return driver_test::ClickButtonWhenStill(*Driver, name, limit);
    }
    bool Confirm(TConfirmKind kind, const std::string& button) {
        for (int i = 0; i < 60 && Scene() != S::gsConfirmWindow; ++i) Driver->Tick();
        if (Form().ConfirmWindow->Kind() != static_cast<std::uint8_t>(kind)) return false;
        return Button(button);
    }
    TBytes SaveFile(const std::string& name) {
        TBytes data;
        ReadFileBytes((Save.Path / name).string(), data);
        return data;
    }
    // Plays the level by the board in the state until it is won; the swaps made, or -1.
    static bool PointerActive(const TJson& state) {
        const TJson* t = state.Find("tutorial");
        return t && t->Find("pointer")->Find("active")->AsBool();
    }
    static bool Pointing(const TJson& state) {
        const TJson* t = state.Find("tutorial");
        return t && t->Find("pointer")->Find("showing")->AsBool();
    }
    int Guided() const { return guided; }
    int guided = 0;
    int PlayUntilWon(int limit) {
        int swaps = 0, wait = 0;
        for (int i = 0; i < limit; ++i) {
            const TJson state = Driver->State();
            if (state.Find("level_over")->AsBool()) return swaps;
            if (wait > 0) {
                --wait;
            } else if (Scene() == S::gsMainGame && Pointing(state)) {
                // A new player's first level is the guided lesson: follow the pointer.
                const TJson& cell = *state.Find("tutorial")->Find("pointer")->Find("cell");
                const int x = static_cast<int>(cell.At(0).AsNumber()), y = static_cast<int>(cell.At(1).AsNumber());
                Driver->Move(CellLeft(x) + 23, CellTop(y) + 23);
                Driver->Click(CellLeft(x) + 23, CellTop(y) + 23);
                ++guided;
                wait = 3;
            } else if (Scene() == S::gsMainGame && !PointerActive(state)) {
                if (auto s = FindSwap(ReadBoard(state))) {
                    Driver->Click(CellLeft(s->A.X) + 23, CellTop(s->A.Y) + 23);
                    Driver->Click(CellLeft(s->B.X) + 23, CellTop(s->B.Y) + 23);
                    ++swaps;
                    wait = 3;  // the swap takes the cells before the next look
                    if (swaps == 3) Shot("level-1-play");
                }
            }
            Driver->Tick();
        }
        return -1;
    }
};

}  // namespace

TEST(NewPlayerPath, FromTheLogosThroughTheFirstLevelToTheWayOutLeavesEveryFileRight) {
    TPathGame g;
    TGameDriver& d = *g.Driver;
    // The logos give way to a click, the splash to a click once it has loaded.
    ASSERT_EQ(g.Scene(), S::gsCompanyLogos);
    d.Ticks(20);
    g.Shot("logo");
    for (int i = 0; i < 200 && g.Scene() == S::gsCompanyLogos; ++i) {
        d.Click(400, 300);
        d.Tick();
    }
    ASSERT_EQ(g.Scene(), S::gsSplash);
    for (int i = 0; i < 400 && !g.Form().LoadingBar->LoadingFinished(); ++i) d.Tick();
    g.Shot("splash");
    d.Click(400, 300);

    // The first player's name, greeted on the menu.
    ASSERT_TRUE(g.Reach(S::gsAddInitialPlayer));
    d.Ticks(20);
    d.Type("mira");
    d.Tick();
    g.Shot("name-entry");
    ASSERT_TRUE(g.Button("WindowOKButton"));
    ASSERT_TRUE(g.Reach(S::gsMenu));
    d.Ticks(20);
    g.Shot("menu");
    EXPECT_EQ(d.State().Find("player")->AsString(), "MIRA");

    // Play: the relaxed-mode question once, the opening story, the map, island 1.
    ASSERT_TRUE(g.Button("PlayButton"));
    ASSERT_TRUE(g.Confirm(TConfirmKind::ckRelaxedMode, "WindowNoButton"));
    ASSERT_TRUE(g.Reach(S::gsStory));
    d.Ticks(90);
    g.Shot("story");
    ASSERT_TRUE(g.Button("StorySkipButton"));
    ASSERT_TRUE(g.Reach(S::gsMap));
    d.Ticks(20);
    g.Shot("map");
    EXPECT_EQ(d.State().Find("map")->Find("selected_island")->AsNumber(), 1);
    ASSERT_TRUE(g.Button("MapEnterButton"));

    // Level 1: its objective panel, then play until it is won.
    ASSERT_TRUE(g.Reach(S::gsObjectiveInfo));
    EXPECT_EQ(d.State().Find("level")->AsNumber(), 1);
    d.Ticks(30);
    g.Shot("objective");
    ASSERT_TRUE(g.Reach(S::gsMainGame, 600));
    const int swaps = g.PlayUntilWon(20000);
    ASSERT_GE(swaps, 0) << "level 1 was not won";
    // The lesson points at eight cells (a cell may take a second click while its swap starts),
    // then leaves the board to the player.
    EXPECT_GE(g.Guided(), 8);
    EXPECT_FALSE(TPathGame::PointerActive(d.State()));
    TLevelSession& l = *g.Form().LevelSession;
    const int levelScore = l.LevelScore;
    EXPECT_GT(levelScore, 0);

    // The result window with its medal, then the level selection: level 2 open, level 1's medal.
    ASSERT_TRUE(g.Reach(S::gsStageResult, 600));
    for (int i = 0; i < 300 && !l.Result.Medal.Showing(); ++i) d.Tick();
    d.Ticks(40);
    g.Shot("result");
    const TJson result = *d.State().Find("stage_result");
    const int playingTime = static_cast<int>(result.Find("playing_time")->AsNumber());
    const int medal = static_cast<int>(result.Find("medal")->AsNumber());
    EXPECT_GT(playingTime, 0);
    ASSERT_TRUE(g.Button("WindowOKButton"));
    ASSERT_TRUE(g.Reach(S::gsLevelSel, 600)) << GameSceneName(g.Scene());
    d.Ticks(20);
    g.Shot("level-selection");
    {
        const TJson map = *d.State().Find("map");
        EXPECT_EQ(map.Find("selected_level")->AsNumber(), 2);
        const TJson& dots = *map.Find("dots");
        EXPECT_TRUE(dots.At(1).Find("unlocked")->AsBool());
        EXPECT_FALSE(dots.At(2).Find("unlocked")->AsBool());
        EXPECT_EQ(dots.At(0).Find("best_time")->AsNumber(), playingTime);
        EXPECT_EQ(dots.At(0).Find("medal")->AsNumber(), medal);
    }
    const int totalScore = static_cast<int>(d.State().Find("total_score")->AsNumber());
    const int money = static_cast<int>(d.State().Find("money")->AsNumber());
    EXPECT_GE(totalScore, levelScore);
    EXPECT_GT(money, 0);

    // Back to the menu by the map.
    ASSERT_TRUE(g.Button("LevelSelMapButton"));
    ASSERT_TRUE(g.Reach(S::gsMap));
    ASSERT_TRUE(g.Button("MapMenuButton"));
    ASSERT_TRUE(g.Reach(S::gsMenu));

    // Options: music off and sound down by 10, saved with OK.
    ASSERT_TRUE(g.Button("OptionsButton"));
    d.Ticks(15);
    g.Shot("options");
    const TGameCheckBox& music = g.Form().FrontEnd->Options.Music;
    d.Click(music.Left + music.Width / 2, music.Top + music.Height / 2);
    ASSERT_TRUE(g.Button("VolumeMinusButton"));
    ASSERT_TRUE(g.Button("WindowOKButton"));
    ASSERT_TRUE(g.Reach(S::gsMenu));
    EXPECT_EQ(g.SaveFile("Options.dat").at(1), 0) << "saved at OK";

    // The high-score table holds the player's score.
    ASSERT_TRUE(g.Button("HighScoresButton"));
    d.Ticks(20);
    g.Shot("high-scores");
    EXPECT_EQ(g.Form().HighScores->Entry(1).Name, "MIRA");
    EXPECT_EQ(g.Form().HighScores->Entry(1).Score, totalScore);
    ASSERT_TRUE(g.Button("WindowOKButton"));
    ASSERT_TRUE(g.Reach(S::gsMenu));

    // Credits by the options, the help pages, then the way out.
    ASSERT_TRUE(g.Button("OptionsButton"));
    ASSERT_TRUE(g.Button("CreditsButton"));
    d.Ticks(90);
    g.Shot("credits");
    ASSERT_TRUE(g.Button("WindowDoneButton"));
    ASSERT_TRUE(g.Reach(S::gsMenu));
    ASSERT_TRUE(g.Button("HelpButton"));
    ASSERT_TRUE(g.Reach(S::gsHelp));
    d.Ticks(20);
    g.Shot("help");
    ASSERT_TRUE(g.Button("HelpNextButton"));
    ASSERT_TRUE(g.Button("WindowDoneButton"));
    ASSERT_TRUE(g.Reach(S::gsMenu));
    ASSERT_TRUE(g.Button("ExitButton"));
    ASSERT_TRUE(g.Confirm(TConfirmKind::ckExitGame, "WindowOKButton"));
    for (int i = 0; i < 60 && !d.Closed(); ++i) d.Tick();
    ASSERT_TRUE(d.Closed());

    // The files, field by field.
    const TBytes names = g.SaveFile("Names.dat");
    ASSERT_EQ(names.size(), 102u);
    EXPECT_EQ(TByteReader(names).ShortString(0, 16), "MIRA");
    EXPECT_EQ(names[17], 0) << "slot 2 empty";

    const TBytes options = g.SaveFile("Options.dat");
    ASSERT_EQ(options.size(), 16u);
    EXPECT_EQ(options[0], 1);                     // sound on
    EXPECT_EQ(options[1], 0);                     // music off
    EXPECT_EQ(TByteReader(options).I32(4), 70);   // sound volume
    EXPECT_EQ(options[13], 1);                    // the player of slot 1

    const TBytes scores = g.SaveFile("HighScores.dat");
    ASSERT_EQ(scores.size(), 1300u);
    EXPECT_EQ(TByteReader(scores).ShortString(0, 255), "MIRA");
    EXPECT_EQ(TByteReader(scores).I32(1280), totalScore);

    const TBytes sav = g.SaveFile("MIRA.sav");
    ASSERT_EQ(sav.size(), 1360u);
    TByteReader r(sav);
    EXPECT_EQ(r.I32(0), playingTime);   // best time of level 1-01
    EXPECT_EQ(r.I32(4), 0);             // 1-02 never cleared
    EXPECT_EQ(r.I32(600), totalScore);
    EXPECT_EQ(r.I32(604), money);
    EXPECT_EQ(sav[658], 1);             // the opening story seen
    EXPECT_EQ(sav[704], 1);             // island 1 entered
    EXPECT_EQ(sav[906], 1);             // 1-01 cleared once
    EXPECT_EQ(sav[907], 0);
    EXPECT_EQ(sav[1359], 2);            // relaxed mode: no
}
