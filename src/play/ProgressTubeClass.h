#pragma once
// The progress tube of a target-fruits level, at the top of the board: every collected fruit
// adds one to the count, and the tube's juice climbs toward it a fifth of a fruit per tick.
// When the shown count reaches the target the tube is full (OnFull, once per level).

#include "core/Component.h"
#include "core/GeneralDataClass.h"
#include "play/ObjectiveSlide.h"

class TOmegaImageList;

class TProgressTube : public TComponent {
public:
    explicit TProgressTube(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    int FruitCountTarget = 50;
    double EnergyUpdStep = 0.2;
    int Left = 263;
    int Top = 0;
    int HidingPosY = -80;
    int MoveStep = 1;
    bool Visible = true;
    bool Paused = false;
    int EnergyWidth = 337;
    int EnergyHeight = 25;
    int FullEnergyPixel = 337;
    int EnergyAdjustX = 18;
    int EnergyAdjustY = 11;
    int TubeGlassAdjX = 21;
    int TubeGlassAdjY = 14;
    int TubeGlassWidth = 326;
    int TubeGlassHeight = 21;
    int LeftCoverAdjX = 17;
    int LeftCoverAdjY = 8;
    int RightCoverAdjX = 341;
    int RightCoverAdjY = 8;
    int EdgeCoverWidth = 15;
    int EdgeCoverHeight = 29;
    TNotifyEvent OnFull;

    void AddFruit();
    void SlideIn();
    void SlideOut();
    void Reset();
    // One tick: slides and lets the shown count climb.
    void Update();
    // Draws the tube: its body, the juice up to the shown count, the glass and the caps.
    void Draw() const;

    int Collected() const { return FCollected; }
    double Shown() const { return FShown; }
    int FillPixels() const;
    int Y() const { return FSlide.Y; }

private:
    int FCollected = 0;
    double FShown = 0;
    bool FFired = false;
    TObjectiveSlide FSlide{-80};
};
