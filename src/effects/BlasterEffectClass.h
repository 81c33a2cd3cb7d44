#pragma once
// TBlasterEffect: the spinning blur and the waves of a clicked multi bubble (or, waves only,
// of the fairy's shuffle magic). It blocks the board's mouse while it grows and spins.

#include <array>

#include "board/BoardTypes.h"
#include "core/Component.h"

class TOmegaImageList;

class TBlasterEffect : public TComponent {
public:
    explicit TBlasterEffect(TComponent* owner = nullptr) : TComponent(owner) {}
    TOmegaImageList* OmgImgList = nullptr;
    bool Visible = true;
    int SpinningTime = 1050;

    void StartAtCell(TPoint cell, int fruitKind);
    void StartWaves(int x, int y);
    bool IsBlocking() const { return !FWaveOnly && (FPhase == 1 || FPhase == 2); }
    int Phase() const { return FPhase; }
    // One frame: the blur grows, spins and fades, the waves widen; then they are drawn.
    void Advance();
    void Draw() const;

private:
    void Reset(int spacing);
    int FPhase = 0;
    bool FShown = false;  // drawn this frame (also in the one it ended in)
    bool FWaveOnly = false;
    int FFruitFrame = 1;
    int FSpinTimer = 0;
    float FBlurAngle = 0, FBlurSize = 0.5f;
    TPoint FPos;
    int FBlurAlpha = 255;
    struct TWave {
        float Angle = 0, Scale = 0.3f;
        int Alpha = 0;
        int Turn = 0;           // this frame's turn of the colours
        float ShownAlpha = 0;   // this frame's alpha, faded by the growth
    };
    std::array<TWave, 20> FWaves{};
    float FWaveGrowth = 0.00075f, FWaveAlphaFactor = 1.0f;
};
