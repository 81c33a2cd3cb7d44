#include "effects/ShineEffectClass.h"

#include "board/BoardTypes.h"
#include "core/GeneralRoutines.h"

void TShineEffect::Start(int x, int y) {
    FX = x;
    FY = y;
    FSize = StartingSize;
    FGrowing = true;
    FAlpha = InitialAlpha;
    FActive = true;
}

void TShineEffect::StartAtCell(TPoint cell) {
    Start(BoardOriginX + 46 * (cell.X - 1), BoardOriginY + 46 * (cell.Y - 1));
}

void TShineEffect::TakeShineSize() {
    int w = 0, h = 0;
    if (GetImageTileSize(OmgImgList, "ShineEffect", w, h) && w > 0 && h > 0) {
        OrigShineWidth = w;
        OrigShineHeight = h;
    }
}

void TShineEffect::Draw() {
    if (!Visible || !FActive) return;
    if (FGrowing) {
        FSize += SizeIncrement;
        if (FSize >= MaxSize) {
            FSize = MaxSize;
            FGrowing = false;
        }
    } else {
        FSize -= SizeDecrement;
        if (FSize <= StartingSize) {
            FSize = StartingSize;
            FActive = false;  // drawn this frame still
        }
        FAlpha -= AlphaDecrement;
        if (FAlpha < 0) FAlpha = 0;
    }
    const double sx = OrigShineWidth > 0 ? static_cast<double>(FSize) / OrigShineWidth : 1.0;
    const double sy = OrigShineHeight > 0 ? static_cast<double>(FSize) / OrigShineHeight : 1.0;
    DrawImageBlend(OmgImgList, "ShineEffect", FX + PosAdjustX - FSize / 2, FY + PosAdjustY - FSize / 2, 2, 0, FAlpha,
                   255, 255, 255, sx, sy, 0, 0, 0);
}
