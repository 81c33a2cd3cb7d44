#pragma once
// A volume bar: the fill ("VolumeFill", the disabled fill above the enabled one) shows the
// position 0..100 and glides 2 pixels per frame towards it; the frame ("VolumeBar") is drawn
// over the fill.

#include "core/Component.h"

class TOmegaImageList;

class TVolumeBar : public TComponent {
public:
    explicit TVolumeBar(TComponent* owner = nullptr) : TComponent(owner) {}

    static constexpr int FillOffsetX = 16;
    static constexpr int FillOffsetY = 8;
    static constexpr int FillSpeed = 2;  // pixels per frame

    TOmegaImageList* OmgImgList = nullptr;
    int Left = 0;
    int Top = 0;
    int FillWidth = 123;
    int FillHeight = 11;
    bool Enabled = true;

    int Position() const { return FPosition; }
    void SetPosition(int position);
    // As SetPosition, and the shown fill jumps there at once.
    void SetPositionNow(int position);
    // FillWidth := the frame width of "VolumeFill", FillHeight := half its frame height.
    void TakeFillSize();
    void Update();  // each frame: Advance, then Draw
    void Advance();  // the fill glides toward its place
    void Draw() const;

    int TargetFill() const { return FTargetFill; }
    int ShownFill() const { return FShownFill; }

private:
    int FPosition = 0;
    int FTargetFill = 0;
    int FShownFill = 0;
};
