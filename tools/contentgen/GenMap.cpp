// The island map and level selection: the sea, the five islands (open and locked looks), the
// bouncing arrow, the title sign, the level dots and their medals, the corner panels.
// Island places on the map (top-left of their 147 x 171 frames): (129,156), (321,156),
// (512,156), (225,357), (415,357); the arrow is drawn 100 px right of an island's left edge.
#include <cmath>
#include <cstring>

#include "Registry.h"
#include "UiKit.h"

namespace {
constexpr double IslandPos[5][2] = {{129, 156}, {321, 156}, {512, 156}, {225, 357}, {415, 357}};

// The land of island n (0..4) inside a 147 x 171 frame: a shore, the land in its palette and
// its own landmarks.
void DrawIsland(cairo_t* c, int n) {
    const RGB* pal = Look::Island[n];
    Rng rng(500 + n);
    const double cx = 73, cy = 112;
    // Shallow water ring and its foam.
    EllipsePath(c, cx, cy + 6, 65, 46);
    cairo_set_source_rgba(c, 0.65, 0.95, 0.95, 0.55);
    cairo_fill(c);
    cairo_new_path(c);
    auto blob = [&](double rx, double ry, double wob, std::uint32_t seed) {
        Rng r(seed);
        cairo_new_path(c);
        const int k = 10;
        double px[k], py[k];
        for (int i = 0; i < k; ++i) {
            const double a = i * 2 * M_PI / k, f = 1 + r.Range(-wob, wob);
            px[i] = cx + std::cos(a) * rx * f;
            py[i] = cy + std::sin(a) * ry * f;
        }
        cairo_move_to(c, (px[k - 1] + px[0]) / 2, (py[k - 1] + py[0]) / 2);
        for (int i = 0; i < k; ++i) {
            const int j = (i + 1) % k;
            const double mx = (px[i] + px[j]) / 2, my = (py[i] + py[j]) / 2;
            cairo_curve_to(c, px[i], py[i], px[i], py[i], mx, my);
        }
        cairo_close_path(c);
    };
    // Sand shore.
    blob(62, 42, 0.10, 600 + n);
    SetRGB(c, Look::Outline);
    cairo_set_line_width(c, 4.4);
    cairo_stroke_preserve(c);
    FillVertical(c, {1.0, 0.93, 0.68}, {0.92, 0.78, 0.48}, cy - 42, cy + 42);
    cairo_new_path(c);
    // Land, raised a little above the shore.
    RGB land = pal[1], landTop = pal[0];
    if (n == 1) {  // the beach island is mostly sand with a green heart
        land = {0.50, 0.80, 0.35};
        landTop = {0.72, 0.92, 0.45};
    }
    if (n == 3) {  // the lagoon island is a ring around clear water
        land = {0.45, 0.78, 0.40};
        landTop = {0.65, 0.90, 0.50};
    }
    cairo_save(c);
    cairo_translate(c, 0, -6);
    blob(n == 1 ? 38 : 52, n == 1 ? 26 : 34, 0.14, 700 + n);
    FillVertical(c, landTop, land, cy - 34, cy + 34);
    StrokeOutline(c, 2.2);
    cairo_new_path(c);
    cairo_restore(c);
    // Cliff edge shading under the land.
    PaintDabs(c, rng, cx - 40, cy - 20, 80, 40, 12, Lighter(landTop, 0.4), 0.25, 6, 14);
    switch (n) {
        case 0:  // meadow: round trees, a windmill hill and flowers
            RoundTree(c, 40, 112, 0.55, {0.40, 0.76, 0.26}, true);
            RoundTree(c, 102, 118, 0.45, {0.35, 0.70, 0.22});
            RoundTree(c, 72, 96, 0.62, {0.45, 0.80, 0.30}, true);
            for (int i = 0; i < 10; ++i)
                Flower(c, rng.Range(35, 115), rng.Range(112, 132), 3, i % 2 ? RGB{1, 0.5, 0.6} : RGB{1, 0.95, 0.5});
            break;
        case 1:  // beach: palms, an umbrella and a starfish
            PalmTree(c, 52, 112, 0.55, -0.2);
            PalmTree(c, 92, 108, 0.62, 0.2);
            cairo_save(c);
            cairo_translate(c, 112, 134);
            cairo_move_to(c, 0, 0);
            cairo_line_to(c, -3, -26);
            SetRGB(c, Look::Outline);
            cairo_set_line_width(c, 2);
            cairo_stroke(c);
            cairo_move_to(c, -19, -22);
            cairo_curve_to(c, -14, -40, 10, -40, 15, -28);
            cairo_close_path(c);
            FillVertical(c, {1.0, 0.45, 0.45}, {0.9, 0.25, 0.3}, -40, -22);
            StrokeOutline(c, 1.8);
            cairo_new_path(c);
            cairo_restore(c);
            StarPath(c, 30, 140, 7, 3, 5, -90);
            FillLitRadial(c, {1.0, 0.55, 0.30}, 30, 140, 7);
            StrokeOutline(c, 1.4);
            cairo_new_path(c);
            break;
        case 2: {  // jungle: a green mountain with a waterfall and dense trees
            cairo_move_to(c, 30, 110);
            cairo_curve_to(c, 50, 60, 60, 36, 74, 34);
            cairo_curve_to(c, 88, 36, 100, 60, 118, 110);
            cairo_close_path(c);
            FillVertical(c, {0.35, 0.72, 0.35}, {0.10, 0.42, 0.20}, 34, 110);
            StrokeOutline(c, 2.2);
            cairo_new_path(c);
            RoundedRectPath(c, 70, 46, 8, 62, 4);
            FillVertical(c, {0.85, 0.97, 1.0}, {0.55, 0.85, 0.98}, 46, 108);
            StrokeOutline(c, 1.4);
            cairo_new_path(c);
            // (A row that stays inside the island's frame, crowns and all.)
            for (int i = 0; i < 5; ++i)
                RoundTree(c, 31 + i * 21.5, 124 + (i % 2) * 6, 0.42, i % 2 ? RGB{0.15, 0.58, 0.28} : RGB{0.22, 0.66, 0.30});
            break;
        }
        case 3: {  // lagoon: a ring of land around clear water, rocks and a palm
            EllipsePath(c, 76, 106, 26, 16);
            FillVertical(c, {0.55, 0.95, 0.95}, {0.25, 0.75, 0.85}, 90, 122);
            StrokeOutline(c, 2);
            cairo_new_path(c);
            WaveLines(c, rng, 56, 98, 96, 116, 5, 0.7);
            Rock(c, 36, 104, 0.7, {0.65, 0.62, 0.70});
            Rock(c, 112, 112, 0.55, {0.70, 0.66, 0.75});
            PalmTree(c, 98, 92, 0.45, 0.25);
            Bush(c, 50, 130, 0.55, {0.35, 0.72, 0.40});
            break;
        }
        default: {  // savanna: a flat-topped rock, acacias and golden grass
            cairo_move_to(c, 28, 106);
            cairo_line_to(c, 40, 62);
            cairo_line_to(c, 84, 58);
            cairo_line_to(c, 94, 106);
            cairo_close_path(c);
            FillVertical(c, {0.90, 0.55, 0.30}, {0.62, 0.32, 0.15}, 58, 106);
            StrokeOutline(c, 2.2);
            cairo_new_path(c);
            Acacia(c, 102, 112, 0.55);
            Acacia(c, 50, 128, 0.42);
            for (int i = 0; i < 14; ++i)
                GrassTuft(c, rng.Range(30, 120), rng.Range(110, 138), 0.8, {0.85, 0.65, 0.20});
            break;
        }
    }
}

// Turns the pixels of a surface to a cool grey (the locked look), keeping alpha.
void Desaturate(Surface& s, int x0, int y0, int w, int h) {
    cairo_surface_flush(s.S);
    unsigned char* data = cairo_image_surface_get_data(s.S);
    const int stride = cairo_image_surface_get_stride(s.S);
    for (int y = y0; y < y0 + h; ++y) {
        auto* px = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = x0; x < x0 + w; ++x) {
            const std::uint32_t p = px[x];
            const unsigned a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            const double l = (0.3 * r + 0.59 * g + 0.11 * b) * 0.75;
            const auto R = static_cast<unsigned>(std::fmin(a, l * 0.95 + a * 0.06));
            const auto G = static_cast<unsigned>(std::fmin(a, l * 0.98 + a * 0.07));
            const auto B = static_cast<unsigned>(std::fmin(a, l * 1.05 + a * 0.12));
            px[x] = (a << 24) | (R << 16) | (G << 8) | B;
        }
    }
    cairo_surface_mark_dirty(s.S);
}
}  // namespace

static void MakeIsland(const GenContext& ctx, int n) {
    Surface s(147 * 2, 171);
    for (int f = 0; f < 2; ++f) {
        cairo_save(s.C);
        cairo_translate(s.C, f * 147, 0);
        cairo_rectangle(s.C, 0, 0, 147, 171);  // each frame keeps to its own cell
        cairo_clip(s.C);
        // Drawn a little enlarged about the shore's middle so that the island fills its frame.
        cairo_translate(s.C, 73, 118);
        cairo_scale(s.C, 1.1, 1.1);
        cairo_translate(s.C, -73, -118);
        DrawIsland(s.C, n);
        cairo_restore(s.C);
    }
    Desaturate(s, 147, 0, 147, 171);
    // A soft mist and a padlock over the locked island.
    cairo_save(s.C);
    cairo_translate(s.C, 147, 0);
    cairo_pattern_t* mist = cairo_pattern_create_radial(73, 100, 10, 73, 100, 80);
    cairo_pattern_add_color_stop_rgba(mist, 0, 0.9, 0.92, 1.0, 0.35);
    cairo_pattern_add_color_stop_rgba(mist, 1, 0.9, 0.92, 1.0, 0);
    cairo_set_source(s.C, mist);
    EllipsePath(s.C, 73, 100, 75, 70);
    cairo_fill(s.C);
    cairo_pattern_destroy(mist);
    PadlockIcon(s.C, 73, 98, 26);
    cairo_restore(s.C);
    char name[32];
    std::snprintf(name, sizeof name, "MapIsland%d", n + 1);
    SaveImage(s, ctx.Dir("Images"), name);
}

CONTENT_GENERATOR(MapIsland1) { MakeIsland(ctx, 0); }
CONTENT_GENERATOR(MapIsland2) { MakeIsland(ctx, 1); }
CONTENT_GENERATOR(MapIsland3) { MakeIsland(ctx, 2); }
CONTENT_GENERATOR(MapIsland4) { MakeIsland(ctx, 3); }
CONTENT_GENERATOR(MapIsland5) { MakeIsland(ctx, 4); }

CONTENT_GENERATOR(MapLevelBG) {
    Surface s(800, 600);
    cairo_t* c = s.C;
    Rng rng(510);
    // Deep sea with lighter water in the middle.
    cairo_pattern_t* sea = cairo_pattern_create_radial(400, 320, 60, 400, 320, 560);
    cairo_pattern_add_color_stop_rgb(sea, 0, 0.38, 0.80, 0.92);
    cairo_pattern_add_color_stop_rgb(sea, 0.6, 0.20, 0.58, 0.84);
    cairo_pattern_add_color_stop_rgb(sea, 1, 0.10, 0.36, 0.66);
    cairo_set_source(c, sea);
    cairo_paint(c);
    cairo_pattern_destroy(sea);
    PaintDabs(c, rng, 0, 0, 800, 600, 120, {0.55, 0.90, 0.98}, 0.18, 20, 60);
    PaintDabs(c, rng, 0, 0, 800, 600, 60, {0.05, 0.25, 0.55}, 0.15, 20, 60);
    // Shallows where the islands lie.
    for (const auto& p : IslandPos) {
        cairo_pattern_t* g = cairo_pattern_create_radial(p[0] + 73, p[1] + 118, 20, p[0] + 73, p[1] + 118, 110);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.70, 0.97, 0.95, 0.75);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.70, 0.97, 0.95, 0);
        cairo_set_source(c, g);
        cairo_paint(c);
        cairo_pattern_destroy(g);
    }
    WaveLines(c, rng, 0, 0, 800, 600, 170, 0.45);
    // Dotted sea route from island to island.
    cairo_save(c);
    const double pts[5][2] = {{220, 282}, {394, 282}, {585, 282}, {300, 480}, {488, 480}};
    cairo_move_to(c, pts[0][0], pts[0][1]);
    cairo_curve_to(c, 270, 330, 340, 330, pts[1][0], pts[1][1]);
    cairo_curve_to(c, 450, 330, 530, 330, pts[2][0], pts[2][1]);
    cairo_curve_to(c, 640, 380, 400, 350, pts[3][0], pts[3][1]);
    cairo_curve_to(c, 360, 540, 430, 540, pts[4][0], pts[4][1]);
    const double dash[2] = {2, 12};
    cairo_set_dash(c, dash, 2, 0);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(c, 6);
    cairo_set_source_rgba(c, 1, 1, 1, 0.75);
    cairo_stroke(c);
    cairo_restore(c);
    // Little rocks, a sailing boat and jumping fish.
    Rock(c, 70, 470, 0.6, {0.6, 0.6, 0.68});
    Rock(c, 90, 478, 0.4, {0.65, 0.64, 0.7});
    Rock(c, 700, 300, 0.5, {0.6, 0.6, 0.68});
    SailBoat(c, 690, 420, 1.0, 2);
    WaveLines(c, rng, 650, 425, 730, 440, 6, 0.8);
    // Compass rose in the lower left.
    cairo_save(c);
    cairo_translate(c, 95, 380);
    EllipsePath(c, 0, 0, 42, 42);
    cairo_set_source_rgba(c, 1, 0.95, 0.8, 0.35);
    cairo_fill_preserve(c);
    cairo_set_source_rgba(c, 0.3, 0.2, 0.1, 0.5);
    cairo_set_line_width(c, 2);
    cairo_stroke(c);
    for (int i = 0; i < 4; ++i) {
        cairo_save(c);
        cairo_rotate(c, i * M_PI / 2);
        cairo_move_to(c, 0, -50);
        cairo_line_to(c, 9, 0);
        cairo_line_to(c, -9, 0);
        cairo_close_path(c);
        FillVertical(c, i == 0 ? RGB{1, 0.4, 0.35} : RGB{1, 0.95, 0.8}, {0.8, 0.7, 0.5}, -50, 0);
        StrokeOutline(c, 1.6);
        cairo_new_path(c);
        cairo_restore(c);
    }
    // North in the block capitals of the signs (the script face's N reads as a small n).
    TextLook t;
    t.Font = Fonts::Label;
    t.Size = 17;
    t.EdgeWidth = 2.5;
    t.ShadowOffset = 0;
    DrawText(c, "N", 0, -62, t);
    cairo_restore(c);
    // Gulls over the water and a jumping fish.
    const double gulls[4][3] = {{300, 120, 1.0}, {330, 105, 0.8}, {640, 330, 0.9}, {160, 470, 0.8}};
    for (const auto& g : gulls) {
        cairo_move_to(c, g[0] - 12 * g[2], g[1]);
        cairo_curve_to(c, g[0] - 8 * g[2], g[1] - 7 * g[2], g[0] - 3 * g[2], g[1] - 6 * g[2], g[0], g[1]);
        cairo_curve_to(c, g[0] + 3 * g[2], g[1] - 6 * g[2], g[0] + 8 * g[2], g[1] - 7 * g[2], g[0] + 12 * g[2], g[1]);
        SetRGB(c, Look::Outline);
        cairo_set_line_width(c, 4);
        cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(c);
        SetRGB(c, {1, 1, 1});
        cairo_set_line_width(c, 2);
        cairo_stroke(c);
    }
    cairo_save(c);
    cairo_translate(c, 590, 520);
    cairo_rotate(c, -0.5);
    cairo_move_to(c, -16, 0);
    cairo_curve_to(c, -8, -9, 8, -9, 14, 0);
    cairo_curve_to(c, 8, 9, -8, 9, -16, 0);
    cairo_close_path(c);
    cairo_move_to(c, 13, 0);
    cairo_line_to(c, 22, -7);
    cairo_line_to(c, 22, 7);
    cairo_close_path(c);
    FillVertical(c, {1.0, 0.75, 0.3}, {1.0, 0.45, 0.2}, -9, 9);
    StrokeOutline(c, 2);
    cairo_new_path(c);
    EllipsePath(c, -9, -2, 1.8, 1.8);
    SetRGB(c, Look::Outline);
    cairo_fill(c);
    cairo_restore(c);
    WaveLines(c, rng, 560, 528, 620, 540, 5, 0.9);
    // Soft clouds drifting over the corners.
    Cloud(c, 720, 190, 0.9, 0.85);
    Cloud(c, 60, 560, 0.8, 0.7);
    Cloud(c, 760, 560, 0.7, 0.6);
    for (int i = 0; i < 12; ++i) Sparkle(c, rng.Range(0, 800), rng.Range(90, 600), rng.Range(3, 7), 0.7);
    Vignette(c, 800, 600, 0.35);
    SaveImage(s, ctx.Dir("Images/LateLoad"), "MapLevelBG", true);
}

CONTENT_GENERATOR(MapTitle) {
    // Title sign at (10,8); it swings about a point far above, so it hangs from two short ropes.
    Surface s(250, 74);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(s.C, 125 + side * 80, 0);
        cairo_line_to(s.C, 125 + side * 80, 16);
        SetRGB(s.C, Look::Outline);
        cairo_set_line_width(s.C, 5);
        cairo_stroke_preserve(s.C);
        SetRGB(s.C, {0.85, 0.72, 0.45});
        cairo_set_line_width(s.C, 3);
        cairo_stroke(s.C);
    }
    WoodSign(s.C, 6, 12, 236, 56, "Adventure Map", 32);
    SaveImage(s, ctx.Dir("Images"), "MapTitle");
}

CONTENT_GENERATOR(MapArrow) {
    // A fat arrow pointing down at the island, bobbing once over the 18 looped frames.
    const int fw = 48, fh = 64;
    Surface s(fw * 18, fh);
    for (int f = 0; f < 18; ++f) {
        const double t = f / 18.0, bob = std::sin(t * 2 * M_PI) * 6, squash = 1 + 0.06 * std::cos(t * 2 * M_PI);
        cairo_save(s.C);
        cairo_translate(s.C, f * fw + fw / 2.0, 34 + bob);
        cairo_rotate(s.C, 0.35);
        cairo_scale(s.C, squash, 1 / squash);
        cairo_move_to(s.C, -9, -26);
        cairo_line_to(s.C, 9, -26);
        cairo_line_to(s.C, 9, 0);
        cairo_line_to(s.C, 19, 0);
        cairo_line_to(s.C, 0, 22);
        cairo_line_to(s.C, -19, 0);
        cairo_line_to(s.C, -9, 0);
        cairo_close_path(s.C);
        cairo_save(s.C);
        cairo_translate(s.C, 2, 3);
        cairo_set_source_rgba(s.C, 0, 0, 0, 0.25);
        cairo_fill_preserve(s.C);
        cairo_restore(s.C);
        cairo_new_path(s.C);
        cairo_move_to(s.C, -9, -26);
        cairo_line_to(s.C, 9, -26);
        cairo_line_to(s.C, 9, 0);
        cairo_line_to(s.C, 19, 0);
        cairo_line_to(s.C, 0, 22);
        cairo_line_to(s.C, -19, 0);
        cairo_line_to(s.C, -9, 0);
        cairo_close_path(s.C);
        FillVertical(s.C, {1.0, 0.95, 0.45}, {1.0, 0.55, 0.10}, -26, 22);
        StrokeOutline(s.C, 2.6);
        cairo_new_path(s.C);
        RoundedRectPath(s.C, -5, -22, 4, 18, 2);
        cairo_set_source_rgba(s.C, 1, 1, 1, 0.6);
        cairo_fill(s.C);
        cairo_restore(s.C);
    }
    SaveImage(s, ctx.Dir("Images"), "MapArrow");
}

CONTENT_GENERATOR(LevelDots) {
    const auto dir = ctx.Dir("Images");
    {
        // Frame 0 locked stone, frames 1..5 a flagged stop in each island's colours. The game
        // writes the level number over the disc (centre about x 47, from y 50).
        Surface s(68 * 6, 76);
        for (int f = 0; f < 6; ++f) {
            cairo_save(s.C);
            cairo_translate(s.C, f * 68, 0);
            const bool locked = f == 0;
            const RGB col = locked ? RGB{0.62, 0.62, 0.66} : Look::Island[f - 1][1];
            const RGB flag = locked ? RGB{0.7, 0.7, 0.72} : Look::Locker[(f - 1) % 3];
            // Flag pole and pennant.
            cairo_move_to(s.C, 57, 42);
            cairo_line_to(s.C, 57, 5);
            SetRGB(s.C, Look::Outline);
            cairo_set_line_width(s.C, 4.5);
            cairo_stroke_preserve(s.C);
            SetRGB(s.C, {0.85, 0.65, 0.40});
            cairo_set_line_width(s.C, 2.5);
            cairo_stroke(s.C);
            cairo_move_to(s.C, 56, 5);
            cairo_curve_to(s.C, 48, 4, 42, 10, 36, 10);
            cairo_curve_to(s.C, 42, 12, 48, 18, 56, 18);
            cairo_close_path(s.C);
            FillVertical(s.C, Lighter(flag, 0.3), flag, 4, 18);
            StrokeOutline(s.C, 1.6);
            cairo_new_path(s.C);
            // Disc with a rim.
            EllipsePath(s.C, 45, 57, 23, 19);
            cairo_set_source_rgba(s.C, 0, 0, 0, 0.25);
            cairo_fill(s.C);
            EllipsePath(s.C, 43, 53, 23, 20);
            FillVertical(s.C, Lighter(col, 0.35), Darker(col, 0.25), 33, 73);
            StrokeOutline(s.C, 2.4);
            cairo_new_path(s.C);
            EllipsePath(s.C, 43, 52, 17, 14);
            FillVertical(s.C, Darker(col, 0.3), Darker(col, 0.05), 38, 66);
            cairo_new_path(s.C);
            Gloss(s.C, 22, 34, 40, 22, 0.5);
            if (locked) PadlockIcon(s.C, 43, 53, 11);
            cairo_restore(s.C);
        }
        SaveImage(s, dir, "LevelDot");
    }
    {
        Surface s(30, 34 * 3);
        for (int m = 0; m < 3; ++m) MedalIcon(s.C, m, 15, m * 34 + 21, 12);
        SaveImage(s, dir, "LevelSelDotMedal");
    }
}

// The level selection's two boards: a wooden frame with a cream field that holds the three
// rows of dots, and a small window with a deep field where the selected level is told.
CONTENT_GENERATOR(LevelSelPanels) {
    const auto dir = ctx.Dir("Images");
    {
        // (The field holds the dots with a margin, a selected dot's grown size included.)
        Surface s(660, 304);
        WoodWindow(s.C, 4, 4, 652, 296, 26, 12);
        // a soft path along each row of dots
        for (int r = 0; r < 3; ++r) {
            const double y = 76 + r * 88;
            cairo_new_path(s.C);
            cairo_move_to(s.C, 55, y);
            cairo_line_to(s.C, 601, y);
            SetRGB(s.C, Darker(Look::PanelCream, 0.1), 0.8);
            cairo_set_line_width(s.C, 10);
            cairo_set_line_cap(s.C, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(s.C);
        }
        SaveImage(s, dir, "LevelSelDotsFrame");
    }
    {
        Surface s(212, 90);
        WoodWindowInner(s.C, 2, 2, 208, 86, 16, 7, PanelDeepTop, PanelDeepBottom);
        SaveImage(s, dir, "LevelSelInfoPanel");
    }
}

// A corner panel of wood with a leafy edge; mirrored for the right corner.
static void CornerPanel(const GenContext& ctx, const char* name, int w, bool right) {
    const int h = 90;
    Surface s(w, h);
    cairo_save(s.C);
    if (right) {
        cairo_translate(s.C, w, 0);
        cairo_scale(s.C, -1, 1);
    }
    auto shape = [&]() {
        cairo_new_path(s.C);
        cairo_move_to(s.C, -4, h + 4);
        cairo_line_to(s.C, -4, 14);
        cairo_curve_to(s.C, -4, 6, 4, 4, 12, 4);
        cairo_line_to(s.C, w - 40.0, 4);
        cairo_curve_to(s.C, w - 14.0, 4, w - 4.0, 18, w - 4.0, 40);
        cairo_line_to(s.C, w - 4.0, h + 4);
        cairo_close_path(s.C);
    };
    shape();
    FillVertical(s.C, {0.86, 0.58, 0.30}, {0.55, 0.32, 0.14}, 4, h);
    StrokeOutline(s.C, 3);
    cairo_new_path(s.C);
    Rng rng(right ? 531 : 530);
    cairo_save(s.C);
    shape();
    cairo_clip(s.C);
    for (int i = 0; i < 10; ++i) {
        const double y = rng.Range(10, h);
        cairo_move_to(s.C, 0, y);
        cairo_curve_to(s.C, w / 3.0, y + rng.Range(-3, 3), 2 * w / 3.0, y + rng.Range(-3, 3), w, y);
        SetRGB(s.C, {0.40, 0.22, 0.08}, rng.Range(0.1, 0.25));
        cairo_set_line_width(s.C, 1.2);
        cairo_stroke(s.C);
    }
    cairo_restore(s.C);
    // Leaves along the top edge.
    for (int i = 0; i < 7; ++i) {
        const double x = 10 + i * (w - 40) / 6.0;
        cairo_save(s.C);
        cairo_translate(s.C, x, 5);
        cairo_rotate(s.C, rng.Range(-0.6, 0.6));
        EllipsePath(s.C, 0, 0, 8, 3.5);
        FillLitRadial(s.C, {0.45, 0.80, 0.30}, 0, 0, 8);
        StrokeOutline(s.C, 1.2);
        cairo_new_path(s.C);
        cairo_restore(s.C);
    }
    cairo_restore(s.C);
    SaveImage(s, ctx.Dir("Images"), name);
}

CONTENT_GENERATOR(CornerPanels) {
    CornerPanel(ctx, "CornerLeftPanel", 152, false);
    CornerPanel(ctx, "CornerRightPanel", 147, true);
}
