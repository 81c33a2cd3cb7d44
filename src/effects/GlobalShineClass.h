#pragma once
// TGlobalShine: a band of light that sweeps the board diagonally from the top-left corner to
// the bottom-right every half minute, waiting while the board cannot be drawn.

#include <functional>

#include "board/BoardTypes.h"
#include "core/Component.h"

class TOmegaImageList;

class TGlobalShine : public TComponent {
public:
    explicit TGlobalShine(TComponent* owner = nullptr);
    TOmegaImageList* OmgImgList = nullptr;
    bool Visible = true;
    int ShineFrameCount = 2;
    int ShineInterval = 30000;
    int ShineAlpha = 60;
    std::function<void(TComponent* sender, bool& canDraw)> OnCanDrawConfirm;

    void SetAllowedCells(const TBoardData& board);
    void ShineNow() { FTimer = ShineInterval; }
    void Reset();
    // One frame: the waiting time runs, a band of light crosses the board now and then; then it is drawn.
    void Advance();
    void Draw() const;
    bool Sweeping() const { return FSweeping; }
    int Step() const { return FStep; }
    bool Lit(int x, int y) const { return FCells(x, y).Lit; }

private:
    struct TCell {
        bool Lit = false;
        int Counter = 0;
        bool Allowed = true;
        bool Shown = false;  // drawn this frame
    };
    TGrid<TCell> FCells{};
    int FTimer = 0;
    bool FSweeping = false;
    int FStep = 0;
    int FStepCounter = 0;
};
