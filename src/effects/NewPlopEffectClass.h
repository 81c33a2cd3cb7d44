#pragma once
// The "new" marker: a short burst of little stars that fly out of a point and fade, to show
// the player where something new waits (an island not yet visited, the next level to play).

#include <array>

#include "core/Component.h"
#include "core/GeneralDataClass.h"

class TOmegaImageList;

class TNewPlopEffect : public TComponent {
public:
    static constexpr int StarCount = 12;
    static constexpr int LifeTicks = 60;
    // A scene starts it as it is entered, under the opening iris: the burst waits this long.
    static constexpr int DelayTicks = 20;

    explicit TNewPlopEffect(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    int Delay = DelayTicks * FrameTime;  // ms between Start and the burst
    bool SoundOn = false;                // "BubblePop" at the burst

    void Start(int x, int y);  // bursts after Delay
    void Clear() {
        FAge = LifeTicks;
        FShown = false;
    }
    bool Active() const { return FAge < LifeTicks; }
    TPoint Origin() const { return {FX, FY}; }
    // Each frame: the stars move out, slow down and fade; then they are drawn.
    void Advance();
    void Draw() const;

private:
    struct Star {
        double X, Y, VX, VY, Spin;
        int Frame;
    };
    std::array<Star, StarCount> FStars{};
    int FX = 0, FY = 0;
    int FAge = LifeTicks;
    bool FShown = false;  // drawn this frame
};
