#pragma once
// TScreenDustEffect: up to ten motes of dust that drift, pulse and fade over the whole screen.

#include <array>

#include "core/Component.h"

class TOmegaImageList;

class TScreenDustEffect : public TComponent {
public:
    explicit TScreenDustEffect(TComponent* owner = nullptr) : TComponent(owner) {}
    TOmegaImageList* OmgImgList = nullptr;
    int DustOrigWidth = 21, DustOrigHeight = 21;
    int MoveStepSpeedLimit = 4;
    int MinSize = 8, MaxSize = 10;
    int MinAlpha = 60, MaxAlpha = 220;
    int StartingAlpha = 20;
    int MaxKind = 3;

    struct TMote {
        bool Active = false;
        double X = 0, Y = 0, VX = 0, VY = 0, AX = 0, AY = 0;
        double Size = 0, SizeStep = 0;
        bool Shrinking = false;
        double Alpha = 0, AlphaStep = 0;
        bool Falling = false;
        int Kind = 1;
        bool Shown = false;  // drawn this frame
    };

    void Clear();
    void TakeDustSize();
    // One frame: a new mote comes in where a place is free, the motes drift, pulse and leave; then they are drawn.
    void Advance();
    void Draw() const;
    const TMote& Mote(int i) const { return FMotes[static_cast<std::size_t>(i)]; }
    int ActiveMotes() const;

private:
    std::array<TMote, 10> FMotes{};
};
