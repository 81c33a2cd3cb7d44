// The spider in all its moves and Luna, the fairy who helps on the board.
#include <cmath>

#include "Art.h"
#include "Registry.h"

namespace {

constexpr double Pi = M_PI;
// The spider is drawn 11 px left and 22 px up of its point, which lies 2 px left of and 12 px
// below its cell's corner: the middle of the cell is then at (36, 33) of its picture.
constexpr int SpW = 72, SpH = 66;
// The spider drawings are made around (22, 22); this puts that on the cell's middle.
void PlaceSpider(cairo_t* c) {
    // Cairo applies the last transform first: a point is moved by (-22, -22), scaled by 1.1, then
    // moved to (36, 33). So (22, 41), where the ground shadow lies, lands at (36, 53.9). Drawing
    // code that follows works in the small unscaled coordinates.
    cairo_translate(c, 36, 33);
    cairo_scale(c, 1.1, 1.1);
    cairo_translate(c, -22, -22);
}

// Fills a flat oval whose height is 0.3 of its width, so rx 14 gives a half height of 4.2. It must
// be drawn before the figure, or it would darken the figure's feet.
void GroundShadow(cairo_t* c, double cx, double cy, double rx, double a = 0.25) {
    cairo_new_path(c);
    EllipsePath(c, cx, cy, rx, rx * 0.3);
    cairo_set_source_rgba(c, 0, 0, 0, a);
    cairo_fill(c);
}

// Strokes eight full spokes, then as much of three rings as `done` (0 to 1) allows. The path is
// not cleared on entry, so callers start a new one first, or leftover segments would be stroked in
// web colour too.
void SmallWeb(cairo_t* c, double cx, double cy, double r, double done) {
    cairo_set_source_rgba(c, 1, 1, 1, 0.9);
    cairo_set_line_width(c, 0.9);
    const int spokes = 8;
    for (int k = 0; k < spokes; ++k) {
        const double a = k * 2 * Pi / spokes;
        cairo_move_to(c, cx, cy);
        cairo_line_to(c, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_stroke(c);
    const double total = 3 * spokes * done;
    // Three rings of eight threads make 24 pieces and the cast drops fractions: done 0.2 gives
    // 4.8, so 4 pieces; 0.4 gives 9, a full inner ring and one thread of the next.
    for (int i = 0; i < int(total); ++i) {
        // The integer division picks the ring, 0 to 2, giving radii of 0.3, 0.53 and 0.76 of r.
        // Pieces therefore fill the inner ring before the next one starts.
        const double rr = r * (0.3 + 0.23 * (i / spokes));
        const double a1 = (i % spokes) * 2 * Pi / spokes, a2 = a1 + 2 * Pi / spokes;
        cairo_move_to(c, cx + rr * std::cos(a1), cy + rr * std::sin(a1));
        cairo_line_to(c, cx + rr * std::cos(a2), cy + rr * std::sin(a2));
    }
    cairo_stroke(c);
}

// ---- Luna -------------------------------------------------------------------------------------
const RGB Skin{1.0, 0.86, 0.74}, Hair{0.55, 0.62, 0.95}, Dress{0.78, 0.45, 0.92}, WingCol{0.70, 0.95, 1.0};

// Side expects a facing of -1 or 1, which mirrors the figure, while Front and Sit are drawn with
// facing 0. Sit changes the hem and the limbs but keeps both pairs of wings.
enum class View { Front, Side, Sit };

// Draws an upper and a lower wing per visible side, hinged behind the chest. `phase` must be 0, 1
// or 2, as the lift is computed straight from it: 0.45, 0 and -0.45.
void Wings(cairo_t* c, double cx, double cy, int phase, View v, double facing) {
    // three beats: up, level, down
    const double lift = (1 - phase) * 0.45;
    // The wings reach their full length in the level beat and are shortened to 0.85 in the other
    // two, so the upper one goes from 19 to about 16.
    const double open = phase == 1 ? 1.0 : 0.85;
    for (int side = -1; side <= 1; side += 2) {
        if (v == View::Side && side != (facing > 0 ? -1 : 1)) continue;  // only the wing behind her
        for (int pair = 0; pair < 2; ++pair) {
            cairo_save(c);
            cairo_translate(c, cx + side * 2, cy - 2 + pair * 5);
            // Multiplying by side mirrors the angle. On the right the upper wing turns by -1.0,
            // -0.55 and -0.1 over the beats, negative being upwards since y grows down; the lower
            // wing moves half as far.
            cairo_rotate(c, side * (pair == 0 ? -0.55 - lift : 0.45 - lift * 0.5));
            if (v == View::Side) cairo_scale(c, 0.75, 1);
            cairo_new_path(c);
            const double len = (pair == 0 ? 19 : 13) * open, wid = pair == 0 ? 8 : 6;
            EllipsePath(c, side * len * 0.55, 0, len * 0.6, wid);
            // The gradient is set after the turn and the shift, so its bright centre sits at the
            // wing's root and moves with it.
            cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 1, 0, 0, len);
            cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.9);
            cairo_pattern_add_color_stop_rgba(p, 1, WingCol.r, WingCol.g, WingCol.b, 0.55);
            cairo_set_source(c, p);
            cairo_fill_preserve(c);
            // This drops just our own reference; the context holds another one for as long as the
            // pattern is its source.
            cairo_pattern_destroy(p);
            SetRGB(c, {0.30, 0.55, 0.80}, 0.9);
            cairo_set_line_width(c, 1.2);
            cairo_stroke(c);
            cairo_new_path(c);
            cairo_move_to(c, 0, 0);
            cairo_line_to(c, side * len * 0.9, 0);
            SetRGB(c, {1, 1, 1}, 0.7);
            cairo_set_line_width(c, 0.8);
            cairo_stroke(c);
            cairo_restore(c);
        }
    }
}

// Paints from back to front: back hair, bun, face, side hair, fringe, then eyes and mouth. Hair
// shifts against `facing` and the face with it, which turns the head; at 0 everything is centred.
void Head(cairo_t* c, double cx, double cy, double facing, double r = 8.5) {
    // hair behind
    cairo_new_path(c);
    cairo_arc(c, cx - facing * 1.5, cy - 0.5, r + 2, 0, 2 * Pi);
    FillLitRadial(c, Hair, cx - 2, cy - 2, r + 2);
    StrokeOutline(c, 1.6);
    // bun with a crescent clip
    cairo_new_path(c);
    cairo_arc(c, cx - facing * 4, cy - r - 1.5, 4, 0, 2 * Pi);
    FillLitRadial(c, Hair, cx - facing * 4, cy - r - 1.5, 4);
    StrokeOutline(c, 1.4);
    cairo_new_path(c);
    cairo_arc(c, cx - facing * 4 + 3, cy - r - 3, 2.5, 0, 2 * Pi);
    // The second circle runs the opposite way to the first, so where they overlap the windings
    // cancel and the fill leaves a gap, which makes the crescent.
    cairo_arc_negative(c, cx - facing * 4 + 4.2, cy - r - 3.6, 2.0, 2 * Pi, 0);
    SetRGB(c, {1.0, 0.92, 0.35});
    cairo_fill(c);
    // face
    const double fx = cx + facing * 1.5;
    cairo_new_path(c);
    cairo_arc(c, fx, cy + 1, r - 1, 0, 2 * Pi);
    FillLitRadial(c, Skin, fx, cy + 1, r);
    StrokeOutline(c, 1.4);
    if (std::fabs(facing) > 0.5) {
        // seen from the side: the hair covers the back and the top of the head
        cairo_save(c);
        // The clip to the face circle keeps the side hair from spilling over the face's edge. It
        // is dropped by the restore below, and the face outline is then stroked again because the
        // hair has covered part of it.
        cairo_new_path(c);
        cairo_arc(c, fx, cy + 1, r - 1, 0, 2 * Pi);
        cairo_clip(c);
        cairo_new_path(c);
        EllipsePath(c, fx - facing * 6.5, cy - 4, r * 0.9, r * 0.78);
        FillLitRadial(c, Hair, fx - 2, cy - 4, r);
        StrokeOutline(c, 1.2);
        cairo_restore(c);
        cairo_new_path(c);
        cairo_arc(c, fx, cy + 1, r - 1, 0, 2 * Pi);
        StrokeOutline(c, 1.4);
    }
    // fringe
    cairo_new_path(c);
    cairo_move_to(c, fx - r + 1, cy);
    cairo_curve_to(c, fx - r + 2, cy - r, fx + r - 2, cy - r, fx + r - 1, cy);
    cairo_curve_to(c, fx + 3, cy - 4, fx - 3, cy - 5, fx - r + 1, cy);
    cairo_close_path(c);
    FillLitRadial(c, Hair, fx - 2, cy - 4, r);
    StrokeOutline(c, 1.2);
    // eyes and smile, shifted towards where she looks
    const double ex = fx + facing * 2.2;
    for (int s = -1; s <= 1; s += 2) {
        // In side view the eye on the far side is skipped, along with its glint and cheek. With
        // facing 1 that is s = -1. The cast drops fractions, so facing has to be exactly -1 or 1
        // here.
        if (std::fabs(facing) > 0.5 && s == -int(facing)) continue;
        cairo_new_path(c);
        EllipsePath(c, ex + s * 2.8, cy + 1.5, 1.2, 1.6);
        SetRGB(c, {0.15, 0.10, 0.25});
        cairo_fill(c);
        cairo_new_path(c);
        cairo_arc(c, ex + s * 2.8 - 0.4, cy + 1, 0.45, 0, 2 * Pi);
        SetRGB(c, {1, 1, 1});
        cairo_fill(c);
        cairo_new_path(c);
        cairo_arc(c, ex + s * 4.2, cy + 4.2, 1.3, 0, 2 * Pi);
        SetRGB(c, {1.0, 0.55, 0.60}, 0.6);
        cairo_fill(c);
    }
    cairo_new_path(c);
    // With y growing down, angles from 0 to Pi trace the lower half of the circle, which gives a
    // smile; 0.2 is trimmed from both ends.
    cairo_arc(c, ex, cy + 4.5, 1.6, 0.2, Pi - 0.2);
    SetRGB(c, Look::Outline);
    cairo_set_line_width(c, 1.0);
    cairo_stroke(c);
}

// Both shapes start and end at the same neckline, 8 above the centre. Sitting spreads the skirt to
// 12 either side and ends it higher; standing gives 10 either side and a hem with two scallops.
void DressBody(cairo_t* c, double cx, double cy, bool sitting) {
    cairo_new_path(c);
    cairo_move_to(c, cx - 4, cy - 8);
    cairo_line_to(c, cx + 4, cy - 8);
    if (sitting) {
        cairo_curve_to(c, cx + 8, cy, cx + 12, cy + 4, cx + 12, cy + 7);
        cairo_curve_to(c, cx + 4, cy + 9, cx - 4, cy + 9, cx - 12, cy + 7);
        cairo_curve_to(c, cx - 12, cy + 4, cx - 8, cy, cx - 4, cy - 8);
    } else {
        cairo_curve_to(c, cx + 6, cy, cx + 10, cy + 6, cx + 10, cy + 10);
        cairo_curve_to(c, cx + 6, cy + 12, cx + 2, cy + 10, cx, cy + 12);
        cairo_curve_to(c, cx - 2, cy + 10, cx - 6, cy + 12, cx - 10, cy + 10);
        cairo_curve_to(c, cx - 10, cy + 6, cx - 6, cy, cx - 4, cy - 8);
    }
    cairo_close_path(c);
    FillVertical(c, Lighter(Dress, 0.3), Darker(Dress, 0.2), cy - 8, cy + 12);
    StrokeOutline(c, 1.6);
    // little star on the dress
    cairo_new_path(c);
    StarPath(c, cx, cy + 2, 2.6, 1.1, 5);
    SetRGB(c, {1.0, 0.95, 0.5});
    cairo_fill(c);
}

// Angle 0 hangs straight down and positive angles swing to the right. The line is stroked twice,
// first 2.2 wider in the outline colour, which leaves a rim of 1.1 on both sides. `hand` picks a
// skin-coloured end over a slightly larger pink shoe.
void Limb(cairo_t* c, double x0, double y0, double len, double angle, double w, RGB col, bool hand) {
    const double x1 = x0 + len * std::sin(angle), y1 = y0 + len * std::cos(angle);
    cairo_new_path(c);
    cairo_move_to(c, x0, y0);
    cairo_line_to(c, x1, y1);
    SetRGB(c, Look::Outline);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(c, w + 2.2);
    cairo_stroke_preserve(c);
    SetRGB(c, col);
    cairo_set_line_width(c, w);
    cairo_stroke(c);
    cairo_new_path(c);
    cairo_arc(c, x1, y1, hand ? w * 0.7 : w * 0.8, 0, 2 * Pi);
    SetRGB(c, hand ? Skin : RGB{0.95, 0.45, 0.65});
    cairo_fill_preserve(c);
    StrokeOutline(c, 1.0);
}

// Unlike in Limb, angle 0 points straight up here, since y is subtracted. The glow comes before
// the star so that it stays behind it.
void Wand(cairo_t* c, double x, double y, double angle) {
    const double x1 = x + 11 * std::sin(angle), y1 = y - 11 * std::cos(angle);
    cairo_new_path(c);
    cairo_move_to(c, x, y);
    cairo_line_to(c, x1, y1);
    SetRGB(c, Look::Outline);
    cairo_set_line_width(c, 2.6);
    cairo_stroke_preserve(c);
    SetRGB(c, {1.0, 0.95, 0.85});
    cairo_set_line_width(c, 1.2);
    cairo_stroke(c);
    Art::Glow(c, x1, y1, 6, {1, 1, 0.6}, 0.8);
    cairo_new_path(c);
    StarPath(c, x1, y1, 4, 1.8, 5);
    SetRGB(c, {1.0, 0.88, 0.25});
    cairo_fill_preserve(c);
    StrokeOutline(c, 1.0);
}

// Body and wings of one view, centred on (cx, cy) (the chest).
void FairyBody(cairo_t* c, View v, double facing, int wing, double cx, double cy) {
    Wings(c, cx - facing * 2, cy - 4, wing, v, facing);
    DressBody(c, cx, cy, v == View::Sit);
    Head(c, cx + facing * 1, cy - 15, facing);
}

// Arms and legs: `t` 0..1 along the swing cycle.
void FairyLimbs(cairo_t* c, View v, double facing, double t, double cx, double cy, bool wand) {
    // A whole cycle of t brings the sine back to its start, so t and t + 1 give the same pose.
    const double sw = std::sin(t * 2 * Pi);
    if (v == View::Sit) {
        // The shins swing in opposite directions by up to 0.3 around a slight outward slant, while
        // the arms below stay still.
        for (int s = -1; s <= 1; s += 2) Limb(c, cx + s * 4, cy + 6, 10, s * 0.15 + (s < 0 ? sw : -sw) * 0.3, 3, Skin, false);
        Limb(c, cx - 5, cy - 6, 8, -0.6, 2.6, Skin, true);
        Limb(c, cx + 5, cy - 6, 8, 0.6, 2.6, Skin, true);
        return;
    }
    // legs kick a quarter beat after the arms swing
    const double cw = std::cos(t * 2 * Pi);
    for (int s = -1; s <= 1; s += 2) {
        // In side view both legs trail behind her: facing 1 gives angles between -0.57 and -0.13.
        // From the front they spread by 0.12 instead. The opposite signs make one leg kick forward
        // as the other goes back.
        const double a = (v == View::Side ? -facing * 0.35 : s * 0.12) + (s > 0 ? cw : -cw) * 0.22;
        Limb(c, cx + s * 3, cy + 9, 9, a, 3, Skin, false);
    }
    // arms
    for (int s = -1; s <= 1; s += 2) {
        const bool front = v == View::Side ? s == int(facing) : s > 0;
        double a = s * (0.5 + 0.25 * (s > 0 ? sw : -sw));
        // The leading arm swings between 0.4 and 1.4 and the other between 0 and 0.6, in opposite
        // directions. Multiplying by facing mirrors both for the left view.
        if (v == View::Side) a = facing * (front ? 0.9 + 0.5 * sw : 0.3 - 0.3 * sw);
        const double x0 = cx + s * 4, y0 = cy - 6;
        Limb(c, x0, y0, 8, a, 2.6, Skin, true);
        if (wand && front) {
            // Repeats Limb's end point formula to find the hand. The 8 must match the arm length
            // passed to Limb above, or the wand would float off the hand.
            const double hx = x0 + 8 * std::sin(a), hy = y0 + 8 * std::cos(a);
            Wand(c, hx, hy, facing * (0.6 + 0.4 * sw));
        }
    }
}

// Body and limb pictures share this frame size and chest point, so that one can be laid over the
// other without an offset.
constexpr int FW = 48, FH = 60;
constexpr double BX = 24, BY = 34;

}  // namespace

namespace BoardArt {
// Puts her chest at (cx, cy) at any scale, with level wings and no wand. The save and restore keep
// the caller's transform as it was. Limbs come last here, so the arms lie over the dress.
void LunaFront(cairo_t* c, double cx, double cy, double scale) {
    cairo_save(c);
    cairo_translate(c, cx, cy);
    cairo_scale(c, scale, scale);
    cairo_translate(c, -BX, -BY);
    FairyBody(c, View::Front, 0, 1, BX, BY);
    FairyLimbs(c, View::Front, 0, 0.3, BX, BY, false);
    cairo_restore(c);
}
}  // namespace BoardArt

// Writes four sheets of spider frames. The callbacks get the frame number f, call PlaceSpider
// first and then draw around (22, 22), so the spider keeps its place in the cell when the game
// changes from one sheet to another.
CONTENT_GENERATOR(Spider) {
    const auto dir = ctx.Dir("Images");
    Art::Grid(dir / "SpiderWalking.png", 1, 9, SpW, SpH, [](cairo_t* c, int f) {
        PlaceSpider(c);
        Art::SpiderPose p;
        // Dividing by the frame count, not by one less, stops at 8/9, so the walk loops without
        // showing the same pose twice. The body tilts once per loop but bobs twice, and the shadow
        // stays put.
        p.legPhase = f / 9.0;
        p.bodyTilt = 0.06 * std::sin(f * 2 * Pi / 9);
        GroundShadow(c, 22, 41, 14);
        Art::Spider(c, 22, 22 + 1.2 * std::sin(f * 4 * Pi / 9), 40, p);
    });
    Art::Grid(dir / "SpiderAnchoring.png", 1, 7, SpW, SpH, [](cairo_t* c, int f) {
        PlaceSpider(c);
        // lowers itself and fixes the first thread to the cell
        const double t = f / 6.0;
        GroundShadow(c, 22, 41, 14);
        cairo_new_path(c);
        cairo_move_to(c, 22, 30);
        cairo_line_to(c, 22, 30 + 13 * t);
        cairo_set_source_rgba(c, 1, 1, 1, 0.9);
        cairo_set_line_width(c, 1.1);
        cairo_stroke(c);
        if (f >= 4) {
            cairo_new_path(c);
            SmallWeb(c, 22, 42, 3 + (f - 4) * 1.5, 0.2);
        }
        Art::SpiderPose p;
        p.legPhase = 0.1 * f;
        // The sine is 0 at both ends and 1 at f = 3, so the spider dips by 3 and squashes by 0.35
        // halfway, then is back in its starting shape.
        p.squash = 0.35 * std::sin(t * Pi);
        Art::Spider(c, 22, 21 + 3 * std::sin(t * Pi), 40, p);
    });
    Art::Grid(dir / "SpiderMakingWeb.png", 1, 4, SpW, SpH, [](cairo_t* c, int f) {
        PlaceSpider(c);
        cairo_new_path(c);
        // The four frames lay 9, 13, 16 and then 20 of the 24 ring threads, so the web is still
        // open when the sheet ends.
        SmallWeb(c, 22, 30, 15, 0.4 + 0.15 * f);
        Art::SpiderPose p;
        p.legPhase = f / 4.0;
        p.bodyTilt = (f % 2 ? 0.12 : -0.12);
        Art::Spider(c, 22, 20, 40, p);
    });
    Art::Grid(dir / "SpiderHit.png", 1, 6, SpW, SpH, [](cairo_t* c, int f) {
        PlaceSpider(c);
        Art::SpiderPose p;
        p.dizzy = true;
        if (f < 5) {
            // The blow flattens it most at first: 0.8, 0.5, then 0.2 up to frame 4. The last frame
            // turns it on its back without the stars.
            p.squash = f < 2 ? 0.8 - f * 0.3 : 0.2;
            p.legPhase = f * 0.3;
            p.bodyTilt = (f % 2 ? 0.25 : -0.25);
            Art::Spider(c, 22, 24, 40, p);
            for (int k = 0; k < 3; ++k) {
                // The three stars are a third of a turn apart and move on by 0.9 radians per
                // frame. The orbit is 13 wide but 3.5 high, so it looks like a ring seen from the
                // side.
                const double a = f * 0.9 + k * 2 * Pi / 3;
                Art::Sparkle(c, 22 + 13 * std::cos(a), 7 + 3.5 * std::sin(a), 4, {1, 0.95, 0.3}, 1, 5);
            }
        } else {
            p.upsideDown = true;
            p.legPhase = 0.5;
            Art::Spider(c, 22, 23, 38, p);
        }
    });
}

// Writes wing and limb sheets for four poses, then one sheet of the whole figure. The table gives
// the file names, view and limb frame count of a pose; the wing sheets have three frames because f
// is passed on as the wing phase.
CONTENT_GENERATOR(Fairy) {
    const auto dir = ctx.Dir("Images");
    struct Set {
        const char* body;
        const char* limbs;
        View view;
        double facing;
        int limbFrames;
        bool wand;
    };
    const Set sets[] = {
        {"FairyFrontBodyWings", "FairyFrontLimbs", View::Front, 0, 7, false},
        {"FairySitBodyWings", "FairySitLimbs", View::Sit, 0, 2, false},
        {"FairySideBodyWings_Left", "FairySideLimbs_Left", View::Side, -1, 7, true},
        {"FairySideBodyWings_Right", "FairySideLimbs_Right", View::Side, 1, 7, true},
    };
    for (const auto& s : sets) {
        Art::Grid(dir / (std::string(s.body) + ".png"), 3, 1, FW, FH, [&](cairo_t* c, int f) {
            FairyBody(c, s.view, s.facing, f, BX, BY);
        });
        Art::Grid(dir / (std::string(s.limbs) + ".png"), s.limbFrames, 1, FW, FH, [&](cairo_t* c, int f) {
            // The quarter frame offset matters most for the two sitting frames: t is 0.125 and
            // 0.625, where the sine is 0.71 and -0.71. Without it both would fall on a sine of 0
            // and show the same pose.
            FairyLimbs(c, s.view, s.facing, (f + 0.25) / s.limbFrames, BX, BY, s.wand);
        });
    }
    // Luna flying over the result window: a full figure, wings beating through six frames.
    Art::Grid(dir / "LunaScoring.png", 3, 2, 64, 64, [](cairo_t* c, int f) {
        for (int k = 0; k < 5; ++k)
            Art::Sparkle(c, 14 - k * 2.5, 42 + k * 3 + (k % 2) * 3, 4.5 - k * 0.6, {1, 0.95, 0.6}, 0.9 - k * 0.15);
        cairo_save(c);
        cairo_translate(c, 34, 34);
        cairo_rotate(c, 0.25);
        // Gives 0, 1, 2, 2, 1, 0, so the wings go down and come back up and the loop has no jump
        // from down to up.
        const int wing = f < 3 ? f : 5 - f;
        // The origin is now her chest, so she leans forward around it. Limbs are drawn before the
        // body here, which tucks their upper ends behind the dress.
        FairyLimbs(c, View::Side, 1, f / 6.0, 0, 0, true);
        FairyBody(c, View::Side, 1, wing, 0, 0);
        cairo_restore(c);
    });
}
