/*
 * A click while the tool is carried asks OnObjectOpenableAsk about the cell under the mouse. An
 * openable cell starts the use animation, and OnTileClick follows only when that has ended. Other
 * clicks send the tool back or just play a sound.
 */
#include "play/MagicKeyClass.h"

#include "core/GeneralRoutines.h"

TMagicKey::TMagicKey(TComponent* owner) : TWallTool(owner) {
    HangingPosX = 32, HangingPosY = 192;
    CountPosX = 88, CountPosY = 206;
    HoverAreas = {{30, 191, 90, 218}, {56, 218, 90, 235}};
    // Makes the areas relative to the hanging position: the first becomes {-2, -1, 58, 26}.
    for (TRect& r : HoverAreas) r = {r.Left - 32, r.Top - 192, r.Right - 32, r.Bottom - 192};
    WallFrame = 0;
    Picture = "MagicKey";
    PointerAdjustX = -1, PointerAdjustY = -10;
    IdleReturnTime = 250;
    Glides = false;
    FAnim.SetSeq("1122333332211");
    FAnim.Looped = false;
}

void TMagicKey::CellChanged(TPoint cell) {
    bool openable = false, blank = false;
    // Outside tpCarried nothing is asked, so the cell is reported with openable false.
    if (FPhase == TToolPhase::tpCarried && OnObjectOpenableAsk) OnObjectOpenableAsk(cell, openable, blank);
    if (OnTilePosChange) OnTilePosChange(cell, openable);
}

void TMagicKey::CarriedClick(int x, int y) {
    if (x < 215 || x > 675 || y < 90 || y > 550) {
        StartReturn(false);
        return;
    }
    const TPoint cell = MouseCell();
    bool openable = false, blank = false;
    if (OnObjectOpenableAsk) OnObjectOpenableAsk(cell, openable, blank);
    if (openable) {
        BeginUse();
        // Kept for StepUse, as the mouse may move on during the animation.
        FUseCell = cell;
        FAnim.Reset();
        PlaySound("MagicKey");
    } else if (blank) {
        StartReturn(false);
    } else {
        PlaySound("DisabledTile");
    }
}

void TMagicKey::StepUse() {
    FAnim.Step();
    if (!FAnim.AtEnd()) return;
    if (OnTileClick) OnTileClick(FUseCell);
    StartReturn(true);
}
