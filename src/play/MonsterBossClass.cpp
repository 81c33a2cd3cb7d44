/*
 * Drives a boss through walking, preparing, absorbing, finishing and dying, one tick per Update,
 * and draws it at the end of that tick. FState selects movement, hit areas and pictures, while
 * FPhase tells apart the two facing stages, before and after absorbing. Hit and SprayOver come
 * from outside between ticks and may cancel an attempt or kill the boss. Changes are reported
 * through events, raised after the new state is set. Call Reset or MoveTo before the first tick,
 * since the constructors set limits but no position.
 */
#include "play/MonsterBossClass.h"

#include <algorithm>
#include <cmath>

#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"
#include "play/BossPictures.h"

namespace {
// Rows are indexed by TMonsterKind and must keep its order; the values follow the field order of
// TBossGeometry.
const TBossGeometry Geometries[5] = {
    // Bird
    {26, {-2, 229}, {26, 262}, {3, 257}, 30, {0, 134}, {0, 182}, {85, 259}, {57, 208}, {0, 135}, {72, 15},
     {138, -25}, false},
    // Lizard
    {32, {-2, 153}, {0, 153}, {-6, 153}, 28, {0, 123}, {0, 148}, {0, 142}, {0, 142}, {0, 124}, {12, 23},
     {58, -9}, true},
    // Kong
    {33, {-1, 180}, {11, 190}, {10, 172}, 37, {0, 173}, {0, 165}, {28, 178}, {0, 178}, {0, 166}, {33, 34},
     {111, 6}, true},
    // Fish
    {18, {-2, 145}, {35, 180}, {9, 170}, 18, {-28, 138}, {0, 123}, {49, 179}, {0, 165}, {-22, 141}, {26, 12},
     {66, -40}, true},
    // Lion
    {40, {-2, 182}, {7, 190}, {3, 169}, 21, {0, 159}, {0, 158}, {28, 180}, {0, 159}, {0, 170}, {20, 33},
     {54, -15}, true},
};
}  // namespace

const char* TMonsterBoss::FolderName(TMonsterKind kind) {
    static const char* names[5] = {"Bird", "Lizard", "Kong", "Fish", "Lion"};
    return names[static_cast<std::size_t>(kind)];
}

TMonsterBoss::TMonsterBoss(TMonsterKind kind, TComponent* owner)
    : TComponent(owner), FKind(kind), FGeo(Geometries[static_cast<std::size_t>(kind)]) {}

TBirdBoss::TBirdBoss(TComponent* owner) : TMonsterBoss(TMonsterKind::mkBird, owner) {
    TopPos = 440, MaxLeftPos = 160, MaxRightPos = 495, OneHitAngle = 8.0f, FrontDeadGroundPos = 480;
    DeadMoveStep = 2.2f, DisappearVertPos = 700, ShadowAlpha = 90;
    FrontViewAdjX = 52, FrontViewAdjY = -3, RightDirViewAdjX = 102;
    // The push is 0 in the base class, so a boss that does not set these two values only tilts
    // when hit.
    MaxHitDownAdj = 20, OneHitDownAdj = 5;
}
TLizardBoss::TLizardBoss(TComponent* owner) : TMonsterBoss(TMonsterKind::mkLizard, owner) {
    // TopPos equals FrontDeadGroundPos here, so this boss is grounded on its first tick after
    // dying; the bird needs 19 ticks for its 40 pixels at 2.2.
    TopPos = 460, MaxLeftPos = 170, MaxRightPos = 585, OneHitAngle = 10.0f, FrontDeadGroundPos = 460;
    DeadMoveStep = 0.7f, DisappearVertPos = 700, ShadowAlpha = 120;
    FrontViewAdjX = 22, FrontViewAdjY = -2, RightDirViewAdjX = 76;
}
TKongBoss::TKongBoss(TComponent* owner) : TMonsterBoss(TMonsterKind::mkKong, owner) {
    TopPos = 420, MaxLeftPos = 160, MaxRightPos = 560, OneHitAngle = 8.0f, FrontDeadGroundPos = 470;
    DeadMoveStep = 2.0f, DisappearVertPos = 600, ShadowAlpha = 90;
    FrontViewAdjX = 39, FrontViewAdjY = 94, RightDirViewAdjX = 32;
    MaxHitDownAdj = 20, OneHitDownAdj = 5;
}
TFishBoss::TFishBoss(TComponent* owner) : TMonsterBoss(TMonsterKind::mkFish, owner) {
    TopPos = 430, MaxLeftPos = 160, MaxRightPos = 570, OneHitAngle = 8.0f, FrontDeadGroundPos = 485;
    DeadMoveStep = 3.2f, DisappearVertPos = 700, ShadowAlpha = 80;
    FrontViewAdjX = 33, FrontViewAdjY = 0, RightDirViewAdjX = 62;
    MaxHitDownAdj = 20, OneHitDownAdj = 5;
}
TLionBoss::TLionBoss(TComponent* owner) : TMonsterBoss(TMonsterKind::mkLion, owner) {
    TopPos = 420, MaxLeftPos = 160, MaxRightPos = 560, OneHitAngle = 10.0f, FrontDeadGroundPos = 430;
    DeadMoveStep = 0.7f, DisappearVertPos = 700, ShadowAlpha = 120;
    FrontViewAdjX = 3, FrontViewAdjY = 3, RightDirViewAdjX = 32;
}

TPoint TMonsterBoss::RoundedPos() const { return {Round(FX), Round(FY)}; }

void TMonsterBoss::Reset() {
    FState = TMonsterState::msWalking;
    FPhase = TAbsorbPhase::apNone;
    FDir = TMoveDir::mdLeft;
    // Energy is refilled from the last SetEnergy value, so set that before Reset.
    FCurrentEnergy = FEnergy;
    FX = MaxRightPos;
    FY = TopPos;
    FTilt = 0;
    FPush = 0;
    FHitSoundTimer = FAttemptTimer = FPrepTimer = FAbsorbTimer = FFinishTimer = 0;
    FPrepHits = FSprayCount = 0;
    FAttemptPeriod = RefTimeForAbsorbAttempt;  // drawn anew when the attacks begin
    FAttacks = true;
    FLeaving = false;
    FGrounded = false;
    FHitFlash = 0;
}

void TMonsterBoss::SetAttacks(bool enabled) {
    FAttacks = enabled;
    // Only the period is renewed; time already counted in FAttemptTimer remains.
    if (enabled) FAttemptPeriod = RandomBonus(RefTimeForAbsorbAttempt);
}

void TMonsterBoss::StartAttempt() {
    if (FPhase != TAbsorbPhase::apNone && FPhase != TAbsorbPhase::apFinishing) return;
    PlaySound("MonsterRoars");
    FPhase = TAbsorbPhase::apPreparing;
    FPrepHits = 0;
    FPrepTimer = 0;
    FState = TMonsterState::msFacing;
    // This event also comes at the start of an attempt, so its handler must accept it with no
    // absorbing before it.
    if (OnFinishAbsorbing) OnFinishAbsorbing(this);
}

void TMonsterBoss::RechooseDirection() {
    // A boss resuming its walk near the limit it was heading for turns round at once. With a left
    // limit of 160 and a tolerance of 100, this applies below x 260.
    if (FDir == TMoveDir::mdLeft && FX < MaxLeftPos + NewDirTolerance) FDir = TMoveDir::mdRight;
    else if (FDir == TMoveDir::mdRight && FX > MaxRightPos - NewDirTolerance) FDir = TMoveDir::mdLeft;
}

void TMonsterBoss::Update() {
    // A hidden boss is frozen: no timer, movement or attempt goes on.
    if (Visible) {
        ++FTicks;
        if (FHitFlash > 0) --FHitFlash;
        // Attempt time builds up only while walking, so standing and absorbing do not bring the
        // next attempt nearer.
        if (FAttacks && FState == TMonsterState::msWalking) {
            FAttemptTimer += FrameTime;
            if (FAttemptTimer >= FAttemptPeriod) {
                FAttemptTimer = 0;
                FAttemptPeriod = RandomBonus(RefTimeForAbsorbAttempt);
                StartAttempt();
            }
        }
        FHitSoundTimer += FrameTime;
        // With a step of 1.2, the tilt of one 8 degree hit is gone after 7 ticks.
        FTilt = FTilt > 0 ? std::max(0.0, FTilt - HitAngleRecoverStep) : 0.0;
        if (FPush > 0) --FPush;
        switch (FState) {
        case TMonsterState::msWalking:
            FX += FDir == TMoveDir::mdLeft ? -1 : 1;
            if (FX <= MaxLeftPos) {
                FX = MaxLeftPos;
                FDir = TMoveDir::mdRight;
            } else if (FX >= MaxRightPos) {
                FX = MaxRightPos;
                FDir = TMoveDir::mdLeft;
            }
            break;
        case TMonsterState::msFacing:
            // Preparing leads to absorbing and finishing leads back to walking; both stand in
            // msFacing, so the phase has to decide.
            if (FPhase == TAbsorbPhase::apPreparing) {
                if (AdvanceTimer(FPrepTimer, PreparingTime)) {
                    FPhase = TAbsorbPhase::apAbsorbing;
                    FAbsorbTimer = 0;
                    FState = TMonsterState::msAbsorbing;
                    PlaySound("MonsterAbsorbing");
                    if (OnStartAbsorbing) OnStartAbsorbing(this);
                }
            } else if (FPhase == TAbsorbPhase::apFinishing) {
                if (AdvanceTimer(FFinishTimer, FinishingTime)) {
                    FPhase = TAbsorbPhase::apNone;
                    FState = TMonsterState::msWalking;
                    RechooseDirection();
                }
            }
            break;
        case TMonsterState::msAbsorbing:
            if (AdvanceTimer(FAbsorbTimer, AbsorbingTime)) {
                FPhase = TAbsorbPhase::apFinishing;
                // Each stage's timer is cleared on entry, so time from an earlier attempt cannot
                // shorten it.
                FFinishTimer = 0;
                FState = TMonsterState::msFacing;
                if (OnFinishAbsorbing) OnFinishAbsorbing(this);
            }
            break;
        case TMonsterState::msDead:
            if (!FLeaving) {
                if (FY < FrontDeadGroundPos) FY = std::min<double>(FrontDeadGroundPos, FY + DeadMoveStep);
                // FGrounded limits the event to once per death. If Leave is called before the boss
                // reaches the ground, this branch is skipped and the event does not come.
                if (FY >= FrontDeadGroundPos && !FGrounded) {
                    FGrounded = true;
                    if (OnDeadGrounded) OnDeadGrounded(this);
                }
            } else if (FY < DisappearVertPos) {
                // DisappearMoveStep is 0 by default, so the boss sinks only once another value has
                // been set.
                FY = std::min<double>(DisappearVertPos, FY + DisappearMoveStep);
            }
            break;
        }
    }
    Draw();
}

bool TMonsterBoss::InFruitArea(int x, int y) const {
    const int bx = Round(FX), by = Round(FY), a = FruitAvgSize;
    if (FState == TMonsterState::msWalking) {
        const TOffsetRange& r = FDir == TMoveDir::mdLeft ? FGeo.FruitWalkLeft : FGeo.FruitWalkRight;
        // The average fruit size widens the area on the left side only. A bird walking left at
        // (300, 440) is hit for x from 300 - 50 - 2 = 248 to 529 and y from 466 down.
        return y >= by + FGeo.FruitWalkTop && x >= bx - a + r.From && x <= bx + r.To;
    }
    if (FState == TMonsterState::msFacing || FState == TMonsterState::msAbsorbing)
        return y >= by + FGeo.FruitFacingTop && x >= bx - a + FGeo.FruitFacing.From && x <= bx + FGeo.FruitFacing.To;
    return false;
}

bool TMonsterBoss::InSprayArea(const TRect& r) const {
    const int bx = Round(FX), by = Round(FY);
    if (FState == TMonsterState::msWalking) {
        const TOffsetRange& h = FDir == TMoveDir::mdLeft ? FGeo.SprayWalkLeft : FGeo.SprayWalkRight;
        // The spray must fit vertically as a whole, but horizontally only its left edge counts.
        // For a bird at y 440 that means a top of at least 440 and a bottom of at most 574.
        return r.Top >= by + FGeo.SprayWalkVert.From && r.Bottom <= by + FGeo.SprayWalkVert.To &&
               r.Left >= bx + h.From && r.Left <= bx + h.To;
    }
    if (FState == TMonsterState::msFacing)
        return r.Top >= by + FGeo.SprayFacingVert.From && r.Bottom <= by + FGeo.SprayFacingVert.To &&
               r.Left >= bx + FGeo.SprayFacing.From && r.Left <= bx + FGeo.SprayFacing.To;
    // Absorbing and dead bosses have no spray area.
    return false;
}

bool TMonsterBoss::Hit(int x, int y, bool forced) {
    // False means that the boss was hidden, out of energy or missed, or that this very hit killed
    // it. A hit while absorbing returns true but costs no energy.
    if (!Visible || FCurrentEnergy == 0) return false;
    if (!forced && !InFruitArea(x, y)) return false;
    if (FState == TMonsterState::msWalking || FState == TMonsterState::msFacing) {
        // Each hit that counts restarts the wait for the next attempt, so steady hits keep a
        // walking boss from absorbing.
        FAttemptTimer = 0;
        if (FHitSoundTimer >= HitSoundDelayTime) {
            PlaySound(Random(5) == 0 ? "MonsterRoars" : "MonsterHit");
            FHitSoundTimer = 0;
        }
        if (FPhase == TAbsorbPhase::apPreparing) {
            ++FPrepHits;
            // It takes one hit more than the setting: with 3, the fourth hit cancels the attempt.
            if (FPrepHits >= HitsToCancelAbsorbAttempt + 1) {
                FPhase = TAbsorbPhase::apNone;
                FState = TMonsterState::msWalking;
                RechooseDirection();
            }
        }
        FHitFlash = 6;
        --FCurrentEnergy;
        // Death is tested after the cancelling above, so msDead overrides a return to walking on
        // the same hit.
        if (FCurrentEnergy == 0) {
            FState = TMonsterState::msDead;
            PlaySound("MonsterRoars");
            if (OnDead) OnDead(this);
        }
        // Quick hits add up to the limit: at 8 degrees each, the tilt goes 8, 16, 24, then stays
        // at 26.
        FTilt = std::min<double>(MaxHitAngle, FTilt + OneHitAngle);
        FPush = std::min(MaxHitDownAdj, FPush + OneHitDownAdj);
    }
    return !IsDead();
}

void TMonsterBoss::SprayOver(const TRect& r) {
    if (IsDead() || IsAbsorbing() || !InSprayArea(r)) return;
    // The count is kept when the spray leaves the area, so the touches need not be consecutive. By
    // default every fifth one makes a hit, forced because the position 0, 0 means nothing.
    if (++FSprayCount >= AerosolCanHitInterval) {
        FSprayCount = 0;
        Hit(0, 0, true);
    }
}

void TMonsterBoss::Draw() const {
    if (!OmgImgList || !Visible) return;
    DrawBoss();
}

void TMonsterBoss::DrawBoss() const {
    const BossPictures::TFrameBox& box = BossPictures::Box(FKind);
    // The push lowers only the picture; FY and the hit areas stay where they are.
    const double x = FX + box.OffsetX, y = FY + box.OffsetY + FPush;
    // The shadow on the ground under the boss, fainter while it sinks away.
    if (!FLeaving)
        DrawImage(OmgImgList, BossPictures::Name(FKind, "Shadow"), x, TopPos + box.OffsetY + box.Height - 34, 0,
                  ShadowAlpha, 255, 255, 255, 1, 1, 0.5, 0.5, 0);
    // Lowering green and blue to 160 gives the red flash for a few ticks after a hit.
    const int red = FHitFlash > 0 ? 160 : 255;
    // The tilt of a hit leans the boss back, away from where it walks.
    const double tilt = FDir == TMoveDir::mdLeft ? FTilt : -FTilt;
    switch (FState) {
    case TMonsterState::msWalking: {
        // Each picture lasts 5 ticks; the frames for walking right follow those for walking left.
        const int frame = (FTicks / 5) % BossPictures::WalkFrames +
                          (FDir == TMoveDir::mdRight ? BossPictures::WalkFrames : 0);
        DrawImage(OmgImgList, BossPictures::Name(FKind, "Walk"), x, y, frame, 255, 255, red, red, 1, 1, 0.5, 0.9,
                  tilt);
        break;
    }
    case TMonsterState::msFacing: {
        // Here the tilt changes sides every tick at half strength, so a tilt of 8 shakes the boss
        // between 4 and -4 degrees.
        const int frame = (FTicks / 7) % BossPictures::FrontFrames;
        DrawImage(OmgImgList, BossPictures::Name(FKind, "Front"), x, y, frame, 255, 255, red, red, 1, 1, 0.5, 0.9,
                  FTilt * (FTicks % 2 == 0 ? 1 : -1) * 0.5);
        break;
    }
    case TMonsterState::msAbsorbing: {
        // Hits do nothing in this state, so neither flash nor tilt is drawn.
        const int frame = (FTicks / 4) % BossPictures::AbsorbFrames;
        DrawImage(OmgImgList, BossPictures::Name(FKind, "Absorb"), x, y, frame, 255, 255, 255, 255, 1, 1, 0.5, 0.9,
                  0);
        break;
    }
    case TMonsterState::msDead: {
        const int frame = (FTicks / 12) % BossPictures::BeatenFrames;
        DrawImage(OmgImgList, BossPictures::Name(FKind, "Beaten"), x, y, frame, 255, 255, 255, 255, 1, 1, 0.5, 0.9,
                  0);
        break;
    }
    }
}
