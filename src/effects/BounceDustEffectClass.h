#pragma once
// TBounceDustEffect: dust puffs of things that land (300 slots, a ring).

#include <array>
#include <cstdint>

#include "core/Component.h"

class TOmegaImageList;
class TOmegaScreen;

class TBounceDustEffect : public TComponent {
public:
    explicit TBounceDustEffect(TComponent* owner = nullptr) : TComponent(owner) {}
    TOmegaImageList* OmgImgList = nullptr;
    TOmegaScreen* OmgScreen = nullptr;
    bool Visible = true;
    int OrigDustWidth = 51, OrigDustHeight = 45;

    void Burst(int x, int y, int dustType);
    void Clear();
    void TakeDustSize();
    // One frame: the motes sink, fade and shrink; then they are drawn.
    void Advance();
    void Draw() const;
    int LiveParticles() const;

private:
    struct TParticle {
        double X = 0, Y = 0, Drift = 0, Alpha = 0, AlphaStep = 0, Size = 0, SizeStep = 0;
        int Column = 1, Row = 1;
        std::uint8_t Tag = 0;
        bool Dead = true;
        bool Shown = false;  // drawn this frame
    };
    std::array<TParticle, 300> FParticles{};
    int FSlot = 0;
};
