#pragma once
// A single flash of light at a point: it swells to its full size, then shrinks and fades.

#include "core/Component.h"
#include "core/GeneralDataClass.h"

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
    int OrigShineWidth = 180;
    int OrigShineHeight = 180;
    int InitialAlpha = 90;
    int AlphaDecrement = 8;
    int PosAdjustX = 18;
    int PosAdjustY = 18;

    void Start(int x, int y);
    // At a board cell's corner.
    void StartAtCell(TPoint cell);
    void Stop() { FActive = false; }
    // The original size := the frame size of "ShineEffect".
    void TakeShineSize();
    void Draw();

    bool Active() const { return FActive; }
    int Size() const { return FSize; }
    int Alpha() const { return FAlpha; }

private:
    bool FActive = false;
    bool FGrowing = false;
    int FX = 0, FY = 0;
    int FSize = 0;
    int FAlpha = 0;
};
