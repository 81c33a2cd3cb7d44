// Tools in the hand, captions and medals of play, and Luna's tutorial: the balloon, its close
// button, the lesson icons, the object icons and the click-here pointer.
#include <cmath>
#include <string>

#include "Art.h"
#include "BoardArt.h"
#include "Registry.h"

namespace {

// Draws picture sheets into the Images folder: tools carried by the pointer, captions and medals,
// and the tutorial's balloon, pointer, lesson pictures and object icons. Each generator passes
// Art::Grid a path, a grid shape, a cell size and a lambda that paints one frame, chosen by the
// frame number it receives. That number is the contract: switch cases, array indexes and caption
// texts depend on it, so reordering frames changes which picture sits where in a sheet. The
// helpers in the unnamed namespace paint at coordinates given by the caller; Medal, for one,
// serves both the result medals and the last lesson picture.
constexpr double Pi = M_PI;

// Passes Art::Lettering the middle of a w by h area, so w and h must be the cell size given to
// Art::Grid: a 240 x 56 cell puts the text at (120, 28).
void Caption(cairo_t* c, const std::string& s, double w, double h, double size, RGB top, RGB bottom) {
    Art::Lettering(c, s, w / 2, h / 2, size, top, bottom, 3.2);
}

// Paints back to front: a translucent black disc shifted by (1.5, 2.5) as the shadow, the lit disc
// over it, then the gloss across the disc's bounding square.
void Plate(cairo_t* c, double cx, double cy, double r, RGB col) {
    cairo_new_path(c);
    cairo_arc(c, cx + 1.5, cy + 2.5, r, 0, 2 * Pi);
    cairo_set_source_rgba(c, 0, 0, 0, 0.25);
    cairo_fill(c);
    cairo_new_path(c);
    cairo_arc(c, cx, cy, r, 0, 2 * Pi);
    FillLitRadial(c, col, cx, cy, r);
    StrokeOutline(c, 2.2);
    cairo_new_path(c);
    Gloss(c, cx - r, cy - r, 2 * r, 2 * r, 0.45);
}

// The shaft stops 4 units short of (x1, y1) and the head's tip goes 2 beyond it, so the head hides
// the shaft's round end. From (74, 16) to (100, 16) the angle is 0: the shaft ends at x = 96, the
// tip is at 102 and the back corners are (93, 21) and (93, 11). The head keeps this size whatever
// w is. The round line cap stays set on c afterwards.
void Arrow(cairo_t* c, double x0, double y0, double x1, double y1, RGB col, double w = 3) {
    const double a = std::atan2(y1 - y0, x1 - x0);
    cairo_new_path(c);
    cairo_move_to(c, x0, y0);
    cairo_line_to(c, x1 - 4 * std::cos(a), y1 - 4 * std::sin(a));
    SetRGB(c, Look::Outline);
    // The dark stroke is 2.4 wider than the coloured one, which leaves a 1.2 rim on both sides.
    // The path is preserved so that the second stroke follows exactly the same line.
    cairo_set_line_width(c, w + 2.4);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(c);
    SetRGB(c, col);
    cairo_set_line_width(c, w);
    cairo_stroke(c);
    cairo_new_path(c);
    cairo_move_to(c, x1 + 2 * std::cos(a), y1 + 2 * std::sin(a));
    cairo_line_to(c, x1 - 7 * std::cos(a) - 5 * std::sin(a), y1 - 7 * std::sin(a) + 5 * std::cos(a));
    cairo_line_to(c, x1 - 7 * std::cos(a) + 5 * std::sin(a), y1 - 7 * std::sin(a) - 5 * std::cos(a));
    cairo_close_path(c);
    SetRGB(c, col);
    cairo_fill_preserve(c);
    StrokeOutline(c, 1.2);
}

// The translation comes before the scale, so x and y are in the caller's units and are not shrunk
// with the locker. Save and restore keep the change of matrix from reaching whatever is drawn
// next.
void MiniLocker(cairo_t* c, int colour, double x, double y, double scale) {
    cairo_save(c);
    cairo_translate(c, x, y);
    cairo_scale(c, scale, scale);
    BoardArt::ClosedLocker(c, colour);
    cairo_restore(c);
}

// m indexes the colour tables unchecked and must be 0, 1 or 2. All measures follow r: the ribbon
// starts 1.72 r above the centre, so with r = 36 and cy = 68 it begins near y = 6 and the disc
// ends at y = 104, inside the 110-high result cell.
void Medal(cairo_t* c, int m, double cx, double cy, double r) {
    const RGB metal[3] = {{0.85, 0.52, 0.28}, {0.80, 0.84, 0.90}, {1.0, 0.80, 0.20}};
    const RGB ribbon[3] = {{0.30, 0.55, 0.90}, {0.90, 0.25, 0.30}, {0.25, 0.70, 0.35}};
    // ribbon tails
    for (int s = -1; s <= 1; s += 2) {
        cairo_new_path(c);
        // s mirrors the strip about the medal's middle. The lower ends cross slightly over the
        // centre line and stop 0.4 r above the centre, where the disc painted afterwards covers
        // them.
        cairo_move_to(c, cx + s * r * 0.11, cy - r - r * 0.72);
        cairo_line_to(c, cx + s * r * 0.55, cy - r - r * 0.72);
        cairo_line_to(c, cx + s * r * 0.28, cy - r * 0.4);
        cairo_line_to(c, cx - s * r * 0.11, cy - r * 0.4);
        cairo_close_path(c);
        FillVertical(c, Lighter(ribbon[m], 0.2), Darker(ribbon[m], 0.2), cy - r - r * 0.72, cy);
        StrokeOutline(c, 1.8);
    }
    cairo_new_path(c);
    cairo_arc(c, cx + 2, cy + 3, r, 0, 2 * Pi);
    cairo_set_source_rgba(c, 0, 0, 0, 0.3);
    cairo_fill(c);
    cairo_new_path(c);
    cairo_arc(c, cx, cy, r, 0, 2 * Pi);
    FillLitRadial(c, metal[m], cx, cy, r);
    StrokeOutline(c, 2.4);
    cairo_new_path(c);
    cairo_arc(c, cx, cy, r * 0.78, 0, 2 * Pi);
    SetRGB(c, Darker(metal[m], 0.35), 0.8);
    cairo_set_line_width(c, 1.6);
    cairo_stroke(c);
    // one, two or three stars tell the medals apart without colour
    const int stars = m + 1;
    for (int k = 0; k < stars; ++k) {
        // Centres the row of stars with a spacing of half a radius. The 2.0 keeps the division
        // fractional: two stars get offsets -0.5 and 0.5, where integer division would give 0 and
        // 1 and push the pair to the right.
        const double sx = cx + (k - (stars - 1) / 2.0) * r * 0.5;
        // Only the middle one of three stars is raised, which turns the row into a shallow arc;
        // the others sit just below the centre.
        const double sy = cy + (stars == 3 && k == 1 ? -r * 0.12 : r * 0.05);
        cairo_new_path(c);
        StarPath(c, sx, sy, r * (stars == 1 ? 0.45 : 0.3), r * (stars == 1 ? 0.2 : 0.13), 5);
        FillLitRadial(c, Lighter(metal[m], 0.5), sx, sy, r * 0.3);
        StrokeOutline(c, 1.4, Darker(metal[m], 0.6));
    }
    cairo_new_path(c);
    Gloss(c, cx - r, cy - r, 2 * r, 2 * r, 0.6);
}

}  // namespace

CONTENT_GENERATOR(CarriedTools) {
    const auto dir = ctx.Dir("Images");
    // The key's tip sits at (1, 10) of its picture (the pointer); it turns in the lock.
    Art::Grid(dir / "MagicKey.png", 3, 1, 48, 48, [](cairo_t* c, int f) {
        // the key points up-left; its tip (18 units from the motif's centre) is on the pointer
        const double a = 1.25 * Pi, size = 40, tipX = 4, tipY = 11;
        // Works back from the wanted tip to the key's centre. At 225 degrees both cosine and sine
        // are about -0.707, so the centre lies 12.7 right of and below the tip, near (16.7, 23.7).
        // Changing size or a moves the centre and leaves the tip in place.
        const double cx = tipX - 18 * size / 40 * std::cos(a), cy = tipY - 18 * size / 40 * std::sin(a);
        Art::Key(c, cx, cy, size, a, f * 0.9);
        if (f == 2) Art::Sparkle(c, 6, 10, 7, {1, 1, 0.7}, 1, 4);
    });
    // The broom's bristles end at (3, 38); it sweeps through four frames.
    Art::Grid(dir / "Broom.png", 4, 1, 56, 56, [](cairo_t* c, int f) {
        // Frames 1 and 3 share both bend and turn, so playing the four frames in a loop swings the
        // broom out and back without a jump.
        const double bend[4] = {-3, 0, 3, 0};
        const double rot[4] = {0.58, 0.66, 0.74, 0.66};
        Art::BroomTool(c, 24, 22, 50, rot[f], bend[f]);
    });
    // The can's nozzle is at (16, 8): frames A..D press it, E and F spray.
    Art::Grid(dir / "Aerosol.png", 6, 1, 44, 60, [](cairo_t* c, int f) {
        // The press grows by thirds over frames 0 to 3 (0, 0.33, 0.67, 1) and is held at 1 for the
        // two spray frames.
        const double press = std::min(1.0, f / 3.0);
        if (f >= 4) {
            // the mist leaves the nozzle in puffs that alternate between the two spray frames
            for (int k = 0; k < 5; ++k) {
                // The puffs head up and to the left, 135 degrees from the x axis, with a side step
                // of -0.18, 0 or 0.18. Adding f to k shifts that pattern by one puff between
                // frames 4 and 5.
                const double a = -Pi * 0.75 + ((k + f) % 3 - 1) * 0.18;
                // Distances run from 4 to 20 in frame 4 and from 6 to 22 in frame 5. Together with
                // the faster growing radius, this makes the mist appear to spread outwards.
                const double d = 4 + k * 4 + (f - 4) * 2;
                Art::Glow(c, 16 + d * std::cos(a), 8 + d * std::sin(a), 3 + k * (f == 4 ? 0.8 : 1.3), {0.8, 1, 0.95},
                          0.85);
            }
        }
        // Painted after the mist, so the can covers any puff that overlaps it.
        Art::AerosolCan(c, 20, 30, 42, -0.15, press);
    });
}

CONTENT_GENERATOR(PlayCaptions) {
    const auto dir = ctx.Dir("Images");
    const RGB warm{1.0, 0.97, 0.75}, warmLo{1.0, 0.62, 0.15};
    Art::Grid(dir / "ComboText.png", 1, 5, 240, 56, [&](cairo_t* c, int f) {
        // Frames 0 to 3 read "Match 4!" to "Match 7!". Frame 4 holds the longer double match text,
        // which is lettered at size 32 instead of 36.
        const std::string s = f < 4 ? "Match " + std::to_string(f + 4) + "!" : "Double Match!";
        Caption(c, s, 240, 56, f < 4 ? 36 : 32, warm, warmLo);
    });
    Art::Grid(dir / "ComboTextFruitRain.png", 1, 1, 260, 64, [&](cairo_t* c, int) {
        Caption(c, "Fruit Rain!", 260, 64, 40, {0.85, 1.0, 1.0}, {0.30, 0.65, 1.0});
    });
    // A warm badge with white lettering: it reads on the result window's deep blue field.
    Art::Grid(dir / "NewBestTimeText.png", 1, 1, 110, 28, [&](cairo_t* c, int) {
        cairo_new_path(c);
        // The corner radius of 12 is half the height of 24, so the badge's ends are full half
        // circles. The 2 units left around it make room for the outline.
        RoundedRectPath(c, 2, 2, 106, 24, 12);
        FillVertical(c, {1.0, 0.62, 0.22}, {0.88, 0.30, 0.14}, 2, 26);
        StrokeOutline(c, 1.8);
        cairo_new_path(c);
        Caption(c, "New Best!", 110, 28, 19, {1.0, 1.0, 1.0}, {1.0, 0.93, 0.75});
    });
    Art::Grid(dir / "Paused.png", 1, 1, 176, 60, [&](cairo_t* c, int) {
        cairo_new_path(c);
        RoundedRectPath(c, 4, 6, 168, 48, 22);
        // A translucent dark panel goes under the word, so that the light lettering keeps its
        // contrast over whatever lies behind it.
        cairo_set_source_rgba(c, 0.1, 0.08, 0.2, 0.55);
        cairo_fill(c);
        Caption(c, "Paused", 176, 60, 36, {1, 1, 1}, {0.75, 0.85, 1.0});
    });
    // 0 bronze, 1 silver, 2 gold (one, two, three stars).
    Art::Grid(dir / "ResultMedals.png", 1, 3, 96, 110, [](cairo_t* c, int m) { Medal(c, m, 48, 68, 36); });
}

CONTENT_GENERATOR(TutorialBalloon) {
    const auto dir = ctx.Dir("Images");
    const RGB paper{1.0, 0.99, 0.94}, edge = Look::Outline;
    // 240 x 25 frames: 0 top (its edge in the first 11 rows), 1 one text line, 2 and 3 the
    // bottom (edge in its first 10 rows) with the tail to the right or to the left.
    Art::Grid(dir / "LunaBalloon.png", 1, 4, 240, 25, [&](cairo_t* c, int f) {
        const double L = 2, R = 238;
        cairo_set_line_width(c, 2);
        if (f == 0) {
            cairo_new_path(c);
            // The shape is 40 high in a 25-high frame, so its bottom edge and lower corners fall
            // outside. What remains is a top edge with two open sides that continue into the text
            // line frame.
            RoundedRectPath(c, L, 1, R - L, 40, 10);
            SetRGB(c, paper);
            cairo_fill_preserve(c);
            SetRGB(c, edge);
            cairo_stroke(c);
            return;
        }
        if (f == 1) {
            cairo_new_path(c);
            // The paper and the side lines overshoot the frame by 1 at top and bottom, and only
            // the sides are stroked. Copies of this frame can therefore be stacked for several
            // text lines without a seam or a line across.
            cairo_rectangle(c, L, -1, R - L, 27);
            SetRGB(c, paper);
            cairo_fill(c);
            cairo_new_path(c);
            cairo_move_to(c, L, -1);
            cairo_line_to(c, L, 26);
            cairo_move_to(c, R, -1);
            cairo_line_to(c, R, 26);
            SetRGB(c, edge);
            cairo_stroke(c);
            return;
        }
        const bool right = f == 2;
        // tx is the middle of the tail's 18-wide root: 200 for the right tail, 40 for the left
        // one. The tip leans 16 further out, to x = 216 or 24, and ends at y = 24 in the last row.
        const double tx = right ? R - 38 : 40;
        cairo_new_path(c);
        // The outline starts and ends above the frame and is left open. Filling closes it by
        // itself, while stroking does not, so no line appears where this piece meets the text line
        // above.
        cairo_move_to(c, L, -20);
        cairo_line_to(c, L, 0);
        // Runs with falling angles, from the left side (pi) to the bottom (pi / 2), which rounds
        // the corner outwards. The matching arc at the right continues from pi / 2 to 0.
        cairo_arc_negative(c, L + 9, 0, 9, Pi, Pi / 2);
        cairo_line_to(c, tx - 9, 9);
        cairo_line_to(c, tx + (right ? 16 : -16), 24);
        cairo_line_to(c, tx + 9, 9);
        cairo_arc_negative(c, R - 9, 0, 9, Pi / 2, 0);
        cairo_line_to(c, R, -20);
        SetRGB(c, paper);
        cairo_fill_preserve(c);
        SetRGB(c, edge);
        cairo_stroke(c);
    });
    Art::Grid(dir / "TutorialClose.png", 1, 1, 20, 20, [](cairo_t* c, int) {
        cairo_new_path(c);
        cairo_arc(c, 10, 10, 8.5, 0, 2 * Pi);
        FillLitRadial(c, {0.92, 0.28, 0.25}, 10, 10, 8.5);
        StrokeOutline(c, 1.5);
        cairo_new_path(c);
        // Both bars of the cross are separate pieces of one path, so one stroke draws them; they
        // meet at (10, 10), the middle of the disc.
        cairo_move_to(c, 6.5, 6.5);
        cairo_line_to(c, 13.5, 13.5);
        cairo_move_to(c, 13.5, 6.5);
        cairo_line_to(c, 6.5, 13.5);
        SetRGB(c, {1, 1, 1});
        cairo_set_line_width(c, 2.2);
        cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(c);
    });
    // Click-here pointer: 0 right of the cell, 1 left of it (style 1, an arrow); 2 and 3 the
    // same sides in style 2 (a pointing glove). Each points down to the cell's middle.
    Art::Grid(dir / "TutorialClickHere.png", 2, 2, 72, 72, [](cairo_t* c, int f) {
        const bool left = f % 2 == 1;
        if (left) {
            // Mirrors the frame: x becomes 72 - x, so the left pointers are exact reflections of
            // the right ones. The mirror and the turns below are not undone here, so every frame
            // has to start with a fresh matrix.
            cairo_translate(c, 72, 0);
            cairo_scale(c, -1, 1);
        }
        cairo_translate(c, 36, 36);
        cairo_rotate(c, -Pi / 4);  // the arrow's head (-x) and the finger (+x after the turn below) point down-left
        if (f < 2) {
            cairo_new_path(c);
            cairo_move_to(c, -32, 0);
            cairo_line_to(c, -10, -18);
            cairo_line_to(c, -10, -8);
            cairo_line_to(c, 26, -8);
            cairo_line_to(c, 26, 8);
            cairo_line_to(c, -10, 8);
            cairo_line_to(c, -10, 18);
            cairo_close_path(c);
            // Cairo has already fixed the path's points in device space, so this half turn does
            // not move the arrow. It only turns the gradient round, putting the yellow end on the
            // side that was y = 18 when the path was built.
            cairo_rotate(c, Pi);
            FillVertical(c, {1.0, 0.78, 0.25}, {0.95, 0.40, 0.10}, -18, 18);
            StrokeOutline(c, 2.5);
            return;
        }
        // Unlike the arrow's half turn, this one comes before the paths are built, so it does move
        // the shapes: +x now points down-left.
        cairo_rotate(c, Pi);
        // glove: a cuff, the fist and the pointing finger towards +x
        cairo_new_path(c);
        RoundedRectPath(c, -30, -12, 12, 24, 4);
        FillVertical(c, {0.40, 0.70, 1.0}, {0.20, 0.45, 0.85}, -12, 12);
        StrokeOutline(c, 2);
        cairo_new_path(c);
        // The parts overlap so that no gap shows: the fist starts at -20, inside the cuff that
        // ends at -18, and the finger starts at 0, inside the fist that ends at 4. The order cuff,
        // fist, finger hides the earlier ends.
        RoundedRectPath(c, -20, -13, 24, 26, 10);
        FillVertical(c, {1, 1, 1}, {0.85, 0.85, 0.90}, -13, 13);
        StrokeOutline(c, 2);
        cairo_new_path(c);
        RoundedRectPath(c, 0, -11, 30, 9, 4.5);
        FillVertical(c, {1, 1, 1}, {0.85, 0.85, 0.90}, -11, -2);
        StrokeOutline(c, 2);
        for (int k = 0; k < 2; ++k) {
            cairo_new_path(c);
            // Two faint creases below the pointing finger mark the folded ones on the fist.
            cairo_move_to(c, -8 + k * 6, 0);
            cairo_line_to(c, -8 + k * 6, 10);
            SetRGB(c, Look::Outline, 0.5);
            cairo_set_line_width(c, 1.2);
            cairo_stroke(c);
        }
    });
}

CONTENT_GENERATOR(TutorialIcons) {
    const auto dir = ctx.Dir("Images");
    // Lesson pictures at the top of Luna's balloon (170 x 48).
    Art::Grid(dir / "TutorialIcons.png", 1, 11, 170, 48, [](cairo_t* c, int f) {
        const double cy = 24;
        switch (f) {
            case 0:  // swap two lockers
                MiniLocker(c, 0, 26, 4, 0.8);
                MiniLocker(c, 1, 104, 4, 0.8);
                Arrow(c, 74, 16, 100, 16, {1, 1, 1});
                Arrow(c, 100, 34, 74, 34, {1, 1, 1});
                break;
            case 1:  // swap two fruits
                Art::Fruit(c, 1, 62, cy, 34);
                Art::Fruit(c, 2, 112, cy, 34);
                Arrow(c, 78, 14, 96, 14, {1.0, 0.85, 0.3});
                Arrow(c, 96, 36, 78, 36, {1.0, 0.85, 0.3});
                break;
            case 2:  // a group of any shape
                for (int k = 0; k < 4; ++k) Art::Fruit(c, 0, 52 + k * 22, k < 3 ? 15 : 15, 22);
                // With the row of four above, these two under its ends make six equal fruits in
                // the shape of an arch, so the group is plainly not just a straight line.
                Art::Fruit(c, 0, 52, 37, 22);
                Art::Fruit(c, 0, 118, 37, 22);
                break;
            case 3: {  // a spider hit from below
                Art::SpiderPose p;
                p.dizzy = true;
                p.squash = 0.3;
                Art::Spider(c, 85, 20, 36, p);
                for (int k = 0; k < 3; ++k) Art::Sparkle(c, 62 + k * 23, 40, 6, {1.0, 0.9, 0.3}, 1, 5);
                break;
            }
            case 4:  // (kept for a lesson not given)
                Art::Fruit(c, 4, 85, cy, 36);
                break;
            case 5: {  // the shuffle button full
                cairo_new_path(c);
                cairo_arc(c, 85, cy, 20, 0, 2 * Pi);
                FillLitRadial(c, {0.85, 0.35, 0.90}, 85, cy, 20);
                StrokeOutline(c, 2);
                // Painted after the disc and its outline, so the glow lies over the button as well
                // as around it.
                Art::Glow(c, 85, cy, 26, {1, 0.9, 1}, 0.5);
                Arrow(c, 60, 40, 68, 34, {1, 1, 1}, 2.5);
                break;
            }
            case 6:  // a webbed locker
                MiniLocker(c, 2, 58, 4, 0.8);
                for (int k = 0; k < 8; ++k) {
                    // Eight spokes of length 20, one every 45 degrees; the rings at 6, 12 and 18
                    // stay within them.
                    const double a = k * Pi / 4;
                    cairo_move_to(c, 85, 22);
                    cairo_line_to(c, 85 + 20 * std::cos(a), 22 + 20 * std::sin(a));
                }
                for (int r = 1; r <= 3; ++r) {
                    // Without a new sub-path, cairo would join each ring to the previous point
                    // with a straight line. Spokes and rings gather in one path and are stroked
                    // once, so their crossings are not painted twice with the translucent white.
                    cairo_new_sub_path(c);
                    cairo_arc(c, 85, 22, r * 6, 0, 2 * Pi);
                }
                cairo_set_source_rgba(c, 1, 1, 1, 0.95);
                cairo_set_line_width(c, 1.1);
                cairo_stroke(c);
                break;
            case 7:  // the garden
                Art::Flower(c, 0, 62, cy, 34);
                Art::Flower(c, 1, 88, cy + 2, 30);
                Art::Flower(c, 5, 112, cy, 34);
                break;
            case 8: {  // the shop: a coin bag
                cairo_new_path(c);
                cairo_move_to(c, 75, 10);
                // The two curves mirror each other about x = 85 and meet at the bottom, (85, 44);
                // closing the path draws the flat neck from 95 back to 75.
                cairo_curve_to(c, 55, 24, 60, 44, 85, 44);
                cairo_curve_to(c, 110, 44, 115, 24, 95, 10);
                cairo_close_path(c);
                FillLitRadial(c, {0.80, 0.60, 0.35}, 85, 30, 22);
                StrokeOutline(c, 2);
                cairo_new_path(c);
                StarPath(c, 85, 30, 8, 3.5, 5);
                SetRGB(c, {1.0, 0.85, 0.25});
                cairo_fill_preserve(c);
                StrokeOutline(c, 1.2);
                break;
            }
            case 9:  // stuck? click Luna and she shows a move
                BoardArt::LunaFront(c, 70, 31, 0.7);
                Art::Sparkle(c, 48, 12, 6, {1, 1, 0.7}, 1, 4);
                Arrow(c, 118, 38, 92, 26, {1.0, 0.85, 0.3});
                Art::Lettering(c, "?", 126, 18, 22, {1, 1, 1}, {0.8, 0.85, 1.0}, 2.2);
                break;
            // Reached by frame 10, the last of the eleven. A new lesson needs its own case as well
            // as a larger row count, or it would repeat this picture.
            default: {  // the time tube and a gold medal
                cairo_new_path(c);
                RoundedRectPath(c, 60, 4, 14, 40, 7);
                FillVertical(c, {0.45, 1.0, 0.55}, {0.15, 0.45, 0.9}, 4, 44);
                StrokeOutline(c, 2);
                Medal(c, 2, 104, 30, 13);
                break;
            }
        }
    });
    // Object icons on a round plate (92 x 100): 0 uni fruit, 1 multi bubble, 2 fruit bomb,
    // 3 hammer, 4 spiders, 5 spare star, 6 magic key, 7 broom, 8 aerosol.
    Art::Grid(dir / "IncentiveIcons.png", 3, 3, 92, 100, [](cairo_t* c, int f) {
        const double cx = 46, cy = 50;
        // The three tools, frames 6 to 8, get a blue plate and the other objects a yellow one.
        Plate(c, cx, cy, 40, f >= 6 ? RGB{0.55, 0.80, 1.0} : RGB{1.0, 0.88, 0.55});
        switch (f) {
            case 0:
                Art::Fruit(c, 1, cx, cy + 1, 30);
                Art::Bubble(c, cx, cy, 26, {0.95, 0.6, 0.7});
                break;
            case 1:
                Art::Glow(c, cx, cy, 30, {1, 1, 0.8}, 0.6);
                cairo_new_path(c);
                cairo_arc(c, cx, cy, 24, 0, 2 * Pi);
                FillLitRadial(c, {0.80, 0.55, 0.95}, cx, cy, 24);
                StrokeOutline(c, 2);
                Art::Fruit(c, 3, cx - 8, cy - 5, 18);
                Art::Fruit(c, 3, cx + 8, cy - 5, 18);
                Art::Fruit(c, 3, cx, cy + 7, 20);
                break;
            case 2: {
                Art::Fruit(c, 4, cx - 4, cy - 2, 44);
                cairo_new_path(c);
                cairo_arc(c, cx + 14, cy + 14, 11, 0, 2 * Pi);
                FillLitRadial(c, {0.22, 0.22, 0.30}, cx + 14, cy + 14, 11);
                StrokeOutline(c, 2);
                Art::Sparkle(c, cx + 24, cy + 1, 7, {1.0, 0.8, 0.3}, 1, 4);
                break;
            }
            case 3: Art::HammerTool(c, cx, cy, 54, -0.5); break;
            case 4: {
                Art::SpiderPose p;
                p.legPhase = 0.3;
                Art::Spider(c, cx - 12, cy + 8, 34, p);
                // The same pose is reused with another leg phase, so the two spiders do not look
                // like copies. This one is drawn second and overlaps the first.
                p.legPhase = 0.7;
                Art::Spider(c, cx + 12, cy - 6, 34, p);
                break;
            }
            case 5: {
                cairo_new_path(c);
                StarPath(c, cx, cy + 2, 26, 11, 5);
                FillLitRadial(c, {1.0, 0.85, 0.25}, cx, cy, 26);
                StrokeOutline(c, 2.2);
                break;
            }
            // Frames 6, 7 and 8 become tool numbers 0, 1 and 2. An object added before them would
            // shift both this subtraction and the plate colour test above.
            default: Art::Tool(c, f - 6, cx, cy, 56); break;
        }
    });
}
