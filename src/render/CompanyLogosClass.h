#pragma once
// The company logos at start-up: each fades in over a white backdrop, is held for its time and
// fades out while the next one fades in. A click cuts the hold of the current logo short.

#include <array>

#include "core/Component.h"

class TOmegaImageList;

class TCompanyLogos : public TComponent {
public:
    explicit TCompanyLogos(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    int AlphaInc = 6;
    int AlphaDec = 12;

    static constexpr int HoldTimes[3] = {750, 950, 200};

    // 2, or 3 when the logo folder holds the third logo.
    void SetLogoCount(int n) { FCount = n < 1 ? 1 : (n > 3 ? 3 : n); }
    int LogoCount() const { return FCount; }
    int CurrentLogo() const { return FCurrent; }
    int Alpha(int logo) const { return FAlpha.at(logo - 1); }
    int HeldTime() const { return FHeld; }

    void Draw();
    bool Finished() const { return FCurrent > FCount; }
    void Skip();

private:
    std::array<int, 3> FAlpha{0, 0, 0};
    int FCurrent = 1;
    int FCount = 2;
    int FHeld = 0;
};
