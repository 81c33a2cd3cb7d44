/*
 * Turns pointer events into the hover, press and click of one picture button. Each mouse method
 * drops both flags and stops when it finds the button hidden or disabled. MouseDown sets FPressed,
 * MouseUp uses it up, and Draw lights the picture while hovered and shrinks it while also pressed.
 */
#include "ui/GameButtonClass.h"

#include "core/GeneralRoutines.h"
#include "core/VisibleControls.h"

void TGameButton::TakeSize() {
    int w = 0, h = 0;
    if (GetImageTileSize(OmgImgList, ImageName, w, h) && w > 0 && h > 0) SetSize(w, h);
}

void TGameButton::SetSize(int width, int height) {
    FWidth = width;
    FHeight = height;
}

bool TGameButton::HitTest(int x, int y) const {
    // Both edges count: with Left 10 and FWidth 100, every x from 10 to 110 is a hit.
    return Left <= x && x <= Left + FWidth && Top <= y && y <= Top + FHeight;
}

void TGameButton::Forget() {
    FHovered = false;
    FPressed = false;
}

void TGameButton::MouseDown(int x, int y, TMouseButton button) {
    if (!Responsive()) {
        Forget();
        return;
    }
    if (button != TMouseButton::mbLeft) return;
    FPressed = false;
    FHovered = HitTest(x, y);
    if (FHovered) {
        FPressed = true;
        PlaySound("Click");
    }
}

void TGameButton::MouseMove(int x, int y) {
    if (!Responsive()) {
        Forget();
        return;
    }
    const bool was = FHovered;
    FHovered = HitTest(x, y);
    if (FHovered && !was) {
        PlaySound("MouseOver");
        if (OnActivate) OnActivate(this);
    } else if (!FHovered && was) {
        if (OnDeactivate) OnDeactivate(this);
    }
    if (FHovered) RequestHandCursor();
}

void TGameButton::MouseUp(int x, int y) {
    if (!Responsive()) {
        Forget();
        return;
    }
    FHovered = HitTest(x, y);
    // Only the place of the release is tested; MouseMove leaves FPressed alone, so a pointer that
    // left and came back still clicks.
    const bool click = FHovered && FPressed;
    FPressed = false;
    if (click) {
        // Cleared before the handler runs, so a later move inside the button counts as a new
        // entry, with its sound and OnActivate.
        FHovered = false;
        if (OnClick) OnClick(this);
    }
}

void TGameButton::Draw(int alpha) const {
    if (!Visible) return;
    ReportVisibleButton(ImageName, Left, Top, FWidth, FHeight, Enabled);
    const bool lit = Enabled && FHovered;
    const double scale = (lit && FPressed) ? PushedSizeRatio : 1.0;
    const int frame = Enabled ? 0 : 1;
    DrawImageBlend(OmgImgList, ImageName, Left, Top, 0, frame, alpha, 255, 255, 255, scale, scale, 0.5,
                   0.5, 0);
    if (lit)
        DrawImageBlend(OmgImgList, ImageName, Left, Top, 2, frame, HighlightAlpha, 255, 255, 0, scale,
                       scale, 0.5, 0.5, 0);
}
