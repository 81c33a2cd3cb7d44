#pragma once
// TMatchedCyanEffect: cyan particles that burst out of grouped cells (300 slots, a ring).

#include <array>

#include "board/BoardTypes.h"
#include "core/Component.h"

class TOmegaImageList;
class TOmegaScreen;

class TMatchedCyanEffect : public TComponent {
public:
    explicit TMatchedCyanEffect(TComponent* owner = nullptr) : TComponent(owner) {}
    TOmegaImageList* OmgImgList = nullptr;
    TOmegaScreen* OmgScreen = nullptr;
    bool Visible = true;
    int OrigParticleWidth = 38, OrigParticleHeight = 38;

    void Start(const TSimpleObjectArray& mask);
    void Clear();
    void TakeParticleSize();
    // One frame: the particles drift, fade and shrink; then they are drawn.
    void Advance();
    void Draw() const;
    int LiveParticles() const;

private:
    struct TParticle {
        double X = 0, Y = 0, VX = 0, VY = 0, AX = 0, AY = 0, G = 0, Alpha = 0, AlphaStep = 0, Size = 0, SizeStep = 0;
        int Frame = 1;
        bool Dead = true;
        bool Shown = false;  // drawn this frame
    };
    std::array<TParticle, 300> FParticles{};
    int FSlot = 0;
};
