/*
 * Declares a wall tool that leaves the board's rules to its three callbacks and handles only the
 * clicks and the use animation itself.
 */
#pragma once
// TMagicKey: opens one closed locker of any colour, webbed or not.

#include "play/WallToolClass.h"

class TMagicKey : public TWallTool {
public:
    explicit TMagicKey(TComponent* owner = nullptr);
    std::function<void(TPoint tilePos)> OnTileClick;
    std::function<void(TPoint tilePos, bool selectionEnabled)> OnTilePosChange;
    // Both flags arrive as false, so a handler need only set the one that applies.
    std::function<void(TPoint tilePos, bool& openable, bool& isBlankTile)> OnObjectOpenableAsk;

protected:
    void CarriedClick(int x, int y) override;
    void StepUse() override;
    int UseFrame() override { return FAnim.CurrentFrame(); }
    void CellChanged(TPoint cell) override;

private:
    TAnimData FAnim;
    TPoint FUseCell;
};
