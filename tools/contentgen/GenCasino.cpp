// The five casino games: prize wheel, slot machine, strength tester, whack-a-mole, basketball.
// Every picture is drawn for the screen place the game puts it at; the comments give the
// places so that the parts line up (wheel centre, reel windows, puck track, holes, hoop).
#include <cmath>
#include <cstdio>

#include "Registry.h"
#include "UiKit.h"

namespace {
constexpr double Deg = M_PI / 180;

// Digits 0..9 in bright display figures (scoreboards of the skill games).
void MakeDigits(const fs::path& dir, const char* name, RGB top, RGB bottom) {
    const int fw = 36, fh = 46;
    Surface s(fw * 10, fh);
    for (int d = 0; d < 10; ++d) {
        TextLook t;
        t.Size = 44;
        t.Top = top;
        t.Bottom = bottom;
        t.EdgeWidth = 3;
        t.ShadowOffset = 2;
        DrawText(s.C, std::to_string(d), d * fw + fw / 2.0, fh / 2.0, t);
    }
    SaveImage(s, dir, name);
}

// A dark glass display panel (for the seconds and the hits).
void Display(cairo_t* c, double x, double y, double w, double h) {
    RoundedRectPath(c, x, y, w, h, 8);
    FillVertical(c, {0.10, 0.10, 0.18}, {0.20, 0.18, 0.30}, y, y + h);
    StrokeOutline(c, 2.5);
    cairo_new_path(c);
    RoundedRectPath(c, x + 3, y + 3, w - 6, h * 0.35, 5);
    cairo_set_source_rgba(c, 1, 1, 1, 0.10);
    cairo_fill(c);
}

TextLook SmallCaption() {
    TextLook t;
    t.Size = 15;
    t.EdgeWidth = 2;
    t.ShadowOffset = 1;
    return t;
}

// A power meter: background and frames with 1..n lit segments. goodIndex (0-based) marks the
// winning segment in green, or -1 for a plain warm ramp.
void PowerMeter(const fs::path& dir, const char* bgName, const char* barName, int n, int bgW, int bgH, int barW,
                int barH, int goodIndex) {
    {
        // The dark well starts at (14,12) and is 31 narrower and 28 lower than the background. For
        // the strength tester that is 123 x 18, and the levels, drawn 19 right and 17 down from
        // the background's corner, fill 114 x 12 inside it. The bar size has to stay within these
        // limits.
        Surface s(bgW, bgH);
        SoftShadow(s.C, 2, 2, bgW - 7, bgH - 7, 12, 3, 0.35);
        RoundedRectPath(s.C, 2, 2, bgW - 7, bgH - 7, 12);
        FillVertical(s.C, {0.86, 0.58, 0.30}, {0.55, 0.32, 0.14}, 2, bgH - 5);
        StrokeOutline(s.C, 2.5);
        cairo_new_path(s.C);
        RoundedRectPath(s.C, 14, 12, bgW - 31, bgH - 28, 5);
        FillVertical(s.C, {0.10, 0.10, 0.16}, {0.22, 0.20, 0.30}, 12, bgH - 16);
        StrokeOutline(s.C, 1.6);
        cairo_new_path(s.C);
        SaveImage(s, dir, bgName);
    }
    Surface s(barW, barH * n);
    // Kept as a fraction, since the width need not divide evenly: 118 / 9 is about 13.1. In whole
    // numbers the last segment would stop short of the bar's end.
    const double seg = static_cast<double>(barW) / n;
    // The frames are stacked downwards and frame f lights the segments 0 to f, so the first frame
    // already has one lit and no frame is empty. The drawing of an empty meter is the background
    // alone.
    for (int f = 0; f < n; ++f)
        for (int k = 0; k <= f; ++k) {
            // The ramp divides by n - 1 so that the last segment gets the full end colour. n must
            // be at least 2.
            RGB col = Mix({0.40, 0.85, 0.30}, {1.0, 0.25, 0.20}, static_cast<double>(k) / (n - 1));
            // With a winning segment the ramp is replaced: yellow below it, green on it, red above
            // it. For basketball, with goodIndex 4 of 9, segments 0 to 3 are yellow and 5 to 8
            // red, so frame 4, the fifth power, is the first to show green.
            if (goodIndex >= 0) col = k == goodIndex ? RGB{0.35, 0.92, 0.30} : (k < goodIndex ? RGB{1.0, 0.80, 0.20} : RGB{1.0, 0.35, 0.25});
            RoundedRectPath(s.C, k * seg + 1, f * barH + 1, seg - 2, barH - 2, 2.5);
            FillVertical(s.C, Lighter(col, 0.4), col, f * barH, (f + 1) * barH);
            cairo_new_path(s.C);
        }
    SaveImage(s, dir, barName);
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Prize wheel: the wheel is drawn at (221,123) with its centre at (416,246); the arrow turns
// about that centre. The arrow points left at angle 0 and turns clockwise, so a wheel angle a
// points at the screen direction 180 + a degrees. Prize sectors: 18..56 key, 205..245 broom,
// 260..303 aerosol.

CONTENT_GENERATOR(Roulette) {
    const auto dir = ctx.Dir("Images/BonusStage/Roulette");
    {
        Surface s(390, 325);
        cairo_t* c = s.C;
        // The centre lies at (195,123) of the picture; added to its place at (221,123) this gives
        // the screen centre (416,246) about which the arrow turns. Moving cx or cy here pulls the
        // wheel away from its arrow.
        const double cx = 195, cy = 123, R = 116;
        // Stand.
        cairo_move_to(c, cx - 16, cy + 40);
        cairo_line_to(c, cx + 16, cy + 40);
        cairo_line_to(c, cx + 44, 300);
        cairo_line_to(c, cx - 44, 300);
        cairo_close_path(c);
        FillVertical(c, {0.86, 0.58, 0.30}, {0.55, 0.32, 0.14}, cy, 300);
        StrokeOutline(c, 2.5);
        cairo_new_path(c);
        RoundedRectPath(c, cx - 90, 292, 180, 24, 10);
        FillVertical(c, {0.86, 0.58, 0.30}, {0.55, 0.32, 0.14}, 292, 316);
        StrokeOutline(c, 2.5);
        cairo_new_path(c);
        // Rim with light bulbs.
        EllipsePath(c, cx + 3, cy + 5, R + 8, R + 8);
        cairo_set_source_rgba(c, 0, 0, 0, 0.3);
        cairo_fill(c);
        EllipsePath(c, cx, cy, R + 7, R + 7);
        FillLitRadial(c, {0.95, 0.35, 0.35}, cx, cy, R + 7);
        StrokeOutline(c, 3);
        cairo_new_path(c);
        struct Sector {
            double A0, A1;
            int Tool;  // -1 empty
        };
        // The sectors follow one another without a gap from 18 to 378, a full circle. The last one
        // passes 360 so that its end stays greater than its start, which the middle and width
        // below rely on. The prize ranges must match the angles by which the game awards tools.
        const Sector sectors[] = {{18, 56, 0},    {56, 93, -1},   {93, 131, -1},  {131, 168, -1}, {168, 205, -1},
                                  {205, 245, 1},  {245, 260, -1}, {260, 303, 2},  {303, 340, -1}, {340, 378, -1}};
        const RGB prize[3] = {{1.0, 0.82, 0.25}, {0.50, 0.85, 0.35}, {0.40, 0.72, 1.0}};
        const RGB empty[2] = {{1.0, 0.95, 0.85}, {1.0, 0.80, 0.85}};
        int e = 0;
        for (const auto& sct : sectors) {
            // Half a turn is added because the arrow points left at angle 0 while cairo counts
            // from the right. Cairo's y axis points down, so growing angles run clockwise, as the
            // arrow does: the key at 18 to 56 is drawn from 198 to 236 degrees, in the upper left.
            const double s0 = (180 + sct.A0) * Deg, s1 = (180 + sct.A1) * Deg;
            cairo_move_to(c, cx, cy);
            cairo_arc(c, cx, cy, R, s0, s1);
            cairo_close_path(c);
            // e counts the empty sectors alone, so their two colours take turns whatever prizes
            // lie between them. The seven of them run 0, 1, 0, 1, 0, 1, 0, and no two neighbours
            // match.
            const RGB col = sct.Tool >= 0 ? prize[sct.Tool] : empty[e++ % 2];
            FillLitRadial(c, col, cx, cy, R * 1.1);
            StrokeOutline(c, 2.2);
            cairo_new_path(c);
            const double mid = (s0 + s1) / 2;
            if (sct.Tool >= 0) ToolIcon(c, sct.Tool, cx + std::cos(mid) * R * 0.66, cy + std::sin(mid) * R * 0.66, 17);
            else if (sct.A1 - sct.A0 > 20) {
                StarPath(c, cx + std::cos(mid) * R * 0.7, cy + std::sin(mid) * R * 0.7, 7, 3, 5, mid / Deg);
                SetRGB(c, {0.95, 0.55, 0.60}, 0.7);
                cairo_fill(c);
            }
        }
        // 24 bulbs at 15 degrees close the circle. R + 3.5 is the middle of the 7 pixel rim, so
        // they sit on it and clear of the sectors.
        for (int i = 0; i < 24; ++i) {
            const double a = i * 15 * Deg;
            EllipsePath(c, cx + std::cos(a) * (R + 3.5), cy + std::sin(a) * (R + 3.5), 3, 3);
            FillLitRadial(c, i % 2 ? RGB{1, 1, 0.7} : RGB{1, 0.85, 0.3}, cx + std::cos(a) * (R + 3.5),
                          cy + std::sin(a) * (R + 3.5), 3);
            cairo_new_path(c);
        }
        Gloss(c, cx - R, cy - R, R * 1.6, R * 1.2, 0.35);
        SaveImage(s, dir, "Roulette");
    }
    {
        // The arrow: 46 x 41, pivot (37,21), pointing left.
        Surface s(46, 41);
        cairo_t* c = s.C;
        cairo_move_to(c, 3, 21);
        cairo_line_to(c, 22, 10);
        cairo_line_to(c, 38, 15);
        cairo_line_to(c, 38, 27);
        cairo_line_to(c, 22, 32);
        cairo_close_path(c);
        FillVertical(c, {1.0, 0.95, 0.55}, {0.95, 0.55, 0.10}, 10, 32);
        StrokeOutline(c, 2.4);
        cairo_new_path(c);
        // The hub is drawn around the pivot (37,21) itself, so it seems to stand still while the
        // arrow turns about it. The shaft ends at x = 38, beneath the hub.
        EllipsePath(c, 37, 21, 8, 8);
        FillLitRadial(c, {0.95, 0.30, 0.30}, 37, 21, 8);
        StrokeOutline(c, 2);
        cairo_new_path(c);
        EllipsePath(c, 35, 19, 2.5, 2.5);
        SetRGB(c, {1, 1, 1}, 0.8);
        cairo_fill(c);
        SaveImage(s, dir, "RouletteArrow");
    }
}

// ---------------------------------------------------------------------------------------------
// Slot machine: front at (247,83) over the reels, reel windows at (306,283), (369,283),
// (432,283) (60 x 70 each, that is +(59,200), +(122,200), +(185,200) in the front); the handle
// at (534,262).

CONTENT_GENERATOR(Jackpot) {
    const auto dir = ctx.Dir("Images/BonusStage/Jackpot");
    {
        Surface s(290, 380);
        cairo_t* c = s.C;
        // Shapes laid inside another in one path become holes. The reel windows must stay clear
        // because the cabinet is drawn over the reels; a filled window would hide its symbol.
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        // Builds the path anew for each use, as filling it uses it up. It begins with an empty
        // path because under the even-odd rule a leftover shape would turn solid parts into holes.
        // The windows are 63 apart, at x = 59, 122 and 185.
        auto body = [&]() {
            cairo_new_path(c);
            cairo_move_to(c, 20, 120);
            cairo_curve_to(c, 20, 40, 270, 40, 270, 120);
            cairo_line_to(c, 280, 370);
            cairo_line_to(c, 10, 370);
            cairo_close_path(c);
            for (int i = 0; i < 3; ++i) RoundedRectPath(c, 59 + i * 63, 200, 60, 70, 6);
        };
        // A soft shadow of the cabinet's own shape, arch and all, a little lower right.
        for (int k = 0; k < 4; ++k) {
            cairo_save(c);
            cairo_translate(c, 3 + k * 1.5, 4 + k * 1.5);
            body();
            cairo_set_source_rgba(c, 0, 0, 0, 0.09);
            cairo_fill(c);
            cairo_restore(c);
        }
        body();
        FillVertical(c, {0.95, 0.35, 0.40}, {0.70, 0.15, 0.25}, 40, 370);
        StrokeOutline(c, 3);
        cairo_new_path(c);
        // Window frame around the reels.
        cairo_new_path(c);
        RoundedRectPath(c, 46, 188, 212, 94, 12);
        // The windows are cut out of the golden frame as well, with the same numbers as in body().
        // If the two sets differ, the frame covers part of a reel.
        for (int i = 0; i < 3; ++i) RoundedRectPath(c, 59 + i * 63, 200, 60, 70, 6);
        FillVertical(c, {1.0, 0.88, 0.40}, {0.85, 0.60, 0.15}, 188, 282);
        StrokeOutline(c, 2.5);
        cairo_new_path(c);
        for (int i = 0; i < 3; ++i) {
            RoundedRectPath(c, 59 + i * 63, 200, 60, 70, 6);
            StrokeOutline(c, 2.5);
            cairo_new_path(c);
        }
        // Pay line.
        cairo_move_to(c, 50, 235);
        cairo_line_to(c, 56, 235);
        cairo_move_to(c, 248, 235);
        cairo_line_to(c, 254, 235);
        SetRGB(c, {0.9, 0.1, 0.1});
        cairo_set_line_width(c, 4);
        cairo_stroke(c);
        // Marquee with lights and the machine's name.
        RoundedRectPath(c, 40, 70, 210, 80, 18);
        FillVertical(c, {0.30, 0.20, 0.50}, {0.15, 0.10, 0.30}, 70, 150);
        StrokeOutline(c, 2.5);
        cairo_new_path(c);
        for (int i = 0; i < 14; ++i) {
            const double x = 52 + i * 14.3;
            for (int row = 0; row < 2; ++row) {
                // One row of bulbs near the top edge of the sign and one near the bottom; adding
                // row to i shifts the colours by one, so lit and dim bulbs face each other.
                EllipsePath(c, x, row ? 143 : 77, 3, 3);
                FillLitRadial(c, (i + row) % 2 ? RGB{1, 1, 0.6} : RGB{1, 0.6, 0.3}, x, row ? 143 : 77, 3);
                cairo_new_path(c);
            }
        }
        TextLook t;
        t.Font = Fonts::Title;
        t.Size = 40;
        t.Top = {1.0, 0.97, 0.6};
        t.Bottom = {1.0, 0.70, 0.15};
        t.EdgeWidth = 3;
        DrawText(c, "Lucky 3", 145, 108, t);
        // Three tool icons on the lower panel: three of a kind pay that tool.
        RoundedRectPath(c, 50, 296, 190, 56, 12);
        FillVertical(c, {1.0, 0.95, 0.85}, {0.95, 0.85, 0.65}, 296, 352);
        StrokeOutline(c, 2);
        cairo_new_path(c);
        for (int i = 0; i < 3; ++i) ToolIcon(c, i, 88 + i * 57, 324, 16);
        Gloss(c, 30, 50, 200, 120, 0.3);
        SaveImage(s, dir, "Jackpot");
    }
    {
        // Reel symbols 1..3 = key, broom, aerosol on a curved reel strip.
        Surface s(60 * 3, 70);
        for (int i = 0; i < 3; ++i) {
            cairo_rectangle(s.C, i * 60, 0, 60, 70);
            // The strip is grey at top and bottom and white in the middle, which makes it look
            // like part of a round drum. The shading runs downwards only, so one definition suits
            // each of the three frames.
            cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 70);
            cairo_pattern_add_color_stop_rgb(p, 0, 0.70, 0.70, 0.72);
            cairo_pattern_add_color_stop_rgb(p, 0.35, 1, 1, 1);
            cairo_pattern_add_color_stop_rgb(p, 0.65, 1, 1, 1);
            cairo_pattern_add_color_stop_rgb(p, 1, 0.70, 0.70, 0.72);
            cairo_set_source(s.C, p);
            cairo_fill(s.C);
            // Cairo keeps its own reference to the current source, so the pattern can be released
            // here while the context still holds it.
            cairo_pattern_destroy(p);
            ToolIcon(s.C, i, i * 60 + 30, 35, 22);
        }
        // The symbols are drawn by ToolIcon with 0, 1 and 2, and the picture has no blank frame:
        // symbol 1 of the game is frame 0 here.
        SaveImage(s, dir, "JackpotSlots");
    }
    {
        // Handle: frame 0 up, frame 1 pulled down; hit area (532,265)-(592,387) from (534,262).
        const int fw = 60, fh = 128;
        Surface s(fw * 2, fh);
        for (int f = 0; f < 2; ++f) {
            cairo_t* c = s.C;
            // The arm is fixed at y = 104 in both frames, so the socket does not move when the
            // picture switches.
            const double ox = f * fw, pivotY = 104;
            RoundedRectPath(c, ox + 2, pivotY - 14, 22, 28, 6);
            FillVertical(c, {0.85, 0.85, 0.92}, {0.50, 0.52, 0.62}, pivotY - 14, pivotY + 14);
            StrokeOutline(c, 2);
            cairo_new_path(c);
            // Only the height of the knob changes: centred at 18 it spans 4 to 32 when up, centred
            // at 70 it spans 56 to 84 when down. The arm ends 8 below that centre, and the knob of
            // radius 14, drawn last, covers its end.
            const double topY = f == 0 ? 18 : 70;
            cairo_move_to(c, ox + 18, pivotY);
            cairo_line_to(c, ox + 36, topY + 8);
            SetRGB(c, Look::Outline);
            cairo_set_line_width(c, 9);
            cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
            cairo_stroke_preserve(c);
            SetRGB(c, {0.82, 0.84, 0.92});
            cairo_set_line_width(c, 5);
            cairo_stroke(c);
            EllipsePath(c, ox + 37, topY, 14, 14);
            FillLitRadial(c, {0.95, 0.25, 0.25}, ox + 37, topY, 14);
            StrokeOutline(c, 2.2);
            cairo_new_path(c);
        }
        SaveImage(s, dir, "JackpotHandle");
    }
}

// ---------------------------------------------------------------------------------------------
// Strength tester: tower at (306,62); bell at (355,141), puck at (356, 388 - height), pad at
// (358,423) (parts 60 x 40); the prize sign at (373,100) over the tower's board; hammer at
// (357,359) turning about (0.546,0.822); meter background (324,520), levels (343,537).

CONTENT_GENERATOR(HammerGame) {
    const auto dir = ctx.Dir("Images/BonusStage/HammerGame");
    {
        Surface s(160, 410);
        cairo_t* c = s.C;
        // The tower stands at x = 306, so the track is centred at 386 on screen. The puck's frame
        // at 356 has its middle at 30 and meets the same line. Moving the track means moving the
        // puck in the game too.
        const double col = 80;  // puck track centre (screen x 386)
        // Base.
        RoundedRectPath(c, 10, 370, 140, 34, 10);
        FillVertical(c, {0.86, 0.58, 0.30}, {0.55, 0.32, 0.14}, 370, 404);
        StrokeOutline(c, 2.5);
        cairo_new_path(c);
        // Column with the track and its marks.
        RoundedRectPath(c, col - 26, 96, 52, 290, 12);
        FillVertical(c, {0.98, 0.92, 0.80}, {0.88, 0.78, 0.60}, 96, 386);
        StrokeOutline(c, 2.5);
        cairo_new_path(c);
        RoundedRectPath(c, col - 8, 110, 16, 260, 6);
        FillVertical(c, {0.55, 0.40, 0.30}, {0.40, 0.28, 0.20}, 110, 370);
        StrokeOutline(c, 1.6);
        cairo_new_path(c);
        for (int i = 0; i <= 10; ++i) {
            // The marks follow the puck's scale. At height 0 its centre is at 388 + 21 on screen,
            // 347 in this picture, and the lowest mark is at 346. They are 21.5 apart, so the
            // tenth one above it, at y = 131, stands for a height of about 215.
            const double y = 346 - i * 21.5;
            const RGB m = Mix({0.35, 0.8, 0.3}, {1.0, 0.25, 0.2}, i / 10.0);
            RoundedRectPath(c, col - 24, y - 3, 13, 6, 2);
            RoundedRectPath(c, col + 11, y - 3, 13, 6, 2);
            SetRGB(c, m);
            cairo_fill(c);
        }
        // Arch at the top with the sign board (the prize sign is drawn at board centre).
        cairo_move_to(c, 6, 96);
        cairo_curve_to(c, 6, 10, 154, 10, 154, 96);
        cairo_close_path(c);
        FillVertical(c, {0.95, 0.40, 0.40}, {0.75, 0.20, 0.25}, 10, 96);
        StrokeOutline(c, 2.5);
        cairo_new_path(c);
        // The board's centre (80,60) is (386,122) on screen; the prize sign is laid over it there.
        EllipsePath(c, col, 60, 34, 30);
        FillVertical(c, {1.0, 0.97, 0.88}, {0.95, 0.85, 0.65}, 30, 90);
        StrokeOutline(c, 2);
        cairo_new_path(c);
        for (int i = 0; i < 9; ++i) {
            // The angles run from half a turn to a full turn. With y pointing down this is the
            // upper half of the circle, from (14,90) over (80,20) to (146,90).
            const double a = M_PI + i * M_PI / 8;
            EllipsePath(c, col + std::cos(a) * 66, 90 + std::sin(a) * 70, 3.2, 3.2);
            FillLitRadial(c, i % 2 ? RGB{1, 1, 0.6} : RGB{1, 0.7, 0.3}, col + std::cos(a) * 66, 90 + std::sin(a) * 70, 3.2);
            cairo_new_path(c);
        }
        SaveImage(s, dir, "HammerGame");
    }
    {
        // Parts 60 x 40: pad, bell, puck.
        Surface s(180, 40);
        cairo_t* c = s.C;
        RoundedRectPath(c, 4, 14, 52, 22, 8);
        FillVertical(c, {0.95, 0.35, 0.35}, {0.70, 0.15, 0.20}, 14, 36);
        StrokeOutline(c, 2.2);
        cairo_new_path(c);
        RoundedRectPath(c, 10, 8, 40, 10, 4);
        FillVertical(c, {0.90, 0.90, 0.95}, {0.60, 0.62, 0.70}, 8, 18);
        StrokeOutline(c, 1.8);
        cairo_new_path(c);
        // Bell.
        cairo_move_to(c, 60 + 10, 34);
        cairo_curve_to(c, 60 + 12, 10, 60 + 20, 4, 60 + 30, 4);
        cairo_curve_to(c, 60 + 40, 4, 60 + 48, 10, 60 + 50, 34);
        cairo_close_path(c);
        FillLitRadial(c, {1.0, 0.82, 0.25}, 60 + 30, 20, 24);
        StrokeOutline(c, 2.2);
        cairo_new_path(c);
        EllipsePath(c, 60 + 30, 36, 5, 3);
        SetRGB(c, Look::Outline);
        cairo_fill(c);
        // Puck.
        RoundedRectPath(c, 120 + 14, 10, 32, 22, 8);
        FillLitRadial(c, {0.35, 0.65, 1.0}, 120 + 30, 21, 18);
        StrokeOutline(c, 2.2);
        cairo_new_path(c);
        SaveImage(s, dir, "HammerGameParts");
    }
    {
        // Hammer 180 x 70, pivot (98,57): head on the left, handle through the pivot.
        Surface s(180, 70);
        cairo_t* c = s.C;
        // The handle lies from y = 52 to 63, so its middle, 57.5, passes through the turning
        // point; 0.822 of the height 70 gives the same 57.5. It is drawn first so that the head
        // covers its left end.
        RoundedRectPath(c, 40, 52, 138, 11, 5);
        FillVertical(c, {0.85, 0.62, 0.35}, {0.55, 0.35, 0.15}, 52, 63);
        StrokeOutline(c, 2);
        cairo_new_path(c);
        RoundedRectPath(c, 2, 8, 56, 60, 12);
        FillVertical(c, {0.95, 0.40, 0.40}, {0.70, 0.18, 0.22}, 8, 68);
        StrokeOutline(c, 2.5);
        cairo_new_path(c);
        for (int side = 0; side < 2; ++side) {
            RoundedRectPath(c, 2, side ? 56 : 8, 56, 12, 5);
            FillVertical(c, {0.92, 0.92, 0.96}, {0.60, 0.62, 0.70}, side ? 56 : 8, side ? 68 : 20);
            StrokeOutline(c, 2);
            cairo_new_path(c);
        }
        Gloss(c, 4, 10, 40, 40, 0.5);
        SaveImage(s, dir, "HammerGameHammer");
    }
    PowerMeter(dir, "HammerGamePowerBG", "HammerGamePower", 10, 154, 46, 114, 12, -1);
}

// ---------------------------------------------------------------------------------------------
// Whack-a-mole: board at (198,92); moles (80 x 66 frames) at (276,226), (366,226), (455,226),
// (324,286), (414,286); seconds at (307,175), hits at (409,158); prize icons from (286,423),
// select ring at (186 + 86 i, 403).

namespace {
// Screen places of the mole frames, the same ones the game uses. The board below takes its own
// corner off them to find the holes in its picture.
constexpr double MoleHoles[5][2] = {{276, 226}, {366, 226}, {455, 226}, {324, 286}, {414, 286}};
// Where the hole lies within an 80 x 66 mole frame. Board and mole frames both use these numbers,
// which is what makes a mole come up exactly out of the painted hole. The hole ends at 54 + 11 =
// 65, just inside the frame.
constexpr double HoleCx = 40, HoleCy = 54, HoleRx = 34, HoleRy = 11;

void HolePath(cairo_t* c, double x, double y) { EllipsePath(c, x + HoleCx, y + HoleCy, HoleRx, HoleRy); }
}  // namespace

CONTENT_GENERATOR(WhackAMole) {
    const auto dir = ctx.Dir("Images/BonusStage/WhackAMole");
    {
        Surface s(404, 400);
        cairo_t* c = s.C;
        // The board's corner on screen; taking it off a screen place gives the place in this
        // picture. The first hole is centred at 276 - 198 + 40 = 118 and 226 - 92 + 54 = 188.
        const double ox = 198, oy = 92;
        SoftShadow(c, 4, 40, 392, 350, 30, 5, 0.4);
        RoundedRectPath(c, 4, 40, 392, 350, 30);
        FillVertical(c, {0.86, 0.58, 0.30}, {0.55, 0.32, 0.14}, 40, 390);
        StrokeOutline(c, 3);
        cairo_new_path(c);
        // Grass field with the holes.
        RoundedRectPath(c, 18, 128, 364, 180, 22);
        FillVertical(c, {0.60, 0.88, 0.38}, {0.36, 0.68, 0.22}, 128, 308);
        StrokeOutline(c, 2.2);
        cairo_new_path(c);
        Rng rng(1200);
        // The grass comes before the holes, which paint over the tufts that fall on them.
        for (int i = 0; i < 30; ++i) GrassTuft(c, rng.Range(30, 370), rng.Range(130, 300), 0.8, {0.28, 0.58, 0.18});
        for (const auto& h : MoleHoles) {
            // A brown copy 2 pixels lower, covered by the dark hole except for a thin lower edge,
            // which gives the hole a rim of earth.
            HolePath(c, h[0] - ox, h[1] - oy + 2);
            SetRGB(c, {0.45, 0.30, 0.15});
            cairo_fill(c);
            HolePath(c, h[0] - ox, h[1] - oy);
            FillVertical(c, {0.12, 0.06, 0.03}, {0.30, 0.18, 0.08}, h[1] - oy + HoleCy - HoleRy, h[1] - oy + HoleCy + HoleRy);
            StrokeOutline(c, 2);
            cairo_new_path(c);
        }
        // Sign with the two displays.
        RoundedRectPath(c, 60, 4, 280, 120, 20);
        FillVertical(c, {0.95, 0.40, 0.40}, {0.72, 0.20, 0.25}, 4, 124);
        StrokeOutline(c, 2.5);
        cairo_new_path(c);
        TextLook t = SmallCaption();
        DrawText(c, "TIME", 307 - ox + 28, 26, t);
        DrawText(c, "HITS", 409 - ox + 38, 22, t);
        // Both panels start 6 left and 4 above the place of their digits: the seconds at (307,175)
        // get a panel at (103,79) here, the hits at (409,158) one at (205,62).
        Display(c, 307 - ox - 6, 175 - oy - 4, 62, 40);
        Display(c, 409 - ox - 6, 158 - oy - 4, 86, 54);
        // Shelf for the three prize icons.
        RoundedRectPath(c, 50, 310, 300, 76, 16);
        FillVertical(c, {1.0, 0.95, 0.85}, {0.95, 0.82, 0.60}, 310, 386);
        StrokeOutline(c, 2);
        cairo_new_path(c);
        SaveImage(s, dir, "WhackAMole");
    }
    {
        // Mole rising out of its hole over five frames.
        const int fw = 80, fh = 66;
        Surface s(fw * 5, fh);
        for (int f = 0; f < 5; ++f) {
            cairo_t* c = s.C;
            // The mole rises by fifths, and the first frame already shows some of it: headY goes
            // from 48.8 in frame 0 to 12 in frame 4. The body's top lies 6 higher, at 42.8 and at
            // 6, so even the highest mole stays inside its frame.
            const double ox = f * fw, rise = (f + 1) / 5.0;
            const double headY = HoleCy + 4 - rise * 46;
            cairo_save(c);
            // Only what is above the hole's middle line shows.
            cairo_rectangle(c, ox, 0, fw, HoleCy);
            // Adds the front half of the hole, 2 pixels smaller all round, to the clip, so the
            // body fills the opening but cannot spill onto the grass below. A clip can only
            // shrink, hence the save before and the restore after it.
            EllipsePath(c, ox + HoleCx, HoleCy, HoleRx - 2, HoleRy - 2);
            cairo_clip(c);
            EllipsePath(c, ox + 40, headY + 22, 24, 28);
            FillLitRadial(c, {0.62, 0.45, 0.35}, ox + 40, headY + 20, 26);
            StrokeOutline(c, 2.2);
            cairo_new_path(c);
            EllipsePath(c, ox + 40, headY + 28, 13, 10);
            SetRGB(c, {0.90, 0.78, 0.65});
            cairo_fill(c);
            for (int side = -1; side <= 1; side += 2) {
                EllipsePath(c, ox + 40 + side * 9, headY + 12, 3.2, 4);
                SetRGB(c, {0.1, 0.05, 0.05});
                cairo_fill(c);
                EllipsePath(c, ox + 39 + side * 9, headY + 10.5, 1.2, 1.4);
                SetRGB(c, {1, 1, 1});
                cairo_fill(c);
                EllipsePath(c, ox + 40 + side * 18, headY + 2, 5, 5);
                FillLitRadial(c, {0.62, 0.45, 0.35}, ox + 40 + side * 18, headY + 2, 5);
                StrokeOutline(c, 1.6);
                cairo_new_path(c);
            }
            EllipsePath(c, ox + 40, headY + 22, 5, 4);
            SetRGB(c, {0.95, 0.45, 0.55});
            cairo_fill_preserve(c);
            StrokeOutline(c, 1.2);
            cairo_new_path(c);
            cairo_restore(c);
            // Front lip of the hole over the mole.
            cairo_save(c);
            // A second clip keeps just the lower part of the frame, so that the ring stroked below
            // appears only as the front edge of the hole. It comes after the mole, which therefore
            // seems to stand behind it.
            cairo_rectangle(c, ox, HoleCy, fw, fh - HoleCy);
            cairo_clip(c);
            EllipsePath(c, ox + HoleCx, HoleCy, HoleRx, HoleRy);
            SetRGB(c, {0.50, 0.34, 0.18});
            cairo_set_line_width(c, 5);
            cairo_stroke(c);
            cairo_restore(c);
        }
        SaveImage(s, dir, "WhackAMoleMole");
    }
    {
        // Mallet 110 x 130 held at (92,117); the pointer is at (37,117) of the picture.
        Surface s(110, 130);
        cairo_t* c = s.C;
        cairo_move_to(c, 43, 93);
        cairo_line_to(c, 106, 126);
        SetRGB(c, Look::Outline);
        cairo_set_line_width(c, 11);
        cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(c);
        SetRGB(c, {0.80, 0.58, 0.32});
        cairo_set_line_width(c, 7);
        cairo_stroke(c);
        cairo_save(c);
        cairo_translate(c, 40, 92);
        // The handle runs 63 right and 33 down, about 27.6 degrees; a quarter turn more sets the
        // long side of the head across it. The head comes after the handle and covers its upper
        // end.
        cairo_rotate(c, std::atan2(33, 63) + M_PI / 2);
        RoundedRectPath(c, -30, -20, 60, 36, 10);
        FillVertical(c, {0.95, 0.45, 0.40}, {0.70, 0.20, 0.22}, -20, 16);
        StrokeOutline(c, 2.5);
        cairo_new_path(c);
        for (int side = -1; side <= 1; side += 2) {
            RoundedRectPath(c, side < 0 ? -30 : 20, -20, 10, 36, 4);
            FillVertical(c, {1.0, 0.95, 0.6}, {0.9, 0.7, 0.2}, -20, 16);
            StrokeOutline(c, 2);
            cairo_new_path(c);
        }
        cairo_restore(c);
        SaveImage(s, dir, "WhackAMoleHammer");
    }
    {
        Surface s(92, 92);
        for (int k = 0; k < 2; ++k) {
            // The dark ring covers the radii 36 to 44 and the yellow one, smaller and thinner, 36
            // to 40. The dark edge thus remains on the outside alone.
            EllipsePath(s.C, 46, 46, 40 - k * 2, 40 - k * 2);
            SetRGB(s.C, k ? RGB{1.0, 0.9, 0.3} : Look::Outline);
            cairo_set_line_width(s.C, k ? 4 : 8);
            cairo_stroke(s.C);
        }
        for (int i = 0; i < 4; ++i) {
            const double a = i * M_PI / 2 + M_PI / 4;
            Sparkle(s.C, 46 + std::cos(a) * 40, 46 + std::sin(a) * 40, 8);
        }
        SaveImage(s, dir, "WhackAMoleSelect");
    }
    {
        Surface s(80, 80);
        cairo_t* c = s.C;
        // The same cross hairs are stroked twice, 6 wide in white and 3 wide in red, so a white
        // border of 1.5 keeps the sign visible on grass and wood. The whole path is rebuilt
        // because the stroke uses it up. The arms stop 18 from the centre and leave the inner ring
        // of 14 free.
        for (int k = 0; k < 2; ++k) {
            EllipsePath(c, 40, 40, 30, 30);
            EllipsePath(c, 40, 40, 14, 14);
            cairo_move_to(c, 40, 2);
            cairo_line_to(c, 40, 22);
            cairo_move_to(c, 40, 58);
            cairo_line_to(c, 40, 78);
            cairo_move_to(c, 2, 40);
            cairo_line_to(c, 22, 40);
            cairo_move_to(c, 58, 40);
            cairo_line_to(c, 78, 40);
            SetRGB(c, k ? RGB{1.0, 0.3, 0.25} : RGB{1, 1, 1});
            cairo_set_line_width(c, k ? 3 : 6);
            cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(c);
        }
        SaveImage(s, dir, "WhackAMoleTarget");
    }
    MakeDigits(dir, "WhackAMoleDigit", {1.0, 0.97, 0.6}, {1.0, 0.72, 0.2});
}

// ---------------------------------------------------------------------------------------------
// Basketball: stand at (262,33) with the scoreboard on the backboard (seconds at (327,137),
// goals at (415,124)) and the hoop over the net at (346,200) (110 x 80); ball from (340,372);
// meter background at (331,498), levels at (348,513) (power 5 scores), arrow at (390,538).

CONTENT_GENERATOR(Basketball) {
    const auto dir = ctx.Dir("Images/BonusStage/Basketball");
    // The stand's corner on screen, taken off the screen places of digits and net below to get
    // places in this picture.
    const double ox = 262, oy = 33;
    {
        Surface s(276, 480);
        cairo_t* c = s.C;
        // Pole and foot behind the board.
        RoundedRectPath(c, 128, 180, 20, 280, 6);
        FillVertical(c, {0.75, 0.78, 0.85}, {0.45, 0.48, 0.58}, 180, 460);
        StrokeOutline(c, 2.2);
        cairo_new_path(c);
        RoundedRectPath(c, 88, 450, 100, 24, 10);
        FillVertical(c, {0.65, 0.68, 0.75}, {0.40, 0.42, 0.50}, 450, 474);
        StrokeOutline(c, 2.2);
        cairo_new_path(c);
        // Backboard.
        SoftShadow(c, 4, 10, 268, 170, 18, 4, 0.35);
        RoundedRectPath(c, 4, 10, 268, 170, 18);
        FillVertical(c, {1.0, 1.0, 1.0}, {0.85, 0.90, 0.96}, 10, 180);
        StrokeOutline(c, 3);
        cairo_new_path(c);
        RoundedRectPath(c, 88, 120, 100, 56, 6);
        SetRGB(c, {0.95, 0.35, 0.25});
        cairo_set_line_width(c, 4);
        cairo_stroke(c);
        TextLook t = SmallCaption();
        t.Size = 13;
        DrawText(c, "TIME", 327 - ox + 24, 26, t);
        DrawText(c, "GOALS", 415 - ox + 32, 26, t);
        Display(c, 327 - ox - 4, 137 - oy - 4, 54, 34);
        Display(c, 415 - ox - 5, 124 - oy - 4, 72, 46);
        // Hoop rim at the top of the net (net frame 110 wide from x 346).
        const double rimL = 346 - ox + 8, rimR = 346 - ox + 102, rimY = 200 - oy + 4;
        RoundedRectPath(c, 136, 176, 8, rimY - 176, 3);
        SetRGB(c, {0.6, 0.6, 0.65});
        cairo_fill(c);
        EllipsePath(c, (rimL + rimR) / 2, rimY, (rimR - rimL) / 2, 7);
        SetRGB(c, Look::Outline);
        cairo_set_line_width(c, 7);
        cairo_stroke_preserve(c);
        SetRGB(c, {1.0, 0.45, 0.15});
        cairo_set_line_width(c, 4);
        cairo_stroke(c);
        SaveImage(s, dir, "Basketball");
    }
    {
        // Net: frame 0 hanging, frame 1 swishing while the ball passes.
        const int fw = 110, fh = 80;
        Surface s(fw * 2, fh);
        for (int f = 0; f < 2; ++f) {
            cairo_t* c = s.C;
            // In the swishing frame the net hangs 10 lower and is drawn in more at the bottom: 50
            // wide instead of 66. The top stays the same in both, so the net does not come loose
            // from the rim.
            const double x0 = f * fw, top = 4, bottom = f ? 76 : 66, squeeze = f ? 30 : 22;
            cairo_set_line_width(c, 2);
            for (int i = 0; i <= 8; ++i) {
                const double t = i / 8.0;
                // xt spreads the nine strings evenly over the width of the rim, xb over the
                // narrower lower end. In frame 0 the outer left string goes from 8 to 22.
                const double xt = x0 + 8 + t * 94, xb = x0 + squeeze + t * (110 - 2 * squeeze);
                cairo_move_to(c, xt, top);
                cairo_curve_to(c, xt, top + 20, xb, bottom - 20, xb, bottom);
            }
            for (int k = 1; k <= 4; ++k) {
                // Dividing by 4.5 and not by 4 keeps the lowest cross string above the ends of the
                // net, at 8/9 of its height. The inset grows in the same proportion, so the cross
                // strings narrow with the net.
                const double y = top + (bottom - top) * k / 4.5;
                const double inset = 8 + (squeeze - 8) * k / 4.5;
                cairo_move_to(c, x0 + inset, y);
                cairo_curve_to(c, x0 + 40, y + 5, x0 + 70, y + 5, x0 + 110 - inset, y);
            }
            SetRGB(c, Look::Outline);
            cairo_set_line_width(c, 3.5);
            cairo_stroke_preserve(c);
            SetRGB(c, {1, 1, 1});
            cairo_set_line_width(c, 2);
            cairo_stroke(c);
        }
        SaveImage(s, dir, "BasketballNet");
    }
    {
        // The game places the frame's corner at the ball's point and spins it about the frame's
        // middle: the frame is as wide as twice the way from the throwing spot (x 340) to the
        // middle of the hoop (x 401), so that a straight throw drops through the hoop's middle.
        // The ball sits in the middle of the frame; the rest is clear.
        const double bx = 61, by = 33, br = 29;
        Surface s(122, 66);
        cairo_t* c = s.C;
        EllipsePath(c, bx, by, br, br);
        FillLitRadial(c, {1.0, 0.55, 0.15}, bx, by, br);
        StrokeOutline(c, 2.4);
        cairo_new_path(c);
        const double k = br / 25.0;  // the seams as drawn for a ball of radius 25
        // X and Y take seam points drawn around a middle of 28 and move and scale them to this
        // ball. With k = 29 / 25 = 1.16, X(3) is 61 - 29 = 32 and X(53) is 90, exactly the edges
        // of the ball.
        auto X = [&](double v) { return bx + (v - 28) * k; };
        auto Y = [&](double v) { return by + (v - 28) * k; };
        cairo_move_to(c, X(3), Y(28));
        cairo_line_to(c, X(53), Y(28));
        cairo_move_to(c, X(28), Y(3));
        cairo_line_to(c, X(28), Y(53));
        cairo_move_to(c, X(10), Y(10));
        cairo_curve_to(c, X(22), Y(20), X(22), Y(36), X(10), Y(46));
        cairo_move_to(c, X(46), Y(10));
        cairo_curve_to(c, X(34), Y(20), X(34), Y(36), X(46), Y(46));
        SetRGB(c, Look::Outline);
        cairo_set_line_width(c, 2);
        cairo_stroke(c);
        Gloss(c, X(6), Y(6), 34 * k, 30 * k, 0.6);
        SaveImage(s, dir, "BasketballBall");
    }
    // Nine levels with index 4 as the winner, which is power 5 counted from 1. This number colours
    // the meter but does not decide the throw, so it has to be changed along with the game's rule.
    PowerMeter(dir, "BasketballPowerBG", "BasketballPower", 9, 152, 46, 118, 14, 4);
    {
        Surface s(22, 24);
        cairo_t* c = s.C;
        cairo_move_to(c, 11, 2);
        cairo_line_to(c, 20, 13);
        cairo_line_to(c, 15, 13);
        cairo_line_to(c, 15, 22);
        cairo_line_to(c, 7, 22);
        cairo_line_to(c, 7, 13);
        cairo_line_to(c, 2, 13);
        cairo_close_path(c);
        FillVertical(c, {1.0, 0.95, 0.5}, {1.0, 0.6, 0.1}, 2, 22);
        StrokeOutline(c, 2);
        cairo_new_path(c);
        SaveImage(s, dir, "BasketballPowerArrow");
    }
    MakeDigits(dir, "BasketballDigit", {1.0, 0.97, 0.6}, {1.0, 0.60, 0.15});
}
