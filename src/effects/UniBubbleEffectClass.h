#pragma once
// TUniBubbleEffect: the pop of a clicked uni fruit.

#include "board/BoardTypes.h"
#include "core/AnimDataClass.h"
#include "core/Component.h"

class TOmegaImageList;

class TUniBubbleEffect : public TComponent {
public:
    explicit TUniBubbleEffect(TComponent* owner = nullptr);
    TOmegaImageList* OmgImgList = nullptr;
    bool Visible = true;
    int Width = 40, Height = 40;
    int BubbleAdjustX = 3, BubbleAdjustY = 3;

    void Start(TPoint cell);
    void Stop() { FActive = false; }
    void TakeBubbleSize();
    // One frame: the bubble blows on, then it is drawn.
    void Advance();
    void Draw() const;
    bool Active() const { return FActive; }

private:
    bool FActive = false;
    TPoint FPos;
    TAnimData FAnim;
};
