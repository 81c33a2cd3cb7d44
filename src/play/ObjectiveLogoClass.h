#pragma once
// The picture of the level's objective on the left panel ("ObjectiveLogos", one frame per
// objective), breathing gently.

#include "core/Component.h"
#include "core/GeneralDataClass.h"

class TOmegaImageList;

class TObjectiveLogo : public TComponent {
public:
    explicit TObjectiveLogo(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    int Left = -999;
    int Top = -999;
    TGameObjective ObjectiveKind = TGameObjective::goTargetFruits;
    bool Visible = true;

    // One tick: draws the logo at (Left, Top).
    void Update();   // each frame: Advance, then Draw
    void Advance();  // the logo breathes in and out
    void Draw() const;
    double Scale() const { return FScale; }

private:
    double FScale = 1.0;
    int FDir = 1;
};
