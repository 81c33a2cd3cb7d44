/*
 * Moves a tool between the wall, the hand, its use and the flight home, with FPhase deciding which
 * input and which step apply. MouseDown and MouseMove record the pointer and change the phase,
 * Advance moves the tool one tick, and the Draw methods only read the result. FX and FY hold the
 * tool's point without PointerAdjust, which Draw adds back. Derived kinds decide what a click on
 * the board does, through CarriedClick and StepUse.
 */
#include "play/WallToolClass.h"

#include <cstdio>

#include "board/BoardTypes.h"
#include "core/GeneralRoutines.h"
#include "render/OmegaImageListClass.h"

const char* ToolPhaseName(TToolPhase p) {
    switch (p) {
    case TToolPhase::tpOnWall: return "on_wall";
    case TToolPhase::tpCarried: return "carried";
    case TToolPhase::tpUsing: return "using";
    case TToolPhase::tpReturning: return "returning";
    }
    return "";
}

void TWallTool::TakeImageSizes() {
    const int w = GetImageTileWidth(OmgImgList, "ToolCount");
    if (w > 0) CountWidth = w;
}

bool TWallTool::OverWall(int x, int y) const {
    // The areas are relative to the wall place, so MoveWall need not touch them.
    for (const TRect& r : HoverAreas)
        if (PointInRect(x - HangingPosX, y - HangingPosY, r)) return true;
    return false;
}

bool TWallTool::CanPickUpHere() const {
    // FHover dates from the last mouse event, so a wall that slides under a resting mouse does not
    // change the answer.
    return Available && Enabled && FPhase == TToolPhase::tpOnWall && FHover && FStock >= 1;
}

TPoint TWallTool::PickUpPoint() const {
    if (HoverAreas.empty()) return {HangingPosX, HangingPosY};
    const TRect& r = HoverAreas.front();
    return {HangingPosX + (r.Left + r.Right) / 2, HangingPosY + (r.Top + r.Bottom) / 2};
}

TPoint TWallTool::MouseCell() const {
    // Adding 46 before dividing makes cells count from 1: an offset of 0 to 45 from the origin
    // gives 1, and 46 gives 2. Division truncates toward zero, so offsets from -91 to -1 all give
    // 0.
    return {(FMouseX - BoardOriginX + 46) / 46, (FMouseY - BoardOriginY + 46) / 46};
}

void TWallTool::MoveWall(int dx, int dy) {
    HangingPosX += dx;
    HangingPosY += dy;
    CountPosX += dx;
    CountPosY += dy;
}

// The stock is kept; only SetStock, AddOne and BeginUse change it.
void TWallTool::Reset() {
    FPhase = TToolPhase::tpOnWall;
    FHover = false;
    FWaiting = false;
    FWaitTimer = 0;
    FLastCell = {-1, -1};
}

void TWallTool::SetStock(int n) { FStock = n < 0 ? 0 : (n > MaxStock ? MaxStock : n); }

void TWallTool::MouseMove(int x, int y) {
    if (!Available || !Enabled) return;
    FMouseX = x;
    FMouseY = y;
    FHover = OverWall(x, y);
    if (FPhase == TToolPhase::tpCarried) {
        if (!Glides) {
            FX = x;
            FY = y;
        } else {
            // Worked out again on each move, because both the tool and its target have shifted
            // since the last one.
            AxisSteps(TFloatPoint{FX, FY}, TFloatPoint{double(x), double(y)}, 40, FStepX, FStepY);
        }
        const TPoint cell = MouseCell();
        if (!(cell == FLastCell)) {
            FLastCell = cell;
            CellChanged(cell);
        }
    }
}

void TWallTool::MouseDown(int x, int y, TMouseButton button) {
    if (!Available || !Enabled) return;
    FMouseX = x;
    FMouseY = y;
    if (FPhase == TToolPhase::tpOnWall) {
        FHover = OverWall(x, y);
        // Picking up needs stock but does not spend it; BeginUse takes one off, so a tool sent
        // back unused costs nothing.
        if (button != TMouseButton::mbLeft || !FHover || FStock < 1) return;
        FPhase = TToolPhase::tpCarried;
        // Subtracting the adjustment that Draw adds makes a gliding tool start where it hung: with
        // a wall place of 100 and an adjustment of -10, FX is 110 and the picture is drawn at 100.
        FX = Glides ? HangingPosX - PointerAdjustX : x;
        FY = Glides ? HangingPosY - PointerAdjustY : y;
        if (Glides) AxisSteps(TFloatPoint{FX, FY}, TFloatPoint{double(x), double(y)}, 40, FStepX, FStepY);
        // Forgets the last cell, so the next move reports its cell through CellChanged even if it
        // is the one reported before.
        FLastCell = {-1, -1};
        PlaySound("PickingTool");
        return;
    }
    if (FPhase != TToolPhase::tpCarried) return;
    if (button == TMouseButton::mbRight) {
        SendBack();
        return;
    }
    if (button == TMouseButton::mbLeft) CarriedClick(x, y);
}

void TWallTool::SendBack() {
    // A tool in use or already flying back is left alone.
    if (FPhase == TToolPhase::tpCarried) StartReturn(false);
}

void TWallTool::StartReturn(bool afterUse) {
    FPhase = TToolPhase::tpReturning;
    FWaiting = afterUse;
    FWaitTimer = 0;
    const double tx = HangingPosX - PointerAdjustX, ty = HangingPosY - PointerAdjustY;
    AxisSteps(TFloatPoint{FX, FY}, TFloatPoint{tx, ty}, 40, FStepX, FStepY);
    // Cells count from 1, so {0, 0} tells the kind that the tool is over no cell.
    FLastCell = {0, 0};
    CellChanged({0, 0});
}

void TWallTool::Follow() {
    if (Glides) ApproachPoint(FX, FY, FMouseX, FMouseY, FStepX, FStepY);
    else {
        FX = FMouseX;
        FY = FMouseY;
    }
}

void TWallTool::Update() {
    Advance();
    Draw();
}

void TWallTool::Advance() {
    if (!Available || FPhase == TToolPhase::tpOnWall) return;
    if (Enabled) {
        switch (FPhase) {
        case TToolPhase::tpCarried: Follow(); break;
        case TToolPhase::tpUsing: StepUse(); break;
        case TToolPhase::tpReturning: {
            if (FWaiting) {
                FWaitTimer += FrameTime;
                // After a use the tool rests where it is until IdleReturnTime has passed, 250 ms
                // by default.
                if (FWaitTimer < IdleReturnTime) break;
                FWaiting = false;
                const double tx = HangingPosX - PointerAdjustX, ty = HangingPosY - PointerAdjustY;
                // Steps are taken afresh after the wait, so a MoveWall in the meantime is allowed
                // for.
                AxisSteps(TFloatPoint{FX, FY}, TFloatPoint{tx, ty}, 40, FStepX, FStepY);
            }
            const double tx = HangingPosX - PointerAdjustX, ty = HangingPosY - PointerAdjustY;
            ApproachPoint(FX, FY, tx, ty, FStepX, FStepY);
            // An exact comparison of doubles: the phase ends only if ApproachPoint sets FX and FY
            // to the target itself, not merely near it.
            if (FX == tx && FY == ty) FPhase = TToolPhase::tpOnWall;
            break;
        }
        case TToolPhase::tpOnWall: break;
        }
    }
    if (FPhase == TToolPhase::tpOnWall || !OmgImgList) return;
    // Read after StepUse, so the frame matches the step just made. A disabled tool gets here too:
    // it stands still but stays drawn.
    FFrame = FPhase == TToolPhase::tpUsing ? UseFrame() : 0;
}

void TWallTool::Draw() const {
    if (!Available || FPhase == TToolPhase::tpOnWall || !OmgImgList) return;
    const double x = FX + PointerAdjustX, y = FY + PointerAdjustY;
    // The shadow is the tool's own frame tinted black, drawn first so that the tool covers it.
    OmgImgList->DrawFrameEx(Picture, x + ShadowAdjustX, y + ShadowAdjustY, FFrame, 0, 0, 0, 0, ShadowAlpha, 1, 1, 0, 0, 0);
    OmgImgList->DrawFrame(Picture, x, y, FFrame);
    DrawUseExtras();
}

void TWallTool::DrawWall() const {
    if (!Available || !OmgImgList || FPhase != TToolPhase::tpOnWall) return;
    // With WallFrame 1, the tool shows frame 1, frame 4 when hovered and frame 7 when the stock is
    // empty.
    if (FStock == 0)
        OmgImgList->DrawFrameEx("ToolsWall", HangingPosX, HangingPosY, WallFrame + 6, 0, 255, 255, 255, 105, 1, 1, 0, 0, 0);
    else
        OmgImgList->DrawFrame("ToolsWall", HangingPosX, HangingPosY, WallFrame + (FHover && Enabled ? 3 : 0));
}

void TWallTool::DrawCount() const {
    if (!Available || !OmgImgList) return;
    if (FStock <= 0) {  // none held: a dim 0 says so
        OmgImgList->DrawFrameEx("ToolCount", CountPosX, CountPosY, 0, 0, 255, 255, 255, 90, 1, 1, 0, 0, 0);
        return;
    }
    char buf[16];
    std::snprintf(buf, sizeof buf, "%2.2d", FStock);
    // A stock of 5 is written as "05" and the leading zero is skipped. Each digit's value is also
    // its frame in "ToolCount".
    const char* digits = buf[0] == '0' ? buf + 1 : buf;
    for (int i = 0; digits[i]; ++i)
        OmgImgList->DrawFrame("ToolCount", CountPosX + i * CountWidth, CountPosY, digits[i] - '0');
}
