/*
 * Keeps a hover flag from mouse moves and flips Checked on a left press; OnClick runs after the
 * flip, so its handler reads the new value.
 */
#include "ui/GameCheckBoxClass.h"

#include "core/GeneralRoutines.h"
#include "core/VisibleControls.h"

void TGameCheckBox::TakeSize() {
    int w = 0, h = 0;
    if (GetImageTileSize(OmgImgList, ImageName, w, h) && w > 0 && h > 0) {
        Width = w;
        Height = h;
    }
}

void TGameCheckBox::MouseMove(int x, int y) {
    FHovered = Enabled && PointInRect(x, y, Rect());
    if (FHovered) RequestHandCursor();
}

void TGameCheckBox::MouseDown(int x, int y, TMouseButton button) {
    // The hover comes from the last MouseMove, not from x and y, so a move over the box must come
    // first.
    if (button != TMouseButton::mbLeft || !FHovered || !Enabled) return;
    Checked = !Checked;
    PlaySound("Click");
    if (OnClick) OnClick(this);
}

void TGameCheckBox::Draw() const {
    ReportVisibleCheckBox(ImageName, Left, Top, Width, Height, Checked, Enabled);
    const int frame = (Checked ? 2 : 0) + (FHovered && Enabled ? 1 : 0);
    DrawImage(OmgImgList, ImageName, Left, Top, frame, Enabled ? 255 : 110, 255, 255, 255, 1, 1, 0, 0, 0);
}
