// The main menu: its background, the two heroes, the bottom bar and the hanging title sign.
// Layout of the menu screen: Play button at (198,312), heroes at (389,203), title sign hanging
// from (391,-10), bottom bar at (-2,564) with its buttons, greeting just above the bar.
#include <cmath>

#include "Registry.h"
#include "UiKit.h"

// Meadow foreground shared by the menu and the ending: two hills, trees, bushes and flowers.
static void MenuLandscape(cairo_t* c, std::uint32_t seed) {
    Rng rng(seed);
    SkyGradient(c, 800, 600, {0.36, 0.66, 0.96}, {0.82, 0.94, 1.0});
    SunGlow(c, 110, 95, 42);
    // Soft rays from the sun.
    cairo_save(c);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6 + 0.2;
        cairo_move_to(c, 110, 95);
        cairo_line_to(c, 110 + std::cos(a - 0.07) * 700, 95 + std::sin(a - 0.07) * 700);
        cairo_line_to(c, 110 + std::cos(a + 0.07) * 700, 95 + std::sin(a + 0.07) * 700);
        cairo_close_path(c);
    }
    cairo_pattern_t* rays = cairo_pattern_create_radial(110, 95, 30, 110, 95, 600);
    cairo_pattern_add_color_stop_rgba(rays, 0, 1, 1, 0.9, 0.22);
    cairo_pattern_add_color_stop_rgba(rays, 1, 1, 1, 0.9, 0);
    cairo_set_source(c, rays);
    cairo_fill(c);
    cairo_pattern_destroy(rays);
    cairo_restore(c);
    Cloud(c, 300, 70, 1.0);
    Cloud(c, 90, 210, 0.8, 0.9);
    Cloud(c, 560, 175, 0.7, 0.85);
    Cloud(c, 250, 230, 0.55, 0.8);
    // The sea and the islands on the horizon.
    SeaBand(c, rng, 800, 300, 430, {0.45, 0.82, 0.95}, {0.18, 0.55, 0.82});
    const double isl[3][3] = {{60, 302, 50}, {470, 304, 70}, {690, 301, 40}};
    for (const auto& i : isl) {
        cairo_move_to(c, i[0] - i[2], i[1]);
        cairo_curve_to(c, i[0] - i[2] * 0.6, i[1] - i[2] * 0.5, i[0] + i[2] * 0.6, i[1] - i[2] * 0.5, i[0] + i[2], i[1]);
        cairo_close_path(c);
        FillVertical(c, {0.45, 0.68, 0.55}, {0.35, 0.58, 0.50}, i[1] - i[2] * 0.4, i[1]);
        cairo_new_path(c);
    }
    PalmTree(c, 480, 290, 0.25, 0.2);
    // Sun glints on the water and a little sail boat.
    for (int i = 0; i < 26; ++i) {
        const double x = rng.Range(20, 780), y = rng.Range(310, 390);
        EllipsePath(c, x, y, rng.Range(6, 16), 1.6);
        cairo_set_source_rgba(c, 1, 1, 0.9, 0.55);
        cairo_fill(c);
    }
    SailBoat(c, 120, 350, 0.6, 2.5);
    // Beach strip and two meadow hills.
    Hills(c, rng, 800, 600, 398, 10, {0.99, 0.90, 0.62}, {0.95, 0.80, 0.50}, 3);
    Hills(c, rng, 800, 600, 420, 18, {0.62, 0.88, 0.38}, {0.40, 0.72, 0.25}, 4);
    for (int i = 0; i < 5; ++i) RoundTree(c, 30 + i * 190 + rng.Range(-20, 20), 425 + rng.Range(-6, 6), 0.45, {0.38, 0.72, 0.28});
    Hills(c, rng, 800, 600, 478, 22, {0.55, 0.85, 0.30}, {0.28, 0.60, 0.18}, 3);
    PaintDabs(c, rng, 0, 470, 800, 130, 50, {0.75, 0.95, 0.45}, 0.25, 10, 30);
    PaintDabs(c, rng, 0, 500, 800, 100, 40, {0.15, 0.45, 0.12}, 0.18, 10, 30);
    RoundTree(c, 60, 520, 1.35, {0.40, 0.76, 0.26}, true, &rng);
    Bush(c, 150, 528, 1.2, {0.45, 0.78, 0.30});
    Bush(c, 330, 540, 1.0, {0.40, 0.72, 0.26});
    for (int i = 0; i < 60; ++i) GrassTuft(c, rng.Range(0, 800), rng.Range(480, 600), rng.Range(0.8, 1.4), {0.30, 0.62, 0.20});
    const RGB petals[4] = {{1.0, 0.45, 0.55}, {1.0, 0.95, 0.95}, {0.95, 0.75, 0.2}, {0.7, 0.5, 0.95}};
    for (int i = 0; i < 45; ++i) Flower(c, rng.Range(0, 800), rng.Range(490, 600), rng.Range(3, 6), petals[rng.Int(4)]);
}

CONTENT_GENERATOR(MenuBG) {
    Surface s(800, 600);
    MenuLandscape(s.C, 101);
    Rng rng(102);
    // A clearing with a soft glow where the Play button sits.
    cairo_pattern_t* g = cairo_pattern_create_radial(293, 352, 20, 293, 352, 170);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.85, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 0.85, 0);
    cairo_set_source(s.C, g);
    cairo_paint(s.C);
    cairo_pattern_destroy(g);
    for (int i = 0; i < 14; ++i) Sparkle(s.C, rng.Range(20, 780), rng.Range(20, 300), rng.Range(4, 9), rng.Range(0.4, 0.9));
    Vignette(s.C, 800, 600, 0.25);
    SaveImage(s, ctx.Dir("Images/LateLoad"), "MenuBG", true);
}

CONTENT_GENERATOR(MenuCharacters) {
    Surface s(400, 350);
    // Basket of fruit at Didoz's feet.
    Rng rng(103);
    Pose d;
    d.Arm = 0.9;
    d.Mood = 1;
    DrawDidoz(s.C, 250, 338, 1.85, d);
    cairo_save(s.C);
    cairo_translate(s.C, 345, 330);
    for (int i = 0; i < 5; ++i) FruitIcon(s.C, i, -26 + i * 13, -36 - (i % 2) * 8, 13);
    cairo_move_to(s.C, -40, -30);
    cairo_line_to(s.C, 40, -30);
    cairo_line_to(s.C, 32, 0);
    cairo_line_to(s.C, -32, 0);
    cairo_close_path(s.C);
    FillVertical(s.C, {0.90, 0.65, 0.35}, {0.62, 0.40, 0.18}, -30, 0);
    StrokeOutline(s.C, 2.2);
    cairo_new_path(s.C);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(s.C, -38 + i * 2, -22 + i * 8);
        cairo_line_to(s.C, 38 - i * 2, -22 + i * 8);
    }
    SetRGB(s.C, Darker(Look::PanelWood, 0.3), 0.6);
    cairo_set_line_width(s.C, 1.5);
    cairo_stroke(s.C);
    cairo_restore(s.C);
    Pose l;
    l.Arm = 1;
    l.Wing = 0.25;
    // Luna hovers no taller than a question window (screen y 226-371), so that one hides her whole
    // instead of her wings and feet showing above and below it.
    DrawLuna(s.C, 95, 107, 1.5, l);
    for (int i = 0; i < 10; ++i) Sparkle(s.C, 105 + rng.Range(-50, 80), 34 + rng.Range(0, 80), rng.Range(4, 8), 0.9);
    SaveImage(s, ctx.Dir("Images/Menu"), "MenuCharacters");
}

CONTENT_GENERATOR(MenuPanel) {
    // The bottom bar: 804 x 40 from (-2,564); buttons sit on it 10 px below its top.
    Surface s(804, 40);
    RoundedRectPath(s.C, 1.5, 3, 801, 50, 14);
    FillVertical(s.C, {0.86, 0.58, 0.30}, {0.55, 0.32, 0.14}, 3, 40);
    StrokeOutline(s.C, 3);
    cairo_new_path(s.C);
    Rng rng(104);
    cairo_save(s.C);
    RoundedRectPath(s.C, 1.5, 3, 801, 50, 14);
    cairo_clip(s.C);
    for (int i = 0; i < 14; ++i) {
        const double y = rng.Range(8, 38);
        cairo_move_to(s.C, 0, y);
        cairo_curve_to(s.C, 260, y + rng.Range(-3, 3), 540, y + rng.Range(-3, 3), 804, y);
        SetRGB(s.C, {0.40, 0.22, 0.08}, rng.Range(0.1, 0.25));
        cairo_set_line_width(s.C, 1.2);
        cairo_stroke(s.C);
    }
    cairo_restore(s.C);
    cairo_move_to(s.C, 12, 6.5);
    cairo_line_to(s.C, 792, 6.5);
    cairo_set_source_rgba(s.C, 1, 0.92, 0.7, 0.5);
    cairo_set_line_width(s.C, 2);
    cairo_stroke(s.C);
    // A leafy vine along the top edge, kept clear of the buttons' tops.
    for (int i = 0; i < 16; ++i) {
        const double x = 20 + i * 50 + rng.Range(-8, 8);
        cairo_save(s.C);
        cairo_translate(s.C, x, 4);
        cairo_rotate(s.C, rng.Range(-0.5, 0.5));
        EllipsePath(s.C, 0, 0, 6, 2.8);
        FillLitRadial(s.C, {0.45, 0.80, 0.30}, 0, 0, 6);
        StrokeOutline(s.C, 1);
        cairo_new_path(s.C);
        cairo_restore(s.C);
    }
    SaveImage(s, ctx.Dir("Images/Menu"), "MenuPanel");
}

CONTENT_GENERATOR(MenuPanelTop) {
    // The game's title sign, hanging from the top edge; it swings a little about a point far
    // above it.
    Surface s(380, 152);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(s.C, 190 + side * 120, 0);
        cairo_line_to(s.C, 190 + side * 120, 40);
        SetRGB(s.C, Look::Outline);
        cairo_set_line_width(s.C, 6);
        cairo_stroke_preserve(s.C);
        SetRGB(s.C, {0.85, 0.72, 0.45});
        cairo_set_line_width(s.C, 3.5);
        cairo_stroke(s.C);
    }
    WoodSign(s.C, 20, 30, 340, 110, "", 10);
    TextLook t;
    t.Font = Fonts::Title;
    t.Size = 68;
    t.EdgeWidth = 4.5;
    t.ShadowOffset = 3.5;
    // Every letter in its own bright colour.
    const std::string word = "Quintavo";
    const RGB cols[8] = {{1.0, 0.45, 0.35}, {1.0, 0.70, 0.20}, {1.0, 0.90, 0.25}, {0.55, 0.88, 0.30},
                         {0.35, 0.80, 0.95}, {0.55, 0.60, 1.0},  {0.85, 0.50, 0.95}, {1.0, 0.50, 0.70}};
    double total = TextWidth(s.C, t.Font, t.Size, word);
    if (total > 310) {
        t.Size *= 310 / total;
        total = 310;
    }
    double x = 190 - total / 2;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const std::string ch(1, word[i]);
        t.Top = Lighter(cols[i], 0.45);
        t.Bottom = cols[i];
        const double dy = (i % 2 == 0) ? -2 : 2;
        DrawTextAt(s.C, ch, x, 108 + dy, t);
        x += TextWidth(s.C, t.Font, t.Size, ch);
    }
    FruitIcon(s.C, 1, 34, 40, 14);
    FruitIcon(s.C, 0, 350, 42, 14);
    Sparkle(s.C, 330, 120, 10);
    Sparkle(s.C, 60, 128, 7);
    SaveImage(s, ctx.Dir("Images"), "MenuPanel_Top");
}
