/*
 * Checks the boss fight by stepping Update, 30 ms a tick: the walk between two edges, the attempt
 * to absorb with its preparing, absorbing and finishing, and how hits cancel it, cost energy and
 * beat the boss. What the boss works with is joined to it here by handlers: falling fruits ask
 * whether they touch it, and the aura's peak takes time from the tube and sends out the energy
 * stream.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../board/BoardTestKit.h"
#include "DrawRecorder.h"
#include "board/FallingFruitsClass.h"
#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"
#include "play/BossAbsorption.h"
#include "play/MonsterAuraClass.h"
#include "play/MonsterBossClass.h"
#include "play/PlaySetUp.h"
#include "play/TubeTimerClass.h"

namespace {
// A point inside the walking hit area of a bird at its start (495, 440), facing left.
constexpr TPoint BirdBelly{560, 480};

// Ticks until the boss reaches the state (or the limit).
int TicksUntil(TMonsterBoss& b, TMonsterState s, int limit = 2000) {
    // Ticks first and looks afterwards, so a boss already in the state still takes a tick and the
    // smallest answer is 1; -1 means the limit ran out.
    for (int i = 1; i <= limit; ++i) {
        b.Update();
        if (b.State() == s) return i;
    }
    return -1;
}

std::unique_ptr<TMonsterBoss> Bird() {
    // Seeded before Reset, so that the random wait before the first attempt repeats from run to
    // run.
    Randomize(7);
    auto b = std::make_unique<TBirdBoss>();
    b->Reset();
    return b;
}
}  // namespace

TEST(Boss, EachBossStartsAtItsRightEdgeWalkingLeftAndTurnsAtItsEdges) {
    TBirdBoss bird;
    TLizardBoss lizard;
    TKongBoss kong;
    TFishBoss fish;
    TLionBoss lion;
    TMonsterBoss* all[] = {&bird, &lizard, &kong, &fish, &lion};
    const int tops[] = {440, 460, 420, 430, 420};
    for (int k = 0; k < 5; ++k) {
        TMonsterBoss& b = *all[k];
        // The array must keep the order of the MonsterKind values, 0 to 4, which tops follows too.
        EXPECT_EQ(static_cast<int>(b.MonsterKind()), k);
        b.Reset();
        // With attacks on, an attempt could stop the walk before it reaches the edge.
        b.SetAttacks(false);
        EXPECT_EQ(b.RoundedPos(), (TPoint{b.MaxRightPos, tops[k]}));
        const int span = b.MaxRightPos - b.MaxLeftPos;
        // The walk is one pixel a tick, so span ticks end exactly on the left edge; the next one
        // turns the boss and already moves it 1 px right.
        for (int i = 0; i < span; ++i) b.Update();
        EXPECT_EQ(b.RoundedPos().X, b.MaxLeftPos);
        b.Update();
        EXPECT_EQ(b.Direction(), TMoveDir::mdRight);
        EXPECT_EQ(b.RoundedPos().X, b.MaxLeftPos + 1);
    }
}

TEST(Boss, AnAttemptPreparesFacesAbsorbsAndFinishesOnTime) {
    auto b = Bird();
    int started = 0, finished = 0;
    b->OnStartAbsorbing = [&](TComponent*) { ++started; };
    b->OnFinishAbsorbing = [&](TComponent*) { ++finished; };
    // The first period is 10000..14000 ms: 334..467 ticks.
    const int toFacing = TicksUntil(*b, TMonsterState::msFacing);
    EXPECT_GE(toFacing, 334);
    EXPECT_LE(toFacing, 467);
    EXPECT_EQ(b->Phase(), TAbsorbPhase::apPreparing);
    EXPECT_EQ(finished, 1);  // the attempt's start fades any aura
    EXPECT_EQ(TicksUntil(*b, TMonsterState::msAbsorbing), 99);  // 3000 ms, counting the tick it began
    EXPECT_EQ(started, 1);
    // 7000 / 30 is 233.3, so the 234th tick is the first past it; in the same way the finishing
    // takes 3500 / 30 = 116.7, so 117.
    EXPECT_EQ(TicksUntil(*b, TMonsterState::msFacing), 234);  // 7000 ms
    EXPECT_EQ(b->Phase(), TAbsorbPhase::apFinishing);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(TicksUntil(*b, TMonsterState::msWalking), 117);  // 3500 ms
    EXPECT_EQ(b->Phase(), TAbsorbPhase::apNone);
}

TEST(Boss, HitsWhilePreparingCancelOnlyAtHitsToCancelPlusOne) {
    struct Case {
        int hitsToCancel, hits;
        bool cancelled;
    };
    for (const Case& c : {Case{2, 2, false}, Case{2, 3, true}, Case{0, 1, true}, Case{99999, 40, false}}) {
        auto b = Bird();
        b->SetEnergy(100);
        b->Reset();
        b->HitsToCancelAbsorbAttempt = c.hitsToCancel;
        ASSERT_GT(TicksUntil(*b, TMonsterState::msFacing), 0);
        ASSERT_EQ(b->Phase(), TAbsorbPhase::apPreparing);
        const TPoint p = b->RoundedPos();
        // The boss stands wherever the attempt caught it, so the hit point is taken from its
        // place.
        for (int i = 0; i < c.hits; ++i) EXPECT_TRUE(b->Hit(p.X + 100, p.Y + 60, false));
        EXPECT_EQ(b->CurrentEnergy(), 100 - c.hits) << c.hitsToCancel << " " << c.hits;
        // With 2 to cancel, the second hit leaves it preparing and the third sends it walking;
        // with 0 the first one does. The cancelling hit costs energy like the others.
        EXPECT_EQ(b->Phase(), c.cancelled ? TAbsorbPhase::apNone : TAbsorbPhase::apPreparing)
            << c.hitsToCancel << " " << c.hits;
        EXPECT_EQ(b->State(), c.cancelled ? TMonsterState::msWalking : TMonsterState::msFacing);
    }
}

TEST(Boss, FruitsFallingIntoAnAbsorbingBossAreSwallowedAndCostItNothing) {
    auto b = Bird();
    ASSERT_GT(TicksUntil(*b, TMonsterState::msAbsorbing), 0);
    const int energy = b->CurrentEnergy();
    b->MoveTo(450, 440);  // under columns 6 to 9 of the board
    TFallingFruits fruits;
    std::vector<int> grounded;
    fruits.OnGroundHit = [&](int, int column) { grounded.push_back(column); };
    int touches = 0;
    fruits.OnMonsterHitCheck = [&](TComponent*, TPoint p, bool& hitting, bool& absorbing) {
        // Hit still answers true while the boss absorbs, though it then costs no energy; the
        // second flag tells the fruits that they are swallowed.
        hitting = b->Hit(p.X, p.Y, false);
        absorbing = hitting && b->IsAbsorbing();
        touches += hitting ? 1 : 0;
    };
    // Columns 7 and 8 fall into the boss; column 1 lands beside it.
    const TBoardData board = BoardFrom(AllOpened(), FruitStripes());
    fruits.Start(board, MaskOf({{7, 9}, {8, 9}, {1, 9}}), 0);
    for (int i = 0; i < 200 && fruits.IsBusy(); ++i) { fruits.Advance(); fruits.Draw(); }
    EXPECT_EQ(touches, 2);
    // A swallowed fruit gives no ground hit, so column 1 is the only one reported.
    EXPECT_EQ(grounded, std::vector<int>{1});
    EXPECT_EQ(b->CurrentEnergy(), energy);
    EXPECT_TRUE(b->IsAbsorbing());
}

TEST(Boss, ASteadyRainOfHitsKeepsTheBossWalking) {
    auto b = Bird();
    b->SetEnergy(1000);
    b->Reset();
    // A hit every 300 ticks (9 s): the attempt timer never reaches 10 s.
    for (int t = 1; t <= 3000; ++t) {
        b->Update();
        ASSERT_EQ(b->State(), TMonsterState::msWalking) << "tick " << t;
        if (t % 300 == 0) {
            EXPECT_GT(b->AttemptTimer(), 0);
            // With true as the last argument the hit counts wherever it is, since (0, 0) is far
            // outside the boss. It sets the attempt timer back to 0, and 300 x 30 = 9000 ms stays
            // below the shortest wait.
            ASSERT_TRUE(b->Hit(0, 0, true));
            EXPECT_EQ(b->AttemptTimer(), 0);
        }
    }
    EXPECT_EQ(b->CurrentEnergy(), 990);
}

TEST(Boss, EnergyOneWinsAtTheFirstHitAndLaterHitsDoNothing) {
    auto b = Bird();
    b->SetEnergy(1);
    b->Reset();
    int dead = 0, grounded = 0;
    b->OnDead = [&](TComponent*) { ++dead; };
    b->OnDeadGrounded = [&](TComponent*) { ++grounded; };
    EXPECT_FALSE(b->Hit(10, 10, false));  // outside its area: no touch, no hit
    EXPECT_EQ(dead, 0);
    EXPECT_FALSE(b->Hit(BirdBelly.X, BirdBelly.Y, false));  // it touches, but the boss is beaten now
    // False did not mean a miss here, so the defeat has to be learnt from OnDead or IsDead.
    EXPECT_EQ(dead, 1);
    EXPECT_TRUE(b->IsDead());
    EXPECT_FALSE(b->Hit(BirdBelly.X, BirdBelly.Y, true));
    EXPECT_EQ(dead, 1);
    // It sinks 2.2 px a tick from 440 to 480 and reports once.
    for (int i = 0; i < 30; ++i) b->Update();
    EXPECT_EQ(b->RoundedPos().Y, 480);
    // 40 px at 2.2 a tick is 18.2, so the 19th tick lands; the ticks after it must not report
    // again.
    EXPECT_EQ(grounded, 1);
    b->DisappearMoveStep = 10;
    b->Leave();
    // From 480 to 700 is 220 px, 22 ticks at 10 each; the rest show that it stays there.
    for (int i = 0; i < 40; ++i) b->Update();
    EXPECT_EQ(b->RoundedPos().Y, 700);
}

TEST(Boss, FruitAreasFollowStanceAndDirection) {
    auto b = Bird();  // at (495, 440), walking left
    struct Case {
        int x, y;
        bool left, right, facing;
    };
    // Walking left: x in [443, 724], y >= 466; right: [471, 757]; facing: [448, 752], y >= 470.
    for (const Case& c : {Case{443, 466, true, false, false}, Case{442, 500, false, false, false},
                          Case{724, 500, true, true, true}, Case{757, 500, false, true, false},
                          Case{600, 465, false, false, false}, Case{600, 469, true, true, false}}) {
        b->Reset();
        EXPECT_EQ(b->InFruitArea(c.x, c.y), c.left) << c.x << "," << c.y;
        b->MoveTo(494, 440);
        // Without attacks it walks on to the edge and turns. It is then put back at (495, 440), so
        // that the direction alone differs from the first check.
        b->SetAttacks(false);
        for (int i = 0; i < 400 && b->Direction() == TMoveDir::mdLeft; ++i) b->Update();
        b->MoveTo(495, 440);
        EXPECT_EQ(b->InFruitArea(c.x, c.y), c.right) << c.x << "," << c.y;
    }
    // Reset also turns the attacks on again, which the wait for msFacing needs.
    b->Reset();
    ASSERT_GT(TicksUntil(*b, TMonsterState::msFacing), 0);
    b->MoveTo(495, 440);
    EXPECT_TRUE(b->InFruitArea(448, 470));
    EXPECT_FALSE(b->InFruitArea(447, 470));
    EXPECT_FALSE(b->InFruitArea(600, 469));
}

TEST(Boss, SprayHeldOverTheBossCostsOneEnergyEveryFiveTicks) {
    auto b = Bird();
    const TRect over{520, 450, 560, 520};   // left in [495, 677], inside 440..574
    const TRect beside{300, 450, 340, 520};
    for (int i = 0; i < 20; ++i) b->SprayOver(beside);
    EXPECT_EQ(b->CurrentEnergy(), 60);
    for (int i = 0; i < 20; ++i) b->SprayOver(over);
    // 20 ticks at one energy in five take 4 from the 60.
    EXPECT_EQ(b->CurrentEnergy(), 56);
}

TEST(Boss, TheAuraPeaksFifteenTicksAfterItStartsAndStealsTimeUpToTheLimit) {
    Randomize(3);
    TTubeTimer tube;
    SetUpTimeTube(tube);
    tube.Time = 100;
    tube.Start();
    // The tube must be counting and not paused before the wait for 70 s, as that loop has no tick
    // limit of its own.
    for (int i = 0; i < 200 && tube.State() != TTimeTubeState::Counting; ++i) tube.Update();
    tube.Paused = false;
    while (tube.ElapsedSeconds() < 70) tube.Update();
    TBirdBoss boss;
    boss.Reset();
    TMonsterAura aura;
    TAbsorbedEnergy energy;
    int peaks = 0;
    aura.OnAuraPeak = [&](TComponent*) {
        ++peaks;
        AbsorbFromTube(tube, energy, boss);
    };
    aura.Start();
    int ticks = 0;
    while (aura.State() == TAuraState::Swelling && ticks < 100) {
        aura.Update();
        ++ticks;
    }
    EXPECT_EQ(ticks, 15);
    EXPECT_EQ(peaks, 1);
    EXPECT_EQ(aura.Alpha(), 190);  // 10 + 15 x 12
    EXPECT_TRUE(energy.Emitting());
    // 30 s left, 60 stolen: the clock runs to the limit and stops there.
    for (int i = 0; i < 40; ++i) tube.Update();
    // 70 + 60 would be 130, but the clock is held at its 100 s.
    EXPECT_EQ(tube.ElapsedSeconds(), 100);
    EXPECT_FALSE(tube.Running());
    EXPECT_EQ(tube.ElapsedMs(), 100000);
}

TEST(Boss, TheStreamTakesTheColourOfTheTimeLeftAndFlowsToTheBoss) {
    struct Case {
        int left;
        TEnergyColor col;
    };
    // Both sides of each border: 78 and above is green, 41 to 77 yellow, 40 and below red.
    for (const Case& c : {Case{100, TEnergyColor::ecGreen}, Case{78, TEnergyColor::ecGreen},
                          Case{77, TEnergyColor::ecYellow}, Case{41, TEnergyColor::ecYellow},
                          Case{40, TEnergyColor::ecRed}, Case{0, TEnergyColor::ecRed}})
        EXPECT_EQ(EnergyColorFor(c.left), c.col) << c.left;
    Randomize(5);
    TAbsorbedEnergy e;
    e.SetSource({749, 150});
    e.SetTarget({567, 455});
    e.Emit();
    int most = 0;
    for (int i = 0; i < 200; ++i) {
        e.Update();
        most = std::max(most, e.ActiveCount());
    }
    // 1750 / 30 makes about 58 particles, so the first ones arrive while the last are still being
    // sent, and about 51 fly at once; 40 leaves room for spread. The last is home after some 110
    // ticks, well within 200.
    EXPECT_GE(most, 40);  // about 51 ticks on the way, one new particle a tick for 1750 ms
    EXPECT_EQ(e.ActiveCount(), 0);
}

TEST(Boss, BossesDrawTheirStanceFromTheirOwnPictures) {
    TDrawRecorder rec;
    for (const char* n : {"LizardWalk", "LizardFront", "LizardAbsorb", "LizardBeaten", "LizardShadow"})
        rec.Add(n, 190, 150, 12, 1);
    TLizardBoss b;
    b.OmgImgList = &rec.Images;
    b.Reset();
    b.Update();
    EXPECT_EQ(rec.Named("LizardWalk").size(), 1u);
    EXPECT_EQ(rec.Named("LizardShadow").size(), 1u);
    b.SetEnergy(1);
    b.Reset();
    b.Hit(0, 0, true);
    // Cleared after the fatal hit, or the walking picture drawn earlier would still be counted.
    rec.Clear();
    b.Update();
    EXPECT_EQ(rec.Named("LizardBeaten").size(), 1u);
    EXPECT_TRUE(rec.Named("LizardWalk").empty());
}
