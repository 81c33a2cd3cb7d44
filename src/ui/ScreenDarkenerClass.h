#pragma once
// Dims the picture behind a window: a black sheet over the whole screen whose alpha grows
// while darkening and falls while lightening.

#include "core/Component.h"

class TOmegaImageList;

class TScreenDarkener : public TComponent {
public:
    explicit TScreenDarkener(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    int AlphaStep = 20;
    int MinAlpha = 20;
    int MaxAlpha = 140;

    void Darken();
    void Lighten();
    void DarkNow();
    void Off() { FActive = false; }
    void Update();  // each frame: Advance, then Draw
    void Advance();  // darker or lighter by one step
    void Draw() const;

    bool Active() const { return FActive; }
    bool Darkening() const { return FDarkening; }
    int Alpha() const { return FAlpha; }

private:
    bool FActive = false;
    bool FDarkening = true;
    int FAlpha = 0;
};
