/*
 * Tracks the hover and turns a left press on an inactive tab into its activation; an active tab
 * ignores presses and asks for no hand cursor.
 */
#include "ui/GameTabClass.h"

#include "core/GeneralRoutines.h"

bool TGameTab::HitTest(int x, int y) const {
    return PointInRect(x, y, {Left + FHitRect.Left, Top + FHitRect.Top, Left + FHitRect.Right,
                              Top + FHitRect.Bottom});
}

void TGameTab::MouseMove(int x, int y) {
    FHovered = HitTest(x, y);
    if (FHovered && !Active) RequestHandCursor();
}

void TGameTab::MouseDown(int x, int y, TMouseButton button) {
    if (button != TMouseButton::mbLeft || Active || !HitTest(x, y)) return;
    Active = true;
    if (OnActivate) OnActivate(this);
}
