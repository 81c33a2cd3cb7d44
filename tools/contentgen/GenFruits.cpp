// Fruits and the objects that sit in opened lockers, in every size the board and panels use.
// Frame order for fruits is always banana, strawberry, apple, grape, orange, plum.
#include <cmath>

#include "Art.h"
#include "Registry.h"

namespace {

constexpr double Pi = M_PI;

// The shadow is the same outline moved right by 5% and down by 8% of the size, so at size 34 it
// sits 1.7 and 2.72 away. It has to be filled first, as the fruit is painted over it, and the save
// and restore pair keeps the see-through black from staying on as the source colour.
void ShadowedFruit(cairo_t* c, int kind, double cx, double cy, double size) {
    cairo_save(c);
    Art::FruitPath(c, kind, cx + size * 0.05, cy + size * 0.08, size);
    cairo_set_source_rgba(c, 0, 0, 0, 0.28);
    cairo_fill(c);
    cairo_restore(c);
    Art::Fruit(c, kind, cx, cy, size);
}

// The gradient is a circle of radius rx, but the ellipse it fills is flatter, so the shadow fades
// to nothing at its left and right ends and keeps some strength at top and bottom. With rx 14 and
// ry 3.5 the top edge lies a quarter of the way out, where the alpha is about 0.26.
void Shadow(cairo_t* c, double cx, double cy, double rx, double ry) {
    cairo_new_path(c);
    EllipsePath(c, cx, cy, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, rx);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
    cairo_set_source(c, p);
    cairo_fill(c);
    cairo_pattern_destroy(p);
}

// Painted back to front: the bubble has to come last to lie over the fruit. At r = 19 the glow is
// given a radius of 23, half of the 46 pixel cell, so a larger r would need a larger cell.
void UniBubble(cairo_t* c, int kind, double cx, double cy, double r) {
    const RGB col = Art::FruitColor(kind);
    Art::Glow(c, cx, cy, r + 4, Lighter(col, 0.5), 0.5);
    Art::Fruit(c, kind, cx, cy + 1, r * 1.2);
    Art::Bubble(c, cx, cy, r, Lighter(col, 0.2));
}

// The burst marks go first because the orb then covers their inner halves: they are centred at r +
// 1, just outside its edge.
void MultiBubble(cairo_t* c, int kind, double cx, double cy, double r) {
    const RGB col = Art::FruitColor(kind);
    // a crystal orb rimmed in gold, the fruit swirling inside, burst marks around
    for (int k = 0; k < 4; ++k) {
        const double a = Pi / 4 + k * Pi / 2;
        cairo_new_path(c);
        StarPath(c, cx + (r + 1) * std::cos(a), cy + (r + 1) * std::sin(a), 5, 2, 4, 45);
        SetRGB(c, {1.0, 0.95, 0.6});
        cairo_fill_preserve(c);
        StrokeOutline(c, 1.0);
    }
    cairo_new_path(c);
    cairo_arc(c, cx, cy, r, 0, 2 * Pi);
    FillLitRadial(c, Lighter(col, 0.35), cx, cy, r);
    StrokeOutline(c, 2.0);
    cairo_new_path(c);
    cairo_arc(c, cx, cy, r - 2.5, 0, 2 * Pi);
    SetRGB(c, {1.0, 0.85, 0.30});
    cairo_set_line_width(c, 2.4);
    cairo_stroke(c);
    // swirl
    cairo_new_path(c);
    for (int s = 0; s < 3; ++s) {
        const double a0 = s * 2 * Pi / 3;
        // Without a new sub-path cairo_arc would draw a straight line from the end of the last arc
        // to the start of this one. An arc spans 1.2 of the 2.09 radians between two starts, which
        // leaves the gaps.
        cairo_new_sub_path(c);
        cairo_arc(c, cx, cy, r * 0.62, a0, a0 + 1.2);
    }
    cairo_set_source_rgba(c, 1, 1, 1, 0.7);
    cairo_set_line_width(c, 2);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(c);
    // three small fruits of the kind: it takes them all
    Art::Fruit(c, kind, cx - 6, cy - 4, r * 0.7);
    // The offsets are plain pixels while the sizes follow r. They fit r = 17, where the upper two
    // fruits have size 11.9 and lie 12 apart; another radius needs them adjusted.
    Art::Fruit(c, kind, cx + 6, cy - 4, r * 0.7);
    Art::Fruit(c, kind, cx, cy + 5, r * 0.8);
    Gloss(c, cx - r, cy - r, 2 * r, 2 * r, 0.7);
}

// The bloom is painted last so that it hides the top of the stem. For cy 20 and size 40 the stem
// runs from y 24 to 40, the roots end at 44.8, and the bloom is centred on 18.
void RootedFlower(cairo_t* c, int i, double cx, double cy, double size) {
    // stem and little roots under the bloom
    cairo_new_path(c);
    cairo_move_to(c, cx, cy + size * 0.1);
    cairo_curve_to(c, cx + 2, cy + size * 0.3, cx - 2, cy + size * 0.4, cx, cy + size * 0.5);
    SetRGB(c, Look::Outline);
    cairo_set_line_width(c, 4.2);
    cairo_stroke_preserve(c);
    SetRGB(c, {0.35, 0.70, 0.22});
    cairo_set_line_width(c, 2.2);
    cairo_stroke(c);
    for (int k = -1; k <= 1; ++k) {
        cairo_new_path(c);
        cairo_move_to(c, cx, cy + size * 0.5);
        cairo_curve_to(c, cx + k * 3, cy + size * 0.55, cx + k * 6, cy + size * 0.56, cx + k * 8, cy + size * 0.62);
        SetRGB(c, {0.55, 0.36, 0.18});
        cairo_set_line_width(c, 1.6);
        cairo_stroke(c);
    }
    Art::Flower(c, i, cx, cy - size * 0.05, size * 0.85);
}

}  // namespace

CONTENT_GENERATOR(FruitsInside) {
    const auto dir = ctx.Dir("Images");
    Art::Grid(dir / "FruitsInside.png", 6, 1, 46, 46, [](cairo_t* c, int k) { ShadowedFruit(c, k, 23, 23.5, 34); });
    Art::Grid(dir / "FruitsEaten.png", 6, 1, 46, 46, [](cairo_t* c, int k) {
        Shadow(c, 24, 40, 14, 3.5);
        Art::EatenFruit(c, k, 23, 23.5, 34);
    });
    Art::Grid(dir / "SwapEatenFruits.png", 6, 1, 46, 46, [](cairo_t* c, int k) { Art::EatenFruit(c, k, 23, 23, 36); });
    Art::Grid(dir / "FruitsOutside.png", 6, 1, 46, 46, [](cairo_t* c, int k) { Art::Fruit(c, k, 23, 23, 38); });
    Art::Grid(dir / "FruitsOutsideBig.png", 6, 1, 52, 52, [](cairo_t* c, int k) { Art::Fruit(c, k, 26, 26, 44); });
}

CONTENT_GENERATOR(FruitsFlash) {
    // Speed trails behind a fruit swapped into a match, in the fruit's colour.
    const auto dir = ctx.Dir("Images");
    for (int vert = 0; vert < 2; ++vert) {
        Art::Grid(dir / (vert ? "FruitsFlashVert.png" : "FruitsFlashHorz.png"), 6, 1, 46, 46, [vert](cairo_t* c, int k) {
            const RGB col = Lighter(Art::FruitColor(k), 0.35);
            // The horizontal drawing is reused. After the shift and the quarter turn a point (x,
            // y) lands on (46 - y, x), so the bright end at (46, 23) goes to (23, 46) on the
            // bottom edge. This works because the cell is square.
            if (vert) {
                cairo_translate(c, 46, 0);
                cairo_rotate(c, Pi / 2);
            }
            for (int s = 0; s < 3; ++s) {
                const double y = 13 + s * 10;
                // The streaks lie at y 13, 23 and 33. The middle one starts at x 6, the outer two
                // at 16, and the gradient below begins at the same point, so a tail starts out
                // fully transparent.
                const double len = s == 1 ? 40 : 30;
                cairo_pattern_t* p = cairo_pattern_create_linear(46 - len, 0, 46, 0);
                cairo_pattern_add_color_stop_rgba(p, 0, col.r, col.g, col.b, 0);
                cairo_pattern_add_color_stop_rgba(p, 1, col.r, col.g, col.b, s == 1 ? 0.95 : 0.7);
                cairo_new_path(c);
                cairo_move_to(c, 46 - len, y);
                cairo_curve_to(c, 30, y - 3.5, 46, y - 4.5, 46, y);
                cairo_curve_to(c, 46, y + 4.5, 30, y + 3.5, 46 - len, y);
                cairo_set_source(c, p);
                cairo_fill(c);
                cairo_pattern_destroy(p);
            }
            cairo_pattern_t* w = cairo_pattern_create_linear(10, 0, 46, 0);
            cairo_pattern_add_color_stop_rgba(w, 0, 1, 1, 1, 0);
            cairo_pattern_add_color_stop_rgba(w, 1, 1, 1, 1, 0.8);
            cairo_new_path(c);
            // A white core 2 high, centred on y 23 like the middle streak and drawn last to lie on
            // top of it. It turns with the streaks, since the rotation is still in force.
            cairo_rectangle(c, 10, 22, 36, 2);
            cairo_set_source(c, w);
            cairo_fill(c);
            cairo_pattern_destroy(w);
        });
    }
}

CONTENT_GENERATOR(SpecialsInside) {
    const auto dir = ctx.Dir("Images");
    Art::Grid(dir / "UniFruitInside.png", 6, 1, 46, 46, [](cairo_t* c, int k) { UniBubble(c, k, 23, 23, 19); });
    Art::Grid(dir / "FruitBlastersInside.png", 6, 1, 46, 46,
              [](cairo_t* c, int k) { MultiBubble(c, k, 23, 23, 17); });
    Art::Grid(dir / "FlowersInside.png", 6, 1, 46, 46, [](cairo_t* c, int k) {
        Shadow(c, 24, 39, 13, 3.5);
        Art::Flower(c, k, 23, 22, 36);
    });
    Art::Grid(dir / "FlowersRooted.png", 6, 1, 52, 52, [](cairo_t* c, int k) { RootedFlower(c, k, 26, 20, 40); });
    Art::Grid(dir / "SmallToolIcons.png", 3, 1, 46, 46, [](cairo_t* c, int k) {
        Art::Glow(c, 23, 23, 21, {1, 1, 0.8}, 0.55);
        Shadow(c, 24, 40, 13, 3);
        Art::Tool(c, k, 23, 23.5, k == 2 ? 33 : 36);
    });
    Art::Grid(dir / "FlowingToolIcons.png", 3, 1, 52, 52, [](cairo_t* c, int k) {
        Art::Glow(c, 26, 26, 25, {1, 1, 0.7}, 0.7);
        Art::Tool(c, k, 26, 26, 42);
        Art::Sparkle(c, 42, 10, 5, {1, 1, 0.8}, 0.9);
    });
    Art::Grid(dir / "Hammer.png", 1, 1, 46, 46, [](cairo_t* c, int) {
        Shadow(c, 24, 40, 14, 3.5);
        Art::HammerTool(c, 23, 23, 36, -0.55);
    });
}

CONTENT_GENERATOR(FruitBomb) {
    // A little bomb riding on a fruit (drawn at +4, +7 of the cell); its fuse sparks in 6 frames.
    Art::Grid(ctx.Dir("Images") / "FruitBomb.png", 6, 1, 38, 36, [](cairo_t* c, int f) {
        // Body, fuse and spark are placed from this centre and radius, so the bomb moves as a
        // whole. The body spans x 19 to 35 and y 17 to 33 and is the same in the six frames; f
        // matters from the pulse on.
        const double bx = 27, by = 25, r = 8;
        cairo_new_path(c);
        cairo_arc(c, bx + 1, by + 1.5, r, 0, 2 * Pi);
        cairo_set_source_rgba(c, 0, 0, 0, 0.3);
        cairo_fill(c);
        cairo_new_path(c);
        cairo_arc(c, bx, by, r, 0, 2 * Pi);
        FillLitRadial(c, {0.22, 0.22, 0.30}, bx, by, r);
        StrokeOutline(c, 1.8);
        cairo_new_path(c);
        RoundedRectPath(c, bx + 2, by - r - 2.5, 6, 4.5, 1);
        SetRGB(c, {0.75, 0.72, 0.65});
        cairo_fill_preserve(c);
        StrokeOutline(c, 1.2);
        cairo_new_path(c);
        cairo_move_to(c, bx + 5, by - r - 2.5);
        cairo_curve_to(c, bx + 6, by - r - 7, bx + 10, by - r - 6, bx + 9.5, by - r - 10);
        SetRGB(c, {0.55, 0.40, 0.20});
        cairo_set_line_width(c, 1.6);
        cairo_stroke(c);
        Gloss(c, bx - r, by - r, 2 * r, 2 * r, 0.7);
        const double sx = bx + 9.5, sy = by - r - 10.5;
        // One full sine wave over six frames, so the strip loops without a jump: the factor runs
        // 0.75, 0.97, 0.97, 0.75, 0.53, 0.53.
        const double pulse = 0.75 + 0.25 * std::sin(f * Pi / 3);
        Art::Glow(c, sx, sy, 7 * pulse, {1.0, 0.7, 0.2}, 0.9);
        Art::Sparkle(c, sx, sy, 5.5 * pulse, {1.0, 0.9, 0.3}, 1.0, 4, f * 15.0);
        // A seed per frame scatters the embers differently in each one, so they seem to jump.
        Art::Rand r2(40 + f);
        for (int k = 0; k < 3; ++k) {
            cairo_new_path(c);
            cairo_arc(c, sx + r2.Range(-5, 5), sy + r2.Range(-5, 3), 0.9, 0, 2 * Pi);
            cairo_set_source_rgba(c, 1, 0.9, 0.4, 0.9);
            cairo_fill(c);
        }
    });
}

CONTENT_GENERATOR(GatherIcons) {
    // Fruit-panel icons: the six fruits, then the spider (spider hunts).
    const auto dir = ctx.Dir("Images");
    // Shared by the two strips of seven frames, which differ in cell, size and glow. The second
    // captures it by reference, as does the first, so their drawing has to be finished before this
    // function returns.
    auto icon = [](cairo_t* c, int k, double cx, double cy, double size) {
        if (k < 6) ShadowedFruit(c, k, cx, cy, size);
        else {
            Art::SpiderPose p;
            p.legPhase = 0.25;
            Art::Spider(c, cx, cy, size * 1.05, p);
        }
    };
    Art::Grid(dir / "FruitGather.png", 7, 1, 40, 40, [&](cairo_t* c, int k) { icon(c, k, 20, 20, 33); });
    Art::Grid(dir / "PulsingFruits.png", 7, 1, 50, 50, [&](cairo_t* c, int k) {
        Art::Glow(c, 25, 25, 25, {1, 1, 0.75}, 0.8);
        icon(c, k, 25, 25, 41);
    });
    Art::Grid(dir / "ComboFruit.png", 6, 1, 64, 64, [](cairo_t* c, int k) { ShadowedFruit(c, k, 32, 31, 54); });
}
