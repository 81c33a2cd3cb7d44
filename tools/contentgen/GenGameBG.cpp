// The five island backgrounds of play and level selection (meadow, beach, jungle, lagoon,
// savanna). The board square 215..675 x 90..550 lies on a calm, softly lit mat so that the
// lockers read clearly; the left panel covers x 0..170 and the time tube the right edge.
#include <cmath>
#include <cstdio>

#include "Registry.h"
#include "UiKit.h"

namespace {
// Painted back to front, so the order is the depth: a row of trees comes before the next range of
// hills, which then covers what reaches below its crest. The random values come from one stream,
// so adding or removing a draw shifts what follows, down to the sparkles in MakeGameBG.
void Meadow(cairo_t* c, Rng& rng) {
    SkyGradient(c, 800, 600, {0.40, 0.70, 0.97}, {0.85, 0.95, 1.0});
    SunGlow(c, 690, 70, 34);
    Cloud(c, 300, 60, 0.9);
    Cloud(c, 560, 120, 0.6, 0.9);
    Cloud(c, 100, 130, 0.7, 0.9);
    Hills(c, rng, 800, 600, 250, 30, {0.62, 0.88, 0.45}, {0.45, 0.75, 0.32}, 3);
    for (int i = 0; i < 7; ++i) RoundTree(c, rng.Range(0, 800), rng.Range(250, 275), 0.5, {0.40, 0.72, 0.30});
    Hills(c, rng, 800, 600, 330, 26, {0.58, 0.86, 0.35}, {0.35, 0.66, 0.22}, 4);
    for (int i = 0; i < 6; ++i) RoundTree(c, rng.Range(0, 800), rng.Range(335, 360), 0.75, {0.38, 0.74, 0.26}, true);
    Hills(c, rng, 800, 600, 450, 20, {0.52, 0.82, 0.30}, {0.28, 0.58, 0.18}, 3);
    RoundTree(c, 760, 470, 1.3, {0.40, 0.76, 0.26}, true, &rng);
    Bush(c, 200, 585, 1.4, {0.40, 0.72, 0.26});
    Bush(c, 700, 590, 1.3, {0.45, 0.78, 0.30});
    for (int i = 0; i < 60; ++i) GrassTuft(c, rng.Range(0, 800), rng.Range(440, 600), rng.Range(0.8, 1.4), {0.28, 0.60, 0.20});
    const RGB petals[3] = {{1.0, 0.45, 0.55}, {1.0, 0.95, 0.95}, {1.0, 0.85, 0.25}};
    for (int i = 0; i < 50; ++i) Flower(c, rng.Range(0, 800), rng.Range(360, 600), rng.Range(3, 6), petals[rng.Int(3)]);
}

void Beach(cairo_t* c, Rng& rng) {
    SkyGradient(c, 800, 600, {0.30, 0.68, 0.98}, {0.80, 0.95, 1.0});
    SunGlow(c, 620, 80, 36);
    Cloud(c, 200, 80, 0.9);
    Cloud(c, 470, 50, 0.6, 0.9);
    SeaBand(c, rng, 800, 230, 390, {0.40, 0.85, 0.95}, {0.15, 0.60, 0.85});
    // Surf line.
    Hills(c, rng, 800, 600, 392, 8, {0.85, 0.97, 1.0}, {0.85, 0.97, 1.0}, 6);
    // The sand starts 6 lower than the surf colour just painted, at 398 against 392, so a pale
    // strip stays visible between sea and beach.
    Hills(c, rng, 800, 600, 398, 8, {1.0, 0.92, 0.66}, {0.95, 0.80, 0.52}, 6);
    PaintDabs(c, rng, 0, 400, 800, 200, 80, {0.85, 0.70, 0.45}, 0.25, 8, 24);
    PalmTree(c, 190, 470, 1.5, 0.25);
    PalmTree(c, 760, 500, 1.7, -0.25);
    PalmTree(c, 700, 420, 0.9, -0.1);
    for (int i = 0; i < 12; ++i) {
        const double x = rng.Range(0, 800), y = rng.Range(430, 600);
        StarPath(c, x, y, 7, 3, 5, rng.Range(0, 90));
        FillLitRadial(c, {1.0, 0.55, 0.35}, x, y, 7);
        StrokeOutline(c, 1.4);
        cairo_new_path(c);
    }
    for (int i = 0; i < 10; ++i) {
        const double x = rng.Range(0, 800), y = rng.Range(420, 600);
        EllipsePath(c, x, y, 6, 4.5);
        FillLitRadial(c, {1.0, 0.88, 0.85}, x, y, 6);
        StrokeOutline(c, 1.2);
        cairo_new_path(c);
    }
}

void Jungle(cairo_t* c, Rng& rng) {
    SkyGradient(c, 800, 600, {0.55, 0.85, 0.60}, {0.15, 0.45, 0.25});
    // Light shafts through the canopy.
    for (int i = 0; i < 6; ++i) {
        const double x = rng.Range(100, 750);
        // A shaft is 40 wide at the top and 80 at the foot and leans to the left. At 0.10 alpha,
        // places where shafts cross come out brighter.
        cairo_move_to(c, x, 0);
        cairo_line_to(c, x + 40, 0);
        cairo_line_to(c, x - 80, 600);
        cairo_line_to(c, x - 160, 600);
        cairo_close_path(c);
        cairo_set_source_rgba(c, 1, 1, 0.8, 0.10);
        cairo_fill(c);
    }
    // Layers of big leaves from far (pale) to near (dark).
    for (int layer = 0; layer < 4; ++layer) {
        // The 3.0 makes this a real division, giving 0, 0.33, 0.67 and 1; with whole numbers the
        // first three layers would get the same colour.
        const RGB col = Mix({0.55, 0.82, 0.50}, {0.08, 0.38, 0.16}, layer / 3.0);
        for (int i = 0; i < 26; ++i) {
            const double x = rng.Range(-40, 840);
            // The two far layers grow near the top, at y 0 to 140 and 0 to 200, the two near ones
            // at the bottom, from 420 and 440 to 620. This leaves the middle band with few leaves.
            const double y = layer < 2 ? rng.Range(0, 140 + layer * 60) : rng.Range(380 + layer * 20, 620);
            // The leaf is drawn along the x axis from the origin, so its place and tilt come from
            // the transform. That has to be undone for each leaf, or the shifts and turns would
            // pile up.
            cairo_save(c);
            cairo_translate(c, x, y);
            cairo_rotate(c, rng.Range(-1.2, 1.2));
            const double len = rng.Range(40, 80) * (1 + layer * 0.2);
            cairo_move_to(c, 0, 0);
            cairo_curve_to(c, len * 0.3, -len * 0.35, len * 0.8, -len * 0.25, len, 0);
            cairo_curve_to(c, len * 0.8, len * 0.25, len * 0.3, len * 0.35, 0, 0);
            cairo_close_path(c);
            FillVertical(c, Lighter(col, 0.2), col, -len * 0.3, len * 0.3);
            StrokeOutline(c, 1.8);
            cairo_new_path(c);
            cairo_move_to(c, 2, 0);
            cairo_line_to(c, len * 0.9, 0);
            SetRGB(c, Darker(col, 0.3), 0.6);
            cairo_set_line_width(c, 1.2);
            cairo_stroke(c);
            cairo_restore(c);
        }
    }
    // Hanging vines.
    for (int i = 0; i < 9; ++i) {
        const double x = rng.Range(0, 800), len = rng.Range(80, 220);
        cairo_move_to(c, x, -5);
        cairo_curve_to(c, x + 15, len * 0.3, x - 15, len * 0.7, x + 5, len);
        SetRGB(c, Look::Outline);
        cairo_set_line_width(c, 5);
        cairo_stroke_preserve(c);
        SetRGB(c, {0.35, 0.65, 0.25});
        cairo_set_line_width(c, 3);
        cairo_stroke(c);
        for (int k = 1; k < 5; ++k) {
            // Leaves sit at one to four fifths of the vine's length and change sides: odd k to the
            // right, even k to the left.
            EllipsePath(c, x + (k % 2 ? 6 : -6), len * k / 5, 6, 3);
            FillLitRadial(c, {0.45, 0.80, 0.30}, x, len * k / 5, 6);
            StrokeOutline(c, 1);
            cairo_new_path(c);
        }
    }
    const RGB petals[2] = {{1.0, 0.40, 0.55}, {1.0, 0.75, 0.20}};
    for (int i = 0; i < 14; ++i) Flower(c, rng.Range(0, 800), rng.Range(440, 600), rng.Range(5, 9), petals[rng.Int(2)]);
}

void Lagoon(cairo_t* c, Rng& rng) {
    SkyGradient(c, 800, 600, {0.45, 0.80, 0.98}, {0.80, 0.96, 1.0});
    Cloud(c, 250, 60, 0.8);
    Cloud(c, 600, 90, 0.7, 0.9);
    // Distant atoll and the lagoon water.
    SeaBand(c, rng, 800, 180, 600, {0.55, 0.95, 0.92}, {0.10, 0.55, 0.70});
    cairo_move_to(c, 0, 190);
    // The band bulges upward: its upper edge rises from 190 at the sides to 175 in the middle, its
    // lower edge from 200 to 186.5. Palms rooted at y 186 therefore stand on sand across the whole
    // width they are spread over.
    cairo_curve_to(c, 200, 170, 600, 170, 800, 190);
    cairo_line_to(c, 800, 200);
    cairo_curve_to(c, 600, 182, 200, 182, 0, 200);
    cairo_close_path(c);
    FillVertical(c, {0.98, 0.90, 0.65}, {0.85, 0.75, 0.50}, 170, 200);
    cairo_new_path(c);
    for (int i = 0; i < 5; ++i) PalmTree(c, 80 + i * 160 + rng.Range(-30, 30), 186, 0.35, rng.Range(-0.3, 0.3));
    // Sunlit ripples and rocks with coral.
    for (int i = 0; i < 40; ++i) {
        const double x = rng.Range(0, 800), y = rng.Range(220, 600);
        EllipsePath(c, x, y, rng.Range(14, 40), rng.Range(3, 7));
        cairo_set_source_rgba(c, 1, 1, 1, 0.12);
        cairo_fill(c);
    }
    Rock(c, 740, 600, 2.4, {0.62, 0.60, 0.70});
    Rock(c, 190, 600, 2.0, {0.66, 0.62, 0.72});
    Rock(c, 700, 330, 1.0, {0.62, 0.60, 0.70});
    for (int i = 0; i < 8; ++i) {
        const double x = rng.Range(170, 800), y = rng.Range(560, 600);
        for (int k = -2; k <= 2; ++k) {
            // The five branches share a foot and go into a single path, so the dark stroke for the
            // whole coral lies beneath the coloured one and no outline crosses a branch. The
            // middle tip is 28 high, its neighbours 24 and the outer ones 20.
            cairo_move_to(c, x, y);
            cairo_curve_to(c, x + k * 5, y - 14, x + k * 8, y - 20, x + k * 9, y - 28 + std::abs(k) * 4);
        }
        SetRGB(c, Look::Outline);
        cairo_set_line_width(c, 6);
        cairo_stroke_preserve(c);
        SetRGB(c, rng.Next() < 0.5 ? RGB{1.0, 0.45, 0.55} : RGB{1.0, 0.65, 0.35});
        cairo_set_line_width(c, 3.5);
        cairo_stroke(c);
    }
}

void Savanna(cairo_t* c, Rng& rng) {
    SkyGradient(c, 800, 600, {0.98, 0.62, 0.38}, {1.0, 0.90, 0.60});
    SunGlow(c, 700, 175, 55);
    Cloud(c, 200, 90, 0.8, 0.7);
    Cloud(c, 660, 60, 0.6, 0.7);
    // Far mesas.
    cairo_move_to(c, 0, 290);
    cairo_line_to(c, 60, 230);
    cairo_line_to(c, 190, 226);
    cairo_line_to(c, 240, 290);
    cairo_close_path(c);
    cairo_move_to(c, 560, 290);
    cairo_line_to(c, 610, 240);
    cairo_line_to(c, 720, 236);
    cairo_line_to(c, 780, 290);
    cairo_close_path(c);
    // Both mesas are in one path and share one gradient from 226 to 290; the hills that follow
    // overlap their feet.
    FillVertical(c, {0.88, 0.55, 0.40}, {0.75, 0.42, 0.30}, 226, 290);
    cairo_new_path(c);
    Hills(c, rng, 800, 600, 290, 12, {0.95, 0.78, 0.38}, {0.85, 0.62, 0.25}, 4);
    Acacia(c, 120, 300, 0.9);
    Acacia(c, 690, 310, 1.1);
    Hills(c, rng, 800, 600, 400, 18, {0.92, 0.72, 0.30}, {0.78, 0.52, 0.18}, 3);
    Acacia(c, 760, 470, 1.8);
    for (int i = 0; i < 110; ++i)
        GrassTuft(c, rng.Range(0, 800), rng.Range(300, 600), rng.Range(0.9, 1.8),
                  rng.Next() < 0.5 ? RGB{0.88, 0.66, 0.22} : RGB{0.75, 0.52, 0.15});
    Rock(c, 200, 590, 1.5, {0.72, 0.55, 0.45});
}

// The mat is 480 square from (205, 80), which is 10 more on each side than the board square. n
// indexes Look::Island directly, so it has to be a valid island number counted from 0.
void BoardMat(cairo_t* c, int n) {
    // A soft mat under the board: blurred shadow, then a gentle light panel in the island's
    // lightest colour.
    const RGB light = Look::Island[n][0];
    // Nine faint copies lie on top of one another, from 8 larger on each side down to the mat's
    // own size, moved 4 right and 6 down. The outer rim gets one layer of 0.035, the middle all
    // nine, about 0.27 together, and that makes the blur.
    for (int i = 8; i >= 0; --i) {
        RoundedRectPath(c, 205 - i + 4, 80 - i + 6, 480 + 2 * i, 480 + 2 * i, 26 + i);
        cairo_set_source_rgba(c, 0, 0, 0, 0.035);
        cairo_fill(c);
    }
    RoundedRectPath(c, 205, 80, 480, 480, 26);
    cairo_pattern_t* p = cairo_pattern_create_linear(205, 80, 685, 560);
    cairo_pattern_add_color_stop_rgba(p, 0, Lighter(light, 0.6).r, Lighter(light, 0.6).g, Lighter(light, 0.6).b, 0.72);
    cairo_pattern_add_color_stop_rgba(p, 1, light.r, light.g, light.b, 0.62);
    cairo_set_source(c, p);
    cairo_fill_preserve(c);
    cairo_pattern_destroy(p);
    SetRGB(c, Look::Outline, 0.55);
    cairo_set_line_width(c, 2.5);
    cairo_stroke(c);
    RoundedRectPath(c, 209, 84, 472, 472, 23);
    cairo_set_source_rgba(c, 1, 1, 1, 0.5);
    cairo_set_line_width(c, 2);
    cairo_stroke(c);
}

// n runs from 0 to 4 and picks the scenery, the random seed and the mat's colour, while the file
// names count from 1. The scenery is painted once and saved twice, with and without the mat.
void MakeGameBG(const GenContext& ctx, int n) {
    Surface s(800, 600);
    Rng rng(800 + n);
    switch (n) {
        case 0: Meadow(s.C, rng); break;
        case 1: Beach(s.C, rng); break;
        case 2: Jungle(s.C, rng); break;
        case 3: Lagoon(s.C, rng); break;
        default: Savanna(s.C, rng); break;
    }
    // The same scenery without the board's mat: the level selection's and the bonus stage's
    // background, where no board lies.
    Surface open(800, 600);
    // The copy has to be taken before BoardMat draws on s; later it would carry the mat too.
    cairo_set_source_surface(open.C, s.S, 0, 0);
    cairo_paint(open.C);
    BoardMat(s.C, n);
    // The generator's state is copied, and both pictures start from that copy, so they get the
    // same ten sparkles. Drawing on from one generator would give the second picture different
    // ones.
    Rng sparkles = rng;
    for (Surface* t : {&s, &open}) {
        Rng r = sparkles;
        // With x from 170 and y up to 80 the centres stay right of the left panel and above the
        // mat.
        for (int i = 0; i < 10; ++i) Sparkle(t->C, r.Range(170, 800), r.Range(0, 80), r.Range(3, 7), 0.7);
        Vignette(t->C, 800, 600, 0.3);
    }
    char name[16];
    std::snprintf(name, sizeof name, "GameBG%d", n + 1);
    SaveImage(s, ctx.Dir("Images/LateLoad"), name, true);
    std::snprintf(name, sizeof name, "OpenBG%d", n + 1);
    SaveImage(open, ctx.Dir("Images/LateLoad"), name, true);
}
}  // namespace

CONTENT_GENERATOR(GameBG1) { MakeGameBG(ctx, 0); }
CONTENT_GENERATOR(GameBG2) { MakeGameBG(ctx, 1); }
CONTENT_GENERATOR(GameBG3) { MakeGameBG(ctx, 2); }
CONTENT_GENERATOR(GameBG4) { MakeGameBG(ctx, 3); }
CONTENT_GENERATOR(GameBG5) { MakeGameBG(ctx, 4); }
