#pragma once
// TSwapEffect: two cells slide past each other; without a match they slide back.

#include <array>
#include <functional>

#include "board/BoardTypes.h"
#include "core/Component.h"

class TOmegaImageList;

using TSwapEffectCompleteEvent =
    std::function<void(TComponent* sender, TTileObjectKind swapObjKind, TPoint object1Pos, TPoint object2Pos)>;

class TSwapEffect : public TComponent {
public:
    explicit TSwapEffect(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    bool Visible = true;
    int NormalPosShiftStep = 6;
    int QuickPosShiftStep = 8;
    int SwapBackPosShiftStep = 6;
    int BitingWormWidth = 55, BitingWormHeight = 65, BitingWormPosAdjustX = 12, BitingWormPosAdjustY = 7;
    TSwapEffectCompleteEvent OnEffectComplete;
    TSwapEffectCompleteEvent OnSwapBackComplete;

    void Start(const TSwappedObjectsData& data, bool matchOccurs);
    void Clear();
    // One frame: the two objects slide (and slide back when nothing matched); then they are drawn.
    void Advance();
    void Draw() const;
    bool IsBusy() const;

private:
    struct TSlot {
        bool Active = false;
        bool Matched = false;
        bool SwappingBack = false;
        int Progress = 0;
        int Step = 0;
        bool Horizontal = true;
        TPoint A, B;
        TSwappedObjectsData Data;  // first half describes A
    };
    void DrawObject(const TSlot& s, bool first, double x, double y) const;
    std::array<TSlot, 20> FSlots{};
    int FNext = 0;
};
