#pragma once
// A picture check box. Frames: 0 unchecked, 1 unchecked and hovered, 2 checked, 3 checked and
// hovered. A press flips it only while the pointer is over it. A disabled box is drawn faded
// and takes no hover or press.

#include <string>

#include "core/Component.h"
#include "core/GeneralDataClass.h"
#include "core/VisibleControls.h"

class TOmegaImageList;

class TGameCheckBox : public TComponent {
public:
    explicit TGameCheckBox(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    std::string ImageName;
    int Left = 0;
    int Top = 0;
    int Width = 30;
    int Height = 15;
    bool Checked = false;
    bool Enabled = true;
    TNotifyEvent OnClick;

    // Width and height := the frame size of the picture (kept when it is not loaded).
    void TakeSize();
    TRect Rect() const { return {Left, Top, Left + Width, Top + Height}; }

    void MouseMove(int x, int y);
    void MouseDown(int x, int y, TMouseButton button);
    void Draw() const;

    bool Hovered() const { return FHovered; }

private:
    bool FHovered = false;
};
