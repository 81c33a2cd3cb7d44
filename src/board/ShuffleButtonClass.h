#pragma once
// TShuffleButton: the button of the left panel that fills with liquid as fruits are collected;
// once full, a click shuffles the board.

#include "core/AnimDataClass.h"
#include "core/Component.h"
#include "core/Event.h"
#include "core/GeneralDataClass.h"

class TOmegaImageList;

class TShuffleButton : public TComponent {
public:
    explicit TShuffleButton(TComponent* owner = nullptr);
    // Where the left panel holds the button, from the panel's corner.
    static constexpr int PanelX = 29, PanelY = 363;
    TOmegaImageList* OmgImgList = nullptr;
    bool Enabled = true;
    int OrigWaveWidth = 28, OrigWaveHeight = 10;
    int EnergyWidth = 68, EnergyHeight = 62;
    int Left = 0, Top = 0;
    int Width = 89, Height = 87;
    int LiquidAdjustY = 5;
    int FruitsCounter = 0;
    int FullRequiredFruits = 200;
    int MaxPixelProgress = 62;
    int TempCounterIncDivFactor = 200;
    int TempCounterDecDivFactor = 20;
    TEvent<TComponent*> OnFull{"ShuffleButton.OnFull"};
    TNotifyEvent OnFullClick, OnNotFullClick;

    void TakeImageSizes();
    void FruitLanded();
    void ResetFill();
    void ResetAll();
    // One frame: the shown fill climbs or sinks towards the count (full is reported once) and the
    // waves on the liquid move; then the button is drawn.
    void Advance();
    void Draw() const;
    void DrawEdgeCover() const;
    void MouseDown(int x, int y, TMouseButton button);
    void MouseMove(int x, int y);
    void MouseUp(int x, int y);
    bool IsFull() const { return FShown >= FullRequiredFruits; }
    bool Inside(int x, int y) const { return x >= Left && x <= Left + Width && y >= Top && y <= Top + Height; }
    double ShownLevel() const { return FShown; }
    bool Hovered() const { return FHovered; }
    bool Pressed() const { return FPressed; }

private:
    double FShown = 0;
    bool FHovered = false, FPressed = false, FFullNotified = false;
    TAnimData FWaves[3];
};
