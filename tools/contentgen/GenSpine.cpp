// Pictures of the start of the game: the two studio logos and their white backdrop, the
// splash screen (background, the game's logo sharp and blurred, the loading bar) and the
// dark spinning iris of the scene transition.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Paint.h"
#include "Registry.h"
#include "Style.h"

namespace {
// Draws every picture with cairo on a new Surface of fixed size and writes it out as JPEG or PNG.
// The three CONTENT_GENERATOR blocks at the end are the entry points: they pick the folder, make
// the Surface, hand it to a Draw function and save the result. The Draw functions share no state
// with each other, but within one picture the cairo context carries path, font, colour and line
// settings from shape to shape. That is why shapes are separated by cairo_new_path, and why
// temporary clips and transforms sit between cairo_save and cairo_restore. Painting runs from back
// to front, so the order of the calls decides what covers what.
constexpr double Pi = 3.14159265358979323846;

// ---- small helpers ------------------------------------------------------------------------

void Font(cairo_t* c, const char* family, double size, bool bold = true) {
    // The font is state of the context. CenteredTextPath and TextWidth measure with whatever was
    // chosen last, so call this before either of them.
    cairo_select_font_face(c, family, CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(c, size);
}

// Adds the text's outline as a path centred on (cx, baseline).
void CenteredTextPath(cairo_t* c, const std::string& text, double cx, double baseline) {
    cairo_text_extents_t e;
    cairo_text_extents(c, text.c_str(), &e);
    // Centres the visible ink and not the advance width. With a width of 100, a bearing of 4 and
    // cx 400 the pen starts at 346, so the ink runs from 350 to 450.
    cairo_move_to(c, cx - e.width / 2 - e.x_bearing, baseline);
    cairo_text_path(c, text.c_str());
}

// Gives the ink width in the current font, without the blank space at either side.
// DrawLoadingBarText uses it to shrink captions until they fit.
double TextWidth(cairo_t* c, const std::string& text) {
    cairo_text_extents_t e;
    cairo_text_extents(c, text.c_str(), &e);
    return e.width;
}

// Blurs the surface in place (three box passes each way approximate a gaussian).
void Blur(Surface& s, int radius) {
    // Pending cairo drawing must reach the pixel memory before the bytes are read directly. The
    // matching mark_dirty at the end tells cairo that they were changed behind its back.
    cairo_surface_flush(s.S);
    unsigned char* data = cairo_image_surface_get_data(s.S);
    const int stride = cairo_image_surface_get_stride(s.S);
    // One scratch line serves both rows and columns, so it is sized for the longer side with four
    // channels per pixel: 520 * 4 = 2080 entries for the 520 by 200 logo.
    std::vector<int> line(static_cast<std::size_t>(std::max(s.W, s.H)) * 4);
    for (int pass = 0; pass < 3; ++pass) {
        // A box blur can be split into two directions, so each pass averages along the columns
        // first and then along the rows.
        for (int horizontal = 0; horizontal < 2; ++horizontal) {
            const int n = horizontal ? s.W : s.H;
            const int lines = horizontal ? s.H : s.W;
            for (int l = 0; l < lines; ++l) {
                // Gives the address of pixel i on the current line. Along a row the step is 4
                // bytes; down a column it is the stride, which may be larger than the width times
                // 4 because cairo can pad rows.
                auto px = [&](int i) -> unsigned char* {
                    return horizontal ? data + l * stride + i * 4 : data + i * stride + l * 4;
                };
                // The results overwrite the pixels they come from, so the window has to read from
                // an untouched copy of the line.
                for (int i = 0; i < n; ++i)
                    for (int k = 0; k < 4; ++k) line[static_cast<std::size_t>(i * 4 + k)] = px(i)[k];
                for (int k = 0; k < 4; ++k) {
                    int sum = 0;
                    // Fills the window for pixel 0. Positions past the ends repeat the edge pixel,
                    // so with radius 5 the 11 samples are pixel 0 six times and pixels 1 to 5
                    // once.
                    for (int i = -radius; i <= radius; ++i) sum += line[static_cast<std::size_t>(std::clamp(i, 0, n - 1) * 4 + k)];
                    for (int i = 0; i < n; ++i) {
                        // The sum holds 2 * radius + 1 bytes, so the quotient stays within 0 to
                        // 255. The division rounds down.
                        px(i)[k] = static_cast<unsigned char>(sum / (2 * radius + 1));
                        // Moves the window one pixel on by dropping one sample and adding another,
                        // so the cost per pixel does not grow with the radius. With radius 5 and i
                        // = 10, pixel 5 leaves and pixel 16 enters.
                        const int out = std::clamp(i - radius, 0, n - 1), in = std::clamp(i + radius + 1, 0, n - 1);
                        sum += line[static_cast<std::size_t>(in * 4 + k)] - line[static_cast<std::size_t>(out * 4 + k)];
                    }
                }
            }
        }
    }
    cairo_surface_mark_dirty(s.S);
}

// x and y are the top left corner of the box that holds the cloud and w is its width; everything
// else scales from w. A width of 190 gives a height of about 80.
void Cloud(cairo_t* c, double x, double y, double w, double alpha) {
    const double h = w * 0.42;
    cairo_save(c);
    cairo_new_path(c);
    EllipsePath(c, x + w * 0.30, y + h * 0.62, w * 0.26, h * 0.36);
    EllipsePath(c, x + w * 0.52, y + h * 0.42, w * 0.26, h * 0.42);
    EllipsePath(c, x + w * 0.74, y + h * 0.62, w * 0.22, h * 0.32);
    EllipsePath(c, x + w * 0.50, y + h * 0.76, w * 0.40, h * 0.22);
    // The four puffs overlap and are filled as one path. The winding rule keeps the overlaps
    // solid, and the single fill keeps a see-through cloud equally dense where puffs meet.
    cairo_set_fill_rule(c, CAIRO_FILL_RULE_WINDING);
    FillVertical(c, {1, 1, 1}, {0.86, 0.92, 0.98}, y, y + h, alpha);
    cairo_new_path(c);
    cairo_restore(c);
}

// The base stands on (baseX, baseY) and lean moves the crown sideways. Since y grows downwards,
// the call with 250, 410, 130, -40 puts the crown at (210, 280). Trunk thickness and coconuts keep
// their pixel size at any height; the fronds grow with it.
void PalmTree(cairo_t* c, double baseX, double baseY, double height, double lean) {
    // Trunk: a curved, segmented band.
    const double topX = baseX + lean, topY = baseY - height;
    cairo_save(c);
    cairo_new_path(c);
    cairo_move_to(c, baseX - 9, baseY);
    // Up the left side and down the right side, so the closed band narrows from 18 pixels at the
    // ground to 8 at the crown.
    cairo_curve_to(c, baseX - 6, baseY - height * 0.5, topX - 10, topY + height * 0.25, topX - 4, topY);
    cairo_line_to(c, topX + 4, topY);
    cairo_curve_to(c, topX + 2, topY + height * 0.25, baseX + 6, baseY - height * 0.5, baseX + 9, baseY);
    cairo_close_path(c);
    FillVertical(c, {0.72, 0.50, 0.28}, {0.55, 0.35, 0.18}, topY, baseY);
    StrokeOutline(c, 2.0);
    cairo_new_path(c);
    SetRGB(c, Darker({0.55, 0.35, 0.18}, 0.25), 0.7);
    cairo_set_line_width(c, 1.5);
    for (int i = 1; i < 9; ++i) {
        const double t = i / 9.0;
        // Squaring t makes the marks follow the bend, which gathers in the upper trunk. With a
        // lean of 45 the shift is 5 a third of the way up and 20 at two thirds.
        const double px = baseX + (topX - baseX) * t * t, py = baseY - height * t;
        cairo_move_to(c, px - 7 + t * 3, py + 2);
        cairo_line_to(c, px + 7 - t * 3, py - 1);
    }
    cairo_stroke(c);
    // Fronds.
    const RGB leaf{0.30, 0.70, 0.22};
    for (int i = 0; i < 6; ++i) {
        // The angles come out as -170, -136, -102, -58, -24 and 10 degrees, where negative points
        // up. The extra 10 from the fourth frond on widens the gap at the top of the crown.
        const double a = (-170 + i * 34 + (i > 2 ? 10 : 0)) * Pi / 180;
        const double len = height * (0.55 + 0.08 * (i % 2));
        // The rise is flattened to 0.55 and every tip is lowered by a quarter of the length, so
        // the side fronds droop. At -170 degrees the tip ends about 0.15 of the length below the
        // crown, at -102 about 0.29 above it.
        const double ex = topX + std::cos(a) * len, ey = topY + std::sin(a) * len * 0.55 + len * 0.25;
        const double mx = topX + std::cos(a) * len * 0.5, my = topY + std::sin(a) * len * 0.5 - 12;
        cairo_new_path(c);
        cairo_move_to(c, topX, topY);
        cairo_curve_to(c, mx - 10 * std::sin(a), my - 12, ex, ey - 8, ex, ey);
        cairo_curve_to(c, ex - 4, ey + 6, mx + 8, my + 14, topX, topY + 4);
        cairo_close_path(c);
        FillVertical(c, Lighter(leaf, 0.25), Darker(leaf, 0.2), topY - 30, topY + len * 0.5);
        StrokeOutline(c, 1.8);
    }
    // Coconuts.
    for (int i = 0; i < 3; ++i) {
        // The nuts sit 6 pixels apart with the middle one 3 lower, and come after the fronds so
        // that they lie over their bases.
        cairo_new_path(c);
        EllipsePath(c, topX - 6 + i * 6, topY + 6 + (i % 2) * 3, 5.5, 5.5);
        FillLitRadial(c, {0.45, 0.28, 0.12}, topX - 6 + i * 6, topY + 6, 6);
        StrokeOutline(c, 1.2);
    }
    cairo_new_path(c);
    cairo_restore(c);
}

// ---- the studio logos ---------------------------------------------------------------------

// "Brightleaf Studio": a glossy green leaf in a sunny ring.
void DrawLogoBrightleaf(Surface& s) {
    cairo_t* c = s.C;
    // JPEG stores no transparency, so the whole surface gets an opaque white ground before
    // anything else.
    cairo_set_source_rgb(c, 1, 1, 1);
    cairo_paint(c);
    const double cx = 400, cy = 250;
    // Sun ring with rays.
    for (int i = 0; i < 16; ++i) {
        // Sixteen rays, 22.5 degrees apart. Each is a triangle about 20 pixels wide at radius 112
        // with its tip at 150; the disc drawn afterwards has the same radius of 112 and its
        // outline covers the bases.
        const double a = i * Pi / 8;
        cairo_new_path(c);
        cairo_move_to(c, cx + std::cos(a - 0.09) * 112, cy + std::sin(a - 0.09) * 112);
        cairo_line_to(c, cx + std::cos(a) * 150, cy + std::sin(a) * 150);
        cairo_line_to(c, cx + std::cos(a + 0.09) * 112, cy + std::sin(a + 0.09) * 112);
        cairo_close_path(c);
        // The gradient spans the whole sun and not the single ray, so the upper rays are pale
        // yellow and the lower ones orange.
        FillVertical(c, {1.0, 0.86, 0.30}, {0.98, 0.62, 0.16}, cy - 150, cy + 150);
        cairo_new_path(c);
    }
    EllipsePath(c, cx, cy, 112, 112);
    FillLitRadial(c, {0.99, 0.80, 0.22}, cx, cy, 112);
    StrokeOutline(c, 4);
    cairo_new_path(c);
    // The pale disc of radius 92 over the golden one of 112 leaves a ring 20 pixels wide.
    EllipsePath(c, cx, cy, 92, 92);
    FillLitRadial(c, {1.0, 0.97, 0.86}, cx, cy, 92);
    StrokeOutline(c, 3);
    cairo_new_path(c);
    // The leaf.
    cairo_save(c);
    cairo_translate(c, cx, cy + 4);
    // From here to the restore the leaf is drawn upright around its own origin; the rotation tips
    // it about 31 degrees anticlockwise.
    cairo_rotate(c, -0.55);
    cairo_new_path(c);
    cairo_move_to(c, 0, 70);
    cairo_curve_to(c, -70, 30, -55, -50, 0, -78);
    cairo_curve_to(c, 55, -50, 70, 30, 0, 70);
    cairo_close_path(c);
    FillLitRadial(c, {0.36, 0.75, 0.25}, -10, -15, 80);
    StrokeOutline(c, 4);
    cairo_new_path(c);
    // The midrib starts at 88, below the leaf's lower end at 70, so the last 18 pixels show as a
    // stalk.
    cairo_move_to(c, 0, 88);
    cairo_curve_to(c, 2, 30, -4, -20, 0, -62);
    SetRGB(c, Darker({0.36, 0.75, 0.25}, 0.45));
    cairo_set_line_width(c, 4);
    cairo_stroke(c);
    for (int i = 0; i < 4; ++i) {
        // Vein pairs start at 40, 16, -8 and -32 along the midrib, and their reach shrinks from 34
        // to 25 pixels towards the narrowing tip.
        const double y = 40 - i * 24;
        cairo_move_to(c, 0, y);
        cairo_curve_to(c, -14, y - 8, -26, y - 14, -34 + i * 3, y - 26);
        cairo_move_to(c, 0, y);
        cairo_curve_to(c, 14, y - 8, 26, y - 14, 34 - i * 3, y - 26);
    }
    cairo_set_line_width(c, 2.5);
    cairo_stroke(c);
    cairo_restore(c);
    // Comes after the restore so that the highlight lies level over the whole badge and does not
    // tilt with the leaf.
    Gloss(c, cx - 80, cy - 90, 160, 120, 0.45);
    // The name.
    Font(c, "Quicksand", 64);
    cairo_new_path(c);
    CenteredTextPath(c, "BRIGHTLEAF", cx, 470);
    cairo_set_line_width(c, 8);
    SetRGB(c, Look::Outline);
    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    // The stroke goes down first and keeps the path. The fill then hides its inner half, leaving 4
    // of the 8 pixels as an outline around unthinned letters.
    cairo_stroke_preserve(c);
    FillVertical(c, {0.48, 0.82, 0.30}, {0.20, 0.52, 0.16}, 420, 470);
    cairo_new_path(c);
    Font(c, "Quicksand", 30);
    cairo_set_source_rgb(c, 0.45, 0.36, 0.28);
    CenteredTextPath(c, "S T U D I O", cx, 520);
    cairo_fill(c);
}

// "Pocket Comet Games": a comet with a rainbow tail over a little planet.
void DrawLogoPocketComet(Surface& s) {
    cairo_t* c = s.C;
    cairo_set_source_rgb(c, 1, 1, 1);
    cairo_paint(c);
    const double px = 455, py = 270;
    // Tail: bands of colour sweeping in from the upper left.
    const RGB bands[5] = {{0.93, 0.30, 0.22}, {0.98, 0.60, 0.14}, {0.98, 0.82, 0.18}, {0.36, 0.75, 0.25}, {0.20, 0.62, 0.93}};
    for (int i = 0; i < 5; ++i) {
        // The offsets run from -26 to 26. They are scaled by 0.4 at the far end and 0.9 at the
        // planet, so the bands lie 5.2 pixels apart where the tail begins and 11.7 where it ends.
        const double off = (i - 2) * 13;
        cairo_new_path(c);
        cairo_move_to(c, 150, 140 + off * 0.4);
        // Every band ends inside the planet's radius of 92, so the planet painted next hides the
        // round caps.
        cairo_curve_to(c, 260, 130 + off, 360, 170 + off, px - 30, py - 55 + off * 0.9);
        cairo_set_line_width(c, 13);
        cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
        SetRGB(c, bands[i], 0.92);
        cairo_stroke(c);
    }
    // Planet with a ring.
    cairo_new_path(c);
    EllipsePath(c, px, py, 92, 92);
    FillLitRadial(c, {0.55, 0.42, 0.85}, px, py, 92);
    StrokeOutline(c, 4);
    cairo_new_path(c);
    for (int i = 0; i < 3; ++i) {
        EllipsePath(c, px - 40 + i * 38, py + 20 - i * 24, 12 - i * 2, 9 - i);
        FillVertical(c, {0.42, 0.30, 0.70}, {0.35, 0.24, 0.60}, py - 40, py + 40, 0.8);
        cairo_new_path(c);
    }
    Gloss(c, px - 80, py - 85, 150, 120, 0.5);
    cairo_save(c);
    cairo_translate(c, px, py);
    cairo_rotate(c, -0.32);
    cairo_scale(c, 1, 0.26);
    cairo_new_path(c);
    // Only the half from 0 to Pi is drawn, which is the lower half on screen. It crosses in front
    // of the planet, and the missing upper half reads as passing behind.
    cairo_arc(c, 0, 0, 150, 0, Pi);
    cairo_arc_negative(c, 0, 0, 118, Pi, 0);
    cairo_close_path(c);
    // Restoring before painting matters: the path keeps its flattened, tilted shape, while the
    // outline is stroked at an even width instead of being squashed to 0.26 vertically.
    cairo_restore(c);
    FillVertical(c, {1.0, 0.86, 0.40}, {0.92, 0.58, 0.18}, py - 40, py + 40);
    StrokeOutline(c, 3.5);
    cairo_new_path(c);
    // The comet's head: a bright star.
    StarPath(c, px - 52, py - 82, 34, 15, 5, -80);
    FillLitRadial(c, {1.0, 0.88, 0.30}, px - 52, py - 82, 34);
    StrokeOutline(c, 3.5);
    cairo_new_path(c);
    // The name.
    Font(c, "Leckerli One", 72, false);
    cairo_new_path(c);
    CenteredTextPath(c, "Pocket Comet", 400, 465);
    cairo_set_line_width(c, 9);
    SetRGB(c, Look::Outline);
    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(c);
    FillVertical(c, {0.70, 0.58, 0.98}, {0.40, 0.26, 0.75}, 410, 465);
    cairo_new_path(c);
    Font(c, "Quicksand", 30);
    cairo_set_source_rgb(c, 0.45, 0.36, 0.28);
    CenteredTextPath(c, "G  A  M  E  S", 400, 518);
    cairo_fill(c);
}

// ---- the splash screen --------------------------------------------------------------------

void DrawSplashBackground(Surface& s) {
    cairo_t* c = s.C;
    const RGB skyTop{0.30, 0.66, 0.96}, skyLow{0.80, 0.94, 1.0};
    cairo_rectangle(c, 0, 0, 800, 600);
    // The gradient ends at 360, the height of the horizon; the sea covers the rectangle below
    // that.
    FillVertical(c, skyTop, skyLow, 0, 360);
    cairo_new_path(c);
    // Sun glow at the upper right.
    cairo_pattern_t* glow = cairo_pattern_create_radial(660, 90, 10, 660, 90, 240);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 0.85, 0.95);
    cairo_pattern_add_color_stop_rgba(glow, 0.25, 1, 0.95, 0.65, 0.55);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.95, 0.7, 0);
    cairo_set_source(c, glow);
    // Painting the whole surface is harmless, because beyond radius 240 the gradient continues
    // with its last stop, which has alpha 0.
    cairo_paint(c);
    // The context holds its own reference to the source, so the pattern can be released here.
    cairo_pattern_destroy(glow);
    EllipsePath(c, 660, 90, 46, 46);
    FillLitRadial(c, {1.0, 0.90, 0.45}, 660, 90, 46);
    cairo_new_path(c);
    Cloud(c, 40, 60, 190, 0.95);
    Cloud(c, 250, 20, 120, 0.8);
    Cloud(c, 520, 150, 150, 0.85);
    Cloud(c, 690, 230, 110, 0.75);
    Cloud(c, 90, 250, 100, 0.7);
    // The sea, with a lighter band at the horizon.
    const double horizon = 360;
    cairo_rectangle(c, 0, horizon, 800, 240);
    FillVertical(c, {0.36, 0.80, 0.90}, {0.08, 0.42, 0.70}, horizon, 600);
    cairo_new_path(c);
    SetRGB(c, {1, 1, 1}, 0.35);
    cairo_set_line_width(c, 2);
    for (int row = 0; row < 9; ++row) {
        // The row spacing grows towards the viewer: the first rows lie at 372 and 383.2, while
        // rows 6 and 7 lie at 535.2 and 584.8.
        const double y = horizon + 12 + row * row * 3.2 + row * 8;
        for (int i = 0; i < 7; ++i) {
            // Scatters the ripples without random numbers. Row 1, ripple 6 gives 843, which wraps
            // to 23 and lands at x = 13.
            const double x = std::fmod(i * 131 + row * 57, 820) - 10;
            const double w = 16 + row * 4;
            cairo_move_to(c, x, y);
            cairo_curve_to(c, x + w * 0.3, y - 3, x + w * 0.7, y - 3, x + w, y);
        }
    }
    cairo_stroke(c);
    // The island: sand, grass hill, palms.
    cairo_new_path(c);
    SoftShadow(c, 150, 420, 520, 36, 18, 6, 0.12);
    cairo_move_to(c, 120, 430);
    cairo_curve_to(c, 200, 372, 600, 372, 690, 430);
    cairo_curve_to(c, 620, 460, 190, 462, 120, 430);
    cairo_close_path(c);
    FillVertical(c, {0.99, 0.92, 0.66}, {0.90, 0.74, 0.44}, 380, 460);
    StrokeOutline(c, 3);
    cairo_new_path(c);
    // Foam ring around the sand.
    cairo_move_to(c, 110, 434);
    // An open curve that starts and ends 10 pixels outside the sand, so the foam runs along the
    // near shore only.
    cairo_curve_to(c, 200, 470, 620, 468, 700, 434);
    SetRGB(c, {1, 1, 1}, 0.8);
    cairo_set_line_width(c, 5);
    cairo_stroke(c);
    const RGB* meadow = Look::Island[0];
    cairo_move_to(c, 200, 414);
    cairo_curve_to(c, 260, 300, 520, 290, 610, 414);
    cairo_curve_to(c, 500, 426, 300, 426, 200, 414);
    cairo_close_path(c);
    FillVertical(c, meadow[0], meadow[1], 300, 420);
    StrokeOutline(c, 3);
    cairo_new_path(c);
    Gloss(c, 260, 300, 260, 90, 0.35);
    // Flowers on the hill.
    const RGB petals[3] = {Look::Locker[0], Look::Locker[2], {1, 1, 1}};
    for (int i = 0; i < 11; ++i) {
        // The sine lifts the row of flowers along the curve of the hill: flower 0 sits at 392,
        // flower 5 at about 360 and flower 10 at about 390.
        const double fx = 250 + i * 31 + (i % 3) * 5, fy = 392 - std::sin(i * 0.31) * 40 + (i % 2) * 8;
        for (int p = 0; p < 5; ++p) {
            const double a = p * 2 * Pi / 5;
            EllipsePath(c, fx + std::cos(a) * 3.5, fy + std::sin(a) * 3.5, 3, 3);
        }
        SetRGB(c, petals[i % 3]);
        // cairo_fill empties the path, so the flower's centre and the next petals start afresh.
        cairo_fill(c);
        EllipsePath(c, fx, fy, 2, 2);
        SetRGB(c, {0.98, 0.70, 0.10});
        cairo_fill(c);
    }
    PalmTree(c, 250, 410, 130, -40);
    PalmTree(c, 575, 408, 150, 45);
    PalmTree(c, 620, 420, 95, 60);
    // A little hut of the island.
    cairo_new_path(c);
    // The wall spans 455 to 511. The roof overhangs it by 10 on both sides and overlaps its top by
    // 4, and roof peak and door share the middle at 483, so move all three together.
    RoundedRectPath(c, 455, 352, 56, 40, 4);
    FillVertical(c, {0.86, 0.62, 0.36}, {0.66, 0.42, 0.22}, 352, 392);
    StrokeOutline(c, 2.2);
    cairo_new_path(c);
    cairo_move_to(c, 445, 356);
    cairo_line_to(c, 483, 322);
    cairo_line_to(c, 521, 356);
    cairo_close_path(c);
    FillVertical(c, {0.98, 0.82, 0.40}, {0.85, 0.60, 0.20}, 322, 356);
    StrokeOutline(c, 2.2);
    cairo_new_path(c);
    RoundedRectPath(c, 476, 368, 14, 24, 3);
    SetRGB(c, Darker({0.66, 0.42, 0.22}, 0.4));
    cairo_fill(c);
}

// The game's logo: the name in a round, glossy display face with a fruit for the "O".
void DrawGameLogo(Surface& s) {
    cairo_t* c = s.C;
    const double cx = s.W / 2.0, base = 128;
    Font(c, "Leckerli One", 112, false);
    // Soft shadow.
    cairo_save(c);
    // Shifting the origin lets the shadow use the same text position as the letters. The restore
    // removes the shift before the real name is drawn.
    cairo_translate(c, 5, 7);
    CenteredTextPath(c, "Quintavo", cx, base);
    cairo_set_line_width(c, 16);
    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(c, 0.05, 0.10, 0.25, 0.35);
    cairo_stroke_preserve(c);
    cairo_fill(c);
    cairo_restore(c);
    // White outer rim, dark outline, warm gradient fill.
    cairo_new_path(c);
    CenteredTextPath(c, "Quintavo", cx, base);
    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    // One path is painted three times, from wide to narrow. The white stroke reaches 9 pixels
    // beyond the letters and the dark one 4, which leaves 5 pixels of white rim outside the dark
    // outline.
    cairo_set_line_width(c, 18);
    cairo_set_source_rgb(c, 1, 1, 1);
    cairo_stroke_preserve(c);
    cairo_set_line_width(c, 8);
    SetRGB(c, Look::Outline);
    cairo_stroke_preserve(c);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, base - 90, 0, base + 10);
    cairo_pattern_add_color_stop_rgb(fill, 0, 1.0, 0.93, 0.40);
    cairo_pattern_add_color_stop_rgb(fill, 0.5, 0.99, 0.66, 0.16);
    cairo_pattern_add_color_stop_rgb(fill, 1, 0.90, 0.34, 0.14);
    cairo_set_source(c, fill);
    cairo_fill_preserve(c);
    cairo_pattern_destroy(fill);
    // Gloss on the upper half of the letters.
    cairo_save(c);
    // The path kept by the last fill becomes the clip, so the rectangle down to y = 76 lightens
    // only the letters. The restore must follow, or the dots below would be clipped away.
    cairo_clip(c);
    cairo_rectangle(c, 0, 0, s.W, base - 52);
    cairo_set_source_rgba(c, 1, 1, 1, 0.35);
    cairo_fill(c);
    cairo_restore(c);
    cairo_new_path(c);
    // Five little fruit dots under the name: the five islands.
    const RGB dots[5] = {Look::Locker[0], {0.98, 0.60, 0.14}, Look::Locker[2], {0.36, 0.75, 0.25}, Look::Locker[1]};
    for (int i = 0; i < 5; ++i) {
        // On the 520 wide surface the centres are 164, 212, 260, 308 and 356, symmetric about the
        // middle.
        const double dx = cx - 96 + i * 48, dy = base + 36;
        EllipsePath(c, dx, dy, 15, 15);
        FillLitRadial(c, dots[i], dx, dy, 15);
        StrokeOutline(c, 3);
        cairo_new_path(c);
        Gloss(c, dx - 14, dy - 14, 28, 28, 0.7);
    }
}

void DrawLoadingBarBG(Surface& s) {
    cairo_t* c = s.C;
    SoftShadow(c, 4, 6, s.W - 10, s.H - 12, 22, 3, 0.3);
    // On the 314 by 64 surface the plate covers 4 to 308 and 4 to 56. The wider margin at the
    // right and bottom leaves room for the shadow.
    RoundedRectPath(c, 4, 4, s.W - 10, s.H - 12, 22);
    FillVertical(c, Lighter(Look::PanelWood, 0.25), Darker(Look::PanelWood, 0.15), 4, s.H - 8);
    StrokeOutline(c, 3);
    cairo_new_path(c);
    RoundedRectPath(c, 10, 9, s.W - 22, s.H - 22, 17);
    SetRGB(c, {1, 1, 1}, 0.18);
    cairo_set_line_width(c, 2);
    cairo_stroke(c);
    // The trough the fill runs in, at (22, 22).
    RoundedRectPath(c, 19, 19, 276, 26, 12);
    // The trough is 276 by 26 at (19, 19), so the 270 by 20 fill placed at (22, 22) has 3 pixels
    // of margin all round. These numbers do not follow the surface size; change them together with
    // the fill's size in spine_splash.
    FillVertical(c, {0.20, 0.12, 0.07}, {0.36, 0.23, 0.13}, 19, 45);
    StrokeOutline(c, 2);
    cairo_new_path(c);
    // Rivets.
    for (double x : {12.0, s.W - 16.0}) {
        // The rivets sit 2 pixels above the surface's middle, at 30, because that is the middle of
        // the plate.
        EllipsePath(c, x, s.H / 2.0 - 2, 3.5, 3.5);
        FillLitRadial(c, {0.98, 0.82, 0.40}, x, s.H / 2.0 - 2, 3.5);
        cairo_new_path(c);
    }
}

void DrawLoadingBarFill(Surface& s) {
    cairo_t* c = s.C;
    RoundedRectPath(c, 0, 0, s.W, s.H, s.H / 2.0);
    FillVertical(c, {0.62, 0.92, 0.35}, {0.22, 0.60, 0.14}, 0, s.H);
    cairo_new_path(c);
    // Diagonal candy stripes.
    cairo_save(c);
    RoundedRectPath(c, 0, 0, s.W, s.H, s.H / 2.0);
    // Without the clip the stripes would spill over the rounded ends.
    cairo_clip(c);
    SetRGB(c, {1, 1, 1}, 0.16);
    // The stripes are 9 wide with gaps of 9 and lean by the bar's height, which gives 45 degrees.
    // Starting at -20 lets the first one enter the top left corner of the 20 pixel high bar.
    for (int x = -20; x < s.W + 20; x += 18) {
        cairo_move_to(c, x, s.H);
        cairo_line_to(c, x + 9, s.H);
        cairo_line_to(c, x + 9 + s.H, 0);
        cairo_line_to(c, x + s.H, 0);
        cairo_close_path(c);
    }
    cairo_fill(c);
    cairo_restore(c);
}

void DrawLoadingBarGlass(Surface& s) {
    cairo_t* c = s.C;
    // The half pixel inset centres the one pixel line on whole pixels and keeps it inside the
    // surface.
    RoundedRectPath(c, 0.5, 0.5, s.W - 1, s.H - 1, s.H / 2.0);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, s.H);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 0.45, 1, 1, 1, 0.12);
    // Falling from 0.12 to nothing within a twentieth of the height gives the reflection a crisp
    // lower edge.
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.10);
    cairo_set_source(c, p);
    cairo_fill_preserve(c);
    cairo_pattern_destroy(p);
    SetRGB(c, {1, 1, 1}, 0.35);
    cairo_set_line_width(c, 1);
    cairo_stroke(c);
}

void DrawLoadingBarText(Surface& s) {
    cairo_t* c = s.C;
    // The picture holds two frames, one above the other: 18 pixels each at a height of 36, with
    // baselines at 14 and 32.
    const int fh = s.H / 2;
    const char* captions[2] = {"LOADING...", "CLICK TO PLAY"};
    for (int f = 0; f < 2; ++f) {
        // The loop below may have left a smaller font from the previous caption, so each one
        // starts again at 15. It shrinks by halves until 4 pixels stay free on both sides, or
        // stops at 8 even if the text is still too wide.
        Font(c, "Dosis", 15);
        double size = 15;
        while (TextWidth(c, captions[f]) > s.W - 8 && size > 8) Font(c, "Dosis", size -= 0.5);
        const double baseline = f * fh + fh - 4;
        cairo_new_path(c);
        CenteredTextPath(c, captions[f], s.W / 2.0, baseline);
        cairo_set_line_width(c, 3);
        cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
        SetRGB(c, Look::Outline, 0.9);
        cairo_stroke_preserve(c);
        cairo_set_source_rgb(c, 1, 1, 1);
        cairo_fill(c);
    }
}

// ---- the transition -----------------------------------------------------------------------

// A dark field with a small clear eye in the middle whose edge is cut by curved blades, so
// that the turning iris reads as a shutter closing.
void DrawTransDark(Surface& s) {
    cairo_t* c = s.C;
    const double cx = s.W / 2.0, cy = s.H / 2.0;
    const double hole = 16;  // at the darkest moment (scale 2) the spinner covers this eye
    cairo_rectangle(c, 0, 0, s.W, s.H);
    // The outer radius of 0.72 times the width, about 367 at 510 pixels, reaches past the corners,
    // which lie about 361 from the centre.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, hole, cx, cy, s.W * 0.72);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.14, 0.10, 0.26);
    cairo_pattern_add_color_stop_rgb(p, 0.25, 0.07, 0.05, 0.15);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.03, 0.02, 0.07);
    cairo_set_source(c, p);
    cairo_fill(c);
    cairo_pattern_destroy(p);
    // Spiral blade lines running out from the eye.
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 8; ++i) {
        const double a0 = i * Pi / 4;
        cairo_new_path(c);
        for (int k = 0; k <= 40; ++k) {
            const double t = k / 40.0;
            // While the radius grows from 16 to 296.5 the angle turns by 1.6 radians, roughly a
            // quarter turn, which bends the line into a spiral.
            const double r = hole + t * (s.W * 0.55);
            const double a = a0 + t * 1.6;
            if (k == 0) cairo_move_to(c, cx + std::cos(a) * r, cy + std::sin(a) * r);
            else cairo_line_to(c, cx + std::cos(a) * r, cy + std::sin(a) * r);
        }
        cairo_set_line_width(c, 2.5);
        cairo_set_source_rgba(c, 0.45, 0.36, 0.70, 0.35);
        cairo_stroke(c);
    }
    // The clear eye, with a soft edge.
    cairo_set_operator(c, CAIRO_OPERATOR_DEST_OUT);
    cairo_pattern_t* eye = cairo_pattern_create_radial(cx, cy, 0, cx, cy, hole + 6);
    cairo_pattern_add_color_stop_rgba(eye, 0, 0, 0, 0, 1);
    // Erases fully out to radius 16, which is 0.73 of the way, then fades out by radius 22.
    cairo_pattern_add_color_stop_rgba(eye, hole / (hole + 6), 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(eye, 1, 0, 0, 0, 0);
    cairo_set_source(c, eye);
    EllipsePath(c, cx, cy, hole + 6, hole + 6);
    cairo_fill(c);
    cairo_pattern_destroy(eye);
    // The operator is context state; left as it was, further drawing would erase instead of paint.
    cairo_set_operator(c, CAIRO_OPERATOR_OVER);
}

// A golden swirl that turns over the middle of the iris: five tapering arms around a small
// gem. It grows with the iris, so its arms are slim and a little see-through, and at the
// darkest moment it covers the iris's eye.
void DrawTransSpin(Surface& s) {
    cairo_t* c = s.C;
    // The 4 pixels taken off R leave room for the outline at the tips; at a width of 170, R is 81.
    const double cx = s.W / 2.0, cy = s.H / 2.0, R = s.W / 2.0 - 4;
    const RGB gold{0.99, 0.80, 0.26};
    // A soft violet glow behind the arms closes the eye.
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, R * 0.62);
    cairo_pattern_add_color_stop_rgba(glow, 0, 0.10, 0.07, 0.20, 1.0);
    cairo_pattern_add_color_stop_rgba(glow, 0.7, 0.10, 0.07, 0.20, 0.9);
    cairo_pattern_add_color_stop_rgba(glow, 1, 0.10, 0.07, 0.20, 0.0);
    cairo_set_source(c, glow);
    EllipsePath(c, cx, cy, R * 0.62, R * 0.62);
    cairo_fill(c);
    cairo_pattern_destroy(glow);
    for (int i = 0; i < 5; ++i) {
        const double a0 = i * 2 * Pi / 5;
        cairo_new_path(c);
        const int steps = 30;
        for (int k = 0; k <= steps; ++k) {
            const double t = k / static_cast<double>(steps);
            const double r = R * (0.18 + 0.82 * t);
            const double a = a0 + t * 2.0;
            // This is half the arm's angle, so the real width also depends on r: about 5 pixels at
            // the root, 9.6 halfway and 3 at the tip.
            const double w = 0.16 * (1 - t) + 0.02;  // taper
            if (k == 0) cairo_move_to(c, cx + std::cos(a - w) * r, cy + std::sin(a - w) * r);
            else cairo_line_to(c, cx + std::cos(a - w) * r, cy + std::sin(a - w) * r);
        }
        // Returns along the other edge from tip to root, so that the closed path is a simple
        // strip. Its formulas must match those of the first loop, or the two edges no longer
        // belong together.
        for (int k = steps; k >= 0; --k) {
            const double t = k / static_cast<double>(steps);
            const double r = R * (0.18 + 0.82 * t);
            const double a = a0 + t * 2.0;
            const double w = 0.16 * (1 - t) + 0.02;
            cairo_line_to(c, cx + std::cos(a + w) * r, cy + std::sin(a + w) * r);
        }
        cairo_close_path(c);
        FillLitRadial(c, i % 2 ? gold : Lighter(gold, 0.25), cx, cy, R, 0.88);
        StrokeOutline(c, 1.5, Darker(gold, 0.55));
    }
    cairo_new_path(c);
    StarPath(c, cx, cy, R * 0.24, R * 0.12, 5);
    FillLitRadial(c, {1.0, 0.93, 0.62}, cx, cy, R * 0.24);
    StrokeOutline(c, 2, Darker(gold, 0.55));
    cairo_new_path(c);
}
}  // namespace

CONTENT_GENERATOR(spine_logos) {
    const fs::path logo = ctx.Dir("Images/Logo");
    {
        // Every picture has its own block, so its Surface is gone before the next one is made.
        Surface s(400, 300);
        cairo_set_source_rgb(s.C, 1, 1, 1);
        cairo_paint(s.C);
        SaveJpeg(s, logo / "WhiteRect.jpg", 95);
    }
    {
        Surface s(800, 600);
        DrawLogoBrightleaf(s);
        SaveJpeg(s, logo / "CompanyLogo1.jpg", 92);
    }
    {
        Surface s(800, 600);
        DrawLogoPocketComet(s);
        SaveJpeg(s, logo / "CompanyLogo2.jpg", 92);
    }
}

CONTENT_GENERATOR(spine_splash) {
    const fs::path splash = ctx.Dir("Images/Splash");
    {
        Surface s(800, 600);
        DrawSplashBackground(s);
        SavePng(s, splash / "SplashBG.png");
    }
    {
        Surface s(520, 200);
        DrawGameLogo(s);
        SavePng(s, splash / "SplashQuintavoLogo.png");
        // Works in place on the finished logo, so the sharp picture has to be saved first. Sharing
        // the surface gives both pictures the same size and position, which lets them be laid over
        // each other.
        Blur(s, 5);
        SavePng(s, splash / "SplashQuintavoLogoBlur.png");
    }
    {
        Surface s(314, 64);
        DrawLoadingBarBG(s);
        SavePng(s, splash / "LoadingBarBG.png");
    }
    {
        Surface s(270, 20);
        DrawLoadingBarFill(s);
        SavePng(s, splash / "LoadingBarFill.png");
    }
    {
        Surface s(268, 20);
        DrawLoadingBarGlass(s);
        SavePng(s, splash / "LoadingBarGlass.png");
    }
    {
        Surface s(128, 36);
        DrawLoadingBarText(s);
        SavePng(s, splash / "LoadingBarText.png");
    }
}

CONTENT_GENERATOR(spine_transition) {
    const fs::path images = ctx.Dir("Images");
    {
        Surface s(510, 510);
        DrawTransDark(s);
        SavePng(s, images / "TransDark.png");
    }
    {
        Surface s(170, 170);
        DrawTransSpin(s);
        SavePng(s, images / "TransSpin.png");
    }
}
