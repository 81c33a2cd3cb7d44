/*
 * Plays a single flash that grows, then shrinks and fades. Start resets the state, Advance steps
 * through the two phases, and Draw paints only after an Advance has set FShown. Hiding the object
 * pauses the flash, since Advance then returns before changing size or alpha.
 */
#include "effects/ShineEffectClass.h"

#include "render/OmegaImageListClass.h"

void TShineEffect::Start(int x, int y) {
    FX = x;
    FY = y;
    FSize = StartingSize;
    FGrowing = true;
    FAlpha = InitialAlpha;
    FActive = true;
    FShown = false;
}

void TShineEffect::StartAtCell(TPoint cell) { Start(CellLeft(cell.X), CellTop(cell.Y)); }

void TShineEffect::TakeShineSize() {
    if (!OmgImgList) return;
    if (const TImageListItem* it = OmgImgList->Find("ShineEffect")) {
        OrigShineWidth = it->TileWidth;
        OrigShineHeight = it->TileHeight;
    }
}

void TShineEffect::Advance() {
    FShown = Visible && FActive;
    if (!FShown) return;
    if (FGrowing) {
        // With the defaults the size goes 80, 140, 200, then 150, 100, 50 and 20, seven frames in
        // all. Alpha falls only while shrinking, from 90 to 58.
        FSize += SizeIncrement;
        if (FSize >= MaxSize) {
            FSize = MaxSize;
            FGrowing = false;
        }
    } else {
        FSize -= SizeDecrement;
        if (FSize <= StartingSize) {
            FSize = StartingSize;
            FActive = false;  // still drawn this frame
        }
        FAlpha -= AlphaDecrement;
        if (FAlpha < 0) FAlpha = 0;
    }
}

void TShineEffect::Draw() const {
    if (!Visible || !FShown || !OmgImgList || !OmgImgList->Shows() || OrigShineWidth <= 0 || OrigShineHeight <= 0)
        return;
    // Subtracting half the size keeps the centre fixed while the flash grows and shrinks.
    OmgImgList->DrawFrameEx("ShineEffect", FX + PosAdjustX - FSize / 2, FY + PosAdjustY - FSize / 2, 0, 2, 255, 255,
                            255, FAlpha, static_cast<double>(FSize) / OrigShineWidth,
                            static_cast<double>(FSize) / OrigShineHeight, 0, 0, 0);
}
