// The game's icon: a blue locker of the board with a strawberry bursting out of it. One drawing
// for every size the desktop asks for (16 to 512 pixels) and a scalable SVG of the same paths.
// The window uses Icons/quintavo-128.png; the install puts the set into the icon theme.
#include <cairo-svg.h>

#include <cmath>
#include <stdexcept>

#include "Art.h"
#include "BoardArt.h"
#include "Paint.h"
#include "Registry.h"

namespace {

// Drawn in a 64 x 64 design square.
void DrawIcon(cairo_t* c, double size) {
    cairo_save(c);
    cairo_scale(c, size / 64.0, size / 64.0);
    // a soft shadow under the locker
    cairo_new_path(c);
    cairo_save(c);
    cairo_translate(c, 31, 60);
    cairo_scale(c, 27, 3.5);
    cairo_arc(c, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(c);
    cairo_set_source_rgba(c, 0, 0, 0, 0.25);
    cairo_fill(c);
    // the locker, a little larger than on the board
    cairo_save(c);
    cairo_translate(c, 1, 12);
    cairo_scale(c, 1.08, 0.98);
    BoardArt::ClosedLocker(c, 1);
    cairo_restore(c);
    // the fruit over its top corner, with a glow and a sparkle
    Art::Glow(c, 45, 17, 19, {1.0, 0.85, 0.55}, 0.55);
    Art::Fruit(c, 1, 45, 18, 32);
    Art::Sparkle(c, 18, 8, 6, {1, 1, 0.85}, 0.95);
    cairo_restore(c);
}

}  // namespace

CONTENT_GENERATOR(Icon) {
    const auto dir = ctx.Dir("Icons");
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        Surface s(size, size);
        DrawIcon(s.C, size);
        SavePng(s, dir / ("quintavo-" + std::to_string(size) + ".png"));
    }
    const std::string svg = (dir / "quintavo.svg").string();
    cairo_surface_t* surface = cairo_svg_surface_create(svg.c_str(), 64, 64);
    cairo_svg_surface_restrict_to_version(surface, CAIRO_SVG_VERSION_1_1);
    cairo_t* c = cairo_create(surface);
    DrawIcon(c, 64);
    cairo_destroy(c);
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + svg);
}
