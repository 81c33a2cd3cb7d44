#pragma once
// A tab of a group (the shop's item groups). It only answers the mouse; its scene draws the
// tab pictures. Activating one tab is the scene's cue to make the others inactive.

#include <string>

#include "core/Component.h"
#include "core/GeneralDataClass.h"
#include "core/VisibleControls.h"

class TOmegaImageList;

class TGameTab : public TComponent {
public:
    explicit TGameTab(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    std::string ImageName;
    int Tag = 0;
    int Left = 0;
    int Top = 0;
    int TabWidth = 100;
    int TabHeight = 50;
    bool Active = false;
    TNotifyEvent OnActivate;

    // The hit rectangle, relative to (Left, Top).
    void SetHitRect(const TRect& rect) { FHitRect = rect; }
    TRect HitRect() const { return FHitRect; }
    bool HitTest(int x, int y) const;

    void MouseMove(int x, int y);
    void MouseDown(int x, int y, TMouseButton button);

    bool Hovered() const { return FHovered; }

private:
    TRect FHitRect{0, 0, 80, 40};
    bool FHovered = false;
};
