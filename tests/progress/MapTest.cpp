// The level dots and the map islands: medals from best times, unlocking in order, the
// island counts, the pointer, and what they draw.
#include <gtest/gtest.h>

#include <algorithm>

#include "../play/DrawRecorder.h"
#include "core/GlobalGameTextClass.h"
#include "progress/LevelDotsClass.h"
#include "progress/LevelInfoPanelClass.h"
#include "progress/MapIslandsClass.h"

namespace {
using G = TGameObjective;
using M = TMedalKind;

// Islands 1..5 with `levels` levels each, every one with time limit T.
void Campaign(TLevelDots& d, int levels, int timeLimit = 150) {
    for (int i = 1; i <= 5; ++i)
        for (int l = 1; l <= levels; ++l) d.SetLevelInfo(i, l, G::goTargetFruits, TLevelKind::lkNormal, timeLimit);
}

void ClearLevel(TLevelDots& d, int level, int seconds) {
    d.SetSelIslandLevelIdx(level);
    d.RecordTime(seconds);
}
}  // namespace

TEST(LevelDots, BestTimeGivesTheMedalAndAWorseTimeNeverReplacesIt) {
    TLevelDots d;
    Campaign(d, 21);
    ClearLevel(d, 1, 50);
    ClearLevel(d, 2, 50);
    // Level 3, T = 150: silver up to 98 s, gold up to 60 s.
    EXPECT_EQ(d.Dot(1, 3).SilverReqTime, 98);
    EXPECT_EQ(d.Dot(1, 3).GoldReqTime, 60);
    ClearLevel(d, 3, 100);
    EXPECT_EQ(d.Dot(1, 3).Medal, M::mdBronze);
    ClearLevel(d, 3, 95);
    EXPECT_EQ(d.Dot(1, 3).Medal, M::mdSilver);
    EXPECT_EQ(d.Dot(1, 3).BestTime, 95);
    ClearLevel(d, 3, 120);
    EXPECT_EQ(d.Dot(1, 3).BestTime, 95);
    EXPECT_EQ(d.Dot(1, 3).Medal, M::mdSilver);
    // The selection reports what the dot holds.
    d.SelectDot(3);
    EXPECT_TRUE(d.SelPlayed());
    EXPECT_EQ(d.SelBestTime(), 95);
    EXPECT_EQ(d.SelMedal(), M::mdSilver);
    ClearLevel(d, 3, 60);
    EXPECT_EQ(d.Dot(1, 3).Medal, M::mdGold);
    // A dot never cleared has no medal and reports none.
    d.SelectDot(4);
    EXPECT_FALSE(d.SelPlayed());
    EXPECT_EQ(d.SelMedal(), M::mdNone);
}

TEST(LevelDots, MedalLimitsRoundTheExtendedProductsHalfToEven) {
    struct Case {
        int T, Silver, Gold;
    };
    const Case cases[] = {{10, 6, 4},     {30, 20, 12},   {50, 32, 20},   {90, 58, 36},   {150, 98, 60},
                          {190, 123, 76}, {300, 195, 120}, {350, 227, 140}, {390, 253, 156}, {670, 435, 268},
                          {710, 461, 284}, {750, 487, 300}, {70, 46, 28}};
    TLevelDots d;
    for (const Case& c : cases) {
        d.SetLevelInfo(2, 1, G::goTargetFruits, TLevelKind::lkNormal, c.T);
        EXPECT_EQ(d.Dot(2, 1).SilverReqTime, c.Silver) << c.T;
        EXPECT_EQ(d.Dot(2, 1).GoldReqTime, c.Gold) << c.T;
    }
}

TEST(LevelDots, DotsUnlockInOrderAndGapsCountNothing) {
    TLevelDots d;
    Campaign(d, 21);
    d.SetLevelAbsent(1, 5);  // no file: no dot, a gap in the grid
    EXPECT_EQ(d.LevelCount(1), 20);
    EXPECT_EQ(d.Dot(1, 5).Pos, (TPoint{-99, -99}));
    EXPECT_EQ(d.Dot(1, 8).Pos, (TPoint{84, 295}));   // second row, first column
    EXPECT_EQ(d.Dot(1, 21).Pos, (TPoint{630, 383}));  // third row, last column
    auto unlocked = [&] {
        int n = 0;
        for (int l = 1; l <= 30; ++l) n += d.Dot(1, l).Unlocked ? 1 : 0;
        return n;
    };
    EXPECT_EQ(unlocked(), 1);
    EXPECT_TRUE(d.Dot(1, 1).Unlocked);
    for (int l = 1; l <= 3; ++l) ClearLevel(d, l, 100);
    EXPECT_EQ(unlocked(), 4);
    EXPECT_TRUE(d.Dot(1, 4).Unlocked);
    // Four cleared open dots 1..5, and dot 5 is missing: the dots after a gap stay shut, since
    // unlocking counts cleared levels, not dots.
    ClearLevel(d, 4, 100);
    EXPECT_FALSE(d.Dot(1, 5).Unlocked);
    EXPECT_FALSE(d.Dot(1, 6).Unlocked);
    d.SelectFirstOpenDot();
    EXPECT_EQ(d.SelIslandLevelIdx(), 1);  // nothing open and uncleared: level 1
    // Other islands keep their own count; unlocking follows the current island.
    d.SetIslandIdx(2);
    EXPECT_EQ(unlocked(), 0);
    EXPECT_TRUE(d.Dot(2, 1).Unlocked);
    EXPECT_FALSE(d.Dot(2, 2).Unlocked);
    // Best times go out and come back with medals and unlocking.
    TLevelDots other;
    Campaign(other, 21);
    other.LoadBestTimes(d.BestTimes());
    EXPECT_EQ(other.Dot(1, 4).Medal, M::mdBronze);
    EXPECT_TRUE(other.Dot(1, 5).Unlocked);
}

TEST(LevelDots, IslandCountsPercentagesAndUnlockingTheNextIsland) {
    TLevelDots d;
    for (int l = 1; l <= 14; ++l) d.SetLevelInfo(1, l, G::goTargetFruits, TLevelKind::lkNormal, 100);
    for (int i = 2; i <= 5; ++i)
        for (int l = 1; l <= 3; ++l) d.SetLevelInfo(i, l, G::goTargetFruits, TLevelKind::lkNormal, 100);
    EXPECT_FALSE(d.CanUnlockNextIsland());
    for (int l = 1; l <= 13; ++l) ClearLevel(d, l, 70);
    EXPECT_FALSE(d.CanUnlockNextIsland());
    EXPECT_FALSE(d.IslandCleared());
    EXPECT_EQ(d.IslandPercentages()[0], 93);  // 13 of 14
    ClearLevel(d, 14, 70);
    EXPECT_TRUE(d.CanUnlockNextIsland());
    EXPECT_TRUE(d.IslandCleared());
    EXPECT_EQ(d.FirstUnfinishedIsland(), 2);
    EXPECT_FALSE(d.AllLevelsCleared());
    // With half the levels asked, 7 of 14 are enough.
    TLevelDots half;
    for (int l = 1; l <= 14; ++l) half.SetLevelInfo(1, l, G::goTargetFruits, TLevelKind::lkNormal, 100);
    half.MinReqPercentageToUnlockNewIsland = 0.5;
    for (int l = 1; l <= 6; ++l) ClearLevel(half, l, 70);
    EXPECT_FALSE(half.CanUnlockNextIsland());
    ClearLevel(half, 7, 70);
    EXPECT_TRUE(half.CanUnlockNextIsland());
    // Island 5 has no next island.
    for (int i = 2; i <= 5; ++i) {
        d.SetIslandIdx(i);
        for (int l = 1; l <= 3; ++l) ClearLevel(d, l, 70);
    }
    EXPECT_TRUE(d.IslandCleared());
    EXPECT_FALSE(d.CanUnlockNextIsland());
    EXPECT_TRUE(d.AllLevelsCleared());
    EXPECT_EQ(d.FirstUnfinishedIsland(), 1);
    EXPECT_EQ(d.IslandPercentages()[4], 100);
}

TEST(LevelDots, PointerHoversUnlockedDotsOnlyAndAPressSelects) {
    TLevelDots d;
    Campaign(d, 21);
    int clicks = 0;
    d.OnDotClick = [&](TComponent*) { ++clicks; };
    ClearLevel(d, 1, 100);
    clicks = 0;
    // Dot 3 is locked: nothing under the pointer, a press does nothing.
    const TPoint dot3 = TLevelDots::DotPosition(3);
    d.MouseMove(dot3.X + 10, dot3.Y + 10);
    EXPECT_EQ(d.HoveredDot(), 0);
    d.MouseDown(dot3.X + 10, dot3.Y + 10, TMouseButton::mbLeft);
    EXPECT_EQ(clicks, 0);
    // Dot 2 is open; its whole cursor area counts, edges included.
    const TPoint dot2 = TLevelDots::DotPosition(2);
    d.MouseMove(dot2.X + 68, dot2.Y + 76);
    EXPECT_EQ(d.HoveredDot(), 2);
    EXPECT_DOUBLE_EQ(d.Dot(1, 2).TargetSizeRatio, 1.05);
    d.MouseDown(dot2.X + 68, dot2.Y + 76, TMouseButton::mbLeft);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(d.SelIslandLevelIdx(), 2);
    EXPECT_EQ(d.LastLevel(1), 2);
    EXPECT_DOUBLE_EQ(d.Dot(1, 2).SizeRatio, 1.2);
    // Moving away: the old selection returns to standard size, the selected one keeps its size.
    d.MouseMove(0, 0);
    EXPECT_EQ(d.HoveredDot(), 0);
    EXPECT_DOUBLE_EQ(d.Dot(1, 1).TargetSizeRatio, 1.0);
    EXPECT_DOUBLE_EQ(d.Dot(1, 2).TargetSizeRatio, 1.2);
}

TEST(LevelDots, DrawsLockedAndOpenDotsTheirNumbersAndMedals) {
    TDrawRecorder r;
    r.Add("LevelDot", 68, 76, 6, 1);
    r.Add("LevelSelDotMedal", 30, 34, 1, 3);
    r.Add("GlobalFontWhite", 19, 24, 57, 1);
    TGlobalGameText text;
    text.OmgImgList = &r.Images;
    TLevelDots d;
    d.OmgImgList = &r.Images;
    d.GlobGameText = &text;
    Campaign(d, 21);
    d.SetIslandIdx(3);
    ClearLevel(d, 1, 50);  // gold (T 150: gold up to 60)
    d.SelectDot(2);
    r.Clear();
    d.Draw();
    const auto dots = r.Named("LevelDot");
    // 21 dots, and one glow for the selected dot 2.
    ASSERT_EQ(dots.size(), 22u);
    EXPECT_EQ(dots[0].Frame, 3);  // dot 1: open, the island's look
    EXPECT_EQ(dots[1].Frame, 3);  // dot 2: open (one cleared)
    EXPECT_EQ(dots[2].Frame, 3);  // its glow
    EXPECT_EQ(dots[2].Call.Blend, 2);
    EXPECT_EQ(dots[3].Frame, 0);  // dot 3: locked
    const auto medals = r.Named("LevelSelDotMedal");
    ASSERT_EQ(medals.size(), 1u);
    EXPECT_EQ(medals[0].Frame, 2);
    // Numbers on the two open dots only: "1" and "2", each with its shadow.
    EXPECT_EQ(r.Named("GlobalFontWhite").size(), 4u);
}

TEST(MapIslands, LockedIslandsNeverHoverAndOnlyAHoverSelects) {
    TMapIslands m;
    // Island 2's picture and its second hit area (a point on the map's path).
    m.MouseMove(400, 240);
    EXPECT_EQ(m.HoveredIsland(), 0);
    m.MouseDown(400, 240, TMouseButton::mbLeft);
    EXPECT_EQ(m.SelectedIsland(), 1);
    m.UnlockIsland(2);
    m.MouseMove(82, 401);  // the top-left edge of island 2's second rectangle
    EXPECT_EQ(m.HoveredIsland(), 2);
    m.MouseDown(82, 401, TMouseButton::mbLeft);
    EXPECT_EQ(m.SelectedIsland(), 2);
    // The garden's area never hovers; the sea between islands neither.
    m.MouseMove(400, 420);
    EXPECT_EQ(m.HoveredIsland(), 0);
    m.MouseMove(300, 100);
    EXPECT_EQ(m.HoveredIsland(), 0);
    m.MarkEntered();
    EXPECT_TRUE(m.Entered(2));
    EXPECT_EQ(m.LastIsland, 2);
}

TEST(MapIslands, SelectionRulesAndMissionAnnouncements) {
    TMapIslands m;
    m.UnlockIsland(3);
    m.UnlockIsland(6);  // the garden is not an island of the map
    m.SelectIslandUpTo(2);
    EXPECT_EQ(m.SelectedIsland(), 1);
    EXPECT_EQ(m.HoveredIsland(), 1);
    m.SelectIslandUpTo(4);
    EXPECT_EQ(m.SelectedIsland(), 3);
    m.UnlockIsland(4);
    m.SelectHighestUnlocked();
    EXPECT_EQ(m.SelectedIsland(), 4);
    m.IslandsEntered[0] = true;
    EXPECT_EQ(m.NextMissionToAnnounce(), 4);
    EXPECT_TRUE(m.Announced(3));
    EXPECT_TRUE(m.Announced(4));
    EXPECT_FALSE(m.Announced(1));
    EXPECT_EQ(m.NextMissionToAnnounce(), 0);
}

TEST(MapIslands, DrawsLockedLooksAndGlowsOfTheOpenOnes) {
    TDrawRecorder r;
    for (int i = 1; i <= 5; ++i) r.Add("MapIsland" + std::to_string(i), 147, 171, 2, 1);
    TMapIslands m;
    m.OmgImgList = &r.Images;
    m.UnlockIsland(2);
    m.MouseMove(400, 240);  // over island 2
    for (int k = 0; k < 6; ++k) m.Draw();
    EXPECT_EQ(m.HoverGlow(2), 50);
    EXPECT_EQ(m.HoverGlow(1), 0);
    r.Clear();
    m.Draw();
    // Island 1 (selected): picture, selection pulse, hover glow; island 2: picture and glow.
    const auto one = r.Named("MapIsland1");
    ASSERT_EQ(one.size(), 3u);
    EXPECT_EQ(one[1].Call.Blend, 2);
    EXPECT_EQ(one[1].Call.B, 0);  // yellow
    const auto two = r.Named("MapIsland2");
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1].Call.A, 50);
    for (int i = 3; i <= 5; ++i) {
        const auto locked = r.Named("MapIsland" + std::to_string(i));
        ASSERT_EQ(locked.size(), 1u);
        EXPECT_EQ(locked[0].Frame, 1);
    }
}

TEST(LevelInfoPanel, SaysWhatTheSelectedLevelHolds) {
    TLevelInfoPanel p;
    p.SetInfo(2, 7, G::goSpiderHunt, true, 95, M::mdSilver, TLevelKind::lkAction);
    EXPECT_EQ(p.TitleLine(), "ISLAND 2 LEVEL 7");
    EXPECT_EQ(p.TimeLine(), "BEST TIME 1:35");
    p.SetInfo(2, 8, G::goSpiderHunt, false, 0, M::mdNone, TLevelKind::lkAction);
    EXPECT_EQ(p.TimeLine(), "NOT PLAYED YET");
    // It slides down from its hidden place a step per frame and reports where it is.
    std::vector<int> ys;
    p.OnPanelPosUpdate = [&](TComponent*, TPoint pos) { ys.push_back(pos.Y); };
    p.Show();
    for (int i = 0; i < 60; ++i) p.Update();
    EXPECT_EQ(ys.front(), -39);
    EXPECT_EQ(ys.back(), 10);
    EXPECT_EQ(std::count(ys.begin(), ys.end(), 10), 11);
}
