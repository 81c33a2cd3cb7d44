// Effects of play: the hammer blow, particles, bursts, bubbles, shines, dust, confetti, sprays.
// Pictures drawn additively are kept pale on transparent black so that they only brighten.
#include <cmath>

#include "Art.h"
#include "Registry.h"

namespace {

// Each generator hands Art::Grid a file, a layout of columns and rows, a cell size and a drawing
// function, which paints one cell from its frame number. Frames run along the rows, so the
// functions split the number with remainder and division to pick a shape, colour or moment. Moving
// effects turn the frame into a time from 0 to 1 and derive size and opacity from it. Rays and
// Puff serve several sheets, and the scattered pictures draw their numbers from fixed seeds.
constexpr double Pi = M_PI;

// Draws n triangles, each with its tip at r0 and its base at r1. The width is half a ray's angle
// in radians, so 12 rays of 0.06 take 0.12 each out of a spacing of about 0.52. A width near Pi /
// n would close the gaps between them.
void Rays(cairo_t* c, double cx, double cy, double r0, double r1, int n, double width, RGB col, double alpha,
          double rot = 0) {
    for (int k = 0; k < n; ++k) {
        const double a = rot + k * 2 * Pi / n;
        cairo_new_path(c);
        cairo_move_to(c, cx + r0 * std::cos(a), cy + r0 * std::sin(a));
        cairo_line_to(c, cx + r1 * std::cos(a - width), cy + r1 * std::sin(a - width));
        cairo_line_to(c, cx + r1 * std::cos(a + width), cy + r1 * std::sin(a + width));
        cairo_close_path(c);
        // The gradient is centred on the whole burst rather than on the ray, so the light fades
        // along the ray's length and reaches zero at its base.
        cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1);
        cairo_pattern_add_color_stop_rgba(p, 0, col.r, col.g, col.b, alpha);
        cairo_pattern_add_color_stop_rgba(p, 1, col.r, col.g, col.b, 0);
        cairo_set_source(c, p);
        cairo_fill(c);
        // The context keeps its own reference to the source, so only the one from creation is
        // given up here; without this each ray would leak a pattern.
        cairo_pattern_destroy(p);
    }
}

// Builds a cloud from six overlapping soft discs placed at random about the centre. A disc's
// centre lies up to 0.45 r away and its radius is up to 0.7 r, so the cloud can reach 1.15 r:
// leave that much room in the cell. Another seed gives another shape.
void Puff(cairo_t* c, double cx, double cy, double r, RGB col, double alpha, unsigned seed) {
    Art::Rand rnd(seed);
    for (int k = 0; k < 6; ++k) {
        // The order of these draws is part of the picture: adding or moving one changes every disc
        // after it.
        const double a = rnd.Range(0, 2 * Pi), d = rnd.Range(0, r * 0.45);
        const double rr = r * rnd.Range(0.45, 0.7);
        const double x = cx + d * std::cos(a), y = cy + d * std::sin(a);
        // The bright point sits up and to the left of the disc's middle, so each disc looks lit
        // from there. Its offset is about 0.42 rr, which keeps it inside the outer circle as the
        // gradient needs.
        cairo_pattern_t* p = cairo_pattern_create_radial(x - rr * 0.3, y - rr * 0.3, 0, x, y, rr);
        const RGB hi = Lighter(col, 0.4);
        cairo_pattern_add_color_stop_rgba(p, 0, hi.r, hi.g, hi.b, alpha);
        cairo_pattern_add_color_stop_rgba(p, 0.7, col.r, col.g, col.b, alpha * 0.7);
        // Zero opacity at the rim hides the edge of the arc; otherwise the six circles would show
        // as outlines.
        cairo_pattern_add_color_stop_rgba(p, 1, col.r, col.g, col.b, 0);
        cairo_set_source(c, p);
        cairo_new_path(c);
        cairo_arc(c, x, y, rr, 0, 2 * Pi);
        cairo_fill(c);
    }
}

}  // namespace

CONTENT_GENERATOR(HammerHitting) {
    // The mallet winds up over the cell and comes down on its middle (67, 63); stars burst on
    // the blow.
    Art::Grid(ctx.Dir("Images") / "HammerHitting.png", 9, 1, 134, 126, [](cairo_t* c, int f) {
        // Angles from upright, negative leaning left. Frames 0 to 3 raise the mallet, 4 and 5
        // swing it down, 6 strikes, 7 bounces by three degrees and 8 settles. The tests on f below
        // follow this order, so change them together with the table.
        const double deg[9] = {-22, -12, -4, 0, -16, -32, -46, -43, -46};
        const double th = deg[f] * Pi / 180;
        const double px = 105, py = 100, size = 67;
        const double d = 21 * size / 40;  // pivot to the motif's centre
        // The angle is measured from straight up, hence sine for x and minus cosine for y. With d
        // about 35.2, the blow at -46 degrees puts the motif's centre near (79.7, 75.6).
        const double cx = px + d * std::sin(th), cy = py - d * std::cos(th);
        if (f == 4 || f == 5) {
            // swoosh behind the falling head
            const double th0 = deg[f - 1] * Pi / 180;
            cairo_new_path(c);
            // Cairo counts angles from the x axis, so a quarter turn is taken off. The swing goes
            // towards smaller angles, in frame 4 from -90 to -106 degrees; cairo_arc would go the
            // long way round, through 344 degrees.
            cairo_arc_negative(c, px, py, 53, -Pi / 2 + th0, -Pi / 2 + th);
            cairo_set_source_rgba(c, 1, 1, 1, 0.55);
            cairo_set_line_width(c, 16);
            cairo_stroke(c);
        }
        if (f >= 6) {
            // Gives 0, 0.5 and 1 for frames 6, 7 and 8: the glow grows from 34 to 50 while its
            // opacity falls from 0.95 to 0.65.
            const double t = (f - 6) / 2.0;
            Art::Glow(c, 67, 63, 34 + 16 * t, {1, 1, 0.8}, 0.95 - 0.3 * t);
            cairo_new_path(c);
            StarPath(c, 67, 63, 30 + 8 * t, 14 + 4 * t, 8, f * 11.0);
            cairo_set_source_rgba(c, 1, 0.95, 0.55, 0.85 - 0.3 * t);
            cairo_fill_preserve(c);
            cairo_set_source_rgba(c, 0.95, 0.55, 0.1, 0.8 - 0.3 * t);
            cairo_set_line_width(c, 2);
            cairo_stroke(c);
            for (int k = 0; k < 6; ++k) {
                const double a = k * Pi / 3 + 0.3;
                const double r = 30 + 16 * t;
                Art::Sparkle(c, 67 + r * std::cos(a), 63 + r * std::sin(a) * 0.8, 10 - t * 2, {1.0, 0.9, 0.3},
                             1.0 - 0.3 * t, 5);
            }
        }
        // Drawn last so that the mallet covers both the swoosh and the burst.
        Art::HammerTool(c, cx, cy, size, th);
    });
}

CONTENT_GENERATOR(Particles) {
    const auto dir = ctx.Dir("Images");
    Art::Grid(dir / "LittleStars.png", 2, 1, 16, 16, [](cairo_t* c, int f) {
        if (f == 0) Art::Sparkle(c, 8, 8, 7.5, {1.0, 1.0, 0.75}, 1, 4);
        else Art::Sparkle(c, 8, 8, 7, {1.0, 0.9, 0.5}, 1, 5);
    });
    Art::Grid(dir / "CyanParticle.png", 5, 1, 38, 38, [](cairo_t* c, int f) {
        const RGB cy{0.35, 0.95, 1.0};
        // This halo lies under all five frames; the switch only adds the core on top of it.
        Art::Glow(c, 19, 19, 18, cy, 0.6);
        switch (f) {
            case 0: Art::Glow(c, 19, 19, 8, {0.9, 1, 1}, 1); break;
            case 1: Art::Sparkle(c, 19, 19, 15, cy, 1, 4); break;
            case 2:
                cairo_new_path(c);
                cairo_arc(c, 19, 19, 10, 0, 2 * Pi);
                cairo_set_source_rgba(c, 0.8, 1, 1, 0.9);
                cairo_set_line_width(c, 2.5);
                cairo_stroke(c);
                break;
            case 3: Art::Sparkle(c, 19, 19, 14, cy, 1, 5); break;
            default: Art::Sparkle(c, 19, 19, 13, cy, 1, 4, -45); break;
        }
    });
    Art::Grid(dir / "BombParticle.png", 5, 2, 64, 64, [](cairo_t* c, int f) {
        // The column, 0 to 4, in either row: frame 7 is kind 2 of the second row. Both rows vary
        // their pictures by it.
        const int kind = f % 5;
        if (f < 5) {
            // grown large: soft smoke
            Puff(c, 32, 32, 28, {0.55, 0.52, 0.50}, 0.55, 10 + kind);
        } else {
            // small: the fiery burst
            const RGB fire = kind % 2 ? RGB{1.0, 0.55, 0.12} : RGB{1.0, 0.78, 0.20};
            Art::Glow(c, 32, 32, 30, fire, 0.9);
            Puff(c, 32, 32, 20, Lighter(fire, 0.3), 0.8, 20 + kind);
            // The points go 4, 5, 6, 4, 5 over the kinds; the growing size and the turn keep the
            // repeated counts from looking alike.
            Art::Sparkle(c, 32, 32, 14 + kind, {1, 1, 0.7}, 0.9, 4 + kind % 3, kind * 20.0);
        }
    });
    Art::Grid(dir / "ScreenDustEffect.png", 3, 1, 21, 21, [](cairo_t* c, int f) {
        if (f == 0) Art::Glow(c, 10.5, 10.5, 9, {1, 1, 0.9}, 0.9);
        else if (f == 1) Art::Sparkle(c, 10.5, 10.5, 9.5, {1, 0.95, 0.75}, 0.95, 4);
        else {
            Art::Glow(c, 10.5, 10.5, 10, {0.8, 0.95, 1}, 0.5);
            Art::Glow(c, 10.5, 10.5, 4, {1, 1, 1}, 1);
        }
    });
    Art::Grid(dir / "DustParticle.png", 3, 7, 51, 45, [](cairo_t* c, int f) {
        // The row is the kind of dust and the column its variant, so frame 17 is type 5, variant
        // 2. The colour table needs one entry for each row.
        const int type = f / 3, v = f % 3;
        const RGB cols[7] = {{0.82, 0.72, 0.55}, {0.92, 0.92, 0.90}, {1.0, 0.90, 0.55}, {0.75, 0.75, 0.80},
                             {0.62, 0.46, 0.30}, {1.0, 1.0, 0.95}, {0.85, 0.85, 0.85}};
        // These two types are drawn as scattered sparkles over a glow, the others as a puff that
        // shrinks with the variant.
        if (type == 2 || type == 5) {
            Art::Rand r(300 + f);
            Art::Glow(c, 25.5, 22.5, 20, cols[type], 0.45);
            // Variants get 4, 5 or 6 sparkles. The ranges keep the centres at least 8 px from the
            // cell's edges, more than the largest size of 6.
            for (int k = 0; k < 4 + v; ++k)
                Art::Sparkle(c, r.Range(10, 41), r.Range(8, 37), r.Range(3, 6), cols[type], 0.95, 4);
        } else {
            Puff(c, 25.5, 24, 19 - v * 2, cols[type], 0.75, 200 + f);
        }
    });
}

CONTENT_GENERATOR(BlowingBubble) {
    // A fruit bubble popping: whole, wobbling, bursting, then droplets flying apart.
    Art::Grid(ctx.Dir("Images") / "BlowingBubble.png", 7, 1, 40, 40, [](cairo_t* c, int f) {
        const RGB tint{0.7, 0.9, 1.0};
        if (f <= 2) {
            cairo_save(c);
            cairo_translate(c, 20, 20);
            // Frame 1 is wider and flatter, frame 2 swollen both ways. The origin was moved to the
            // cell's middle first, so the stretching stays centred, and the radius of 16 grows to
            // 18.4 at most, within the half cell of 20.
            const double sx = f == 1 ? 1.08 : (f == 2 ? 1.15 : 1.0), sy = f == 1 ? 0.93 : (f == 2 ? 1.12 : 1.0);
            cairo_scale(c, sx, sy);
            Art::Bubble(c, 0, 0, 16, tint, f == 2 ? 0.7 : 1.0);
            cairo_restore(c);
            return;
        }
        // Runs 0, 1/3, 2/3, 1 over frames 3 to 6; the droplets move out from 12 to 19 px and
        // shrink from 2.6 to 1.
        const double t = (f - 3) / 3.0;
        for (int k = 0; k < 10; ++k) {
            const double a = k * 2 * Pi / 10 + 0.2;
            const double r = 12 + t * 7;
            cairo_new_path(c);
            cairo_arc(c, 20 + r * std::cos(a), 20 + r * std::sin(a), 2.6 - t * 1.6, 0, 2 * Pi);
            cairo_set_source_rgba(c, 0.85, 0.97, 1, 0.95 - 0.6 * t);
            cairo_fill_preserve(c);
            cairo_set_source_rgba(c, 0.2, 0.5, 0.7, 0.6 - 0.4 * t);
            cairo_set_line_width(c, 0.8);
            cairo_stroke(c);
        }
        // The added 2 keeps the glow's radius above zero in the last frame, where its opacity has
        // already reached zero.
        Art::Glow(c, 20, 20, 14 * (1 - t) + 2, {1, 1, 1}, 0.6 * (1 - t));
    });
}

CONTENT_GENERATOR(FruitBlaster) {
    const auto dir = ctx.Dir("Images");
    // The multi bubble spinning in the fruit's colour before it takes every fruit of its kind.
    Art::Grid(dir / "FruitBlasterBlur.png", 6, 1, 86, 86, [](cairo_t* c, int k) {
        const RGB col = Art::FruitColor(k);
        Art::Glow(c, 43, 43, 42, Lighter(col, 0.4), 0.7);
        for (int arm = 0; arm < 4; ++arm) {
            // Each arm is eight arcs, each starting a little further round, closer in, paler and
            // weaker than the one before. The last has radius 19.5 and opacity 0.21, which gives
            // the trailing blur.
            for (int s = 0; s < 8; ++s) {
                const double a0 = arm * Pi / 2 + s * 0.12;
                cairo_new_path(c);
                cairo_arc(c, 43, 43, 30 - s * 1.5, a0, a0 + 0.9);
                SetRGB(c, Lighter(col, 0.2 + s * 0.08), 0.7 - s * 0.07);
                cairo_set_line_width(c, 6);
                cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
                cairo_stroke(c);
            }
        }
        Art::Glow(c, 43, 43, 16, {1, 1, 1}, 0.9);
    });
    // Shock waves, pale (they are tinted when drawn): frames 0..5 by fruit, 6 the fairy's.
    Art::Grid(dir / "FruitBlasterWave.png", 7, 1, 74, 74, [](cairo_t* c, int k) {
        // FruitColor is asked only for 0 to 5 here; frame 6 belongs to no fruit and takes plain
        // white.
        const RGB col = k < 6 ? Lighter(Art::FruitColor(k), 0.7) : RGB{1, 1, 1};
        for (int ring = 0; ring < 3; ++ring) {
            cairo_new_path(c);
            // The radii are 33, 26 and 19, with opacities 0.85, 0.6 and 0.35, so the wave is
            // strongest at its front.
            cairo_arc(c, 37, 37, 33 - ring * 7, 0, 2 * Pi);
            SetRGB(c, col, 0.85 - ring * 0.25);
            cairo_set_line_width(c, 5 - ring * 1.2);
            cairo_stroke(c);
        }
        if (k == 6)
            for (int s = 0; s < 8; ++s)
                Art::Sparkle(c, 37 + 33 * std::cos(s * Pi / 4), 37 + 33 * std::sin(s * Pi / 4), 6, {1, 1, 0.9}, 1, 4);
        Art::Glow(c, 37, 37, 36, col, 0.25);
    });
}

CONTENT_GENERATOR(Shines) {
    const auto dir = ctx.Dir("Images");
    Art::Grid(dir / "ShineEffect.png", 1, 1, 180, 180, [](cairo_t* c, int) {
        Art::Glow(c, 90, 90, 88, {1, 1, 0.9}, 0.85);
        Rays(c, 90, 90, 6, 88, 12, 0.06, {1, 1, 1}, 0.8);
        Art::Glow(c, 90, 90, 26, {1, 1, 1}, 1);
    });
    Art::Grid(dir / "FeatureShine.png", 1, 1, 150, 150, [](cairo_t* c, int) {
        Rays(c, 75, 75, 8, 74, 16, 0.09, {1, 0.96, 0.7}, 0.85);
        Art::Glow(c, 75, 75, 40, {1, 1, 0.85}, 0.7);
    });
    Art::Grid(dir / "ComboShine.png", 1, 1, 160, 160, [](cairo_t* c, int) {
        Rays(c, 80, 80, 10, 78, 10, 0.14, {1.0, 0.85, 0.35}, 0.8);
        // The thin rays are turned by Pi / 10, half the spacing of ten rays, so each falls midway
        // between two wide ones. Changing the count means changing this turn too.
        Rays(c, 80, 80, 10, 60, 10, 0.05, {1, 1, 0.9}, 0.9, Pi / 10);
        Art::Glow(c, 80, 80, 50, {1, 0.95, 0.6}, 0.75);
    });
    // Behind the result medal, in its metal: 0 bronze, 1 silver, 2 gold.
    Art::Grid(dir / "MedalShine.png", 3, 1, 120, 120, [](cairo_t* c, int m) {
        const RGB cols[3] = {{1.0, 0.70, 0.45}, {0.90, 0.95, 1.0}, {1.0, 0.90, 0.40}};
        Art::Glow(c, 60, 60, 58, cols[m], 0.7);
        Rays(c, 60, 60, 8, 58, 12, 0.08, Lighter(cols[m], 0.3), 0.9);
    });
}

CONTENT_GENERATOR(Decorations) {
    const auto dir = ctx.Dir("Images");
    // The drawing functions below hold this array by reference, so they must not be run after the
    // generator returns.
    const RGB bright[6] = {{0.95, 0.25, 0.30}, {0.25, 0.60, 0.95}, {1.0, 0.85, 0.20},
                           {0.40, 0.85, 0.35}, {0.85, 0.40, 0.90}, {1.0, 0.55, 0.15}};
    Art::Grid(dir / "Confetti.png", 3, 2, 24, 24, [&](cairo_t* c, int f) {
        const RGB col = bright[f];
        cairo_save(c);
        cairo_translate(c, 12, 12);
        cairo_rotate(c, f * 0.7);
        cairo_new_path(c);
        // The column gives the shape and the frame the colour and turn, so the second row repeats
        // the three shapes in other colours.
        switch (f % 3) {
            case 0: RoundedRectPath(c, -8, -4, 16, 8, 1.5); break;
            case 1:
                cairo_move_to(c, -8, 2);
                cairo_curve_to(c, -4, -8, 0, 8, 4, -2);
                cairo_curve_to(c, 6, -6, 8, -4, 8, -2);
                cairo_line_to(c, 8, 2);
                cairo_curve_to(c, 4, 4, 2, 10, -2, 4);
                cairo_curve_to(c, -4, 2, -6, 6, -8, 6);
                cairo_close_path(c);
                break;
            default: StarPath(c, 0, 0, 9, 4, 5); break;
        }
        // Cairo keeps the current path across a restore, so the shape stays turned while the light
        // and outline are worked out in plain cell coordinates. Restoring after the fill would
        // read (12, 12) in the moved frame and put the light off the shape.
        cairo_restore(c);
        FillLitRadial(c, col, 12, 12, 10);
        StrokeOutline(c, 1.2, Darker(col, 0.5));
    });
    Art::Grid(dir / "BonusStars.png", 3, 2, 32, 32, [&](cairo_t* c, int f) {
        // The top row is gold; the bottom row takes the first three bright colours.
        const RGB col = f < 3 ? RGB{1.0, 0.85, 0.20} : bright[f - 3];
        Art::Glow(c, 16, 16, 15, Lighter(col, 0.4), 0.5);
        cairo_new_path(c);
        // Stars shrink along the row, with outer radii 12, 10.5 and 9. The turn starts from -90
        // and grows by 8 with each frame.
        StarPath(c, 16, 16.5, 12 - (f % 3) * 1.5, 5.5 - (f % 3) * 0.6, 5, -90 + f * 8);
        FillLitRadial(c, col, 16, 16, 12);
        StrokeOutline(c, 1.6);
        Gloss(c, 6, 6, 20, 20, 0.6);
    });
    Art::Grid(dir / "TubeBubble.png", 2, 1, 12, 12, [](cairo_t* c, int f) {
        Art::Bubble(c, 6, 6, f == 0 ? 5 : 3.5, {0.8, 1.0, 0.9}, 0.95);
    });
    // The tube's surface: frame 0 the bright meniscus, frame 1 the soft edge that masks it.
    Art::Grid(dir / "TubeTimerMask.png", 1, 2, 24, 16, [](cairo_t* c, int f) {
        if (f == 0) {
            cairo_new_path(c);
            EllipsePath(c, 12, 6, 11, 3.5);
            cairo_set_source_rgba(c, 1, 1, 1, 0.75);
            cairo_fill(c);
            cairo_new_path(c);
            EllipsePath(c, 12, 9, 11, 4);
            cairo_set_source_rgba(c, 0.6, 1, 0.7, 0.45);
            cairo_fill(c);
        } else {
            // The band is strongest at y = 8 and clear at the top and bottom, so the cell's upper
            // and lower borders leave no line.
            cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 16);
            cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0);
            cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, 0.8);
            cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
            cairo_rectangle(c, 0, 0, 24, 16);
            cairo_set_source(c, p);
            cairo_fill(c);
            cairo_pattern_destroy(p);
        }
    });
}

CONTENT_GENERATOR(ToolEffects) {
    const auto dir = ctx.Dir("Images");
    // The aerosol's cloud, scaled by the game from 10 to 200 px and fading.
    Art::Grid(dir / "AerosolSpray.png", 1, 1, 171, 158, [](cairo_t* c, int) {
        // One generator feeds both loops, so changing the number of puffs also moves the fine
        // drops drawn after them.
        Art::Rand r(9);
        // Drawn at a low alpha over the board, so the cloud itself is thick and bright: a
        // dense core of overlapping puffs that thins out only at the rim.
        Art::Glow(c, 85, 79, 80, {0.70, 1.0, 0.90}, 1.0);
        Art::Glow(c, 85, 79, 56, {0.92, 1.0, 0.97}, 1.0);
        for (int k = 0; k < 44; ++k) {
            // The square root spreads the puffs evenly over the disc's area; without it they would
            // crowd the middle. A draw of 0.25 gives 27, half the radius, and that inner circle
            // holds a quarter of the area.
            const double a = r.Range(0, 2 * Pi), d = std::sqrt(r.Next()) * 54;
            const double rr = r.Range(16, 30);
            const double x = 85 + d * std::cos(a) * 1.05, y = 79 + d * std::sin(a);
            cairo_pattern_t* p = cairo_pattern_create_radial(x - rr * 0.3, y - rr * 0.3, 0, x, y, rr);
            cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1.0);
            cairo_pattern_add_color_stop_rgba(p, 0.55, 0.55, 0.98, 0.82, 0.95);
            // The darker green near the rim sets each puff off from its neighbours before it fades
            // out.
            cairo_pattern_add_color_stop_rgba(p, 0.85, 0.22, 0.72, 0.60, 0.8);
            cairo_pattern_add_color_stop_rgba(p, 1, 0.18, 0.62, 0.52, 0);
            cairo_set_source(c, p);
            cairo_new_path(c);
            cairo_arc(c, x, y, rr, 0, 2 * Pi);
            cairo_fill(c);
            cairo_pattern_destroy(p);
        }
        for (int k = 0; k < 20; ++k) {
            cairo_new_path(c);
            cairo_arc(c, r.Range(25, 146), r.Range(22, 136), r.Range(0.8, 2.0), 0, 2 * Pi);
            cairo_set_source_rgba(c, 1, 1, 1, 0.85);
            cairo_fill(c);
        }
    });
    // Dust thrown up by the sweeping broom, swirling through four frames.
    Art::Grid(dir / "BroomDust.png", 4, 1, 40, 30, [](cairo_t* c, int f) {
        // From frame to frame the cloud drifts right and up, grows from 11 to 15.5 and thins from
        // 0.75 to 0.39.
        Puff(c, 16 + f * 3, 18 - f, 11 + f * 1.5, {0.80, 0.72, 0.60}, 0.75 - f * 0.12, 400 + f);
        Art::Rand r(500 + f);
        for (int k = 0; k < 5; ++k) {
            cairo_new_path(c);
            cairo_arc(c, r.Range(4, 36), r.Range(4, 26), r.Range(0.8, 1.8), 0, 2 * Pi);
            cairo_set_source_rgba(c, 0.6, 0.5, 0.35, 0.8);
            cairo_fill(c);
        }
    });
}

// A bonus animal hit: "Gotcha!" and "Bonk!" (one frame each) and the sparkle of their ring.
CONTENT_GENERATOR(HitWords) {
    const auto dir = ctx.Dir("Images");
    Art::Grid(dir / "HitWords.png", 2, 1, 150, 52, [](cairo_t* c, int i) {
        if (i == 0) Art::Lettering(c, "Gotcha!", 75, 26, 34, {1.0, 0.98, 0.62}, {1.0, 0.62, 0.12}, 3.2);
        else Art::Lettering(c, "Bonk!", 75, 26, 36, {0.80, 1.0, 0.62}, {0.30, 0.78, 0.22}, 3.2);
    });
    Art::Grid(dir / "HitSparks.png", 1, 1, 16, 16, [](cairo_t* c, int) {
        Art::Glow(c, 8, 8, 7.5, {1, 0.95, 0.7}, 0.7);
        cairo_new_path(c);
        for (int k = 0; k < 8; ++k) {
            // Even points lie far out on the axes and odd ones close in on the diagonals, so the
            // eight corners make a star with four thin points.
            const double a = k * Pi / 4, r = (k % 2 == 0) ? 7.5 : 1.8;
            const double x = 8 + r * std::cos(a), y = 8 + r * std::sin(a);
            if (k == 0) cairo_move_to(c, x, y);
            else cairo_line_to(c, x, y);
        }
        cairo_close_path(c);
        cairo_set_source_rgba(c, 1, 1, 0.9, 1);
        cairo_fill(c);
    });
}

// The butterflies of the find-flower levels, seen from above and facing up: four colours
// (rows), wings open, half open and nearly closed (columns).
CONTENT_GENERATOR(FlutterButterflies) {
    const auto dir = ctx.Dir("Images");
    // Being static, the table can be used by the drawing function without a capture; a plain local
    // array would have to be captured.
    static const RGB colours[4] = {{1.0, 0.50, 0.72}, {0.35, 0.62, 1.0}, {1.0, 0.80, 0.22}, {0.70, 0.50, 0.95}};
    Art::Grid(dir / "FlutterButterflies.png", 3, 4, 34, 30, [](cairo_t* c, int i) {
        const RGB col = colours[i / 3];
        // The share of the full wing width shown in each column.
        const double open = i % 3 == 0 ? 1.0 : i % 3 == 1 ? 0.6 : 0.22;
        // This move is not undone, so it relies on each cell starting from a fresh position.
        cairo_translate(c, 17, 15);
        for (int side : {-1, 1}) {
            cairo_save(c);
            // Squeezes only the width, about the body's axis, so the wings fold towards the body:
            // an outer edge at 15 px comes in to 3.3 when nearly closed. The restore below keeps
            // the body and feelers at full width.
            cairo_scale(c, open, 1);
            EllipsePath(c, side * 7.5, -3.5, 7.5, 8);
            FillLitRadial(c, col, side * 5, -7, 10);
            StrokeOutline(c, 1.3);
            cairo_new_path(c);
            EllipsePath(c, side * 5.5, 6.5, 5, 5);
            FillLitRadial(c, Lighter(col, 0.3), side * 4, 4.5, 6);
            StrokeOutline(c, 1.3);
            cairo_new_path(c);
            EllipsePath(c, side * 7.5, -4.5, 2.2, 2.2);
            SetRGB(c, {1, 1, 1}, 0.8);
            cairo_fill(c);
            cairo_restore(c);
        }
        // Drawn after the wings to cover the place where they meet.
        EllipsePath(c, 0, 1, 2, 9);
        SetRGB(c, Look::Outline);
        cairo_fill(c);
        for (int side : {-1, 1}) {
            // Each side starts with its own move, so both feelers share one path and one stroke
            // without a line between them. They begin inside the body, whose top is at -8, which
            // hides their roots.
            cairo_move_to(c, side * 0.8, -7);
            cairo_curve_to(c, side * 2, -11, side * 4, -12, side * 5, -13.5);
        }
        cairo_set_line_width(c, 1.1);
        SetRGB(c, Look::Outline);
        cairo_stroke(c);
    });
}
