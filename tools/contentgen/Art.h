#pragma once
// The motifs of the board and of play, drawn once here and reused by every picture that shows
// them: fruits, locker emblems, tools, flowers, the hammer, the spider, the fairy, glows and
// lettering. Every motif is drawn around a centre at a size in pixels, lit from the top left.

#include <cairo.h>

#include <filesystem>
#include <functional>
#include <string>

#include "Style.h"

namespace Art {

// Fruit kinds in frame order: 0 banana, 1 strawberry, 2 apple, 3 grape, 4 orange, 5 plum.
constexpr int FruitCount = 6;
RGB FruitColor(int kind);
// A fruit filling about `size` pixels around (cx, cy).
void Fruit(cairo_t* c, int kind, double cx, double cy, double size);
// The same fruit eaten by a worm: bitten, browned, with a core showing.
void EatenFruit(cairo_t* c, int kind, double cx, double cy, double size);
// The silhouette path of a fruit (for glows, shadows and tinted copies); no fill.
void FruitPath(cairo_t* c, int kind, double cx, double cy, double size);

// The board's locker colours: the shared hues, spread in brightness (red deep, blue mid,
// yellow light) so that they also differ for players who do not see the hues.
RGB LockerColour(int colour);
// Locker emblems: 0 star, 1 drop, 2 leaf (one per locker colour).
void EmblemPath(cairo_t* c, int colour, double cx, double cy, double size);
void Emblem(cairo_t* c, int colour, double cx, double cy, double size, double alpha = 1.0);

// Tools: 0 magic key, 1 broom, 2 aerosol. `angle` turns the tool (radians).
void Tool(cairo_t* c, int tool, double cx, double cy, double size, double angle = 0);
void Key(cairo_t* c, double cx, double cy, double size, double angle, double turn = 0);
void BroomTool(cairo_t* c, double cx, double cy, double size, double angle, double bristleBend = 0);
void AerosolCan(cairo_t* c, double cx, double cy, double size, double angle, double press = 0);
void HammerTool(cairo_t* c, double cx, double cy, double size, double angle);

// Flowers 0..5, each its own colour and petal shape.
void Flower(cairo_t* c, int index, double cx, double cy, double size, double open = 1.0);

// The spider: `legPhase` 0..1 moves the legs in a walking cycle; `squash` flattens it.
struct SpiderPose {
    double legPhase = 0;
    double bodyTilt = 0;   // radians
    double squash = 0;     // 0 normal .. 1 flat
    bool dizzy = false;    // crossed eyes and stars
    double threadLen = 0;  // a thread upward from the abdomen
    bool upsideDown = false;
};
void Spider(cairo_t* c, double cx, double cy, double size, const SpiderPose& pose);

// Soft radial glow of a colour (additive pictures use white or pale colours).
void Glow(cairo_t* c, double cx, double cy, double r, RGB col, double alpha);
// A four- or more pointed sparkle.
void Sparkle(cairo_t* c, double cx, double cy, double r, RGB col, double alpha, int points = 4, double rotDeg = -90);
// A soap bubble (rim, tint, highlights).
void Bubble(cairo_t* c, double cx, double cy, double r, RGB tint, double alpha = 1.0);
// Drop shadow of the current path: fills it in black at alpha after an offset (keeps nothing).
void PathShadow(cairo_t* c, std::function<void()> path, double dx, double dy, double alpha);

// Lettering in the game's rounded display face, outlined, centred on (cx, cy).
void Lettering(cairo_t* c, const std::string& text, double cx, double cy, double size, RGB fill, RGB fillBottom,
               double outline = 3.0, RGB outlineCol = Look::Outline, bool bold = false);
// A digit strip glyph: centred in the box, the given face.
void Digit(cairo_t* c, char ch, double x, double y, double w, double h, double size, RGB top, RGB bottom,
           double outline, const char* face = "Leckerli One");

// Writes a grid picture: cols x rows frames of fw x fh; `draw` paints frame i in its own
// coordinates (0..fw, 0..fh), clipped to the frame.
void Grid(const std::filesystem::path& file, int cols, int rows, int fw, int fh,
          const std::function<void(cairo_t*, int)>& draw);

// Deterministic noise for hand-made irregularity.
struct Rand {
    explicit Rand(unsigned seed) : s(seed * 2654435761u + 12345u) {}
    unsigned s;
    double Next() {
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / double(1u << 24);
    }
    double Range(double a, double b) { return a + (b - a) * Next(); }
};

}  // namespace Art
