#pragma once
// Luna's flight across the result window: she swoops in from the right, brakes, turns and
// leaves over the top left, shrinking a little and tilting with her speed.

#include "core/AnimDataClass.h"
#include "core/Component.h"
#include "core/GeneralDataClass.h"

class TOmegaImageList;

class TLunaScoring : public TComponent {
public:
    explicit TLunaScoring(TComponent* owner = nullptr);

    TOmegaImageList* OmgImgList = nullptr;
    TCommonPosUpdateEvent OnPosUpdate;

    void Start();
    void Stop();
    // One tick: moves, reports the position and draws.
    void Draw();

    bool Flying() const { return FFlying; }
    TFloatPoint Pos() const { return {FX, FY}; }
    TFloatPoint Velocity() const { return {FVX, FVY}; }
    double Scale() const { return FScale; }
    double Angle() const;

private:
    bool FFlying = false;
    double FX = 0, FY = 0, FVX = 0, FVY = 0;
    double FAX = 0, FAY = 0;
    bool FTurned = false;
    double FScale = 1.0;
    TAnimData FAnim;
};
