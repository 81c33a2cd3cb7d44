// The keyboard and game-pad focus: a glowing golden frame cut in nine parts (the corners drawn
// as they are, the edges stretched round any widget) and the spark that runs along it.
#include <cmath>

#include "Art.h"
#include "Registry.h"
#include "Style.h"

CONTENT_GENERATOR(FocusFrame) {
    const auto dir = ctx.Dir("Images");
    // The whole frame is 48 x 48: 3 x 3 tiles of 16; a tile shows its part of it.
    Art::Grid(dir / "FocusFrame.png", 3, 3, 16, 16, [](cairo_t* c, int i) {
        cairo_translate(c, -16.0 * (i % 3), -16.0 * (i / 3));
        // Soft outer glow.
        for (int k = 6; k >= 1; --k) {
            RoundedRectPath(c, 8 - k, 8 - k, 32 + 2 * k, 32 + 2 * k, 10 + k);
            cairo_set_source_rgba(c, 1.0, 0.85, 0.3, 0.06 * (7 - k));
            cairo_set_line_width(c, 2.0);
            cairo_stroke(c);
        }
        // Dark rim so that the gold reads on pale pictures too.
        RoundedRectPath(c, 6.5, 6.5, 35, 35, 11);
        cairo_set_source_rgba(c, 0.35, 0.16, 0.02, 0.85);
        cairo_set_line_width(c, 5.0);
        cairo_stroke(c);
        // The golden band, lighter at the top.
        RoundedRectPath(c, 6.5, 6.5, 35, 35, 11);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 4, 0, 44);
        cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.97, 0.70);
        cairo_pattern_add_color_stop_rgb(p, 0.5, 1.0, 0.80, 0.22);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.95, 0.62, 0.10);
        cairo_set_source(c, p);
        cairo_set_line_width(c, 3.0);
        cairo_stroke(c);
        cairo_pattern_destroy(p);
    });
    // The spark: a four-pointed star of light, drawn additively.
    Art::Grid(dir / "FocusSpark.png", 1, 1, 24, 24, [](cairo_t* c, int) {
        Art::Glow(c, 12, 12, 11, {1, 0.95, 0.7}, 0.8);
        cairo_new_path(c);
        for (int k = 0; k < 8; ++k) {
            const double a = k * M_PI / 4, r = (k % 2 == 0) ? 11.5 : 2.5;
            const double x = 12 + r * std::cos(a), y = 12 + r * std::sin(a);
            if (k == 0) cairo_move_to(c, x, y);
            else cairo_line_to(c, x, y);
        }
        cairo_close_path(c);
        cairo_set_source_rgba(c, 1, 1, 0.95, 1);
        cairo_fill(c);
    });
}
