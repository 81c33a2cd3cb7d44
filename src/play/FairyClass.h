#pragma once
// TFairy: the player's helper. She flies between perches at the board's edges, sits on top of
// the board now and then, and on request performs magic with her wand: the shuffle, the
// restoring of an eaten fruit and, in the lesson that asks for it, a hint.

#include <array>
#include <functional>

#include "core/Component.h"
#include "core/GeneralDataClass.h"

struct TBoardContext;

class TOmegaImageList;

enum class TFairyMagicPurpose : std::uint8_t { mpShuffle, mpRestoreFruit, mpHint };
enum class TFairyActivity : std::uint8_t { faAbsent, faHovering, faSitting, faMoving, faWanding };
const char* FairyActivityName(TFairyActivity a);

struct THintTilesPos {
    TPoint Pos1, Pos2;  // (0, 0): none
};

class TFairy : public TComponent {
public:
    explicit TFairy(TComponent* owner = nullptr);

    TOmegaImageList* OmgImgList = nullptr;
    const TBoardContext* BoardContext = nullptr;  // the shake and bounce of the cell she sits on
    bool Visible = true;
    int FlyingIdleTime = 45000;
    int SittingIdleTime = 35000;
    int WandingWaitTime = 650;

    std::function<void(TPoint wandPos, TFairyMagicPurpose purpose, TPoint eatenFruitTilePos, THintTilesPos hint)>
        OnMagicPerformed;
    TNotifyEvent OnPerformMagicOrder;
    std::function<void(TPoint& topTilePos)> OnTopTilePosRequest;
    std::function<void(TPoint pos)> OnPosUpdate;
    std::function<void(bool& displayingTutorial)> OnDisplayingTutorialQuestion;
    std::function<void(bool& displaying)> OnDisplayingClickNeedHintTutorialQuestion;
    std::function<void(THintTilesPos& hint)> OnHintTilesPosRequest;

    static constexpr std::array<TPoint, 3> LeftPerches{{{136, 84}, {130, 212}, {144, 338}}};
    static constexpr std::array<TPoint, 4> RightPerches{{{672, 0}, {676, 127}, {663, 244}, {672, 364}}};

    void Reset();
    void Enter();
    void Leave();
    void ChooseNext(bool landingAllowed);
    void OrderMagic(int x, int y, TFairyMagicPurpose purpose, TPoint eatenCell = {}, THintTilesPos hint = {});
    void Click(int x, int y, TMouseButton button);
    void AvoidBoard();
    bool IsFreeOfMagic() const;
    // One tick in two passes around the board: the fairy behind the board steps and is drawn
    // in the first pass, the fairy in front in the second (a fairy that came out from behind
    // during the first pass waits for the next tick).
    void StepBehind();
    void DrawBehind() const;
    void StepInFront();
    void DrawInFront() const;

    TFairyActivity Activity() const { return FActivity; }
    TFairyActivity NextActivity() const { return FNext; }
    bool InFront() const { return FFront; }
    TFloatPoint Pos() const { return {FX, FY}; }
    TFloatPoint Target() const { return {FTX, FTY}; }
    bool MagicPending() const { return FOrdered; }
    TFairyMagicPurpose PendingPurpose() const { return FPurpose; }
    TPoint PendingEatenCell() const { return FEaten; }
    int Facing() const { return FFacing; }
    double StrokeAngle() const { return FStroke; }
    TPoint SeatCell() const { return FSeat; }

private:
    void StartMove(bool keepFacing = false);
    void HoverAtNewPerch();
    void SitOnBoard();
    void Step();
    void Draw() const;
    bool TutorialOpen() const;

    TFairyActivity FActivity = TFairyActivity::faAbsent;
    TFairyActivity FNext = TFairyActivity::faAbsent;
    bool FFront = true;
    double FX = 0, FY = 0, FTX = 0, FTY = 0, FStepX = 0, FStepY = 0;
    int FFacing = 1;
    TPoint FSeat;
    int FIdle = 0, FIdleLimit = 45000;
    int FSide = 1;  // the side of the last perch: 0 left, 1 right
    bool FOrdered = false;
    TFairyMagicPurpose FPurpose = TFairyMagicPurpose::mpShuffle;
    TPoint FWand, FEaten;
    THintTilesPos FHint;
    bool FPerformed = false;
    double FStroke = 0;
    int FStrokePhase = 0;
    int FWandWait = 0;
    int FBlinkTimer = 0, FBlinkPeriod = 3600;
    double FHead = 0, FHeadTarget = 0;
    int FHeadTimer = 0, FHeadPeriod = 3600;
    std::array<int, 6> FPulse{};  // wing beats, limbs, bobbing
    bool FSteppedBehind = false;  // this tick's step ran in the pass behind the board
    bool FSteppedInFront = false;  // ... in the pass in front of it
};
