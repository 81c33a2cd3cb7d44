#pragma once
// TBombEffect: the burst of an exploding fruit bomb (20 particles).

#include <array>

#include "core/Component.h"

class TOmegaImageList;

class TBombEffect : public TComponent {
public:
    explicit TBombEffect(TComponent* owner = nullptr) : TComponent(owner) {}
    TOmegaImageList* OmgImgList = nullptr;
    bool Visible = true;

    void Start(int x, int y);
    void Clear();
    // One frame: the particles fly, turn, grow and fade; then they are drawn.
    void Advance();
    void Draw() const;
    int ActiveParticles() const;

private:
    struct TParticle {
        bool Active = false;
        bool Shown = false;  // drawn this frame
        double X = 0, Y = 0, VX = 0, VY = 0;
        float Angle = 0, AngleStep = 0, Scale = 0, Alpha = 0;
        int Kind = 1, Blend = 0;
    };
    std::array<TParticle, 20> FParticles{};
};
