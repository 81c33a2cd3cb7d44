// Pictures of the level objectives: the logo on the left panel and the big picture of the
// objective panel (one frame per objective, in the order of TGameObjective), and the progress
// tube of target-fruits levels.
#include <cmath>

#include "Paint.h"
#include "Registry.h"
#include "Style.h"
#include "UiKit.h"

namespace {

// Paints the art for a level's objective as horizontal strips of frames and saves them as PNG
// files, then paints the separate parts of a progress bar. Small shape functions, given a position
// and a size, are combined by ObjectiveIcon; DrawLogo and DrawPicture paint a backing, move the
// origin to its middle, scale, and call it. What they share is the cairo context, whose path and
// pen settings outlive a call, so shapes consume or clear their path before returning.
// ObjectiveCount sets the strip widths and has to agree with the icon cases and the caption list.
constexpr int ObjectiveCount = 7;
constexpr RGB Banana{0.99, 0.86, 0.22};
constexpr RGB Strawberry{0.92, 0.16, 0.22};
constexpr RGB Apple{0.55, 0.82, 0.20};
constexpr RGB Grape{0.56, 0.30, 0.72};
constexpr RGB Orange{0.99, 0.58, 0.10};
constexpr RGB Leaf{0.30, 0.70, 0.20};
constexpr RGB Gold{0.99, 0.80, 0.20};
constexpr RGB SpiderBody{0.28, 0.22, 0.30};
constexpr RGB Monster{0.55, 0.35, 0.80};

// All icons are drawn in a box of -50..50 around the origin; the callers scale it.
constexpr double Line = 2.6;

// The leaf is built with its base at the origin and its tip at +x, so x, y is the stalk end and
// the angle turns the leaf about it. Cairo's y axis points down here, so negative angles point up:
// -90 is upright, -25 leans right and slightly up.
void LeafShape(cairo_t* c, double x, double y, double len, double angleDeg) {
    cairo_save(c);
    cairo_translate(c, x, y);
    cairo_rotate(c, angleDeg * M_PI / 180);
    cairo_new_sub_path(c);
    cairo_move_to(c, 0, 0);
    cairo_curve_to(c, len * 0.3, -len * 0.45, len * 0.8, -len * 0.35, len, 0);
    cairo_curve_to(c, len * 0.8, len * 0.35, len * 0.3, len * 0.45, 0, 0);
    cairo_close_path(c);
    FillLitRadial(c, Leaf, len * 0.5, 0, len * 0.6);
    StrokeOutline(c, Line * 0.8);
    // cairo_save and cairo_restore do not cover the current path, so it has to be emptied by hand
    // or the leaf would join the caller's next shape.
    cairo_new_path(c);
    cairo_restore(c);
}

// One path serves both the fill and the outline, which is why it is cleared only after both. The
// body is slightly flattened, 0.95 of r in height.
void RoundFruit(cairo_t* c, double x, double y, double r, RGB col, bool stem) {
    EllipsePath(c, x, y, r, r * 0.95);
    FillLitRadial(c, col, x, y, r);
    StrokeOutline(c, Line);
    cairo_new_path(c);
    Gloss(c, x - r, y - r, 2 * r, 2 * r, 0.6);
    if (stem) {
        // The stem rises in proportion to r but bends right by a fixed 5 units. For r = 16 it runs
        // from 12.8 to 22.4 above the centre, and the leaf sprouts at 16.8.
        cairo_move_to(c, x, y - r * 0.8);
        cairo_curve_to(c, x + 1, y - r * 1.1, x + 3, y - r * 1.3, x + 5, y - r * 1.4);
        SetRGB(c, Look::Outline);
        cairo_set_line_width(c, Line * 1.2);
        cairo_stroke(c);
        LeafShape(c, x + 2, y - r * 1.05, r * 0.8, -25);
    }
}

void StrawberryShape(cairo_t* c, double x, double y, double s) {
    // Starts at the bottom tip, climbs the left side to the top and comes back down the right with
    // mirrored control points, so a change to one curve needs the same change in the other.
    cairo_new_sub_path(c);
    cairo_move_to(c, x, y + s);
    cairo_curve_to(c, x - s * 1.1, y + s * 0.2, x - s * 1.0, y - s * 0.8, x, y - s * 0.7);
    cairo_curve_to(c, x + s * 1.0, y - s * 0.8, x + s * 1.1, y + s * 0.2, x, y + s);
    cairo_close_path(c);
    FillLitRadial(c, Strawberry, x, y, s);
    StrokeOutline(c, Line);
    cairo_new_path(c);
    SetRGB(c, Lighter(Banana, 0.4));
    // The unequal steps 2.1 and 1.7 scatter the seeds without a random source, so each run gives
    // the same picture. The factors 0.45 and 0.4 keep them well inside the outline.
    for (int i = 0; i < 7; ++i) {
        const double sx = x + std::cos(i * 2.1) * s * 0.45, sy = y + std::sin(i * 1.7) * s * 0.4 + s * 0.05;
        EllipsePath(c, sx, sy, s * 0.06, s * 0.09);
        cairo_fill(c);
    }
    // Three leaves fan out from the crown at -145, -90 and -35 degrees.
    for (int i = -1; i <= 1; ++i) LeafShape(c, x, y - s * 0.7, s * 0.5, -90 + i * 55);
}

void BananaShape(cairo_t* c, double x, double y, double s) {
    cairo_new_sub_path(c);
    cairo_move_to(c, x - s, y - s * 0.4);
    // Two curves between the same two tips make the crescent: the first sags deep for the outer
    // edge, the second returns along a shallower line for the inner one.
    cairo_curve_to(c, x - s * 0.6, y + s * 0.7, x + s * 0.7, y + s * 0.7, x + s * 1.05, y - s * 0.35);
    cairo_curve_to(c, x + s * 0.6, y + s * 0.2, x - s * 0.4, y + s * 0.25, x - s, y - s * 0.4);
    cairo_close_path(c);
    FillVertical(c, Lighter(Banana, 0.3), Darker(Banana, 0.15), y - s * 0.4, y + s * 0.6);
    StrokeOutline(c, Line);
    cairo_new_path(c);
}

void GrapeShape(cairo_t* c, double x, double y, double s) {
    const double r = s * 0.3;
    // Rows of three, two and one, in grid steps. With s = 20 a grape has radius 6 and the steps
    // are 10.2 across and 9.6 down, less than the diameter of 12, so neighbours overlap and later
    // rows lie on top.
    const double pos[6][2] = {{-1, -1}, {0, -1}, {1, -1}, {-0.5, 0}, {0.5, 0}, {0, 1}};
    for (const auto& p : pos) {
        EllipsePath(c, x + p[0] * r * 1.7, y + p[1] * r * 1.6, r, r);
        FillLitRadial(c, Grape, x + p[0] * r * 1.7, y + p[1] * r * 1.6, r);
        StrokeOutline(c, Line * 0.8);
        cairo_new_path(c);
    }
    LeafShape(c, x, y - r * 2.4, s * 0.55, -20);
}

void Sparkle(cairo_t* c, double x, double y, double r) {
    StarPath(c, x, y, r, r * 0.3, 4, -90);
    SetRGB(c, {1, 1, 0.9});
    // The fill keeps the path so that the gold edge follows the same star. The edge is 1.2 wide
    // whatever r is, so it weighs more on small sparkles.
    cairo_fill_preserve(c);
    SetRGB(c, Gold, 0.9);
    cairo_set_line_width(c, 1.2);
    cairo_stroke(c);
}

void SpiderShape(cairo_t* c, double x, double y, double s) {
    SetRGB(c, Look::Outline);
    cairo_set_line_width(c, Line * 1.3);
    // The round cap stays set in the context after this function returns; the save and restore
    // around ObjectiveIcon keep it from reaching the next frame.
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 4; ++i) {
            // Legs spread at -40, -12, 16 and 44 degrees, and side mirrors them. Each goes from
            // the body to a raised knee and then out and down to the foot. They are drawn first so
            // that the body covers their roots.
            const double a = (-40 + i * 28) * M_PI / 180;
            cairo_move_to(c, x + side * s * 0.3, y);
            cairo_line_to(c, x + side * s * 0.75 * std::cos(a), y + s * 0.55 * std::sin(a) - s * 0.15);
            cairo_line_to(c, x + side * s * 1.0 * std::cos(a), y + s * 0.75 * std::sin(a) + s * 0.2);
            cairo_stroke(c);
        }
    EllipsePath(c, x, y + s * 0.1, s * 0.45, s * 0.5);
    FillLitRadial(c, SpiderBody, x, y + s * 0.1, s * 0.5);
    StrokeOutline(c, Line);
    cairo_new_path(c);
    EllipsePath(c, x, y - s * 0.42, s * 0.3, s * 0.26);
    FillLitRadial(c, SpiderBody, x, y - s * 0.42, s * 0.3);
    StrokeOutline(c, Line);
    cairo_new_path(c);
    for (int side = -1; side <= 1; side += 2) {
        EllipsePath(c, x + side * s * 0.12, y - s * 0.45, s * 0.09, s * 0.11);
        SetRGB(c, {1, 1, 1});
        cairo_fill(c);
        // The pupils sit a little nearer the middle than the whites and slightly lower, which
        // turns the gaze inwards.
        EllipsePath(c, x + side * s * 0.11, y - s * 0.43, s * 0.04, s * 0.05);
        SetRGB(c, Look::Outline);
        cairo_fill(c);
    }
}

void Crosshair(cairo_t* c, double x, double y, double r) {
    cairo_set_line_width(c, Line * 1.4);
    SetRGB(c, Look::Locker[0]);
    // cairo_arc draws a line from the current point if there is one; a new sub-path rules that
    // out.
    cairo_new_sub_path(c);
    cairo_arc(c, x, y, r, 0, 2 * M_PI);
    cairo_stroke(c);
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2;
        // The ticks cross the ring, from 0.6 to 1.25 of r. With r = 38 they end at 47.5, just
        // inside the 50 limit of the icon box, so a larger r would leave the box.
        cairo_move_to(c, x + std::cos(a) * r * 0.6, y + std::sin(a) * r * 0.6);
        cairo_line_to(c, x + std::cos(a) * r * 1.25, y + std::sin(a) * r * 1.25);
    }
    cairo_stroke(c);
}

void Bullseye(cairo_t* c, double x, double y, double r) {
    const RGB ring[3] = {Look::Locker[0], {1, 1, 1}, Look::Locker[0]};
    for (int i = 0; i < 3; ++i) {
        // Discs of 1, 0.7 and 0.4 times r are painted from the largest down, for instance 30, 21
        // and 12, so each leaves a band of the one below visible.
        EllipsePath(c, x, y, r * (1 - i * 0.3), r * (1 - i * 0.3));
        // Every disc passes the full r here, not its own radius, so the shading is spread over the
        // whole target.
        FillLitRadial(c, ring[i], x, y, r);
        if (i == 0) StrokeOutline(c, Line);
        cairo_new_path(c);
    }
}

void Flower(cairo_t* c, double x, double y, double s, RGB petal) {
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        // Petal centres lie 0.5 s apart, less than the petal width of 0.72 s, so the petals
        // overlap. The gold centre comes last and hides where they meet.
        EllipsePath(c, x + std::cos(a) * s * 0.5, y + std::sin(a) * s * 0.5, s * 0.36, s * 0.36);
        FillLitRadial(c, petal, x + std::cos(a) * s * 0.5, y + std::sin(a) * s * 0.5, s * 0.4);
        StrokeOutline(c, Line * 0.8);
        cairo_new_path(c);
    }
    EllipsePath(c, x, y, s * 0.32, s * 0.32);
    FillLitRadial(c, Gold, x, y, s * 0.32);
    StrokeOutline(c, Line * 0.8);
    cairo_new_path(c);
}

void Magnifier(cairo_t* c, double x, double y, double r) {
    // The handle starts at about 0.99 r from the centre along the diagonal, right at the rim, and
    // is drawn before the lens so that the rim covers the joint.
    cairo_move_to(c, x + r * 0.7, y + r * 0.7);
    cairo_line_to(c, x + r * 1.6, y + r * 1.6);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    SetRGB(c, Look::Outline);
    cairo_set_line_width(c, Line * 5);
    cairo_stroke(c);
    // A narrower wood stroke over the dark one leaves a border: (5 - 3) / 2 times Line, or 2.6
    // units, on each side.
    SetRGB(c, Look::PanelWood);
    cairo_set_line_width(c, Line * 3);
    cairo_move_to(c, x + r * 0.8, y + r * 0.8);
    cairo_line_to(c, x + r * 1.55, y + r * 1.55);
    cairo_stroke(c);
    EllipsePath(c, x, y, r, r);
    // The glass is only 45 percent opaque, so whatever was drawn earlier shows through. Callers
    // therefore draw the object under the lens first.
    SetRGB(c, {0.75, 0.92, 1.0}, 0.45);
    cairo_fill_preserve(c);
    SetRGB(c, {0.62, 0.64, 0.70});
    cairo_set_line_width(c, Line * 2.2);
    cairo_stroke_preserve(c);
    StrokeOutline(c, Line * 0.7);
    cairo_new_path(c);
    Gloss(c, x - r, y - r, 2 * r, 2 * r, 0.7);
}

// Here x, y is the middle of the top edge, not the centre of the basket. The rim reaches 4 units
// above y.
void Basket(cairo_t* c, double x, double y, double w, double h) {
    const RGB wicker{0.80, 0.55, 0.28};
    cairo_new_sub_path(c);
    cairo_move_to(c, x - w / 2, y);
    cairo_line_to(c, x + w / 2, y);
    cairo_line_to(c, x + w * 0.38, y + h);
    cairo_line_to(c, x - w * 0.38, y + h);
    cairo_close_path(c);
    FillVertical(c, Lighter(wicker, 0.2), Darker(wicker, 0.2), y, y + h);
    StrokeOutline(c, Line);
    cairo_new_path(c);
    SetRGB(c, Darker(wicker, 0.35));
    cairo_set_line_width(c, 1.6);
    for (int i = 1; i < 4; ++i) {
        const double yy = y + h * i / 4.0;
        // Follows the slanting side: the half width shrinks from 0.5 w at the top to 0.38 w at the
        // bottom. With w = 80 the middle strand has a half width of 40 - 4.8 = 35.2.
        const double half = w / 2 - (w * 0.12) * i / 4.0;
        cairo_move_to(c, x - half, yy);
        cairo_line_to(c, x + half, yy);
    }
    cairo_stroke(c);
    RoundedRectPath(c, x - w / 2 - 3, y - 4, w + 6, 8, 4);
    FillVertical(c, Lighter(wicker, 0.35), wicker, y - 4, y + 4);
    StrokeOutline(c, Line);
    cairo_new_path(c);
}

// Unlike the round shapes, a tile is placed by its top left corner.
void LockerTile(cairo_t* c, double x, double y, double s, RGB col, bool framed) {
    RoundedRectPath(c, x, y, s, s, s * 0.18);
    FillLitRadial(c, col, x + s / 2, y + s / 2, s * 0.75);
    StrokeOutline(c, Line);
    cairo_new_path(c);
    Gloss(c, x, y, s, s, 0.5);
    if (framed) {
        // The frame lies outside the tile. Its path is 3 units out and half of the 5 wide stroke
        // adds 2.5, so neighbours need a gap of more than 5.5 units.
        RoundedRectPath(c, x - 3, y - 3, s + 6, s + 6, s * 0.22);
        SetRGB(c, {0.85, 0.87, 0.92});
        cairo_set_line_width(c, 5);
        cairo_stroke_preserve(c);
        StrokeOutline(c, 1.4);
        cairo_new_path(c);
    }
}

void MonsterFace(cairo_t* c, double x, double y, double s) {
    // The horns go first so that the head covers their lower ends. Multiplying each x offset by
    // side mirrors the shape.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_sub_path(c);
        cairo_move_to(c, x + side * s * 0.45, y - s * 0.55);
        cairo_curve_to(c, x + side * s * 0.6, y - s * 0.9, x + side * s * 0.8, y - s * 1.0, x + side * s * 0.9, y - s * 1.05);
        cairo_curve_to(c, x + side * s * 0.8, y - s * 0.75, x + side * s * 0.75, y - s * 0.6, x + side * s * 0.7, y - s * 0.4);
        cairo_close_path(c);
        FillVertical(c, {0.99, 0.72, 0.30}, {0.80, 0.42, 0.16}, y - s, y - s * 0.4);
        StrokeOutline(c, Line);
        cairo_new_path(c);
    }
    EllipsePath(c, x, y, s * 0.85, s * 0.75);
    FillLitRadial(c, Monster, x, y, s * 0.85);
    StrokeOutline(c, Line);
    cairo_new_path(c);
    for (int side = -1; side <= 1; side += 2) {
        EllipsePath(c, x + side * s * 0.3, y - s * 0.15, s * 0.17, s * 0.2);
        SetRGB(c, {1, 1, 1});
        cairo_fill_preserve(c);
        StrokeOutline(c, Line * 0.7);
        cairo_new_path(c);
        EllipsePath(c, x + side * s * 0.26, y - s * 0.1, s * 0.07, s * 0.09);
        SetRGB(c, Look::Outline);
        cairo_fill(c);
        // The brows reuse the outline colour just set for the pupils. The inner end is lower than
        // the outer one, which gives the frown.
        cairo_move_to(c, x + side * s * 0.5, y - s * 0.42);
        cairo_line_to(c, x + side * s * 0.14, y - s * 0.3);
        cairo_set_line_width(c, Line * 1.4);
        cairo_stroke(c);
    }
    cairo_move_to(c, x - s * 0.4, y + s * 0.3);
    cairo_curve_to(c, x - s * 0.15, y + s * 0.5, x + s * 0.15, y + s * 0.5, x + s * 0.4, y + s * 0.3);
    // Closing the path draws the straight upper lip between the two corners of the curve.
    cairo_close_path(c);
    SetRGB(c, Darker(Monster, 0.6));
    cairo_fill_preserve(c);
    StrokeOutline(c, Line);
    cairo_new_path(c);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(c, x + side * s * 0.22, y + s * 0.37);
        // The fang tip at 0.5 s is lower than the deepest point of the mouth, 0.45 s, so the fangs
        // stick out over the lower lip.
        cairo_line_to(c, x + side * s * 0.16, y + s * 0.5);
        cairo_line_to(c, x + side * s * 0.1, y + s * 0.39);
        cairo_close_path(c);
        SetRGB(c, {1, 1, 1});
        cairo_fill(c);
    }
}

void Burst(cairo_t* c, double x, double y, double r) {
    StarPath(c, x, y, r, r * 0.55, 9, -90);
    FillLitRadial(c, Gold, x, y, r);
    StrokeOutline(c, Line);
    cairo_new_path(c);
}

void Coin(cairo_t* c, double x, double y, double r) {
    EllipsePath(c, x, y, r, r);
    FillLitRadial(c, Gold, x, y, r);
    StrokeOutline(c, Line * 0.8);
    cairo_new_path(c);
    EllipsePath(c, x, y, r * 0.65, r * 0.65);
    SetRGB(c, Darker(Gold, 0.25));
    cairo_set_line_width(c, 1.5);
    cairo_stroke(c);
}

// The icon of one objective, in the -50..50 box.
void ObjectiveIcon(cairo_t* c, int objective) {
    // The number is also the frame position in each strip, so the cases must keep the order of the
    // enumeration. A number without a case draws nothing and leaves just the backing.
    switch (objective) {
        case 0:  // reach a number of fruits: a target and a heap of fruits
            Bullseye(c, 14, -16, 30);
            BananaShape(c, -2, 30, 24);
            RoundFruit(c, -26, 18, 16, Apple, true);
            RoundFruit(c, 28, 22, 15, Orange, false);
            break;
        case 1:  // collect given fruits: a basket filled with them
            RoundFruit(c, -18, -6, 15, Apple, true);
            StrawberryShape(c, 14, -10, 16);
            GrapeShape(c, 0, -18, 20);
            // The basket comes last so that its front hides the bottoms of the apple and the
            // strawberry, which then look as if they lie inside.
            Basket(c, 0, 4, 80, 40);
            break;
        case 2:  // beat the monster
            Burst(c, 34, -34, 14);
            MonsterFace(c, -2, 10, 38);
            break;
        case 3:  // find the flowers
            Flower(c, -14, -12, 30, {0.98, 0.55, 0.75});
            Magnifier(c, 10, 8, 18);
            break;
        case 4:  // clear the framed tiles
            // Tiles of 36 at -40 and 4 leave a gap of 8, enough for a frame's 5.5 overhang.
            LockerTile(c, -40, -40, 36, Look::Locker[1], true);
            LockerTile(c, 4, -40, 36, Look::Locker[2], false);
            LockerTile(c, -40, 4, 36, Look::Locker[2], false);
            LockerTile(c, 4, 4, 36, Look::Locker[0], true);
            Sparkle(c, 36, -34, 13);
            Sparkle(c, -6, 2, 9);
            break;
        case 5:  // bonus stage: hit the spiders, win coins (a coin hangs under one)
            Coin(c, 28, -26, 14);
            Coin(c, -30, -30, 11);
            // The thread runs from 14 to 30 and both ends are hidden by what follows: the spider's
            // body reaches down to about 17 and the coin starts at 26.
            cairo_move_to(c, -2, 14);
            cairo_line_to(c, -2, 30);
            SetRGB(c, Look::Outline);
            cairo_set_line_width(c, Line * 0.8);
            cairo_stroke(c);
            SpiderShape(c, -2, 0, 28);
            Coin(c, -2, 36, 10);
            Sparkle(c, 32, 26, 11);
            break;
        case 6:  // hunt the spiders
            SpiderShape(c, 0, 4, 34);
            Crosshair(c, 0, 0, 38);
            break;
        default: break;
    }
}

// The left panel's logo: a cream plaque with the icon.
void DrawLogo(cairo_t* c, double x, double y, double w, double h, int objective) {
    SoftShadow(c, x + 6, y + 6, w - 12, h - 12, 18, 3, 0.3);
    RoundedRectPath(c, x + 6, y + 6, w - 12, h - 12, 18);
    FillVertical(c, Lighter(Look::PanelCream, 0.3), Look::PanelCream, y + 6, y + h - 6);
    StrokeOutline(c, 3, Look::PanelWood);
    StrokeOutline(c, 1.2);
    cairo_new_path(c);
    // Confines the shift, the scale and any pen settings the icon changes to this frame.
    cairo_save(c);
    cairo_translate(c, x + w / 2, y + h / 2 + 2);
    // Fits the box of 100 units to the plaque: for a height of 128 the scale is 1.04 and the icon
    // takes 104 pixels. Line widths set by the icon scale along with it.
    const double s = (h - 24) / 100.0;
    cairo_scale(c, s, s);
    ObjectiveIcon(c, objective);
    cairo_restore(c);
    // Drawn after the icon so that the shine lies over it as well.
    Gloss(c, x + 6, y + 6, w - 12, h - 12, 0.35);
}

// The objective panel's picture: a large lit disc with the icon.
void DrawPicture(cairo_t* c, double x, double y, double size, int objective) {
    const double cx = x + size / 2, cy = y + size / 2, r = size / 2 - 8;
    cairo_save(c);
    // Five faint discs, from 4 pixels wider down to the size of the picture's disc, build a soft
    // edge. Where all overlap, the black adds up to 1 - 0.93^5, about 30 percent.
    for (int i = 4; i >= 0; --i) {
        EllipsePath(c, cx + 3, cy + 4, r + i, r + i);
        cairo_set_source_rgba(c, 0, 0, 0, 0.07);
        cairo_fill(c);
    }
    cairo_restore(c);
    EllipsePath(c, cx, cy, r, r);
    FillLitRadial(c, Lighter(Look::Island[0][0], 0.35), cx, cy, r);
    StrokeOutline(c, 4, Look::PanelWood);
    StrokeOutline(c, 1.5);
    cairo_new_path(c);
    cairo_save(c);
    cairo_translate(c, cx, cy);
    // For a size of 160 the scale is 1.16 and the box covers 116 pixels. Its corners lie 82 from
    // the centre while the disc's radius is 72, and nothing clips, so art placed in a corner would
    // cross the rim.
    const double s = (size - 44) / 100.0;
    cairo_scale(c, s, s);
    ObjectiveIcon(c, objective);
    cairo_restore(c);
}

}  // namespace

CONTENT_GENERATOR(objectives) {
    const fs::path dir = ctx.Dir("Images");
    {
        constexpr int W = 140, H = 128;
        Surface s(W * ObjectiveCount, H);
        // Frames sit side by side on one surface with no clipping between them, so a frame's
        // drawing has to stay within its own W pixels.
        for (int i = 0; i < ObjectiveCount; ++i) DrawLogo(s.C, i * W, 0, W, H, i);
        SavePng(s, dir / "ObjectiveLogos.png");
    }
    {
        constexpr int Size = 160;
        Surface s(Size * ObjectiveCount, Size);
        for (int i = 0; i < ObjectiveCount; ++i) DrawPicture(s.C, i * Size, 0, Size, i);
        SavePng(s, dir / "ObjectivePictures.png");
    }
    {
        // The objective in words under its picture, on a wooden plaque that reads over any
        // board (frames in the order of TGameObjective).
        constexpr int W = 440, H = 48;
        // The array size does not force a full list: a new objective without a caption would leave
        // a null pointer here, so add the text whenever ObjectiveCount grows.
        static const char* const words[ObjectiveCount] = {
            "Match fruits to fill the fruit bar!", "Collect the fruits shown at the top!",
            "Beat the island's monster!",          "Find all the hidden flowers!",
            "Clear every golden frame!",           "Click the spiders, catch B-O-N-U-S!",
            "Hunt the spiders on the board!"};
        Surface s(W * ObjectiveCount, H);
        for (int i = 0; i < ObjectiveCount; ++i) {
            cairo_t* c = s.C;
            TextLook t;
            // The size must be settled before the width is measured below, because the plaque is
            // cut to the measured text.
            t.Size = FitSize(c, t.Font, 24, words[i], W - 60);
            t.EdgeWidth = 3.2;
            const double tw = TextWidth(c, t.Font, t.Size, words[i]);
            // The plaque allows 22 pixels on either side of the words and is centred in its frame.
            // Text 300 wide gives a plaque of 344 starting 48 into the frame; at the limit of 380
            // it is 424 and leaves 8 at each end.
            const double pw = tw + 44, px = i * W + (W - pw) / 2;
            SoftShadow(c, px, 6, pw, H - 12, 16, 3, 0.35);
            RoundedRectPath(c, px, 5, pw, H - 12, 17);
            FillVertical(c, Lighter(Look::PanelWood, 0.15), Darker(Look::PanelWood, 0.15), 5, H - 7);
            StrokeOutline(c, 2.2);
            cairo_new_path(c);
            RoundedRectPath(c, px + 4, 8, pw - 8, H - 18, 14);
            cairo_set_source_rgba(c, 1, 0.95, 0.8, 0.25);
            cairo_set_line_width(c, 1.2);
            cairo_stroke(c);
            // The plaque spans 5 to 41 vertically, so its middle is 23, one pixel above the middle
            // of the frame.
            DrawText(c, words[i], i * W + W / 2.0, H / 2.0 - 1, t);
        }
        SavePng(s, dir / "ObjectiveCaptions.png");
    }
}

// Each part of the tube goes to its own file, so that the parts can be layered. Their sizes depend
// on each other: the juice is 337 by 25 and, placed at 18, 11, leaves 2 pixels of the 341 by 29
// channel free all round.
CONTENT_GENERATOR(progress_tube) {
    const fs::path dir = ctx.Dir("Images");
    // The body: a wooden holder with a dark channel where the juice runs (at 18, 11).
    {
        Surface s(372, 48);
        cairo_t* c = s.C;
        SoftShadow(c, 4, 3, 362, 40, 18, 3, 0.35);
        RoundedRectPath(c, 4, 3, 362, 40, 18);
        FillVertical(c, Lighter(Look::PanelWood, 0.25), Darker(Look::PanelWood, 0.15), 3, 43);
        StrokeOutline(c, 2.2);
        cairo_new_path(c);
        Gloss(c, 4, 3, 362, 20, 0.3);
        RoundedRectPath(c, 16, 9, 341, 29, 12);
        FillVertical(c, {0.16, 0.10, 0.08}, {0.30, 0.20, 0.14}, 9, 38);
        StrokeOutline(c, 1.5);
        cairo_new_path(c);
        // Quarter marks along the channel.
        SetRGB(c, Look::PanelCream, 0.55);
        cairo_set_line_width(c, 1.5);
        for (int i = 1; i < 4; ++i) {
            // 18 and 337 are the left edge and width of the juice, which puts the marks at 102.25,
            // 186.5 and 270.75. Moving or resizing the juice means changing them here too.
            const double x = 18 + 337.0 * i / 4;
            cairo_move_to(c, x, 38);
            cairo_line_to(c, x, 43);
        }
        cairo_stroke(c);
        SavePng(s, dir / "ProgressTube.png");
    }
    // The juice: fresh green to orange with bubbles, cut from the left as it fills.
    {
        Surface s(337, 25);
        cairo_t* c = s.C;
        RoundedRectPath(c, 0, 1, 337, 23, 10);
        // The gradient spans the full width of the image, so a cut from the left shows green alone
        // at first and the orange end only when nearly full.
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 337, 0);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.45, 0.80, 0.20);
        cairo_pattern_add_color_stop_rgb(p, 0.55, 0.98, 0.80, 0.18);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.99, 0.52, 0.12);
        cairo_set_source(c, p);
        cairo_fill_preserve(c);
        cairo_pattern_destroy(p);
        cairo_new_path(c);
        // A second pass over the same shape rounds the bar: white fading out towards the middle,
        // then darkening to the bottom.
        cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, 25);
        cairo_pattern_add_color_stop_rgba(shade, 0, 1, 1, 1, 0.35);
        cairo_pattern_add_color_stop_rgba(shade, 0.5, 1, 1, 1, 0.0);
        cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0.25);
        RoundedRectPath(c, 0, 1, 337, 23, 10);
        cairo_set_source(c, shade);
        cairo_fill(c);
        cairo_pattern_destroy(shade);
        for (int i = 0; i < 24; ++i) {
            // The remainders vary the bubbles in a repeatable way. Radii cycle through 1.3, 1.9
            // and 2.5, y stays between 8 and 18, and the last bubble is at x = 327.8, so all of
            // them remain inside the bar.
            const double x = 10 + i * 13.6 + (i % 3) * 2.5, y = 8 + (i * 5 % 11);
            const double r = 1.3 + (i % 3) * 0.6;
            EllipsePath(c, x, y, r, r);
            cairo_set_source_rgba(c, 1, 1, 1, 0.45);
            cairo_set_line_width(c, 0.9);
            cairo_stroke(c);
        }
        SavePng(s, dir / "ProgressTubeEnergy.png");
    }
    // The glass over the juice: a soft reflection in its upper half.
    {
        Surface s(326, 21);
        cairo_t* c = s.C;
        RoundedRectPath(c, 4, 2, 318, 7, 3.5);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 2, 0, 9);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.55);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.05);
        cairo_set_source(c, p);
        cairo_fill(c);
        // Releases this function's own reference; the context holds another one for as long as the
        // pattern is its source.
        cairo_pattern_destroy(p);
        // The half pixel offset centres the 1 pixel line on whole pixels, so it stays sharp and is
        // not cut off at the image border.
        RoundedRectPath(c, 0.5, 0.5, 325, 20, 9);
        cairo_set_source_rgba(c, 1, 1, 1, 0.18);
        cairo_set_line_width(c, 1);
        cairo_stroke(c);
        SavePng(s, dir / "ProgressTubeGlass.png");
    }
    // The two caps that close the ends of the channel: frame 0 left, 1 right.
    {
        Surface s(30, 29);
        cairo_t* c = s.C;
        for (int side = 0; side < 2; ++side) {
            const double x = side * 15;
            // Each frame is 15 wide. The cap covers 1.5 to 13.5, and the outline adds about 0.8 on
            // each side, which still leaves the neighbouring frame untouched.
            RoundedRectPath(c, x + 1.5, 1.5, 12, 26, side == 0 ? 6 : 6);
            FillVertical(c, {0.92, 0.93, 0.96}, {0.55, 0.57, 0.64}, 1.5, 27.5);
            StrokeOutline(c, 1.6);
            cairo_new_path(c);
            for (int k = 0; k < 2; ++k) {
                // Two rivets at heights 8 and 21, equally far from the cap's middle at 14.5.
                EllipsePath(c, x + 7.5, 8 + k * 13, 1.6, 1.6);
                SetRGB(c, Look::Outline, 0.6);
                cairo_fill(c);
            }
        }
        SavePng(s, dir / "ProgressTubeCovers.png");
    }
}
