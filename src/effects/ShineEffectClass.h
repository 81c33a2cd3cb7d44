#pragma once
// TShineEffect: one flash of light that swells at a point and fades.

#include "board/BoardTypes.h"
#include "core/Component.h"

class TOmegaImageList;

class TShineEffect : public TComponent {
public:
    explicit TShineEffect(TComponent* owner = nullptr) : TComponent(owner) {}
    TOmegaImageList* OmgImgList = nullptr;
    bool Visible = true;
    int StartingSize = 20;
    int SizeIncrement = 60;
    int SizeDecrement = 50;
    int MaxSize = 200;
    int OrigShineWidth = 180, OrigShineHeight = 180;
    int InitialAlpha = 90;
    int AlphaDecrement = 8;
    int PosAdjustX = 18, PosAdjustY = 18;

    void Start(int x, int y);
    void StartAtCell(TPoint cell);
    void Stop() { FActive = FShown = false; }
    void TakeShineSize();
    // One frame: the shine grows to its size, then shrinks and fades; then it is drawn.
    void Advance();
    void Draw() const;
    bool Active() const { return FActive; }
    bool Growing() const { return FGrowing; }
    int Size() const { return FSize; }
    int Alpha() const { return FAlpha; }

private:
    bool FActive = false, FGrowing = false;
    bool FShown = false;  // drawn this frame (its last frame too)
    int FX = 0, FY = 0, FSize = 0, FAlpha = 0;
};
