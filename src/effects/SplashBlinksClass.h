#pragma once
// Sun blinks on the sea of the splash screen: little four-pointed glints that flare up and
// fade at random places of the water.

#include <vector>

#include "core/Component.h"

class TOmegaImageList;

class TSplashBlinks : public TComponent {
public:
    explicit TSplashBlinks(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    // The water's area and the number of glints at once.
    int AreaLeft = 0, AreaTop = 458, AreaRight = 800, AreaBottom = 600;
    int MaxBlinks = 18;
    int LifeFrames = 26;

    // One frame: a new glint now and then, the glints age and the old ones go; then they are drawn.
    void Advance();
    void Draw() const;
    int Count() const { return static_cast<int>(FBlinks.size()); }

private:
    struct Blink {
        double X, Y, Size;
        int Age;
    };
    std::vector<Blink> FBlinks;
};
