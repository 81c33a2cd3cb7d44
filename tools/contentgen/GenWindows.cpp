// Windows that slide over the screens, their small parts, the darkener and the glows.
// Where the game writes text over a window (titles in yellow, lines in white) the window keeps
// a deep blue panel there and carries no text of its own; windows whose words never change
// (options, in-game menu, player list, name entry) carry their title.
#include <cmath>

#include "Registry.h"
#include "UiKit.h"

namespace {
// Window titles: the block capitals the game writes its own window titles in.
TextLook TitleLook(double size) {
    TextLook t;
    t.Font = Fonts::Label;
    t.Size = size;
    t.Top = {1.0, 0.97, 0.65};
    t.Bottom = {1.0, 0.75, 0.20};
    t.EdgeWidth = 3;
    t.ShadowOffset = 2.5;
    return t;
}

void Stars(cairo_t* c, Rng& rng, double x, double y, double w, double h, int n) {
    for (int i = 0; i < n; ++i) Sparkle(c, rng.Range(x, x + w), rng.Range(y, y + h), rng.Range(3, 7), rng.Range(0.25, 0.6));
}
}  // namespace

CONTENT_GENERATOR(OptionsWindow) {
    Surface s(340, 250);
    WoodWindowInner(s.C, 0, 0, 340, 250, 22, 12, PanelDeepTop, PanelDeepBottom);
    // Soft bands behind the two volume rows and the switches.
    for (int i = 0; i < 2; ++i) {
        RoundedRectPath(s.C, 12, 42 + i * 32, 314, 30, 12);
        cairo_set_source_rgba(s.C, 1, 1, 1, 0.07);
        cairo_fill(s.C);
    }
    RoundedRectPath(s.C, 12, 108, 314, 64, 12);
    cairo_set_source_rgba(s.C, 1, 1, 1, 0.07);
    cairo_fill(s.C);
    Ribbon(s.C, 170, 22, 170, 28, {0.90, 0.30, 0.30});
    DrawText(s.C, "OPTIONS", 170, 21, TitleLook(20));
    Rng rng(11);
    Stars(s.C, rng, 190, 110, 130, 60, 5);
    SaveImage(s, ctx.Dir("Images"), "OptionsWindow");
}

CONTENT_GENERATOR(InfoWindow) {
    // High scores and credits: the title is written at +(90,21), lines from +(48,54), OK at
    // +(119,259).
    Surface s(350, 320);
    WoodWindowInner(s.C, 0, 0, 350, 320, 24, 14, PanelDeepTop, PanelDeepBottom);
    Ribbon(s.C, 175, 32, 250, 38, {0.88, 0.30, 0.32});
    Rng rng(12);
    Stars(s.C, rng, 30, 230, 290, 20, 6);
    SaveImage(s, ctx.Dir("Images"), "InfoWindow");
}

CONTENT_GENERATOR(ConfirmWindow) {
    // Title at +(48,22) in a 268-px box (the ribbon is centred on its line), lines around +66
    // in a 311-px box, clear of the ribbon's tails, buttons at y 102.
    Surface s(351, 150);
    WoodWindowInner(s.C, 0, 0, 351, 150, 20, 10, PanelDeepTop, PanelDeepBottom);
    // The ribbon sits around the title and its tails end above the first line at +56.
    Ribbon(s.C, 176, 22, 250, 28, {0.88, 0.30, 0.32});
    SaveImage(s, ctx.Dir("Images"), "ConfirmWindow");
}

CONTENT_GENERATOR(StageResultWindow) {
    // Medal at +(43,49) on a round plate, statistics from +(249,174), OK at +(119,309).
    Surface s(350, 370);
    WoodWindowInner(s.C, 0, 0, 350, 370, 26, 14, PanelDeepTop, PanelDeepBottom);
    Ribbon(s.C, 175, 24, 230, 30, {0.95, 0.62, 0.15});
    for (int i = 0; i < 3; ++i) {
        StarPath(s.C, 145 + i * 30, 24, i == 1 ? 11 : 8, i == 1 ? 4.5 : 3.3, 5, -90);
        FillLitRadial(s.C, {1.0, 0.92, 0.35}, 145 + i * 30, 24, 10);
        StrokeOutline(s.C, 1.6);
        cairo_new_path(s.C);
    }
    // Medal plate with a laurel.
    cairo_pattern_t* glow = cairo_pattern_create_radial(93, 99, 10, 93, 99, 80);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.6, 0.45);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.95, 0.6, 0);
    cairo_set_source(s.C, glow);
    cairo_arc(s.C, 93, 99, 80, 0, 2 * M_PI);
    cairo_fill(s.C);
    cairo_pattern_destroy(glow);
    EllipsePath(s.C, 93, 99, 50, 50);
    FillVertical(s.C, {0.16, 0.30, 0.50}, {0.30, 0.52, 0.74}, 49, 149);
    StrokeOutline(s.C, 2.4, Darker(Look::PanelWood, 0.4));
    cairo_new_path(s.C);
    for (int side = -1; side <= 1; side += 2)
        for (int k = 0; k < 6; ++k) {
            const double a = M_PI / 2 + side * (0.5 + k * 0.36);
            const double lx = 93 + std::cos(a) * 56, ly = 99 + std::sin(a) * 56;
            cairo_save(s.C);
            cairo_translate(s.C, lx, ly);
            cairo_rotate(s.C, a + side * 0.9);
            EllipsePath(s.C, 0, 0, 8, 3.6);
            FillLitRadial(s.C, {0.45, 0.80, 0.30}, 0, 0, 8);
            StrokeOutline(s.C, 1.2);
            cairo_new_path(s.C);
            cairo_restore(s.C);
        }
    // A frame for the level name / headline area on the right and the statistics below.
    // A basket of the island's fruit on the right of the medal.
    cairo_save(s.C);
    cairo_translate(s.C, 248, 118);
    for (int i = 0; i < 6; ++i) FruitIcon(s.C, i, -44 + i * 17, -26 - (i % 2) * 10, 15);
    cairo_move_to(s.C, -56, -18);
    cairo_line_to(s.C, 56, -18);
    cairo_line_to(s.C, 44, 22);
    cairo_line_to(s.C, -44, 22);
    cairo_close_path(s.C);
    FillVertical(s.C, {0.90, 0.65, 0.35}, {0.62, 0.40, 0.18}, -18, 22);
    StrokeOutline(s.C, 2.4);
    cairo_new_path(s.C);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(s.C, -54 + i * 3, -8 + i * 10);
        cairo_line_to(s.C, 54 - i * 3, -8 + i * 10);
    }
    SetRGB(s.C, Darker(Look::PanelWood, 0.3), 0.6);
    cairo_set_line_width(s.C, 1.5);
    cairo_stroke(s.C);
    cairo_restore(s.C);
    DeepField(s.C, 22, 160, 306, 146, 14);
    for (int i = 1; i < 4; ++i) {
        cairo_move_to(s.C, 36, 164 + i * 34);
        cairo_line_to(s.C, 314, 164 + i * 34);
        cairo_set_source_rgba(s.C, 1, 1, 1, 0.12);
        cairo_set_line_width(s.C, 1.5);
        cairo_stroke(s.C);
    }
    Rng rng(13);
    Stars(s.C, rng, 180, 52, 140, 30, 4);
    SaveImage(s, ctx.Dir("Images"), "StageResultWindow");
}

CONTENT_GENERATOR(InGameMenuWindow) {
    // Buttons at +(64,173) .. +(64,401), 170 wide; the top holds the title sign and Luna.
    Surface s(298, 476);
    WoodWindowInner(s.C, 0, 0, 298, 476, 28, 14, PanelDeepTop, PanelDeepBottom);
    Rng rng(14);
    Stars(s.C, rng, 30, 30, 240, 110, 10);
    WoodSign(s.C, 44, 70, 210, 70, "Game Menu", 34);
    // Ropes from the top border to the sign.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(s.C, 149 + side * 80, 14);
        cairo_line_to(s.C, 149 + side * 80, 72);
        SetRGB(s.C, Look::Outline);
        cairo_set_line_width(s.C, 4.5);
        cairo_stroke_preserve(s.C);
        SetRGB(s.C, {0.85, 0.72, 0.45});
        cairo_set_line_width(s.C, 2.5);
        cairo_stroke(s.C);
    }
    Pose p;
    p.Arm = 0.6;
    p.Wing = 0.2;
    DrawLuna(s.C, 232, 58, 0.62, p);
    SaveImage(s, ctx.Dir("Images"), "InGameMenuWindow");
}

CONTENT_GENERATOR(NameListWindow) {
    // Names from +(72,65), 28 px apart, selection from x 47; New/Delete/OK at y 261..263.
    Surface s(370, 322);
    WoodWindowInner(s.C, 0, 0, 370, 322, 24, 14, PanelDeepTop, PanelDeepBottom);
    Ribbon(s.C, 185, 28, 240, 32, {0.30, 0.70, 0.35});
    DrawText(s.C, "WHO IS PLAYING?", 185, 27, TitleLook(20));
    DeepField(s.C, 36, 50, 300, 192, 14);
    SaveImage(s, ctx.Dir("Images/Menu"), "NameListWindow");
}

CONTENT_GENERATOR(AddNameWindow) {
    // The entry is written at +(83,92), in the field; OK at +(74,137), Cancel at +(208,137).
    Surface s(370, 196);
    WoodWindowInner(s.C, 0, 0, 370, 196, 24, 14, PanelDeepTop, PanelDeepBottom);
    Ribbon(s.C, 185, 30, 250, 32, {0.30, 0.70, 0.35});
    DrawText(s.C, "TYPE YOUR NAME", 185, 29, TitleLook(20));
    DeepField(s.C, 62, 70, 250, 48, 12);
    // A pencil at the right of the field.
    cairo_save(s.C);
    cairo_translate(s.C, 330, 94);
    cairo_rotate(s.C, -0.8);
    RoundedRectPath(s.C, -4, -16, 8, 26, 2);
    FillVertical(s.C, {1.0, 0.85, 0.25}, {0.9, 0.6, 0.1}, -16, 10);
    StrokeOutline(s.C, 1.6);
    cairo_new_path(s.C);
    cairo_move_to(s.C, -4, 10);
    cairo_line_to(s.C, 0, 18);
    cairo_line_to(s.C, 4, 10);
    cairo_close_path(s.C);
    SetRGB(s.C, {1.0, 0.85, 0.65});
    cairo_fill_preserve(s.C);
    StrokeOutline(s.C, 1.4);
    cairo_new_path(s.C);
    RoundedRectPath(s.C, -4, -20, 8, 5, 1.5);
    SetRGB(s.C, {0.95, 0.5, 0.6});
    cairo_fill_preserve(s.C);
    StrokeOutline(s.C, 1.4);
    cairo_new_path(s.C);
    cairo_restore(s.C);
    SaveImage(s, ctx.Dir("Images/Menu"), "AddNameWindow");
}

CONTENT_GENERATOR(TextCaret) {
    // The name entry's caret: a thin golden bar taller than the letters, with a dark rim so
    // it reads on the deep blue field, and nothing like a letter.
    Surface s(6, 26);
    RoundedRectPath(s.C, 1, 1, 4, 24, 2);
    FillVertical(s.C, {1.0, 0.95, 0.60}, {1.0, 0.68, 0.12}, 1, 25);
    StrokeOutline(s.C, 1.2);
    cairo_new_path(s.C);
    SaveImage(s, ctx.Dir("Images/Menu"), "TextCaret");
}

CONTENT_GENERATOR(MenuSmallParts) {
    const auto dir = ctx.Dir("Images/Menu");
    {
        // Highlight behind the selected player name (drawn at alpha 225).
        Surface s(288, 34);
        RoundedRectPath(s.C, 2, 2, 284, 30, 14);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 2, 0, 32);
        cairo_pattern_add_color_stop_rgba(p, 0, 1.0, 0.92, 0.45, 0.85);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.98, 0.62, 0.10, 0.85);
        cairo_set_source(s.C, p);
        cairo_fill_preserve(s.C);
        cairo_pattern_destroy(p);
        StrokeOutline(s.C, 2);
        cairo_new_path(s.C);
        RoundedRectPath(s.C, 8, 4, 272, 10, 5);
        cairo_set_source_rgba(s.C, 1, 1, 1, 0.4);
        cairo_fill(s.C);
        StarPath(s.C, 270, 17, 8, 3.5, 5, -90);
        SetRGB(s.C, {1, 1, 1}, 0.9);
        cairo_fill(s.C);
        SaveImage(s, dir, "NameListSelection");
    }
    {
        // Separator between the high-score entries. The window draws it 2 pixels above an
        // entry's text; the line itself lies 28 pixels lower, in the gap below that entry.
        Surface s(240, 32);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 240, 0);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.85, 0.35, 0);
        cairo_pattern_add_color_stop_rgba(p, 0.15, 1, 0.85, 0.35, 0.9);
        cairo_pattern_add_color_stop_rgba(p, 0.85, 1, 0.85, 0.35, 0.9);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.85, 0.35, 0);
        RoundedRectPath(s.C, 0, 27, 240, 3, 1.5);
        cairo_set_source(s.C, p);
        cairo_fill(s.C);
        cairo_pattern_destroy(p);
        SaveImage(s, dir, "HighScoreLine");
    }
    {
        // A friendly note pinned to the menu.
        Surface s(190, 128);
        SoftShadow(s.C, 6, 10, 176, 110, 10, 3, 0.35);
        RoundedRectPath(s.C, 6, 10, 176, 110, 10);
        FillVertical(s.C, {1.0, 0.98, 0.85}, {0.98, 0.90, 0.65}, 10, 120);
        StrokeOutline(s.C, 2);
        cairo_new_path(s.C);
        EllipsePath(s.C, 94, 12, 7, 7);
        FillLitRadial(s.C, {0.95, 0.3, 0.3}, 94, 12, 7);
        StrokeOutline(s.C, 1.5);
        cairo_new_path(s.C);
        TextLook t;
        t.Font = Fonts::Title;
        t.Size = 20;
        t.Top = {1.0, 0.55, 0.25};
        t.Bottom = {0.9, 0.3, 0.2};
        t.EdgeWidth = 1.5;
        t.ShadowOffset = 0;
        DrawText(s.C, "Welcome!", 94, 38, t);
        DrawParagraph(s.C, "Press PLAY to visit the five islands and bring the fruits home.", 18, 52, 156,
                      Fonts::Body, 12.5, Look::TextDark);
        SaveImage(s, dir, "Win8Notice");
    }
}

CONTENT_GENERATOR(BlackRect) {
    Surface s(400, 300);
    cairo_set_source_rgb(s.C, 0, 0, 0);
    cairo_paint(s.C);
    SaveImage(s, ctx.Dir("Images"), "BlackRect");
}

CONTENT_GENERATOR(Spiral) {
    // A soft spiral of light, added over the menu and the ending at a low alpha and turned slowly.
    Surface s(298, 298);
    const double cx = 149, cy = 149;
    for (int arm = 0; arm < 6; ++arm) {
        cairo_new_path(s.C);
        const double a0 = arm * M_PI / 3;
        for (int i = 0; i <= 60; ++i) {
            const double t = i / 60.0, r = 6 + t * 140, a = a0 + t * 2.6;
            const double x = cx + std::cos(a) * r, y = cy + std::sin(a) * r;
            if (i == 0) cairo_move_to(s.C, x, y);
            else cairo_line_to(s.C, x, y);
        }
        for (int i = 60; i >= 0; --i) {
            const double t = i / 60.0, r = 6 + t * 140, a = a0 + t * 2.6 + 0.08 + t * 0.32;
            cairo_line_to(s.C, cx + std::cos(a) * r, cy + std::sin(a) * r);
        }
        cairo_close_path(s.C);
        cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, 146);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.95, 1);
        cairo_pattern_add_color_stop_rgba(p, 0.7, 1, 0.95, 0.8, 0.6);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.9, 0.7, 0);
        cairo_set_source(s.C, p);
        cairo_fill(s.C);
        cairo_pattern_destroy(p);
    }
    cairo_pattern_t* core = cairo_pattern_create_radial(cx, cy, 0, cx, cy, 60);
    cairo_pattern_add_color_stop_rgba(core, 0, 1, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(core, 1, 1, 1, 1, 0);
    cairo_set_source(s.C, core);
    cairo_paint(s.C);
    cairo_pattern_destroy(core);
    SaveImage(s, ctx.Dir("Images"), "Spiral");
}

CONTENT_GENERATOR(PrizeShine) {
    // A burst of golden rays; the prize pop-up draws it five times, each turned its own way.
    Surface s(155, 155);
    const double cx = 77.5, cy = 77.5;
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4, half = 0.13;
        cairo_move_to(s.C, cx, cy);
        cairo_line_to(s.C, cx + std::cos(a - half) * 77, cy + std::sin(a - half) * 77);
        cairo_line_to(s.C, cx + std::cos(a + half) * 77, cy + std::sin(a + half) * 77);
        cairo_close_path(s.C);
    }
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, 77);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.85, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 0.85, 0.3, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.75, 0.2, 0);
    cairo_set_source(s.C, p);
    cairo_fill(s.C);
    cairo_pattern_destroy(p);
    SaveImage(s, ctx.Dir("Images"), "PrizeShine");
}

CONTENT_GENERATOR(NoPrizePlaque) {
    // A casino round without a prize: a small wooden sign on two strings, kind words on it.
    constexpr double W = 320, H = 140, top = 34;
    Surface s(static_cast<int>(W), static_cast<int>(H));
    cairo_t* c = s.C;
    for (double x : {96.0, 224.0}) {
        cairo_move_to(c, W / 2 + (x - W / 2) * 0.55, 5);
        cairo_line_to(c, x, top + 8);
        cairo_set_source_rgba(c, 0.35, 0.22, 0.10, 0.9);
        cairo_set_line_width(c, 2.2);
        cairo_stroke(c);
    }
    EllipsePath(c, W / 2, 6, 5, 5);
    FillLitRadial(c, {0.85, 0.85, 0.8}, W / 2, 5, 5);
    StrokeOutline(c, 1.4);
    cairo_new_path(c);
    WoodSign(c, 14, top, W - 28, H - top - 8, "", 10);
    for (double x : {96.0, 224.0}) {
        EllipsePath(c, x, top + 9, 4, 4);
        FillLitRadial(c, {0.95, 0.8, 0.4}, x, top + 8, 4);
        StrokeOutline(c, 1.2);
        cairo_new_path(c);
    }
    TextLook t;
    t.Font = Fonts::Title;
    t.Size = FitSize(c, Fonts::Title, 32, "No prize this time", W - 64);
    t.Top = {1.0, 0.97, 0.70};
    t.Bottom = {1.0, 0.78, 0.25};
    t.EdgeWidth = 2.8;
    t.ShadowOffset = 2.5;
    DrawText(c, "No prize this time", W / 2, top + 38, t);
    TextLook l;
    l.Size = FitSize(c, l.Font, 22, "Better luck next round!", W - 64);
    l.Top = {1.0, 0.96, 0.88};
    l.Bottom = {0.96, 0.88, 0.74};
    l.EdgeWidth = 2.6;
    DrawText(c, "Better luck next round!", W / 2, top + 76, l);
    SaveImage(s, ctx.Dir("Images"), "NoPrizePlaque");
}
