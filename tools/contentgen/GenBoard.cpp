// The board's lockers and what lies over the cells: locker boxes and doors, the crack, the
// pieces of a broken locker, the golden tile frame, the special mark, selection, webs, sweep light.
//
// A locker picture is 52 x 50 and is drawn 6 px left and 2 px up of its cell: its front face
// (the door, 45 x 47) sits at (7, 0) of the picture, and the box's depth shows to the lower left.
#include <cmath>

#include "Art.h"
#include "BoardArt.h"
#include "Registry.h"

namespace {

constexpr double Pi = M_PI;

void BoxSides(cairo_t* c, int colour) {
    const RGB base = Art::LockerColour(colour);
    // left side and bottom of the box, in shade
    cairo_new_path(c);
    cairo_move_to(c, 8, 1);
    cairo_line_to(c, 2.5, 4.5);
    cairo_line_to(c, 2.5, 47);
    cairo_line_to(c, 8, 44);
    cairo_close_path(c);
    FillVertical(c, Darker(base, 0.30), Darker(base, 0.50), 1, 47);
    StrokeOutline(c, 1.8);
    cairo_new_path(c);
    cairo_move_to(c, 8, 44);
    cairo_line_to(c, 2.5, 47);
    cairo_line_to(c, 45.5, 47);
    cairo_line_to(c, 51, 44);
    cairo_close_path(c);
    FillVertical(c, Darker(base, 0.45), Darker(base, 0.60), 44, 47);
    StrokeOutline(c, 1.8);
}

void OpenedFace(cairo_t* c, int colour, bool glowing) {
    const RGB base = Art::LockerColour(colour);
    cairo_save(c);
    cairo_translate(c, 7, 0);
    // the rim of the box
    cairo_new_path(c);
    RoundedRectPath(c, 1, 1, 43, 44, 6);
    FillVertical(c, Lighter(base, 0.25), Darker(base, 0.15), 1, 45);
    StrokeOutline(c, 2.0);
    // the hollow inside: dark at the top left where the rim casts its shadow
    cairo_new_path(c);
    RoundedRectPath(c, 5, 5, 35, 36, 4);
    if (glowing) {
        cairo_pattern_t* p = cairo_pattern_create_radial(22, 23, 2, 22, 23, 24);
        cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.98, 0.85);
        const RGB m = Lighter(base, 0.55);
        cairo_pattern_add_color_stop_rgb(p, 0.6, m.r, m.g, m.b);
        const RGB d = Darker(base, 0.1);
        cairo_pattern_add_color_stop_rgb(p, 1, d.r, d.g, d.b);
        cairo_set_source(c, p);
        cairo_fill_preserve(c);
        cairo_pattern_destroy(p);
    } else {
        cairo_pattern_t* p = cairo_pattern_create_linear(5, 5, 35, 41);
        const RGB d = Darker(Mix(base, {0.35, 0.25, 0.2}, 0.5), 0.45);
        const RGB l = Mix(Darker(base, 0.15), {0.95, 0.9, 0.8}, 0.35);
        cairo_pattern_add_color_stop_rgb(p, 0, d.r, d.g, d.b);
        cairo_pattern_add_color_stop_rgb(p, 0.5, l.r, l.g, l.b);
        cairo_pattern_add_color_stop_rgb(p, 1, l.r, l.g, l.b);
        cairo_set_source(c, p);
        cairo_fill_preserve(c);
        cairo_pattern_destroy(p);
    }
    StrokeOutline(c, 1.4, Darker(base, 0.55));
    cairo_new_path(c);
    // hinges on the left rim where the door was
    for (int i = 0; i < 2; ++i) {
        RoundedRectPath(c, 0, 8 + i * 24, 4, 6, 1.5);
        SetRGB(c, {0.80, 0.78, 0.70});
        cairo_fill_preserve(c);
        StrokeOutline(c, 1.0);
        cairo_new_path(c);
    }
    Gloss(c, 1, 1, 43, 10, 0.35);
    cairo_restore(c);
}

}  // namespace

namespace BoardArt {

void Door(cairo_t* c, int colour, double ox, double oy) {
    const RGB base = Art::LockerColour(colour);
    cairo_save(c);
    cairo_translate(c, ox, oy);
    cairo_new_path(c);
    RoundedRectPath(c, 1, 1, 43, 44, 6);
    FillVertical(c, Lighter(base, 0.30), Darker(base, 0.12), 1, 45);
    StrokeOutline(c, 2.0);
    // inset panel
    cairo_new_path(c);
    RoundedRectPath(c, 5.5, 5.5, 34, 35, 4);
    FillVertical(c, Darker(base, 0.08), Lighter(base, 0.12), 5.5, 40.5);
    SetRGB(c, Darker(base, 0.45), 0.8);
    cairo_set_line_width(c, 1.2);
    cairo_stroke(c);
    cairo_new_path(c);
    RoundedRectPath(c, 6.5, 6.5, 34, 35, 4);
    SetRGB(c, Lighter(base, 0.6), 0.5);
    cairo_set_line_width(c, 0.8);
    cairo_stroke(c);
    // vents at the top
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(c);
        RoundedRectPath(c, 14, 8.5 + i * 2.6, 17, 1.4, 0.7);
        SetRGB(c, Darker(base, 0.45), 0.55);
        cairo_fill(c);
    }
    Art::Emblem(c, colour, 22.5, 25, 19);
    // handle
    cairo_new_path(c);
    RoundedRectPath(c, 36, 19, 4, 11, 2);
    FillVertical(c, {1.0, 0.94, 0.70}, {0.75, 0.62, 0.32}, 19, 30);
    StrokeOutline(c, 1.2);
    cairo_new_path(c);
    Gloss(c, 1, 1, 43, 14, 0.45);
    cairo_restore(c);
}

void ClosedLocker(cairo_t* c, int colour) {
    BoxSides(c, colour);
    Door(c, colour, 7, 0);
}

}  // namespace BoardArt

CONTENT_GENERATOR(Lockers) {
    const auto dir = ctx.Dir("Images");
    Art::Grid(dir / "Lockers.png", 3, 3, 52, 50, [](cairo_t* c, int i) {
        const int colour = i % 3, row = i / 3;
        if (row == 0) {
            BoardArt::ClosedLocker(c, colour);
        } else {
            BoxSides(c, colour);
            OpenedFace(c, colour, row == 2);
        }
    });
    Art::Grid(dir / "LockerDoors.png", 3, 1, 45, 47, [](cairo_t* c, int i) { BoardArt::Door(c, i, 0, 0); });
}

CONTENT_GENERATOR(LockerCrack) {
    // Crack lines over the door, widening frame by frame until the door bursts.
    Art::Grid(ctx.Dir("Images") / "LockerCrack.png", 6, 1, 45, 47, [](cairo_t* c, int f) {
        const double grow = (f + 1) / 6.0;
        Art::Rand r(31);
        struct Pt {
            double x, y;
        };
        const Pt start{22.5, 25};
        const int branches = 3 + f;
        for (int b = 0; b < branches; ++b) {
            const double a = b * 2 * Pi / branches + r.Range(-0.3, 0.3);
            Pt p = start;
            const int steps = 2 + int(grow * 4);
            cairo_new_path(c);
            cairo_move_to(c, p.x, p.y);
            for (int s = 0; s < steps; ++s) {
                const double len = 5.5 + r.Range(0, 3);
                const double aa = a + r.Range(-0.5, 0.5);
                p = {p.x + len * std::cos(aa), p.y + len * std::sin(aa)};
                cairo_line_to(c, p.x, p.y);
            }
            cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
            cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
            cairo_set_source_rgba(c, 1, 1, 0.9, 0.9);
            cairo_set_line_width(c, 1.2 + grow * 3.2);
            cairo_stroke_preserve(c);
            cairo_set_source_rgba(c, 0.05, 0.02, 0.0, 1);
            cairo_set_line_width(c, 0.8 + grow * 2.2);
            cairo_stroke(c);
        }
        // light bursting through the middle as the door gives
        Art::Glow(c, start.x, start.y, 4 + f * 3.5, {1, 1, 0.85}, 0.25 + f * 0.12);
    });
}

CONTENT_GENERATOR(LockerPieces) {
    // Six shards of the door per colour; each fills its frame (it is stretched to a square).
    Art::Grid(ctx.Dir("Images") / "LockerPieces.png", 6, 3, 26, 27, [](cairo_t* c, int i) {
        const int colour = i / 6, piece = i % 6;
        const RGB base = Art::LockerColour(colour);
        Art::Rand r(100 + piece * 7);
        const int n = 5 + piece % 2;
        cairo_new_path(c);
        for (int k = 0; k < n; ++k) {
            const double a = k * 2 * Pi / n + r.Range(-0.35, 0.35);
            const double rad = r.Range(7.5, 11.5);
            const double x = 13 + rad * std::cos(a), y = 13.5 + rad * std::sin(a);
            if (k == 0) cairo_move_to(c, x, y);
            else cairo_line_to(c, x, y);
        }
        cairo_close_path(c);
        FillVertical(c, Lighter(base, 0.3), Darker(base, 0.2), 2, 25);
        StrokeOutline(c, 1.6);
        cairo_save(c);
        cairo_clip_preserve(c);
        // a scrap of the inset panel edge or of the emblem on some pieces
        if (piece % 3 == 0) Art::Emblem(c, colour, 20 - piece, 20, 16);
        else {
            cairo_new_path(c);
            cairo_move_to(c, 0, 8 + piece);
            cairo_line_to(c, 26, 6 + piece * 2);
            SetRGB(c, Darker(base, 0.45), 0.7);
            cairo_set_line_width(c, 1.2);
            cairo_stroke(c);
        }
        cairo_restore(c);
        cairo_new_path(c);
        Gloss(c, 4, 4, 16, 10, 0.4);
    });
}

CONTENT_GENERATOR(LockerFrame) {
    // The golden frame of a tile to clear; a glint runs across it from frame 0 to 17.
    Art::Grid(ctx.Dir("Images") / "LockerFrame.png", 18, 1, 53, 53, [](cairo_t* c, int f) {
        auto ring = [&] {
            cairo_new_path(c);
            RoundedRectPath(c, 2.5, 2.5, 48, 48, 9);
            RoundedRectPath(c, 8.5, 8.5, 36, 36, 5);
            cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        };
        ring();
        cairo_set_source_rgba(c, 0, 0, 0, 0.3);
        cairo_save(c);
        cairo_translate(c, 1.5, 2);
        ring();
        cairo_restore(c);
        cairo_fill(c);
        ring();
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 53, 53);
        cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.93, 0.55);
        cairo_pattern_add_color_stop_rgb(g, 0.5, 0.95, 0.70, 0.15);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.70, 0.45, 0.08);
        cairo_set_source(c, g);
        cairo_fill_preserve(c);
        cairo_pattern_destroy(g);
        StrokeOutline(c, 1.6, {0.45, 0.26, 0.04});
        // bevel lines
        cairo_new_path(c);
        RoundedRectPath(c, 5.5, 5.5, 42, 42, 7);
        cairo_set_source_rgba(c, 1, 1, 0.85, 0.8);
        cairo_set_line_width(c, 1.0);
        cairo_stroke(c);
        // studs at the corners
        const double studs[][2] = {{5.5, 5.5}, {47.5, 5.5}, {5.5, 47.5}, {47.5, 47.5}};
        for (const auto& s : studs) {
            cairo_new_path(c);
            cairo_arc(c, s[0], s[1], 3.2, 0, 2 * Pi);
            FillLitRadial(c, {1.0, 0.85, 0.35}, s[0], s[1], 3.5);
            StrokeOutline(c, 1.0, {0.45, 0.26, 0.04});
        }
        // the glint: a diagonal band crossing the ring
        const double t = f / 17.0;
        const double d = 8 + t * 90;  // along x + y, across the ring
        cairo_save(c);
        ring();
        cairo_clip(c);
        cairo_pattern_t* band = cairo_pattern_create_linear(d / 2 - 8, d / 2 - 8, d / 2 + 8, d / 2 + 8);
        cairo_pattern_add_color_stop_rgba(band, 0, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(band, 0.5, 1, 1, 0.95, 0.95);
        cairo_pattern_add_color_stop_rgba(band, 1, 1, 1, 1, 0);
        cairo_set_source(c, band);
        cairo_paint(c);
        cairo_pattern_destroy(band);
        cairo_restore(c);
        const double sx = std::clamp(d / 2, 3.0, 50.0);
        if (f % 6 == 3) Art::Sparkle(c, sx, 53 - sx, 5, {1, 1, 0.8}, 0.9);
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_WINDING);
    });
}

CONTENT_GENERATOR(SpecialLockerMark) {
    // A golden badge at the door's top right: something special hides inside. Frames 1..5 the
    // badge swells to the middle and bursts into rays as the locker opens.
    Art::Grid(ctx.Dir("Images") / "SpecialLockerMark.png", 6, 1, 46, 46, [](cairo_t* c, int f) {
        const double t = f / 5.0;
        const double cx = 35 - 12 * std::min(1.0, t * 2), cy = 10 + 13 * std::min(1.0, t * 2);
        const double r = 8.5 + 9 * t;
        const double alpha = f < 4 ? 1.0 : (f == 4 ? 0.7 : 0.35);
        if (f >= 2) {
            for (int k = 0; k < 8; ++k) {
                const double a = k * Pi / 4 + f * 0.2;
                cairo_new_path(c);
                cairo_move_to(c, cx + r * 0.6 * std::cos(a), cy + r * 0.6 * std::sin(a));
                cairo_line_to(c, cx + (r + 6 * t) * std::cos(a - 0.12), cy + (r + 6 * t) * std::sin(a - 0.12));
                cairo_line_to(c, cx + (r + 6 * t) * std::cos(a + 0.12), cy + (r + 6 * t) * std::sin(a + 0.12));
                cairo_close_path(c);
                cairo_set_source_rgba(c, 1, 0.95, 0.5, 0.7 * alpha);
                cairo_fill(c);
            }
        }
        Art::Glow(c, cx, cy, r + 5, {1, 0.95, 0.55}, 0.6 * alpha);
        cairo_push_group(c);
        cairo_new_path(c);
        cairo_arc(c, cx, cy, r * (f == 5 ? 0.6 : 1.0), 0, 2 * Pi);
        FillLitRadial(c, {1.0, 0.78, 0.15}, cx, cy, r);
        StrokeOutline(c, 1.8, {0.45, 0.25, 0.03});
        cairo_new_path(c);
        cairo_arc(c, cx, cy, r * 0.72 * (f == 5 ? 0.6 : 1.0), 0, 2 * Pi);
        cairo_set_source_rgba(c, 1, 1, 0.8, 0.6);
        cairo_set_line_width(c, 1);
        cairo_stroke(c);
        Art::Sparkle(c, cx, cy, r * 0.85, {1, 1, 1}, 1.0, 4, -90 + f * 15);
        cairo_pop_group_to_source(c);
        cairo_paint_with_alpha(c, alpha);
    });
}

CONTENT_GENERATOR(TileSelection) {
    // Frame 0: the selected cell glows; frame 1: a tool cannot be used here.
    Art::Grid(ctx.Dir("Images") / "TileSelection.png", 2, 1, 46, 46, [](cairo_t* c, int f) {
        const RGB col = f == 0 ? RGB{1.0, 0.95, 0.45} : RGB{1.0, 0.25, 0.20};
        for (int k = 3; k >= 0; --k) {
            cairo_new_path(c);
            RoundedRectPath(c, 2.5 - k * 0.5, 2.5 - k * 0.5, 41 + k, 41 + k, 8);
            SetRGB(c, col, 0.12 + (3 - k) * 0.06);
            cairo_set_line_width(c, 3 + k * 2);
            cairo_stroke(c);
        }
        cairo_new_path(c);
        RoundedRectPath(c, 2.5, 2.5, 41, 41, 8);
        SetRGB(c, Lighter(col, 0.5));
        cairo_set_line_width(c, 2.5);
        cairo_stroke(c);
        // corner brackets
        cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
        for (int k = 0; k < 4; ++k) {
            cairo_save(c);
            cairo_translate(c, 23, 23);
            cairo_rotate(c, k * Pi / 2);
            cairo_new_path(c);
            cairo_move_to(c, -20, -10);
            cairo_line_to(c, -20, -17);
            cairo_arc(c, -17, -17, 3, Pi, 1.5 * Pi);
            cairo_line_to(c, -10, -20);
            SetRGB(c, Look::Outline, 0.8);
            cairo_set_line_width(c, 4.5);
            cairo_stroke_preserve(c);
            SetRGB(c, f == 0 ? RGB{1, 1, 1} : RGB{1.0, 0.55, 0.5});
            cairo_set_line_width(c, 2.5);
            cairo_stroke(c);
            cairo_restore(c);
        }
        if (f == 1) {
            cairo_new_path(c);
            cairo_arc(c, 35, 11, 6.5, 0, 2 * Pi);
            SetRGB(c, {0.9, 0.15, 0.12});
            cairo_fill_preserve(c);
            StrokeOutline(c, 1.5);
            cairo_new_path(c);
            cairo_move_to(c, 31.5, 7.5);
            cairo_line_to(c, 38.5, 14.5);
            cairo_move_to(c, 38.5, 7.5);
            cairo_line_to(c, 31.5, 14.5);
            SetRGB(c, {1, 1, 1});
            cairo_set_line_width(c, 2.2);
            cairo_stroke(c);
        }
    });
}

CONTENT_GENERATOR(Web) {
    // A spider web over a cell; frames 1..5 tear it apart strand by strand.
    Art::Grid(ctx.Dir("Images") / "Web.png", 6, 1, 45, 45, [](cairo_t* c, int f) {
        const double cx = 22.5, cy = 22.5;
        const int spokes = 9;
        Art::Rand r(5);
        double ang[spokes], len[spokes];
        for (int k = 0; k < spokes; ++k) {
            ang[k] = k * 2 * Pi / spokes + r.Range(-0.15, 0.15);
            // reach the cell's edge (a square), a little past the corners
            const double ca = std::fabs(std::cos(ang[k])), sa = std::fabs(std::sin(ang[k]));
            len[k] = 22.0 / std::fmax(ca, sa);
        }
        Art::Rand tear(77);
        auto broken = [&](int k, int ring) { return tear.Next() < f * 0.17 + (ring >= 0 ? ring * 0.02 * f : 0); };
        const double fade = 1.0 - f * 0.12;
        auto strand = [&](double w, double a) {
            cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
            cairo_set_source_rgba(c, 0.25, 0.22, 0.30, 0.45 * a);
            cairo_set_line_width(c, w + 1.6);
            cairo_stroke_preserve(c);
            cairo_set_source_rgba(c, 1, 1, 1, 0.95 * a);
            cairo_set_line_width(c, w);
            cairo_stroke(c);
        };
        for (int k = 0; k < spokes; ++k) {
            cairo_new_path(c);
            const double cut = broken(k, -1) ? r.Range(0.3, 0.7) : 1.0;
            const double droop = f * 1.5 * (1 - cut);
            cairo_move_to(c, cx + 2 * std::cos(ang[k]), cy + 2 * std::sin(ang[k]));
            cairo_line_to(c, cx + len[k] * cut * std::cos(ang[k]), cy + len[k] * cut * std::sin(ang[k]) + droop);
            strand(1.3, fade);
        }
        for (int ring = 1; ring <= 4; ++ring) {
            const double rr = ring * 5.2;
            for (int k = 0; k < spokes; ++k) {
                if (broken(k, ring)) continue;
                const int k2 = (k + 1) % spokes;
                const double r1 = std::fmin(rr, len[k]), r2 = std::fmin(rr, len[k2]);
                const double x1 = cx + r1 * std::cos(ang[k]), y1 = cy + r1 * std::sin(ang[k]);
                const double x2 = cx + r2 * std::cos(ang[k2]), y2 = cy + r2 * std::sin(ang[k2]);
                const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
                // threads sag towards the centre
                cairo_new_path(c);
                cairo_move_to(c, x1, y1);
                cairo_curve_to(c, mx + (cx - mx) * 0.15, my + (cy - my) * 0.15, mx + (cx - mx) * 0.15,
                               my + (cy - my) * 0.15 + f * 0.6, x2, y2);
                strand(0.9, fade);
            }
        }
        // dew drops
        if (f < 3) {
            const double drops[][2] = {{14, 12}, {31, 30}, {29, 11}};
            for (const auto& d : drops) {
                cairo_new_path(c);
                cairo_arc(c, d[0], d[1], 1.3, 0, 2 * Pi);
                cairo_set_source_rgba(c, 0.85, 0.95, 1, 0.9);
                cairo_fill(c);
            }
        }
    });
}

CONTENT_GENERATOR(TileShine) {
    // The light that sweeps diagonally over the board, one cell at a time (drawn additive).
    Art::Grid(ctx.Dir("Images") / "TileShine.png", 2, 1, 46, 46, [](cairo_t* c, int f) {
        const double w = f == 0 ? 18 : 9;
        const double a = f == 0 ? 0.8 : 1.0;
        cairo_pattern_t* p = cairo_pattern_create_linear(23 - w, 23 + w, 23 + w, 23 - w);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 0.92, a);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
        cairo_new_path(c);
        RoundedRectPath(c, 1, 1, 44, 44, 7);
        cairo_set_source(c, p);
        cairo_fill(c);
        cairo_pattern_destroy(p);
    });
}

CONTENT_GENERATOR(Rubble) {
    // A heap of broken stones filling the cell: it cannot be matched or swapped, and it goes
    // when the column under it moves down. Grey-brown stones, larger at the bottom, each lit
    // from the top left and outlined like the lockers.
    Art::Grid(ctx.Dir("Images") / "Rubble.png", 1, 1, 46, 46, [](cairo_t* c, int) {
        struct Stone {
            double x, y, r, tone;
        };
        // back row first, so the front stones overlap them
        static const Stone stones[] = {{12, 14, 8, 0.55}, {27, 11, 9, 0.62}, {38, 17, 7, 0.5},  {8, 28, 9, 0.6},
                                       {23, 26, 11, 0.68}, {38, 31, 8, 0.57}, {14, 38, 8, 0.52}, {31, 39, 7, 0.6}};
        // a soft shadow on the cell's floor
        cairo_new_path(c);
        cairo_save(c);
        cairo_translate(c, 23, 40);
        cairo_scale(c, 1, 0.3);
        cairo_arc(c, 0, 0, 21, 0, 2 * Pi);
        cairo_restore(c);
        cairo_set_source_rgba(c, 0, 0, 0, 0.25);
        cairo_fill(c);
        Art::Rand r(17);
        for (const Stone& s : stones) {
            // an irregular stone: a circle with its edge pushed in and out
            cairo_new_path(c);
            const int corners = 7;
            for (int k = 0; k <= corners; ++k) {
                const double a = k * 2 * Pi / corners;
                const double rr = s.r * (k == corners ? 1.0 : r.Range(0.78, 1.08));
                if (k == 0) cairo_move_to(c, s.x + rr * std::cos(a), s.y + rr * std::sin(a));
                else if (k < corners) cairo_line_to(c, s.x + rr * std::cos(a), s.y + rr * std::sin(a));
            }
            cairo_close_path(c);
            const RGB stone{0.75 * s.tone + 0.12, 0.68 * s.tone + 0.1, 0.58 * s.tone + 0.08};
            FillLitRadial(c, stone, s.x - s.r * 0.35, s.y - s.r * 0.4, s.r * 1.5);
            StrokeOutline(c, 1.6, {0.22, 0.18, 0.14});
            // a crack across the larger ones
            if (s.r >= 9) {
                cairo_new_path(c);
                cairo_move_to(c, s.x - s.r * 0.5, s.y - s.r * 0.1);
                cairo_line_to(c, s.x - s.r * 0.05, s.y + s.r * 0.15);
                cairo_line_to(c, s.x + s.r * 0.45, s.y - s.r * 0.25);
                cairo_set_source_rgba(c, 0.2, 0.16, 0.12, 0.7);
                cairo_set_line_width(c, 1.1);
                cairo_stroke(c);
            }
        }
    });
}
