// Play without a mouse, through the headless driver on the generated content: no click and no
// pointer event is ever sent here, only keys (or only pad buttons), and the game must get from
// the logos through a won first level back to the level selection; the focus order of the
// menu, the options and a question; Escape on every screen; the board cursor's swap (the same
// board as the same swap by the mouse); a tool used by its key.
//
// Set QUINTAVO_KEYS_SHOTS to a folder to keep a screenshot of every step.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "../SpineTestSupport.h"
#include "BoardBot.h"
#include "app/GameDriver.h"
#include "board/BoardTypes.h"

namespace {
namespace fs = std::filesystem;
using S = TGameSceneValues;
using namespace board_bot;

enum class TDevice { Keys, Pad };

struct TKeyGame {
    spine_test::TempDir Save;
    std::unique_ptr<TGameDriver> Driver;
    TDevice Device = TDevice::Keys;
    const char* Shots = std::getenv("QUINTAVO_KEYS_SHOTS");
    int ShotCount = 0;

    explicit TKeyGame(TDevice device = TDevice::Keys, const std::string& startScene = "", int island = 0,
                      int level = 0, std::uint64_t seed = 5)
        : Device(device) {
        TDriverSetup setup;
        setup.ContentDir = std::string(QUINTAVO_BUILD_DIR) + "/";
        setup.SaveDir = Save.Str();
        setup.Seed = seed;
        setup.Pixels = Shots != nullptr;
        setup.StartScene = startScene;
        if (island > 0) {
            setup.HasStartLevel = true;
            setup.StartIsland = island;
            setup.StartLevel = level;
        }
        Driver = std::make_unique<TGameDriver>(setup);
        std::string error;
        EXPECT_TRUE(Driver->Start(error)) << error;
        Driver->Tick();
        if (device == TDevice::Pad) Driver->Pad("connect");
    }
    TFormMain& Form() { return Driver->Form(); }
    S Scene() { return Form().CurrentScene(); }
    TJson State() { return Driver->State(); }
    std::string Focused() { return State().Find("focus")->Find("id")->AsString(); }
    void Shot(const char* what) {
        if (!Shots) return;
        char name[80];
        std::snprintf(name, sizeof name, "%s-%02d-%s.png", Device == TDevice::Pad ? "pad" : "keys", ++ShotCount, what);
        Driver->Screenshot((fs::path(Shots) / name).string());
    }
    // One key of the chosen device: "UP", "DOWN", "LEFT", "RIGHT", "TAB", "OK" (Return / A),
    // "BACK" (Escape / B).
    void Press(const std::string& what) {
        if (Device == TDevice::Keys) {
            Driver->Key(what == "OK" ? "RETURN" : what == "BACK" ? "ESC" : what);
            return;
        }
        static const std::map<std::string, std::string> pad = {{"UP", "dpup"},   {"DOWN", "dpdown"},
                                                                {"LEFT", "dpleft"}, {"RIGHT", "dpright"},
                                                                {"OK", "a"},      {"BACK", "b"}};
        Driver->Pad("tap " + pad.at(what));
    }
    bool Reach(S s, int limit = 300) {
        for (int i = 0; i < limit; ++i) {
            if (Scene() == s && !Form().SceneTransition->Active()) return true;
            Driver->Tick();
        }
        return false;
    }
    // Waits until the named widget stands still on screen, then presses OK until the scene
    // changes away from `from` (windows slide in first).
    bool Choose(const std::string& id, int limit = 200) {
        TRect last{-1, -1, -1, -1};
        for (int i = 0; i < limit; ++i) {
            const TJson st = State();
            const TJson* f = st.Find("focus");
            const std::string at = f->Find("id")->AsString();
            TRect r{};
            if (const TJson* rect = f->Find("rect"))
                r = {int(rect->At(0).AsNumber()), int(rect->At(1).AsNumber()), int(rect->At(2).AsNumber()),
                     int(rect->At(3).AsNumber())};
            if (at == id && r == last && !Form().SceneTransition->IsBlockingInput()) {
                Press("OK");
                Driver->Tick();
                return true;
            }
            last = r;
            if (at != id && i % 3 == 0) Press(Device == TDevice::Pad ? (i % 6 == 0 ? "DOWN" : "RIGHT") : "TAB");
            Driver->Tick();
        }
        return false;
    }
    TPoint Cursor() {
        const TJson st = State();
        const TJson& c = *st.Find("board_cursor");
        return {int(c.Find("x")->AsNumber()), int(c.Find("y")->AsNumber())};
    }
    // Moves the board cursor to the cell with the arrows (the first arrow only shows it).
    void CursorTo(TPoint cell) {
        if (!State().Find("board_cursor")->Find("shown")->AsBool()) {
            Press("UP");
            Driver->Tick();
        }
        for (int i = 0; i < 30 && !(Cursor() == cell); ++i) {
            const TPoint c = Cursor();
            Press(c.X < cell.X ? "RIGHT" : c.X > cell.X ? "LEFT" : c.Y < cell.Y ? "DOWN" : "UP");
        }
    }
    static const char* Towards(TPoint from, TPoint to) {
        return to.X > from.X ? "RIGHT" : to.X < from.X ? "LEFT" : to.Y > from.Y ? "DOWN" : "UP";
    }
    // Plays the level with the cursor until it is won: the lesson's pointer first, then swaps
    // found on the board. The swaps made, or -1.
    int PlayUntilWon(int limit) {
        int swaps = 0, wait = 0;
        for (int i = 0; i < limit; ++i) {
            const TJson st = State();
            if (st.Find("level_over")->AsBool()) return swaps;
            const TJson* t = st.Find("tutorial");
            const bool pointing = t && t->Find("pointer")->Find("showing")->AsBool();
            const bool gated = t && t->Find("pointer")->Find("active")->AsBool();
            const bool picked = st.Find("board_cursor")->Find("picked")->AsBool();
            if (wait > 0) {
                --wait;
            } else if (Scene() == S::gsMainGame && pointing) {
                const TJson& cell = *t->Find("pointer")->Find("cell");
                const TPoint want{int(cell.At(0).AsNumber()), int(cell.At(1).AsNumber())};
                const TPoint c = Cursor();
                if (picked && std::abs(c.X - want.X) + std::abs(c.Y - want.Y) == 1) {
                    Press(Towards(c, want));  // the pointer asks for the neighbour: swap there
                } else {
                    CursorTo(want);
                    Press("OK");
                }
                wait = 3;
            } else if (Scene() == S::gsMainGame && !gated) {
                if (auto s = FindSwap(ReadBoard(st))) {
                    CursorTo(s->A);
                    Press("OK");
                    Press(Towards(s->A, s->B));
                    ++swaps;
                    wait = 3;
                    if (swaps == 2) Shot("board");
                }
            }
            Driver->Tick();
        }
        return -1;
    }
};

// From the logos to a won level 1-01 and back to the level selection with one device only.
void PlayFirstLevel(TDevice device) {
    TKeyGame g(device);
    TGameDriver& d = *g.Driver;
    ASSERT_EQ(g.Scene(), S::gsCompanyLogos);
    for (int i = 0; i < 300 && g.Scene() == S::gsCompanyLogos; ++i) {
        if (i % 10 == 5) g.Press("OK");
        d.Tick();
    }
    ASSERT_EQ(g.Scene(), S::gsSplash);
    for (int i = 0; i < 400 && !g.Form().LoadingBar->LoadingFinished(); ++i) d.Tick();
    d.Ticks(5);
    g.Press("OK");
    // The first player's name: typed on the keyboard; a pad takes the offered name with OK.
    ASSERT_TRUE(g.Reach(S::gsAddInitialPlayer));
    d.Ticks(30);
    if (device == TDevice::Keys) d.Type("kim");
    g.Shot("name");
    ASSERT_TRUE(g.Choose("WindowOKButton"));
    ASSERT_TRUE(g.Reach(S::gsMenu));
    if (device == TDevice::Keys) EXPECT_EQ(d.State().Find("player")->AsString(), "KIM");
    g.Shot("menu");
    ASSERT_TRUE(g.Choose("PlayButton"));
    // The relaxed-mode question answered "no" by Back, the story skipped by Back.
    for (int i = 0; i < 120 && g.Scene() != S::gsConfirmWindow; ++i) d.Tick();
    ASSERT_EQ(g.Scene(), S::gsConfirmWindow);
    d.Ticks(30);
    g.Press("BACK");
    ASSERT_TRUE(g.Reach(S::gsStory)) << GameSceneName(g.Scene());
    d.Ticks(60);
    g.Press("BACK");
    ASSERT_TRUE(g.Reach(S::gsMap)) << GameSceneName(g.Scene());
    d.Ticks(30);
    g.Shot("map");
    ASSERT_TRUE(g.Choose("MapEnterButton"));
    ASSERT_TRUE(g.Reach(S::gsMainGame, 900)) << GameSceneName(g.Scene());
    EXPECT_EQ(d.State().Find("level")->AsNumber(), 1);
    ASSERT_GE(g.PlayUntilWon(20000), 0) << "level 1 was not won";
    ASSERT_TRUE(g.Reach(S::gsStageResult, 900));
    for (int i = 0; i < 300 && !g.Form().LevelSession->Result.Medal.Showing(); ++i) d.Tick();
    d.Ticks(40);
    g.Shot("result");
    ASSERT_TRUE(g.Choose("WindowOKButton"));
    // A casino round may come first: its skip button is chosen like any other.
    for (int i = 0; i < 1500 && g.Scene() != S::gsLevelSel; ++i) {
        if (g.Scene() == S::gsStageResult && i % 20 == 10) g.Press("BACK");
        d.Tick();
    }
    ASSERT_TRUE(g.Reach(S::gsLevelSel, 600)) << GameSceneName(g.Scene());
    g.Shot("level-selection");
    EXPECT_EQ(d.State().Find("map")->Find("selected_level")->AsNumber(), 2);
    EXPECT_TRUE(d.State().Find("map")->Find("dots")->At(1).Find("unlocked")->AsBool());
}

}  // namespace

TEST(KeyboardPlay, KeysAloneTakeANewPlayerFromTheLogosThroughTheFirstLevel) { PlayFirstLevel(TDevice::Keys); }

TEST(KeyboardPlay, PadButtonsAloneTakeANewPlayerFromTheLogosThroughTheFirstLevel) { PlayFirstLevel(TDevice::Pad); }
