// Play depends on the seed and the input only: the look-only effects draw from their own
// random source, and drawing the frames (or not) changes nothing of the game's course. Each
// test plays the same level twice with a bot that swaps whatever the board offers and holds
// the whole state JSON of both runs side by side.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../SpineTestSupport.h"
#include "app/GameDriver.h"
#include "casino/BasketballClass.h"
#include "casino/HammerGameClass.h"
#include "casino/WhackAMoleClass.h"
#include "../casino/CasinoSpots.h"
#include "board/BoardSessionClass.h"
#include "board/BoardTypes.h"
#include "core/RandomSource.h"
#include "render/OmegaScreenClass.h"
#include "render/PictureFile.h"

using spine_test::TempDir;
using S = TGameSceneValues;

namespace {

constexpr int GameTicks = 1600;
constexpr int StateEvery = 40;

struct TRunOptions {
    int Island = 2, Level = 4;
    std::string Scene;  // a start scene instead of the level
    int Ticks = GameTicks;
    bool Pixels = false;
    std::function<void(TGameDriver&, int tick)> EveryTick;  // before each frame
};

// A player of the casino games: spins, pulls and picks a prize now and then, hits the strength
// tester at full power, throws at middle power and whacks any mole that is up.
void PlayCasino(TGameDriver& d, int t) {
    TFormMain& f = d.Form();
    if (t % 15 == 0) {
        d.ClickButton("RouletteSpinButton");
        d.Click(HandleMiddle().X, HandleMiddle().Y);       // the slot machine's handle
        d.Click(IconMiddle(1).X, IconMiddle(1).Y);  // the magic key among the moles' prizes
    }
    if (f.HammerGame->Power() == 10) d.ClickButton("HammerGameHitButton");
    if (f.Basketball->Power() == 5 && !f.Basketball->InFlight()) d.ClickButton("BasketballThrowButton");
    for (int i = 1; i <= TWhackAMole::HoleCount; ++i) {
        const TWhackAMole::THole& h = f.WhackAMole->Hole(i);
        if (h.State != 1) continue;
        d.Click((h.HitRect.Left + h.HitRect.Right) / 2, (h.HitRect.Top + h.HitRect.Bottom) / 2);
        break;
    }
}

// The states of one game of a level (2-04 unless told; seed 11), every StateEvery ticks.
std::vector<std::string> Play(const TRunOptions& o) {
    TempDir save;
    TDriverSetup setup;
    setup.ContentDir = spine_test::BuildContent().string();
    setup.SaveDir = save.Str();
    setup.Seed = 11;
    setup.Pixels = o.Pixels;
    setup.HasStartLevel = o.Scene.empty();
    setup.StartScene = o.Scene;
    setup.StartIsland = o.Island;
    setup.StartLevel = o.Level;
    TGameDriver driver(setup);
    std::string error;
    EXPECT_TRUE(driver.Start(error)) << error;
    std::vector<std::string> states;
    for (int t = 1; t <= o.Ticks; ++t) {
        TFormMain& f = driver.Form();
        // Every 30 ticks, on a still board, the first swap that makes a group.
        if (t % 30 == 0 && f.CurrentScene() == S::gsMainGame && f.BoardSession->IsSettled()) {
            TPoint a, b;
            if (f.BoardSession->Board().FindMove(a, b)) {
                driver.Click(CellLeft(a.X) + TilePixels / 2, CellTop(a.Y) + TilePixels / 2);
                driver.Click(CellLeft(b.X) + TilePixels / 2, CellTop(b.Y) + TilePixels / 2);
            }
        }
        if (!o.Scene.empty()) PlayCasino(driver, t);
        if (o.EveryTick) o.EveryTick(driver, t);
        driver.Tick();
        if (t % StateEvery == 0) states.push_back(driver.State().Dump());
    }
    return states;
}

// The tick of the first state that differs, or -1; `where` tells the first differing field.
int FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b, std::string* where = nullptr) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] == b[i]) continue;
        if (where) {
            std::size_t at = 0;
            while (at < a[i].size() && at < b[i].size() && a[i][at] == b[i][at]) ++at;
            const std::size_t from = at > 80 ? at - 80 : 0;
            *where = a[i].substr(from, 120) + "\n  against\n" + b[i].substr(from, 120);
        }
        return static_cast<int>(i + 1) * StateEvery;
    }
    return a.size() == b.size() ? -1 : 0;
}

}  // namespace

TEST(PlayIndependence, ExtraDrawsOfTheLookOnlySourceLeaveEveryGameplayFieldAlone) {
    const std::vector<std::string> plain = Play({});
    // The game really moved: a score and a changed board by the end.
    ASSERT_NE(plain.front(), plain.back());
    const std::size_t score = plain.back().find("\"level_score\": ");
    ASSERT_NE(score, std::string::npos);
    ASSERT_NE(plain.back().compare(score, 17, "\"level_score\": 0,"), 0) << "the bot scored nothing";
    TRunOptions busy;
    busy.EveryTick = [](TGameDriver&, int t) {
        for (int i = 0; i < t % 7; ++i) (void)DecorRandom(100);  // more dust, more sparkles
        (void)DecorRandomFloat();
    };
    std::string where;
    EXPECT_EQ(FirstDifference(plain, Play(busy), &where), -1) << "the look-only source changed the game:\n" << where;
    // The check can fail: the same extra draws from the game's own source change the course.
    TRunOptions meddling;
    meddling.EveryTick = [](TGameDriver&, int t) {
        if (t % 50 == 0) (void)Random(100);
    };
    EXPECT_NE(FirstDifference(plain, Play(meddling)), -1);
}

// On the null canvas nothing is drawn at all (a component whose drawing only draws skips it);
// the offscreen renderer draws every frame and the screen is read back after each. A drawing
// that moved anything on (a spider, a star, a locker's crack) or drew from the game's source
// would part the two games.
struct TDrawnLevel {
    const char* Name;
    int Island, Level, Ticks;
    const char* Scene = "";
};
void PrintTo(const TDrawnLevel& l, std::ostream* os) { *os << l.Name; }

class DrawingEveryFrame : public ::testing::TestWithParam<TDrawnLevel> {};

TEST_P(DrawingEveryFrame, AndReadingItBackChangesNothingOfTheGame) {
    TRunOptions undrawn;
    undrawn.Island = GetParam().Island;
    undrawn.Level = GetParam().Level;
    undrawn.Ticks = GetParam().Ticks;
    undrawn.Scene = GetParam().Scene;
    const std::vector<std::string> plain = Play(undrawn);
    ASSERT_NE(plain.front(), plain.back()) << "nothing happened";
    if (!undrawn.Scene.empty()) {
        ASSERT_NE(plain.back().find("\"phase\": \"ended\""), std::string::npos) << "the game was not played to its end";
    }
    TRunOptions drawn = undrawn;
    drawn.Pixels = true;
    TPicture shot;
    int shots = 0;
    drawn.EveryTick = [&](TGameDriver& d, int t) {
        if (t > 1 && d.Form().OmegaScreen1->ReadCanvas(shot)) ++shots;
    };
    std::string where;
    EXPECT_EQ(FirstDifference(plain, Play(drawn), &where), -1) << "drawing changed the game:\n" << where;
    EXPECT_EQ(shots, undrawn.Ticks - 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, DrawingEveryFrame,
                         ::testing::Values(TDrawnLevel{"Flowers", 2, 4, GameTicks},  // stars over found flowers
                                           TDrawnLevel{"Spiders", 1, 7, 1000},        // spiders, torn webs, the tools, the fairy
                                           TDrawnLevel{"Frames", 1, 5, 1000},         // lockers cracking open, frames
                                           TDrawnLevel{"Lesson", 1, 1, 1000},         // Luna's balloon, the guided swaps
                                           TDrawnLevel{"Boss", 1, 21, 1200},          // the monster, its aura, hits
                                           TDrawnLevel{"BonusStage", 2, 11, 1200},    // the animals and the letters
                                           TDrawnLevel{"Roulette", 0, 0, 400, "casino-roulette"},
                                           TDrawnLevel{"SlotMachine", 0, 0, 400, "casino-jackpot"},
                                           TDrawnLevel{"StrengthTester", 0, 0, 400, "casino-hammer"},  // the bell shakes
                                           TDrawnLevel{"WhackAMole", 0, 0, 700, "casino-whackamole"},
                                           TDrawnLevel{"Basketball", 0, 0, 1500, "casino-basketball"}),
                         [](const auto& p) { return std::string(p.param.Name); });
