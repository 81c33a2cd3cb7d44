/*
 * Runs a blur that grows, spins and fades, together with 20 waves that widen around it. A Start
 * method resets everything and sets phase 1; after that Advance moves the phases and waves once
 * per frame and Draw only reads the result. Phase 0 means idle.
 */
#include "effects/BlasterEffectClass.h"

#include <algorithm>

#include "board/BoardImageNames.h"
#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"
#include "render/OmegaImageListClass.h"

void TBlasterEffect::Reset(int spacing) {
    FPhase = 0;
    FBlurAngle = 0;
    FBlurSize = 0.5f;
    FBlurAlpha = 255;
    FWaveGrowth = 0.00075f;
    FWaveAlphaFactor = 1.0f;
    FWaveOnly = false;
    FSpinTimer = 0;
    for (std::size_t i = 0; i < 20; ++i) {
        const int n = static_cast<int>(i) + 1;
        // The waves start at staggered angles and strengths: with spacing 10 they stand at 0, 10,
        // up to 190 degrees, with alphas from 55 to 245.
        FWaves[i] = TWave{static_cast<float>(spacing * (n - 1)), 0.3f, 45 + 10 * n};
    }
}

void TBlasterEffect::StartAtCell(TPoint cell, int fruitKind) {
    Reset(10 + 10 * Random(20));
    FPos = {BoardOriginX + 46 * cell.X - 66, BoardOriginY + 46 * cell.Y - 67};
    FFruitFrame = fruitKind;
    FPhase = 1;
}

void TBlasterEffect::StartWaves(int x, int y) {
    Reset(10);
    FPos = {x, y};
    FWaveOnly = true;
    FFruitFrame = 7;
    FPhase = 1;
}

void TBlasterEffect::Advance() {
    // Taken before the phase moves, so the frame that sets phase 0 is still drawn. While Visible
    // is false the effect stands still.
    FShown = FPhase != 0 && Visible;
    if (!FShown) return;
    auto wrap = [](float& a) {
        if (a >= 360) a -= 360;
    };
    if (FPhase == 1) {
        FBlurAngle += 20;
        wrap(FBlurAngle);
        FBlurSize += 0.07f;
        // From 0.5 in steps of 0.07 the size passes 1 in the eighth frame, at about 1.06.
        if (FBlurSize >= 1) FPhase = 2;
    } else if (FPhase == 2) {
        FBlurAngle += 38;
        wrap(FBlurAngle);
        FSpinTimer += FrameTime;
        if (FSpinTimer >= SpinningTime) FPhase = 3;
    } else if (FPhase == 3) {
        FBlurAngle += 25;
        wrap(FBlurAngle);
        // Alpha is 0 after 17 frames, long before the size passes 4; the waves go on alone until
        // then.
        FBlurAlpha = std::max(0, FBlurAlpha - 15);
        FBlurSize += 0.07f;
        if (FBlurSize > 4) FPhase = 0;
    }
    for (std::size_t i = 0; i < 20; ++i) {
        TWave& w = FWaves[i];
        w.Angle += 35;
        if (w.Angle > 360) w.Angle -= 360;
        // The growth is shared by all waves and rises 20 times a frame, so later waves widen a
        // little faster than earlier ones. The alpha factor below is shared too: each wave larger
        // than 1 dims them all.
        FWaveGrowth += 0.00024f;
        w.Scale += FWaveGrowth;
        if (w.Scale > 1) FWaveAlphaFactor = std::max(0.0f, FWaveAlphaFactor - 0.004f);
        w.Alpha -= 2;
        if (w.Alpha < 10) w.Alpha = 0;
        // Drawn here and not in Draw, so drawing the same frame twice shows the same colours.
        w.Turn = Random(3);
        w.ShownAlpha = static_cast<float>(w.Alpha) * FWaveAlphaFactor;
    }
}

void TBlasterEffect::Draw() const {
    if (!FShown || !Visible || !OmgImgList) return;
    for (std::size_t i = 0; i < 20; ++i) {
        const TWave& w = FWaves[i];
        const int n = static_cast<int>(i) + 1;
        // Wave 1 is white; wave 20 has red 175, green 115 and blue 75 before the turn.
        int r = n < 3 ? 255 : 6 * n + 55, g = n < 7 ? 255 : 3 * n + 55, b = n <= 10 ? 255 : n + 55;
        const int turn = w.Turn;
        if (turn == 1) {
            const int r0 = r;
            r = g;
            g = b;
            b = r0;
        } else if (turn == 2) {
            std::swap(r, b);
        }
        const float alpha = w.ShownAlpha;
        if (alpha > 10)
            OmgImgList->DrawFrameEx(BoardImg::FruitBlasterWave, Round(FPos.X - 21 - 140.0 * w.Scale), FPos.Y - 37,
                                    FFruitFrame - 1, 2, r, g, b, Round(static_cast<double>(alpha)), w.Scale, w.Scale,
                                    0.5 + 1.4 * w.Scale, 0.5, w.Angle);
    }
    if (!FWaveOnly && FBlurAlpha > 10)
        OmgImgList->DrawFrameEx(BoardImg::FruitBlasterBlur, FPos.X, FPos.Y, FFruitFrame - 1, 0, 255, 255, 255, FBlurAlpha,
                                FBlurSize, FBlurSize, 0.5, 0.5, FBlurAngle);
}
