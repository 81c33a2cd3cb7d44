#pragma once
// The boss of an island: it walks to and fro along the bottom of the board, now and then
// stops, faces the player and absorbs seconds from the time tube, and falls when its energy
// is used up by the fruits, hammered objects and spray that hit it. The five bosses share
// one design; each class gives its own numbers (walking range, hit areas, sinking) and its
// own pictures from its monster folder.

#include <array>
#include <string>

#include "core/Component.h"
#include "core/GeneralDataClass.h"

class TOmegaImageList;

enum class TMonsterState : std::uint8_t { msWalking, msFacing, msAbsorbing, msDead };
enum class TAbsorbPhase : std::uint8_t { apNone, apPreparing, apAbsorbing, apFinishing };

// A closed range of x or y offsets from the boss's position.
struct TOffsetRange {
    int From = 0, To = 0;
};

// The per-boss numbers: hit areas of fruits and of spray per stance, and where the
// companions go.
struct TBossGeometry {
    int FruitWalkTop;                   // fruit hit, walking: y >= by + this
    TOffsetRange FruitWalkLeft;         // x in [bx - A + From, bx + To] walking left
    TOffsetRange FruitWalkRight;        // ... walking right
    TOffsetRange FruitFacing;           // ... facing or absorbing
    int FruitFacingTop;                 // fruit hit, facing: y >= by + this
    TOffsetRange SprayWalkVert;         // top >= by + From, bottom <= by + To
    TOffsetRange SprayWalkLeft;         // left in [bx + From, bx + To]
    TOffsetRange SprayWalkRight;
    TOffsetRange SprayFacing;           // left
    TOffsetRange SprayFacingVert;
    TPoint AuraAt;                      // aura placed at (bx, by) + this
    TPoint KOStarsAt;
    bool FairyAfterDown;
};

class TMonsterBoss : public TComponent {
public:
    TMonsterBoss(TMonsterKind kind, TComponent* owner);

    TOmegaImageList* OmgImgList = nullptr;
    bool Visible = true;
    int RefTimeForAbsorbAttempt = 10000;
    int HitsToCancelAbsorbAttempt = 99999;
    int OneAbsorbedTime = 60;
    int PreparingTime = 3000;
    int AbsorbingTime = 7000;
    int FinishingTime = 3500;
    int HitSoundDelayTime = 1000;
    int AerosolCanHitInterval = 5;
    int FruitAvgSize = 50;
    int NewDirTolerance = 100;
    int TopPos = 440, MaxLeftPos = 160, MaxRightPos = 495;
    int FrontDeadGroundPos = 480;
    float DeadMoveStep = 2.2f;
    float DisappearMoveStep = 0;
    int DisappearVertPos = 700;
    float MaxHitAngle = 26.0f, OneHitAngle = 8.0f, HitAngleRecoverStep = 1.2f;
    int MaxHitDownAdj = 0, OneHitDownAdj = 0;  // the push: Kong, Fish and Bird only
    int ShadowAlpha = 90, FrontViewAdjX = 0, FrontViewAdjY = 0, RightDirViewAdjX = 0;
    TNotifyEvent OnDead, OnDeadGrounded, OnStartAbsorbing, OnFinishAbsorbing;

    TMonsterKind MonsterKind() const { return FKind; }
    // The monster folder's name ("Bird", "Lizard", "Kong", "Fish", "Lion").
    static const char* FolderName(TMonsterKind kind);
    const TBossGeometry& Geometry() const { return FGeo; }

    int Energy() const { return FEnergy; }
    void SetEnergy(int v) {
        FEnergy = v;
        FCurrentEnergy = v;
    }
    int CurrentEnergy() const { return FCurrentEnergy; }

    void Reset();
    // One tick: movement, timers and attempts; then the boss is drawn.
    void Update();
    void Draw() const;
    bool Hit(int x, int y, bool forced);
    void SprayOver(const TRect& r);
    void SetAttacks(bool enabled);
    void Leave() { FLeaving = true; }
    bool IsAbsorbing() const { return FState == TMonsterState::msAbsorbing; }
    bool IsDead() const { return FState == TMonsterState::msDead; }

    TMonsterState State() const { return FState; }
    TAbsorbPhase Phase() const { return FPhase; }
    TMoveDir Direction() const { return FDir; }
    TFloatPoint Position() const { return {FX, FY}; }
    TPoint RoundedPos() const;
    double Tilt() const { return FTilt; }
    int Push() const { return FPush; }
    int AttemptTimer() const { return FAttemptTimer; }
    int AttemptPeriod() const { return FAttemptPeriod; }
    int HitsInPreparation() const { return FPrepHits; }
    bool AttacksEnabled() const { return FAttacks; }
    bool Leaving() const { return FLeaving; }
    // Set the position (tests, and the start of a level).
    void MoveTo(double x, double y) {
        FX = x;
        FY = y;
    }
    // The fruit-hit area for the current stance (x range and top), used also by the drawing
    // of the hit flashes.
    bool InFruitArea(int x, int y) const;
    bool InSprayArea(const TRect& r) const;

private:
    void StartAttempt();
    void RechooseDirection();
    void DrawBoss() const;

    TMonsterKind FKind;
    TBossGeometry FGeo;
    int FEnergy = 60;
    int FCurrentEnergy = 60;
    TMonsterState FState = TMonsterState::msWalking;
    TAbsorbPhase FPhase = TAbsorbPhase::apNone;
    TMoveDir FDir = TMoveDir::mdLeft;
    double FX = 0, FY = 0;
    int FHitSoundTimer = 0;
    int FAttemptTimer = 0;
    int FAttemptPeriod = 10000;
    int FPrepTimer = 0, FAbsorbTimer = 0, FFinishTimer = 0;
    int FPrepHits = 0;
    int FSprayCount = 0;
    double FTilt = 0;
    int FPush = 0;
    bool FAttacks = true;
    bool FLeaving = false;
    bool FGrounded = false;
    int FTicks = 0;
    int FHitFlash = 0;  // ticks of the red flash after a hit
};

class TBirdBoss : public TMonsterBoss {
public:
    explicit TBirdBoss(TComponent* owner = nullptr);
};
class TLizardBoss : public TMonsterBoss {
public:
    explicit TLizardBoss(TComponent* owner = nullptr);
};
class TKongBoss : public TMonsterBoss {
public:
    explicit TKongBoss(TComponent* owner = nullptr);
    int SideDeadGroundPos = 450;
};
class TFishBoss : public TMonsterBoss {
public:
    explicit TFishBoss(TComponent* owner = nullptr);
};
class TLionBoss : public TMonsterBoss {
public:
    explicit TLionBoss(TComponent* owner = nullptr);
};

// The picture size of every boss frame and the offset of its top-left corner from the boss
// position, so that the pictures line up with the hit areas.
namespace BossPicture {
constexpr int Width = 280, Height = 200;
constexpr int OffsetX = -10, OffsetY = -30;
}  // namespace BossPicture
