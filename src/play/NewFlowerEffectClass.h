#pragma once
// The flight of a found flower: from its cell it flies to the middle of the screen growing
// big, stretches there in a ring of turning rays, then flies to its root in the flower panel
// shrinking, and shines there a while.

#include <array>

#include "core/Component.h"
#include "core/GeneralDataClass.h"

class TOmegaImageList;

enum class TNewFlowerState : std::uint8_t { Idle, ToCenter, AtCenter, ToRoot, Rooted };

class TNewFlowerEffect : public TComponent {
public:
    static constexpr int RayCount = 5;

    explicit TNewFlowerEffect(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    int StretchingTime = 1800;
    int AcquiredFlowerIdx = 0;
    int OrigBigFlowerWidth = 120;
    int OrigBigFlowerHeight = 120;
    int OrigFlowerShineWidth = 202;
    int OrigFlowerShineHeight = 202;
    int MaxResizeCount = 120;
    int RootedFlowerSize = 80;
    int ResizeAddition = 8;
    int MinShineAlpha = 45;
    int MaxShineAlpha = 135;
    int ShadowAlpha = 90;
    int RootedTime = 4000;
    TPoint ScreenCenter{447, 234};
    bool Visible = true;
    TNotifyEvent OnStretchingStarsEffectRequest;
    TNotifyEvent OnArrivedToCenter;
    TNotifyEvent OnFlowerArrivedOnRoot;
    TNotifyEvent OnStretchingFinished;

    void StartFlight(TPoint tilePos, int flowerIdx, TPoint rootPos);
    bool IsBusy() const { return FState == TNewFlowerState::ToCenter || FState == TNewFlowerState::AtCenter ||
                                 FState == TNewFlowerState::ToRoot; }
    void Reset();
    // One tick: moves the flower and draws it.
    void Draw();

    TNewFlowerState State() const { return FState; }
    TFloatPoint Pos() const { return {FX, FY}; }
    double Size() const { return FSize; }

private:
    void AdvanceRays();

    TNewFlowerState FState = TNewFlowerState::Idle;
    double FX = 0, FY = 0;
    double FStepX = 0, FStepY = 0;
    TFloatPoint FTarget;
    TPoint FRoot;
    double FSize = 46;
    bool FStretchRequested = false;
    int FTimer = 0;
    std::array<double, RayCount> FRayAngle{};
    std::array<double, RayCount> FRaySpeed{};
    double FShineAlpha = 45;
    int FShineDir = 1;
};
