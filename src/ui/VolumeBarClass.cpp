#include "ui/VolumeBarClass.h"

#include <algorithm>

#include "core/GeneralRoutines.h"
#include "core/VisibleControls.h"
#include "render/OmegaImageListClass.h"

void TVolumeBar::SetPosition(int position) {
    FPosition = std::clamp(position, 0, 100);
    FTargetFill = std::clamp(Round(FPosition / 100.0 * FillWidth), 0, std::max(0, FillWidth));
}

void TVolumeBar::SetPositionNow(int position) {
    SetPosition(position);
    FShownFill = FTargetFill;
}

void TVolumeBar::TakeFillSize() {
    int w = 0, h = 0;
    if (!GetImageTileSize(OmgImgList, "VolumeFill", w, h) || w <= 0 || h <= 0) return;
    FillWidth = w;
    FillHeight = h / 2;
    const int shown = std::min(FShownFill, FillWidth);
    SetPosition(FPosition);
    FShownFill = shown;
}

void TVolumeBar::Update() {
    Advance();
    Draw();
}

void TVolumeBar::Advance() { ApproachInt(FShownFill, FillSpeed, FTargetFill); }

void TVolumeBar::Draw() const {
    if (OmgImgList) {
        const int top = Enabled ? FillHeight : 0;
        OmgImgList->DrawPart(OmgImgList->Find("VolumeFill"), 0, top, FShownFill, FillHeight,
                             Left + FillOffsetX, Top + FillOffsetY);
    }
    DrawImage(OmgImgList, "VolumeBar", Left, Top, 0, 255, 255, 255, 255, 1, 1, 0, 0, 0);
    // The keys step it with Left and Right (its minus and plus buttons).
    ReportFocusSpot("VolumeBar", Left + FillOffsetX / 2, Top, FillWidth + FillOffsetX, FillHeight + 2 * FillOffsetY);
}
