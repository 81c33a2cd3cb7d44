#pragma once
// The current scene of the game. Setting a different value first reports the change (while
// the holder still reads the old scene) and then stores it; the same value changes nothing.

#include <functional>

#include "core/Component.h"
#include "core/GeneralDataClass.h"

using TOnChangedEvent = std::function<void(TComponent* sender, TGameSceneValues oldScene, TGameSceneValues newScene)>;

class TGameScene : public TComponent {
public:
    explicit TGameScene(TComponent* owner = nullptr) : TComponent(owner) {}

    TGameSceneValues Value() const { return FValue; }
    void SetValue(TGameSceneValues v);
    TOnChangedEvent OnChanged;

private:
    TGameSceneValues FValue = TGameSceneValues::gsCompanyLogos;
};
