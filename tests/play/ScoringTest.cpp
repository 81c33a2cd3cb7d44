/*
 * Checks the play-side scoring and the result window: combo items, medal limits, level money,
 * money effects and a flight across the screen. Time passes only through calls, one tick of 30 ms
 * each: combos step in Advance, the money effect in Update, and the medal, stats and flight step
 * while they draw. Sounds are read back from a TSoundLog and drawn images from a TDrawRecorder, so
 * an object needs its image list set before its drawing is checked. Where speeds are random the
 * seed is fixed, and the expectations are ranges that hold for the slowest and the fastest case.
 */
#include <gtest/gtest.h>

#include <map>

#include "DrawRecorder.h"
#include "core/GameFonts.h"
#include "core/GeneralRoutines.h"
#include "core/GlobalGameTextClass.h"
#include "core/RandomSource.h"
#include "play/CombosClass.h"
#include "play/LunaScoringClass.h"
#include "play/MoneyEffectClass.h"
#include "play/ResultMedalClass.h"
#include "play/ResultStatsClass.h"
#include "play/StageResultClass.h"

namespace {
struct Arrival {
    TComboItemKind Kind;
    int Count;
    TPoint Pos;
};

// The seed makes the random flight speeds repeat from run to run. An arrival is recorded through
// the callback, so the size of arrivals tells how many items have reached their slot, not how many
// were created.
struct CombosFixture : ::testing::Test {
    CombosFixture() {
        Randomize(7);
        combos.OnAComboArrive = [this](TComponent*, TComboItemKind k, std::uint8_t n, TPoint p) {
            arrivals.push_back({k, n, p});
        };
    }
    // Forty of these steps make the 1200 ms an item stays on show, which gives 30 ms per step.
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) combos.Advance();
    }
    TCombos combos;
    std::vector<Arrival> arrivals;
    TSoundLog sounds;
};
}  // namespace

TEST_F(CombosFixture, TwoKindsWithFiveOfOneGiveDoubleMatchAndMatchFive) {
    // Five of kind 3 and three of kind 1 trigger two combos from one group: the pair of kinds, and
    // the run of five. The last argument is the number of fruit kinds in play.
    combos.CheckCombo({3, 3, 3, 3, 3, 1, 1, 1}, TPoint{2, 8}, 5);
    ASSERT_EQ(combos.ActiveItems(), 2);
    // Items are numbered from 1, and the double match takes its place before the match-X. Its
    // fruits come in ascending kind order, 1 then 3, although 3 is the more frequent.
    const auto dbl = combos.Item(1);
    EXPECT_EQ(dbl.Kind, TComboItemKind::ciDoubleMatch);
    EXPECT_EQ(dbl.Fruit1, 1);
    EXPECT_EQ(dbl.Fruit2, 3);
    EXPECT_EQ(dbl.Row, 3);  // swapped row 8 prefers the lowest row
    const auto mx = combos.Item(2);
    EXPECT_EQ(mx.Kind, TComboItemKind::ciMatchX);
    EXPECT_EQ(mx.Count, 5);
    EXPECT_EQ(mx.Fruit1, 3);
    // The double match already holds row 3 on this side, so the match-5 goes to row 2.
    EXPECT_EQ(mx.Row, 2);
    EXPECT_EQ(sounds.Count("Combo"), 2);
    // Both start 120 px left of their slots and fly in.
    EXPECT_EQ(mx.Pos.X, mx.Slot.X - 120);
    EXPECT_EQ(mx.Slot, (TPoint{180, 264}));
}

TEST_F(CombosFixture, ReadsTheGroupedCellsOfTheBoardImage) {
    TBoardData board{};
    TSimpleObjectArray grouped{};
    for (int y = 1; y <= 5; ++y) {
        board(2, y).FruitCode = 6;  // plums, out of play with five kinds
        board(3, y).FruitCode = 3;
        grouped(3, y) = true;
    }
    // The hammer is grouped but is no fruit kind. If it counted, kind 3 plus the hammer would make
    // a double match and the check for a single item below would fail.
    board(4, 1).FruitCode = HammerCode;
    grouped(4, 1) = true;
    board(5, 5).FruitCode = 2;  // not grouped
    // FruitKindCount is not a member of the fixture, so the scope object is created before the
    // first write to it.
    TPlaySettingsScope keep;
    FruitKindCount = 5;
    combos.CheckCombo(board, grouped, TPoint{6, 5});
    ASSERT_EQ(combos.ActiveItems(), 1);  // one kind only: no double match
    EXPECT_EQ(combos.Item(1).Kind, TComboItemKind::ciMatchX);
    EXPECT_EQ(combos.Item(1).Count, 5);
    EXPECT_EQ(combos.Item(1).Side, 1);
    EXPECT_EQ(combos.Item(1).Row, 2);
    FruitKindCount = 6;
    for (int y = 1; y <= 5; ++y) grouped(2, y) = true;
    combos.CheckCombo(board, grouped, TPoint{6, 5});
    // The match-5 from the first check is still active, so the total is 1 + 2. Kinds 3 and 6 both
    // have five fruits here, yet one check adds just one match-X.
    EXPECT_EQ(combos.ActiveItems(), 3);  // now the plums count: a double match 3 + 6 and a match-5
    EXPECT_EQ(combos.Item(2).Kind, TComboItemKind::ciDoubleMatch);
    EXPECT_EQ(combos.Item(2).Fruit2, 6);
}

// The upper bound matters as much as the lower one: eight of a kind give no match-X at all, while
// seven give a count of 7.
TEST_F(CombosFixture, MatchXNeedsFourToSevenOfOneKind) {
    struct Case {
        std::vector<int> kinds;
        int expectedCount;  // 0: no match-X
    };
    for (const Case& c : {Case{{2, 2, 2, 2, 2, 2, 2, 2}, 0}, Case{{2, 2, 2}, 0}, Case{{4, 4, 4, 4, 4, 4, 4}, 7},
                          Case{{5, 5, 5, 5}, 4}, Case{{6, 6, 6, 6, 6}, 0}}) {  // kind 6 not in play
        // Without the reset, a match from an earlier case would still be found and would spoil the
        // cases that expect 0.
        combos.Reset();
        combos.CheckCombo(c.kinds, TPoint{8, 1}, 5);
        int found = 0;
        // Items 1 to 6 are the side places; item 7 belongs to the fruit rain and can't hold a
        // match-X.
        for (int i = 1; i <= 6; ++i)
            if (combos.Item(i).State != 0 && combos.Item(i).Kind == TComboItemKind::ciMatchX) found = combos.Item(i).Count;
        EXPECT_EQ(found, c.expectedCount) << c.kinds.size();
    }
}

// Follows State through a whole life: 1 while flying in, 2 while on show, 3 while leaving, and 0
// once the place is free again.
TEST_F(CombosFixture, ItemArrivesPaysAndLeaves) {
    combos.CheckCombo({1, 1, 1, 1}, TPoint{9, 5}, 5);  // right side, row 2
    const auto item = combos.Item(1);
    EXPECT_EQ(item.Slot, (TPoint{647, 244}));
    EXPECT_EQ(item.Pos.X, 647 + 120);
    int flight = 0;
    // The cap of 50 ends the loop if the item never arrives, so the test fails instead of hanging.
    while (arrivals.empty() && flight < 50) {
        combos.Advance();
        ++flight;
    }
    // 120 / 13 is a little over 9, so the fastest item needs 10 ticks; at 10 px per tick it takes
    // 12.
    EXPECT_GE(flight, 10);  // 120 px at 10..13 px per tick
    EXPECT_LE(flight, 12);
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(arrivals[0].Kind, TComboItemKind::ciMatchX);
    EXPECT_EQ(arrivals[0].Count, 4);
    EXPECT_EQ(arrivals[0].Pos, (TPoint{647, 244}));
    EXPECT_EQ(combos.Item(1).State, 2);
    Ticks(39);
    EXPECT_EQ(combos.Item(1).State, 2);
    EXPECT_EQ(combos.Item(1).Alpha, 255);
    Ticks(1);  // 1200 ms shown
    EXPECT_EQ(combos.Item(1).State, 3);
    // Leaving takes no more ticks than flying in did. The arrival count checked next shows that
    // leaving does not fire the callback a second time.
    Ticks(flight);
    EXPECT_EQ(combos.ActiveItems(), 0);
    EXPECT_EQ(arrivals.size(), 1u);
}

TEST_F(CombosFixture, ItemsDrawTheirFruitsAndCaptions) {
    TDrawRecorder rec;
    rec.Add("ComboShine", 120, 120);
    rec.Add("ComboFruit", 50, 50, 6, 1);
    rec.Add("ComboText", 240, 56, 1, 5);
    rec.Add("ComboTextFruitRain", 240, 56);
    combos.OmgImgList = &rec.Images;
    combos.CheckCombo({4, 4, 4, 4, 4, 4, 2}, TPoint{3, 3}, 5);  // double match 2 + 4, match-6 of 4
    // Fourteen fruits with no tick between them start a rain of a single kind, which is why fruit
    // 5 is expected twice in the drawing.
    for (int i = 0; i < 14; ++i) combos.FruitLanded(5);
    rec.Clear();
    combos.Advance();
    combos.Draw();
    std::vector<std::pair<std::string, int>> drawn;
    for (const TDrawn& d : rec.Drawn()) drawn.push_back({d.Name, d.Frame});
    using P = std::pair<std::string, int>;
    // Items draw in index order: double match, match-6, rain. A fruit's frame is its kind minus
    // one, so kinds 2 and 4 give frames 1 and 3. The match-6 caption is frame 2 and the double
    // match caption frame 4, while the rain uses an image of its own.
    EXPECT_EQ(drawn, (std::vector<P>{P{"ComboShine", 0}, P{"ComboFruit", 1}, P{"ComboFruit", 3}, P{"ComboText", 4},
                                     P{"ComboShine", 0}, P{"ComboFruit", 3}, P{"ComboText", 2},
                                     P{"ComboShine", 0}, P{"ComboFruit", 4}, P{"ComboFruit", 4},
                                     P{"ComboTextFruitRain", 0}}));
    // Hidden combos neither move nor draw.
    combos.Visible = false;
    const TPoint before = combos.Item(1).Pos;
    rec.Clear();
    combos.Advance();
    combos.Draw();
    EXPECT_TRUE(rec.Drawn().empty());
    EXPECT_EQ(combos.Item(1).Pos, before);
}

TEST_F(CombosFixture, FourthItemOnASideIsDroppedAndPaysNothing) {
    // Each check puts one item on the same side, taking rows 1, 2 and 3 in turn from the top.
    for (int i = 0; i < 3; ++i) combos.CheckCombo({2, 2, 2, 2}, TPoint{1, 1}, 5);
    EXPECT_EQ(combos.ActiveItems(), 3);
    std::vector<int> rows;
    for (int i = 1; i <= 3; ++i) rows.push_back(combos.Item(i).Row);
    EXPECT_EQ(rows, (std::vector<int>{1, 2, 3}));
    combos.CheckCombo({2, 2, 2, 2}, TPoint{1, 1}, 5);
    EXPECT_EQ(combos.ActiveItems(), 3);
    EXPECT_EQ(sounds.Count("Combo"), 4);  // the sound still plays
    combos.CheckCombo({2, 2, 2, 2}, TPoint{10, 1}, 5);  // the other side has room
    EXPECT_EQ(combos.ActiveItems(), 4);
    // The slowest flight lasts 12 ticks, so 20 are enough for every item to arrive. Five combos
    // were found but four arrive; the dropped one never reaches the callback through which an
    // arrival is reported.
    Ticks(20);
    EXPECT_EQ(arrivals.size(), 4u);
}

TEST_F(CombosFixture, FruitRainNeedsFourteenWithoutAGap) {
    for (int i = 0; i < 13; ++i) {
        combos.FruitLanded(2);
        combos.Advance();
    }
    Ticks(10);  // 300 ms without a fruit breaks the rain
    EXPECT_EQ(combos.RainTotal(), 0);
    for (int i = 0; i < 13; ++i) {
        // Thirteen steps alternate from kind 2, giving seven of kind 2 and six of kind 4. The
        // fourteenth fruit below evens them at 7 and 7, which sets up the tie.
        combos.FruitLanded(i % 2 ? 4 : 2);
        Ticks(9);  // 270 ms gaps do not
    }
    EXPECT_EQ(combos.Item(7).State, 0);
    combos.FruitLanded(4);
    // Place 7 is the rain's own, so it does not compete with the side items. The rain enters from
    // 120 px below its slot, 660 to 540, and the running total restarts at 0 once it has been
    // triggered.
    const auto rain = combos.Item(7);
    EXPECT_EQ(rain.State, 1);
    EXPECT_EQ(rain.Kind, TComboItemKind::ciFruitRain);
    EXPECT_EQ(rain.Fruit1, 2);  // 7 and 7: the smaller kind first
    EXPECT_EQ(rain.Fruit2, 2);  // no kind strictly below: the first again
    EXPECT_EQ(rain.Slot, (TPoint{388, 540}));
    EXPECT_EQ(rain.Pos, (TPoint{388, 660}));
    EXPECT_EQ(combos.RainTotal(), 0);
}

TEST_F(CombosFixture, RainFruitsAreTheTwoMostFrequentKinds) {
    // The counts are five of kind 5, three each of 1 and 3, two of 6 and one of 2, fourteen in
    // all. The second fruit must have a strictly lower count than the first, and the tie at three
    // goes to the smaller kind.
    const int kinds[14] = {5, 5, 5, 5, 5, 1, 1, 1, 3, 3, 3, 6, 6, 2};
    for (int k : kinds) combos.FruitLanded(k);
    EXPECT_EQ(combos.Item(7).Fruit1, 5);
    EXPECT_EQ(combos.Item(7).Fruit2, 1);  // 1 and 3 both have three: the smaller
}

TEST_F(CombosFixture, RewardsFollowTheIslandMoney) {
    combos.SetComboMoneyForIsland(3);
    EXPECT_EQ(combos.MoneyPerFruitCombo, 9);
    // Island 6 is outside the range with its own rate, so the value set for island 3 stays.
    combos.SetComboMoneyForIsland(6);
    EXPECT_EQ(combos.MoneyPerFruitCombo, 9);
    // The returned amount and the amount added to TotalMoneyBonus differ: at a rate of 9, five
    // fruits return 15 but add 45. The double match counts as 6 fruits and the rain as 20,
    // whatever count is passed, returning 18 and 60 and adding 54 and 180.
    EXPECT_EQ(combos.PayCombo(TComboItemKind::ciMatchX, 5), 15);
    EXPECT_EQ(combos.PayCombo(TComboItemKind::ciDoubleMatch, 0), 18);
    EXPECT_EQ(combos.PayCombo(TComboItemKind::ciFruitRain, 0), 60);
    EXPECT_EQ(combos.TotalMoneyBonus, 9 * 5 + 9 * 6 + 9 * 20);
    EXPECT_EQ(TCombos::MoneyEffectPos(TComboItemKind::ciFruitRain, {388, 540}), (TPoint{433, 536}));
    EXPECT_EQ(TCombos::MoneyEffectPos(TComboItemKind::ciMatchX, {175, 137}), (TPoint{179, 133}));
    combos.Reset();
    EXPECT_EQ(combos.TotalMoneyBonus, 0);
}

TEST(ResultMedal, LimitsAndJudgement) {
    TResultMedal medal;
    // Gold is 0.4 and silver 0.65 of the given time. Both limits are inclusive: 120 is still gold
    // and 121 is silver.
    medal.SetLimitsForTime(300);
    EXPECT_EQ(medal.GoldReqTime, 120);
    EXPECT_EQ(medal.SilverReqTime, 195);
    for (auto [t, m] : {std::pair{0, TMedalKind::mdGold}, {120, TMedalKind::mdGold}, {121, TMedalKind::mdSilver},
                        {195, TMedalKind::mdSilver}, {196, TMedalKind::mdBronze}, {300, TMedalKind::mdBronze}}) {
        EXPECT_EQ(medal.Judge(t), m) << t;
        EXPECT_EQ(medal.MedalKind(), m);
    }
    // Silver limits that land on a half: 6.5, 19.5, 32.5; and 190 x 0.65, a hair below 123.5.
    for (auto [t, silver] : {std::pair{10, 6}, {30, 20}, {50, 32}, {190, 123}, {90, 58}, {150, 98}}) {
        medal.SetLimitsForTime(t);
        EXPECT_EQ(medal.SilverReqTime, silver) << t;
    }
    medal.SetLimitsForTime(90);
    EXPECT_EQ(medal.GoldReqTime, 36);
}

TEST(ResultMedal, PopsInLargeAndSettles) {
    TDrawRecorder rec;
    rec.Add("ResultMedals", 80, 80, 1, 3);
    TResultMedal medal;
    medal.OmgImgList = &rec.Images;
    medal.Judge(10);
    medal.Draw();
    EXPECT_TRUE(rec.Drawn().empty());  // not shown before StartShow
    medal.StartShow();
    // The size must dip under 1 before it settles at exactly 1. Starting at 2 makes sure that a
    // recorded minimum below 1 really came from the animation.
    double smallest = 2;
    for (int t = 0; t < 40; ++t) {
        medal.Draw();
        smallest = std::min(smallest, medal.Size());
    }
    EXPECT_LT(smallest, 1.0);
    EXPECT_DOUBLE_EQ(medal.Size(), 1.0);
    const auto d = rec.Named("ResultMedals");
    ASSERT_FALSE(d.empty());
    EXPECT_EQ(d.back().Frame, 2);  // gold
}

TEST(ResultStats, LevelMoneyByKindMedalAndObjective) {
    TResultStats stats;
    using M = TMedalKind;
    struct Case {
        TLevelKind kind;
        TGameObjective objective;
        int bronze, silver, gold;
    };
    // Against the normal gold of 1050, action pays 0.7 and challenge 1.3 of it; silver is about
    // 95% and bronze about 85%. The order of steps shows in the numbers. The level kind applies
    // before rounding: 1365 x 0.85 gives 1160, whereas 893 x 1.3 would give 1161. The monster
    // doubling comes after it: 2 x 893 is 1786, whereas 2100 x 0.85 would be 1785. The halves
    // 892.5 and 997.5 are expected as 893 and 997, so changing the arithmetic type or the rounding
    // can break these values.
    for (const Case& c : {Case{TLevelKind::lkNormal, TGameObjective::goTargetFruits, 893, 997, 1050},
                          Case{TLevelKind::lkAction, TGameObjective::goCollectFruits, 625, 698, 735},
                          Case{TLevelKind::lkChallenge, TGameObjective::goClearTiles, 1160, 1297, 1365},
                          Case{TLevelKind::lkNormal, TGameObjective::goBeatMonster, 1786, 1994, 2100}}) {
        EXPECT_EQ(stats.LevelMoney(2, 4, M::mdBronze, c.kind, c.objective), c.bronze);
        EXPECT_EQ(stats.LevelMoney(2, 4, M::mdSilver, c.kind, c.objective), c.silver);
        EXPECT_EQ(stats.LevelMoney(2, 4, M::mdGold, c.kind, c.objective), c.gold);
        EXPECT_EQ(stats.LevelMoney(2, 4, M::mdNone, c.kind, c.objective), 0);
    }
    // Islands 0 and 6 lie outside the paid range and give 0, even for gold.
    EXPECT_EQ(stats.LevelMoney(0, 1, M::mdGold, TLevelKind::lkNormal, TGameObjective::goTargetFruits), 0);
    EXPECT_EQ(stats.LevelMoney(6, 1, M::mdGold, TLevelKind::lkNormal, TGameObjective::goTargetFruits), 0);
    stats.Island3GeneralGoldMoney = 1575;
    EXPECT_EQ(stats.LevelMoney(3, 1, M::mdGold, TLevelKind::lkNormal, TGameObjective::goTargetFruits), 1575);
    EXPECT_EQ(stats.MoneyRollStepForIsland(3), 60);
    EXPECT_EQ(stats.MoneyRollStepForIsland(1), 40);
}

TEST(ResultStats, TimesAndTheCountingMoney) {
    EXPECT_EQ(FormatPlayingTime(125), "2:05");
    EXPECT_EQ(FormatPlayingTime(59), "0:59");
    EXPECT_EQ(FormatPlayingTime(600), "10:00");

    TDrawRecorder rec;
    rec.Add("NewBestTimeText", 40, 20);
    TSoundLog sounds;
    TResultStats stats;
    stats.OmgImgList = &rec.Images;
    stats.ProgressingMoneyStep = 40;
    stats.SetMoneyBonus(100);
    std::vector<int> shown;
    for (int t = 0; t < 5; ++t) {
        stats.Draw();
        shown.push_back(stats.ShownMoney());
    }
    // The third step would reach 120 and is held at the target of 100; later draws leave it there.
    EXPECT_EQ(shown, (std::vector<int>{40, 80, 100, 100, 100}));
    EXPECT_EQ(sounds.Count("ScoreCount"), 2);  // ticks 1 and 3 of the three that moved

    stats.PlayingTime = 90;
    // The BEST line shows the best after this play: a first clear is a best too.
    struct Case {
        int Best;
        bool NewBest;
        int Shown;
    };
    // BestTime holds the best from before this play, with 0 meaning none yet. A new best must be
    // strictly faster, so equalling 90 shows no banner.
    for (Case c : {Case{0, true, 90}, Case{91, true, 90}, Case{90, false, 90}, Case{60, false, 60}}) {
        stats.BestTime = c.Best;
        rec.Clear();
        stats.Draw();
        EXPECT_EQ(rec.Named("NewBestTimeText").size(), c.NewBest ? 1u : 0u) << c.Best;
        EXPECT_EQ(stats.ShownBestTime(), c.Shown) << c.Best;
    }
}

TEST(ResultStats, LinesCaptionsAndEveryValueRightAligned) {
    TDrawRecorder rec;
    rec.Add("GlobalFontWhite", 19, 24, 57, 1);
    rec.Add("GlobalFontYellow", 19, 24, 57, 1);
    TGlobalGameText text;
    text.OmgImgList = &rec.Images;
    TResultStats stats;
    stats.OmgImgList = &rec.Images;
    stats.GlobGameText = &text;
    stats.Left = 484;
    stats.Top = 293;
    stats.PlayingTime = 125;
    stats.BestTime = 0;
    stats.LevelScore = 987;
    // A step larger than the bonus makes the first draw show the full 1050. With a small step the
    // money line would show a partial amount of another width.
    stats.ProgressingMoneyStep = 5000;
    stats.SetMoneyBonus(1050);
    stats.Draw();
    // White glyphs of each line (shadows are tinted black, captions yellow).
    std::map<int, std::vector<TDrawn>> lines;
    for (const TDrawn& d : rec.Named("GlobalFontWhite"))
        if (d.Call.R == 255) lines[Round(d.Call.DstY)].push_back(d);
    // The number of lines is checked before any lookup, because operator[] on the map adds an
    // empty entry for a missing key.
    ASSERT_EQ(lines.size(), 4u);
    // Half a glyph at scale 0.815, rounded: 10 px high and 8 px wide. Lines are 34 px apart, so
    // the recorded tops are 283, 317, 351 and 385.
    const int hh = Round(0.815 / 2 * 24), hw = Round(0.815 / 2 * 19);
    const auto& time = lines[293 - hh];
    ASSERT_EQ(time.size(), 4u);  // "2:05"
    EXPECT_EQ(time[0].Frame, CharFrame(TGameFontKind::fkAirstripNormal, '2'));
    // Values end at x = 548, which is Left + 64, so a wider text starts further left. The same
    // edge is checked for the money line.
    EXPECT_DOUBLE_EQ(time[0].Call.DstX, 484 + 64 - TextWidth(TGameFontKind::fkAirstripNormal, "2:05", 0, 0.815));
    // A first clear: the best is the time just played, never "-".
    const auto& best = lines[293 + 34 - hh];
    ASSERT_EQ(best.size(), 4u);  // "2:05"
    EXPECT_EQ(best[0].Frame, CharFrame(TGameFontKind::fkAirstripNormal, '2'));
    EXPECT_DOUBLE_EQ(best[0].Call.DstX, time[0].Call.DstX);
    ASSERT_EQ(lines[293 + 68 - hh].size(), 3u);  // "987"
    const auto& money = lines[293 + 102 - hh];
    ASSERT_EQ(money.size(), 4u);
    const int width = TextWidth(TGameFontKind::fkAirstripNormal, "1050", 0, 0.815);
    EXPECT_DOUBLE_EQ(money[0].Call.DstX, 484 + 64 - width);
    std::vector<int> captions;
    for (const TDrawn& d : rec.Named("GlobalFontYellow")) captions.push_back(Round(d.Call.DstX));
    ASSERT_FALSE(captions.empty());
    EXPECT_EQ(captions[0], 484 - 214 - hw);
}

TEST(ResultStats, BonusMoneyRollsUnlessABonusWasWon) {
    TSoundLog sounds;
    TBonusResultStats bonus;
    bonus.ProgressingMoneyStep = 40;
    bonus.SetAcquiredMoney(100);
    bonus.Draw();
    EXPECT_EQ(bonus.ShownMoney(), 40);
    // A won bonus must be set before SetAcquiredMoney, which then shows the whole amount at once.
    // The single counting sound comes from the first draw, before the bonus was set.
    bonus.BONUSMoney = 250;
    bonus.SetAcquiredMoney(100);
    EXPECT_EQ(bonus.ShownMoney(), 100);
    bonus.Draw();
    EXPECT_EQ(bonus.ShownMoney(), 100);
    EXPECT_EQ(sounds.Count("ScoreCount"), 1);
}

TEST(MoneyEffect, RisesFadesAndReusesTheOldest) {
    Randomize(3);
    TDrawRecorder rec;
    rec.Add("MoneyEffect", 16, 20, 11, 1);
    TMoneyEffect fx;
    fx.OmgImgList = &rec.Images;
    // The digit width comes from the 16 px image, so this follows the image list. The spacing
    // expected below is 16 x 0.7 = 11.2 px.
    fx.TakeDigitWidth();
    fx.ScaleFactor = 0.7f;
    fx.Add(100, 200, 45);
    // One update both moves and draws: the text is already 1 px higher, and alpha has dropped from
    // 225 by 2 to 4. Digits use the frame of their own value, so 45 gives frames 4 and 5 after the
    // leading frame 10.
    fx.Update();
    auto d = rec.Drawn();
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0].Frame, 10);
    EXPECT_DOUBLE_EQ(d[0].Call.DstY, 199);
    EXPECT_EQ(d[1].Frame, 4);
    EXPECT_EQ(d[2].Frame, 5);
    EXPECT_NEAR(d[2].Call.DstX - d[1].Call.DstX, 16 * 0.7, 1e-4);
    EXPECT_GE(d[0].Call.A, 221);
    EXPECT_LE(d[0].Call.A, 223);
    // From 225 by 2..4 per tick it ends below 80 within 37..73 ticks.
    int ticks = 1;
    // The count starts at 1 for the update already made. The fade covers 145 steps of alpha: 145 /
    // 4 rounds up to 37 ticks and 145 / 2 to 73.
    while (fx.ActiveCount() > 0 && ticks < 100) {
        fx.Update();
        ++ticks;
    }
    EXPECT_GE(ticks, 37);
    EXPECT_LE(ticks, 73);
    // Five more than the 20 places; the extra ones take over places in use rather than growing the
    // list.
    for (int i = 0; i < 25; ++i) fx.Add(i, 0, i);
    EXPECT_EQ(fx.ActiveCount(), 20);
}

TEST(LunaScoring, FliesInTurnsAndLeaves) {
    TLunaScoring luna;
    std::vector<TPoint> path;
    luna.OnPosUpdate = [&](TComponent*, int x, int y) { path.push_back({x, y}); };
    luna.Start();
    double minX = 1e9, maxVX = -1e9;
    int ticks = 0;
    while (luna.Flying() && ticks < 1000) {
        luna.Draw();
        ++ticks;
        // The draw itself can end the flight, so the position, speed and angle are checked only
        // while it is still going on.
        if (!luna.Flying()) break;
        minX = std::min(minX, luna.Pos().X);
        maxVX = std::max(maxVX, luna.Velocity().X);
        // Y grows downwards, so a speed of -7 or less means she keeps rising throughout, even
        // while she turns sideways.
        EXPECT_LE(luna.Velocity().Y, -7.0);
        EXPECT_GE(luna.Angle(), -55.0);
        EXPECT_LE(luna.Angle(), 55.0);
    }
    EXPECT_FALSE(luna.Flying());
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path[0], (TPoint{840, 388}));
    EXPECT_GT(maxVX, 0.1);  // she brakes and turns back for a moment
    EXPECT_DOUBLE_EQ(luna.Scale(), 0.65);
    EXPECT_LT(ticks, 200);
}

TEST(StageResult, SoundsMedalPopAndLuna) {
    TSoundLog sounds;
    TStageResult result;
    // A time of 100 puts the limits at 40 and 65, so the 30 judged next is gold and the 90 used
    // later is bronze.
    result.Medal.SetLimitsForTime(100);
    result.Medal.Judge(30);
    result.Open(false, true);
    result.WindowMoved(235, 119);
    // The parts keep fixed offsets from the window corner: the medal 43 px right, the stats 174 px
    // down, the button 119 px right and 309 px down.
    EXPECT_EQ(result.Medal.Left, 278);
    EXPECT_EQ(result.Stats.Top, 293);
    EXPECT_EQ(result.OKButtonPos(), (TPoint{354, 428}));
    result.WindowShown();
    EXPECT_EQ(sounds.Played, (std::vector<std::string>{"NotifyHigh", "Bells"}));
    EXPECT_TRUE(result.Luna.Flying());
    int ticks = 0;
    // Showing the window does not show the medal yet; its delay runs on the draws of the contents.
    while (!result.Medal.Showing() && ticks < 100) {
        result.DrawContents();
        ++ticks;
    }
    EXPECT_EQ(ticks, 15);  // 450 ms

    sounds.Played.clear();
    result.Medal.Judge(90);
    result.Open(false, false);  // the island 1 boss level: no flight
    result.WindowShown();
    EXPECT_EQ(sounds.Played, (std::vector<std::string>{"NotifyLow"}));
    EXPECT_FALSE(result.Luna.Flying());

    sounds.Played.clear();
    // The medal is still the bronze one, yet the high sound plays, so in this mode the sound does
    // not follow the medal. No flight starts either, although the second argument is true.
    result.Open(true, true);
    result.WindowShown(true);
    EXPECT_EQ(sounds.Played, (std::vector<std::string>{"NotifyHigh"}));
    EXPECT_FALSE(result.Luna.Flying());
}
