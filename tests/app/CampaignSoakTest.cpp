// The campaign played level after level through the headless driver on the generated content:
// a bot starts each level from the level selection, plays it (the board by the state, the
// bonus stage's animals where the state puts them), passes the result window and any casino
// round, and must come back to the level selection with the next dot open. After every level:
// no scene hangs, no level is left over, money and total score only grow, and the player's
// file holds the clear.
#include <gtest/gtest.h>

#include <string>

#include "../SpineTestSupport.h"
#include "BoardBot.h"
#include "DriverTestSupport.h"
#include "app/GameDriver.h"
#include "board/BoardTypes.h"
#include "core/BinaryIO.h"
#include "core/GeneralRoutines.h"
#include "play/LevelSessionClass.h"
#include "progress/LevelDotsClass.h"
#include "progress/MapIslandsClass.h"
#include "progress/NameListClass.h"
#include "progress/SavedProgressClass.h"
#include "ui/GameButtonClass.h"

namespace {
using S = TGameSceneValues;
using namespace board_bot;

// No scene may last longer than this (a level's play is the longest: its tube runs out first).
constexpr int StallTicks = 30 * 60 * 6;

struct TCampaign {
    spine_test::TempDir Save;
    std::unique_ptr<TGameDriver> Driver;
    long long SceneSince = 0;
    S LastScene = S::gsMap;
    std::string Trail;  // the scenes passed through, for the failure messages

    TCampaign() {
        TDriverSetup setup;
        setup.ContentDir = std::string(QUINTAVO_BUILD_DIR) + "/";
        setup.SaveDir = Save.Str();
        // With seeds 11 and 15 this bot does not break the last frame of level 1-5 within the
        // stall bound: it moves only while the whole board stands still, and there the board
        // keeps opening, matching and settling (the game goes on; only the bot's frame hunting
        // falls short). Seeds 12 to 14 and 16 play through.
        setup.Seed = 13;
        setup.StartScene = "map";
        Driver = std::make_unique<TGameDriver>(setup);
        std::string error;
        EXPECT_TRUE(Driver->Start(error)) << error;
        Driver->Tick();
        LastScene = Scene();
    }
    TFormMain& Form() { return Driver->Form(); }
    S Scene() { return Form().CurrentScene(); }
    // One frame; false when the scene has not changed for too long.
    bool Tick() {
        Driver->Tick();
        if (Scene() != LastScene) {
            LastScene = Scene();
            SceneSince = Driver->TickCount();
            Trail += std::string(" ") + GameSceneName(LastScene);
        }
        return Driver->TickCount() - SceneSince < StallTicks;
    }
    bool Settled(S s) { return Scene() == s && !Form().SceneTransition->Active(); }
    // Clicks a button once it stands still; false when it never shows.
    bool Button(const std::string& name, int limit = 200) {
        return driver_test::ClickButtonWhenStill(*Driver, name, limit);
    }
    bool StillButton(const std::string& name, TRect& last) {
        const TVisibleControl* b = Form().LastVisibleControls.FindEnabledButton(name);
        if (!b) return false;
        const bool still = b->Rect == last && !Form().SceneTransition->IsBlockingInput();
        last = b->Rect;
        return still && Driver->ClickButton(name);
    }
    void ClickDot(int level) {
        const TPoint p = Form().LevelDots->Dot(Form().LevelDots->IslandIdx(), level).Pos;
        Driver->Move(p.X + 20, p.Y + 20);
        Driver->Tick();
        Driver->Click(p.X + 20, p.Y + 20);
        Driver->Tick();
    }
    TSavedProgress SavedRecord() {
        TBytes data;
        TSavedProgress r;
        const std::string name = GetSaveFileName(Form().NameList->CurrentName());
        if (ReadFileBytes((Save.Path / name).string(), data)) r.FromBytes(data);
        return r;
    }

    // From the scene after the level's start to the level selection: plays the board or the
    // bonus stage, closes the result and skips the casino. A message when it goes wrong.
    std::string PlayToLevelSelection(int maxTicks, S arrival = S::gsLevelSel) {
        int wait = 0;
        TRect okRect{-1, -1, -1, -1}, skipRect{-1, -1, -1, -1};
        for (int i = 0; i < maxTicks; ++i) {
            if (!Tick()) {
                const TJson st = Driver->State();
                int busy = 0;
                for (const auto& column : ReadBoard(st))
                    for (const TCell& cell : column) busy += cell.State != 0 && cell.State != StateUnused;
                return "stalled in " + std::string(GameSceneName(Scene())) + ";" + Trail + "; objective " +
                       st.Find("objective")->Dump(-1) + " " + st.Find("objective_progress")->Dump(-1) + " time " +
                       st.Find("time")->Dump(-1) + " cells not idle " + std::to_string(busy) +
                       (st.Find("boss") ? " boss " + st.Find("boss")->Dump(-1) : std::string());
            }
            const S s = Scene();
            if (s == arrival && Settled(arrival)) return "";
            if (s == S::gsTimeUp) return "the bot ran out of time;" + Trail;
            if (wait > 0) {
                --wait;
                continue;
            }
            if (StillButton("CasinoSkipButton", skipRect)) {
                wait = 5;
                continue;
            }
            // The result window, and a trophy or an incentive announced over it.
            if ((s == S::gsStageResult || s == S::gsNewTrophy || s == S::gsNewIncentive) &&
                StillButton("WindowOKButton", okRect)) {
                wait = 5;
                continue;
            }
            const TJson state = Driver->State();
            if (s == S::gsMainGame) {
                const TJson* t = state.Find("tutorial");
                const TJson* pointer = t ? t->Find("pointer") : nullptr;
                if (pointer && pointer->Find("showing")->AsBool()) {
                    const TJson& cell = *pointer->Find("cell");
                    const int x = static_cast<int>(cell.At(0).AsNumber()), y = static_cast<int>(cell.At(1).AsNumber());
                    Driver->Move(CellLeft(x) + 23, CellTop(y) + 23);
                    Driver->Click(CellLeft(x) + 23, CellTop(y) + 23);
                    wait = 3;
                } else if (!(pointer && pointer->Find("active")->AsBool())) {
                    // Framed cells first while frames are left to break.
                    TMarks frames{};
                    bool anyFrame = false;
                    for (int x = 1; x <= 10; ++x)
                        for (int y = 1; y <= 10; ++y)
                            anyFrame |= frames[x][y] = Form().LevelSession->LockerFrames()(x, y);
                    // On a boss level, the columns the boss stands under: falling fruits hit it.
                    if (const TJson* boss = state.Find("boss"); boss && boss->Find("point") && !anyFrame) {
                        const int bx = static_cast<int>(boss->Find("point")->At(0).AsNumber());
                        const int column = (bx - BoardOriginX) / TilePixels + 1;
                        for (int x = column - 1; x <= column + 1; ++x)
                            for (int y = 1; y <= 10; ++y)
                                if (x >= 1 && x <= 10) anyFrame = frames[x][y] = true;
                    }
                    // A uni fruit, hammer or multi bubble never matches: one that stands on a
                    // frame is clicked away first, or that frame stays for good.
                    const TCells board = ReadBoard(state);
                    const bool framesLeft = Form().LevelSession->LockerFramesLeft() > 0;
                    if (auto c = framesLeft ? FindClickObject(board, &frames) : std::nullopt) {
                        Driver->Click(CellLeft(c->X) + 23, CellTop(c->Y) + 23);
                        wait = 3;
                    } else if (auto sw = FindSwap(board, anyFrame ? &frames : nullptr)) {
                        Driver->Click(CellLeft(sw->A.X) + 23, CellTop(sw->A.Y) + 23);
                        Driver->Click(CellLeft(sw->B.X) + 23, CellTop(sw->B.Y) + 23);
                        wait = 3;
                    } else if (auto obj = FindClickObject(board)) {
                        Driver->Click(CellLeft(obj->X) + 23, CellTop(obj->Y) + 23);
                        wait = 3;
                    }
                }
            } else if (s == S::gsBonusStage) {
                const TJson* bonus = state.Find("bonus");
                const TJson* animals = bonus ? bonus->Find("animals") : nullptr;
                for (std::size_t k = 0; animals && k < animals->Size(); ++k) {
                    const TJson& a = animals->At(k);
                    const int x = static_cast<int>(a.Find("point")->At(0).AsNumber());
                    const int y = static_cast<int>(a.Find("point")->At(1).AsNumber());
                    if (a.Find("state")->AsString() == "alive" && x > 180 && x < 780 && y > 0 && y < 600) {
                        Driver->Click(x, y);
                        wait = 8;
                        break;
                    }
                }
            }
        }
        return "no level selection within " + std::to_string(maxTicks) + " ticks;" + Trail;
    }

    int Money() { return static_cast<int>(Driver->State().Find("money")->AsNumber()); }
    int TotalScore() { return static_cast<int>(Driver->State().Find("total_score")->AsNumber()); }
};

}  // namespace

TEST(CampaignSoak, TheBotPlaysIslandOneAndABonusStageBackToTheLevelSelectionEveryTime) {
    TCampaign g;
    TGameDriver& d = *g.Driver;
    ASSERT_TRUE(g.Settled(S::gsMap));
    int money = g.Money(), total = g.TotalScore();

    // Plays one level from the level selection (or, for the first, from the map's Enter) and
    // checks what every cleared level must leave behind.
    auto playLevel = [&](int island, int level, bool fromMap, S arrival = S::gsLevelSel) {
        SCOPED_TRACE("level " + std::to_string(island) + "-" + std::to_string(level));
        g.Trail.clear();
        if (fromMap) {
            ASSERT_TRUE(g.Button("MapEnterButton"));
        } else {
            ASSERT_TRUE(g.Settled(S::gsLevelSel));
            g.ClickDot(level);
            ASSERT_EQ(g.Form().LevelDots->SelIslandLevelIdx(), level);
            ASSERT_TRUE(g.Button("LevelSelPlayButton"));
        }
        for (int i = 0; i < 200 && g.Scene() != S::gsObjectiveInfo; ++i) ASSERT_TRUE(g.Tick());
        ASSERT_EQ(g.Scene(), S::gsObjectiveInfo) << g.Trail;
        const TJson start = d.State();
        EXPECT_EQ(start.Find("island")->AsNumber(), island);
        EXPECT_EQ(start.Find("level")->AsNumber(), level);
        EXPECT_FALSE(start.Find("level_over")->AsBool()) << "the last level's end hangs on";
        const std::string trouble = g.PlayToLevelSelection(30 * 60 * 8, arrival);
        ASSERT_EQ(trouble, "");
        const TJson state = d.State();
        // The level is over and booked: its result closed, nothing of it left running.
        EXPECT_FALSE(state.Find("stage_result")->Find("open")->AsBool());
        EXPECT_EQ(state.Find("level_session")->Find("round_clear")->AsString(), "result");
        const TJson& map = *state.Find("map");
        if (arrival == S::gsMap) {
            EXPECT_EQ(map.Find("selected_island")->AsNumber(), island);
        } else {
            EXPECT_EQ(map.Find("dots_island")->AsNumber(), island);
            EXPECT_EQ(map.Find("selected_level")->AsNumber(), level + 1);
            EXPECT_TRUE(map.Find("dots")->At(static_cast<std::size_t>(level)).Find("unlocked")->AsBool());
        }
        EXPECT_GT(map.Find("dots")->At(static_cast<std::size_t>(level - 1)).Find("best_time")->AsNumber(), 0);
        const int nowMoney = g.Money(), nowTotal = g.TotalScore();
        EXPECT_GE(nowMoney, money);
        EXPECT_GT(nowTotal, total);
        money = nowMoney;
        total = nowTotal;
        const TSavedProgress saved = g.SavedRecord();
        EXPECT_TRUE(saved.Cleared(island, level));
        EXPECT_GT(saved.BestTime(island, level), 0);
        EXPECT_EQ(saved.Money, nowMoney);
        EXPECT_EQ(saved.TotalScore, nowTotal);
    };

    // Island 1 from its first level on.
    playLevel(1, 1, true);
    for (int level = 2; level <= 8; ++level) {
        if (HasFatalFailure()) return;
        playLevel(1, level, false);
    }
    if (HasFatalFailure()) return;

    // The all-cleared test mode through the menu's Play: island 1's boss level, then island 2's
    // bonus stage, each from its level selection.
    ASSERT_TRUE(g.Button("LevelSelMapButton"));
    ASSERT_TRUE(g.Button("MapMenuButton"));
    for (int i = 0; i < 200 && !g.Settled(S::gsMenu); ++i) g.Tick();
    ASSERT_TRUE(g.Settled(S::gsMenu));
    g.Form().AllClearedTestMode = true;
    ASSERT_TRUE(g.Button("PlayButton"));
    for (int i = 0; i < 200 && !g.Settled(S::gsMap); ++i) {
        if (g.Scene() == S::gsConfirmWindow) g.Button("WindowNoButton");
        g.Tick();
    }
    ASSERT_TRUE(g.Settled(S::gsMap));
    ASSERT_TRUE(g.Button("MapEnterButton"));
    for (int i = 0; i < 200 && !g.Settled(S::gsLevelSel); ++i) g.Tick();
    playLevel(1, 21, false, S::gsMap);
    if (HasFatalFailure()) return;
    g.Form().MapIslands->SelectIslandUpTo(2);
    g.Tick();
    ASSERT_EQ(d.State().Find("map")->Find("selected_island")->AsNumber(), 2);
    ASSERT_TRUE(g.Button("MapEnterButton"));
    for (int i = 0; i < 200 && !g.Settled(S::gsLevelSel); ++i) g.Tick();
    // Every level cleared: a clear that is not the last level leads back to the map.
    playLevel(2, 11, false, S::gsMap);
}
