/*
 * Checks the bonus stage: animals that walk over the field and are shot, the money, tools and
 * letters they carry, the clock, and the result at the end. Tests of the animals go through Stage,
 * which seeds the random source, resets and starts a TBonusAnimals and keeps what OnHit reports.
 * Clicks count between Start and Stop, while Update goes on moving and drawing after Stop. Landed
 * letters fill the slots, and the slots together with the animals give the outcome.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "DrawRecorder.h"
#include "core/RandomSource.h"
#include "play/AcquiredBonusLettersClass.h"
#include "play/BonusAnimalsClass.h"
#include "play/BonusStageResult.h"
#include "play/BonusStageSetup.h"
#include "play/BonusStageTimerClass.h"
#include "play/FlowingBonusLettersClass.h"

namespace {
constexpr auto L = TMouseButton::mbLeft;

// One OnHit report. Pos is the animal's own corner, not the point clicked; Letter is read for
// boLetter only.
struct Hit {
    TPoint Pos;
    TBonusKind Kind;
    int Amount;
    char Letter;
};

// A running stage that records its hits.
struct Stage {
    TBonusAnimals Animals;
    std::vector<Hit> Hits;
    explicit Stage(unsigned seed = 1) {
        // Seeded before Reset and Start, so that whatever is drawn at random from here on repeats
        // from run to run.
        Randomize(seed);
        Animals.Reset();
        // The handler holds this Stage's address, so a Stage must stay where it was made and not
        // be copied or moved.
        Animals.OnHit = [this](TComponent*, TPoint p, TBonusKind k, int a, char c) { Hits.push_back({p, k, a, c}); };
        Animals.Start();
    }
    // Clicks the middle of every alive animal, one click each.
    void ShootAll() {
        // Positions are collected first, because a click changes the states this loop reads.
        // Adding 25 and 15 gives the middle of the 50 x 30 hit box. Where animals overlap, one
        // click can hit several, and the click meant for the next one may then miss.
        std::vector<TPoint> targets;
        for (const TBonusAnimal& a : Animals.Animals())
            if (a.State == TBonusAnimalState::Alive) targets.push_back({int(a.X) + 25, int(a.Y) + 15});
        for (TPoint p : targets) Animals.Click(p.X, p.Y, L);
    }
};
}  // namespace

TEST(BonusAnimals, AccuracyIsHittingShotsOverShotsRounded) {
    Stage s;
    // Hits over shots has no value without shots, so this case is expected to give 0.
    EXPECT_EQ(s.Animals.Accuracy(), 0);  // no clicks at all
    s.Animals.Place(300, 200, TMoveDir::mdLeft);
    s.Animals.Click(10, 10, L);
    EXPECT_EQ(s.Animals.Accuracy(), 0);
    s.Animals.Click(10, 10, L);
    s.Animals.Click(320, 210, L);
    // One hitting shot of three is 33.3, rounded to 33; the next hit makes it two of four, 50.
    EXPECT_EQ(s.Animals.Accuracy(), 33);
    s.Animals.Place(300, 300, TMoveDir::mdLeft);
    s.Animals.Click(320, 310, L);
    EXPECT_EQ(s.Animals.Accuracy(), 50);
    // Right clicks and clicks of a stopped stage are no shots.
    s.Animals.Click(320, 310, TMouseButton::mbRight);
    s.Animals.Stop();
    s.Animals.Click(320, 310, L);
    // The four are the two misses at (10, 10) and the two hits.
    EXPECT_EQ(s.Animals.Shots(), 4);
}

TEST(BonusAnimals, OneClickOnThreeOverlappingAnimalsIsThreeHitsAndOneHittingShot) {
    Stage s;
    s.Animals.Place(300, 200, TMoveDir::mdLeft);
    s.Animals.Place(310, 205, TMoveDir::mdRight, TBonusKind::boMoney, 25);
    s.Animals.Place(320, 210, TMoveDir::mdLeft);
    s.Animals.Place(500, 210, TMoveDir::mdLeft);  // not under the pointer
    // The point lies in the boxes that start at (300, 200), (310, 205) and (320, 210), each 50
    // wide and at least 30 high.
    s.Animals.Click(330, 220, L);
    EXPECT_EQ(s.Animals.AnimalsHit(), 3);
    EXPECT_EQ(s.Animals.HittingShots(), 1);
    EXPECT_EQ(s.Animals.Shots(), 1);
    EXPECT_EQ(s.Animals.Accuracy(), 100);
    // Each hit pays 2 and the money animal adds its own 25, so 31 in all.
    EXPECT_EQ(s.Animals.MoneyTotal(), 3 * 2 + 25);
    ASSERT_EQ(s.Hits.size(), 3u);
    // Hits are reported in the order the animals were placed, so index 1 is the money animal.
    EXPECT_EQ(s.Hits[1].Kind, TBonusKind::boMoney);
    EXPECT_EQ(s.Hits[1].Amount, 25);
    EXPECT_EQ(s.Hits[1].Pos, (TPoint{310, 205}));
    // A hit animal can no longer be hit.
    s.Animals.Click(330, 220, L);
    EXPECT_EQ(s.Animals.AnimalsHit(), 3);
    // The second click finds nothing left to hit but is still a shot: one of two is 50.
    EXPECT_EQ(s.Animals.Accuracy(), 50);
}

TEST(BonusAnimals, HitBoxesIncludeTheirEdgesAndTheHangingIconOfMoneyAndTools) {
    struct Case {
        TBonusKind kind;
        int x, y;
        bool hit;
    };
    // Placed at (300, 200), the box runs to 350 across and 230 down, edges included. Money and
    // tools reach 30 lower, so a broom is hit at 260 and money no longer at 261, while a letter
    // ends at 230 like a plain animal.
    for (const Case& c : {Case{TBonusKind::boScore, 300, 200, true}, Case{TBonusKind::boScore, 350, 230, true},
                          Case{TBonusKind::boScore, 351, 230, false}, Case{TBonusKind::boScore, 320, 231, false},
                          Case{TBonusKind::boLetter, 320, 231, false}, Case{TBonusKind::boBroom, 320, 260, true},
                          Case{TBonusKind::boMoney, 320, 261, false}, Case{TBonusKind::boMoney, 299, 210, false}}) {
        Stage s;
        s.Animals.Place(300, 200, TMoveDir::mdLeft, c.kind, 1, c.kind == TBonusKind::boLetter ? 'B' : '\0');
        s.Animals.Click(c.x, c.y, L);
        EXPECT_EQ(s.Animals.AnimalsHit(), c.hit ? 1 : 0) << int(c.kind) << " " << c.x << "," << c.y;
    }
}

TEST(BonusAnimals, AnimalsCrossTheFieldAndAHitOneFallsOffRaisingDust) {
    Stage s;
    std::vector<TPoint> dust;
    s.Animals.OnFallingPosUpdate = [&](TComponent*, TPoint p) { dust.push_back(p); };
    std::map<double, int> speeds;
    for (int t = 0; t < 400; ++t) {
        s.Animals.Update();
        for (const TBonusAnimal& a : s.Animals.Animals())
            if (a.State == TBonusAnimalState::Alive) {
                // Speeds are the keys, so the size of the map is the number of different speeds
                // seen.
                ++speeds[a.Speed];
                EXPECT_LE(a.Speed, a.Special ? 11.0 : 7.0);
                // An animal is 50 wide: it may stand outside the field on either side, but no
                // further than touching its edge.
                EXPECT_GE(a.X + 50, TBonusAnimals::AreaLeft);
                EXPECT_LE(a.X, TBonusAnimals::AreaRight);
            }
    }
    EXPECT_GT(speeds.size(), 5u);  // varied speeds
    EXPECT_LE(s.Animals.CountAlive(false), 20);
    TBonusAnimal& a = s.Animals.Place(400, 300, TMoveDir::mdLeft);
    s.Animals.Click(420, 310, L);
    // The record is followed by address through the updates, which relies on TBonusAnimals keeping
    // its records in place. The loop ends at the first tick that shows it Free.
    const TBonusAnimal* hit = &a;
    int ticks = 0;
    while (hit->State == TBonusAnimalState::Hit && ticks < 200) {
        s.Animals.Update();
        ++ticks;
    }
    EXPECT_EQ(hit->State, TBonusAnimalState::Free);
    EXPECT_GT(hit->Y, 600);
    ASSERT_FALSE(dust.empty());
    // Dust only near where the fall began.
    for (TPoint p : dust) EXPECT_LE(p.Y, 300 + 130 + 13);
}

TEST(BonusAnimals, EachLetterAtMostOnceAndToolsWithinTheirLimitsAndTheQuestion) {
    for (bool mayAdd : {true, false}) {
        Stage s(11);
        s.Animals.OneLetterPerAnimalsProb = 2;
        s.Animals.OneMagicKeyPerAnimalsProb = 3;
        s.Animals.OneBroomPerAnimalsProb = 3;
        s.Animals.OneAerosolPerAnimalsProb = 3;
        s.Animals.SpecialKindEnabled = true;
        // The answer goes back through the reference. A refusal stops the tools alone: letters and
        // money are expected in both runs.
        s.Animals.OnMayAddToolQuestion = [&](TComponent*, TBonusKind, bool& may) { may = mayAdd; };
        // 3000 ticks are enough to use up the limits, so the counts below are exact and not just
        // upper bounds. Shooting every fifth tick catches carriers before they leave: at 11 px a
        // tick they get 55 px between two rounds.
        for (int t = 0; t < 3000; ++t) {
            s.Animals.Update();
            if (t % 5 == 0) s.ShootAll();
        }
        std::map<char, int> letters;
        std::map<TBonusKind, int> kinds;
        for (const Hit& h : s.Hits) {
            ++kinds[h.Kind];
            if (h.Kind == TBonusKind::boLetter) ++letters[h.Letter];
        }
        EXPECT_EQ(letters.size(), 5u);
        for (auto [c, n] : letters) EXPECT_EQ(n, 1) << c;
        // A letter leaves the pool when it is handed out, which keeps it from coming twice.
        EXPECT_TRUE(s.Animals.LetterPool().empty());
        // With a yes to the question, the limits are two keys, two brooms and one aerosol.
        EXPECT_EQ(kinds[TBonusKind::boMagicKey], mayAdd ? 2 : 0);
        EXPECT_EQ(kinds[TBonusKind::boBroom], mayAdd ? 2 : 0);
        EXPECT_EQ(kinds[TBonusKind::boAerosol], mayAdd ? 1 : 0);
        EXPECT_GT(kinds[TBonusKind::boMoney], 0);
        // A reset rebuilds the pool and the counts.
        s.Animals.Reset();
        EXPECT_EQ(s.Animals.LetterPool().size(), 5u);
        EXPECT_EQ(s.Animals.ToolsHandedOut(TBonusKind::boBroom), 0);
    }
}

// A bonus level's record sets its stage: the length from the time limit, the crowd from the
// spiders, the tool chances from the tools' and the pace from the level kind; fields left at 0
// keep the stage's own values.
TEST(BonusStageSetup, TheLevelRecordSetsLengthCrowdToolsAndPace) {
    struct Case {
        int TimeLimit, MaxSpiders, KeyProb, BroomProb, AerosolProb;
        TLevelKind Kind;
        TBonusStageSetup Want;
    };
    // The lengths fit two fifths of the time limit, rounded and held to 20..120 s: 152 gives 60.8,
    // so 61; 118 gives 47.2, so 47; 10 gives 4, raised to 20; 3600 gives 1440, cut to 120. In the
    // third row 99 spiders are cut to RecordCount, and the broom's 0 keeps the stage's 40.
    const Case cases[] = {
        {152, 0, 0, 0, 0, TLevelKind::lkNormal, {61, 20, 35, 40, 40, 1.0}},
        {118, 10, 50, 55, 60, TLevelKind::lkChallenge, {47, 10, 50, 55, 60, 1.5}},
        {130, 99, 45, 0, 45, TLevelKind::lkAction, {52, TBonusAnimals::RecordCount, 45, 40, 45, 1.25}},
        {10, 0, 0, 0, 0, TLevelKind::lkNormal, {20, 20, 35, 40, 40, 1.0}},      // never shorter than 20 s
        {3600, 0, 0, 0, 0, TLevelKind::lkNormal, {120, 20, 35, 40, 40, 1.0}},  // nor longer than 120 s
    };
    for (const Case& c : cases) {
        TLevelRecord rec;
        rec.Objective = TGameObjective::goBonusStage;
        rec.TimeLimit = c.TimeLimit;
        rec.MaxSpidersOnBoard = c.MaxSpiders;
        rec.OneMagicKeyEveryProb = c.KeyProb;
        rec.OneBroomEveryProb = c.BroomProb;
        rec.OneAerosolEveryProb = c.AerosolProb;
        rec.LevelKind = c.Kind;
        const TBonusStageSetup got = BonusStageSetupOf(rec);
        SCOPED_TRACE(c.TimeLimit);
        EXPECT_EQ(got.Seconds, c.Want.Seconds);
        EXPECT_EQ(got.MaxAnimals, c.Want.MaxAnimals);
        EXPECT_EQ(got.KeyProb, c.Want.KeyProb);
        EXPECT_EQ(got.BroomProb, c.Want.BroomProb);
        EXPECT_EQ(got.AerosolProb, c.Want.AerosolProb);
        EXPECT_DOUBLE_EQ(got.SpeedRatio, c.Want.SpeedRatio);
    }
}

// Applied, the setup is what the stage plays: its clock starts from its seconds and no more
// spiders than its crowd walk at once.
TEST(BonusStageSetup, TheStagePlaysWhatItIsSetTo) {
    for (int crowd : {4, 12}) {
        Stage s;
        TBonusStageTimer timer;
        TBonusStageSetup setup;
        setup.Seconds = 47;
        setup.MaxAnimals = crowd;
        ApplyBonusStageSetup(setup, s.Animals, timer);
        // Reset loads the clock from the set seconds, so it has to follow the setup.
        timer.Reset();
        EXPECT_EQ(timer.TimeLeftMs(), 47000);
        int most = 0;
        for (int t = 0; t < 600; ++t) {
            s.Animals.Update();
            int alive = 0;
            // Special animals are not counted in the crowd and may walk in addition to it.
            for (const TBonusAnimal& a : s.Animals.Animals())
                alive += a.State == TBonusAnimalState::Alive && !a.Special ? 1 : 0;
            most = std::max(most, alive);
        }
        // Equality checks both ways: the crowd limit is not passed, and within 600 ticks it is
        // reached.
        EXPECT_EQ(most, crowd);
    }
}

TEST(BonusStageTimer, RunsDownOnceWithThePointerGoingRound) {
    TBonusStageTimer t;
    // Time is in seconds and is taken over at Reset, as with the 61 further down.
    t.Time = 3;
    t.Reset();
    int fired = 0;
    t.OnTimeUp = [&](TComponent*) { ++fired; };
    for (int i = 0; i < 10; ++i) t.Update();
    EXPECT_EQ(t.TimeLeftMs(), 3000);  // paused until started
    t.Start();
    int ticks = 0;
    while (fired == 0 && ticks < 500) {
        t.Update();
        ++ticks;
    }
    EXPECT_EQ(ticks, 100);  // 3000 / 30
    EXPECT_EQ(t.SecondsText(), "00");
    EXPECT_DOUBLE_EQ(t.TargetAngle(), 360.0);
    EXPECT_EQ(t.Alpha(), 255);
    // Ticks past the end: the handler stays at one call, and the pointer stays at 360 instead of
    // starting another round.
    for (int i = 0; i < 200; ++i) t.Update();
    EXPECT_EQ(fired, 1);
    EXPECT_DOUBLE_EQ(t.Angle(), 360.0);
    t.FadeOut();
    // The fade runs in Update; 30 ticks are enough to bring 255 down to 0.
    for (int i = 0; i < 30; ++i) t.Update();
    EXPECT_EQ(t.Alpha(), 0);
    t.Time = 61;
    t.Reset();
    EXPECT_EQ(t.SecondsText(), "61");
    EXPECT_EQ(t.TimeLeftMs(), 61000);
}

TEST(BonusLetters, SlotsFlightsAndTheWholeWord) {
    EXPECT_EQ(TAcquiredBonusLetters::SlotOf('B'), (TPoint{614, 534}));
    EXPECT_EQ(TAcquiredBonusLetters::SlotOf('S'), (TPoint{740, 538}));
    // A letter outside the word has no slot and gets this point off the screen.
    EXPECT_EQ(TAcquiredBonusLetters::SlotOf('X'), (TPoint{-99, -99}));
    TAcquiredBonusLetters slots;
    int complete = 0;
    slots.OnComplete = [&](TComponent*) { ++complete; };
    TFlowingBonusLetters flights;
    // The slot is filled at the landing, not when the flight starts. The handler refers to slots,
    // which is declared before the flights and so outlives them.
    flights.OnArrive = [&](TComponent*, char c) { slots.Acquire(c); };
    flights.Start('O', {300, 300}, TAcquiredBonusLetters::SlotOf('O'));
    int ticks = 0;
    while (flights.Count() > 0 && ticks < 100) {
        flights.Update();
        ++ticks;
    }
    EXPECT_EQ(ticks, 18);  // 346 px across at 20 a tick: 17 steps and the landing
    EXPECT_TRUE(slots.Acquired('O'));
    slots.Acquire('X');
    for (char c : std::string("BNU")) slots.Acquire(c);
    // O came by its flight, then B, N and U; X was ignored.
    EXPECT_EQ(slots.Count(), 4);
    EXPECT_EQ(complete, 0);
    slots.Acquire('S');
    // Repeated on purpose: a letter already held must not announce the whole word again.
    slots.Acquire('S');
    EXPECT_EQ(complete, 1);
    EXPECT_TRUE(slots.AllAcquired());
}

TEST(BonusStageResult, TheLetterBonusNeedsAllFiveLetters) {
    Stage s;
    TAcquiredBonusLetters letters;
    s.Animals.Place(300, 200, TMoveDir::mdLeft);
    s.Animals.Click(310, 210, L);
    s.Animals.Click(10, 10, L);
    for (char c : std::string("BONU")) letters.Acquire(c);
    // The outcome is worked out from the state at the call, so it is asked for again after the
    // fifth letter. One hit in two shots is 50 and pays 2; four letters add nothing.
    TBonusStageOutcome o = BonusStageOutcome(s.Animals, letters);
    EXPECT_EQ(o.AnimalsHit, 1);
    EXPECT_EQ(o.Accuracy, 50);
    EXPECT_EQ(o.AcquiredMoney, 2);
    EXPECT_EQ(o.BONUSMoney, 0);
    letters.Acquire('S');
    o = BonusStageOutcome(s.Animals, letters);
    EXPECT_EQ(o.BONUSMoney, 250);
    TBonusResultStats stats;
    FillBonusResultStats(stats, o);
    EXPECT_EQ(stats.AnimalsHit, 1);
    EXPECT_EQ(stats.Accuracy, 50);
    EXPECT_EQ(stats.AcquiredMoney(), 2);
    EXPECT_EQ(stats.BONUSMoney, 250);
}

TEST(BonusAnimals, DrawsWalkersByDirectionTheirBonusAndTheTumble) {
    TDrawRecorder rec;
    rec.Add("Walk", 70, 50, 10, 1);
    rec.Add("Tumble", 70, 50, 6, 1);
    rec.Add("Icons", 36, 40, 4, 1);
    Stage s;
    s.Animals.OmgImgList = &rec.Images;
    s.Animals.AnimalImage = "Walk";
    s.Animals.AnimalHitImage = "Tumble";
    s.Animals.BonusImage = "Icons";
    // Left walkers use frames below 5 and right walkers the same ones with 5 added.
    s.Animals.RightDirFrameIdxAdd = 5;
    s.Animals.Stop();
    s.Animals.Place(300, 200, TMoveDir::mdLeft);
    s.Animals.Place(400, 200, TMoveDir::mdRight, TBonusKind::boBroom, 1);
    s.Animals.Update();
    const auto walk = rec.Named("Walk");
    ASSERT_EQ(walk.size(), 2u);
    EXPECT_LT(walk[0].Frame, 5);
    EXPECT_GE(walk[1].Frame, 5);
    // One icon for two walkers: the plain one carries none.
    ASSERT_EQ(rec.Named("Icons").size(), 1u);
    EXPECT_EQ(rec.Named("Icons")[0].Frame, 2);  // the broom
    // Started again just for the click, which a stopped stage would ignore.
    s.Animals.Start();
    s.Animals.Click(310, 210, L);
    s.Animals.Stop();
    rec.Clear();
    s.Animals.Update();
    EXPECT_EQ(rec.Named("Tumble").size(), 1u);
    EXPECT_EQ(rec.Named("Walk").size(), 1u);
}

// At the stage's end the walkers run off to their nearer side and are gone within a couple of
// seconds; this is only what is seen: the walk underneath, and what it draws from the game's
// random source, stays exactly what it would have been.
TEST(BonusAnimals, SentAwayTheWalkersRunOffWithoutTouchingThePlay) {
    TDrawRecorder rec;
    rec.Add("Walk", 70, 50, 10, 1);
    // What a run leaves behind. Final copies the records, because the stage itself ends with the
    // run; Draws counts the random numbers taken after Stop.
    struct TRun {
        std::vector<TBonusAnimal> Final;
        std::uint64_t Draws = 0;
        std::vector<std::vector<double>> Seen;  // the walkers' picture x, tick by tick
    };
    // Both runs start from seed 9 and do the same up to SendAway, so a difference afterwards comes
    // from that call.
    auto run = [&](bool sendAway) {
        TRun r;
        Stage s(9);
        s.Animals.OmgImgList = &rec.Images;
        s.Animals.AnimalImage = "Walk";
        for (int t = 0; t < 150; ++t) s.Animals.Update();  // a crowd walks
        s.Animals.Place(120, 300, TMoveDir::mdRight);  // left of the middle, walking right
        s.Animals.Place(560, 340, TMoveDir::mdLeft);   // right of the middle, walking left
        s.Animals.Stop();
        if (sendAway) s.Animals.SendAway();
        const std::uint64_t before = RandomDraws();
        for (int t = 0; t < 90; ++t) {
            // The recorder is shared by both runs and all ticks, so it is cleared to hold one
            // tick's pictures.
            rec.Clear();
            s.Animals.Update();
            std::vector<double> xs;
            for (const TDrawn& d : rec.Named("Walk")) xs.push_back(d.Call.DstX);
            r.Seen.push_back(xs);
        }
        r.Draws = RandomDraws() - before;
        r.Final.assign(s.Animals.Animals().begin(), s.Animals.Animals().end());
        return r;
    };
    const TRun stay = run(false), away = run(true);
    // Underneath, the same walk.
    EXPECT_EQ(away.Draws, stay.Draws);
    ASSERT_EQ(away.Final.size(), stay.Final.size());
    for (std::size_t i = 0; i < away.Final.size(); ++i) {
        EXPECT_EQ(away.Final[i].State, stay.Final[i].State) << i;
        // X is the walk's own place, which SendAway must leave alone; the running off shows only
        // in the drawn DstX.
        EXPECT_DOUBLE_EQ(away.Final[i].X, stay.Final[i].X) << i;
    }
    // Seen: walkers are still on the field when they stay, none is after running off.
    EXPECT_FALSE(stay.Seen.back().empty());
    // The first tick with no walker drawn; at 30 ms a tick, the 60 allowed are 1.8 s.
    int goneAt = -1;
    for (std::size_t t = 0; t < away.Seen.size() && goneAt < 0; ++t)
        if (away.Seen[t].empty()) goneAt = static_cast<int>(t);
    ASSERT_GE(goneAt, 0) << "walkers are still seen after three seconds";
    EXPECT_LE(goneAt, 60);
    for (std::size_t t = goneAt; t < away.Seen.size(); ++t) EXPECT_TRUE(away.Seen[t].empty()) << t;
    // The two placed ones ran to their nearer sides, against the way they walked.
    ASSERT_GE(away.Seen[0].size(), 2u);
    // Any picture within 3 px will do, so the check does not depend on the drawing order in the
    // crowd.
    const auto near = [](const std::vector<double>& xs, double x) {
        return std::any_of(xs.begin(), xs.end(), [x](double v) { return std::abs(v - x) < 3; });
    };
    // (Pictures 10 px left of the walkers; 3 px a tick to start with, faster and faster.)
    EXPECT_TRUE(near(away.Seen[5], 110 - 34.8));
    // Index 5 is the sixth tick, and 34.8 px in six ticks is 5.8 a tick on average. The walker
    // placed at 560 is drawn from 550 and should be near 584.8; the one at 120 goes from 110 to
    // 75.2.
    EXPECT_TRUE(near(away.Seen[5], 550 + 34.8));
}
