#pragma once
// The shared look of every generated picture: a bright, friendly cartoon style with soft
// gradients, dark rounded outlines, a gentle highlight from the top left and soft shadows.
// Generators use these helpers so that board, windows and screens read as one game.

#include <cairo.h>

struct RGB {
    double r, g, b;
};

namespace Look {
// Outline colour for every shape (a warm, very dark brown rather than black).
constexpr RGB Outline{0.20, 0.11, 0.06};
constexpr double OutlineWidth = 2.0;  // at 1:1 for board-sized pictures
// The three locker colours (hue and brightness differ; each has its own emblem).
constexpr RGB Locker[3] = {{0.93, 0.30, 0.22},   // 0 red, emblem: star
                           {0.20, 0.62, 0.93},   // 1 blue, emblem: drop
                           {0.98, 0.82, 0.18}};  // 2 yellow, emblem: leaf
// Window and panel wood/cream colours.
constexpr RGB PanelCream{0.99, 0.93, 0.76};
constexpr RGB PanelWood{0.66, 0.40, 0.20};
constexpr RGB ButtonGreen{0.36, 0.75, 0.25};
constexpr RGB ButtonOrange{0.98, 0.60, 0.14};
constexpr RGB TextDark{0.25, 0.14, 0.07};
// Island palettes: meadow, beach, jungle, lagoon, savanna (light, mid, dark).
constexpr RGB Island[5][3] = {
    {{0.72, 0.92, 0.45}, {0.38, 0.74, 0.25}, {0.18, 0.46, 0.14}},
    {{0.99, 0.90, 0.62}, {0.40, 0.78, 0.90}, {0.12, 0.47, 0.70}},
    {{0.55, 0.85, 0.40}, {0.12, 0.55, 0.28}, {0.05, 0.30, 0.16}},
    {{0.60, 0.93, 0.90}, {0.18, 0.65, 0.75}, {0.06, 0.35, 0.50}},
    {{0.99, 0.82, 0.50}, {0.88, 0.60, 0.25}, {0.55, 0.32, 0.12}},
};
}  // namespace Look

RGB Mix(RGB a, RGB b, double t);       // a..b
RGB Lighter(RGB c, double amount);     // towards white
RGB Darker(RGB c, double amount);      // towards black
void SetRGB(cairo_t* c, RGB col, double alpha = 1.0);

// Paths (no fill, no stroke).
void RoundedRectPath(cairo_t* c, double x, double y, double w, double h, double r);
void EllipsePath(cairo_t* c, double cx, double cy, double rx, double ry);
void StarPath(cairo_t* c, double cx, double cy, double rOuter, double rInner, int points, double rotDeg = -90);

// Fills the current path with a vertical gradient from top colour to bottom colour (keeps path).
void FillVertical(cairo_t* c, RGB top, RGB bottom, double y0, double y1, double alpha = 1.0);
// Fills the current path with a radial gradient lit from the top left (keeps path).
void FillLitRadial(cairo_t* c, RGB col, double cx, double cy, double radius, double alpha = 1.0);
// Strokes the current path with the dark outline (keeps path).
void StrokeOutline(cairo_t* c, double width = Look::OutlineWidth, RGB col = Look::Outline);
// A soft glossy highlight: a white ellipse fading out, in the upper left of the box.
void Gloss(cairo_t* c, double x, double y, double w, double h, double strength = 0.55);
// A soft shadow of a rounded box, drawn before the box (offset down-right, blurred edges).
void SoftShadow(cairo_t* c, double x, double y, double w, double h, double r, double offset = 3,
                double alpha = 0.35);
