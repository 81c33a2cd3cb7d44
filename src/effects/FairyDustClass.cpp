/*
 * Turns pointer reports into short-lived sparkles kept in a fixed ring. Report measures the travel
 * since the last shedding and fills the next slots, Advance moves and ages them, and Draw paints
 * the ones Advance marked as Shown.
 */
#include "effects/FairyDustClass.h"

#include <cmath>

#include "core/GeneralDataClass.h"
#include "render/OmegaImageListClass.h"

double TFairyDust::Scatter() {
    // The multiplication relies on unsigned wraparound. The low 8 bits are dropped and the rest
    // scaled to run from -1 up to just below 1.
    FSeed = FSeed * 1664525u + 1013904223u;
    return static_cast<double>(FSeed >> 8) / static_cast<double>(1u << 23) - 1.0;
}

void TFairyDust::Report(int x, int y) {
    if (!Visible) {
        FHasLast = false;
        return;
    }
    if (FHasLast) {
        const int dx = x - FLastX, dy = y - FLastY;
        // Squares save a root. With Spacing 9 a move of (6, 6) gives 72 < 81 and is ignored, but
        // the last point stays put, so slow movement adds up.
        if (dx * dx + dy * dy < Spacing * Spacing) return;
    }
    FHasLast = true;
    FLastX = x;
    FLastY = y;
    if (ReducedEffects) return;
    for (int k = 0; k < PerShedding; ++k) {
        // The ring takes the next slot even if its sparkle is still alive.
        TSparkle& s = FSparkles[static_cast<std::size_t>(FSlot)];
        FSlot = (FSlot + 1) % static_cast<int>(FSparkles.size());
        s.X = x + 6 * Scatter();
        s.Y = y + 6 * Scatter();
        s.VX = 0.6 * Scatter();
        s.VY = 0.5 + 0.4 * Scatter();
        s.Age = 0;
        // With LifeFrames 30 this gives 22 to 37. Draw divides by Life, so it must stay above
        // zero.
        s.Life = LifeFrames + static_cast<int>(8 * Scatter());
        s.Kind = static_cast<int>((Scatter() + 1) * 1.5) % 3;
        s.Live = true;
    }
}

void TFairyDust::Stop() {
    Visible = false;
    FHasLast = false;
    for (TSparkle& s : FSparkles) s.Live = false;
}

int TFairyDust::LiveSparkles() const {
    int n = 0;
    for (const TSparkle& s : FSparkles) n += s.Live ? 1 : 0;
    return n;
}

void TFairyDust::Advance() {
    for (TSparkle& s : FSparkles) {
        s.Shown = s.Live;
        if (!s.Live) continue;
        s.X += s.VX;
        s.Y += s.VY;
        s.VX *= 0.96;
        if (++s.Age >= s.Life) s.Live = false;  // still drawn this frame
    }
}

void TFairyDust::Draw() const {
    if (!OmgImgList) return;
    for (const TSparkle& s : FSparkles) {
        if (!s.Shown) continue;
        const double t = static_cast<double>(s.Age) / s.Life;
        const double twinkle = 0.75 + 0.25 * std::sin(s.Age * 0.9 + s.Kind);
        const int alpha = static_cast<int>(230 * (1.0 - t) * twinkle);
        const double size = 0.9 - 0.5 * t;
        OmgImgList->DrawFrameEx("ScreenDustEffect", s.X - 10.5 * size, s.Y - 10.5 * size, s.Kind, 2, 255, 250, 215,
                                alpha, size, size, 0, 0, 0);
    }
}
