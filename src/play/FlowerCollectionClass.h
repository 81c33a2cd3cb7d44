#pragma once
// The flower panel of find-flowers levels: one root per flower the level hides; a found
// flower grows on its root. When flowers 1..FlowerSlots are all found the collection is
// full (OnFull).

#include <array>

#include "core/Component.h"
#include "core/GeneralDataClass.h"
#include "play/ObjectiveSlide.h"

class TOmegaImageList;

class TFlowerCollection : public TComponent {
public:
    static constexpr int MaxFlowers = 6;

    explicit TFlowerCollection(TComponent* owner = nullptr) : TComponent(owner) { Layout(); }

    TOmegaImageList* OmgImgList = nullptr;
    int CenterPos = 445;
    int Top = 0;
    int LeftSlotWidth = 77;
    int MiddleSlotWidth = 71;
    int MoveStep = 1;
    int HidingPosY = -100;
    bool Visible = true;
    TNotifyEvent OnFull;

    int FlowerSlots() const { return FFlowerSlots; }
    void SetFlowerSlots(int n);  // 1..6

    void FlowerFound(int index);
    bool IsFull() const;
    bool Found(int index) const;
    TPoint RootPos(int index) const;
    TFlowerIdxSet UnobtainedFlowers() const;
    void SlideIn();
    void SlideOut();
    void Reset();
    // One tick: slides and draws the roots and the found flowers.
    // One frame: the row slides on, then it is drawn with the flowers found.
    void Advance();
    void Draw() const;

    int PanelLeft() const { return FPanelLeft; }
    int Y() const { return FSlide.Y; }

private:
    void Layout();

    int FFlowerSlots = 3;
    std::array<bool, MaxFlowers + 1> FFound{};
    bool FFired = false;
    int FPanelLeft = 445;
    TObjectiveSlide FSlide{-100};
};
