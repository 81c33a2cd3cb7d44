/*
 * Moves one fairy through a small state machine and draws her in front of or behind the board. The
 * choosing methods set a target and the activity to follow, then StartMove begins the flight; Step
 * carries it out and switches to FNext on arrival. Left idle, she drifts among side perches and
 * seats on the board, while OrderMagic sends her to a spot where the stroke in Step raises
 * OnMagicPerformed. Each tick needs StepBehind, DrawBehind, StepInFront and DrawInFront in that
 * order, because they share flags that decide which pass moves and draws her.
 */
#include "play/FairyClass.h"

#include <cmath>

#include "board/BoardTypes.h"
#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"
#include "render/OmegaImageListClass.h"

using FA = TFairyActivity;
using MP = TFairyMagicPurpose;

const char* FairyActivityName(TFairyActivity a) {
    switch (a) {
    case FA::faAbsent: return "absent";
    case FA::faHovering: return "hovering";
    case FA::faSitting: return "sitting";
    case FA::faMoving: return "moving";
    case FA::faWanding: return "wanding";
    }
    return "";
}

TFairy::TFairy(TComponent* owner) : TComponent(owner) {}

void TFairy::Reset() {
    FActivity = FNext = FA::faAbsent;
    FFront = true;
    FX = FY = FTX = FTY = 0;
    FStepX = FStepY = 0;
    FIdle = 0;
    FSide = 1;
    FOrdered = false;
    FPerformed = false;
    FStroke = 0;
    FStrokePhase = 0;
    FWandWait = 0;
    FSeat = {};
}

bool TFairy::TutorialOpen() const {
    bool open = false;
    if (OnDisplayingTutorialQuestion) OnDisplayingTutorialQuestion(open);
    return open;
}

// Expects the target and FNext to be set already. Magic keeps its facing, as OrderMagic has turned
// her towards the wand's spot.
void TFairy::StartMove(bool keepFacing) {
    if (FX == FTX && FY == FTY) {
        // Already there: the next activity starts at once (a magic at her own place still
        // gets performed).
        FActivity = FNext;
        FFront = true;
        return;
    }
    FActivity = FA::faMoving;
    AxisSteps(TFloatPoint{FX, FY}, TFloatPoint{FTX, FTY}, 12, FStepX, FStepY);
    if (!keepFacing) FFacing = FTX >= FX ? 1 : 0;
}

void TFairy::Enter() {
    FNext = FA::faHovering;
    FFront = true;
    FSide = 0;
    FTX = LeftPerches[0].X;
    FTY = LeftPerches[0].Y;
    FIdleLimit = FlyingIdleTime;
    FIdle = 0;
    StartMove();
}

// Discards a pending magic, since both the order flag and its FNext are overwritten; she becomes
// absent once she reaches the target.
void TFairy::Leave() {
    FNext = FA::faAbsent;
    FTX = 900;
    FTY = -100;
    FOrdered = false;
    StartMove();
}

void TFairy::HoverAtNewPerch() {
    const bool wasHovering = FActivity == FA::faHovering;
    // She may pass behind the board only when starting from a hover, and then half the time;
    // arrival brings her to the front again.
    FFront = !(wasHovering && Random(2) == 0);
    FSide = 1 - FSide;
    const TPoint p = FSide == 0 ? LeftPerches[static_cast<std::size_t>(Random(3))]
                                : RightPerches[static_cast<std::size_t>(Random(4))];
    FTX = p.X;
    FTY = p.Y;
    FIdleLimit = FlyingIdleTime;
    FNext = FA::faHovering;
    FIdle = 0;
    StartMove();
}

void TFairy::SitOnBoard() {
    TPoint seat;
    if (OnTopTilePosRequest) OnTopTilePosRequest(seat);
    if (!InsideBoard(seat)) {
        HoverAtNewPerch();  // nowhere to sit
        return;
    }
    FSeat = seat;
    // Seat (3, 1) puts her at the board origin plus (90, -61).
    FTX = BoardOriginX + 46 * seat.X - 48;
    FTY = BoardOriginY + 46 * seat.Y - 107;
    FIdleLimit = SittingIdleTime;
    FBlinkPeriod = 1800 + 600 * Random(5);
    FBlinkTimer = 0;
    FNext = FA::faSitting;
    FIdle = 0;
    StartMove();
}

// A flight under way is left alone, and a seated fairy always goes to a perch. Otherwise landing
// has an even chance, if allowed.
void TFairy::ChooseNext(bool landingAllowed) {
    switch (FActivity) {
    case FA::faHovering:
    case FA::faAbsent:
    case FA::faWanding:
        if (Random(2) == 0 || !landingAllowed) HoverAtNewPerch();
        else SitOnBoard();
        break;
    case FA::faSitting: HoverAtNewPerch(); break;
    case FA::faMoving: break;
    }
}

// Clears her off the board: a seated fairy leaves, and a flight towards a seat is diverted to a
// perch. Other flights go on.
void TFairy::AvoidBoard() {
    if (FActivity == FA::faSitting) ChooseNext(false);
    else if (FActivity == FA::faMoving && FNext == FA::faSitting) HoverAtNewPerch();
}

bool TFairy::IsFreeOfMagic() const {
    return !(FActivity == FA::faWanding || (FActivity == FA::faMoving && FNext == FA::faWanding));
}

void TFairy::OrderMagic(int x, int y, TFairyMagicPurpose purpose, TPoint eatenCell, THintTilesPos hint) {
    if (FActivity == FA::faWanding) return;
    // A fruit restoring or hint order gives way to one already pending; other purposes replace it
    // while she is still on her way.
    if ((purpose == MP::mpRestoreFruit || purpose == MP::mpHint) && FOrdered) return;
    FOrdered = true;
    FPurpose = purpose;
    FWand = {x, y};
    FEaten = eatenCell;
    FHint = hint;
    FNext = FA::faWanding;
    const bool fromRight = FX > x;
    // The stopping point depends on her side of x: with x = 400 she comes to 410 from 500, but to
    // 287 from 100.
    FTX = fromRight ? x + 10 : x - 113;
    FTY = y;
    FFacing = fromRight ? 0 : 1;
    FFront = true;
    FStroke = 0;
    FStrokePhase = 0;
    FWandWait = 0;
    FPerformed = false;
    StartMove(true);
    if (OnPerformMagicOrder) OnPerformMagicOrder(this);
}

void TFairy::Click(int x, int y, TMouseButton button) {
    if (!Visible || button != TMouseButton::mbLeft) return;
    const int fx = Round(FX), fy = Round(FY);
    bool hit = false;
    if (FActivity == FA::faHovering) hit = fx + 20 <= x && x <= fx + 55 && fy + 33 <= y && y <= fy + 120;
    else if (FActivity == FA::faSitting) hit = fx + 7 <= x && x <= fx + 45 && fy + 8 <= y && y <= fy + 72;
    // In flight and while wanding neither box is tested, so she cannot be clicked then.
    if (!hit) return;
    if (!TutorialOpen()) {
        ChooseNext(true);
        return;
    }
    bool askingForHint = false;
    if (OnDisplayingClickNeedHintTutorialQuestion) OnDisplayingClickNeedHintTutorialQuestion(askingForHint);
    if (!askingForHint) return;
    THintTilesPos h;
    if (OnHintTilesPosRequest) OnHintTilesPosRequest(h);
    if (!InsideBoard(h.Pos1) || !InsideBoard(h.Pos2)) return;
    int wx = 0, wy = 0;
    if (h.Pos1.Y == h.Pos2.Y) {
        // The neighbouring pair (3, 5) and (4, 5) gives the board origin plus (158, 145); the
        // vertical pair (3, 5) and (3, 6) gives plus (133, 165).
        wx = BoardOriginX + 46 * std::min(h.Pos1.X, h.Pos2.X) - 26 + 46;
        wy = BoardOriginY + 46 * h.Pos1.Y - 26 - 59;
    } else {
        wx = BoardOriginX + 46 * h.Pos1.X - 51 + 46;
        wy = BoardOriginY + 46 * std::min(h.Pos1.Y, h.Pos2.Y) - 6 - 59;
    }
    OrderMagic(wx, wy, MP::mpHint, {}, h);
}

void TFairy::Step() {
    for (std::size_t i = 0; i < FPulse.size(); ++i) ++FPulse[i];
    switch (FActivity) {
    case FA::faAbsent: return;
    case FA::faMoving:
        ApproachPoint(FX, FY, FTX, FTY, FStepX, FStepY);
        if (FX == FTX && FY == FTY) {
            FActivity = FNext;
            FFront = true;
        }
        break;
    case FA::faHovering:
    case FA::faSitting:
        if (FActivity == FA::faSitting) {
            FHeadTimer += FrameTime;
            if (FHeadTimer >= FHeadPeriod) {
                FHeadTimer = 0;
                FHeadPeriod = 3600 + 1800 * Random(3);
                static const double heads[3] = {0, 20, 35};
                FHeadTarget = heads[Random(3)];
            }
            ApproachFloat(FHead, FHeadTarget, 1.6);
            FBlinkTimer += FrameTime;
            // The eyes stay shut from FBlinkPeriod until 150 later, which Draw tests; then the
            // cycle restarts.
            if (FBlinkTimer >= FBlinkPeriod + 150) FBlinkTimer = 0;
        }
        // An open tutorial stops the idle clock, so she stays where she is.
        if (!TutorialOpen()) {
            FIdle += FrameTime;
            if (FIdle >= FIdleLimit) {
                FIdle = 0;
                ChooseNext(true);
            }
        }
        break;
    case FA::faWanding:
        if (FStrokePhase == 0) {
            // The stroke goes from 0 to -105 in 12 ticks of 8.75, then back to -60 in 6, the last
            // one clamped; the magic happens on that 18th tick.
            FStroke -= 8.75;
            if (FStroke <= -105) {
                FStroke = -105;
                FStrokePhase = 1;
            }
        } else if (FStrokePhase == 1) {
            FStroke += 8.75;
            if (FStroke >= -60) {
                FStroke = -60;
                FStrokePhase = 2;
                if (!FPerformed) {
                    // The flags are settled before the handler runs. An order given from inside it
                    // is still refused as long as she is wanding.
                    FPerformed = true;
                    FOrdered = false;
                    if (OnMagicPerformed) OnMagicPerformed(FWand, FPurpose, FEaten, FHint);
                }
            }
        } else {
            FWandWait += FrameTime;
            if (FWandWait >= WandingWaitTime) ChooseNext(false);
        }
        break;
    }
    if (FActivity != FA::faAbsent && OnPosUpdate) OnPosUpdate({Round(FX), Round(FY)});
}

void TFairy::Draw() const {
    if (!OmgImgList || FActivity == FA::faAbsent) return;
    const int wing = (FPulse[0] / 2) % 3;
    const int limbCycle = (FPulse[1] / 3) % 12;
    // The limb frames run up and back without repeating the ends: 0 to 6, then 5 down to 1, each
    // held for 3 ticks.
    const int limb = limbCycle < 7 ? limbCycle : 12 - limbCycle;
    const double bob = 3.0 * std::sin(FPulse[2] * 0.12);
    switch (FActivity) {
    case FA::faHovering:
        OmgImgList->DrawFrame("FairyFrontBodyWings", FX + 17, FY + 24 + bob, wing);
        OmgImgList->DrawFrame("FairyFrontLimbs", FX + 17, FY + 24 + bob, limb);
        break;
    case FA::faSitting: {
        double x = FX + 7, y = FY + 22;
        if (InsideBoard(FSeat)) {
            // A seated fairy shakes and bounces with her tile; only the drawn point changes, never
            // FX or FY.
            const int a = BoardContext ? BoardContext->ShakeAmplitude[FSeat] : 0;
            if (a > 0) x += DecorRandom(a);
            if (BoardContext) y += BoardContext->CellBounce[FSeat].Offset;
        }
        const bool blink = FBlinkTimer >= FBlinkPeriod;
        OmgImgList->DrawFrameEx("FairySitBodyWings", x, y, blink ? 2 : wing % 2, 0, 255, 255, 255, 255, 1, 1, 0.5, 0.3,
                                -FHead * 0.25);
        OmgImgList->DrawFrame("FairySitLimbs", x, y, (FPulse[3] / 20) % 2);
        break;
    }
    default: {
        const bool left = FFacing == 0;
        const double angle = FActivity == FA::faWanding ? (left ? -FStroke : FStroke) : 0;
        OmgImgList->DrawFrame(left ? "FairySideBodyWings_Left" : "FairySideBodyWings_Right", FX, FY + bob, wing);
        OmgImgList->DrawFrameEx(left ? "FairySideLimbs_Left" : "FairySideLimbs_Right", FX, FY + bob,
                                FActivity == FA::faWanding ? 0 : limb, 0, 255, 255, 255, 255, 1, 1, 0.5, 0.45, angle);
        break;
    }
    }
}

void TFairy::StepBehind() {
    FSteppedBehind = false;
    if (!Visible || FFront) return;
    Step();
    FSteppedBehind = true;
}

void TFairy::DrawBehind() const {
    // The flag decides and not FFront, which Step may have just set to true on arrival.
    // StepInFront clears the flag, so this has to come before it.
    if (FSteppedBehind) Draw();
}

void TFairy::StepInFront() {
    FSteppedInFront = false;
    // A fairy that came out from behind the board during this tick's first pass waits for the
    // next tick.
    if (FSteppedBehind) {
        FSteppedBehind = false;
        return;
    }
    if (!Visible || !FFront) return;
    Step();
    FSteppedInFront = true;
}

void TFairy::DrawInFront() const {
    if (FSteppedInFront) Draw();
}
