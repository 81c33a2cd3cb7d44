/*
 * Flies a single tool icon to the target position, reporting its rounded position on each Update
 * and its arrival once. Reset drops a flight without reporting it.
 */
#include "play/FlowingToolClass.h"

#include "board/BoardTypes.h"
#include "core/GeneralRoutines.h"
#include "render/OmegaImageListClass.h"

void TFlowingTool::Start(TPoint p, int kind) {
    // A second flight completes the first at once, so that no won tool is lost.
    if (FInFlight) {
        FInFlight = false;
        if (OnArrive) OnArrive(this);
    }
    FKind = kind;
    FX = p.X;
    FY = p.Y;
    AxisSteps(TFloatPoint{FX, FY}, TFloatPoint{double(TargetPosX), double(TargetPosY)}, 40, FStepX, FStepY);
    FInFlight = true;
}

void TFlowingTool::StartFromCell(TPoint cell, int kind) { Start({CellLeft(cell.X), CellTop(cell.Y)}, kind); }

void TFlowingTool::Update() {
    if (!FInFlight) return;
    ApproachPoint(FX, FY, TargetPosX, TargetPosY, FStepX, FStepY);
    if (OmgImgList) OmgImgList->DrawFrame("FlowingToolIcons", FX + PosAdjustX, FY + PosAdjustY, FKind - 1);
    if (OnPosUpdate) OnPosUpdate({Round(FX), Round(FY)});
    // The exact comparison of doubles relies on ApproachPoint ending precisely on the target.
    if (FX == TargetPosX && FY == TargetPosY) {
        // Cleared before OnArrive, so that a handler may call Start and have the new flight stay
        // active.
        FInFlight = false;
        if (OnArrive) OnArrive(this);
    }
}
