// The pictures of the bonus stage: the spiders that walk across the field (plain and the
// quick golden ones) and their tumble when hit, the bonuses they carry, the letters of BONUS
// with their slots, the stopwatch dial with its pointer and digits, and the field itself.
#include <cmath>

#include "Art.h"
#include "Paint.h"
#include "Registry.h"
#include "UiKit.h"

namespace {

constexpr double Pi = M_PI;
// An animal frame is 70 x 50; the hit box (50 x 30) lies at (10, 14) of it.
constexpr int AW = 70, AH = 50;

struct SpiderColours {
    RGB Body, Light, Leg, Mark;
};
constexpr SpiderColours Plain{{0.36, 0.20, 0.45}, {0.62, 0.40, 0.74}, {0.28, 0.16, 0.34}, {0.95, 0.45, 0.65}};
constexpr SpiderColours Golden{{0.90, 0.55, 0.10}, {1.00, 0.85, 0.35}, {0.55, 0.30, 0.06}, {0.30, 0.16, 0.05}};

void Leg(cairo_t* c, double x0, double y0, double kneeX, double kneeY, double footX, double footY, RGB col) {
    cairo_new_path(c);
    cairo_move_to(c, x0, y0);
    cairo_curve_to(c, x0, y0, kneeX, kneeY - 2, kneeX, kneeY);
    cairo_line_to(c, footX, footY);
    SetRGB(c, Look::Outline);
    cairo_set_line_width(c, 3.6);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(c);
    SetRGB(c, col);
    cairo_set_line_width(c, 2.0);
    cairo_stroke(c);
}

// A spider seen from the side, head to the left, walking on the ground line y = 44.
// phase 0..1 moves the legs; dizzy crosses the eyes; curl draws the legs folded in.
void SideSpider(cairo_t* c, const SpiderColours& col, double phase, double bob, bool dizzy, double curl) {
    const double groundY = 44;
    // Shadow on the ground.
    cairo_new_path(c);
    EllipsePath(c, 36, groundY + 1, 20, 3.5);
    cairo_set_source_rgba(c, 0, 0, 0, curl > 0 ? 0.0 : 0.22);
    cairo_fill(c);
    const double bx = 34, by = 27 + bob;
    // Far legs first (darker), then the abdomen and head, then the near legs.
    for (int side = 0; side < 2; ++side) {
        for (int k = 0; k < 4; ++k) {
            const double p = phase * 2 * Pi + k * Pi / 2 + side * Pi;
            const double hipX = bx - 6 + k * 5;
            const double spread = -16 + k * 10.5;
            const double lift = std::max(0.0, std::sin(p)) * 4;
            const double footX = hipX + spread + std::cos(p) * 4;
            const double footY = groundY - lift;
            const double kneeX = hipX + spread * 0.55;
            // The far legs arch over the back; the near ones bend low, under the face.
            const double kneeY = side == 0 ? by - 9 - (k == 0 || k == 3 ? 1 : 3) : by + 2 - (k == 0 || k == 3 ? 0 : 2);
            const double hipY = side == 0 ? by : by + 6;
            const RGB legCol = side == 0 ? Darker(col.Leg, 0.25) : col.Leg;
            if (curl > 0) {
                const double cx = hipX + spread * 0.25 * (1 - curl), cy = by - 4 - 8 * curl;
                Leg(c, hipX, hipY, kneeX * (1 - curl) + cx * curl, kneeY * (1 - curl) + (cy - 6) * curl,
                    footX * (1 - curl) + (cx + 3) * curl, footY * (1 - curl) + (cy - 12) * curl, legCol);
            } else {
                Leg(c, hipX + 6, hipY, kneeX + 3, kneeY, footX, footY, legCol);
            }
        }
        if (side == 0) {
            // Abdomen behind, head in front.
            cairo_new_path(c);
            EllipsePath(c, bx + 9, by - 3, 15, 12);
            FillLitRadial(c, col.Body, bx + 5, by - 9, 18);
            StrokeOutline(c, 1.8);
            cairo_new_path(c);
            EllipsePath(c, bx + 11, by - 7, 5, 3.2);
            SetRGB(c, col.Mark, 0.9);
            cairo_fill(c);
            cairo_new_path(c);
            EllipsePath(c, bx - 9, by + 1, 9, 8);
            FillLitRadial(c, Lighter(col.Body, 0.08), bx - 12, by - 3, 11);
            StrokeOutline(c, 1.8);
            Gloss(c, bx + 1, by - 13, 14, 8, 0.45);
            // Eye, looking ahead.
            for (int e = 0; e < 2; ++e) {
                const double ex = bx - 14 + e * 5, ey = by - 1;
                cairo_new_path(c);
                EllipsePath(c, ex, ey, 3.2, 3.6);
                cairo_set_source_rgb(c, 1, 1, 1);
                cairo_fill_preserve(c);
                StrokeOutline(c, 1.0);
                if (dizzy) {
                    cairo_new_path(c);
                    cairo_move_to(c, ex - 2, ey - 2);
                    cairo_line_to(c, ex + 2, ey + 2);
                    cairo_move_to(c, ex + 2, ey - 2);
                    cairo_line_to(c, ex - 2, ey + 2);
                    StrokeOutline(c, 1.2);
                } else {
                    cairo_new_path(c);
                    EllipsePath(c, ex - 1, ey + 0.5, 1.5, 1.9);
                    SetRGB(c, Look::Outline);
                    cairo_fill(c);
                }
            }
            // Smile or a surprised mouth.
            cairo_new_path(c);
            if (dizzy) EllipsePath(c, bx - 13, by + 5.5, 1.8, 1.6);
            else cairo_arc(c, bx - 13, by + 3.5, 2.5, 0.2 * Pi, 0.8 * Pi);
            StrokeOutline(c, 1.1);
        }
    }
}

// Draws a left-facing picture, or its mirror for the right-walking frames.
void Facing(cairo_t* c, bool right, const std::function<void()>& draw) {
    cairo_save(c);
    if (right) {
        cairo_translate(c, AW, 0);
        cairo_scale(c, -1, 1);
    }
    draw();
    cairo_restore(c);
}

void WalkingStrip(const std::filesystem::path& file, const SpiderColours& col) {
    Art::Grid(file, 10, 1, AW, AH, [&](cairo_t* c, int f) {
        const int k = f % 5;
        Facing(c, f >= 5, [&] { SideSpider(c, col, k / 5.0, -std::fabs(std::sin(k * Pi / 5)) * 1.5, false, 0); });
    });
}

void HitStrip(const std::filesystem::path& file, const SpiderColours& col) {
    Art::Grid(file, 6, 1, AW, AH, [&](cairo_t* c, int f) {
        const double t = f / 5.0;
        cairo_save(c);
        // Turns over onto its back while the legs fold in.
        cairo_translate(c, 35, 27);
        cairo_rotate(c, t * Pi);
        cairo_translate(c, -35, -27);
        SideSpider(c, col, 0.2, 0, true, std::min(1.0, t * 1.4));
        cairo_restore(c);
        if (f <= 2) {
            // The hit: a little burst of stars.
            for (int s = 0; s < 4; ++s) {
                const double a = s * Pi / 2 + f * 0.6;
                Art::Sparkle(c, 35 + std::cos(a) * (12 + 6 * f), 22 + std::sin(a) * (9 + 4 * f), 4.5 - f, {1, 0.95, 0.5},
                             0.95, 4);
            }
        }
    });
}

void Coin(cairo_t* c, double cx, double cy, double r) {
    cairo_new_path(c);
    EllipsePath(c, cx, cy, r, r);
    FillLitRadial(c, {0.98, 0.78, 0.15}, cx - r * 0.3, cy - r * 0.3, r * 1.3);
    StrokeOutline(c, 1.6);
    cairo_new_path(c);
    EllipsePath(c, cx, cy, r * 0.68, r * 0.68);
    SetRGB(c, {0.80, 0.52, 0.05}, 0.9);
    cairo_set_line_width(c, 1.4);
    cairo_stroke(c);
    Art::Lettering(c, "$", cx, cy + 1, r * 1.1, {1, 0.93, 0.55}, {0.95, 0.68, 0.1}, 1.5);
    Gloss(c, cx - r * 0.8, cy - r * 0.9, r, r * 0.7, 0.6);
}

}  // namespace

CONTENT_GENERATOR(BonusStage) {
    const auto dir = ctx.Dir("Images/BonusStage");
    WalkingStrip(dir / "BonusSpiderWalking.png", Plain);
    WalkingStrip(dir / "BonusSpecialSpiderWalking.png", Golden);
    HitStrip(dir / "BonusSpiderHit.png", Plain);
    HitStrip(dir / "BonusSpecialSpiderHit.png", Golden);

    // What an animal carries, hanging on its thread: money, magic key, broom, aerosol.
    Art::Grid(dir / "BonusIcons.png", 4, 1, 36, 40, [](cairo_t* c, int f) {
        cairo_new_path(c);
        cairo_move_to(c, 18, 0);
        cairo_line_to(c, 18, 9);
        cairo_set_source_rgba(c, 1, 1, 1, 0.95);
        cairo_set_line_width(c, 1.3);
        cairo_stroke(c);
        Art::Glow(c, 18, 24, 17, {1, 0.95, 0.6}, 0.55);
        if (f == 0) {
            Coin(c, 14, 27, 9);
            Coin(c, 21, 22, 10);
        } else {
            Art::Tool(c, f - 1, 18, 24, 27, f == 2 ? -0.5 : 0.2);
        }
    });

    static const RGB letterTop[5] = {{1.0, 0.45, 0.40}, {1.0, 0.75, 0.25}, {0.45, 0.85, 0.35},
                                     {0.40, 0.70, 1.00}, {0.85, 0.50, 0.95}};
    Art::Grid(dir / "BonusLetters.png", 5, 1, 34, 38, [](cairo_t* c, int f) {
        const char s[2] = {"BONUS"[f], 0};
        Art::Glow(c, 17, 19, 17, {1, 1, 0.8}, 0.35);
        Art::Lettering(c, s, 17, 20, 30, Lighter(letterTop[f], 0.25), Darker(letterTop[f], 0.25), 3.0);
    });
    Art::Grid(dir / "BonusLetterSlots.png", 5, 1, 34, 38, [](cairo_t* c, int f) {
        const char s[2] = {"BONUS"[f], 0};
        cairo_new_path(c);
        RoundedRectPath(c, 2, 3, 30, 32, 8);
        cairo_set_source_rgba(c, 0.15, 0.09, 0.04, 0.35);
        cairo_fill_preserve(c);
        cairo_set_source_rgba(c, 1, 1, 1, 0.45);
        cairo_set_line_width(c, 1.5);
        cairo_stroke(c);
        Art::Lettering(c, s, 17, 20, 26, {1, 1, 1}, {0.85, 0.85, 0.85}, 1.5, {0.3, 0.2, 0.1});
        // Faint: the slot only hints at its letter.
        cairo_set_operator(c, CAIRO_OPERATOR_DEST_IN);
        cairo_set_source_rgba(c, 0, 0, 0, 0.55);
        cairo_paint(c);
        cairo_set_operator(c, CAIRO_OPERATOR_OVER);
    });

    // The stopwatch: face centred at (60, 57) of the dial, the pointer turns about (21, 42).
    {
        Surface s(120, 104);
        cairo_t* c = s.C;
        cairo_new_path(c);
        RoundedRectPath(c, 50, 1, 20, 12, 4);
        FillVertical(c, {0.95, 0.75, 0.30}, {0.70, 0.45, 0.12}, 1, 13);
        StrokeOutline(c, 1.8);
        cairo_new_path(c);
        EllipsePath(c, 60, 57, 46, 46);
        FillLitRadial(c, {0.90, 0.50, 0.18}, 45, 40, 60);
        StrokeOutline(c, 2.5);
        cairo_new_path(c);
        EllipsePath(c, 60, 57, 38, 38);
        FillLitRadial(c, Look::PanelCream, 50, 45, 50);
        StrokeOutline(c, 1.8);
        for (int k = 0; k < 12; ++k) {
            const double a = k * Pi / 6 - Pi / 2;
            const double r0 = k % 3 == 0 ? 27 : 31;
            cairo_new_path(c);
            cairo_move_to(c, 60 + r0 * std::cos(a), 57 + r0 * std::sin(a));
            cairo_line_to(c, 60 + 35 * std::cos(a), 57 + 35 * std::sin(a));
            SetRGB(c, Look::TextDark);
            cairo_set_line_width(c, k % 3 == 0 ? 3 : 1.5);
            cairo_stroke(c);
        }
        Gloss(c, 28, 22, 40, 24, 0.5);
        SavePng(s, dir / "BonusTimerDial.png");
    }
    {
        Surface s(42, 84);
        cairo_t* c = s.C;
        cairo_new_path(c);
        cairo_move_to(c, 21, 8);
        cairo_line_to(c, 25, 42);
        cairo_line_to(c, 21, 50);
        cairo_line_to(c, 17, 42);
        cairo_close_path(c);
        FillVertical(c, {0.95, 0.25, 0.20}, {0.70, 0.10, 0.08}, 8, 50);
        StrokeOutline(c, 1.4);
        cairo_new_path(c);
        EllipsePath(c, 21, 42, 5, 5);
        FillLitRadial(c, {0.35, 0.30, 0.30}, 19, 40, 6);
        StrokeOutline(c, 1.2);
        SavePng(s, dir / "BonusTimerArrow.png");
    }
    Art::Grid(dir / "BonusTimerDigits.png", 10, 1, 44, 52, [](cairo_t* c, int f) {
        Art::Digit(c, static_cast<char>('0' + f), 0, 0, 44, 52, 44, {1, 0.97, 0.7}, {1, 0.72, 0.2}, 3.5);
    });

    // The field: a garden clearing over the island's scenery right of the left panel: a mown
    // lawn with soft edges, a picket fence along its far side, flower beds and bushes round its
    // rim, and a few stepping stones; the middle stays open for the spiders.
    {
        Surface s(800, 600);
        cairo_t* c = s.C;
        auto lawn = [&] { RoundedRectPath(c, 150, 86, 646, 510, 60); };
        cairo_new_path(c);
        lawn();
        FillVertical(c, {0.60, 0.84, 0.36}, {0.40, 0.68, 0.24}, 86, 596, 0.97);
        // mown stripes
        cairo_save(c);
        cairo_new_path(c);
        lawn();
        cairo_clip(c);
        for (int k = 0; k < 12; ++k) {
            cairo_new_path(c);
            const double x = 150 + k * 64;
            cairo_move_to(c, x, 86);
            cairo_line_to(c, x + 32, 86);
            cairo_line_to(c, x - 40, 596);
            cairo_line_to(c, x - 72, 596);
            cairo_close_path(c);
            cairo_set_source_rgba(c, 1, 1, 0.8, 0.08);
            cairo_fill(c);
        }
        // a lighter clearing in the middle where the spiders walk
        cairo_pattern_t* p = cairo_pattern_create_radial(480, 350, 40, 480, 350, 320);
        cairo_pattern_add_color_stop_rgba(p, 0, 0.93, 0.97, 0.62, 0.45);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.93, 0.97, 0.62, 0.0);
        cairo_new_path(c);
        lawn();
        cairo_set_source(c, p);
        cairo_fill(c);
        cairo_pattern_destroy(p);
        Art::Rand r(4711);
        for (int i = 0; i < 60; ++i) {  // grass tufts
            const double x = r.Range(185, 770), y = r.Range(140, 575);
            for (int bl = 0; bl < 4; ++bl) {
                cairo_new_path(c);
                cairo_move_to(c, x + bl * 3, y);
                cairo_curve_to(c, x + bl * 3, y - 6, x + bl * 3 + (bl - 1.5) * 3, y - 10, x + bl * 3 + (bl - 1.5) * 4,
                               y - 14);
                cairo_set_source_rgba(c, 0.18, 0.48, 0.12, 0.55);
                cairo_set_line_width(c, 2);
                cairo_stroke(c);
            }
        }
        // stepping stones across the lawn
        for (int i = 0; i < 7; ++i) {
            const double t = i / 6.0, x = 340 + t * 400, y = 548 - t * 120 + 22 * std::sin(t * Pi * 2);
            cairo_new_path(c);
            EllipsePath(c, x, y, 17, 9);
            FillLitRadial(c, {0.80, 0.77, 0.70}, x - 4, y - 3, 17, 0.95);
            StrokeOutline(c, 1.4);
        }
        cairo_restore(c);
        cairo_new_path(c);
        lawn();
        cairo_set_source_rgba(c, 0.18, 0.42, 0.12, 0.8);
        cairo_set_line_width(c, 6);
        cairo_stroke(c);
        // the picket fence along the far edge
        for (int i = 0; i < 27; ++i) {
            const double x = 206 + i * 21.5, top = 58 + 3 * std::sin(i * 0.9);
            cairo_new_path(c);
            cairo_move_to(c, x - 7, 104);
            cairo_line_to(c, x - 7, top + 8);
            cairo_line_to(c, x, top);
            cairo_line_to(c, x + 7, top + 8);
            cairo_line_to(c, x + 7, 104);
            cairo_close_path(c);
            FillVertical(c, {1.0, 0.98, 0.92}, {0.84, 0.80, 0.72}, top, 104);
            StrokeOutline(c, 1.6);
        }
        for (double y : {72.0, 92.0}) {
            cairo_new_path(c);
            RoundedRectPath(c, 196, y, 560, 7, 3);
            FillVertical(c, {0.95, 0.92, 0.84}, {0.78, 0.74, 0.66}, y, y + 7);
            StrokeOutline(c, 1.4);
        }
        // flower beds and bushes round the rim, clear of the middle
        const double beds[][2] = {{240, 134}, {740, 138}, {240, 566}};
        for (const auto& bed : beds) {
            cairo_new_path(c);
            EllipsePath(c, bed[0], bed[1], 46, 18);
            FillVertical(c, {0.55, 0.38, 0.24}, {0.40, 0.26, 0.15}, bed[1] - 18, bed[1] + 18);
            StrokeOutline(c, 1.6);
            for (int f = 0; f < 6; ++f)
                Art::Flower(c, (f + static_cast<int>(bed[0])) % 5, bed[0] - 32 + f * 13, bed[1] - 4 + (f % 2) * 6, 15);
        }
        Kit::Bush(c, 176, 330, 0.9, {0.28, 0.58, 0.26});
        Kit::Bush(c, 780, 360, 0.85, {0.30, 0.62, 0.28});
        Kit::Bush(c, 560, 596, 0.8, {0.26, 0.55, 0.24});
        SavePng(s, dir / "BonusStageField.png");
    }
}
