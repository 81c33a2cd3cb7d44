#pragma once
// Locker drawings shared by the board pictures, the preview and the tutorial icons.
#include <cairo.h>

namespace BoardArt {
// The locker's door (45 x 47) with its colour's emblem, top-left at (ox, oy).
void Door(cairo_t* c, int colour, double ox, double oy);
// A closed locker in a 52 x 50 box (front face at (7, 0)).
void ClosedLocker(cairo_t* c, int colour);
// Luna seen from the front, hovering, her chest at (cx, cy); 1.0 is her size on the board.
void LunaFront(cairo_t* c, double cx, double cy, double scale);
}  // namespace BoardArt
