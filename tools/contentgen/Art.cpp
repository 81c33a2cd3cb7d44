/*
 * Draws fruit, emblems, tools, flowers, a spider, light effects and lettering as cairo vector art,
 * and lays frames out in a sheet saved as a PNG. Most motifs are drawn in a small fixed coordinate
 * frame that a transform fits to the requested centre and size, so their numbers don't depend on
 * the output resolution. The shared state is the cairo context: a helper builds the current path,
 * a fill keeps it, a stroke follows, then details go on top, so the order of calls decides what
 * covers what. Cairo keeps the path outside its save and restore stack, which lets outlines be
 * built under one transform and painted under another.
 */
#include "Art.h"

#include <cmath>

#include "Paint.h"

namespace Art {

namespace {

// M_PI comes from the platform's math header and is not part of standard C++, so some toolchains
// need a define before cmath is included.
constexpr double Pi = M_PI;

// Enters a unit box: the motif is designed on -20..20 for a size of 40 pixels.
struct Unit {
    // The last transform set acts first on the drawing: points are scaled, then rotated about the
    // motif's centre, then moved to (cx, cy). With size 80 the scale is 2, so a point at x = 10
    // lands 20 pixels from the centre and a 2.2 pen draws 4.4 pixels wide.
    Unit(cairo_t* c, double cx, double cy, double size, double angle = 0) : C(c) {
        cairo_save(c);
        cairo_translate(c, cx, cy);
        cairo_rotate(c, angle);
        cairo_scale(c, size / 40.0, size / 40.0);
    }
    // Undoes the constructor's save, so the object must be a named local that lives as long as the
    // drawing. Any save made in between has to be restored first, and the object must not be
    // copied, or the restore would run twice.
    ~Unit() { cairo_restore(C); }
    // Borrowed from the caller, which keeps the context alive; it is held just for the restore.
    cairo_t* C;
};


// Fills the current path, which the caller must have built. Callers outline the same path straight
// afterwards, so they depend on the fill leaving it in place.
void FillRadial(cairo_t* c, RGB col, double cx, double cy, double r, double alpha = 1) {
    FillLitRadial(c, col, cx, cy, r, alpha);
}

// The pen width is in the units of the current transform, so inside a Unit the outline grows and
// shrinks with the motif.
void Stroke(cairo_t* c, double w = 2.2, RGB col = Look::Outline) { StrokeOutline(c, w, col); }

// Paints a soft white ellipse that fades outwards. It adds to whatever path is current, so that
// path should be empty on entry, and rx must not be zero because the squash divides by it.
void Highlight(cairo_t* c, double x, double y, double rx, double ry, double a = 0.75, double rot = -0.5) {
    cairo_save(c);
    cairo_translate(c, x, y);
    cairo_rotate(c, rot);
    // The gradient reaches out to the longer radius. With rx 2.2, ry 6 and a 0.8, the white fades
    // out fully along the long axis but is still about 0.5 opaque where the short axis ends.
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, std::fmax(rx, ry));
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, a);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(c, p);
    // Cairo ties a pattern to the transform in force when it becomes the source. Scaling after
    // that squashes the ellipse but leaves the gradient round.
    cairo_scale(c, 1, ry / rx);
    cairo_arc(c, 0, 0, rx, 0, 2 * Pi);
    cairo_fill(c);
    // The context holds its own reference to the source, so this drops just the local one.
    cairo_pattern_destroy(p);
    cairo_restore(c);
}

// The base sits at (x, y) and the tip lies len away along angle; y runs downwards, so a negative
// angle points the tip up. The curve reaches three quarters of its control height, so wid 5 gives
// a leaf 3.75 wide on either side of the vein.
void Leaf(cairo_t* c, double x, double y, double len, double wid, double angle, RGB col = {0.35, 0.72, 0.22}) {
    cairo_save(c);
    cairo_translate(c, x, y);
    cairo_rotate(c, angle);
    cairo_new_path(c);
    cairo_move_to(c, 0, 0);
    cairo_curve_to(c, len * 0.3, -wid, len * 0.75, -wid, len, 0);
    cairo_curve_to(c, len * 0.75, wid, len * 0.3, wid, 0, 0);
    cairo_close_path(c);
    // The gradient is set inside the rotated frame, so the light and dark halves turn with the
    // leaf.
    FillVertical(c, Lighter(col, 0.25), Darker(col, 0.2), -wid, wid);
    Stroke(c, 1.6);
    cairo_new_path(c);
    cairo_move_to(c, len * 0.1, 0);
    cairo_line_to(c, len * 0.85, 0);
    SetRGB(c, Darker(col, 0.35), 0.8);
    cairo_set_line_width(c, 1.0);
    cairo_stroke(c);
    cairo_restore(c);
}

// Runs down the outer curve to the blunt tip, back along the inner curve and around the stem end.
// Like the other silhouettes it clears the old path and paints nothing, so the result can serve
// for filling, clipping or tinting.
void BananaPath(cairo_t* c) {
    cairo_new_path(c);
    cairo_move_to(c, -15, -13);
    cairo_curve_to(c, -21, 4, -6, 19, 16, 9);
    cairo_curve_to(c, 18, 8, 18, 5, 16, 4);
    cairo_curve_to(c, 0, 9, -9, 0, -9, -13);
    cairo_curve_to(c, -10, -16, -14, -16, -15, -13);
    cairo_close_path(c);
}
// Starts at the bottom point and goes up the left side, through the dip at the top and down the
// right. The right half repeats the left with x negated and the points in reverse, so a change to
// one side needs the same change to the other.
void StrawberryPath(cairo_t* c) {
    cairo_new_path(c);
    cairo_move_to(c, 0, 19);
    cairo_curve_to(c, -9, 16, -19, 3, -17, -6);
    cairo_curve_to(c, -15, -14, -6, -14, 0, -11);
    cairo_curve_to(c, 6, -14, 15, -14, 17, -6);
    cairo_curve_to(c, 19, 3, 9, 16, 0, 19);
    cairo_close_path(c);
}
void ApplePath(cairo_t* c) {
    // broad shoulders with a deep dimple at the stem, narrowing to the base
    cairo_new_path(c);
    cairo_move_to(c, 0, -8);
    cairo_curve_to(c, 5, -16, 18, -16, 18, -3);
    cairo_curve_to(c, 18, 8, 11, 18, 5, 17);
    cairo_curve_to(c, 2, 16, -2, 16, -5, 17);
    cairo_curve_to(c, -11, 18, -18, 8, -18, -3);
    cairo_curve_to(c, -18, -16, -5, -16, 0, -8);
    cairo_close_path(c);
}
// Berry centres, shared by the silhouette and the finished drawing so that the two match. The
// order is also the painting order: lower rows come later and overlap the rows above. Neighbours
// sit about 7.5 apart with a radius of 5.6, so they do overlap.
const double GrapeBerries[][2] = {{-11, -8}, {-3.5, -9}, {4, -9}, {11.5, -8}, {-7.5, -0.5}, {0.5, -1},
                                  {8, -0.5}, {-3.5, 7}, {4.5, 7}, {0.5, 14}};
constexpr double GrapeR = 5.6;
void GrapePath(cairo_t* c) {
    cairo_new_path(c);
    for (const auto& b : GrapeBerries) {
        // Without a new subpath cairo would draw a line from the end of one circle to the start of
        // the next. The circles run in the same direction, so the default winding rule fills their
        // overlaps solid.
        cairo_new_sub_path(c);
        cairo_arc(c, b[0], b[1], GrapeR, 0, 2 * Pi);
    }
}
void OrangePath(cairo_t* c) {
    cairo_new_path(c);
    cairo_arc(c, 0, 1.5, 18.5, 0, 2 * Pi);
}
// Bends a unit circle into a tilted ellipse 27 wide and 34 long. The transform is dropped before
// returning while the path stays, so a later stroke has an even width instead of being stretched
// with the shape.
void PlumPath(cairo_t* c) {
    cairo_new_path(c);
    cairo_save(c);
    cairo_translate(c, 0, 2);
    cairo_rotate(c, 0.35);
    cairo_scale(c, 13.5, 17);
    cairo_arc(c, 0, 0, 1, 0, 2 * Pi);
    cairo_restore(c);
}

// The numbering must agree with the switch in Fruit and the colour order in FruitColor. Anything
// outside 0 to 4 takes the plum outline.
void UnitFruitPath(cairo_t* c, int kind) {
    switch (kind) {
        case 0: BananaPath(c); break;
        case 1: StrawberryPath(c); break;
        case 2: ApplePath(c); break;
        case 3: GrapePath(c); break;
        case 4: OrangePath(c); break;
        default: PlumPath(c); break;
    }
}

// Sets the pattern for the other fruits: silhouette, shaded fill, outline, then details and
// finally the highlight, since later strokes cover earlier ones.
void DrawBanana(cairo_t* c) {
    const RGB y = FruitColor(0);
    BananaPath(c);
    FillRadial(c, y, -6, -2, 22);
    Stroke(c);
    // ridge along the fruit
    cairo_new_path(c);
    cairo_move_to(c, -12, -10);
    cairo_curve_to(c, -14, 4, -3, 13, 13, 7);
    SetRGB(c, Darker(y, 0.3), 0.6);
    cairo_set_line_width(c, 1.3);
    cairo_stroke(c);
    // brown tips
    cairo_new_path(c);
    cairo_arc(c, -12.3, -14.3, 2.6, 0, 2 * Pi);
    SetRGB(c, {0.45, 0.30, 0.12});
    // Keeps the path so that the outline can follow the same shape; a plain fill would consume it.
    cairo_fill_preserve(c);
    Stroke(c, 1.4);
    cairo_new_path(c);
    cairo_move_to(c, 16, 4.5);
    cairo_line_to(c, 19.5, 5);
    cairo_line_to(c, 19, 8.5);
    cairo_line_to(c, 16, 8.6);
    cairo_close_path(c);
    SetRGB(c, {0.40, 0.55, 0.15});
    cairo_fill_preserve(c);
    Stroke(c, 1.4);
    Highlight(c, -13, -2, 2.2, 6, 0.8, 0.25);
}

void DrawStrawberry(cairo_t* c) {
    const RGB r = FruitColor(1);
    StrawberryPath(c);
    FillRadial(c, r, -5, -4, 22);
    Stroke(c);
    // seeds
    const double seeds[][2] = {{-9, -4}, {-2, -5}, {5, -4}, {11, -3}, {-11, 3}, {-5, 3}, {1, 2},
                               {8, 3},   {-7, 9}, {-1, 9}, {5, 9},  {-3, 14}, {3, 14}};
    for (const auto& s : seeds) {
        cairo_new_path(c);
        EllipsePath(c, s[0], s[1], 1.1, 1.6);
        SetRGB(c, {1.0, 0.92, 0.45});
        cairo_fill(c);
        cairo_new_path(c);
        // A translucent dark ellipse, shifted down and right, goes over the seed just painted and
        // shades its lower right side.
        EllipsePath(c, s[0] + 0.5, s[1] + 0.7, 1.0, 1.2);
        SetRGB(c, Darker(r, 0.4), 0.5);
        cairo_fill(c);
    }
    // leafy crown
    cairo_new_path(c);
    for (int i = 0; i < 5; ++i) {
        // Five tips run from left to right over the top half of an ellipse centred at (0, -10),
        // with an inner point after each one. For i = 2 the angle is 1.5 Pi, which puts the middle
        // tip at (0, -15).
        const double a = Pi + i * Pi / 4.0;
        const double lx = 10 * std::cos(a), ly = -11 + 5 * std::sin(a) + 1;
        if (i == 0) cairo_move_to(c, lx, ly);
        else cairo_line_to(c, lx, ly);
        const double a2 = a + Pi / 8;
        cairo_line_to(c, 3.5 * std::cos(a2), -11 + 2.5 * std::sin(a2) + 1);
    }
    // The loop's last inner point, near (3.2, -9), falls after the right-hand tip. This goes back
    // to that tip so the lower edge can curve from one end of the crown to the other.
    cairo_line_to(c, 10, -10);
    cairo_curve_to(c, 5, -7, -5, -7, -10, -10);
    cairo_close_path(c);
    FillVertical(c, {0.45, 0.82, 0.28}, {0.18, 0.52, 0.14}, -16, -7);
    Stroke(c, 1.6);
    cairo_new_path(c);
    cairo_move_to(c, 0, -13);
    cairo_curve_to(c, 0, -16, 1, -18, 3, -19);
    SetRGB(c, {0.22, 0.50, 0.14});
    cairo_set_line_width(c, 2.4);
    cairo_stroke(c);
    Highlight(c, -10, -3, 3, 5, 0.7, 0.4);
}

void DrawApple(cairo_t* c) {
    const RGB g = FruitColor(2);
    ApplePath(c);
    FillRadial(c, g, -6, -2, 22);
    Stroke(c);
    // blush
    cairo_save(c);
    // Clipping to the silhouette keeps the glow inside the fruit. The clip ends with the restore,
    // so the stem and leaf that follow can stick out beyond the outline.
    ApplePath(c);
    cairo_clip(c);
    Glow(c, 9, 7, 11, {0.95, 0.55, 0.15}, 0.35);
    cairo_restore(c);
    cairo_new_path(c);
    cairo_move_to(c, 0, -8);
    cairo_curve_to(c, 0, -12, 1, -16, 3, -19);
    SetRGB(c, Look::Outline);
    cairo_set_line_width(c, 3.8);
    // The same curve is stroked twice, dark at 3.8 and then brown at 1.8, which leaves a dark
    // border of 1 unit on either side. The path has to be preserved for the second pass.
    cairo_stroke_preserve(c);
    SetRGB(c, {0.55, 0.35, 0.16});
    cairo_set_line_width(c, 1.8);
    cairo_stroke(c);
    Leaf(c, 2.5, -15, 12, 4.5, -0.35, {0.30, 0.66, 0.20});
    Highlight(c, -9, -4, 3.5, 5.5, 0.8, 0.4);
}

// The stem and leaf go first so that the berries cover their lower ends. A berry is filled,
// outlined and lit before the next begins, so a later one hides part of its neighbours, outline
// included.
void DrawGrape(cairo_t* c) {
    const RGB p = FruitColor(3);
    // stem and leaf behind
    cairo_new_path(c);
    cairo_move_to(c, 0, -12);
    cairo_curve_to(c, 0, -15, 1, -18, 3, -20);
    SetRGB(c, Look::Outline);
    cairo_set_line_width(c, 3.8);
    cairo_stroke_preserve(c);
    SetRGB(c, {0.50, 0.34, 0.16});
    cairo_set_line_width(c, 1.8);
    cairo_stroke(c);
    Leaf(c, 1, -14, 12, 5, -0.7, {0.36, 0.70, 0.22});
    for (const auto& b : GrapeBerries) {
        cairo_new_path(c);
        cairo_arc(c, b[0], b[1], GrapeR, 0, 2 * Pi);
        FillRadial(c, p, b[0], b[1], GrapeR * 1.1);
        Stroke(c, 1.7);
        // Highlight adds its ellipse to the current path, so any leftover is cleared first.
        cairo_new_path(c);
        Highlight(c, b[0] - 2, b[1] - 2, 1.6, 1.2, 0.85);
    }
}

void DrawOrange(cairo_t* c) {
    const RGB o = FruitColor(4);
    OrangePath(c);
    FillRadial(c, o, 0, 2, 18);
    Stroke(c);
    // The generator is made afresh with a constant on each call, so no random state is carried
    // from one orange to the next.
    Rand rnd(7);
    cairo_save(c);
    OrangePath(c);
    cairo_clip(c);
    for (int i = 0; i < 26; ++i) {
        // The square root spreads the pores evenly by area; a plain product would crowd them at
        // the centre. A draw of 0.25 gives a distance of 7, a draw of 0.81 gives 12.6. The angle
        // is drawn before the distance, and swapping them would change the pattern.
        const double a = rnd.Range(0, 2 * Pi), d = std::sqrt(rnd.Next()) * 14;
        cairo_new_path(c);
        cairo_arc(c, d * std::cos(a), 2 + d * std::sin(a), 0.7, 0, 2 * Pi);
        SetRGB(c, Darker(o, 0.25), 0.45);
        cairo_fill(c);
    }
    cairo_restore(c);
    // navel and leaf
    cairo_new_path(c);
    StarPath(c, 0, -13, 3, 1.4, 5);
    SetRGB(c, {0.40, 0.55, 0.12});
    cairo_fill_preserve(c);
    Stroke(c, 1.2);
    Leaf(c, 1, -14, 11, 4, -0.9, {0.28, 0.62, 0.18});
    Highlight(c, -7, -5, 4, 3, 0.8);
}

void DrawPlum(cairo_t* c) {
    const RGB p = FruitColor(5);
    PlumPath(c);
    FillRadial(c, p, -2, 0, 20);
    Stroke(c);
    // crease
    cairo_new_path(c);
    cairo_move_to(c, 4, -13);
    cairo_curve_to(c, -1, -6, -2, 6, 1, 15);
    SetRGB(c, Darker(p, 0.45), 0.55);
    cairo_set_line_width(c, 1.6);
    cairo_stroke(c);
    // bloom
    cairo_save(c);
    // The pale film is clipped to the plum's outline, as the apple's blush is, and the stem is
    // drawn once the clip is gone.
    PlumPath(c);
    cairo_clip(c);
    Glow(c, -6, -2, 12, {0.75, 0.80, 1.0}, 0.30);
    cairo_restore(c);
    // short stem
    cairo_new_path(c);
    cairo_move_to(c, 4.5, -13);
    cairo_curve_to(c, 5, -16, 6, -18, 8, -19);
    SetRGB(c, Look::Outline);
    cairo_set_line_width(c, 3.6);
    cairo_stroke_preserve(c);
    SetRGB(c, {0.50, 0.35, 0.18});
    cairo_set_line_width(c, 1.7);
    cairo_stroke(c);
    Highlight(c, -7, -6, 2.5, 5, 0.75, 0.35);
}

}  // namespace

RGB FruitColor(int kind) {
    static const RGB cols[FruitCount] = {{1.00, 0.86, 0.22}, {0.92, 0.14, 0.18}, {0.50, 0.82, 0.22},
                                         {0.66, 0.34, 0.86}, {1.00, 0.55, 0.10}, {0.26, 0.30, 0.78}};
    // The second remainder makes negative kinds wrap too. With six fruits, -1 % 6 is -1, adding 6
    // gives 5, and the last colour is returned.
    return cols[((kind % FruitCount) + FruitCount) % FruitCount];
}

// Leaves the scaled silhouette as the current path and restores the transform, so the caller can
// fill, stroke or clip with a pen measured in its own units.
void FruitPath(cairo_t* c, int kind, double cx, double cy, double size) {
    cairo_save(c);
    cairo_translate(c, cx, cy);
    cairo_scale(c, size / 40.0, size / 40.0);
    UnitFruitPath(c, kind);
    cairo_restore(c);
}

// The path and colour of a kind are looked up separately, so a new fruit needs an entry here, in
// UnitFruitPath and in FruitColor.
void Fruit(cairo_t* c, int kind, double cx, double cy, double size) {
    Unit u(c, cx, cy, size);
    switch (kind) {
        case 0: DrawBanana(c); break;
        case 1: DrawStrawberry(c); break;
        case 2: DrawApple(c); break;
        case 3: DrawGrape(c); break;
        case 4: DrawOrange(c); break;
        default: DrawPlum(c); break;
    }
}

// Draws the whole fruit into a temporary group and then damages it there. The tint and the erasing
// depend on the pixels already present, so without the group they would also change the
// background.
void EatenFruit(cairo_t* c, int kind, double cx, double cy, double size) {
    cairo_push_group(c);
    Fruit(c, kind, cx, cy, size);
    {
        // browned and withered
        Unit u(c, cx, cy, size);
        // Atop colours just the pixels that already hold something, so the brown tint does not
        // spread into the empty surroundings.
        cairo_set_operator(c, CAIRO_OPERATOR_ATOP);
        UnitFruitPath(c, kind);
        cairo_set_source_rgba(c, 0.45, 0.30, 0.12, 0.55);
        cairo_set_line_width(c, 4);
        cairo_fill(c);
        cairo_set_operator(c, CAIRO_OPERATOR_OVER);
        // bites out of the upper right
        static const double upperRight[3][3] = {{14, -9, 6}, {7, -16, 5}, {18, 2, 4.5}};
        // Entries are x, y and radius. The banana's crescent leaves the upper right empty, so its
        // bites lie along the lower edge instead.
        static const double bananaEdge[3][3] = {{9, 13, 5}, {-1, 14.5, 4.5}, {15, 8, 3.5}};
        const auto& bites = kind == 0 ? bananaEdge : upperRight;
        // Clear makes the covered pixels transparent whatever the source is. The operator has to
        // go back to over afterwards, or the flesh and rims would erase as well.
        cairo_set_operator(c, CAIRO_OPERATOR_CLEAR);
        for (const auto& b : bites) {
            cairo_new_path(c);
            cairo_arc(c, b[0], b[1], b[2], 0, 2 * Pi);
            cairo_fill(c);
        }
        cairo_set_operator(c, CAIRO_OPERATOR_OVER);
        // the cut flesh and its rim
        cairo_save(c);
        // Keeps the flesh and rims inside the fruit's outline, because the bite circles reach past
        // its edge.
        UnitFruitPath(c, kind);
        cairo_clip(c);
        for (const auto& b : bites) {
            cairo_new_path(c);
            cairo_arc(c, b[0], b[1], b[2] + 2.2, 0, 2 * Pi);
            // The inner circle runs the opposite way, so the winding rule leaves it open and just
            // a ring is filled. A bite of radius 6 gets flesh from 6 out to 8.2.
            cairo_arc_negative(c, b[0], b[1], b[2], 2 * Pi, 0);
            cairo_set_source_rgba(c, 0.98, 0.90, 0.66, 1);
            cairo_fill(c);
        }
        // The rims need a pass of their own: the flesh rings of neighbouring bites overlap, and in
        // a single loop a later ring would paint over an earlier rim.
        for (const auto& b : bites) {
            cairo_new_path(c);
            cairo_arc(c, b[0], b[1], b[2] + 0.4, 0, 2 * Pi);
            SetRGB(c, Look::Outline);
            cairo_set_line_width(c, 1.8);
            cairo_stroke(c);
        }
        // worm holes
        static const double bodyHoles[2][2] = {{-6, 4}, {3, 9}};
        static const double bananaHoles[2][2] = {{-13, -2}, {-6, 7}};
        const auto& holes = kind == 0 ? bananaHoles : bodyHoles;
        for (const auto& h : holes) {
            cairo_new_path(c);
            cairo_arc(c, h[0], h[1], 2.3, 0, 2 * Pi);
            SetRGB(c, {0.20, 0.10, 0.04});
            cairo_fill(c);
            cairo_new_path(c);
            // Angles run clockwise from the right, so this arc is centred on the left side and
            // lights just that edge of the hole.
            cairo_arc(c, h[0], h[1], 3.2, 0.6 * Pi, 1.4 * Pi);
            SetRGB(c, {0.65, 0.45, 0.20}, 0.8);
            cairo_set_line_width(c, 1.2);
            cairo_stroke(c);
        }
        cairo_restore(c);
    }
    // The Unit block above must have closed by now, since cairo needs saves made inside a group to
    // be restored before the group is popped.
    cairo_pop_group_to_source(c);
    cairo_paint(c);
}

// Colour 0 has its own red and does not read Look::Locker, so editing that table leaves it as it
// is. Values other than 0 and 1 use the third entry.
RGB LockerColour(int colour) {
    switch (colour) {
        case 0: return {0.80, 0.20, 0.17};
        case 1: return Lighter(Look::Locker[1], 0.12);
        default: return Look::Locker[2];
    }
}

// Leaves a star, a drop or a leaf as the current path, in the caller's coordinates once the
// transform is restored. The caller therefore chooses pen widths and gradient ends in its own
// units.
void EmblemPath(cairo_t* c, int colour, double cx, double cy, double size) {
    cairo_save(c);
    cairo_translate(c, cx, cy);
    cairo_scale(c, size / 40.0, size / 40.0);
    cairo_new_path(c);
    switch (colour) {
        case 0: StarPath(c, 0, 1.5, 19, 8.5, 5); break;
        case 1:
            cairo_move_to(c, 0, -19);
            cairo_curve_to(c, 4, -10, 15, -1, 15, 7);
            cairo_curve_to(c, 15, 15, 8, 19, 0, 19);
            cairo_curve_to(c, -8, 19, -15, 15, -15, 7);
            cairo_curve_to(c, -15, -1, -4, -10, 0, -19);
            cairo_close_path(c);
            break;
        default:
            cairo_move_to(c, -13, 15);
            cairo_curve_to(c, -17, 2, -9, -15, 16, -17);
            cairo_curve_to(c, 16, 4, 4, 17, -13, 15);
            cairo_close_path(c);
            break;
    }
    cairo_restore(c);
}

// The layers are finished at their own opacity in a group, and alpha is applied once to the
// result. Fading them one by one would let the rim show through the face.
void Emblem(cairo_t* c, int colour, double cx, double cy, double size, double alpha) {
    const RGB base = Art::LockerColour(colour);
    // an engraved look: a dark rim below right, a cream face
    cairo_save(c);
    cairo_push_group(c);
    EmblemPath(c, colour, cx + 0.8, cy + 1.2, size);
    SetRGB(c, Darker(base, 0.55), 0.7);
    cairo_fill(c);
    EmblemPath(c, colour, cx, cy, size);
    FillVertical(c, {1.0, 0.99, 0.93}, Lighter(base, 0.55), cy - size / 2, cy + size / 2);
    // The width follows the size but has a floor: size 40 gives 2, while size 20 would give 1 and
    // is raised to 1.2 so small emblems keep a visible edge.
    StrokeOutline(c, std::fmax(1.2, size / 20.0), Darker(base, 0.6));
    if (colour == 2) {  // the leaf's vein
        cairo_new_path(c);
        cairo_move_to(c, cx - size * 0.30, cy + size * 0.34);
        cairo_curve_to(c, cx - size * 0.1, cy + size * 0.05, cx + size * 0.15, cy - size * 0.22, cx + size * 0.36,
                       cy - size * 0.39);
        SetRGB(c, Darker(base, 0.5), 0.8);
        cairo_set_line_width(c, std::fmax(1.0, size / 26.0));
        cairo_stroke(c);
    }
    cairo_pop_group_to_source(c);
    cairo_paint_with_alpha(c, alpha);
    cairo_restore(c);
}

// Two separate rotations: angle turns the key within the picture, while turn spins it about its
// shaft and is faked by shortening the teeth and narrowing the bow.
void Key(cairo_t* c, double cx, double cy, double size, double angle, double turn) {
    Unit u(c, cx, cy, size, angle);
    const RGB gold{1.0, 0.80, 0.20};
    // the shaft foreshortens as the key turns about its long axis
    const double t = std::cos(turn);
    cairo_new_path(c);
    RoundedRectPath(c, -4, -2.4, 22, 4.8, 2);
    cairo_new_sub_path(c);
    cairo_move_to(c, 10, 1.5);
    cairo_line_to(c, 10, 1.5 + 7 * t);
    cairo_line_to(c, 13, 1.5 + 7 * t);
    cairo_line_to(c, 13, 1.5 + 4 * t);
    cairo_line_to(c, 15, 1.5 + 4 * t);
    cairo_line_to(c, 15, 1.5 + 6 * t);
    cairo_line_to(c, 18, 1.5 + 6 * t);
    cairo_line_to(c, 18, 1.5);
    cairo_close_path(c);
    FillVertical(c, Lighter(gold, 0.4), Darker(gold, 0.25), -3, 8);
    Stroke(c, 2);
    // bow: a ring seen at the turn
    cairo_save(c);
    cairo_translate(c, -10, 0);
    // The half angle makes the bow narrowest at a half turn. The floor of 0.25 keeps it visible
    // and keeps the scale away from zero, which cairo rejects as an invalid matrix. The scale is
    // undone before stroking so the outline stays even.
    cairo_scale(c, std::fmax(0.25, std::fabs(std::cos(turn * 0.5))), 1);
    cairo_new_path(c);
    cairo_arc(c, 0, 0, 9, 0, 2 * Pi);
    cairo_arc_negative(c, 0, 0, 4, 2 * Pi, 0);
    cairo_restore(c);
    FillLitRadial(c, gold, -10, 0, 10);
    Stroke(c, 2);
    cairo_new_path(c);
    Sparkle(c, -10, 0, 5, {1, 1, 0.85}, 0.9);
    Highlight(c, -13, -4, 3, 1.5, 0.9);
    Highlight(c, 4, -1, 5, 1, 0.7, 0);
}

// The bristles are fixed at the top, and bend moves them sideways more the lower they go: by bend
// at y = 10 and twice that at y = 20. With bend 3 the bottom right corner goes from 11 to 17.
void BroomTool(cairo_t* c, double cx, double cy, double size, double angle, double bend) {
    Unit u(c, cx, cy, size, angle);
    // handle
    cairo_new_path(c);
    RoundedRectPath(c, -2, -21, 4, 27, 2);
    FillVertical(c, {0.80, 0.52, 0.26}, {0.55, 0.32, 0.14}, -21, 6);
    Stroke(c, 1.8);
    // bristles
    cairo_new_path(c);
    cairo_move_to(c, -5, 4);
    cairo_line_to(c, 5, 4);
    cairo_curve_to(c, 8 + bend, 10, 11 + bend * 1.5, 16, 11 + bend * 2, 20);
    cairo_line_to(c, -11 + bend * 2, 20);
    cairo_curve_to(c, -11 + bend * 1.5, 16, -8 + bend, 10, -5, 4);
    cairo_close_path(c);
    FillVertical(c, {1.0, 0.88, 0.42}, {0.86, 0.64, 0.20}, 4, 20);
    Stroke(c, 1.8);
    for (int i = -3; i <= 3; ++i) {
        cairo_new_path(c);
        cairo_move_to(c, i * 1.4, 7);
        // The strands use increasing shares of bend, ending at the same double shift as the
        // bristle edge, so they sway with the outline.
        cairo_curve_to(c, i * 2.2 + bend * 0.5, 12, i * 3.0 + bend, 16, i * 3.2 + bend * 2, 19);
        SetRGB(c, {0.70, 0.48, 0.12}, 0.7);
        cairo_set_line_width(c, 0.9);
        cairo_stroke(c);
    }
    // binding
    cairo_new_path(c);
    // Painted last to hide the joint, where the handle's end at y = 6 overlaps the top of the
    // bristles at y = 4.
    RoundedRectPath(c, -6, 3, 12, 4.5, 1.5);
    FillVertical(c, {0.95, 0.32, 0.25}, {0.70, 0.16, 0.12}, 3, 7.5);
    Stroke(c, 1.5);
    Highlight(c, -0.6, -13, 0.8, 6, 0.7, 0);
}

void AerosolCan(cairo_t* c, double cx, double cy, double size, double angle, double press) {
    Unit u(c, cx, cy, size, angle);
    const RGB body{0.22, 0.72, 0.62};
    // nozzle head (pressed down by `press` 0..1)
    const double p = press * 2.5;
    cairo_new_path(c);
    RoundedRectPath(c, -4, -19 + p, 8, 6, 1.5);
    FillVertical(c, {0.98, 0.98, 0.98}, {0.70, 0.72, 0.75}, -19, -13);
    Stroke(c, 1.6);
    cairo_new_path(c);
    cairo_rectangle(c, 4, -17.5 + p, 3, 2.5);
    SetRGB(c, {0.3, 0.3, 0.3});
    cairo_fill(c);
    // shoulder
    cairo_new_path(c);
    cairo_move_to(c, -9, -6);
    cairo_curve_to(c, -9, -12, -4, -13, 0, -13);
    cairo_curve_to(c, 4, -13, 9, -12, 9, -6);
    cairo_close_path(c);
    FillVertical(c, {0.92, 0.93, 0.95}, {0.62, 0.64, 0.68}, -13, -6);
    Stroke(c, 1.6);
    // body
    cairo_new_path(c);
    RoundedRectPath(c, -9, -7, 18, 27, 3);
    // The shading runs across the can to make it look round, so the gradient is built here instead
    // of using FillVertical. The bright band at 0.3 falls at x = -3.6.
    cairo_pattern_t* g = cairo_pattern_create_linear(-9, 0, 9, 0);
    const RGB hi = Lighter(body, 0.45), lo = Darker(body, 0.35);
    cairo_pattern_add_color_stop_rgb(g, 0, body.r, body.g, body.b);
    cairo_pattern_add_color_stop_rgb(g, 0.3, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
    cairo_set_source(c, g);
    cairo_fill_preserve(c);
    cairo_pattern_destroy(g);
    Stroke(c, 1.8);
    // label with a little spider crossed out
    cairo_new_path(c);
    cairo_rectangle(c, -9, 0, 18, 11);
    SetRGB(c, {1.0, 0.95, 0.75});
    cairo_fill_preserve(c);
    SetRGB(c, Look::Outline);
    cairo_set_line_width(c, 1.2);
    cairo_stroke(c);
    cairo_new_path(c);
    cairo_arc(c, 0, 5.5, 2.6, 0, 2 * Pi);
    SetRGB(c, {0.25, 0.15, 0.30});
    cairo_fill(c);
    cairo_set_line_width(c, 0.9);
    for (int s = -1; s <= 1; s += 2)
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(c, s * 2, 4 + i * 1.5);
            cairo_line_to(c, s * 5, 3 + i * 2);
        }
    cairo_stroke(c);
    cairo_new_path(c);
    cairo_arc(c, 0, 5.5, 4.6, 0, 2 * Pi);
    // Starts a separate line, so the bar does not join the circle. Its ends lie 3.3 units across
    // and 3.3 down or up from the centre, about 4.67 away, which meets the ring of radius 4.6.
    cairo_move_to(c, -3.3, 8.8);
    cairo_line_to(c, 3.3, 2.2);
    SetRGB(c, {0.90, 0.15, 0.15});
    cairo_set_line_width(c, 1.4);
    cairo_stroke(c);
    Highlight(c, -4.5, -2, 1.5, 8, 0.7, 0);
}

// The handle goes first and begins at y = -6, so the head, which reaches down to -4, covers its
// upper end.
void HammerTool(cairo_t* c, double cx, double cy, double size, double angle) {
    Unit u(c, cx, cy, size, angle);
    // handle
    cairo_new_path(c);
    RoundedRectPath(c, -2.6, -6, 5.2, 27, 2.5);
    FillVertical(c, {0.85, 0.58, 0.30}, {0.55, 0.32, 0.14}, -6, 21);
    Stroke(c, 1.8);
    cairo_new_path(c);
    RoundedRectPath(c, -3.2, 13, 6.4, 8, 2.5);
    FillVertical(c, {0.92, 0.30, 0.22}, {0.65, 0.14, 0.10}, 13, 21);
    Stroke(c, 1.5);
    // head
    cairo_new_path(c);
    RoundedRectPath(c, -15, -17, 30, 13, 4);
    FillVertical(c, {0.88, 0.90, 0.95}, {0.45, 0.48, 0.56}, -17, -4);
    Stroke(c, 2);
    for (int s = -1; s <= 1; s += 2) {
        cairo_new_path(c);
        // The right cap starts at 11 and is 4 wide, ending at 15 flush with the head, just as the
        // left one starts at -15.
        RoundedRectPath(c, s < 0 ? -15 : 11, -18, 4, 15, 1.5);
        FillVertical(c, {1.0, 0.85, 0.35}, {0.80, 0.55, 0.12}, -18, -3);
        Stroke(c, 1.5);
    }
    Highlight(c, -4, -13.5, 7, 1.6, 0.9, 0);
}

// Adds a resting tilt for each tool on top of the caller's angle, so an angle of 0 shows them
// slanted. Turn, bend and press keep their declared defaults here.
void Tool(cairo_t* c, int tool, double cx, double cy, double size, double angle) {
    switch (tool) {
        case 0: Key(c, cx, cy, size, angle - Pi / 4); break;
        case 1: BroomTool(c, cx, cy, size, angle + Pi / 5); break;
        default: AerosolCan(c, cx, cy, size, angle + 0.2); break;
    }
}

// Open runs from closed at 0 to full bloom at 1. The leaves grow from nothing in step with it,
// while petals start at 40 percent of their length, so a petal of 12 starts at 4.8.
void Flower(cairo_t* c, int index, double cx, double cy, double size, double open) {
    Unit u(c, cx, cy, size);
    struct Kind {
        RGB petal;
        RGB centre;
        int petals;
        double len, wid;
        int shape;  // 0 round, 1 pointed, 2 heart, 3 tulip
    };
    static const Kind kinds[6] = {
        {{1.00, 0.55, 0.75}, {1.00, 0.85, 0.25}, 5, 12, 7.5, 0},  // pink five-petal
        {{1.00, 0.82, 0.15}, {0.55, 0.32, 0.12}, 12, 13, 3.6, 1}, // sunflower
        {{0.35, 0.62, 1.00}, {1.00, 0.95, 0.55}, 6, 12, 6, 1},    // blue star flower
        {{0.95, 0.22, 0.25}, {1.00, 0.80, 0.20}, 3, 14, 8, 3},    // red tulip
        {{1.00, 1.00, 1.00}, {1.00, 0.78, 0.15}, 10, 13, 4.2, 0}, // white daisy
        {{0.70, 0.40, 0.95}, {1.00, 0.90, 0.40}, 4, 12, 9, 2},    // violet heart petals
    };
    // Larger numbers wrap round, so 7 picks the second entry. The index has to be zero or more,
    // because the remainder keeps a negative sign.
    const Kind& k = kinds[index % 6];
    // a pair of leaves under the bloom
    Leaf(c, 0, 6, 14 * open, 5, 0.5);
    Leaf(c, 0, 6, 14 * open, 5, Pi - 0.5);
    // The tulip is one fixed shape: of its entry just the petal colour is used from here on, and
    // open changes nothing but the leaves. The early return still restores the context through the
    // Unit destructor.
    if (k.shape == 3) {
        cairo_new_path(c);
        cairo_move_to(c, -12, -8);
        cairo_curve_to(c, -14, 6, -8, 14, 0, 14);
        cairo_curve_to(c, 8, 14, 14, 6, 12, -8);
        cairo_line_to(c, 6, -2);
        cairo_line_to(c, 0, -12);
        cairo_line_to(c, -6, -2);
        cairo_close_path(c);
        FillLitRadial(c, k.petal, -3, 2, 16);
        Stroke(c, 2);
        cairo_new_path(c);
        cairo_move_to(c, -6, -2);
        cairo_curve_to(c, -5, 6, -2, 10, 0, 12);
        SetRGB(c, Darker(k.petal, 0.35), 0.6);
        cairo_set_line_width(c, 1.2);
        cairo_stroke(c);
        Highlight(c, -7, 0, 2, 5, 0.6, 0.2);
        return;
    }
    const double rot = -Pi / 2;
    for (int i = 0; i < k.petals; ++i) {
        // Starting at -Pi / 2 points the first petal straight up, and the rest share the full
        // circle evenly: five petals stand 72 degrees apart.
        const double a = rot + i * 2 * Pi / k.petals;
        cairo_save(c);
        cairo_rotate(c, a);
        cairo_new_path(c);
        const double L = k.len * (0.4 + 0.6 * open), W = k.wid;
        if (k.shape == 0) {
            EllipsePath(c, L * 0.55 + 2, 0, L * 0.55, W * 0.5 * 1.2);
        } else if (k.shape == 1) {
            cairo_move_to(c, 2, 0);
            cairo_curve_to(c, L * 0.4, -W, L * 0.8, -W * 0.6, L + 3, 0);
            cairo_curve_to(c, L * 0.8, W * 0.6, L * 0.4, W, 2, 0);
            cairo_close_path(c);
        } else {
            cairo_move_to(c, 2, 0);
            // The outer edge ends in two lobes at L + 2 with a notch drawn back to 0.8 L. Fully
            // open, the violet petals have lobes at 14 and a notch at 9.6.
            cairo_curve_to(c, L * 0.3, -W, L * 1.1, -W * 1.1, L + 2, -W * 0.2);
            cairo_line_to(c, L * 0.8, 0);
            cairo_line_to(c, L + 2, W * 0.2);
            cairo_curve_to(c, L * 1.1, W * 1.1, L * 0.3, W, 2, 0);
            cairo_close_path(c);
        }
        cairo_restore(c);
        // The petal's path survives the restore, so it is filled in the unrotated frame. The
        // radius comes from the full length, not the opened one, so the shading keeps its extent
        // while the flower opens.
        FillLitRadial(c, k.petal, 0, 0, k.len + 4);
        Stroke(c, 1.6);
    }
    cairo_new_path(c);
    cairo_arc(c, 0, 0, 5.5, 0, 2 * Pi);
    FillLitRadial(c, k.centre, 0, 0, 6);
    Stroke(c, 1.6);
    Highlight(c, -2, -2, 2, 1.4, 0.8);
}

// Parts are painted from back to front: thread, legs, abdomen, head, then the face, so the body
// hides the roots of the legs. The pose is applied as transforms first, which makes it act on the
// thread and legs too.
void Spider(cairo_t* c, double cx, double cy, double size, const SpiderPose& pose) {
    Unit u(c, cx, cy, size, pose.bodyTilt);
    if (pose.upsideDown) cairo_scale(c, 1, -1);
    const double sq = 1 - 0.35 * pose.squash;
    // Squashing widens the spider as it flattens it: a squash of 1 gives 1.25 times the width and
    // 0.65 times the height, both measured from the centre.
    cairo_scale(c, 1 + 0.25 * pose.squash, sq);
    const RGB body{0.34, 0.20, 0.42};
    if (pose.threadLen > 0) {
        cairo_new_path(c);
        cairo_move_to(c, 0, -4);
        // The length is in motif units, so the thread scales with the spider, and an upside-down
        // pose makes it run the other way.
        cairo_line_to(c, 0, -4 - pose.threadLen);
        cairo_set_source_rgba(c, 1, 1, 1, 0.85);
        cairo_set_line_width(c, 1.0);
        cairo_stroke(c);
    }
    // eight legs, four a side, lifting in alternating pairs
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 4; ++i) {
            // One full step cycle is a legPhase of 1. Neighbouring legs on a side are half a cycle
            // apart, and so are the two legs of a pair. At phase 0 the first left leg is fully
            // lifted by 2.5 while the second has no lift.
            const double phase = pose.legPhase * 2 * Pi + (i % 2 ? Pi : 0) + (side > 0 ? Pi : 0);
            const double swing = 3.2 * std::sin(phase);
            // Dropping the negative half of the cosine keeps the knee down for half of the cycle,
            // so a leg lifts and then rests.
            const double lift = std::fmax(0.0, std::cos(phase)) * 2.5;
            const double baseY = -2 + i * 3.2;
            const double kneeX = side * (11 + (i == 1 || i == 2 ? 2 : 0));
            const double kneeY = baseY - 7 + i * 2.5 - lift;
            const double footX = side * (17 - std::fabs(i - 1.5) * 0.8);
            const double footY = baseY - 3 + i * 4.5 + swing;
            cairo_new_path(c);
            cairo_move_to(c, side * 3, baseY);
            cairo_curve_to(c, side * 6, baseY - 3, kneeX - side * 2, kneeY, kneeX, kneeY);
            cairo_line_to(c, footX, footY);
            SetRGB(c, Look::Outline);
            cairo_set_line_width(c, 3.6);
            cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(c);
            SetRGB(c, Lighter(body, 0.15));
            cairo_set_line_width(c, 1.8);
            cairo_stroke(c);
        }
    // abdomen (behind, up) and head
    cairo_new_path(c);
    EllipsePath(c, 0, -7, 10, 9.5);
    FillLitRadial(c, body, 0, -7, 11);
    Stroke(c, 2);
    cairo_new_path(c);
    // a friendly marking on the back
    EllipsePath(c, 0, -9, 4, 3);
    SetRGB(c, {0.98, 0.55, 0.72}, 0.85);
    cairo_fill(c);
    cairo_new_path(c);
    EllipsePath(c, 0, 5, 8, 7);
    FillLitRadial(c, Lighter(body, 0.1), 0, 5, 8);
    Stroke(c, 2);
    Highlight(c, -4, -11, 3.5, 2.5, 0.6);
    // eyes
    for (int s = -1; s <= 1; s += 2) {
        cairo_new_path(c);
        EllipsePath(c, s * 3.4, 4.5, 3.1, 3.6);
        SetRGB(c, {1, 1, 1});
        cairo_fill_preserve(c);
        Stroke(c, 1.2);
        cairo_new_path(c);
        if (pose.dizzy) {
            cairo_move_to(c, s * 3.4 - 1.6, 3);
            cairo_line_to(c, s * 3.4 + 1.6, 6);
            cairo_move_to(c, s * 3.4 + 1.6, 3);
            cairo_line_to(c, s * 3.4 - 1.6, 6);
            SetRGB(c, Look::Outline);
            cairo_set_line_width(c, 1.2);
            cairo_stroke(c);
        } else {
            cairo_arc(c, s * 3.4 + s * 0.3, 5.5, 1.5, 0, 2 * Pi);
            SetRGB(c, Look::Outline);
            cairo_fill(c);
            cairo_new_path(c);
            // The glint is shifted to the same side in both eyes, unlike the pupils, which are
            // mirrored, so the light seems to come from one direction.
            cairo_arc(c, s * 3.4 - 0.4, 4.6, 0.6, 0, 2 * Pi);
            SetRGB(c, {1, 1, 1});
            cairo_fill(c);
        }
    }
    // smile
    cairo_new_path(c);
    // With y running downwards, the negative arc passes over the top and gives a downturned mouth,
    // while the ordinary arc passes through the bottom and gives a smile.
    if (pose.dizzy) cairo_arc_negative(c, 0, 11.3, 1.8, -0.2, Pi + 0.2);
    else cairo_arc(c, 0, 8.8, 2, 0.3, Pi - 0.3);
    SetRGB(c, Look::Outline);
    cairo_set_line_width(c, 1.1);
    cairo_stroke(c);
}

// Opacity drops faster near the centre than a straight fade would: at 45 percent of the radius it
// is 0.45 of alpha, not 0.55. It ends at zero, so the circle shows no edge. The caller's path and
// source are replaced.
void Glow(cairo_t* c, double cx, double cy, double r, RGB col, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, col.r, col.g, col.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.45, col.r, col.g, col.b, alpha * 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, col.r, col.g, col.b, 0);
    cairo_set_source(c, p);
    cairo_new_path(c);
    cairo_arc(c, cx, cy, r, 0, 2 * Pi);
    cairo_fill(c);
    cairo_pattern_destroy(p);
}

// A star with short inner corners, white in the middle and turning to col by 35 percent of the
// radius. The points keep a fifth of the opacity at their ends. The source is not put back
// afterwards.
void Sparkle(cairo_t* c, double cx, double cy, double r, RGB col, double alpha, int points, double rotDeg) {
    cairo_new_path(c);
    StarPath(c, cx, cy, r, r * 0.22, points, rotDeg);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.35, col.r, col.g, col.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, col.r, col.g, col.b, alpha * 0.2);
    cairo_set_source(c, p);
    cairo_fill(c);
    cairo_pattern_destroy(p);
}

// Nearly clear in the middle and denser towards the rim, as a thin film looks. The group makes
// alpha fade the finished bubble as a whole, so overlapping fill, rim and shine are not thinned
// one by one.
void Bubble(cairo_t* c, double cx, double cy, double r, RGB tint, double alpha) {
    cairo_save(c);
    cairo_push_group(c);
    cairo_new_path(c);
    cairo_arc(c, cx, cy, r, 0, 2 * Pi);
    // The inner circle is shifted up and to the left, so the clearest spot lies off centre.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.2, cy - r * 0.25, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, tint.r, tint.g, tint.b, 0.08);
    cairo_pattern_add_color_stop_rgba(p, 0.75, tint.r, tint.g, tint.b, 0.22);
    cairo_pattern_add_color_stop_rgba(p, 1, tint.r, tint.g, tint.b, 0.75);
    cairo_set_source(c, p);
    cairo_fill_preserve(c);
    cairo_pattern_destroy(p);
    SetRGB(c, Darker(tint, 0.45), 0.9);
    cairo_set_line_width(c, 1.6);
    cairo_stroke(c);
    // rainbow sheen
    cairo_new_path(c);
    cairo_arc(c, cx, cy, r * 0.86, 0.15 * Pi, 0.65 * Pi);
    cairo_set_source_rgba(c, 0.6, 1.0, 0.9, 0.45);
    cairo_set_line_width(c, r * 0.1);
    cairo_stroke(c);
    cairo_new_path(c);
    cairo_arc(c, cx, cy, r * 0.86, 1.1 * Pi, 1.45 * Pi);
    cairo_set_source_rgba(c, 1, 1, 1, 0.85);
    cairo_set_line_width(c, r * 0.12);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(c);
    cairo_new_path(c);
    cairo_arc(c, cx + r * 0.5, cy - r * 0.5, r * 0.09, 0, 2 * Pi);
    cairo_set_source_rgba(c, 1, 1, 1, 0.9);
    cairo_fill(c);
    cairo_pop_group_to_source(c);
    cairo_paint_with_alpha(c, alpha);
    cairo_restore(c);
}

// The callback must build a path and leave it unpainted; an empty function would throw. The offset
// takes effect while the points are added and stays in the path after the restore. The fill
// consumes the path, so the caller has to build it again for the object itself.
void PathShadow(cairo_t* c, std::function<void()> path, double dx, double dy, double alpha) {
    cairo_save(c);
    cairo_translate(c, dx, dy);
    path();
    cairo_restore(c);
    cairo_set_source_rgba(c, 0, 0, 0, alpha);
    cairo_fill(c);
}

void Lettering(cairo_t* c, const std::string& text, double cx, double cy, double size, RGB fill, RGB fillBottom,
               double outline, RGB outlineCol, bool bold) {
    cairo_save(c);
    cairo_select_font_face(c, "Leckerli One", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(c, size);
    cairo_text_extents_t e;
    cairo_text_extents(c, text.c_str(), &e);
    // Centres the visible ink, not the pen position. For cx 200, a width of 100 and a bearing of
    // 4, x is 146, so the ink runs from 150 to 250.
    const double x = cx - e.width / 2 - e.x_bearing, y = cy - e.height / 2 - e.y_bearing;
    // soft drop shadow
    cairo_new_path(c);
    cairo_move_to(c, x + outline * 0.6 + 1, y + outline * 0.8 + 1);
    cairo_text_path(c, text.c_str());
    cairo_set_source_rgba(c, 0, 0, 0, 0.35);
    cairo_set_line_width(c, outline * 2);
    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(c);
    cairo_fill(c);
    cairo_new_path(c);
    cairo_move_to(c, x, y);
    cairo_text_path(c, text.c_str());
    SetRGB(c, outlineCol);
    // Half of the pen falls inside the letters and is covered by the fill, so the width is doubled
    // to leave outline units visible. The round joins set for the shadow still apply.
    cairo_set_line_width(c, outline * 2);
    cairo_stroke_preserve(c);
    FillVertical(c, fill, fillBottom, cy - e.height / 2, cy + e.height / 2);
    // The restore does not bring back the caller's path, so it is cleared here to keep the letters
    // out of the next shape.
    cairo_new_path(c);
    cairo_restore(c);
}

// Centres the glyph's own ink within the box, so narrow and wide digits both look centred. An
// outline of zero or less skips the stroke.
void Digit(cairo_t* c, char ch, double x, double y, double w, double h, double size, RGB top, RGB bottom,
           double outline, const char* face) {
    cairo_save(c);
    cairo_select_font_face(c, face, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(c, size);
    // Cairo expects a null-terminated UTF-8 string, so ch has to be a character that fits in one
    // byte, meaning plain ASCII.
    const char s[2] = {ch, 0};
    cairo_text_extents_t e;
    cairo_text_extents(c, s, &e);
    const double tx = x + (w - e.width) / 2 - e.x_bearing, ty = y + (h - e.height) / 2 - e.y_bearing;
    cairo_new_path(c);
    cairo_move_to(c, tx, ty);
    cairo_text_path(c, s);
    if (outline > 0) {
        SetRGB(c, Look::Outline);
        cairo_set_line_width(c, outline * 2);
        cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(c);
    }
    // The gradient spans the ink, not the box: with h 60 and a glyph 40 high it runs from y + 10
    // to y + 50.
    FillVertical(c, top, bottom, y + (h - e.height) / 2, y + (h + e.height) / 2);
    cairo_new_path(c);
    cairo_restore(c);
}

// Frames are numbered row by row, and draw sees its cell's top left corner as the origin. With 4
// columns and 64 pixel cells, frame 7 starts at (192, 64). The callback must balance its own
// saves, or the restore here would not undo the cell's clip and offset.
void Grid(const std::filesystem::path& file, int cols, int rows, int fw, int fh,
          const std::function<void(cairo_t*, int)>& draw) {
    Surface s(cols * fw, rows * fh);
    for (int i = 0; i < cols * rows; ++i) {
        cairo_save(s.C);
        cairo_rectangle(s.C, (i % cols) * fw, (i / cols) * fh, fw, fh);
        // Stops a motif that is larger than its cell from painting into neighbouring frames. The
        // rectangle is set before the translate because it is given in sheet coordinates.
        cairo_clip(s.C);
        cairo_translate(s.C, (i % cols) * fw, (i / cols) * fh);
        cairo_new_path(s.C);
        draw(s.C, i);
        cairo_restore(s.C);
    }
    SavePng(s, file);
}

}  // namespace Art
