/*
 * Declares a one-shot effect with its offsets, timing and fade as public settings. Set OnHit, call
 * Start, then call Update until Running is false; without an image list the strike is still
 * reported.
 */
#pragma once
// THammerEffect: the hammer that swings down on a cell, strikes and fades.

#include "core/AnimDataClass.h"
#include "core/Component.h"
#include "core/GeneralDataClass.h"

class TOmegaImageList;

class THammerEffect : public TComponent {
public:
    explicit THammerEffect(TComponent* owner = nullptr);
    TOmegaImageList* OmgImgList = nullptr;
    int PointerAdjustX = -44, PointerAdjustY = -40;
    int HitAnimPos = 17;
    int AlphaStep = 30;
    int MinHammerAlpha = 60;
    int ShadowAlpha = 60;
    int ShadowAdjustX = 3, ShadowAdjustY = 6;
    // While false, Update returns at once, so a started blow waits and later resumes.
    bool Visible = true;
    std::function<void(TPoint hitTilePos)> OnHit;

    void Start(TPoint cell);
    void Reset();
    void Update();
    bool Running() const { return FRunning; }

private:
    TPoint FCell;
    TAnimData FAnim;
    int FAlpha = 255;
    double FScale = 0.2;
    bool FRunning = false;
    bool FHitDone = false;
};
