#pragma once
// TFlowingTool: a won tool flying from where it was won to its place on the tools wall.

#include <functional>

#include "core/Component.h"
#include "core/GeneralDataClass.h"

class TOmegaImageList;

class TFlowingTool : public TComponent {
public:
    explicit TFlowingTool(TComponent* owner = nullptr) : TComponent(owner) {}
    TOmegaImageList* OmgImgList = nullptr;
    int TargetPosX = 0, TargetPosY = 0;
    int PosAdjustX = -4, PosAdjustY = -8;
    TNotifyEvent OnArrive;
    std::function<void(TPoint pos)> OnPosUpdate;

    void Start(TPoint p, int kind);
    void StartFromCell(TPoint cell, int kind);
    void Reset() { FInFlight = false; }
    void Update();
    bool InFlight() const { return FInFlight; }
    TFloatPoint Pos() const { return {FX, FY}; }

private:
    int FKind = 1;
    double FX = 0, FY = 0, FStepX = 0, FStepY = 0;
    bool FInFlight = false;
};
