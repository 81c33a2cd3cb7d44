#include "UiKit.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <vector>


namespace Kit {

// A quadratic curve from the current point, as a cubic.
static void QuadTo(cairo_t* c, double x1, double y1, double x2, double y2) {
    double x0, y0;
    cairo_get_current_point(c, &x0, &y0);
    cairo_curve_to(c, x0 + 2.0 / 3 * (x1 - x0), y0 + 2.0 / 3 * (y1 - y0), x2 + 2.0 / 3 * (x1 - x2),
                   y2 + 2.0 / 3 * (y1 - y2), x2, y2);
}

// ---------------------------------------------------------------------------------------------
// Fonts and text

cairo_font_face_t* Face(const char* pattern) {
    static std::mutex lock;
    static std::map<std::string, cairo_font_face_t*> faces;
    std::lock_guard<std::mutex> guard(lock);
    auto it = faces.find(pattern);
    if (it != faces.end()) return it->second;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!pat) throw std::runtime_error(std::string("bad font pattern ") + pattern);
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    FcPatternDestroy(pat);
    if (!match) throw std::runtime_error(std::string("no font for ") + pattern);
    cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(match);
    FcPatternDestroy(match);
    faces[pattern] = face;
    return face;
}

static void UseFont(cairo_t* c, const char* font, double size) {
    cairo_set_font_face(c, Face(font));
    cairo_set_font_size(c, size);
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(c, fo);
    cairo_font_options_destroy(fo);
}

double TextWidth(cairo_t* c, const char* font, double size, const std::string& text) {
    cairo_save(c);
    UseFont(c, font, size);
    cairo_text_extents_t e;
    cairo_text_extents(c, text.c_str(), &e);
    cairo_restore(c);
    return e.x_advance;
}

double FitSize(cairo_t* c, const char* font, double size, const std::string& text, double maxWidth) {
    const double w = TextWidth(c, font, size, text);
    return w > maxWidth ? size * maxWidth / w : size;
}

void DrawTextAt(cairo_t* c, const std::string& text, double x, double baseline, const TextLook& look) {
    cairo_save(c);
    UseFont(c, look.Font, look.Size);
    cairo_text_extents_t cap;
    cairo_text_extents(c, "H", &cap);
    const double capH = -cap.y_bearing;
    if (look.ShadowOffset > 0) {
        cairo_new_path(c);
        cairo_move_to(c, x + look.ShadowOffset, baseline + look.ShadowOffset);
        cairo_text_path(c, text.c_str());
        cairo_set_source_rgba(c, 0, 0, 0, look.ShadowAlpha);
        cairo_set_line_width(c, look.EdgeWidth * 2);
        cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(c);
        cairo_fill(c);
    }
    cairo_new_path(c);
    cairo_move_to(c, x, baseline);
    cairo_text_path(c, text.c_str());
    if (look.EdgeWidth > 0) {
        SetRGB(c, look.Edge);
        cairo_set_line_width(c, look.EdgeWidth * 2);
        cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(c);
    }
    FillVertical(c, look.Top, look.Bottom, baseline - capH, baseline);
    cairo_new_path(c);
    cairo_restore(c);
}

void DrawText(cairo_t* c, const std::string& text, double cx, double cy, const TextLook& look) {
    cairo_save(c);
    UseFont(c, look.Font, look.Size);
    cairo_text_extents_t e, cap;
    cairo_text_extents(c, text.c_str(), &e);
    cairo_text_extents(c, "H", &cap);
    cairo_restore(c);
    DrawTextAt(c, text, cx - e.x_advance / 2, cy - cap.y_bearing / 2, look);
}

namespace {
// The lines of a paragraph wrapped at width in the current font (greedy: as many words as fit).
std::vector<std::string> WrapWords(cairo_t* c, const std::string& text, double width) {
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word, line;
    while (words >> word) {
        const std::string attempt = line.empty() ? word : line + " " + word;
        cairo_text_extents_t e;
        cairo_text_extents(c, attempt.c_str(), &e);
        if (e.x_advance > width && !line.empty()) {
            lines.push_back(line);
            line = word;
        } else {
            line = attempt;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}
}  // namespace

double DrawParagraph(cairo_t* c, const std::string& text, double x, double y, double width, const char* font,
                     double size, RGB col, double lineGap, bool balanced, bool centred) {
    cairo_save(c);
    UseFont(c, font, size);
    SetRGB(c, col);
    std::vector<std::string> lines = WrapWords(c, text, width);
    if (balanced && lines.size() > 1) {
        // The narrowest width that needs no more lines: the lines come out about equally long
        // instead of full lines over a short last one.
        double lo = width / 2, hi = width;
        for (int i = 0; i < 12; ++i) {
            const double mid = (lo + hi) / 2;
            (WrapWords(c, text, mid).size() > lines.size() ? lo : hi) = mid;
        }
        lines = WrapWords(c, text, hi);
    }
    const double step = size * lineGap;
    double baseline = y + size;
    for (const std::string& line : lines) {
        cairo_text_extents_t e;
        cairo_text_extents(c, line.c_str(), &e);
        cairo_move_to(c, centred ? x + (width - e.x_advance) / 2 : x, baseline);
        cairo_show_text(c, line.c_str());
        baseline += step;
    }
    cairo_restore(c);
    return baseline - size;
}

void SaveImage(const Surface& s, const std::filesystem::path& dir, const std::string& name, bool jpeg) {
    if (jpeg) SaveJpeg(s, dir / (name + ".jpg"), 92);
    else SavePng(s, dir / (name + ".png"));
}

// ---------------------------------------------------------------------------------------------
// Interface parts

RGB Greyed(RGB c) {
    const double l = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
    return Mix({l, l, l}, {0.72, 0.72, 0.72}, 0.45);
}

void ButtonBody(cairo_t* c, double x, double y, double w, double h, RGB base, double radius) {
    const double r = radius < 0 ? std::fmin(h / 2, 16) : radius;
    SoftShadow(c, x, y, w, h, r, 2.5, 0.35);
    RoundedRectPath(c, x, y, w, h, r);
    FillVertical(c, Lighter(base, 0.38), Darker(base, 0.12), y, y + h);
    cairo_new_path(c);
    // A darker lower lip gives the button its thickness.
    cairo_save(c);
    RoundedRectPath(c, x, y, w, h, r);
    cairo_clip(c);
    RoundedRectPath(c, x - 2, y + h * 0.62, w + 4, h * 0.6, r);
    SetRGB(c, Darker(base, 0.25), 0.35);
    cairo_fill(c);
    cairo_restore(c);
    // Gloss over the upper half.
    cairo_save(c);
    RoundedRectPath(c, x + 4, y + 3, w - 8, h * 0.42, std::fmax(2, r - 3));
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y + 3, 0, y + 3 + h * 0.42);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.62);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.08);
    cairo_set_source(c, p);
    cairo_fill(c);
    cairo_pattern_destroy(p);
    cairo_restore(c);
    RoundedRectPath(c, x, y, w, h, r);
    StrokeOutline(c, 2.2);
    cairo_new_path(c);
}

static void ButtonIcon(cairo_t* c, const std::string& icon, double cx, double cy, double s, RGB fill) {
    cairo_save(c);
    cairo_translate(c, cx, cy);
    cairo_scale(c, s, s);
    cairo_new_path(c);
    if (icon == "play" || icon == "next") {
        cairo_move_to(c, -5, -7);
        cairo_line_to(c, 7, 0);
        cairo_line_to(c, -5, 7);
        cairo_close_path(c);
    } else if (icon == "prev") {
        cairo_move_to(c, 5, -7);
        cairo_line_to(c, -7, 0);
        cairo_line_to(c, 5, 7);
        cairo_close_path(c);
    } else if (icon == "minus") {
        RoundedRectPath(c, -7, -2.5, 14, 5, 2);
    } else if (icon == "plus") {
        RoundedRectPath(c, -7, -2.5, 14, 5, 2);
        RoundedRectPath(c, -2.5, -7, 5, 14, 2);
    }
    SetRGB(c, Look::Outline);
    cairo_set_line_width(c, 3.2 / s);
    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(c);
    SetRGB(c, fill);
    cairo_set_fill_rule(c, CAIRO_FILL_RULE_WINDING);
    cairo_fill(c);
    cairo_restore(c);
}

void MakeButton(const std::filesystem::path& dir, const std::string& name, int fw, int fh, int cols, int rows,
                const std::string& frameKinds, const std::string& label, RGB base, double textSize,
                const char* icon) {
    Surface s(fw * cols, fh * rows);
    for (int f = 0; f < cols * rows; ++f) {
        const char kind = f < static_cast<int>(frameKinds.size()) ? frameKinds[f] : 'n';
        const double ox = (f % cols) * fw, oy = (f / cols) * fh;
        cairo_save(s.C);
        cairo_rectangle(s.C, ox, oy, fw, fh);
        cairo_clip(s.C);
        const RGB col = kind == 'd' ? Greyed(base) : kind == 'h' ? Lighter(base, 0.2) : base;
        ButtonBody(s.C, ox + 2, oy + 1.5, fw - 6, fh - 5.5, col);
        const double bw = fw - 6, bh = fh - 5.5;
        const double cx = ox + 2 + bw / 2, cy = oy + 1.5 + bh / 2 - 0.5;
        TextLook look;
        look.Size = textSize > 0 ? textSize : bh * 0.56;
        if (kind == 'd') {
            look.Top = {0.93, 0.93, 0.93};
            look.Bottom = {0.80, 0.80, 0.80};
            look.Edge = {0.35, 0.35, 0.35};
        }
        look.EdgeWidth = std::fmax(1.6, look.Size * 0.11);
        look.ShadowOffset = std::fmax(1, look.Size * 0.07);
        const std::string ic = icon ? icon : "";
        const double iconW = ic.empty() ? 0 : bh * 0.55;
        double textW = 0;
        if (!label.empty()) {
            look.Size = FitSize(s.C, look.Font, look.Size, label, bw - 16 - iconW * 1.3);
            textW = TextWidth(s.C, look.Font, look.Size, label);
        }
        const double total = textW + (ic.empty() ? 0 : iconW + (label.empty() ? 0 : 4));
        double x = cx - total / 2;
        const RGB iconFill = kind == 'd' ? RGB{0.9, 0.9, 0.9} : RGB{1, 1, 1};
        if (!ic.empty() && ic != "next") {
            ButtonIcon(s.C, ic, x + iconW / 2, cy, iconW / 16, iconFill);
            x += iconW + 4;
        }
        if (!label.empty()) {
            DrawText(s.C, label, x + textW / 2, cy, look);
            x += textW + 4;
        }
        if (ic == "next") ButtonIcon(s.C, ic, x + iconW / 2, cy, iconW / 16, iconFill);
        cairo_restore(s.C);
    }
    SaveImage(s, dir, name);
}

static void WoodGrain(cairo_t* c, double x, double y, double w, double h, std::uint32_t seed) {
    Rng rng(seed);
    cairo_save(c);
    cairo_set_line_width(c, 1.2);
    for (int i = 0; i < static_cast<int>(h / 4); ++i) {
        const double yy = y + rng.Range(0, h);
        cairo_move_to(c, x, yy);
        double xx = x;
        while (xx < x + w) {
            const double step = rng.Range(30, 80);
            cairo_curve_to(c, xx + step / 3, yy + rng.Range(-2, 2), xx + 2 * step / 3, yy + rng.Range(-2, 2), xx + step,
                           yy + rng.Range(-1.5, 1.5));
            xx += step;
        }
        SetRGB(c, Darker(Look::PanelWood, 0.35), rng.Range(0.10, 0.25));
        cairo_stroke(c);
    }
    cairo_restore(c);
}

void WoodWindow(cairo_t* c, double x, double y, double w, double h, double radius, double border) {
    WoodWindowInner(c, x, y, w, h, radius, border, Lighter(Look::PanelCream, 0.35),
                    Mix(Look::PanelCream, {0.95, 0.80, 0.55}, 0.45));
}

// A shadow that fades down from the top edge inside a rounded box (the box looks sunk in).
static void InnerTopShadow(cairo_t* c, double x, double y, double w, double h, double radius, double depth, RGB col,
                           double alpha) {
    cairo_save(c);
    RoundedRectPath(c, x, y, w, h, radius);
    cairo_clip(c);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + depth);
    cairo_pattern_add_color_stop_rgba(p, 0, col.r, col.g, col.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, col.r, col.g, col.b, 0);
    cairo_set_source(c, p);
    cairo_paint(c);
    cairo_pattern_destroy(p);
    cairo_restore(c);
}

void DeepField(cairo_t* c, double x, double y, double w, double h, double radius) {
    RoundedRectPath(c, x, y, w, h, radius);
    FillVertical(c, Darker(PanelDeepBottom, 0.2), PanelDeepTop, y, y + h);
    StrokeOutline(c, 1.8, Darker(Look::PanelWood, 0.5));
    cairo_new_path(c);
    InnerTopShadow(c, x, y, w, h, radius, 8, {0, 0, 0.1}, 0.45);
}

void WoodWindowInner(cairo_t* c, double x, double y, double w, double h, double radius, double border, RGB innerTop,
                     RGB innerBottom) {
    SoftShadow(c, x + 2, y + 2, w - 4, h - 4, radius, 5, 0.45);
    RoundedRectPath(c, x + 2, y + 2, w - 6, h - 8, radius);
    FillVertical(c, Lighter(Look::PanelWood, 0.18), Darker(Look::PanelWood, 0.18), y, y + h);
    cairo_save(c);
    cairo_clip(c);
    WoodGrain(c, x, y, w, h, static_cast<std::uint32_t>(w * 31 + h));
    cairo_restore(c);
    RoundedRectPath(c, x + 2, y + 2, w - 6, h - 8, radius);
    StrokeOutline(c, 3);
    cairo_new_path(c);
    // Light rim on the top left of the frame.
    RoundedRectPath(c, x + 4.5, y + 4.5, w - 11, h - 13, radius - 2);
    cairo_set_source_rgba(c, 1, 0.9, 0.7, 0.35);
    cairo_set_line_width(c, 2);
    cairo_stroke(c);
    const double ix = x + 2 + border, iy = y + 2 + border, iw = w - 6 - 2 * border, ih = h - 8 - 2 * border;
    RoundedRectPath(c, ix, iy, iw, ih, std::fmax(6, radius - border * 0.6));
    FillVertical(c, innerTop, innerBottom, iy, iy + ih);
    StrokeOutline(c, 2.2, Darker(Look::PanelWood, 0.45));
    cairo_new_path(c);
    // Inner shadow under the top edge of the cream panel.
    InnerTopShadow(c, ix, iy, iw, ih, std::fmax(6, radius - border * 0.6), 12, {0.4, 0.22, 0.08}, 0.30);
    // Little brass nails in the corners.
    const double nx[4] = {x + 2 + border / 2, x + w - 4 - border / 2, x + 2 + border / 2, x + w - 4 - border / 2};
    const double ny[4] = {y + 2 + border / 2, y + 2 + border / 2, y + h - 6 - border / 2, y + h - 6 - border / 2};
    for (int i = 0; i < 4; ++i) {
        EllipsePath(c, nx[i] + (i % 2 ? -radius * 0.25 : radius * 0.25), ny[i] + (i < 2 ? radius * 0.25 : -radius * 0.25),
                    3.2, 3.2);
        FillLitRadial(c, {0.95, 0.78, 0.32}, nx[i], ny[i], 3.2);
        StrokeOutline(c, 1.0);
        cairo_new_path(c);
    }
}

void InsetField(cairo_t* c, double x, double y, double w, double h, double radius) {
    RoundedRectPath(c, x, y, w, h, radius);
    FillVertical(c, Mix(Look::PanelCream, {0.85, 0.68, 0.45}, 0.55), Lighter(Look::PanelCream, 0.4), y, y + h);
    StrokeOutline(c, 1.8, Darker(Look::PanelWood, 0.3));
    cairo_new_path(c);
    InnerTopShadow(c, x, y, w, h, radius, 8, {0.3, 0.16, 0.05}, 0.35);
}

void Ribbon(cairo_t* c, double cx, double cy, double w, double h, RGB col) {
    const double x0 = cx - w / 2, x1 = cx + w / 2, y0 = cy - h / 2, y1 = cy + h / 2, tail = h * 0.8;
    // Tails behind.
    for (int side = -1; side <= 1; side += 2) {
        const double xe = side < 0 ? x0 : x1;
        cairo_new_path(c);
        cairo_move_to(c, xe - side * tail * 0.3, y0 + h * 0.3);
        cairo_line_to(c, xe + side * tail, y0 + h * 0.3);
        cairo_line_to(c, xe + side * tail * 0.55, y1 + h * 0.05);
        cairo_line_to(c, xe + side * tail, y1 + h * 0.35);
        cairo_line_to(c, xe - side * tail * 0.3, y1 + h * 0.35);
        cairo_close_path(c);
        FillVertical(c, Darker(col, 0.15), Darker(col, 0.35), y0, y1 + h * 0.35);
        StrokeOutline(c, 2);
        cairo_new_path(c);
    }
    cairo_new_path(c);
    cairo_move_to(c, x0, y0);
    cairo_curve_to(c, cx - w / 4, y0 - h * 0.18, cx + w / 4, y0 - h * 0.18, x1, y0);
    cairo_line_to(c, x1, y1);
    cairo_curve_to(c, cx + w / 4, y1 - h * 0.18, cx - w / 4, y1 - h * 0.18, x0, y1);
    cairo_close_path(c);
    FillVertical(c, Lighter(col, 0.3), Darker(col, 0.1), y0, y1);
    StrokeOutline(c, 2.2);
    cairo_new_path(c);
}

void WoodSign(cairo_t* c, double x, double y, double w, double h, const std::string& text, double size) {
    SoftShadow(c, x, y, w, h, 14, 4, 0.4);
    RoundedRectPath(c, x, y, w, h, 14);
    FillVertical(c, {0.86, 0.58, 0.30}, {0.62, 0.36, 0.16}, y, y + h);
    cairo_save(c);
    cairo_clip(c);
    WoodGrain(c, x, y, w, h, static_cast<std::uint32_t>(w + h * 7));
    cairo_restore(c);
    RoundedRectPath(c, x, y, w, h, 14);
    StrokeOutline(c, 3);
    cairo_new_path(c);
    RoundedRectPath(c, x + 3.5, y + 3.5, w - 7, h - 7, 11);
    cairo_set_source_rgba(c, 1, 0.92, 0.7, 0.45);
    cairo_set_line_width(c, 1.6);
    cairo_stroke(c);
    TextLook t;
    t.Font = Fonts::Title;
    t.Size = FitSize(c, Fonts::Title, size, text, w - 24);
    t.Top = {1.0, 0.97, 0.70};
    t.Bottom = {1.0, 0.78, 0.25};
    t.EdgeWidth = std::fmax(2, t.Size * 0.09);
    t.ShadowOffset = 2.5;
    DrawText(c, text, x + w / 2, y + h / 2, t);
}

// ---------------------------------------------------------------------------------------------
// Scenery

void SkyGradient(cairo_t* c, double w, double h, RGB top, RGB bottom) {
    cairo_rectangle(c, 0, 0, w, h);
    FillVertical(c, top, bottom, 0, h);
    cairo_new_path(c);
}

void Cloud(cairo_t* c, double cx, double cy, double scale, double alpha) {
    cairo_save(c);
    cairo_translate(c, cx, cy);
    cairo_scale(c, scale, scale);
    const double bx[6] = {-38, -16, 10, 34, -4, 20};
    const double by[6] = {4, -10, -16, 0, 8, 8};
    const double br[6] = {18, 22, 24, 18, 20, 16};
    // Shadow side first, then the lit body.
    cairo_new_path(c);
    for (int i = 0; i < 6; ++i) EllipsePath(c, bx[i] + 2, by[i] + 4, br[i], br[i] * 0.86);
    cairo_set_source_rgba(c, 0.55, 0.66, 0.85, 0.45 * alpha);
    cairo_fill(c);
    for (int i = 0; i < 6; ++i) EllipsePath(c, bx[i], by[i], br[i], br[i] * 0.86);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, -40, 0, 26);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.86, 0.91, 0.98, alpha);
    cairo_set_source(c, p);
    cairo_fill(c);
    cairo_pattern_destroy(p);
    cairo_restore(c);
}

void SunGlow(cairo_t* c, double cx, double cy, double r) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r * 0.2, cx, cy, r * 3.2);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.98, 0.8, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 0.35, 1, 0.95, 0.7, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.95, 0.7, 0);
    cairo_set_source(c, p);
    cairo_arc(c, cx, cy, r * 3.2, 0, 2 * M_PI);
    cairo_fill(c);
    cairo_pattern_destroy(p);
    EllipsePath(c, cx, cy, r, r);
    FillLitRadial(c, {1, 0.86, 0.3}, cx, cy, r);
    cairo_new_path(c);
}

void Hills(cairo_t* c, Rng& rng, double w, double h, double y0, double amp, RGB top, RGB bottom, int bumps) {
    std::vector<double> ys;
    for (int i = 0; i <= bumps; ++i) ys.push_back(y0 + rng.Range(-amp, amp));
    cairo_new_path(c);
    cairo_move_to(c, -10, h + 10);
    cairo_line_to(c, -10, ys[0]);
    const double seg = (w + 20) / bumps;
    for (int i = 0; i < bumps; ++i) {
        const double xa = -10 + seg * i, xb = xa + seg;
        cairo_curve_to(c, xa + seg * 0.5, ys[i] - amp * 0.6, xb - seg * 0.5, ys[i + 1] - amp * 0.6, xb, ys[i + 1]);
    }
    cairo_line_to(c, w + 10, h + 10);
    cairo_close_path(c);
    FillVertical(c, top, bottom, y0 - amp, h);
    cairo_set_source_rgba(c, Look::Outline.r, Look::Outline.g, Look::Outline.b, 0.35);
    cairo_set_line_width(c, 2);
    cairo_stroke(c);
}

void RoundTree(cairo_t* c, double x, double ground, double scale, RGB leaf, bool fruit, Rng* rng) {
    cairo_save(c);
    cairo_translate(c, x, ground);
    cairo_scale(c, scale, scale);
    // Shadow on the ground.
    EllipsePath(c, 6, 0, 30, 6);
    cairo_set_source_rgba(c, 0, 0, 0, 0.18);
    cairo_fill(c);
    // Trunk.
    cairo_move_to(c, -7, 0);
    cairo_curve_to(c, -5, -20, -6, -38, -3, -52);
    cairo_line_to(c, 4, -52);
    cairo_curve_to(c, 6, -36, 5, -18, 8, 0);
    cairo_close_path(c);
    FillVertical(c, {0.62, 0.40, 0.22}, {0.45, 0.27, 0.13}, -52, 0);
    StrokeOutline(c, 2.2);
    cairo_new_path(c);
    // Crown of overlapping balls.
    const double bx[5] = {-24, 0, 24, -12, 13};
    const double by[5] = {-62, -80, -62, -52, -50};
    const double br[5] = {22, 28, 22, 20, 20};
    for (int i = 0; i < 5; ++i) EllipsePath(c, bx[i], by[i], br[i], br[i]);
    SetRGB(c, Look::Outline);
    cairo_set_line_width(c, 4.4);
    cairo_stroke_preserve(c);
    FillLitRadial(c, leaf, -6, -68, 44);
    cairo_new_path(c);
    Gloss(c, -30, -100, 44, 40, 0.35);
    if (fruit) {
        Rng local(static_cast<std::uint32_t>(x * 13 + ground));
        Rng& r = rng ? *rng : local;
        for (int i = 0; i < 6; ++i) {
            const double fx = r.Range(-34, 34), fy = r.Range(-92, -50);
            EllipsePath(c, fx, fy, 4.5, 4.5);
            FillLitRadial(c, {0.95, 0.22, 0.18}, fx, fy, 4.5);
            StrokeOutline(c, 1.2);
            cairo_new_path(c);
        }
    }
    cairo_restore(c);
}

void PalmTree(cairo_t* c, double x, double ground, double scale, double lean) {
    cairo_save(c);
    cairo_translate(c, x, ground);
    cairo_scale(c, scale, scale);
    EllipsePath(c, 10, 0, 26, 5);
    cairo_set_source_rgba(c, 0, 0, 0, 0.18);
    cairo_fill(c);
    const double topX = lean * 100, topY = -110;
    // Trunk made of stacked rings.
    for (int i = 0; i < 10; ++i) {
        const double t0 = i / 10.0, t1 = (i + 1) / 10.0;
        auto px = [&](double t) { return topX * t * t; };
        const double w0 = 8 - 3 * t0, w1 = 8 - 3 * t1;
        cairo_move_to(c, px(t0) - w0, topY * t0);
        cairo_line_to(c, px(t0) + w0, topY * t0);
        cairo_line_to(c, px(t1) + w1, topY * t1 + 2);
        cairo_line_to(c, px(t1) - w1, topY * t1 + 2);
        cairo_close_path(c);
        FillVertical(c, {0.80, 0.60, 0.34}, {0.56, 0.38, 0.18}, topY * t1, topY * t0);
        StrokeOutline(c, 1.6);
        cairo_new_path(c);
    }
    // Fronds.
    const double ang[7] = {-170, -140, -110, -70, -40, -10, -90};
    for (int i = 0; i < 7; ++i) {
        const double a = ang[i] * M_PI / 180, len = i == 6 ? 34 : 52;
        const double ex = topX + std::cos(a) * len, ey = topY + std::sin(a) * len * 0.7 + 14;
        const double mx = topX + std::cos(a) * len * 0.5, my = topY + std::sin(a) * len * 0.5 - 8;
        const double nx = -std::sin(a) * 9, ny = std::cos(a) * 9;
        cairo_move_to(c, topX, topY);
        cairo_curve_to(c, mx + nx, my + ny, ex, ey, ex, ey);
        cairo_curve_to(c, ex, ey, mx - nx, my - ny, topX, topY);
        cairo_close_path(c);
        FillVertical(c, {0.45, 0.82, 0.30}, {0.15, 0.52, 0.18}, topY - 40, topY + 40);
        StrokeOutline(c, 1.8);
        cairo_new_path(c);
    }
    for (int i = 0; i < 3; ++i) {
        EllipsePath(c, topX - 5 + i * 5, topY + 4 + (i % 2) * 3, 4.5, 4.5);
        FillLitRadial(c, {0.55, 0.36, 0.18}, topX - 5 + i * 5, topY + 4, 4.5);
        StrokeOutline(c, 1.2);
        cairo_new_path(c);
    }
    cairo_restore(c);
}

void Bush(cairo_t* c, double x, double ground, double scale, RGB leaf) {
    cairo_save(c);
    cairo_translate(c, x, ground);
    cairo_scale(c, scale, scale);
    const double bx[4] = {-18, 0, 18, 6};
    const double by[4] = {-10, -20, -10, -6};
    const double br[4] = {14, 17, 14, 12};
    for (int i = 0; i < 4; ++i) EllipsePath(c, bx[i], by[i], br[i], br[i]);
    SetRGB(c, Look::Outline);
    cairo_set_line_width(c, 3.6);
    cairo_stroke_preserve(c);
    FillLitRadial(c, leaf, -4, -14, 28);
    cairo_new_path(c);
    cairo_restore(c);
}

void Flower(cairo_t* c, double x, double y, double r, RGB petal) {
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5 - M_PI / 2;
        EllipsePath(c, x + std::cos(a) * r * 0.6, y + std::sin(a) * r * 0.6, r * 0.5, r * 0.5);
    }
    SetRGB(c, Look::Outline);
    cairo_set_line_width(c, std::fmax(1, r * 0.22));
    cairo_stroke_preserve(c);
    FillLitRadial(c, petal, x, y, r);
    cairo_new_path(c);
    EllipsePath(c, x, y, r * 0.32, r * 0.32);
    SetRGB(c, {1, 0.85, 0.2});
    cairo_fill(c);
}

void GrassTuft(cairo_t* c, double x, double ground, double scale, RGB col) {
    cairo_save(c);
    cairo_translate(c, x, ground);
    cairo_scale(c, scale, scale);
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(c, i * 3 - 2, 0);
        QuadTo(c, i * 4, -8, i * 5.5, -14 + std::abs(i) * 2);
        QuadTo(c, i * 4 + 1, -7, i * 3 + 2, 0);
        cairo_close_path(c);
    }
    SetRGB(c, col);
    cairo_fill_preserve(c);
    cairo_set_source_rgba(c, Look::Outline.r, Look::Outline.g, Look::Outline.b, 0.5);
    cairo_set_line_width(c, 0.8);
    cairo_stroke(c);
    cairo_restore(c);
}

void Rock(cairo_t* c, double x, double ground, double scale, RGB col) {
    cairo_save(c);
    cairo_translate(c, x, ground);
    cairo_scale(c, scale, scale);
    cairo_move_to(c, -22, 0);
    cairo_curve_to(c, -24, -14, -12, -24, 0, -24);
    cairo_curve_to(c, 14, -24, 24, -12, 22, 0);
    cairo_close_path(c);
    FillLitRadial(c, col, -4, -10, 26);
    StrokeOutline(c, 2.2);
    cairo_new_path(c);
    cairo_restore(c);
}

void Acacia(cairo_t* c, double x, double ground, double scale) {
    cairo_save(c);
    cairo_translate(c, x, ground);
    cairo_scale(c, scale, scale);
    cairo_move_to(c, -5, 0);
    cairo_curve_to(c, -4, -30, -20, -50, -34, -62);
    cairo_line_to(c, -28, -66);
    cairo_curve_to(c, -14, -56, -2, -46, 0, -40);
    cairo_curve_to(c, 4, -50, 18, -60, 30, -66);
    cairo_line_to(c, 34, -60);
    cairo_curve_to(c, 20, -50, 6, -34, 6, 0);
    cairo_close_path(c);
    FillVertical(c, {0.55, 0.36, 0.20}, {0.38, 0.22, 0.10}, -66, 0);
    StrokeOutline(c, 2);
    cairo_new_path(c);
    cairo_move_to(c, -64, -66);
    cairo_curve_to(c, -56, -90, 56, -90, 64, -66);
    cairo_curve_to(c, 40, -58, -40, -58, -64, -66);
    cairo_close_path(c);
    FillVertical(c, {0.62, 0.72, 0.26}, {0.36, 0.48, 0.14}, -86, -58);
    StrokeOutline(c, 2.2);
    cairo_new_path(c);
    cairo_restore(c);
}

void SeaBand(cairo_t* c, Rng& rng, double w, double y0, double y1, RGB light, RGB dark) {
    cairo_rectangle(c, 0, y0, w, y1 - y0);
    FillVertical(c, light, dark, y0, y1);
    cairo_new_path(c);
    WaveLines(c, rng, 0, y0 + 4, w, y1, static_cast<int>((y1 - y0) * w / 2500), 0.45);
}

void WaveLines(cairo_t* c, Rng& rng, double x0, double y0, double x1, double y1, int count, double alpha) {
    cairo_save(c);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        const double x = rng.Range(x0, x1), y = rng.Range(y0, y1);
        const double len = rng.Range(10, 26) * (0.5 + (y - y0) / std::fmax(1, y1 - y0));
        cairo_move_to(c, x - len, y);
        cairo_curve_to(c, x - len / 2, y - len * 0.18, x, y - len * 0.18, x + len * 0.1, y);
        cairo_set_source_rgba(c, 1, 1, 1, alpha * rng.Range(0.5, 1));
        cairo_set_line_width(c, rng.Range(1.4, 2.6));
        cairo_stroke(c);
    }
    cairo_restore(c);
}

void Sparkle(cairo_t* c, double x, double y, double r, double alpha) {
    cairo_save(c);
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.9, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 0.8, 0);
    cairo_set_source(c, p);
    StarPath(c, x, y, r, r * 0.22, 4, -90);
    cairo_fill(c);
    cairo_pattern_destroy(p);
    EllipsePath(c, x, y, r * 0.18, r * 0.18);
    cairo_set_source_rgba(c, 1, 1, 1, alpha);
    cairo_fill(c);
    cairo_restore(c);
}

void PaintDabs(cairo_t* c, Rng& rng, double x, double y, double w, double h, int count, RGB col, double alpha,
               double rmin, double rmax) {
    for (int i = 0; i < count; ++i) {
        const double px = rng.Range(x, x + w), py = rng.Range(y, y + h), r = rng.Range(rmin, rmax);
        cairo_pattern_t* p = cairo_pattern_create_radial(px, py, 0, px, py, r);
        cairo_pattern_add_color_stop_rgba(p, 0, col.r, col.g, col.b, alpha);
        cairo_pattern_add_color_stop_rgba(p, 1, col.r, col.g, col.b, 0);
        cairo_set_source(c, p);
        EllipsePath(c, px, py, r, r * rng.Range(0.5, 1));
        cairo_fill(c);
        cairo_pattern_destroy(p);
    }
}

void Vignette(cairo_t* c, double w, double h, double strength) {
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, std::fmin(w, h) * 0.45, w / 2, h / 2, std::hypot(w, h) * 0.6);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.1, 0.05, 0.1, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.1, 0.05, 0.1, strength);
    cairo_set_source(c, p);
    cairo_paint(c);
    cairo_pattern_destroy(p);
}

// ---------------------------------------------------------------------------------------------
// Icons

void FruitIcon(cairo_t* c, int kind, double cx, double cy, double r) {
    cairo_save(c);
    cairo_translate(c, cx, cy);
    cairo_scale(c, r / 20, r / 20);
    cairo_new_path(c);
    switch (kind) {
        case 0: {  // banana: a curved crescent
            cairo_move_to(c, -16, -12);
            cairo_curve_to(c, -14, 10, 6, 18, 18, 6);
            cairo_curve_to(c, 14, 8, -2, 8, -8, -12);
            cairo_close_path(c);
            FillLitRadial(c, {1.0, 0.86, 0.20}, 0, 0, 20);
            StrokeOutline(c, 2.4);
            cairo_new_path(c);
            EllipsePath(c, -12, -13, 3, 2.5);
            SetRGB(c, {0.45, 0.3, 0.1});
            cairo_fill(c);
            break;
        }
        case 1: {  // strawberry: rounded heart with seeds
            cairo_move_to(c, 0, 18);
            cairo_curve_to(c, -22, 4, -18, -14, -6, -12);
            cairo_curve_to(c, -2, -12, 2, -12, 6, -12);
            cairo_curve_to(c, 18, -14, 22, 4, 0, 18);
            cairo_close_path(c);
            FillLitRadial(c, {0.92, 0.15, 0.22}, 0, 0, 20);
            StrokeOutline(c, 2.4);
            cairo_new_path(c);
            for (int i = 0; i < 7; ++i) {
                EllipsePath(c, -8 + (i % 3) * 8 + (i / 3 % 2) * 4 - 2, -4 + (i / 3) * 7, 1.2, 1.8);
                SetRGB(c, {1, 0.92, 0.5});
                cairo_fill(c);
            }
            StarPath(c, 0, -13, 9, 3.5, 5, -90);
            SetRGB(c, {0.25, 0.7, 0.2});
            cairo_fill_preserve(c);
            StrokeOutline(c, 1.6);
            cairo_new_path(c);
            break;
        }
        case 2: {  // apple
            cairo_move_to(c, 0, -10);
            cairo_curve_to(c, -10, -18, -22, -8, -18, 4);
            cairo_curve_to(c, -14, 18, -4, 20, 0, 16);
            cairo_curve_to(c, 4, 20, 14, 18, 18, 4);
            cairo_curve_to(c, 22, -8, 10, -18, 0, -10);
            cairo_close_path(c);
            FillLitRadial(c, {0.55, 0.85, 0.20}, 0, 0, 20);
            StrokeOutline(c, 2.4);
            cairo_new_path(c);
            cairo_move_to(c, 0, -10);
            cairo_line_to(c, 2, -18);
            SetRGB(c, {0.4, 0.25, 0.1});
            cairo_set_line_width(c, 2.5);
            cairo_stroke(c);
            EllipsePath(c, 7, -17, 5, 2.5);
            SetRGB(c, {0.3, 0.7, 0.2});
            cairo_fill(c);
            break;
        }
        case 3: {  // grapes
            const double gx[7] = {-8, 0, 8, -4, 4, 0, -10};
            const double gy[7] = {-6, -8, -6, 2, 2, 10, 4};
            for (int i = 0; i < 6; ++i) {
                EllipsePath(c, gx[i], gy[i], 6.5, 6.5);
                SetRGB(c, Look::Outline);
                cairo_set_line_width(c, 2.4);
                cairo_stroke_preserve(c);
                FillLitRadial(c, {0.58, 0.30, 0.75}, gx[i], gy[i], 6.5);
                cairo_new_path(c);
            }
            EllipsePath(c, 6, -15, 6, 2.5);
            SetRGB(c, {0.3, 0.7, 0.2});
            cairo_fill(c);
            break;
        }
        case 4: {  // orange
            EllipsePath(c, 0, 2, 16, 16);
            FillLitRadial(c, {1.0, 0.60, 0.10}, 0, 2, 16);
            StrokeOutline(c, 2.4);
            cairo_new_path(c);
            EllipsePath(c, 4, -15, 6, 3);
            SetRGB(c, {0.3, 0.7, 0.2});
            cairo_fill_preserve(c);
            StrokeOutline(c, 1.4);
            cairo_new_path(c);
            break;
        }
        default: {  // plum
            EllipsePath(c, 0, 2, 13, 16);
            FillLitRadial(c, {0.35, 0.25, 0.70}, 0, 2, 16);
            StrokeOutline(c, 2.4);
            cairo_new_path(c);
            cairo_move_to(c, 2, -12);
            cairo_curve_to(c, -2, -2, -2, 8, 2, 16);
            cairo_set_source_rgba(c, 0.15, 0.1, 0.35, 0.5);
            cairo_set_line_width(c, 1.5);
            cairo_stroke(c);
            break;
        }
    }
    Gloss(c, -16, -16, 26, 22, 0.45);
    cairo_restore(c);
}

void ToolIcon(cairo_t* c, int tool, double cx, double cy, double r) {
    cairo_save(c);
    cairo_translate(c, cx, cy);
    cairo_scale(c, r / 20, r / 20);
    cairo_new_path(c);
    if (tool == 0) {  // magic key: a star bow and a golden shaft
        cairo_rotate(c, -0.6);
        RoundedRectPath(c, -2, -3, 24, 6, 2);
        RoundedRectPath(c, 14, 2, 4, 7, 1);
        RoundedRectPath(c, 19, 2, 3, 5, 1);
        SetRGB(c, Look::Outline);
        cairo_set_line_width(c, 3.4);
        cairo_stroke_preserve(c);
        FillLitRadial(c, {1.0, 0.80, 0.20}, 8, 0, 14);
        cairo_new_path(c);
        StarPath(c, -10, 0, 12, 5.5, 5, -90);
        FillLitRadial(c, {1.0, 0.85, 0.25}, -10, 0, 12);
        StrokeOutline(c, 2.4);
        cairo_new_path(c);
        EllipsePath(c, -10, 0, 2.5, 2.5);
        SetRGB(c, {0.95, 0.35, 0.55});
        cairo_fill(c);
    } else if (tool == 1) {  // broom
        cairo_rotate(c, 0.6);
        RoundedRectPath(c, -2, -22, 4, 30, 2);
        FillVertical(c, {0.75, 0.50, 0.28}, {0.55, 0.32, 0.15}, -22, 8);
        StrokeOutline(c, 2);
        cairo_new_path(c);
        cairo_move_to(c, -5, 4);
        cairo_line_to(c, 5, 4);
        cairo_line_to(c, 11, 22);
        cairo_curve_to(c, 4, 24, -4, 24, -11, 22);
        cairo_close_path(c);
        FillVertical(c, {1.0, 0.88, 0.45}, {0.85, 0.62, 0.20}, 4, 22);
        StrokeOutline(c, 2.2);
        cairo_new_path(c);
        for (int i = -2; i <= 2; ++i) {
            cairo_move_to(c, i * 1.8, 8);
            cairo_line_to(c, i * 3.6, 21);
        }
        cairo_set_source_rgba(c, 0.5, 0.32, 0.1, 0.6);
        cairo_set_line_width(c, 1);
        cairo_stroke(c);
        RoundedRectPath(c, -6, 3, 12, 4, 1.5);
        SetRGB(c, {0.85, 0.2, 0.2});
        cairo_fill_preserve(c);
        StrokeOutline(c, 1.4);
        cairo_new_path(c);
    } else {  // aerosol can
        RoundedRectPath(c, -9, -10, 18, 28, 4);
        FillVertical(c, {0.45, 0.80, 1.0}, {0.15, 0.45, 0.80}, -10, 18);
        StrokeOutline(c, 2.4);
        cairo_new_path(c);
        RoundedRectPath(c, -9, -1, 18, 7, 1);
        SetRGB(c, {1, 1, 1}, 0.9);
        cairo_fill(c);
        RoundedRectPath(c, -6, -16, 12, 6, 2);
        FillVertical(c, {0.9, 0.9, 0.95}, {0.6, 0.6, 0.7}, -16, -10);
        StrokeOutline(c, 2);
        cairo_new_path(c);
        RoundedRectPath(c, -2, -20, 6, 4, 1);
        SetRGB(c, {0.95, 0.3, 0.3});
        cairo_fill_preserve(c);
        StrokeOutline(c, 1.4);
        cairo_new_path(c);
        for (int i = 0; i < 3; ++i) {
            EllipsePath(c, 9 + i * 4, -19 - i * 2, 1.5 + i * 0.4, 1.5 + i * 0.4);
            SetRGB(c, {0.75, 0.95, 1.0}, 0.9);
            cairo_fill(c);
        }
    }
    cairo_restore(c);
    Gloss(c, cx - r * 0.8, cy - r * 0.8, r * 1.2, r * 1.0, 0.3);
}

void LockerIcon(cairo_t* c, int colour, double cx, double cy, double r, bool open) {
    const RGB col = Look::Locker[colour % 3];
    cairo_save(c);
    cairo_translate(c, cx, cy);
    cairo_scale(c, r / 20, r / 20);
    RoundedRectPath(c, -18, -18, 36, 36, 7);
    FillVertical(c, Lighter(col, 0.35), Darker(col, 0.2), -18, 18);
    StrokeOutline(c, 2.4);
    cairo_new_path(c);
    if (open) {
        RoundedRectPath(c, -13, -13, 26, 26, 4);
        FillVertical(c, Darker(col, 0.55), Darker(col, 0.35), -13, 13);
        StrokeOutline(c, 1.6);
        cairo_new_path(c);
    } else {
        RoundedRectPath(c, -13, -13, 26, 26, 4);
        cairo_set_source_rgba(c, 1, 1, 1, 0.25);
        cairo_set_line_width(c, 1.6);
        cairo_stroke(c);
        // Emblem: star, drop, leaf.
        if (colour % 3 == 0) StarPath(c, 0, 0, 9, 4, 5, -90);
        else if (colour % 3 == 1) {
            cairo_move_to(c, 0, -10);
            cairo_curve_to(c, 4, -4, 8, 0, 8, 3);
            cairo_curve_to(c, 8, 8, 4, 10, 0, 10);
            cairo_curve_to(c, -4, 10, -8, 8, -8, 3);
            cairo_curve_to(c, -8, 0, -4, -4, 0, -10);
            cairo_close_path(c);
        } else {
            cairo_move_to(c, -8, 8);
            cairo_curve_to(c, -10, -4, 0, -10, 9, -9);
            cairo_curve_to(c, 10, 0, 4, 10, -8, 8);
            cairo_close_path(c);
        }
        SetRGB(c, {1, 1, 1}, 0.9);
        cairo_fill_preserve(c);
        StrokeOutline(c, 1.5, Darker(col, 0.5));
        cairo_new_path(c);
    }
    cairo_restore(c);
    Gloss(c, cx - r, cy - r, r * 1.6, r * 1.3, 0.4);
}

void SpiderIcon(cairo_t* c, double cx, double cy, double r) {
    cairo_save(c);
    cairo_translate(c, cx, cy);
    cairo_scale(c, r / 20, r / 20);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 4; ++i) {
            const double a = (-40 + i * 27) * M_PI / 180;
            cairo_move_to(c, 0, 2);
            cairo_line_to(c, side * std::cos(a) * 12, std::sin(a) * 12 - 4);
            cairo_line_to(c, side * std::cos(a) * 19, std::sin(a) * 12 + 6);
        }
    SetRGB(c, Look::Outline);
    cairo_set_line_width(c, 2.6);
    cairo_stroke(c);
    EllipsePath(c, 0, 4, 11, 10);
    FillLitRadial(c, {0.45, 0.25, 0.55}, 0, 4, 11);
    StrokeOutline(c, 2.2);
    cairo_new_path(c);
    for (int side = -1; side <= 1; side += 2) {
        EllipsePath(c, side * 4, 0, 3.2, 3.8);
        SetRGB(c, {1, 1, 1});
        cairo_fill(c);
        EllipsePath(c, side * 4 + 0.6, 0.8, 1.6, 2);
        SetRGB(c, {0.1, 0.05, 0.05});
        cairo_fill(c);
    }
    cairo_restore(c);
}

void MedalIcon(cairo_t* c, int medal, double cx, double cy, double r) {
    const RGB cols[3] = {{0.80, 0.50, 0.25}, {0.78, 0.82, 0.88}, {1.0, 0.80, 0.18}};
    const RGB col = cols[std::max(0, std::min(2, medal))];
    cairo_save(c);
    // Ribbon.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(c, cx + side * r * 0.15, cy - r * 0.2);
        cairo_line_to(c, cx + side * r * 0.85, cy - r * 1.15);
        cairo_line_to(c, cx + side * r * 0.35, cy - r * 1.25);
        cairo_line_to(c, cx - side * r * 0.25, cy - r * 0.35);
        cairo_close_path(c);
        SetRGB(c, side < 0 ? RGB{0.2, 0.45, 0.9} : RGB{0.9, 0.25, 0.3});
        cairo_fill_preserve(c);
        StrokeOutline(c, 1.5);
        cairo_new_path(c);
    }
    EllipsePath(c, cx, cy, r * 0.75, r * 0.75);
    FillLitRadial(c, col, cx, cy, r * 0.75);
    StrokeOutline(c, 2);
    cairo_new_path(c);
    EllipsePath(c, cx, cy, r * 0.52, r * 0.52);
    SetRGB(c, Darker(col, 0.2), 0.6);
    cairo_set_line_width(c, 1.4);
    cairo_stroke(c);
    StarPath(c, cx, cy, r * 0.38, r * 0.16, 5, -90);
    SetRGB(c, Lighter(col, 0.45));
    cairo_fill(c);
    cairo_restore(c);
    Gloss(c, cx - r * 0.7, cy - r * 0.7, r * 1.1, r * 0.9, 0.5);
}

void CoinIcon(cairo_t* c, double cx, double cy, double r) {
    const RGB gold{0.98, 0.80, 0.22};
    EllipsePath(c, cx, cy, r, r);
    FillLitRadial(c, gold, cx, cy, r);
    StrokeOutline(c, std::fmax(1.2, r * 0.16));
    cairo_new_path(c);
    EllipsePath(c, cx, cy, r * 0.68, r * 0.68);
    SetRGB(c, Darker(gold, 0.25), 0.9);
    cairo_set_line_width(c, std::fmax(1, r * 0.13));
    cairo_stroke(c);
    Gloss(c, cx - r * 0.8, cy - r * 0.9, r, r * 0.7, 0.5);
}

void PadlockIcon(cairo_t* c, double cx, double cy, double r) {
    cairo_save(c);
    cairo_translate(c, cx, cy);
    cairo_scale(c, r / 20, r / 20);
    cairo_new_path(c);
    cairo_arc(c, 0, -4, 9, M_PI, 2 * M_PI);
    cairo_line_to(c, 9, 2);
    SetRGB(c, Look::Outline);
    cairo_set_line_width(c, 7);
    cairo_stroke_preserve(c);
    SetRGB(c, {0.75, 0.75, 0.8});
    cairo_set_line_width(c, 3.6);
    cairo_stroke(c);
    cairo_move_to(c, -9, -4);
    cairo_line_to(c, -9, 2);
    SetRGB(c, Look::Outline);
    cairo_set_line_width(c, 7);
    cairo_stroke_preserve(c);
    SetRGB(c, {0.75, 0.75, 0.8});
    cairo_set_line_width(c, 3.6);
    cairo_stroke(c);
    RoundedRectPath(c, -14, -2, 28, 22, 5);
    FillLitRadial(c, {1.0, 0.78, 0.22}, 0, 8, 16);
    StrokeOutline(c, 2.4);
    cairo_new_path(c);
    EllipsePath(c, 0, 7, 3, 3);
    cairo_move_to(c, -1.5, 8);
    cairo_line_to(c, 1.5, 8);
    cairo_line_to(c, 2, 14);
    cairo_line_to(c, -2, 14);
    cairo_close_path(c);
    SetRGB(c, Look::Outline);
    cairo_fill(c);
    cairo_restore(c);
}

// ---------------------------------------------------------------------------------------------
// Heroes

namespace {
const RGB Skin{1.0, 0.85, 0.72};

void FaceFeatures(cairo_t* c, double x, double y, double r, double mood, bool lookLeft) {
    const double eyeDx = r * 0.36, eyeY = y + r * 0.02, look = lookLeft ? -r * 0.05 : r * 0.05;
    for (int side = -1; side <= 1; side += 2) {
        const double ex = x + side * eyeDx + look;
        if (mood >= 1.5) {  // surprised: round eyes
            EllipsePath(c, ex, eyeY, r * 0.15, r * 0.17);
        } else if (mood < -0.5) {  // sad: drooping eyes
            EllipsePath(c, ex, eyeY + r * 0.04, r * 0.12, r * 0.16);
        } else {
            EllipsePath(c, ex, eyeY, r * 0.13, r * 0.19);
        }
        SetRGB(c, {0.18, 0.10, 0.12});
        cairo_fill(c);
        EllipsePath(c, ex - r * 0.04, eyeY - r * 0.07, r * 0.05, r * 0.06);
        SetRGB(c, {1, 1, 1});
        cairo_fill(c);
        if (mood < -0.5) {  // sad brows
            cairo_move_to(c, ex - side * r * 0.16, eyeY - r * 0.30);
            cairo_line_to(c, ex + side * r * 0.12, eyeY - r * 0.22);
            SetRGB(c, {0.3, 0.15, 0.1});
            cairo_set_line_width(c, r * 0.06);
            cairo_stroke(c);
        }
        // Cheeks.
        EllipsePath(c, x + side * r * 0.55, y + r * 0.32, r * 0.14, r * 0.09);
        cairo_set_source_rgba(c, 1, 0.45, 0.45, 0.45);
        cairo_fill(c);
    }
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    if (mood >= 1.5) {
        EllipsePath(c, x + look, y + r * 0.42, r * 0.1, r * 0.13);
        SetRGB(c, {0.55, 0.15, 0.15});
        cairo_fill(c);
    } else if (mood < -0.5) {
        cairo_arc(c, x + look, y + r * 0.56, r * 0.16, M_PI * 1.15, M_PI * 1.85);
        SetRGB(c, {0.45, 0.15, 0.12});
        cairo_set_line_width(c, r * 0.07);
        cairo_stroke(c);
    } else if (mood > 0.5) {
        cairo_move_to(c, x - r * 0.22 + look, y + r * 0.30);
        cairo_curve_to(c, x - r * 0.1 + look, y + r * 0.58, x + r * 0.1 + look, y + r * 0.58, x + r * 0.22 + look,
                       y + r * 0.30);
        cairo_close_path(c);
        SetRGB(c, {0.60, 0.15, 0.15});
        cairo_fill_preserve(c);
        SetRGB(c, {0.35, 0.1, 0.08});
        cairo_set_line_width(c, r * 0.04);
        cairo_stroke(c);
    } else {
        cairo_arc(c, x + look, y + r * 0.24, r * 0.16, M_PI * 0.2, M_PI * 0.8);
        SetRGB(c, {0.45, 0.15, 0.12});
        cairo_set_line_width(c, r * 0.06);
        cairo_stroke(c);
    }
}

void Limb(cairo_t* c, double x0, double y0, double x1, double y1, double x2, double y2, double w, RGB col) {
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(c, x0, y0);
    QuadTo(c, x1, y1, x2, y2);
    SetRGB(c, Look::Outline);
    cairo_set_line_width(c, w + 3);
    cairo_stroke_preserve(c);
    SetRGB(c, col);
    cairo_set_line_width(c, w);
    cairo_stroke(c);
}

void Wand(cairo_t* c, double hx, double hy, double angle, double len) {
    const double ex = hx + std::cos(angle) * len, ey = hy + std::sin(angle) * len;
    Limb(c, hx - std::cos(angle) * 3, hy - std::sin(angle) * 3, (hx + ex) / 2, (hy + ey) / 2, ex, ey, 2.5,
         {0.95, 0.95, 1.0});
    Sparkle(c, ex, ey, len * 0.75, 0.8);
    StarPath(c, ex, ey, len * 0.32, len * 0.14, 5, -90);
    FillLitRadial(c, {1.0, 0.88, 0.25}, ex, ey, len * 0.32);
    StrokeOutline(c, 1.6);
    cairo_new_path(c);
}
}  // namespace

void DrawLuna(cairo_t* c, double cx, double cy, double scale, const Pose& pose) {
    cairo_save(c);
    cairo_translate(c, cx, cy);
    cairo_scale(c, pose.FaceLeft ? -scale : scale, scale);
    const bool left = false;  // mirrored by the transformation above
    // Wings: two translucent pairs behind the body, beating with the phase.
    const double beat = std::sin(pose.Wing * 2 * M_PI) * 0.35;
    for (int side = -1; side <= 1; side += 2) {
        for (int k = 0; k < 2; ++k) {
            cairo_save(c);
            cairo_translate(c, side * 4, -2 + k * 8);
            cairo_rotate(c, side * (k == 0 ? -0.55 - beat : 0.35 + beat * 0.6));
            const double len = k == 0 ? 30 : 20, wid = k == 0 ? 14 : 10;
            EllipsePath(c, side * len * 0.6, 0, len * 0.65, wid * 0.65);
            cairo_pattern_t* p = cairo_pattern_create_linear(0, -wid, side * len, wid);
            cairo_pattern_add_color_stop_rgba(p, 0, 0.80, 0.95, 1.0, 0.92);
            cairo_pattern_add_color_stop_rgba(p, 1, 0.62, 0.62, 1.0, 0.80);
            cairo_set_source(c, p);
            cairo_fill_preserve(c);
            cairo_pattern_destroy(p);
            cairo_set_source_rgba(c, 0.20, 0.25, 0.55, 0.95);
            cairo_set_line_width(c, 1.8);
            cairo_stroke(c);
            // A vein and a gleam on each wing.
            cairo_move_to(c, side * len * 0.1, 0);
            cairo_curve_to(c, side * len * 0.5, -wid * 0.15, side * len * 0.8, -wid * 0.1, side * len * 1.1, 0);
            cairo_set_source_rgba(c, 1, 1, 1, 0.8);
            cairo_set_line_width(c, 1.2);
            cairo_stroke(c);
            EllipsePath(c, side * len * 0.45, -wid * 0.25, len * 0.18, wid * 0.15);
            cairo_set_source_rgba(c, 1, 1, 1, 0.6);
            cairo_fill(c);
            cairo_restore(c);
        }
    }
    // Legs dangling under the dress.
    Limb(c, -4, 20, -6, 28, -5, 34, 3.6, Skin);
    Limb(c, 4, 20, 7, 27, 9, 32, 3.6, Skin);
    EllipsePath(c, -5, 35, 3.4, 2.4);
    EllipsePath(c, 9.5, 33, 3.4, 2.4);
    SetRGB(c, {0.95, 0.35, 0.55});
    cairo_fill_preserve(c);
    StrokeOutline(c, 1.2);
    cairo_new_path(c);
    // Dress: a petal skirt and a bodice.
    cairo_move_to(c, -6, -2);
    cairo_curve_to(c, -10, 6, -16, 14, -15, 22);
    cairo_curve_to(c, -8, 19, -5, 24, 0, 21);
    cairo_curve_to(c, 5, 24, 8, 19, 15, 22);
    cairo_curve_to(c, 16, 14, 10, 6, 6, -2);
    cairo_close_path(c);
    FillVertical(c, {1.0, 0.62, 0.80}, {0.90, 0.30, 0.58}, -2, 24);
    StrokeOutline(c, 1.8);
    cairo_new_path(c);
    RoundedRectPath(c, -6, -8, 12, 10, 4);
    FillVertical(c, {1.0, 0.70, 0.85}, {0.95, 0.45, 0.68}, -8, 2);
    StrokeOutline(c, 1.6);
    cairo_new_path(c);
    // Arms: the wand arm follows pose.Arm.
    const double ay = -4 - pose.Arm * 12;
    Limb(c, -5, -6, -12, -2, -14, 4, 3.2, Skin);
    Limb(c, 5, -6, 12, ay + 2, 15, ay - 2, 3.2, Skin);
    if (pose.Wand) Wand(c, 15, ay - 2, -1.0 - pose.Arm * 0.3, 16);
    // Head with lilac hair, a bun and a fringe.
    EllipsePath(c, 0, -30, 17, 15);
    FillLitRadial(c, {0.72, 0.52, 0.92}, 0, -30, 17);
    StrokeOutline(c, 1.8);
    cairo_new_path(c);
    EllipsePath(c, 3, -47, 7, 6);
    FillLitRadial(c, {0.72, 0.52, 0.92}, 3, -47, 7);
    StrokeOutline(c, 1.6);
    cairo_new_path(c);
    EllipsePath(c, 0, -24, 12.5, 12);
    FillLitRadial(c, Skin, 0, -24, 12.5);
    StrokeOutline(c, 1.6);
    cairo_new_path(c);
    cairo_move_to(c, -14, -26);
    cairo_curve_to(c, -12, -42, 10, -44, 15, -28);
    cairo_curve_to(c, 8, -34, 2, -30, -2, -34);
    cairo_curve_to(c, -6, -30, -10, -30, -14, -26);
    cairo_close_path(c);
    FillLitRadial(c, {0.78, 0.58, 0.96}, -2, -36, 14);
    StrokeOutline(c, 1.4);
    cairo_new_path(c);
    // Tiara star.
    StarPath(c, 6, -39, 4, 1.8, 5, -90);
    SetRGB(c, {1, 0.9, 0.3});
    cairo_fill_preserve(c);
    StrokeOutline(c, 1);
    cairo_new_path(c);
    FaceFeatures(c, 0, -22, 12, pose.Mood, left);
    cairo_restore(c);
}

void DrawDidoz(cairo_t* c, double cx, double feetY, double scale, const Pose& pose) {
    cairo_save(c);
    cairo_translate(c, cx, feetY);
    cairo_scale(c, pose.FaceLeft ? -scale : scale, scale);
    // Ground shadow.
    EllipsePath(c, 2, 0, 30, 6);
    cairo_set_source_rgba(c, 0, 0, 0, 0.2);
    cairo_fill(c);
    // Legs and boots.
    Limb(c, -8, -44, -9, -24, -10, -8, 7, Skin);
    Limb(c, 8, -44, 9, -24, 10, -8, 7, Skin);
    for (int side = -1; side <= 1; side += 2) {
        RoundedRectPath(c, side * 10 - 7 + side * 2, -12, 14, 12, 5);
        FillVertical(c, {0.55, 0.33, 0.18}, {0.38, 0.20, 0.10}, -12, 0);
        StrokeOutline(c, 1.8);
        cairo_new_path(c);
    }
    // Dress: green pinafore over a yellow shirt.
    cairo_move_to(c, -16, -92);
    cairo_curve_to(c, -20, -70, -28, -52, -30, -40);
    cairo_curve_to(c, -10, -34, 10, -34, 30, -40);
    cairo_curve_to(c, 28, -52, 20, -70, 16, -92);
    cairo_close_path(c);
    FillVertical(c, {0.45, 0.82, 0.35}, {0.20, 0.55, 0.22}, -92, -36);
    StrokeOutline(c, 2);
    cairo_new_path(c);
    // Pocket with a flower.
    RoundedRectPath(c, -8, -62, 16, 12, 3);
    SetRGB(c, {0.30, 0.65, 0.25});
    cairo_fill_preserve(c);
    StrokeOutline(c, 1.4);
    cairo_new_path(c);
    Flower(c, 0, -62, 5, {1.0, 0.55, 0.65});
    // Shirt shoulders.
    RoundedRectPath(c, -17, -98, 34, 14, 7);
    FillVertical(c, {1.0, 0.92, 0.45}, {0.95, 0.75, 0.20}, -98, -84);
    StrokeOutline(c, 1.8);
    cairo_new_path(c);
    // Arms.
    const double handY = -62 - pose.Arm * 66, handX = 24 + pose.Arm * 12;
    Limb(c, -15, -92, -24, -78, -24, -62, 6, Skin);
    Limb(c, 15, -92, 30 + pose.Arm * 6, -84 - pose.Arm * 16, handX, handY, 6, Skin);
    EllipsePath(c, -24, -60, 5, 5);
    EllipsePath(c, handX, handY - 1, 5, 5);
    FillLitRadial(c, Skin, 0, -60, 30);
    StrokeOutline(c, 1.6);
    cairo_new_path(c);
    // Pigtails behind the head.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(c, side * 18, -122);
        cairo_curve_to(c, side * 36, -118, side * 38, -100, side * 32, -88);
        cairo_curve_to(c, side * 28, -96, side * 24, -106, side * 16, -110);
        cairo_close_path(c);
        FillLitRadial(c, {0.80, 0.38, 0.16}, side * 28, -104, 18);
        StrokeOutline(c, 1.8);
        cairo_new_path(c);
        EllipsePath(c, side * 22, -114, 4, 4);
        SetRGB(c, {0.95, 0.3, 0.45});
        cairo_fill_preserve(c);
        StrokeOutline(c, 1.2);
        cairo_new_path(c);
    }
    // Head.
    EllipsePath(c, 0, -120, 23, 22);
    FillLitRadial(c, Skin, 0, -120, 23);
    StrokeOutline(c, 2);
    cairo_new_path(c);
    // Fringe.
    cairo_move_to(c, -22, -122);
    cairo_curve_to(c, -22, -146, 22, -146, 22, -122);
    cairo_curve_to(c, 14, -130, 6, -126, 2, -132);
    cairo_curve_to(c, -4, -126, -14, -128, -22, -122);
    cairo_close_path(c);
    FillLitRadial(c, {0.85, 0.42, 0.18}, -4, -136, 22);
    StrokeOutline(c, 1.8);
    cairo_new_path(c);
    // Straw hat with a red band.
    EllipsePath(c, 0, -138, 34, 8);
    FillVertical(c, {1.0, 0.90, 0.55}, {0.90, 0.70, 0.30}, -146, -130);
    StrokeOutline(c, 2);
    cairo_new_path(c);
    cairo_move_to(c, -17, -139);
    cairo_curve_to(c, -17, -162, 17, -162, 17, -139);
    cairo_close_path(c);
    FillVertical(c, {1.0, 0.92, 0.60}, {0.92, 0.74, 0.35}, -160, -139);
    StrokeOutline(c, 2);
    cairo_new_path(c);
    cairo_move_to(c, -17, -143);
    cairo_curve_to(c, -8, -146, 8, -146, 17, -143);
    cairo_line_to(c, 17, -139);
    cairo_curve_to(c, 8, -142, -8, -142, -17, -139);
    cairo_close_path(c);
    SetRGB(c, {0.90, 0.22, 0.25});
    cairo_fill(c);
    Flower(c, 12, -144, 5, {1.0, 0.95, 0.95});
    FaceFeatures(c, 0, -118, 21, pose.Mood, false);
    cairo_restore(c);
}

void SailBoat(cairo_t* c, double x, double y, double scale, double outline) {
    cairo_save(c);
    cairo_translate(c, x, y);
    if (scale != 1.0) cairo_scale(c, scale, scale);
    cairo_move_to(c, -34, 0);
    cairo_line_to(c, 34, 0);
    cairo_line_to(c, 24, 14);
    cairo_line_to(c, -24, 14);
    cairo_close_path(c);
    FillVertical(c, {0.85, 0.50, 0.25}, {0.60, 0.32, 0.14}, 0, 14);
    StrokeOutline(c, outline);
    cairo_new_path(c);
    cairo_move_to(c, 0, -2);
    cairo_line_to(c, 0, -60);
    cairo_line_to(c, 30, -8);
    cairo_close_path(c);
    FillVertical(c, {1, 1, 1}, {0.85, 0.88, 0.95}, -60, -2);
    StrokeOutline(c, outline);
    cairo_new_path(c);
    cairo_move_to(c, -3, -2);
    cairo_line_to(c, -3, -50);
    cairo_line_to(c, -26, -8);
    cairo_close_path(c);
    FillVertical(c, {1.0, 0.5, 0.45}, {0.9, 0.3, 0.3}, -50, -2);
    StrokeOutline(c, outline);
    cairo_new_path(c);
    cairo_restore(c);
}

}  // namespace Kit
