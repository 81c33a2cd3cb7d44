// The five island bosses (bird, lizard, great ape, fish, lion), each in its own monster
// folder: walking both ways, facing the player, absorbing with arms up and mouth open, and
// lying beaten; plus the shadow under it. The absorb bubble, its sparks, the energy stream
// and the stars of a beaten boss are shared by all and live in the main picture folder.
#include <cmath>

#include "Art.h"
#include "Paint.h"
#include "Registry.h"
#include "play/BossPictures.h"

namespace {

constexpr double Pi = M_PI;

// The view picks the pose in DrawBoss, Eyes and Mouth. Side has the head to the left and legs in
// motion. Front has no branch of its own in Eyes and Mouth: it falls through to the plain eyes and
// the grin, which it shares with Side.
enum class View { Side, Front, Absorb, Beaten };

// Colour parts run from 0 to 1 and sizes are in frame pixels. The box comes from BossPictures::Box
// and does not follow these numbers, so a boss made much larger here can be cut off at the edge of
// its frame.
struct BossLook {
    // Belly also paints the lion's head and the great ape's face patch, and Accent covers such
    // different things as the bird's legs and beak, the lizard's spines, the fish's fins and the
    // lion's mane. A change here therefore shows in several places.
    RGB Body, Belly, Accent;
    // Half the width and half the height. BodyRY also decides how high the body stands, where the
    // legs begin and how long the arms are: 1.15 times BodyRY, which gives the great ape with its
    // 62 an arm of 71.3.
    double BodyRX, BodyRY;  // body ellipse
    // Scales the eyes, the mouth and the mane along with the head. The fish gets no head ellipse,
    // yet its 30 still sizes its face.
    double HeadR;
};
// Bird, Lizard, Kong, Fish, Lion.
const BossLook Looks[5] = {
    {{0.20, 0.55, 0.80}, {0.98, 0.85, 0.35}, {0.98, 0.55, 0.12}, 88, 56, 40},
    {{0.35, 0.70, 0.25}, {0.85, 0.90, 0.45}, {0.90, 0.35, 0.25}, 58, 34, 28},
    {{0.45, 0.30, 0.20}, {0.80, 0.62, 0.45}, {0.30, 0.18, 0.10}, 68, 62, 38},
    {{0.25, 0.50, 0.90}, {0.98, 0.70, 0.35}, {0.95, 0.40, 0.30}, 70, 58, 30},
    {{0.90, 0.65, 0.25}, {0.99, 0.88, 0.60}, {0.60, 0.32, 0.10}, 68, 46, 30},
};

void Fill(cairo_t* c, RGB col, double cx, double cy, double r) {
    FillLitRadial(c, col, cx - r * 0.35, cy - r * 0.4, r * 1.4);
    StrokeOutline(c, 2.6);
}

void Ellipse(cairo_t* c, double cx, double cy, double rx, double ry, RGB col) {
    cairo_new_path(c);
    EllipsePath(c, cx, cy, rx, ry);
    // The larger radius drives the light, so that on a long, flat ellipse it still reaches the far
    // ends.
    Fill(c, col, cx, cy, std::max(rx, ry));
}

// Eyes: open and cross (angry brows), wide (absorbing), or crossed out (beaten).
void Eyes(cairo_t* c, double cx, double cy, double gap, double r, View v, double lookX) {
    // e is -1 for the left eye and 1 for the right one; gap is the distance between the two eye
    // centres, so each lies half of it from cx.
    for (int e = -1; e <= 1; e += 2) {
        const double ex = cx + e * gap / 2, ey = cy;
        cairo_new_path(c);
        EllipsePath(c, ex, ey, r, r * 1.15);
        cairo_set_source_rgb(c, 1, 1, 1);
        cairo_fill_preserve(c);
        StrokeOutline(c, 1.8);
        // The cross goes over the white of the eye that is already drawn, and the continue then
        // leaves out pupil, glint and brow.
        if (v == View::Beaten) {
            cairo_new_path(c);
            cairo_move_to(c, ex - r * 0.6, ey - r * 0.6);
            cairo_line_to(c, ex + r * 0.6, ey + r * 0.6);
            cairo_move_to(c, ex + r * 0.6, ey - r * 0.6);
            cairo_line_to(c, ex - r * 0.6, ey + r * 0.6);
            StrokeOutline(c, 2.4);
            continue;
        }
        cairo_new_path(c);
        // lookX shifts the pupil by 0.35 of the eye radius: -1 in the side view looks towards the
        // head's left, 0 looks straight ahead. The glint below takes the same shift, so it keeps
        // its place on the pupil.
        EllipsePath(c, ex + lookX * r * 0.35, ey + r * 0.1, r * 0.5, r * 0.6);
        if (v == View::Absorb) SetRGB(c, {0.85, 0.15, 0.55});
        else SetRGB(c, Look::Outline);
        cairo_fill(c);
        cairo_new_path(c);
        EllipsePath(c, ex + lookX * r * 0.35 - r * 0.18, ey - r * 0.15, r * 0.16, r * 0.16);
        cairo_set_source_rgb(c, 1, 1, 1);
        cairo_fill(c);
        if (v != View::Absorb) {
            // An angry brow sloping to the middle.
            cairo_new_path(c);
            cairo_move_to(c, ex - e * r * 1.1, ey - r * 1.5);
            cairo_line_to(c, ex + e * r * 0.9, ey - r * 1.0);
            StrokeOutline(c, 3.2);
        }
    }
}

// Draws one of three mouths around cx, cy. The width w scales the open mouth and the grin, while
// the wave of the beaten mouth (5 up, 5 down) and the size of the teeth are fixed pixels and stay
// the same for a small or a large head. The bird does not come here, since DrawBoss gives it a
// beak.
void Mouth(cairo_t* c, double cx, double cy, double w, View v) {
    cairo_new_path(c);
    if (v == View::Absorb) {
        // The ellipse hangs low: it reaches from 0.3 w above cy to 0.7 w below it, so it opens
        // downwards from the place of the grin.
        EllipsePath(c, cx, cy + w * 0.2, w * 0.45, w * 0.5);
        SetRGB(c, {0.35, 0.05, 0.10});
        cairo_fill_preserve(c);
        StrokeOutline(c, 2);
    } else if (v == View::Beaten) {
        cairo_move_to(c, cx - w / 2, cy);
        cairo_curve_to(c, cx - w / 4, cy - 5, cx + w / 4, cy + 5, cx + w / 2, cy);
        StrokeOutline(c, 2.2);
        cairo_new_path(c);
        EllipsePath(c, cx + w * 0.15, cy + 6, w * 0.14, w * 0.2);
        SetRGB(c, {0.95, 0.45, 0.5});
        cairo_fill_preserve(c);
        StrokeOutline(c, 1.5);
    } else {
        // A toothy grin.
        cairo_move_to(c, cx - w / 2, cy - 2);
        cairo_curve_to(c, cx - w / 4, cy + w * 0.35, cx + w / 4, cy + w * 0.35, cx + w / 2, cy - 2);
        cairo_close_path(c);
        SetRGB(c, {0.35, 0.05, 0.10});
        cairo_fill_preserve(c);
        StrokeOutline(c, 2);
        for (int t = -1; t <= 1; t += 2) {
            cairo_new_path(c);
            cairo_move_to(c, cx + t * w * 0.22 - 4, cy);
            cairo_line_to(c, cx + t * w * 0.22, cy + 7);
            cairo_line_to(c, cx + t * w * 0.22 + 4, cy);
            cairo_close_path(c);
            cairo_set_source_rgb(c, 1, 1, 1);
            cairo_fill(c);
        }
    }
}

// One call draws one leg with its foot, so a boss needs two calls. The foot moves by the full
// swing and the leg by only 0.3 of it: a swing of 12 shifts the foot 12 and the leg 3.6, which
// reads as a step. The foot comes last to cover the leg's lower end. top must lie above ground, or
// the height turns negative.
void LegPair(cairo_t* c, double x, double top, double ground, double swing, double w, RGB col) {
    cairo_new_path(c);
    RoundedRectPath(c, x - w / 2 + swing * 0.3, top, w, ground - top, w / 2);
    Fill(c, col, x, (top + ground) / 2, w);
    cairo_new_path(c);
    EllipsePath(c, x + swing, ground, w * 0.8, w * 0.4);
    Fill(c, Darker(col, 0.15), x + swing, ground, w);
}

// A boss in its frame (its box size), head to the left for the side view.
void DrawBoss(cairo_t* c, TMonsterKind kind, View v, int frame, double W, double H) {
    // The enum value is the index, so the rows of Looks must stay in the order of TMonsterKind; a
    // kind beyond the fifth would read past the table.
    const BossLook& L = Looks[static_cast<int>(kind)];
    // WalkFrames frames make one full turn, so the frame after the last has the phase of frame 0
    // and the walk loops without a jump.
    const double phase = frame / static_cast<double>(BossPictures::WalkFrames) * 2 * Pi;
    // Walking uses the absolute sine, so the body rises twice in a cycle, by up to 4 pixels, and
    // does not sink below its rest height. Facing the player it sways 0, 2, 0, -2 over four
    // frames. The other two views keep still.
    const double bob = v == View::Side ? -std::fabs(std::sin(phase)) * 4 : v == View::Front ? std::sin(frame * Pi / 2) * 2 : 0;
    const double cx = W * 0.52, ground = H - 30;
    // Leaves 18 pixels between the bottom of the body and the ground for the legs to show. For the
    // bird at rest the middle is 56 + 18 = 74 above the ground.
    const double cy = ground - L.BodyRY - 18 + bob;
    const bool side = v == View::Side;
    const double headX = side ? cx - L.BodyRX * 0.78 : cx;
    const double headY = cy - L.BodyRY * (side ? 0.55 : 0.85);
    cairo_save(c);
    if (v == View::Beaten) {
        // Slumped over, flattened a little.
        cairo_translate(c, cx, ground);
        cairo_rotate(c, -0.22 + 0.03 * frame);
        cairo_scale(c, 1.08, 0.86);
        cairo_translate(c, -cx, -ground);
    }
    const double swing = std::sin(phase) * 12;
    // Tails and back parts behind the body.
    switch (kind) {
    case TMonsterKind::mkBird:
        // Three feathers. From the side they share one root and spread by height; from the front
        // their roots stand 30 apart, at -30, 0 and 30.
        for (int f = 0; f < 3; ++f) {
            cairo_new_path(c);
            const double tx = side ? cx + L.BodyRX * 0.85 : cx + (f - 1) * 30;
            cairo_move_to(c, tx, cy - 10);
            cairo_curve_to(c, tx + (side ? 40 : (f - 1) * 20), cy - 50 + f * 15, tx + (side ? 55 : (f - 1) * 30),
                           cy - 40 + f * 18, tx + (side ? 50 : (f - 1) * 25), cy - 20 + f * 12);
            cairo_close_path(c);
            Fill(c, f == 1 ? L.Accent : L.Body, tx + 20, cy - 30, 30);
        }
        break;
    case TMonsterKind::mkLizard:
    case TMonsterKind::mkLion: {
        cairo_new_path(c);
        const double tx = side ? cx + L.BodyRX * 0.8 : cx + L.BodyRX * 0.6;
        cairo_move_to(c, tx, cy);
        cairo_curve_to(c, tx + 40, cy + 10 + swing * 0.3, tx + 45, cy - 40, tx + 30 + swing * 0.5, cy - 55);
        // The same curve is stroked twice, wide and dark, then narrower in the body colour. What
        // remains of the first stroke is the outline: (16 - 11) / 2 = 2.5 pixels a side for the
        // lizard, 2 for the lion.
        cairo_set_line_width(c, kind == TMonsterKind::mkLizard ? 16 : 9);
        cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
        SetRGB(c, Look::Outline);
        cairo_stroke_preserve(c);
        cairo_set_line_width(c, kind == TMonsterKind::mkLizard ? 11 : 5);
        SetRGB(c, L.Body);
        cairo_stroke(c);
        // The tuft uses the same swing * 0.5 as the end of the curve above, so it stays on the tip
        // as the tail moves. Change both together.
        if (kind == TMonsterKind::mkLion) Ellipse(c, tx + 30 + swing * 0.5, cy - 58, 9, 11, L.Accent);
        break;
    }
    case TMonsterKind::mkFish: {
        cairo_new_path(c);
        const double tx = side ? cx + L.BodyRX * 0.85 : cx;
        if (side) {
            cairo_move_to(c, tx - 5, cy);
            cairo_line_to(c, tx + 45, cy - 45 + swing * 0.4);
            cairo_line_to(c, tx + 35, cy);
            cairo_line_to(c, tx + 45, cy + 40 + swing * 0.4);
            cairo_close_path(c);
            Fill(c, L.Accent, tx + 20, cy, 40);
        }
        break;
    }
    case TMonsterKind::mkKong: break;
    }
    // Legs: two pairs walking, or two feet planted.
    const RGB legCol = kind == TMonsterKind::mkBird ? L.Accent : Darker(L.Body, 0.1);
    const double legW = kind == TMonsterKind::mkBird ? 10 : kind == TMonsterKind::mkFish ? 14 : 22;
    // The legs start from the bobbing body but end at the fixed ground, so they stretch as the
    // body rises and the feet stay down. The bird's legs are 51.6 long at rest and 55.6 at the top
    // of the bob.
    const double legTop = cy + L.BodyRY * 0.4;
    // Walking legs are drawn before the body, which hides their upper ends, and swing in opposite
    // directions. The planted legs of the other views come after the body and so stand in front of
    // it.
    if (side) {
        LegPair(c, cx - L.BodyRX * 0.35, legTop, ground, -swing, legW, Darker(legCol, 0.15));
        LegPair(c, cx + L.BodyRX * 0.35, legTop, ground, swing, legW, Darker(legCol, 0.15));
    }
    // The body with its belly.
    Ellipse(c, cx, cy, L.BodyRX, L.BodyRY, L.Body);
    cairo_new_path(c);
    EllipsePath(c, side ? cx - L.BodyRX * 0.2 : cx, cy + L.BodyRY * 0.25, L.BodyRX * (side ? 0.55 : 0.6), L.BodyRY * 0.62);
    FillLitRadial(c, L.Belly, cx - 10, cy, L.BodyRX);
    Gloss(c, cx - L.BodyRX * 0.7, cy - L.BodyRY * 0.9, L.BodyRX * 0.9, L.BodyRY * 0.6, 0.45);
    // Five spines along the back, from 0.6 of the half width left of the middle to 0.6 right of it
    // in steps of 0.3.
    if (kind == TMonsterKind::mkLizard)
        for (int s = 0; s < 5; ++s) {
            const double sx = cx - L.BodyRX * 0.6 + s * L.BodyRX * 0.3;
            cairo_new_path(c);
            cairo_move_to(c, sx - 8, cy - L.BodyRY * 0.85);
            cairo_line_to(c, sx, cy - L.BodyRY * 1.35);
            cairo_line_to(c, sx + 8, cy - L.BodyRY * 0.85);
            cairo_close_path(c);
            Fill(c, L.Accent, sx, cy - L.BodyRY, 10);
        }
    if (!side) {
        LegPair(c, cx - L.BodyRX * 0.45, legTop, ground, 0, legW, legCol);
        LegPair(c, cx + L.BodyRX * 0.45, legTop, ground, 0, legW, legCol);
    }
    // Arms, wings or fins: down at the sides, raised while absorbing.
    const bool up = v == View::Absorb;
    const double armW = kind == TMonsterKind::mkKong ? 24 : 16;
    const double flap = side ? std::sin(phase) * 0.35 : up ? std::sin(frame * Pi / 2) * 0.15 : 0;
    // From the side the loop starts at 1 and draws a single arm; otherwise it runs for -1 and 1,
    // left and right.
    for (int s = (side ? 1 : -1); s <= 1; s += 2) {
        cairo_save(c);
        const double ax = side ? cx - L.BodyRX * 0.1 : cx + s * L.BodyRX * 0.85, ay = cy - L.BodyRY * 0.2;
        cairo_translate(c, ax, ay);
        // The limb is drawn hanging down from the shoulder at the origin, and the turn places it.
        // A turn of 2.5, about 143 degrees, swings it up and outwards; s mirrors the angle for the
        // other side. From the side, 0.5 brings the hand forward, and the flap moves it between
        // 0.15 and 0.85.
        cairo_rotate(c, side ? 0.5 + flap : s * (up ? -2.5 - flap : 0.35));
        cairo_new_path(c);
        if (kind == TMonsterKind::mkBird || kind == TMonsterKind::mkFish)
            EllipsePath(c, 0, L.BodyRY * 0.55, armW * 1.2, L.BodyRY * 0.65);
        else
            RoundedRectPath(c, -armW / 2, 0, armW, L.BodyRY * 1.15, armW / 2);
        Fill(c, kind == TMonsterKind::mkFish ? L.Accent : Darker(L.Body, 0.08), 0, L.BodyRY * 0.5, armW * 2);
        if (kind == TMonsterKind::mkKong || kind == TMonsterKind::mkLion || kind == TMonsterKind::mkLizard)
            Ellipse(c, 0, L.BodyRY * 1.15, armW * 0.7, armW * 0.55, Darker(L.Body, 0.2));
        cairo_restore(c);
    }
    // The head.
    if (kind == TMonsterKind::mkLion) {
        // Fourteen tufts in a ring, drawn before the head so that it covers their inner parts.
        // With a head of 30 the ring lies 37.5 out sideways and each tuft has a radius of 16.5, so
        // they start at 21, under the head, and end at 54.
        for (int m = 0; m < 14; ++m) {
            const double a = m * 2 * Pi / 14;
            Ellipse(c, headX + std::cos(a) * L.HeadR * 1.25, headY + std::sin(a) * L.HeadR * 1.2, L.HeadR * 0.55,
                    L.HeadR * 0.55, Mix(L.Accent, L.Body, m % 2 ? 0.2 : 0.0));
        }
    }
    // The fish's face goes straight onto its body. From the side the face point is 0.78 of the
    // half width and 0.55 of the half height from the middle, which is just inside the ellipse
    // (0.61 + 0.30 = 0.91, below 1).
    if (kind != TMonsterKind::mkFish) {
        cairo_new_path(c);
        EllipsePath(c, headX, headY, L.HeadR * (kind == TMonsterKind::mkLizard ? 1.25 : 1.0), L.HeadR);
        Fill(c, kind == TMonsterKind::mkLion ? L.Belly : L.Body, headX, headY, L.HeadR);
        if (kind == TMonsterKind::mkKong) Ellipse(c, headX - (side ? 6 : 0), headY + 8, L.HeadR * 0.7, L.HeadR * 0.6, L.Belly);
        Gloss(c, headX - L.HeadR * 0.8, headY - L.HeadR * 0.9, L.HeadR, L.HeadR * 0.6, 0.5);
    }
    const double faceX = side ? headX - L.HeadR * 0.3 : headX;
    const double eyeY = headY - L.HeadR * 0.2;
    Eyes(c, faceX, eyeY, L.HeadR * (side ? 0.55 : 0.8), L.HeadR * 0.24, v, side ? -1 : 0);
    if (kind == TMonsterKind::mkBird) {
        // The beak: to the side while walking, to the front otherwise (open while absorbing).
        cairo_new_path(c);
        if (side) {
            cairo_move_to(c, headX - L.HeadR * 0.7, headY);
            cairo_line_to(c, headX - L.HeadR * 1.6, headY + 12);
            cairo_line_to(c, headX - L.HeadR * 0.6, headY + 20);
        } else {
            // Moves the tip of the beak alone: 42 below the head's middle while absorbing, 30
            // otherwise, so a beaten bird has the nearly closed beak.
            const double open = up ? 16 : 4;
            cairo_move_to(c, headX - 14, headY + 8);
            cairo_line_to(c, headX, headY + 26 + open);
            cairo_line_to(c, headX + 14, headY + 8);
        }
        cairo_close_path(c);
        Fill(c, L.Accent, headX, headY + 14, 20);
    } else {
        Mouth(c, faceX - (side ? L.HeadR * 0.2 : 0), headY + L.HeadR * 0.45, L.HeadR * 0.8, v);
    }
    cairo_restore(c);
    // The glow is placed by fractions of the body size and not worked out from the arm's turn, so
    // a new arm angle above needs new numbers here too. Its radius alternates between 16 and 19.
    if (v == View::Absorb) {
        // Energy glowing in its hands.
        for (int s = -1; s <= 1; s += 2)
            Art::Glow(c, cx + s * L.BodyRX * 1.1, cy - L.BodyRY * 1.3, 16 + 3 * (frame % 2), {0.6, 1, 0.7}, 0.8);
    }
}

// Writes five pictures for one boss: Walk, Front, Absorb, Beaten and Shadow. Frame counts, frame
// size and names come from BossPictures, so a change there reshapes the pictures without an edit
// here.
void BossFolder(const std::filesystem::path& dir, TMonsterKind kind) {
    const BossPictures::TFrameBox& box = BossPictures::Box(kind);
    const int W = box.Width, H = box.Height;
    Art::Grid(dir / (BossPictures::Name(kind, "Walk") + ".png"), 2 * BossPictures::WalkFrames, 1, W, H,
              [&](cairo_t* c, int f) {
                  cairo_save(c);
                  // The second half of the strip is the first half mirrored, for walking right.
                  // The flip turns x into W - x; without the move by W the picture would land to
                  // the left of its frame. The modulo gives both directions the same steps.
                  if (f >= BossPictures::WalkFrames) {
                      cairo_translate(c, W, 0);
                      cairo_scale(c, -1, 1);
                  }
                  DrawBoss(c, kind, View::Side, f % BossPictures::WalkFrames, W, H);
                  cairo_restore(c);
              });
    Art::Grid(dir / (BossPictures::Name(kind, "Front") + ".png"), BossPictures::FrontFrames, 1, W, H,
              [&](cairo_t* c, int f) { DrawBoss(c, kind, View::Front, f, W, H); });
    Art::Grid(dir / (BossPictures::Name(kind, "Absorb") + ".png"), BossPictures::AbsorbFrames, 1, W, H,
              [&](cairo_t* c, int f) { DrawBoss(c, kind, View::Absorb, f, W, H); });
    Art::Grid(dir / (BossPictures::Name(kind, "Beaten") + ".png"), BossPictures::BeatenFrames, 1, W, H,
              [&](cairo_t* c, int f) { DrawBoss(c, kind, View::Beaten, f, W, H); });
    Surface s(W, 60);
    cairo_pattern_t* p = cairo_pattern_create_radial(W / 2.0, 30, 2, W / 2.0, 30, W / 2.0);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
    cairo_save(s.C);
    cairo_translate(s.C, 0, 30);
    // Squashes the round shadow to a quarter of its height about the line y = 30. Its half height
    // becomes W / 8, so the 60 pixels hold it whole up to W = 240.
    cairo_scale(s.C, 1, 0.25);
    cairo_translate(s.C, 0, -30);
    // Cairo fixes a pattern to the coordinates in force when it is set as the source, so this has
    // to follow the squash.
    cairo_set_source(s.C, p);
    cairo_paint(s.C);
    cairo_restore(s.C);
    cairo_pattern_destroy(p);
    SavePng(s, dir / (BossPictures::Name(kind, "Shadow") + ".png"));
}

}  // namespace

CONTENT_GENERATOR(Bosses) {
    // The index serves as the TMonsterKind too, so this order has to match both the enum and
    // Looks; otherwise a boss is saved in another one's folder.
    static const char* folders[5] = {"Bird", "Lizard", "Kong", "Fish", "Lion"};
    for (int k = 0; k < 5; ++k)
        BossFolder(ctx.Dir(std::string("Images/Monsters/") + folders[k]), static_cast<TMonsterKind>(k));
    const auto dir = ctx.Dir("Images");
    // The absorb bubble (100 x 100, drawn swollen up to twice its size).
    {
        Surface s(100, 100);
        Art::Bubble(s.C, 50, 50, 46, {0.55, 1.0, 0.65}, 0.9);
        SavePng(s, dir / "MonsterAura.png");
    }
    Art::Grid(dir / "MonsterAuraSparks.png", 5, 1, 24, 24, [](cairo_t* c, int f) {
        // The sine gives 0.5, 0.87, 1, 0.87, 0.5 for the five frames, so the spark grows from 7.5
        // to 11 and shrinks back, largest in the middle frame and at no point gone.
        const double t = std::sin((f + 1) * Pi / 6);
        Art::Sparkle(c, 12, 12, 4 + 7 * t, {0.8, 1, 0.85}, 0.95, 4, f * 9.0);
    });
    // Energy particles, five shapes in green, yellow and red rows.
    static const RGB energy[3] = {{0.45, 1.0, 0.45}, {1.0, 0.92, 0.30}, {1.0, 0.35, 0.25}};
    Art::Grid(dir / "AbsorbedEnergy.png", 5, 3, 32, 32, [](cairo_t* c, int f) {
        // Frames count along the rows: f / 5 is the colour and f % 5 the shape. Frame 8 is yellow,
        // shape 3, size 9, with 4 + 2 = 6 as its point argument; even shapes pass 4. The lambda
        // can use energy without a capture because the array is static.
        const RGB col = energy[f / 5];
        Art::Glow(c, 16, 16, 15, col, 0.9);
        Art::Sparkle(c, 16, 16, 6 + (f % 5), Lighter(col, 0.6), 1.0, 4 + (f % 5 % 2) * 2, f * 17.0);
    });
    // The boss's energy over its head: row 0 the empty bar, row 1 the full one (drawn in part).
    Art::Grid(dir / "BossEnergyBar.png", 1, 2, 130, 18, [](cairo_t* c, int f) {
        cairo_new_path(c);
        RoundedRectPath(c, 2, 2, 126, 14, 7);
        // Both rows use the rounded shape set just above, so a part of the full bar laid over the
        // empty one meets its edges exactly.
        if (f == 0) {
            FillVertical(c, {0.25, 0.15, 0.10}, {0.45, 0.30, 0.20}, 2, 16, 0.85);
            StrokeOutline(c, 2);
        } else {
            FillVertical(c, {1.0, 0.45, 0.35}, {0.80, 0.12, 0.10}, 2, 16);
            Gloss(c, 6, 3, 110, 6, 0.6);
            StrokeOutline(c, 2);
        }
    });
    Art::Grid(dir / "KOStar.png", 2, 1, 24, 24, [](cairo_t* c, int f) {
        if (f == 0) {
            cairo_new_path(c);
            StarPath(c, 12, 12, 11, 5, 5);
            FillLitRadial(c, {1.0, 0.88, 0.2}, 9, 8, 14);
            StrokeOutline(c, 1.5);
            Gloss(c, 5, 4, 10, 6, 0.6);
        } else {
            Art::Glow(c, 12, 12, 11, {1.0, 0.95, 0.6}, 0.8);
        }
    });
}
