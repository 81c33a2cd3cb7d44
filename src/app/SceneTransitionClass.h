#pragma once
// The scene transition: a dark iris closes while it spins, the scene switches at the darkest
// moment, and the iris opens again and fades. Input is blocked while it covers the screen.

#include <functional>

#include "core/Component.h"
#include "core/GeneralDataClass.h"

class TOmegaImageList;

class TSceneTransition : public TComponent {
public:
    explicit TSceneTransition(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    int BaseAlphaStep = 10;
    float MaxSizeRatioAdd = 26.0f;
    float AngleAdd = 3.0f;
    std::function<void(TComponent* sender, TGameSceneValues oldScene, TGameSceneValues newScene)> OnStartToSwitch;
    std::function<void(TComponent* sender, TGameSceneValues newScene)> OnSceneSwitch;

    void Start(TGameSceneValues oldScene, TGameSceneValues newScene);
    void Draw();
    bool IsBlockingInput() const;
    void Cancel() { FActive = false; }

    bool Active() const { return FActive; }
    bool Closing() const { return FClosing; }
    int Alpha() const { return FAlpha; }
    float SizeRatio() const { return FSizeRatio; }
    float Angle() const { return FAngle; }
    TGameSceneValues Target() const { return FTarget; }

private:
    bool FActive = false;
    bool FClosing = true;
    int FAlpha = 0;
    float FSizeRatio = 26.0f;
    float FAngle = 0;
    TGameSceneValues FTarget = TGameSceneValues::gsCompanyLogos;
};
