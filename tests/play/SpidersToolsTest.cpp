// The board services, the spiders and the tools on their own: a board of lockers, a spider
// component and the tools with their events wired to the board as the form wires them.
#include <gtest/gtest.h>

#include "board/GameBoardClass.h"
#include "core/RandomSource.h"
#include "play/AerosolClass.h"
#include "play/BroomClass.h"
#include "play/CrawlingSpidersClass.h"
#include "play/FlowingToolClass.h"
#include "play/HammerEffectClass.h"
#include "play/IncentiveManagerClass.h"
#include "play/WebEffectClass.h"
#include "play/MagicKeyClass.h"

using OK = TTileObjectKind;
using SS = TSpiderState;

namespace {

// Builds a full 10 by 10 board of lockers, cells counted from 1. The colour formula steps by 1
// along x and by 2 along y, modulo 3, so two side-by-side cells never share a colour; only a
// diagonal step such as (1,1) to (2,2) does. Colours stay in 1..3 and fruit codes in 1..5: cell
// (1,1) gets colour 1 and fruit 5.
TBoardData LockerBoard() {
    TBoardData d{};
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            TBoardTile& t = d(x, y);
            t.ObjectKind = OK::okLocker;
            t.LockerColor = static_cast<std::uint8_t>((x + 2 * y) % 3 + 1);
            t.FruitCode = static_cast<std::uint8_t>((x * 3 + y) % 5 + 1);
        }
    return d;
}

// Gives each test a freshly loaded board at a known pixel origin. The pixel sums in the tests rest
// on that origin: with cells of 46 pixels, the centre of column n lies at 215 + 46n - 23.
struct BoardFixture : ::testing::Test {
    TPlaySettingsScope KeepSettings;
    TGameBoard Board;
    void SetUp() override {
        BoardOriginX = 215;
        BoardOriginY = 90;
        // A fixed seed makes the random choices repeat from run to run, so a failure can be
        // reproduced.
        Randomize(1);
        Board.LoadBoard(LockerBoard());
    }
};

// A spider component wired to the board.
struct SpiderFixture : BoardFixture {
    // Declared in the derived fixture, so it is destroyed before Board, which its handlers reach
    // through the captured this.
    TCrawlingSpiders Spiders;
    int Hits = 0;
    void SetUp() override {
        BoardFixture::SetUp();
        // The spiders know nothing of the board object itself: entry cells, web checks and new
        // webs all pass through these handlers, with answers written into the reference
        // parameters.
        Spiders.OnTopBoardPosRequest = [this](TPoint& p) { p = Board.RandomTopCellForSpider(); };
        Spiders.OnTilePossibleToWebQuestion = [this](TPoint p, bool& ok) { ok = Board.CanTakeWeb(p); };
        Spiders.OnPutWeb = [this](TPoint p) { Board.PutWeb(p); };
        Spiders.OnOneSpiderHit = [this](TComponent*) { ++Hits; };
        // The spiders judge the board by this snapshot, so a test that changes which cells are
        // usable has to take it again after loading the board.
        Spiders.TakeBoardSnapshot(Board.BoardData());
    }
    // Puts slot i, counted from 0, straight into a state without the walk in. Cell and target are
    // made equal, in board cells and in pixels, so the spider stands still on its cell with no
    // move left over. The returned reference is the live slot, so later state changes show through
    // it.
    TCrawlingSpiders::TSpider& Place(int i, TPoint cell, SS state) {
        auto& s = Spiders.Spider(i);
        s.State = state;
        s.Cell = s.TargetCell = cell;
        const TPoint p = TCrawlingSpiders::CellPoint(cell);
        s.X = s.TargetX = p.X;
        s.Y = s.TargetY = p.Y;
        return s;
    }
    // Counts the slots in exactly this state. The tests use it for spiders that are leaving, which
    // they add to ActiveCount or check apart from it.
    int Count(SS state) const {
        int n = 0;
        for (int i = 0; i < TCrawlingSpiders::SpiderCount; ++i) n += Spiders.Spider(i).State == state ? 1 : 0;
        return n;
    }
};

}  // namespace

// ---- board services ---------------------------------------------------------------------------

TEST_F(BoardFixture, WebsGoOnlyOnPlainLockersAndFruitsAndDropTheSelection) {
    // Three ways for a cell to refuse a web: a locker holding a special code, an unused cell and a
    // fruit with a worm on it. The fourth, (0,0), lies outside the board, whose cells start at 1.
    Board.Tile({2, 2}).FruitCode = HammerCode;
    Board.Tile({3, 3}).ObjectKind = OK::okUnused;
    Board.Tile({4, 4}).ObjectKind = OK::okFruit;
    Board.Tile({4, 4}).WormState = 1;
    EXPECT_FALSE(Board.CanTakeWeb({2, 2}));
    EXPECT_FALSE(Board.CanTakeWeb({3, 3}));
    EXPECT_FALSE(Board.CanTakeWeb({4, 4}));
    EXPECT_FALSE(Board.CanTakeWeb({0, 0}));
    // The cell is selected first so that PutWeb has a selection to drop.
    Board.TileClicked({5, 5});
    ASSERT_TRUE(Board.Selected());
    Board.PutWeb({5, 5});
    EXPECT_TRUE(Board.HasWebAt({5, 5}));
    EXPECT_FALSE(Board.Selected());
    EXPECT_FALSE(Board.CanTakeWeb({5, 5}));
    Board.PutWeb({2, 2});  // a special object takes no web
    EXPECT_FALSE(Board.HasWebAt({2, 2}));
    EXPECT_EQ(Board.CountWebs(), 1);
    int torn = 0;
    Board.OnWebEffectRequest = [&](TPoint) { ++torn; };
    // The second call finds no web left and must not ask for another tearing effect, hence one
    // request for two calls.
    Board.RemoveWeb({5, 5});
    Board.RemoveWeb({5, 5});
    EXPECT_EQ(torn, 1);
    EXPECT_EQ(Board.CountWebs(), 0);
}

TEST_F(BoardFixture, EatenFruitAsksForTheFairyAfterItsRegrowthTimeAndThenAgain) {
    TBoardTile& t = Board.Tile({3, 4});
    t.ObjectKind = OK::okFruit;
    ASSERT_TRUE(Board.StartWormEating({3, 4}));
    // A fruit that already has its worm refuses a second one.
    EXPECT_FALSE(Board.StartWormEating({3, 4}));
    std::vector<int> asked;
    int tick = 0;
    Board.OnFruitRestoreEffectRequest = [&](TPoint p) {
        EXPECT_EQ(p, (TPoint{3, 4}));
        asked.push_back(tick);
    };
    // Times in milliseconds become ticks here. With a FrameTime of 30, eating takes 10000 / 30 + 1
    // = 334 ticks and regrowth 25000 / 30 rounded up, 834. The literal 117 in the loop is 3500 /
    // 30 rounded up, the gap between two requests, so the loop leaves room for the first request
    // and two repeats.
    const int eat = 10000 / FrameTime + 1, regrow = (25000 + FrameTime - 1) / FrameTime;
    for (tick = 1; tick <= eat + regrow + 2 * 117; ++tick) Board.AdvanceWormTimers();
    // Asking for the fairy changes nothing on the cell: the fruit stays eaten, state 2, and the
    // request repeats until RestoreFruit sets the state to 0 and clears the fairy mark.
    EXPECT_EQ(Board.BoardData()(3, 4).WormState, 2);
    EXPECT_EQ(Board.CountEaten(), 1);
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[1] - asked[0], (3500 + FrameTime - 1) / FrameTime);
    Board.RestoreFruit({3, 4});
    EXPECT_EQ(Board.BoardData()(3, 4).WormState, 0);
    EXPECT_FALSE(Board.FairyRestoreMarked({3, 4}));
}

TEST_F(BoardFixture, AerosolFreesAWormOnlyWhenItsRectangleHoldsTheCellCentre) {
    TBoardTile& t = Board.Tile({2, 2});
    t.ObjectKind = OK::okFruit;
    t.WormState = 1;
    // The centre of cell (2,2): 215 + 92 - 23 = 284 across and 90 + 92 - 23 = 159 down. The first
    // rectangle starts at 285 and misses it by one pixel; the second has its left and top edges
    // exactly on it.
    const int cx = 215 + 2 * 46 - 23, cy = 90 + 2 * 46 - 23;
    std::vector<TPoint> banned;
    Board.OnAFruitWormBanRequest = [&](TPoint p) { banned.push_back(p); };
    Board.WormBanInRect({cx + 1, cy - 20, cx + 40, cy + 20});  // just right of the centre
    EXPECT_TRUE(banned.empty());
    Board.WormBanInRect({cx, cy, cx + 40, cy + 40});  // the edge holds it
    ASSERT_EQ(banned.size(), 1u);
    EXPECT_EQ(Board.BoardData()(2, 2).WormState, 0);
}

TEST_F(BoardFixture, KeyOpensOneClosedLockerAndToolSelectionMarksLockersOnly) {
    int opened = 0;
    Board.OnOpeningLockersEffectRequest = [&](const TBoardData&, const TSimpleObjectArray& m) {
        // Adds up marked cells rather than calls, so an event that opened neighbours as well would
        // push the total above 1.
        opened += CountMarked(m);
        EXPECT_TRUE(m(6, 6));
    };
    Board.OpenLockerWithKey({6, 6});
    EXPECT_EQ(opened, 1);
    Board.Tile({7, 7}).ObjectKind = OK::okFruit;
    EXPECT_FALSE(Board.IsClosedLocker({7, 7}));
    // The cell holds a fruit by now and is no closed locker, yet the tool selection is still set
    // on it. The later call with (0,0) and false clears it.
    Board.SetToolSelection({7, 7}, true);
    EXPECT_TRUE(Board.Selected());
    EXPECT_TRUE(Board.ToolSelection());
    Board.SetToolSelection({0, 0}, false);
    EXPECT_FALSE(Board.Selected());
}

TEST_F(BoardFixture, EntryCellsOnABoardWithoutLockersAreNone) {
    TBoardData d{};
    for (auto& t : d.Cells) t.ObjectKind = OK::okUnused;
    // With a single usable cell the random pick has one possible answer. It lies in row 7, so an
    // entry cell need not be in the top row of the board.
    d(4, 7).ObjectKind = OK::okLocker;
    Board.LoadBoard(d);
    EXPECT_EQ(Board.RandomTopCellForSpider(), (TPoint{4, 7}));
    EXPECT_EQ(Board.RandomTopCellForFairy(), (TPoint{4, 7}));
    d(4, 7).ObjectKind = OK::okUnused;
    Board.LoadBoard(d);
    // A default TPoint is the answer for no entry cell, and callers have to tell it from a real
    // cell.
    EXPECT_EQ(Board.RandomTopCellForSpider(), (TPoint{}));
}

// ---- spiders ----------------------------------------------------------------------------------

TEST_F(SpiderFixture, NoWaveWhenTheBoardAlreadyHoldsItsWebs) {
    Spiders.MaxWebs = 3;
    for (int x = 1; x <= 3; ++x) Board.PutWeb({x, 5});
    // The caller passes in the webs already on the board. Three webs against a MaxWebs of 3 leave
    // no room, so 400 ticks bring no spider.
    Spiders.StartWave(Board.CountWebs());
    for (int i = 0; i < 400; ++i) Spiders.Advance();
    EXPECT_EQ(Spiders.ActiveCount(), 0);
    Board.RemoveWeb({1, 5});
    Spiders.StartWave(Board.CountWebs());
    for (int i = 0; i < 200; ++i) Spiders.Advance();
    // After 200 ticks some of the wave may already be leaving, so those are added to the active
    // ones. Room for one web brings two spiders here: the wave's size is not the number of free
    // webs.
    EXPECT_EQ(Spiders.ActiveCount() + Count(SS::ssDropping) + Count(SS::ssWalkingAway), 2);
}

TEST_F(SpiderFixture, ASpiderSpinningOnAMatchedCellIsKnockedOffAndItsWebNeverAppears) {
    Spiders.StartWave(0);
    Spiders.Reset();
    Spiders.StartHunt(0);
    // Keeps the hunt from sending in spiders of its own, so slot 0 holds only the one placed by
    // hand and can be checked as free at the end.
    Spiders.MaxSpidersOnBoard = 0;
    Place(0, {4, 4}, SS::ssSpinning);
    TSimpleObjectArray m{};
    m(4, 4) = true;
    Spiders.HitOnMarkedCells(m);
    EXPECT_EQ(Spiders.Spider(0).State, SS::ssHit);
    EXPECT_EQ(Hits, 1);
    // Long enough for the fall to end and the slot to be freed. A web still under way would have
    // reached the board through OnPutWeb in this time.
    for (int i = 0; i < 400; ++i) Spiders.Advance();
    EXPECT_FALSE(Board.HasWebAt({4, 4}));
    EXPECT_EQ(Spiders.Spider(0).State, SS::ssFree);
}

TEST_F(SpiderFixture, OnlyLandedSpidersCanBeHit) {
    const SS cases[] = {SS::ssEntering, SS::ssDropping, SS::ssWalkingAway, SS::ssCrawling, SS::ssPausing, SS::ssAnchoring};
    const bool hit[] = {false, false, false, true, true, true};
    // Each state meets both kinds of hit, by marked cell and by a rectangle over the whole 800 by
    // 600 screen, so a spider that is still entering or leaving must withstand both. Reset clears
    // the slot between cases.
    for (int i = 0; i < 6; ++i) {
        Spiders.Reset();
        auto& s = Place(0, {5, 5}, cases[i]);
        TSimpleObjectArray m{};
        m(5, 5) = true;
        Spiders.HitOnMarkedCells(m);
        Spiders.HitInRect({0, 0, 800, 600});
        EXPECT_EQ(s.State == SS::ssHit, hit[i]) << SpiderStateName(cases[i]);
    }
}

TEST_F(SpiderFixture, TwoSpidersNeverSpinOnOneCell) {
    // With 1 a crawling spider takes every chance to spin, and 0 turns pausing off. Only the
    // spider already spinning on the cell can then hold the second one back.
    Spiders.OneWebEveryProb = 1;
    Spiders.OneStoppingEveryProb = 0;
    Spiders.StartHunt(0);
    Spiders.MaxSpidersOnBoard = 0;
    Place(0, {5, 5}, SS::ssSpinning);
    auto& b = Place(1, {5, 5}, SS::ssCrawling);
    Spiders.Advance();
    EXPECT_NE(b.State, SS::ssAnchoring);
    EXPECT_NE(b.State, SS::ssSpinning);
}

TEST_F(SpiderFixture, AShutInSpiderDropsOff) {
    TBoardData d = Board.BoardData();
    // These are the only side neighbours of corner (1,1). Cell (2,2) stays a locker, which shows
    // that a diagonal step is no way out.
    for (TPoint p : {TPoint{2, 1}, TPoint{1, 2}}) d[p].ObjectKind = OK::okUnused;
    Board.LoadBoard(d);
    // Without a new snapshot the spider would still see the open board taken in SetUp and crawl
    // away.
    Spiders.TakeBoardSnapshot(d);
    Spiders.StartHunt(0);
    Spiders.MaxSpidersOnBoard = 0;
    Spiders.OneWebEveryProb = 0;
    Spiders.OneStoppingEveryProb = 0;
    auto& s = Place(0, {1, 1}, SS::ssCrawling);
    Spiders.Advance();
    EXPECT_EQ(s.State, SS::ssDropping);
    EXPECT_EQ(s.Cell, (TPoint{1, 1}));
}

// The web allowance limits webs, never the spiders of a hunt: with its webs all on the board the
// hunt still fills up and its spiders stay to be hunted; spinning eagerly side by side, they
// never spin more than the allowance.
TEST_F(SpiderFixture, AHuntKeepsItsSpidersWhateverItsWebsAndNeverSpinsPastTheAllowance) {
    Spiders.MaxWebs = 2;
    Spiders.MaxSpidersOnBoard = 3;
    Spiders.OneWebEveryProb = 1;
    for (int x = 1; x <= 2; ++x) Board.PutWeb({x, 5});
    Spiders.StartHunt(Board.CountWebs());
    for (int i = 0; i < 200; ++i) Spiders.Advance();
    EXPECT_EQ(Spiders.ActiveCount(), 3);
    // The first 200 ticks let the hunt fill up; these 2000 would show a spider leaving because no
    // web is left to spin.
    for (int i = 0; i < 2000; ++i) Spiders.Advance();
    EXPECT_EQ(Spiders.ActiveCount(), 3);
    EXPECT_EQ(Count(SS::ssDropping) + Count(SS::ssWalkingAway), 0);
    EXPECT_EQ(Board.CountWebs(), 2);

    // Clears the spiders and loads a board without webs, while MaxWebs 2 and the eager spinning
    // stay set for the second half.
    Spiders.Reset();
    Board.LoadBoard(LockerBoard());
    Spiders.MaxSpidersOnBoard = 6;
    Spiders.StartHunt(0);
    for (int i = 0; i < 3000; ++i) {
        Spiders.Advance();
        // Checked after each tick, since six spiders could start webs at the same time. WebsSpun
        // is the spiders' own tally and CountWebs the board's; neither may pass 2.
        ASSERT_LE(Spiders.WebsSpun(), Spiders.WebsAllowed()) << "tick " << i;
        ASSERT_LE(Board.CountWebs(), 2) << "tick " << i;
    }
    EXPECT_EQ(Spiders.WebsSpun(), 2);
    EXPECT_EQ(Spiders.ActiveCount(), 6);
}

// ---- tools ------------------------------------------------------------------------------------

TEST(Tools, PickUpNeedsStockRightClickSendsBackAndAWonToolStopsAtNine) {
    TMagicKey key;
    key.SetStock(0);
    key.MouseMove(50, 200);
    key.MouseDown(50, 200, TMouseButton::mbLeft);
    EXPECT_FALSE(key.IsHeld());
    key.SetStock(1);
    key.MouseDown(50, 200, TMouseButton::mbLeft);
    EXPECT_EQ(key.Phase(), TToolPhase::tpCarried);
    // The right click lands far from the key's place on the wall, and the key goes back without
    // being used, so the stock is still 1 at the end.
    key.MouseDown(400, 300, TMouseButton::mbRight);
    EXPECT_EQ(key.Phase(), TToolPhase::tpReturning);
    for (int i = 0; i < 40; ++i) key.Update();
    EXPECT_EQ(key.Phase(), TToolPhase::tpOnWall);
    EXPECT_EQ(key.Stock(), 1);

    TFlowingTool flow;
    flow.TargetPosX = 32;
    flow.TargetPosY = 192;
    key.SetStock(9);
    // Each landing adds one key. Two flights land, so a stock of 9 would read 11 without the cap.
    flow.OnArrive = [&](TComponent*) { key.AddOne(); };
    flow.StartFromCell({5, 5}, 1);
    flow.StartFromCell({6, 6}, 1);  // the first flight lands at once
    for (int i = 0; i < 40; ++i) flow.Update();
    EXPECT_FALSE(flow.InFlight());
    EXPECT_EQ(key.Stock(), 9);
}

TEST(Tools, KeyOnAnUnusableCellStaysInHandAndABlankCellSendsItBack) {
    TMagicKey key;
    key.SetStock(2);
    bool openable = false, blank = false;
    // The answers are captured by reference, so the test can change what the cell says between two
    // clicks. With both false the key stays in hand and no stock is spent.
    key.OnObjectOpenableAsk = [&](TPoint, bool& o, bool& b) { o = openable, b = blank; };
    key.MouseMove(50, 200);
    key.MouseDown(50, 200, TMouseButton::mbLeft);
    key.MouseDown(300, 300, TMouseButton::mbLeft);
    EXPECT_EQ(key.Phase(), TToolPhase::tpCarried);
    EXPECT_EQ(key.Stock(), 2);
    blank = true;
    key.MouseDown(300, 300, TMouseButton::mbLeft);
    EXPECT_EQ(key.Phase(), TToolPhase::tpReturning);
}

TEST(Tools, BroomStaysInHandWhileStockAndWebsRemain) {
    // One sweep takes the stock from 2 to 1, so stock remains in both rounds and only the number
    // of webs left decides between carrying on and going back.
    for (int websLeft : {0, 2}) {
        TBroom broom;
        broom.SetStock(2);
        broom.OnObjectBroomableAsk = [](TPoint, bool& b, bool&) { b = true; };
        broom.OnWebsLeftQuestion = [&](int& n) { n = websLeft; };
        TPoint swept;
        broom.OnTileBroomingFinished = [&](TPoint p) { swept = p; };
        broom.MouseMove(40, 250);
        broom.MouseDown(40, 250, TMouseButton::mbLeft);
        // The centre of cell (3,2), pixel (330,159). This test sets no board origin itself and
        // counts on 215 and 90 being in effect.
        broom.MouseDown(215 + 46 * 3 - 23, 90 + 46 * 2 - 23, TMouseButton::mbLeft);
        for (int i = 0; i < 30; ++i) broom.Update();
        EXPECT_EQ(swept, (TPoint{3, 2}));
        EXPECT_EQ(broom.Phase(), websLeft > 0 ? TToolPhase::tpCarried : TToolPhase::tpReturning) << websLeft;
    }
}

TEST(Tools, AerosolOverThePanelGoesBackUnusedAndItsCloudGrowsToTheMaximum) {
    TAerosol can;
    can.SetStock(1);
    can.MouseMove(55, 300);
    can.MouseDown(55, 300, TMouseButton::mbLeft);
    can.MouseDown(100, 400, TMouseButton::mbLeft);
    EXPECT_EQ(can.Phase(), TToolPhase::tpReturning);
    EXPECT_EQ(can.Stock(), 1);
    // Gives the can time to get back to the wall; only from there can it be picked up again for
    // the real spray.
    for (int i = 0; i < 40; ++i) can.Update();
    std::vector<TRect> rects;
    can.OnSpraySizeChange = [&](const TRect& r) { rects.push_back(r); };
    can.MouseDown(55, 300, TMouseButton::mbLeft);
    can.MouseDown(400, 300, TMouseButton::mbLeft);
    for (int i = 0; i < 80; ++i) {
        can.MouseMove(400, 300);
        can.Update();
    }
    ASSERT_EQ(rects.size(), 20u);
    EXPECT_EQ(rects.front().Right - rects.front().Left, 0);  // 10 shrunk by 15 a side: not inverted
    // The reported rectangle is the cloud less 15 a side, so 170 means a cloud of 200. Twenty
    // reports from 10 up to 200 fit a growth of 10 a report.
    EXPECT_EQ(rects.back().Right - rects.back().Left, 170);
    EXPECT_EQ(can.Stock(), 0);
    EXPECT_EQ(can.Phase(), TToolPhase::tpOnWall);
}

TEST(Tools, TheHammerStrikesOnceAtItsHitStepAndFadesOut) {
    THammerEffect hammer;
    std::vector<int> hits;
    int tick = 0;
    hammer.OnHit = [&](TPoint cell) {
        EXPECT_EQ(cell, (TPoint{3, 3}));
        hits.push_back(tick);
    };
    hammer.Start({3, 3});
    // The loop steps tick once more before Running turns it away, so tick - 1 is the number of
    // updates made. The fade takes seven of them: 255 - 7 * 30 = 45 is the first value below 60.
    // The limit of 60 only stops a hammer that would not end.
    for (tick = 1; tick <= 60 && hammer.Running(); ++tick) hammer.Update();
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], 17);
    // 25 steps, then 255 down to 60 by 30 a tick.
    EXPECT_EQ(tick - 1, 25 + 7);
}

TEST(Tools, IncentivesOfTheFirstIslandUnlockTheToolsInTurn) {
    TIncentiveManager m;
    // The steps share one manager, so each builds on those before. Island 2 unlocks nothing, and
    // repeating level 4 at the end does not take the aerosol away again.
    const struct { int Island, Level; TToolKind After; } steps[] = {
        {1, 1, TToolKind::toNone}, {2, 5, TToolKind::toNone}, {1, 4, TToolKind::toBroom},
        {1, 5, TToolKind::toBroom}, {1, 7, TToolKind::toAerosol}, {1, 4, TToolKind::toAerosol}};
    for (const auto& s : steps) {
        m.MarkLevel(s.Island, s.Level);
        m.UpdateStage(s.Island, s.Level);
        EXPECT_EQ(m.MaxUnlockedToolKind, s.After) << s.Island << "-" << s.Level;
    }
    // Indexes count from 0: this is island 1, level 7.
    EXPECT_TRUE(m.Completed[0][6]);
}

TEST(Tools, ATornWebFraysForTwelveTicks) {
    TWebEffect web;
    web.Start({2, 2});
    // Eleven ticks leave the web active and the twelfth ends it, so the limit is pinned from both
    // sides.
    for (int i = 0; i < 11; ++i) web.Advance();
    EXPECT_EQ(web.ActiveCount(), 1);
    web.Advance();
    EXPECT_EQ(web.ActiveCount(), 0);
}
