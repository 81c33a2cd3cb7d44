// Play without a mouse, through the headless driver on the generated content: no click and no
// pointer event is ever sent here, only keys (or only pad buttons), and the game must get from
// the logos through a won first level back to the level selection; the focus order of the
// menu, the options and a question; Escape on every screen; the board cursor's swap (the same
// board as the same swap by the mouse); a tool used by its key.
//
// Set QUINTAVO_KEYS_SHOTS to a folder to keep a screenshot of every step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>

#include "../SpineTestSupport.h"
#include "BoardBot.h"
#include "app/frontend/FrontEndParts.h"
#include "app/GameDriver.h"
#include "app/KeyboardPlay.h"
#include "board/BoardTypes.h"
#include "play/LevelSessionClass.h"
#include "play/MagicKeyClass.h"
#include "play/MonsterBossClass.h"
#include "play/WallToolClass.h"
#include "render/LoadingBarClass.h"
#include "render/OmegaImageListClass.h"
#include "render/OmegaScreenClass.h"
#include "render/PictureFile.h"
#include "ui/VolumeBarClass.h"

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
        setup.WindowedOnly = true;  // no screen-mode question after the options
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
    // The first player's name: typed on the keyboard, spelled with the d-pad on a pad.
    ASSERT_TRUE(g.Reach(S::gsAddInitialPlayer));
    d.Ticks(30);
    if (device == TDevice::Keys) {
        d.Type("kim");
    } else {
        // Right: a new "A"; Down turns it on (A B C ...), Up back (from A round to the space);
        // Left takes the last one back: C, A, B.
        for (const char* b : {"dpright", "dpdown", "dpdown", "dpright", "dpright", "dpdown", "dpright", "dpup", "dpleft"})
            d.Pad(std::string("tap ") + b);
    }
    g.Shot("name");
    ASSERT_TRUE(g.Choose("WindowOKButton"));
    ASSERT_TRUE(g.Reach(S::gsMenu));
    EXPECT_EQ(d.State().Find("player")->AsString(), device == TDevice::Keys ? "KIM" : "CAB");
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
    d.Ticks(30);
    g.Press("DOWN");
    d.Tick();
    g.Shot("level-selection");
    EXPECT_EQ(d.State().Find("map")->Find("selected_level")->AsNumber(), 2);
    EXPECT_TRUE(d.State().Find("map")->Find("dots")->At(1).Find("unlocked")->AsBool());
    // Back from the level selection to the map, and from the map to the menu.
    d.Ticks(30);
    g.Press("BACK");
    ASSERT_TRUE(g.Reach(S::gsMap)) << GameSceneName(g.Scene());
    d.Ticks(30);
    g.Press("BACK");
    EXPECT_TRUE(g.Reach(S::gsMenu)) << GameSceneName(g.Scene());
}

// The ids of a Tab walk from the current focus, until it comes round (at most `limit`).
std::vector<std::string> TabWalk(TKeyGame& g, const std::string& key, int limit = 20) {
    std::vector<std::string> seen{g.Focused()};
    for (int i = 0; i < limit; ++i) {
        g.Driver->Key(key);
        g.Driver->Tick();
        if (g.Focused() == seen.front()) break;
        seen.push_back(g.Focused());
    }
    return seen;
}

TPoint Middle(const TJson& focus) {
    const TJson& r = *focus.Find("rect");
    return {int((r.At(0).AsNumber() + r.At(2).AsNumber()) / 2), int((r.At(1).AsNumber() + r.At(3).AsNumber()) / 2)};
}

// Waits for the menu with its buttons standing still.
void OpenMenu(TKeyGame& g) {
    ASSERT_TRUE(g.Reach(S::gsMenu));
    g.Driver->Ticks(60);
}

}  // namespace

TEST(KeyboardPlay, KeysAloneTakeANewPlayerFromTheLogosThroughTheFirstLevel) { PlayFirstLevel(TDevice::Keys); }

TEST(KeyboardPlay, PadButtonsAloneTakeANewPlayerFromTheLogosThroughTheFirstLevel) { PlayFirstLevel(TDevice::Pad); }

TEST(KeyboardPlay, TabWalksTheMenuInReadingOrderAndTheArrowsGoWhereTheyPoint) {
    TKeyGame g(TDevice::Keys, "gsMenu");
    OpenMenu(g);
    // The first key shows the focus where it starts: on Play.
    g.Driver->Key("TAB");
    g.Driver->Tick();
    EXPECT_EQ(g.Focused(), "PlayButton");
    const TJson order = *g.State().Find("focus")->Find("order");
    const std::vector<std::string> forward = TabWalk(g, "TAB");
    // Every button of the menu once, in the order of the screen, then round to the start.
    ASSERT_EQ(forward.size(), order.Size());
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < order.Size(); ++i) expected.push_back(order.At(i).AsString());
    const auto start = std::find(expected.begin(), expected.end(), "PlayButton");
    std::rotate(expected.begin(), start, expected.end());
    EXPECT_EQ(forward, expected);
    for (const char* b : {"PlayButton", "OptionsButton", "HighScoresButton", "ExtrasButton", "ExitButton", "HelpButton"})
        EXPECT_NE(std::find(forward.begin(), forward.end(), b), forward.end()) << b;
    // Shift+Tab walks it backwards.
    std::vector<std::string> backward = TabWalk(g, "SHIFT+TAB");
    std::reverse(backward.begin() + 1, backward.end());
    EXPECT_EQ(backward, forward);
    // Each arrow from Play lands on a place lying that way (or wraps to the far side).
    struct Case {
        const char* Key;
        int Dx, Dy;
    };
    for (const Case& c : {Case{"DOWN", 0, 1}, Case{"UP", 0, -1}, Case{"RIGHT", 1, 0}, Case{"LEFT", -1, 0}}) {
        g.Form().Keyboard->Focus.Focus("PlayButton");
        const TPoint from = Middle(*g.State().Find("focus"));
        g.Driver->Key(c.Key);
        g.Driver->Tick();
        const TJson f = *g.State().Find("focus");
        const TPoint to = Middle(f);
        if (f.Find("id")->AsString() == "PlayButton") continue;  // nothing that way: it stays
        const int along = (to.X - from.X) * c.Dx + (to.Y - from.Y) * c.Dy;
        EXPECT_NE(along, 0) << c.Key << " to " << f.Find("id")->AsString();
    }
    // Return chooses the focused button as a click would: Options opens.
    g.Form().Keyboard->Focus.Focus("OptionsButton");
    g.Driver->Key("RETURN");
    EXPECT_TRUE(g.Reach(S::gsOptions)) << GameSceneName(g.Scene());
}

TEST(KeyboardPlay, TheOptionsTakeTheirCheckBoxesAndVolumeBarsByKeys) {
    TKeyGame g(TDevice::Keys, "gsMenu");
    OpenMenu(g);
    g.Form().Keyboard->Focus.Focus("OptionsButton");
    g.Driver->Key("RETURN");
    ASSERT_TRUE(g.Reach(S::gsOptions));
    g.Driver->Ticks(40);
    g.Driver->Key("TAB");
    g.Driver->Tick();
    const std::vector<std::string> walk = TabWalk(g, "TAB", 40);
    for (const char* want : {"CheckBoxSound", "CheckBoxMusic", "VolumeBar", "VolumeBar#2", "VolumeMinusButton",
                             "VolumePlusButton", "CreditsButton", "WindowOKButton"})
        EXPECT_NE(std::find(walk.begin(), walk.end(), want), walk.end()) << want;
    // The first volume bar: Right raises it by a step, Left lowers it again.
    TOptionsParts& o = g.Form().FrontEnd->Options;
    const bool soundFirst = o.SoundBar.Top <= o.MusicBar.Top;
    TVolumeBar& bar = soundFirst ? o.SoundBar : o.MusicBar;
    g.Form().Keyboard->Focus.Focus("VolumeBar");
    const int before = bar.Position();
    g.Driver->Key(before >= 100 ? "LEFT" : "RIGHT");
    g.Driver->Tick();
    EXPECT_EQ(bar.Position(), before >= 100 ? 90 : before + 10);
    EXPECT_EQ(g.Focused(), "VolumeBar");  // the focus stays on the bar
    g.Driver->Key(before >= 100 ? "RIGHT" : "LEFT");
    g.Driver->Tick();
    EXPECT_EQ(bar.Position(), before);
    // Space on a check box turns it over.
    const bool music = o.Music.Checked;
    g.Form().Keyboard->Focus.Focus("CheckBoxMusic");
    g.Driver->Key("SPACE");
    g.Driver->Tick();
    EXPECT_NE(o.Music.Checked, music);
    // Escape leaves the options for the menu.
    g.Driver->Key("ESC");
    EXPECT_TRUE(g.Reach(S::gsMenu)) << GameSceneName(g.Scene());
}

TEST(KeyboardPlay, AQuestionOffersBothAnswersAndEscapeAnswersNo) {
    TKeyGame g(TDevice::Keys, "gsMenu");
    OpenMenu(g);
    // Escape on the menu asks whether to quit.
    g.Driver->Key("ESC");
    for (int i = 0; i < 60 && g.Scene() != S::gsConfirmWindow; ++i) g.Driver->Tick();
    ASSERT_EQ(g.Scene(), S::gsConfirmWindow);
    g.Driver->Ticks(40);
    // The question starts on its safe answer.
    g.Driver->Key("TAB");
    g.Driver->Tick();
    EXPECT_EQ(g.Focused(), "WindowCancelButton");
    std::vector<std::string> walk = TabWalk(g, "TAB");
    std::sort(walk.begin(), walk.end());
    EXPECT_EQ(walk, (std::vector<std::string>{"WindowCancelButton", "WindowOKButton"}));
    // Left and Right go between the two answers.
    g.Form().Keyboard->Focus.Focus("WindowOKButton");
    g.Driver->Key("RIGHT");
    g.Driver->Tick();
    const std::string right = g.Focused();
    g.Driver->Key("LEFT");
    g.Driver->Tick();
    EXPECT_NE(right, g.Focused());
    // Escape is "no": the game goes on at the menu.
    g.Driver->Key("ESC");
    EXPECT_TRUE(g.Reach(S::gsMenu)) << GameSceneName(g.Scene());
    EXPECT_FALSE(g.Driver->Closed());
}

TEST(KeyboardPlay, EscapeGoesBackOneStepOnEveryScreen) {
    // From the menu into each of its screens by the keys, then Escape: back at the menu.
    {
        TKeyGame g(TDevice::Keys, "gsMenu");
        OpenMenu(g);
        struct Case {
            const char* Button;
            S Screen;
        };
        for (const Case& c : {Case{"OptionsButton", S::gsOptions}, Case{"HighScoresButton", S::gsHighScores},
                              Case{"HelpButton", S::gsHelp}, Case{"ExtrasButton", S::gsExtras},
                              Case{"ChangePlayerLink", S::gsPlayerSelect}, Case{"MenuTrophiesButton", S::gsTrophies}}) {
            g.Driver->Ticks(30);
            g.Form().Keyboard->Focus.Focus(c.Button);
            g.Driver->Key("RETURN");
            ASSERT_TRUE(g.Reach(c.Screen)) << c.Button << ": " << GameSceneName(g.Scene());
            g.Driver->Ticks(40);
            g.Driver->Key("ESC");
            EXPECT_TRUE(g.Reach(S::gsMenu)) << c.Button << ": " << GameSceneName(g.Scene());
        }
    }
    // The map and the garden and the story go back a step each.
    struct Case {
        const char* Start;
        S From, To;
    };
    for (const Case& c : {Case{"map", S::gsMap, S::gsMenu}, Case{"garden", S::gsDidozIsland, S::gsMap},
                          Case{"story", S::gsStory, S::gsMap}}) {
        TKeyGame g(TDevice::Keys, c.Start);
        ASSERT_TRUE(g.Reach(c.From)) << c.Start;
        g.Driver->Ticks(60);
        g.Driver->Key("ESC");
        EXPECT_TRUE(g.Reach(c.To)) << c.Start << ": " << GameSceneName(g.Scene());
    }
    // In a level Escape opens the in-game menu and a second Escape closes it again.
    {
        TKeyGame g(TDevice::Keys, "", 1, 2);
        ASSERT_TRUE(g.Reach(S::gsMainGame, 900));
        g.Driver->Ticks(20);
        g.Driver->Key("ESC");
        ASSERT_TRUE(g.Reach(S::gsInGameMenu)) << GameSceneName(g.Scene());
        g.Driver->Ticks(30);
        g.Driver->Key("ESC");
        EXPECT_TRUE(g.Reach(S::gsMainGame)) << GameSceneName(g.Scene());
        g.Driver->Ticks(5);
        EXPECT_FALSE(g.State().Find("paused")->AsBool());
    }
}

// The board of a level after one swap, made by the cursor or by two clicks.
std::string BoardAfterSwap(bool keys, TSwap& made, std::string& before) {
    TKeyGame g(TDevice::Keys, "", 1, 2, 11);
    if (!g.Reach(S::gsMainGame, 900)) return "no game";
    std::optional<TSwap> s;
    for (int i = 0; i < 300 && !(s = FindSwap(ReadBoard(g.State()))); ++i) g.Driver->Tick();
    if (!s) return "no swap";
    made = *s;
    before = g.State().Find("board")->Dump();
    if (keys) {
        g.CursorTo(s->A);
        g.Driver->Key("RETURN");
        const TJson c = *g.State().Find("board_cursor");
        if (!c.Find("picked")->AsBool()) return "not picked";
        g.Driver->Key(TKeyGame::Towards(s->A, s->B));
    } else {
        g.Driver->Click(CellLeft(s->A.X) + 23, CellTop(s->A.Y) + 23);
        g.Driver->Click(CellLeft(s->B.X) + 23, CellTop(s->B.Y) + 23);
    }
    g.Driver->Ticks(120);
    return g.State().Find("board")->Dump();
}

TEST(KeyboardPlay, TheBoardCursorSwapsAsTheMouseDoes) {
    TSwap byKeys{}, byMouse{};
    std::string before, beforeMouse;
    const std::string keys = BoardAfterSwap(true, byKeys, before);
    const std::string mouse = BoardAfterSwap(false, byMouse, beforeMouse);
    ASSERT_EQ(byKeys.A, byMouse.A);
    ASSERT_EQ(byKeys.B, byMouse.B);
    // The same swap on the same seed: the same board afterwards (the group opened, the cells
    // refilled from the game's random source), and not the board of before.
    EXPECT_EQ(keys, mouse);
    EXPECT_NE(keys, before) << "the swap changed nothing";
}

// Paused, the board hides its lockers, and the board cursor is not left standing over the
// "Paused" sign; it comes back with the lockers.
TEST(KeyboardPlay, TheBoardCursorHidesWhileTheGameIsPaused) {
    TKeyGame g(TDevice::Keys, "", 1, 2);
    ASSERT_TRUE(g.Reach(S::gsMainGame, 1500));
    g.Driver->Ticks(150);
    g.Press("RIGHT");
    g.Driver->Tick();
    ASSERT_TRUE(g.Form().Keyboard->CursorShown);
    auto* canvas = dynamic_cast<TNullCanvas*>(g.Form().OmegaScreen1->Backend());
    ASSERT_NE(canvas, nullptr);
    const TImageListItem* frame = g.Form().OmegaImageList1->Find("FocusFrame");
    ASSERT_NE(frame, nullptr);
    const auto cursorDrawn = [&] {
        canvas->RecordCalls = true;
        g.Driver->Tick();
        canvas->RecordCalls = false;
        return std::any_of(canvas->Calls.begin(), canvas->Calls.end(),
                           [&](const TDrawCall& c) { return c.Texture == frame->Texture; });
    };
    EXPECT_TRUE(cursorDrawn());
    g.Driver->Key("P");
    g.Driver->Ticks(5);
    ASSERT_TRUE(g.Form().LevelSession->Paused);
    EXPECT_FALSE(cursorDrawn()) << "the cursor stands over the paused board";
    g.Driver->Key("P");
    g.Driver->Ticks(5);
    ASSERT_FALSE(g.Form().LevelSession->Paused);
    EXPECT_TRUE(cursorDrawn());
}

TEST(KeyboardPlay, AToolIsTakenByItsKeyAimedWithTheCursorAndUsed) {
    TKeyGame g(TDevice::Keys, "", 1, 2);
    ASSERT_TRUE(g.Reach(S::gsMainGame, 900));
    g.Driver->Ticks(30);
    g.Form().MagicKey->SetStock(3);
    // A closed locker for the key to open.
    TPoint target{0, 0};
    const TCells cells = ReadBoard(g.State());
    for (int y = 1; y <= 10 && target.X == 0; ++y)
        for (int x = 1; x <= 10; ++x)
            if (cells[x][y].Kind == KindLocker && cells[x][y].Color > 0 && !cells[x][y].Web && cells[x][y].State == 0) {
                target = {x, y};
                break;
            }
    ASSERT_NE(target.X, 0);
    g.CursorTo(target);
    g.Driver->Key("1");
    g.Driver->Ticks(10);
    EXPECT_EQ(g.Form().MagicKey->Phase(), TToolPhase::tpCarried);
    // A second press of its key puts it back; a third takes it again.
    g.Driver->Key("1");
    g.Driver->Ticks(30);
    EXPECT_FALSE(g.Form().MagicKey->Phase() == TToolPhase::tpCarried);
    for (int i = 0; i < 60 && g.Form().MagicKey->IsHeld(); ++i) g.Driver->Tick();
    g.Driver->Key("1");
    g.Driver->Ticks(20);
    ASSERT_EQ(g.Form().MagicKey->Phase(), TToolPhase::tpCarried);
    g.Driver->Key("RETURN");
    g.Driver->Ticks(2);
    EXPECT_EQ(g.Form().MagicKey->Stock(), 2);
    g.Driver->Ticks(120);
    const TCells after = ReadBoard(g.State());
    EXPECT_FALSE(after[target.X][target.Y].Kind == KindLocker && after[target.X][target.Y].Color == cells[target.X][target.Y].Color)
        << "the locker under the cursor is still closed";
}

TEST(KeyboardPlay, AHeldStickRepeatsAndAMouseMoveHidesTheFocus) {
    TKeyGame g(TDevice::Pad, "gsMenu");
    OpenMenu(g);
    EXPECT_EQ(g.State().Find("keyboard")->Find("pads")->Size(), 1u);
    // The stick held down walks on by itself after a pause, and stops when let go.
    g.Form().Keyboard->Focus.Focus("PlayButton");
    std::vector<std::string> seen;
    g.Driver->Pad("axis", 0, 0.9);
    for (int i = 0; i < 40; ++i) {
        g.Driver->Tick();
        if (seen.empty() || seen.back() != g.Focused()) seen.push_back(g.Focused());
    }
    g.Driver->Pad("axis", 0, 0);
    EXPECT_GE(seen.size(), 3u) << "the held stick did not repeat";
    const std::string stopped = g.Focused();
    g.Driver->Ticks(30);
    EXPECT_EQ(g.Focused(), stopped);
    EXPECT_TRUE(g.State().Find("focus")->Find("shown")->AsBool());
    // The mouse takes over: the frame hides (the focus keeps its place for the next key).
    g.Driver->Move(10, 10);
    g.Driver->Tick();
    EXPECT_FALSE(g.State().Find("focus")->Find("shown")->AsBool());
    EXPECT_EQ(g.Focused(), stopped);
    // Pulled out: no pad is left.
    g.Driver->Pad("disconnect");
    EXPECT_EQ(g.State().Find("keyboard")->Find("pads")->Size(), 0u);
}

TEST(KeyboardPlay, F12WritesTheScreenIntoThePicturesFolderOrElseTheSaveFolder) {
    spine_test::TempDir pictures;
    struct Case {
        std::string Pictures;  // XDG_PICTURES_DIR
        bool InPictures;
    };
    // A pictures folder that cannot be made (under a plain file): the save folder takes it.
    const std::string blocked = (pictures.Path / "file").string();
    { std::ofstream(blocked) << "x"; }
    for (const Case& c : {Case{pictures.Str(), true}, Case{blocked + "/sub", false}}) {
        setenv("XDG_PICTURES_DIR", c.Pictures.c_str(), 1);
        TDriverSetup setup;
        spine_test::TempDir save;
        setup.ContentDir = std::string(QUINTAVO_BUILD_DIR) + "/";
        setup.SaveDir = save.Str();
        setup.Pixels = true;
        setup.StartScene = "gsMenu";
        TGameDriver d(setup);
        std::string error;
        ASSERT_TRUE(d.Start(error)) << error;
        d.Ticks(3);
        d.Key("F12");
        d.Tick();
        const TJson kb = *d.State().Find("keyboard");
        const std::string file = kb.Find("last_screenshot")->AsString();
        ASSERT_FALSE(file.empty()) << c.Pictures;
        std::error_code ec;
        EXPECT_TRUE(fs::equivalent(fs::path(file).parent_path(),
                                   c.InPictures ? fs::path(c.Pictures) / "Quintavo" : fs::path(save.Str()), ec))
            << file;
        TPicture pic;
        std::string why;
        ASSERT_TRUE(LoadPng(file, pic, why)) << file << ": " << why;
        EXPECT_EQ(pic.Width, 800);
        EXPECT_EQ(pic.Height, 600);
        EXPECT_NE(kb.Find("note")->AsString().find("SAVED"), std::string::npos);
    }
    unsetenv("XDG_PICTURES_DIR");
}
