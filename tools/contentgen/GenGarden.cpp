// Didoz's garden island: the plain island itself, every object the shop sells (each drawn with
// its foot at the middle of the bottom edge, as the garden places it), the castle in six parts
// that stack in one frame, the shop window and its parts, the garden's buttons, panels and
// tube, Didoz's balloon, the small figures of the menu and the garden, and the item icons.
#include <cmath>
#include <functional>
#include <string>

#include "Art.h"
#include "BoardArt.h"
#include "Registry.h"
#include "UiKit.h"

namespace {

constexpr double Pi = M_PI;

const RGB Grass{0.50, 0.80, 0.30}, GrassDark{0.30, 0.60, 0.20}, Sand{0.98, 0.88, 0.62};
const RGB Stone{0.86, 0.82, 0.74}, StoneDark{0.62, 0.58, 0.52}, RoofRed{0.88, 0.26, 0.22};
const RGB Gold{1.0, 0.82, 0.22};

// The light is centred 0.3 r up and to the left, and its radius is 1.3 r rather than r because the
// far edge lies farther from that point. The path is emptied at the end so that the next shape
// starts fresh.
void Blob(cairo_t* c, double cx, double cy, double r, RGB col) {
    EllipsePath(c, cx, cy, r, r);
    FillLitRadial(c, col, cx - r * 0.3, cy - r * 0.3, r * 1.3);
    StrokeOutline(c, 2);
    cairo_new_path(c);
}

void GroundShadow(cairo_t* c, double cx, double cy, double rx, double ry) {
    EllipsePath(c, cx, cy, rx, ry);
    cairo_set_source_rgba(c, 0, 0, 0, 0.18);
    cairo_fill(c);
}

// x is the middle of the trunk and ground the y of its foot. The sides curve in from w / 2 + 2 to
// w / 4, so the oak's w of 44 gives a width of 48 at the foot and 22 at the top.
void Trunk(cairo_t* c, double x, double ground, double w, double h, RGB col = {0.60, 0.38, 0.20}) {
    cairo_new_path(c);
    cairo_move_to(c, x - w / 2 - 2, ground);
    cairo_curve_to(c, x - w / 2, ground - h * 0.4, x - w / 3, ground - h * 0.8, x - w / 4, ground - h);
    cairo_line_to(c, x + w / 4, ground - h);
    cairo_curve_to(c, x + w / 3, ground - h * 0.8, x + w / 2, ground - h * 0.4, x + w / 2 + 2, ground);
    cairo_close_path(c);
    FillVertical(c, Lighter(col, 0.1), Darker(col, 0.2), ground - h, ground);
    StrokeOutline(c, 2);
    cairo_new_path(c);
}

void Face(cairo_t* c, double cx, double cy, double s) {
    for (int e : {-1, 1}) {
        EllipsePath(c, cx + e * 8 * s, cy, 3.2 * s, 4.2 * s);
        SetRGB(c, Look::Outline);
        cairo_fill(c);
    }
    cairo_new_path(c);
    cairo_arc(c, cx, cy + 5 * s, 7 * s, 0.15 * Pi, 0.85 * Pi);
    cairo_set_line_width(c, 2.2 * s);
    SetRGB(c, Look::Outline);
    cairo_stroke(c);
}

// The drawing is made round the origin after a shift and a turn, the two sides as mirror images
// through side, and the body last to cover the place where the wings meet. The wings reach 14 s
// outward, so at s = 1.1 an untilted butterfly needs about 15 pixels on both sides.
void Butterfly(cairo_t* c, double cx, double cy, double s, RGB col, double tilt) {
    cairo_save(c);
    cairo_translate(c, cx, cy);
    cairo_rotate(c, tilt);
    for (int side : {-1, 1}) {
        EllipsePath(c, side * 7 * s, -4 * s, 7 * s, 8 * s);
        FillLitRadial(c, col, side * 5 * s, -7 * s, 10 * s);
        StrokeOutline(c, 1.4);
        cairo_new_path(c);
        EllipsePath(c, side * 5 * s, 6 * s, 5 * s, 5 * s);
        FillLitRadial(c, Lighter(col, 0.3), side * 4 * s, 4 * s, 6 * s);
        StrokeOutline(c, 1.4);
        cairo_new_path(c);
        EllipsePath(c, side * 7 * s, -5 * s, 2.2 * s, 2.2 * s);
        SetRGB(c, {1, 1, 1}, 0.8);
        cairo_fill(c);
    }
    EllipsePath(c, 0, 0, 2 * s, 9 * s);
    SetRGB(c, Look::Outline);
    cairo_fill(c);
    cairo_restore(c);
}

// ---- the shop's objects, each in a w x h picture with its foot at (w / 2, h) ----------------

struct Obj {
    // Serves both as the file name of the saved picture and as the key for Find, so a new name
    // here also has to be entered in IconOf and in the calls that look up castle parts.
    const char* Name;
    // Size of the picture in pixels. The six castle parts share 260 x 260, which is what lets them
    // be drawn over one another from the same origin.
    int W, H;
    // Expects the origin at the picture's top left corner and takes w and h, for which callers
    // pass the object's own W and H. Many drawings use fixed pixels as well, so other values would
    // not scale them; scale the context instead, as the icons do.
    std::function<void(cairo_t*, double w, double h)> Draw;
};

void CastleWall(cairo_t* c, double x, double y, double w, double h) {
    cairo_new_path(c);
    cairo_rectangle(c, x, y, w, h);
    FillVertical(c, Lighter(Stone, 0.1), StoneDark, y, y + h);
    StrokeOutline(c, 2.2);
    cairo_new_path(c);
    // Stone courses.
    cairo_set_line_width(c, 1);
    SetRGB(c, Darker(Stone, 0.25), 0.6);
    // Each line closes the course above it, and the joints are drawn upward from it by 14. A
    // remainder at the foot of the wall, below the last line, gets no joints.
    for (double yy = y + 14; yy < y + h - 2; yy += 14) {
        cairo_move_to(c, x + 2, yy);
        cairo_line_to(c, x + w - 2, yy);
        // The first line gives row 1 and a shift of 10, the second row 2 and no shift, and so on.
        // That is half the joint spacing of 20, so joints in neighbouring courses do not line up.
        const double off = (static_cast<int>((yy - y) / 14) % 2) * 10;
        for (double xx = x + 8 + off; xx < x + w - 4; xx += 20) {
            cairo_move_to(c, xx, yy);
            cairo_line_to(c, xx, yy - 14);
        }
    }
    // One stroke for the whole pattern: at 0.6 alpha, separate strokes would darken the places
    // where lines meet.
    cairo_stroke(c);
}

void Battlements(cairo_t* c, double x, double y, double w) {
    // The blocks are 11 wide at steps of 18, and the test lets the last one stand out a little. On
    // the wall from 44 with width 172 the tenth starts at 206 and ends at 217, one past the corner
    // at 216. They reach 1 into the wall so that no gap shows.
    for (double xx = x; xx + 10 <= x + w + 0.5; xx += 18) {
        cairo_new_path(c);
        cairo_rectangle(c, xx, y - 10, 11, 11);
        FillVertical(c, Lighter(Stone, 0.1), Stone, y - 10, y);
        StrokeOutline(c, 1.8);
    }
    cairo_new_path(c);
}

void Cone(cairo_t* c, double cx, double base, double w, double h, RGB col) {
    cairo_new_path(c);
    cairo_move_to(c, cx - w / 2 - 4, base);
    cairo_curve_to(c, cx - w / 3, base - h * 0.35, cx - w / 8, base - h * 0.75, cx, base - h);
    cairo_curve_to(c, cx + w / 8, base - h * 0.75, cx + w / 3, base - h * 0.35, cx + w / 2 + 4, base);
    cairo_close_path(c);
    FillVertical(c, Lighter(col, 0.15), Darker(col, 0.2), base - h, base);
    StrokeOutline(c, 2.2);
    cairo_new_path(c);
    Gloss(c, cx - w / 3, base - h * 0.8, w / 3, h * 0.6, 0.35);
}

// base and top are y values, so base is the larger. The cone starts 2 below the top to hide the
// wall's upper edge and has its tip at top - 50: for a top of 118 that is 68, where the poles of
// the side flags end.
void Tower(cairo_t* c, double cx, double base, double top) {
    cairo_new_path(c);
    cairo_rectangle(c, cx - 22, top, 44, base - top);
    FillVertical(c, Lighter(Stone, 0.15), StoneDark, top, base);
    StrokeOutline(c, 2.2);
    cairo_new_path(c);
    RoundedRectPath(c, cx - 6, top + 22, 12, 20, 6);
    SetRGB(c, {0.25, 0.20, 0.30});
    cairo_fill_preserve(c);
    StrokeOutline(c, 1.5);
    cairo_new_path(c);
    Cone(c, cx, top + 2, 50, 52, {0.30, 0.45, 0.85});
}

// Built once, on the first call, and constant from then on, so the pointers that Find returns stay
// valid. Order matters just for the sequence in which the pictures are saved; lookups go by name.
const std::vector<Obj>& Objects() {
    static const std::vector<Obj> all = {
        {"IslandRainbow", 700, 250, [](cairo_t* c, double w, double h) {
             const RGB bands[6] = {{0.95, 0.25, 0.25}, {1.0, 0.6, 0.15}, {1.0, 0.92, 0.25},
                                   {0.35, 0.8, 0.3}, {0.25, 0.55, 0.95}, {0.6, 0.35, 0.85}};
             for (int i = 0; i < 6; ++i) {
                 cairo_new_path(c);
                 cairo_arc(c, w / 2, h + 90, 420 - i * 14, Pi * 1.08, Pi * 1.92);
                 // As wide as the step between the radii, so the bands touch without overlapping;
                 // at 0.75 alpha an overlap would show as a line of mixed colour.
                 cairo_set_line_width(c, 14);
                 SetRGB(c, bands[i], 0.75);
                 cairo_stroke(c);
             }
         }},
        {"IslandPond", 180, 76, [](cairo_t* c, double w, double h) {
             EllipsePath(c, w / 2, h / 2, w / 2 - 4, h / 2 - 6);
             SetRGB(c, Sand);
             cairo_fill_preserve(c);
             StrokeOutline(c, 2);
             cairo_new_path(c);
             EllipsePath(c, w / 2, h / 2 + 1, w / 2 - 14, h / 2 - 13);
             FillVertical(c, {0.45, 0.80, 0.95}, {0.15, 0.45, 0.75}, 10, h - 10);
             cairo_new_path(c);
             for (int i = 0; i < 3; ++i) {
                 EllipsePath(c, 50 + i * 38, h / 2 - 4 + (i % 2) * 10, 10, 3);
                 SetRGB(c, {1, 1, 1}, 0.55);
                 cairo_fill(c);
             }
             // The pad, its flower and the x positions of the ripples are fixed pixels for the 180
             // x 76 picture and have to be moved by hand if its size changes.
             EllipsePath(c, 130, 44, 12, 6);
             SetRGB(c, {0.35, 0.70, 0.30});
             cairo_fill_preserve(c);
             StrokeOutline(c, 1.4);
             cairo_new_path(c);
             Flower(c, 133, 42, 5, {1.0, 0.7, 0.85});
         }},
        {"IslandPath", 130, 230, [](cairo_t* c, double w, double h) {
             // A sandy path from the castle gate down to the shore with a little wooden bridge.
             cairo_new_path(c);
             cairo_move_to(c, w / 2 - 14, 0);
             cairo_curve_to(c, w / 2 - 30, h * 0.4, w / 2 - 40, h * 0.7, w / 2 - 48, h);
             cairo_line_to(c, w / 2 + 48, h);
             cairo_curve_to(c, w / 2 + 40, h * 0.7, w / 2 + 30, h * 0.4, w / 2 + 14, 0);
             cairo_close_path(c);
             FillVertical(c, {0.93, 0.82, 0.58}, {0.88, 0.72, 0.46}, 0, h);
             StrokeOutline(c, 1.8);
             cairo_new_path(c);
             Kit::Rng rng(51);
             for (int i = 0; i < 16; ++i) {
                 // t drives height, size and spread together, so the stones grow towards the
                 // viewer. At the top their centres stay within 10 of the middle, at the bottom
                 // within 35, inside the path's half widths of 14 and 48.
                 const double t = rng.Next();
                 EllipsePath(c, w / 2 + rng.Range(-25, 25) * (0.4 + t), t * h, 4 + 3 * t, 2 + 1.5 * t);
                 SetRGB(c, {0.78, 0.62, 0.40}, 0.7);
                 cairo_fill(c);
             }
             for (int i = 0; i < 6; ++i) {
                 const double y = h * 0.58 + i * 8;
                 RoundedRectPath(c, w / 2 - 46, y, 92, 7, 2);
                 FillVertical(c, {0.75, 0.50, 0.28}, {0.55, 0.34, 0.16}, y, y + 7);
                 StrokeOutline(c, 1.2);
                 cairo_new_path(c);
             }
         }},
        {"IslandStones", 96, 42, [](cairo_t* c, double, double h) {
             for (int i = 0; i < 4; ++i) Rock(c, 14 + i * 22, h - 4 - (i % 2) * 6, 0.42 + 0.08 * (i % 3), {0.72, 0.72, 0.76});
         }},
        {"IslandBigTree", 170, 200, [](cairo_t* c, double w, double h) {
             RoundTree(c, w / 2, h - 4, 1.7, {0.25, 0.65, 0.25});
         }},
        {"IslandSakura", 130, 150, [](cairo_t* c, double w, double h) {
             RoundTree(c, w / 2, h - 4, 1.2, {1.0, 0.70, 0.82});
             Kit::Rng rng(7);
             for (int i = 0; i < 14; ++i) Flower(c, w / 2 + rng.Range(-45, 45), h - 70 - rng.Range(0, 60), 4, {1, 0.9, 0.95});
         }},
        {"IslandCastleBase", 260, 260, [](cairo_t* c, double w, double h) {
             GroundShadow(c, w / 2, h - 4, 118, 10);
             CastleWall(c, 80, 120, 100, h - 124);
             CastleWall(c, 44, 196, 172, h - 200);
             Battlements(c, 44, 196, 172);
             Battlements(c, 80, 120, 100);
             // The gate and two windows.
             cairo_new_path(c);
             cairo_move_to(c, w / 2 - 18, h - 4);
             cairo_line_to(c, w / 2 - 18, h - 34);
             // From Pi to 2 Pi the arc runs from the left over the top to the right, so cairo
             // joins it to both upright sides by itself. Its top is at h - 52, where the gradient
             // starts.
             cairo_arc(c, w / 2, h - 34, 18, Pi, 2 * Pi);
             cairo_line_to(c, w / 2 + 18, h - 4);
             cairo_close_path(c);
             FillVertical(c, {0.62, 0.38, 0.18}, {0.42, 0.24, 0.10}, h - 52, h);
             StrokeOutline(c, 2);
             for (int e : {-1, 1}) {
                 cairo_new_path(c);
                 RoundedRectPath(c, w / 2 + e * 26 - 6, 140, 12, 20, 6);
                 SetRGB(c, {0.25, 0.20, 0.30});
                 cairo_fill_preserve(c);
                 StrokeOutline(c, 1.5);
             }
             cairo_new_path(c);
         }},
        {"IslandCastleTowerL", 260, 260, [](cairo_t* c, double, double h) { Tower(c, 40, h - 6, 118); }},
        {"IslandCastleTowerR", 260, 260, [](cairo_t* c, double, double h) { Tower(c, 220, h - 6, 118); }},
        {"IslandCastleRoof", 260, 260, [](cairo_t* c, double w, double) { Cone(c, w / 2, 112, 110, 80, RoofRed); }},
        {"IslandCastleCrest", 260, 260, [](cairo_t* c, double w, double) {
             cairo_new_path(c);
             // The shield fills the free space on the keep between the windows, which end at y
             // 160, and the gate, which begins at 208: it runs from 166 to 206.
             cairo_move_to(c, w / 2 - 17, 166);
             cairo_line_to(c, w / 2 + 17, 166);
             cairo_line_to(c, w / 2 + 17, 184);
             cairo_curve_to(c, w / 2 + 17, 196, w / 2 + 6, 202, w / 2, 206);
             cairo_curve_to(c, w / 2 - 6, 202, w / 2 - 17, 196, w / 2 - 17, 184);
             cairo_close_path(c);
             FillLitRadial(c, Gold, w / 2 - 5, 174, 30);
             StrokeOutline(c, 2);
             cairo_new_path(c);
             StarPath(c, w / 2, 184, 10, 4.5, 5);
             SetRGB(c, RoofRed);
             cairo_fill_preserve(c);
             StrokeOutline(c, 1.2);
             cairo_new_path(c);
         }},
        {"IslandCastleFlags", 260, 260, [](cairo_t* c, double w, double) {
             // top is the tip of the pole and top + len its foot, and the feet have to meet the
             // roofs. The middle pole ends at 34, just below the main roof's tip at 32, and the
             // side poles at 68, right on the tips of the towers.
             auto flag = [c](double x, double top, double len, RGB col) {
                 cairo_new_path(c);
                 cairo_move_to(c, x, top + len);
                 cairo_line_to(c, x, top);
                 SetRGB(c, Look::Outline);
                 cairo_set_line_width(c, 2.4);
                 cairo_stroke(c);
                 cairo_move_to(c, x, top);
                 cairo_curve_to(c, x + 10, top - 3, x + 18, top + 6, x + 28, top + 3);
                 cairo_line_to(c, x + 24, top + 10);
                 cairo_line_to(c, x + 28, top + 17);
                 cairo_curve_to(c, x + 18, top + 20, x + 10, top + 11, x, top + 14);
                 cairo_close_path(c);
                 FillVertical(c, Lighter(col, 0.2), col, top, top + 18);
                 StrokeOutline(c, 1.6);
                 cairo_new_path(c);
             };
             flag(w / 2, 4, 30, {0.95, 0.30, 0.45});
             flag(40, 42, 26, {0.30, 0.55, 0.95});
             flag(220, 42, 26, {0.30, 0.55, 0.95});
         }},
        {"IslandPine", 84, 150, [](cairo_t* c, double w, double h) {
             GroundShadow(c, w / 2 + 4, h - 4, 26, 5);
             Trunk(c, w / 2, h - 4, 12, 30);
             for (int i = 0; i < 4; ++i) {
                 // A tier is 46 high but the next one starts just 28 above it, so the next covers
                 // its upper 18. The half width shrinks by 7 a tier, from 36 to 15.
                 const double base = h - 24 - i * 28, half = 36 - i * 7;
                 cairo_new_path(c);
                 cairo_move_to(c, w / 2 - half, base);
                 cairo_line_to(c, w / 2, base - 46);
                 cairo_line_to(c, w / 2 + half, base);
                 cairo_close_path(c);
                 FillVertical(c, {0.20, 0.55, 0.30}, {0.10, 0.36, 0.20}, base - 46, base);
                 StrokeOutline(c, 2);
             }
             cairo_new_path(c);
         }},
        {"IslandOak", 160, 178, [](cairo_t* c, double w, double h) {
             GroundShadow(c, w / 2 + 6, h - 4, 56, 8);
             Trunk(c, w / 2, h - 4, 44, 70, {0.55, 0.35, 0.18});
             const double bx[6] = {-46, -20, 14, 44, -30, 26}, by[6] = {-84, -112, -118, -86, -60, -62};
             const double br[6] = {30, 36, 38, 30, 26, 26};
             // The six circles form one path. The dark stroke goes round each of them, and the
             // fill then covers the part of it that lies inside the crown, so an outer rim of 2.2
             // remains and the circles read as one mass.
             for (int i = 0; i < 6; ++i) EllipsePath(c, w / 2 + bx[i], h + by[i], br[i], br[i]);
             SetRGB(c, Look::Outline);
             cairo_set_line_width(c, 4.4);
             cairo_stroke_preserve(c);
             FillLitRadial(c, {0.35, 0.62, 0.22}, w / 2 - 10, h - 110, 70);
             cairo_new_path(c);
             // The fairies' door and the friendly face in the trunk.
             Face(c, w / 2, h - 50, 1.0);
             RoundedRectPath(c, w / 2 - 8, h - 30, 16, 26, 8);
             SetRGB(c, {0.35, 0.20, 0.10});
             cairo_fill_preserve(c);
             StrokeOutline(c, 1.4);
             cairo_new_path(c);
         }},
        {"IslandFairies", 110, 70, [](cairo_t* c, double, double) {
             Pose p;
             DrawLuna(c, 28, 36, 0.42, p);
             p.Wing = 0.5;
             p.FaceLeft = true;
             DrawLuna(c, 82, 30, 0.36, p);
             Sparkle(c, 55, 14, 5);
             Sparkle(c, 8, 60, 4);
         }},
        {"IslandApple", 110, 124, [](cairo_t* c, double w, double h) {
             RoundTree(c, w / 2, h - 4, 1.05, {0.40, 0.72, 0.28}, true);
         }},
        {"IslandZigzag", 72, 140, [](cairo_t* c, double w, double h) {
             GroundShadow(c, w / 2, h - 4, 18, 4);
             cairo_new_path(c);
             cairo_move_to(c, w / 2, h - 4);
             // Offsets from the middle of the bottom edge, negative y being up. They serve twice,
             // as corners of the stem and as places for the five blobs, so the two stay together
             // when a bend is moved.
             const double pts[5][2] = {{-14, -30}, {12, -56}, {-12, -82}, {10, -104}, {0, -118}};
             for (auto& p : pts) cairo_line_to(c, w / 2 + p[0], h + p[1]);
             SetRGB(c, Look::Outline);
             cairo_set_line_width(c, 8);
             cairo_stroke_preserve(c);
             SetRGB(c, {0.62, 0.40, 0.22});
             cairo_set_line_width(c, 5);
             cairo_stroke(c);
             for (int i = 0; i < 5; ++i) Blob(c, w / 2 + pts[i][0], h + pts[i][1] - 4, 11 - i, {0.55, 0.80, 0.25});
         }},
        {"IslandStalk", 44, 136, [](cairo_t* c, double w, double h) {
             GroundShadow(c, w / 2, h - 4, 12, 3);
             cairo_new_path(c);
             RoundedRectPath(c, w / 2 - 7, 30, 14, h - 34, 7);
             FillVertical(c, {0.55, 0.80, 0.35}, {0.30, 0.55, 0.20}, 30, h);
             StrokeOutline(c, 2);
             cairo_new_path(c);
             Blob(c, w / 2, 26, 17, {0.95, 0.55, 0.20});
             Blob(c, w / 2 - 4, 22, 6, {1.0, 0.85, 0.40});
         }},
        {"IslandSpotted", 56, 124, [](cairo_t* c, double w, double h) {
             GroundShadow(c, w / 2, h - 4, 14, 3);
             cairo_new_path(c);
             RoundedRectPath(c, w / 2 - 8, 38, 16, h - 42, 8);
             FillVertical(c, {0.95, 0.90, 0.70}, {0.75, 0.68, 0.45}, 38, h);
             StrokeOutline(c, 2);
             cairo_new_path(c);
             EllipsePath(c, w / 2, 34, 26, 20);
             FillLitRadial(c, {0.65, 0.30, 0.75}, w / 2 - 8, 26, 30);
             StrokeOutline(c, 2);
             cairo_new_path(c);
             for (int i = 0; i < 5; ++i) {
                 EllipsePath(c, w / 2 - 14 + i * 7, 28 + (i % 2) * 10, 3.5, 3.5);
                 SetRGB(c, {1, 1, 1}, 0.9);
                 cairo_fill(c);
             }
         }},
        {"IslandPalm", 120, 160, [](cairo_t* c, double w, double h) { PalmTree(c, w / 2 - 14, h - 4, 1.15, 0.22); }},
        {"IslandBerryBush", 76, 52, [](cairo_t* c, double w, double h) {
             Bush(c, w / 2, h - 4, 1.0, {0.25, 0.55, 0.25});
             // A seed of its own keeps these berries where they are when other objects are added
             // or changed.
             Kit::Rng rng(3);
             for (int i = 0; i < 7; ++i) Blob(c, w / 2 + rng.Range(-24, 24), h - 14 - rng.Range(0, 20), 3.5, {0.45, 0.25, 0.75});
         }},
        {"IslandGoldenBush", 76, 52, [](cairo_t* c, double w, double h) {
             Bush(c, w / 2, h - 4, 1.0, {0.98, 0.80, 0.25});
             Sparkle(c, w / 2 + 14, h - 34, 4);
         }},
        {"IslandSunflowers", 64, 84, [](cairo_t* c, double w, double h) {
             for (int i = 0; i < 3; ++i) {
                 const double x = 14 + i * 18, top = 22 + (i % 2) * 14;
                 cairo_new_path(c);
                 cairo_move_to(c, x, h - 4);
                 cairo_line_to(c, x, top);
                 SetRGB(c, {0.30, 0.60, 0.20});
                 cairo_set_line_width(c, 3);
                 cairo_stroke(c);
                 for (int p = 0; p < 10; ++p) {
                     // Ten petals of radius 4 sit 8 from the middle and about 5 apart, so they
                     // overlap into a ring; the centre blob of radius 5.5 then covers their inner
                     // ends.
                     const double a = p * 2 * Pi / 10;
                     EllipsePath(c, x + std::cos(a) * 8, top + std::sin(a) * 8, 4, 4);
                     SetRGB(c, {1.0, 0.85, 0.15});
                     cairo_fill(c);
                 }
                 Blob(c, x, top, 5.5, {0.55, 0.32, 0.12});
             }
         }},
        {"IslandRedFlowers", 76, 42, [](cairo_t* c, double w, double h) {
             Bush(c, w / 2, h - 2, 0.8, {0.30, 0.62, 0.25});
             Kit::Rng rng(9);
             for (int i = 0; i < 7; ++i) Flower(c, w / 2 + rng.Range(-26, 26), h - 12 - rng.Range(0, 16), 6, {0.92, 0.15, 0.18});
         }},
        {"IslandPinkCharm", 64, 52, [](cairo_t* c, double, double h) {
             for (int i = 0; i < 3; ++i) Blob(c, 14 + i * 18, h - 16 - (i % 2) * 10, 12 - (i % 2) * 2, {1.0, 0.55, 0.80});
         }},
        {"IslandCacti", 64, 84, [](cairo_t* c, double w, double h) {
             GroundShadow(c, w / 2, h - 4, 22, 4);
             Blob(c, w / 2, h - 40, 22, {0.35, 0.70, 0.35});
             Blob(c, w / 2 - 16, h - 64, 12, {0.40, 0.75, 0.38});
             Blob(c, w / 2 + 14, h - 70, 10, {0.40, 0.75, 0.38});
             Flower(c, w / 2 + 14, h - 80, 5, {1.0, 0.45, 0.60});
         }},
        {"IslandMushrooms", 64, 44, [](cairo_t* c, double, double h) {
             for (int i = 0; i < 3; ++i) {
                 // The middle one gets 0.7 of the size. s scales stem, cap and spot upward from
                 // the foot at h - 3, so the smaller one still stands on the ground.
                 const double x = 14 + i * 18, s = 1.0 - (i % 2) * 0.3;
                 cairo_new_path(c);
                 RoundedRectPath(c, x - 4 * s, h - 20 * s - 3, 8 * s, 20 * s, 3);
                 SetRGB(c, {0.98, 0.95, 0.86});
                 cairo_fill_preserve(c);
                 StrokeOutline(c, 1.4);
                 cairo_new_path(c);
                 cairo_arc(c, x, h - 20 * s, 11 * s, Pi, 2 * Pi);
                 cairo_close_path(c);
                 FillLitRadial(c, {0.90, 0.20, 0.18}, x - 3, h - 26 * s, 14 * s);
                 StrokeOutline(c, 1.6);
                 cairo_new_path(c);
                 EllipsePath(c, x - 3 * s, h - 25 * s, 2.5 * s, 2.5 * s);
                 SetRGB(c, {1, 1, 1});
                 cairo_fill(c);
             }
         }},
        {"IslandBonsai", 56, 56, [](cairo_t* c, double w, double h) {
             cairo_new_path(c);
             cairo_move_to(c, w / 2 - 16, h - 16);
             cairo_line_to(c, w / 2 + 16, h - 16);
             cairo_line_to(c, w / 2 + 12, h - 3);
             cairo_line_to(c, w / 2 - 12, h - 3);
             cairo_close_path(c);
             FillVertical(c, {0.80, 0.45, 0.30}, {0.55, 0.28, 0.18}, h - 16, h);
             StrokeOutline(c, 1.6);
             Trunk(c, w / 2, h - 16, 6, 18);
             Blob(c, w / 2 - 10, h - 36, 9, {0.30, 0.60, 0.30});
             Blob(c, w / 2 + 9, h - 40, 10, {0.30, 0.60, 0.30});
         }},
        {"IslandPinkButterflies", 90, 56, [](cairo_t* c, double, double) {
             Butterfly(c, 22, 22, 1.1, {1.0, 0.45, 0.70}, -0.3);
             Butterfly(c, 64, 34, 0.9, {1.0, 0.60, 0.80}, 0.25);
         }},
        {"IslandBlueButterflies", 90, 56, [](cairo_t* c, double, double) {
             Butterfly(c, 24, 30, 1.0, {0.30, 0.55, 1.0}, 0.2);
             Butterfly(c, 66, 20, 1.1, {0.35, 0.75, 1.0}, -0.25);
         }},
    };
    return all;
}

// Compares the text of the names and returns null when none fits. The icon grid handles that case;
// the calls that name a castle part go straight to Draw, so those names must exist in Objects.
const Obj* Find(const std::string& name) {
    for (const Obj& o : Objects())
        if (name == o.Name) return &o;
    return nullptr;
}

// The picture of each item type in the shop's slots (types 1..29).
const char* const IconOf[30] = {"", "IslandPine", "IslandPalm", "IslandSakura", "IslandApple", "IslandBigTree",
                                "IslandBerryBush", "IslandGoldenBush", "IslandOak", "IslandStalk", "IslandZigzag",
                                "IslandRedFlowers", "IslandPinkCharm", "IslandSpotted", "IslandBonsai", "IslandMushrooms",
                                "IslandCacti", "IslandSunflowers", "IslandCastleBase", "IslandCastleRoof", "IslandPath",
                                "IslandCastleTowerL", "IslandCastleCrest", "IslandCastleFlags", "IslandStones",
                                "IslandPond", "IslandPinkButterflies", "IslandBlueButterflies", "IslandRainbow",
                                "IslandFairies"};

}  // namespace

// Writes the background first, then one picture for each object at its natural size. The
// background is painted from far to near, and what lies on the lawn is drawn inside a clip.
CONTENT_GENERATOR(GardenIsland) {
    const auto dir = ctx.Dir("Images/DidozIsland");
    {
        // The plain island as Didoz first shows it: grass, a sandy shore, the sea and the sky.
        Surface s(800, 600);
        cairo_t* c = s.C;
        SkyGradient(c, 800, 600, {0.50, 0.78, 0.98}, {0.85, 0.94, 1.0});
        SunGlow(c, 690, 70, 60);
        Cloud(c, 150, 70, 1.0);
        Cloud(c, 470, 46, 0.8, 0.9);
        // Sea, waves, dabs, pebbles and grass draw from this one stream in turn, so an extra draw
        // in one of them moves the later ones.
        Kit::Rng rng(2024);
        SeaBand(c, rng, 800, 200, 600, {0.45, 0.80, 0.95}, {0.15, 0.48, 0.75});
        WaveLines(c, rng, 0, 210, 800, 600, 40, 0.35);
        EllipsePath(c, 400, 392, 392, 168);
        SetRGB(c, Sand);
        cairo_fill_preserve(c);
        StrokeOutline(c, 3);
        cairo_new_path(c);
        // The lawn is smaller than the sand and centred 8 higher, so the beach is 24 deep in front
        // but 8 at the back, as if seen at a slant. The gradient's 232 and 536 are the lawn's top
        // and bottom.
        EllipsePath(c, 400, 384, 374, 152);
        FillVertical(c, Lighter(Grass, 0.15), GrassDark, 232, 536);
        StrokeOutline(c, 2);
        cairo_new_path(c);
        cairo_save(c);
        // The clip is 2 smaller than the lawn, so the stripes, paths, plot and tufts cannot run
        // over its outline. It stays in force until the restore before the hedge.
        EllipsePath(c, 400, 384, 372, 150);
        cairo_clip(c);
        // A freshly mown lawn: broad stripes across the island, lighter and darker by turns.
        for (int k = -8; k < 12; ++k) {
            cairo_new_path(c);
            // Stripes 32 wide at steps of 64: just the light ones are painted, and the bare lawn
            // between them makes the dark ones. They lean 120 to the left towards the front, hence
            // more steps to the right of the middle than to the left.
            const double x = 400 + k * 64;
            cairo_move_to(c, x, 220);
            cairo_line_to(c, x + 32, 220);
            cairo_line_to(c, x - 88, 560);
            cairo_line_to(c, x - 120, 560);
            cairo_close_path(c);
            cairo_set_source_rgba(c, 1, 1, 0.85, 0.07);
            cairo_fill(c);
        }
        PaintDabs(c, rng, 30, 236, 740, 300, 160, Lighter(Grass, 0.3), 0.18, 6, 20);
        // A footpath of trodden sand round the lawn, and the short way from the landing where
        // Didoz stands to the plot in the middle that waits for the castle.
        auto path = [&](double width, RGB col, double alpha) {
            cairo_new_path(c);
            EllipsePath(c, 400, 392, 300, 104);
            // Starts at the ring's lowest point, 392 + 104 = 496, and ends at 372, inside the
            // castle's plot, which is painted later and covers the end. Ring and way share one
            // stroke, so the see-through colour does not double where they meet.
            cairo_move_to(c, 400, 496);
            cairo_curve_to(c, 392, 460, 410, 420, 400, 372);
            SetRGB(c, col, alpha);
            cairo_set_line_width(c, width);
            cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(c);
        };
        // The wide dark pass goes first and the sand over it: 20 against 15 leaves a worn edge of
        // 2.5 on both sides.
        path(20, Darker(Sand, 0.35), 0.55);
        path(15, Sand, 0.95);
        for (int i = 0; i < 70; ++i) {  // pebbles in the sand
            const double a = i * 2 * M_PI / 70 + rng.Range(-0.02, 0.02);
            cairo_new_path(c);
            EllipsePath(c, 400 + 300 * std::cos(a) + rng.Range(-4, 4), 392 + 104 * std::sin(a) + rng.Range(-3, 3), 2.2,
                        1.5);
            SetRGB(c, Darker(Sand, 0.3), 0.7);
            cairo_fill(c);
        }
        // The castle's plot: raked earth in a ring of stones.
        cairo_new_path(c);
        EllipsePath(c, 400, 350, 92, 30);
        FillVertical(c, {0.62, 0.45, 0.30}, {0.48, 0.33, 0.20}, 320, 380);
        StrokeOutline(c, 2);
        for (int r = 0; r < 5; ++r) {
            cairo_new_path(c);
            cairo_move_to(c, 330 + r * 4, 338 + r * 6);
            cairo_line_to(c, 470 - r * 4, 338 + r * 6);
            SetRGB(c, {0.40, 0.27, 0.16}, 0.5);
            cairo_set_line_width(c, 1.5);
            cairo_stroke(c);
        }
        for (int i = 0; i < 22; ++i) {
            const double a = i * 2 * M_PI / 22;
            cairo_new_path(c);
            EllipsePath(c, 400 + 96 * std::cos(a), 350 + 33 * std::sin(a), 6, 4);
            FillLitRadial(c, {0.78, 0.76, 0.72}, 398 + 96 * std::cos(a), 348 + 33 * std::sin(a), 6);
            StrokeOutline(c, 1.2);
        }
        for (int i = 0; i < 40; ++i) GrassTuft(c, rng.Range(60, 740), rng.Range(260, 520), 0.6, GrassDark);
        // Ends the clip, since the hedge stands close to the lawn's edge and its bushes would be
        // cut off there.
        cairo_restore(c);
        // A low hedge of box along the lawn's edge, open where the footpath meets the landing.
        for (int i = 0; i < 64; ++i) {
            // Pi / 2 points to the front. The 64 bushes take 63 steps from 0.16 past it round to
            // 0.16 before it, so an opening of 0.32 radians stays, about 117 pixels between the
            // two end bushes at the radius of 366.
            const double a = M_PI / 2 + 0.16 + i * (2 * M_PI - 0.32) / 63;
            const double x = 400 + 366 * std::cos(a), y = 384 + 146 * std::sin(a);
            if (y < 250) continue;  // the far side lies behind the lawn, out of sight
            cairo_new_path(c);
            EllipsePath(c, x, y - 3, 11, 8);
            FillLitRadial(c, {0.22, 0.52, 0.20}, x - 3, y - 6, 11);
            StrokeOutline(c, 1.2);
        }
        SaveImage(s, dir, "IslandBG", true);
    }
    for (const Obj& o : Objects()) {
        // A fresh surface for each object, so colours, line widths or paths left by one drawing
        // cannot reach the next.
        Surface s(o.W, o.H);
        o.Draw(s.C, o.W, o.H);
        SaveImage(s, dir, o.Name);
    }
}

CONTENT_GENERATOR(GardenInterface) {
    const auto dir = ctx.Dir("Images");
    const RGB green{0.36, 0.75, 0.25}, orange{0.98, 0.60, 0.14}, blue{0.25, 0.55, 0.90};
    MakeButton(dir, "GardenBackButton", 104, 44, 1, 1, "n", "BACK", orange, 20);
    MakeButton(dir, "GardenShopButton", 92, 44, 1, 1, "n", "SHOP", green, 20);
    // The number before the quoted letters equals how many letters there are: 2 for "nd" here, 1
    // for the "n" of the other buttons. Keep the two in step.
    MakeButton(dir, "ShopBuyButton", 84, 32, 1, 2, "nd", "BUY", green, 17);
    MakeButton(dir, "ShopCloseButton", 34, 34, 1, 1, "n", "X", orange, 18);
    MakeButton(dir, "ShopScrollUp", 34, 40, 1, 1, "n", "^", blue, 20);
    MakeButton(dir, "ShopScrollDown", 34, 40, 1, 1, "n", "v", blue, 20);
    MakeButton(dir, "LevelSelGardenButton", 100, 36, 1, 1, "n", "GARDEN", green, 16);
    MakeButton(dir, "GardenVisitButton", 156, 36, 1, 1, "n", "VISIT GARDEN", green, 16);
    MakeButton(dir, "MenuTrophiesButton", 128, 34, 1, 1, "n", "TROPHIES", orange, 16);
    MakeButton(dir, "TrophyCabinetButton", 110, 40, 1, 1, "n", "BACK", orange, 20);
    {
        // The shop window: a wooden frame with a cream page for three slots and the money.
        Surface s(420, 500);
        WoodWindow(s.C, 4, 40, 412, 456);
        DeepField(s.C, 220, 440, 150, 36);
        TextLook look;
        look.Size = 15;
        DrawText(s.C, "YOUR MONEY", 140, 458, look);
        SaveImage(s, dir, "ShopWindow");
    }
    const char* tabNames[4] = {"TREES", "PLANTS", "CASTLE", "MAGIC"};
    const RGB tabCol[4] = {{0.40, 0.72, 0.30}, {0.95, 0.50, 0.60}, {0.62, 0.55, 0.85}, {0.30, 0.70, 0.90}};
    for (int p = 0; p < 4; ++p) {
        Surface s(112, 62);
        ButtonBody(s.C, 6, 6, 100, 52, tabCol[p], 14);
        TextLook look;
        look.Size = 17;
        DrawText(s.C, tabNames[p], 56, 30, look);
        SaveImage(s, dir, "ShopTab" + std::to_string(p + 1));
    }
    {
        Surface s(310, 92);
        InsetField(s.C, 2, 2, 306, 88, 12);
        SaveImage(s, dir, "ShopSlot");
    }
    Art::Grid(dir / "GardenItemIcons.png", 29, 1, 110, 62, [](cairo_t* c, int f) {
        // Item types count from 1 and frames from 0, hence f + 1: frame 0 shows the pine. Entry 0
        // of IconOf is a filler that is never asked for, and the 29 frames match types 1 to 29.
        const Obj* o = Find(IconOf[f + 1]);
        // An unknown name leaves its frame empty, so the other icons keep their places.
        if (!o) return;
        cairo_save(c);
        // Castle parts are drawn on the keep so that they read as parts of the castle.
        const bool castle = std::string(o->Name).rfind("IslandCastle", 0) == 0;
        // Ordinary objects are fitted into 104 x 58 by the tighter side, and small ones grow: the
        // pine, 84 x 150, gets 58 / 150 = 0.387, the stones, 96 x 42, get 1.083. Castle parts take
        // a fixed 0.3, independent of the cell.
        const double scale = castle ? 0.3 : std::min(104.0 / o->W, 58.0 / o->H);
        // Puts the object's foot at (55, 60), in the middle of the cell and 2 above its bottom
        // edge. It must come before the scale, as its numbers are cell pixels.
        cairo_translate(c, 55 - o->W * scale / 2, 60 - o->H * scale);
        cairo_scale(c, scale, scale);
        if (castle && std::string(o->Name) != "IslandCastleBase") {
            // The keep sets its own colours, so it is drawn into a group and then painted as a
            // whole at 0.35. That way its overlapping walls and gate do not show through one
            // another, and the part itself follows at full strength.
            cairo_push_group(c);
            Find("IslandCastleBase")->Draw(c, 260, 260);
            cairo_pop_group_to_source(c);
            cairo_paint_with_alpha(c, 0.35);
        }
        o->Draw(c, o->W, o->H);
        cairo_restore(c);
    });
    {
        // The money (its letters from x 52, middle line y 26) after a coin, the garden's share
        // (y 49) after a flower; as wide as "Garden 100%" needs.
        Surface s(214, 72);
        WoodWindowInner(s.C, 2, 2, 210, 68, 16, 8, PanelDeepTop, PanelDeepBottom);
        CoinIcon(s.C, 32, 26, 10);
        Flower(s.C, 32, 49, 10, {1.0, 0.55, 0.70});
        SaveImage(s, dir, "GardenMoneyPanel");
    }
    {
        Surface s(228, 70);
        WoodSign(s.C, 4, 6, 220, 58, "Didoz's Garden", 26);
        SaveImage(s, dir, "GardenTitle");
    }
    {
        Surface s(300, 31);
        RoundedRectPath(s.C, 2, 2, 296, 27, 13);
        FillVertical(s.C, {0.75, 0.55, 0.32}, {0.50, 0.32, 0.16}, 2, 29);
        StrokeOutline(s.C, 2);
        cairo_new_path(s.C);
        // The groove is 255 x 21 and GardenTubeFill is 251 x 19, so a filling centred in it leaves
        // 2 at the ends and 1 above and below. Change both sizes together.
        RoundedRectPath(s.C, 22, 5, 255, 21, 10);
        SetRGB(s.C, {0.15, 0.22, 0.18});
        cairo_fill(s.C);
        Flower(s.C, 12, 15, 6, {1.0, 0.55, 0.75});
        Flower(s.C, 288, 15, 6, {1.0, 0.85, 0.25});
        SaveImage(s, dir, "GardenTube");
    }
    {
        Surface s(251, 19);
        RoundedRectPath(s.C, 0, 0, 251, 19, 9);
        FillVertical(s.C, {0.70, 0.95, 0.45}, {0.25, 0.65, 0.20}, 0, 19);
        cairo_new_path(s.C);
        Gloss(s.C, 4, 1, 243, 8, 0.5);
        SaveImage(s, dir, "GardenTubeFill");
    }
    {
        // Didoz's balloon: white, round, its tail down to the left, towards her.
        Surface s(212, 92);
        cairo_t* c = s.C;
        // One outline around box and tail, so that no edge runs across the tail's root.
        const double L = 3, T = 3, R = 209, B = 77, r = 30;
        cairo_new_path(c);
        // The outline goes anticlockwise on the screen: out to the tail's tip at (48, 90), back to
        // the box, along the bottom, up the right side and round. Closing the path draws the last
        // stretch of the bottom, from x 33 to 60.
        cairo_move_to(c, 60, B);
        cairo_line_to(c, 48, 90);
        cairo_line_to(c, 82, B);
        cairo_line_to(c, R - r, B);
        // The outline runs against cairo's increasing angles, so the corners need the negative
        // arc; cairo_arc would take the other three quarters of the circle.
        cairo_arc_negative(c, R - r, B - r, r, Pi / 2, 0);
        cairo_line_to(c, R, T + r);
        cairo_arc_negative(c, R - r, T + r, r, 0, -Pi / 2);
        cairo_line_to(c, L + r, T);
        cairo_arc_negative(c, L + r, T + r, r, -Pi / 2, -Pi);
        cairo_line_to(c, L, B - r);
        cairo_arc_negative(c, L + r, B - r, r, Pi, Pi / 2);
        cairo_close_path(c);
        SetRGB(c, {1.0, 0.99, 0.95});
        cairo_fill_preserve(c);
        StrokeOutline(c, 2.4);
        SaveImage(s, dir, "DidozBalloon");
    }
    {
        // The small figures of the menu and the garden.
        Surface d(70, 110);
        Pose p;
        p.Arm = 0.6;
        DrawDidoz(d.C, 35, 108, 0.68, p);
        SaveImage(d, dir, "SmallDidoz");
        Surface l(56, 56);
        Pose q;
        q.FaceLeft = true;
        DrawLuna(l.C, 28, 30, 0.55, q);
        SaveImage(l, dir, "SmallLuna");
    }
    {
        Surface s(300, 110);
        WoodWindowInner(s.C, 2, 2, 296, 106, 18, 10, PanelDeepTop, PanelDeepBottom);
        SaveImage(s, dir, "PlantAnnounceWindow");
    }
    {
        Surface s(300, 60);
        WoodWindowInner(s.C, 2, 2, 296, 56, 14, 6, PanelDeepTop, PanelDeepBottom);
        SaveImage(s, dir, "TrophyToolTip");
    }
    {
        // The garden island on the map: a little island with Didoz's castle and a tree.
        Surface s(150, 120);
        cairo_t* c = s.C;
        EllipsePath(c, 75, 84, 70, 26);
        SetRGB(c, {1, 1, 1}, 0.25);
        cairo_fill(c);
        EllipsePath(c, 75, 80, 62, 22);
        SetRGB(c, {0.98, 0.88, 0.62});
        cairo_fill_preserve(c);
        StrokeOutline(c, 2);
        cairo_new_path(c);
        EllipsePath(c, 75, 76, 54, 16);
        FillVertical(c, {0.65, 0.90, 0.40}, {0.35, 0.65, 0.22}, 60, 92);
        cairo_new_path(c);
        cairo_save(c);
        // At 0.3 the castle's 260 frame is 78 wide and high. This puts its foot at (75, 78), on
        // the grass, and its top left corner at (36, 0).
        cairo_translate(c, 75 - 130 * 0.3, 78 - 260 * 0.3);
        cairo_scale(c, 0.3, 0.3);
        // The order is the stacking: the towers go over the base and the roof comes last. Passing
        // the same 260 x 260 to all four keeps the parts in register.
        for (const char* part : {"IslandCastleBase", "IslandCastleTowerL", "IslandCastleTowerR", "IslandCastleRoof"})
            Find(part)->Draw(c, 260, 260);
        cairo_restore(c);
        RoundTree(c, 28, 80, 0.38, {0.30, 0.68, 0.28});
        RoundTree(c, 122, 82, 0.32, {1.0, 0.70, 0.82});
        TextLook look;
        look.Size = 17;
        DrawText(s.C, "GARDEN", 75, 106, look);
        SaveImage(s, dir, "MapGardenButton");
    }
}
