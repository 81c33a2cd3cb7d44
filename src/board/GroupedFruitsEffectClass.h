#pragma once
// TGroupedFruitsEffect: grouped fruits swell and wobble for 8 frame steps, then each cell is
// reported on its own (tools and flowers as acquisitions).

#include <array>
#include <functional>

#include "board/BoardTypes.h"
#include "core/Component.h"

class TOmegaImageList;

class TGroupedFruitsEffect : public TComponent {
public:
    explicit TGroupedFruitsEffect(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    bool Visible = true;
    std::function<void(const TBoardData& boardDataTmp, const TSimpleObjectArray& groupedFruits)> OnGroupingEffectComplete;
    std::function<void(TPoint tilePos)> OnNewFlowerAcquired;
    std::function<void(TPoint tilePos, int toolIdx)> OnNewToolAcquired;

    void Start(const TBoardData& board, const TSimpleObjectArray& grouped);
    void Clear();
    // One frame: the cells wobble on and those done are reported; then they are drawn.
    void Advance();
    void Draw() const;
    bool IsBusy() const;

private:
    struct TCell {
        bool Active = false;
        int Counter = 0;
        bool Shown = false;  // drawn this frame, at DrawX, DrawY
        int DrawX = 0, DrawY = 0;
    };
    TBoardData FBoard{};
    std::array<TCell, 100> FCells{};
};
