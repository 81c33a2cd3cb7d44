#pragma once
// A picture button: frame 0 of its picture is the enabled look, frame 1 the disabled one.
// A click needs the press and the release both inside the button; moving out in between
// cancels it.

#include <string>

#include "core/Component.h"
#include "core/GeneralDataClass.h"
#include "core/VisibleControls.h"

class TOmegaImageList;

class TGameButton : public TComponent {
public:
    explicit TGameButton(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    std::string ImageName;
    int Left = 0;
    int Top = 0;
    bool Visible = true;
    bool Enabled = true;
    int Tag = 0;
    double PushedSizeRatio = 0.97;
    int HighlightAlpha = 35;
    TNotifyEvent OnClick;
    TNotifyEvent OnActivate;    // the pointer entered the button
    TNotifyEvent OnDeactivate;  // the pointer left it
    TNotifyEvent OnMouseRangeOn;
    TNotifyEvent OnMouseRangeOff;

    // Width and height := the frame size of the picture (kept when it is not loaded).
    void TakeSize();
    void SetSize(int width, int height);
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    TRect Rect() const { return {Left, Top, Left + FWidth, Top + FHeight}; }

    bool HitTest(int x, int y) const;
    void MouseDown(int x, int y, TMouseButton button);
    void MouseMove(int x, int y);
    void MouseUp(int x, int y);
    void Draw(int alpha = 255) const;

    bool Hovered() const { return FHovered; }
    bool Pressed() const { return FPressed; }

private:
    bool Responsive() const { return Visible && Enabled; }
    // A hidden or disabled button forgets a pending press and the pointer.
    void Forget();

    int FWidth = 100;
    int FHeight = 50;
    bool FHovered = false;
    bool FPressed = false;
};
