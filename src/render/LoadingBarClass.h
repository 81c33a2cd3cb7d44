#pragma once
// The loading bar of the splash screen: fills as the main pictures load, its caption pulses
// ("loading" while loading, "click to continue" when done) and it slides down a little when
// the player continues.

#include "core/Component.h"
#include "ui/ValueUpDownClass.h"

class TOmegaImageList;

class TLoadingBar : public TComponent {
public:
    explicit TLoadingBar(TComponent* owner = nullptr);

    TOmegaImageList* OmgImgList = nullptr;
    int FillWidth = 0;
    int FillHeight = 0;
    int Left = 243;
    int Top = 522;

    int ImageCountToLoad() const { return FImageCountToLoad; }
    void SetImageCountToLoad(int n);
    bool LoadingFinished() const { return FLoadingFinished; }
    bool LoadingMinusOneFinished() const { return FLoadingMinusOneFinished; }
    int LoadedCount() const { return FCount; }
    int Y() const { return FY; }
    bool Sliding() const { return FSliding; }

    void Step();
    void Draw();
    void TakeFillSize();
    void SlideOut() { FSliding = true; }
    // The width of the fill as drawn: count / ImageCountToLoad x FillWidth, rounded.
    int ShownFillWidth() const;

private:
    int FImageCountToLoad = 1;
    int FCount = 0;
    int FX, FY;
    bool FSliding = false;
    bool FLoadingFinished = false;
    bool FLoadingMinusOneFinished = false;
    TValueUpDown FLoadingPulse;
    TValueUpDown FFinishedPulse;
};
