#include "Style.h"

#include <cmath>

RGB Mix(RGB a, RGB b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
RGB Lighter(RGB c, double amount) { return Mix(c, {1, 1, 1}, amount); }
RGB Darker(RGB c, double amount) { return Mix(c, {0, 0, 0}, amount); }
void SetRGB(cairo_t* c, RGB col, double alpha) { cairo_set_source_rgba(c, col.r, col.g, col.b, alpha); }

void RoundedRectPath(cairo_t* c, double x, double y, double w, double h, double r) {
    r = std::fmin(r, std::fmin(w, h) / 2);
    cairo_new_sub_path(c);
    cairo_arc(c, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(c, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(c, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(c, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(c);
}

void EllipsePath(cairo_t* c, double cx, double cy, double rx, double ry) {
    cairo_save(c);
    cairo_translate(c, cx, cy);
    cairo_scale(c, rx, ry);
    cairo_new_sub_path(c);
    cairo_arc(c, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(c);
}

void StarPath(cairo_t* c, double cx, double cy, double rOuter, double rInner, int points, double rotDeg) {
    cairo_new_sub_path(c);
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2 == 0) ? rOuter : rInner;
        const double a = (rotDeg + 180.0 * i / points) * M_PI / 180.0;
        if (i == 0) cairo_move_to(c, cx + r * std::cos(a), cy + r * std::sin(a));
        else cairo_line_to(c, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(c);
}

void FillVertical(cairo_t* c, RGB top, RGB bottom, double y0, double y1, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, alpha);
    cairo_set_source(c, p);
    cairo_fill_preserve(c);
    cairo_pattern_destroy(p);
}

void FillLitRadial(cairo_t* c, RGB col, double cx, double cy, double radius, double alpha) {
    cairo_pattern_t* p =
        cairo_pattern_create_radial(cx - radius * 0.35, cy - radius * 0.35, radius * 0.05, cx, cy, radius * 1.05);
    const RGB hi = Lighter(col, 0.45), lo = Darker(col, 0.30);
    cairo_pattern_add_color_stop_rgba(p, 0, hi.r, hi.g, hi.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.55, col.r, col.g, col.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, lo.r, lo.g, lo.b, alpha);
    cairo_set_source(c, p);
    cairo_fill_preserve(c);
    cairo_pattern_destroy(p);
}

void StrokeOutline(cairo_t* c, double width, RGB col) {
    SetRGB(c, col);
    cairo_set_line_width(c, width);
    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(c);
}

void Gloss(cairo_t* c, double x, double y, double w, double h, double strength) {
    cairo_save(c);
    const double cx = x + w * 0.38, cy = y + h * 0.28;
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, std::fmax(w, h) * 0.42);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, strength);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(c, p);
    EllipsePath(c, cx, cy, w * 0.36, h * 0.22);
    cairo_fill(c);
    cairo_pattern_destroy(p);
    cairo_restore(c);
}

void SoftShadow(cairo_t* c, double x, double y, double w, double h, double r, double offset, double alpha) {
    cairo_save(c);
    // A few widening, fading layers approximate a blur.
    for (int i = 4; i >= 0; --i) {
        RoundedRectPath(c, x + offset - i, y + offset - i, w + 2 * i, h + 2 * i, r + i);
        cairo_set_source_rgba(c, 0, 0, 0, alpha / 5.0);
        cairo_fill(c);
    }
    cairo_restore(c);
}
