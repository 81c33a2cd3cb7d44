/*
 * Declares the broom as a wall tool that learns about the board through callbacks alone.
 */
#pragma once
// TBroom: sweeps a web off a locker or a fruit.

#include "play/WallToolClass.h"

class TBroom : public TWallTool {
public:
    explicit TBroom(TComponent* owner = nullptr);
    int DustAdjX = -8, DustAdjY = -5;
    int DustAlpha = 150;
    std::function<void(TPoint broomedTilePos)> OnTileBroomingFinished;
    // The count starts at 0, so without a handler the broom goes back after one sweep.
    std::function<void(int& websLeft)> OnWebsLeftQuestion;
    std::function<void(TPoint tilePos, bool& broomable, bool& isBlankTile)> OnObjectBroomableAsk;
    std::function<void(TPoint tilePos, bool broomable)> OnTilePosChange;

protected:
    void CarriedClick(int x, int y) override;
    void StepUse() override;
    int UseFrame() override { return FAnim.CurrentFrame(); }
    void DrawUseExtras() const override;
    void CellChanged(TPoint cell) override;

private:
    TAnimData FAnim;
    // The cell clicked, kept because the pointer may move on during the sweep.
    TPoint FUseCell;
};
