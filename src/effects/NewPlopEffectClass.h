#pragma once
// The "new" plop: after a short wait a ring of little stars bursts out of a point, turning,
// growing and fading as they fly. It marks something new: a prize won, an island or level
// not seen yet.

#include <array>

#include "core/Component.h"

class TOmegaImageList;

class TNewPlopEffect : public TComponent {
public:
    explicit TNewPlopEffect(TComponent* owner = nullptr) : TComponent(owner) {}

    static constexpr int StarCount = 8;

    TOmegaImageList* OmgImgList = nullptr;
    int Delay = 750;          // ms before the burst
    int StartAlpha = 180;
    int AlphaStep = 13;       // per frame
    double StartSize = 0.48;
    double SizeStep = 0.03;   // per frame
    double AngleStep = 8;     // degrees per frame
    double MoveSpeed = 9;     // pixels per frame at the start
    bool SoundOn = true;      // "BubblePop" at the burst

    void Start(int x, int y);
    void Reset();
    void Draw();

    bool Waiting() const { return FActive && !FBurst; }
    bool Bursting() const { return FActive && FBurst; }
    int Alpha() const { return FAlpha; }

private:
    struct TStar {
        double X = 0, Y = 0, DX = 0, DY = 0;
    };
    std::array<TStar, StarCount> FStars{};
    bool FActive = false;
    bool FBurst = false;
    int FWaited = 0;
    int FAlpha = 0;
    double FSize = 0;
    double FAngle = 0;
    int FX = 0, FY = 0;
};
