#pragma once
// TStarsEffect: little sinking stars over a cell or a point (50 groups of 4, used as a ring).

#include <array>

#include "board/BoardTypes.h"
#include "core/Component.h"

class TOmegaImageList;

class TStarsEffect : public TComponent {
public:
    explicit TStarsEffect(TComponent* owner = nullptr) : TComponent(owner) {}
    TOmegaImageList* OmgImgList = nullptr;
    bool Visible = true;
    int AlphaStep = 4;

    void AddStarsAtCell(TPoint cell);
    void AddStarsAtPoint(TPoint p);
    void AddStarsOnFlowers(const TBoardData& board);
    // One frame: the stars sink and fade, then they are drawn where they are.
    void Advance();
    void Draw() const;
    int ActiveStars() const;

private:
    struct TStar { int X = 0, Y = 0, Elapsed = 0, Life = 0, Alpha = 0, Frame = 1; bool Active = false, Shown = false; };
    std::array<std::array<TStar, 4>, 50> FGroups{};
    int FGroup = 0;
};
