#pragma once
// TButterflies: a little flock that flutters up and away from a point and fades, for looks
// only (the find-flower levels send one off each time a found flower reaches the middle of
// the board). Flight, colours and wing beats come from the look-only random source.

#include <array>

#include "core/Component.h"

class TOmegaImageList;

class TButterflies : public TComponent {
public:
    static constexpr int MaxButterflies = 24;
    static constexpr int FlockSize = 6;
    static constexpr int ColourCount = 4;  // rows of the picture
    static constexpr int WingFrames = 3;   // columns of the picture
    static constexpr const char* Image = "FlutterButterflies";

    explicit TButterflies(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    bool Visible = true;   // shown on the levels that have them
    bool Enabled = false;  // whether StartFrom sends any

    // A flock of FlockSize sets off from (x, y).
    void StartFrom(int x, int y);
    // One frame: they fly on, beat their wings and age.
    void Advance();
    void Draw() const;
    void Clear();
    int ActiveCount() const;

    struct TButterfly {
        double X = 0, Y = 0, VX = 0, VY = 0, Phase = 0, Turn = 0;
        int Colour = 0, Age = 0, Life = 0;
        bool Active = false;
        int Alpha() const;
        int Wing() const;
    };
    const TButterfly& At(int i) const { return FFlies[static_cast<std::size_t>(i)]; }

private:
    std::array<TButterfly, MaxButterflies> FFlies{};
    int FNext = 0;
};
