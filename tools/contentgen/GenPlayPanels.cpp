// The panels around the board: the left panel with its tool wall and shuffle button, the
// digits of counters, the time tube, the objective panel and the fruit and flower panels.
#include <cmath>
#include <string>

#include "Art.h"
#include "Registry.h"

namespace {

// Draws the panel artwork with cairo and writes it as PNG files. A CONTENT_GENERATOR block gets
// its output folder from ctx.Dir("Images") and passes Art::Grid a file, columns, rows, a cell size
// and a callback that draws the cell with the given index. The helpers in the unnamed namespace
// supply the wood, sunken fields, captions, digit strips and tool icons that several blocks share.
// Cairo paints in call order, so shadows and backings come first and glosses and lettering last.
// Many coordinates repeat the size or position of another image, so such pairs must change
// together.
constexpr double Pi = M_PI;
// Wood tones are made by lightening or darkening this one colour, so changing it shifts boards,
// grain and seams together.
const RGB Wood = Look::PanelWood, Cream = Look::PanelCream;

// Runs the gradient from a lighter to a darker wood between the two points, so the caller chooses
// its direction: (0, 0) to (170, 0) shades the left panel sideways, (0, 0) to (0, 66) shades a
// fruit slot downwards. The current path must already be the board's shape. It is preserved by the
// fill, because callers go on to clip or stroke with it.
void WoodFill(cairo_t* c, double x0, double y0, double x1, double y1) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    const RGB a = Lighter(Wood, 0.18), b = Darker(Wood, 0.12);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_set_source(c, p);
    cairo_fill_preserve(c);
    // The context holds its own reference to the source pattern, so this gives up just the one
    // from the create call.
    cairo_pattern_destroy(p);
}

// Scatters thin, slightly wavy dark strands from left to right over the board. The current path
// must be the board's shape, as it becomes the clip that keeps strands inside the rounded corners;
// an empty path would hide them entirely. The count follows the height at one strand per 9 px: 598
// gives 66, 32 gives 3. The seed selects the pattern, so different boards can have different
// grain.
void Grain(cairo_t* c, double x0, double y0, double w, double h, unsigned seed) {
    Art::Rand r(seed);
    cairo_save(c);
    cairo_clip_preserve(c);
    for (int k = 0; k < int(h / 9); ++k) {
        const double y = y0 + r.Range(0, h);
        cairo_new_path(c);
        cairo_move_to(c, x0, y);
        cairo_curve_to(c, x0 + w * 0.3, y + r.Range(-4, 4), x0 + w * 0.7, y + r.Range(-4, 4), x0 + w, y + r.Range(-3, 3));
        SetRGB(c, Darker(Wood, 0.3), 0.25);
        cairo_set_line_width(c, r.Range(0.6, 1.4));
        cairo_stroke(c);
    }
    // Lifts the clip, which would otherwise cut off whatever the caller draws outside the board.
    cairo_restore(c);
}

// Fills and outlines a rounded rectangle, then darkens its top so that it seems sunk into the
// board. It starts its own path, so any path the caller had is dropped, and the final clip leaves
// none behind.
void Inset(cairo_t* c, double x, double y, double w, double h, double r, RGB top, RGB bottom) {
    cairo_new_path(c);
    RoundedRectPath(c, x, y, w, h, r);
    FillVertical(c, top, bottom, y, y + h);
    StrokeOutline(c, 1.6);
    cairo_new_path(c);
    // inner shadow along the top
    cairo_save(c);
    RoundedRectPath(c, x, y, w, h, r);
    cairo_clip(c);
    // The gradient covers just 8 px. Beyond its end cairo continues the last stop, which is fully
    // transparent, so painting the whole clip leaves the lower part of the field unchanged.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + 8);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
    cairo_set_source(c, p);
    cairo_paint(c);
    cairo_pattern_destroy(p);
    cairo_restore(c);
}

void Label(cairo_t* c, const std::string& s, double cx, double cy, double size) {
    Art::Lettering(c, s, cx, cy, size, {1.0, 0.97, 0.85}, {1.0, 0.85, 0.45}, 2.2);
}

// Digit strips: 10 digits, and the rolling blur of 3 frames (digits streaked while turning).
void DigitStrip(const fs::path& file, int w, int h, double size, RGB top, RGB bottom, double outline = 1.3) {
    Art::Grid(file, 10, 1, w, h, [&](cairo_t* c, int d) {
        Art::Digit(c, char('0' + d), 0, 0, w, h, size, top, bottom, outline, "Dosis");
    });
}
// Fakes motion by stacking seven faint copies of successive digits, 3 px apart. Frame 0 holds
// digits 0 to 6 at offsets -9 to 9; frame 2 holds 6, 7, 8, 9, 0, 1, 2 at -4 to 14, the modulo
// wrapping past 9. The 2.5 px shift per frame makes the streaks move when the frames are played in
// turn.
void BlurStrip(const fs::path& file, int w, int h, double size, RGB top, RGB bottom) {
    Art::Grid(file, 3, 1, w, h, [&](cairo_t* c, int f) {
        for (int k = 0; k < 7; ++k) {
            const double dy = (k - 3) * 3.0 + f * 2.5;
            // Grouping lets the finished digit fade as a unit. At alpha 0.22 a pixel covered by
            // all seven copies reaches about 0.82 opacity (1 - 0.78^7), so even the densest part
            // stays slightly see-through.
            cairo_push_group(c);
            Art::Digit(c, char('0' + (f * 3 + k) % 10), 0, dy, w, h, size, top, bottom, 0, "Dosis");
            cairo_pop_group_to_source(c);
            cairo_paint_with_alpha(c, 0.22);
        }
    });
}

// Draws one tool in one of three states: 0 is the plain tool, 1 puts a pale yellow glow behind it,
// and 2 replaces it with a flat grey-brown silhouette and returns before the coloured drawing.
void ToolIcon(cairo_t* c, int tool, double cx, double cy, double size, int state) {
    if (state == 1) Art::Glow(c, cx, cy, size * 0.7, {1, 1, 0.7}, 0.9);
    if (state == 2) {
        // empty: the tool's outline only, greyed
        cairo_push_group(c);
        Art::Tool(c, tool, cx, cy, size);
        cairo_pop_group_to_source(c);
        // cairo_get_source returns a borrowed pattern. The extra reference is needed because
        // setting the grey source below makes the context release the group, which must survive
        // until cairo_mask has used its alpha as the stencil. The destroy after the mask balances
        // it.
        cairo_pattern_t* shape = cairo_get_source(c);
        cairo_pattern_reference(shape);
        cairo_set_source_rgba(c, 0.35, 0.30, 0.28, 0.8);
        cairo_mask(c, shape);
        cairo_pattern_destroy(shape);
        return;
    }
    Art::Tool(c, tool, cx, cy, size);
}

}  // namespace

// Draws the static left board with its fixed fittings, then the banner, digits and tool icons as
// separate images to be placed over it. Positions in the board drawing are pixels of the 170 x 600
// image.
CONTENT_GENERATOR(LeftPanel) {
    const auto dir = ctx.Dir("Images");
    Art::Grid(dir / "LeftPanel.png", 1, 1, 170, 600, [](cairo_t* c, int) {
        // the wooden board, rounded on its right edge, with a drop shadow to the right
        for (int k = 6; k >= 1; --k) {
            cairo_new_path(c);
            // Starting at x = -20 puts the left corners outside the image, so just the right side
            // looks rounded. The right edges run from 168 down to 163, a little past the board's
            // edge at 162. The six layers overlap near the board and thin out to one at the far
            // edge, which makes the shadow soft.
            RoundedRectPath(c, -20, 2, 182 + k, 596, 22);
            cairo_set_source_rgba(c, 0, 0, 0, 0.05);
            cairo_fill(c);
        }
        cairo_new_path(c);
        RoundedRectPath(c, -20, 0, 182, 598, 20);
        WoodFill(c, 0, 0, 170, 0);
        Grain(c, 0, 0, 162, 598, 3);
        StrokeOutline(c, 2.5);
        cairo_new_path(c);
        RoundedRectPath(c, -20, 6, 176, 586, 16);
        SetRGB(c, Lighter(Wood, 0.45), 0.5);
        cairo_set_line_width(c, 1.5);
        cairo_stroke(c);
        // level plaque: "1-7" digits sit at (67, 25) and (84, 25)
        Inset(c, 10, 18, 110, 30, 10, Cream, Darker(Cream, 0.1));
        Art::Lettering(c, "Level", 38, 33, 15, Look::TextDark, Look::TextDark, 0.1, Look::TextDark);
        cairo_new_path(c);
        // The dash fills the gap between the two level digits. LevelInfoDigit cells are 10 px
        // wide, so the first ends at 77 and the second starts at 84, leaving 1 px on either side
        // of the 78 to 83 bar. Its middle lies near y = 33, the centre of a 16 px digit placed at
        // 25.
        RoundedRectPath(c, 78, 32, 5, 3, 1);
        SetRGB(c, Look::TextDark);
        cairo_fill(c);
        // tool wall: a felt board with three pegs
        Inset(c, 14, 180, 124, 166, 12, {0.36, 0.58, 0.34}, {0.24, 0.44, 0.24});
        // a soft hollow where each tool hangs, and a plate for its stock digits
        const double spots[3][2] = {{60, 220}, {55, 259}, {54, 306}};
        // Top left corners of the stock plates. A plate is 32 x 22, which has room for two 12 x 16
        // ToolCount digits side by side.
        const double plates[3][2] = {{85, 203}, {85, 253}, {83, 303}};
        for (int t = 0; t < 3; ++t) {
            cairo_new_path(c);
            cairo_arc(c, spots[t][0], spots[t][1], 19, 0, 2 * Pi);
            // The shade fades to zero alpha at radius 19, the same radius as the arc, so the
            // hollow has no visible rim on the felt.
            cairo_pattern_t* p = cairo_pattern_create_radial(spots[t][0], spots[t][1], 4, spots[t][0], spots[t][1], 19);
            cairo_pattern_add_color_stop_rgba(p, 0, 0.10, 0.25, 0.10, 0.35);
            cairo_pattern_add_color_stop_rgba(p, 1, 0.10, 0.25, 0.10, 0);
            cairo_set_source(c, p);
            cairo_fill(c);
            cairo_pattern_destroy(p);
            cairo_new_path(c);
            RoundedRectPath(c, plates[t][0], plates[t][1], 32, 22, 7);
            FillVertical(c, {0.16, 0.12, 0.09}, {0.28, 0.20, 0.14}, plates[t][1], plates[t][1] + 22);
            StrokeOutline(c, 1.4);
        }
        Label(c, "Tools", 76, 168, 15);
        // round seat of the shuffle button
        cairo_new_path(c);
        cairo_arc(c, 70, 406, 50, 0, 2 * Pi);
        FillVertical(c, Darker(Wood, 0.35), Darker(Wood, 0.15), 356, 456);
        StrokeOutline(c, 2);
        // score box
        Label(c, "Score", 76, 466, 15);
        Inset(c, 24, 476, 106, 32, 9, {0.20, 0.14, 0.10}, {0.32, 0.22, 0.15});
        // brass screws
        const double screws[][2] = {{14, 10}, {146, 10}, {14, 588}, {146, 588}};
        for (const auto& s : screws) {
            cairo_new_path(c);
            cairo_arc(c, s[0], s[1], 4, 0, 2 * Pi);
            FillLitRadial(c, {0.95, 0.80, 0.40}, s[0], s[1], 4);
            StrokeOutline(c, 1);
            cairo_new_path(c);
            cairo_move_to(c, s[0] - 2.5, s[1] - 1);
            cairo_line_to(c, s[0] + 2.5, s[1] + 1);
            SetRGB(c, Look::Outline);
            cairo_set_line_width(c, 1);
            cairo_stroke(c);
        }
    });
    // Draws the ribbon's tails first and its front band second, because the band from x = 24 to
    // 160 has to hide the tails' inner ends at 28 and 156.
    Art::Grid(dir / "LeftPanelTitle.png", 1, 1, 184, 64, [](cairo_t* c, int) {
        // a ribbon banner the objective's card hangs on (bare: the card covers its middle)
        cairo_new_path(c);
        // Mirrors one swallow-tailed end by sign. For s = -1 the outer edge is at 6, the notch at
        // 14 and the inner edge at 28; for s = 1 they are 178, 170 and 156. Both shapes stay in
        // one path and so share a fill and an outline.
        for (int s = -1; s <= 1; s += 2) {
            const double x = s < 0 ? 6 : 178;
            cairo_move_to(c, x, 20);
            cairo_line_to(c, x - s * 22, 22);
            cairo_line_to(c, x - s * 22, 52);
            cairo_line_to(c, x, 52);
            cairo_line_to(c, x - s * 8, 36);
            cairo_close_path(c);
        }
        FillVertical(c, {0.75, 0.15, 0.20}, {0.55, 0.08, 0.12}, 20, 52);
        StrokeOutline(c, 1.8);
        cairo_new_path(c);
        cairo_move_to(c, 24, 12);
        // With end points at y = 12 and control points at y = 4, the curve peaks at y = 6, which
        // is where the band's gradient starts.
        cairo_curve_to(c, 70, 4, 114, 4, 160, 12);
        cairo_line_to(c, 160, 46);
        cairo_curve_to(c, 114, 38, 70, 38, 24, 46);
        cairo_close_path(c);
        FillVertical(c, {1.0, 0.40, 0.38}, {0.85, 0.18, 0.22}, 6, 46);
        StrokeOutline(c, 2);
        cairo_new_path(c);
        Gloss(c, 24, 6, 136, 20, 0.4);
    });
    DigitStrip(dir / "LevelInfoDigit.png", 10, 16, 15, Look::TextDark, Look::TextDark, 0);
    DigitStrip(dir / "ToolCount.png", 12, 16, 15, {1, 1, 1}, {1.0, 0.90, 0.55});
    Art::Grid(dir / "ToolsWall.png", 3, 3, 56, 56, [](cairo_t* c, int f) {
        // Columns are tools and rows are states, so index 7 is tool 1 in state 2, its empty
        // silhouette. Reordering either changes the meaning of the frame index.
        const int tool = f % 3, state = f / 3;
        const double sizes[3] = {40, 46, 42};
        ToolIcon(c, tool, 28, 28, sizes[tool], state);
    });
}

// Pairs the digit strips with blur strips that use the same letter size and colours, so a counter
// keeps its look when it switches between them. The blur cells are 5 px taller than the still
// ones, for example 25 against 20, giving the streaks more room.
CONTENT_GENERATOR(Counters) {
    const auto dir = ctx.Dir("Images");
    const RGB gold{1.0, 0.92, 0.45}, goldLo{0.95, 0.62, 0.12};
    DigitStrip(dir / "Score.png", 15, 20, 20, {1, 1, 1}, {1.0, 0.88, 0.45});
    BlurStrip(dir / "ScoreBlur.png", 15, 25, 20, {1, 1, 1}, {1.0, 0.88, 0.45});
    DigitStrip(dir / "Money.png", 15, 20, 20, {0.85, 1.0, 0.70}, {0.30, 0.75, 0.25});
    BlurStrip(dir / "MoneyBlur.png", 15, 25, 20, {0.85, 1.0, 0.70}, {0.30, 0.75, 0.25});
    DigitStrip(dir / "FruitGatherNumber.png", 11, 16, 16, {1, 1, 1}, {1.0, 0.95, 0.75});
    BlurStrip(dir / "FruitGatherNumberBlur.png", 11, 21, 16, {1, 1, 1}, {1.0, 0.95, 0.75});
    Art::Grid(dir / "MoneyEffect.png", 11, 1, 16, 20, [&](cairo_t* c, int f) {
        // Frames 0 to 9 are digits; the last frame, 10, is a coin with a star.
        if (f < 10) {
            Art::Digit(c, char('0' + f), 0, 0, 16, 20, 19, gold, goldLo, 1.6, "Dosis");
            return;
        }
        cairo_new_path(c);
        cairo_arc(c, 8, 10, 7.2, 0, 2 * Pi);
        FillLitRadial(c, {1.0, 0.82, 0.25}, 8, 10, 7.5);
        StrokeOutline(c, 1.4);
        cairo_new_path(c);
        StarPath(c, 8, 10.3, 4, 1.8, 5);
        SetRGB(c, {1.0, 0.97, 0.7});
        cairo_fill(c);
    });
}

// Splits the flask button into layers: the button itself, its liquid, a wave strip and a glass
// rim. They share one centre (34, 36) and radius 30, and the lambdas use these values, so moving
// the flask here moves its layers together.
CONTENT_GENERATOR(Shuffle) {
    const auto dir = ctx.Dir("Images");
    // The button: a round glass flask (liquid zone 68 x 62 at (0, 5)) on a plate with the
    // shuffle sign; the liquid fills it as fruits are collected.
    const double ocx = 34, ocy = 36, orad = 30;
    // Paints the flask's contents, moved down by dy. The clip circle of radius 29 gives the round
    // shape, so the rectangle just has to be large enough to cover it. A higher glow lifts the
    // green part of the top colour: 0 gives 0.55, 1 gives 0.85.
    auto liquid = [&](cairo_t* c, double dy, double glow) {
        cairo_save(c);
        cairo_new_path(c);
        cairo_arc(c, ocx, ocy + dy, orad - 1, 0, 2 * Pi);
        cairo_clip(c);
        cairo_new_path(c);
        cairo_rectangle(c, 0, dy - 5, 68, 80);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, ocy - orad + dy, 0, ocy + orad + dy);
        cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.55 + glow * 0.3, 0.95);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.55, 0.12, 0.65);
        cairo_set_source(c, p);
        cairo_fill(c);
        cairo_pattern_destroy(p);
        // The generator restarts from the same seed on each call and dy is added afterwards, so
        // the bubbles keep their places relative to the flask in the button frames and in the
        // separate liquid image.
        Art::Rand r(12);
        for (int k = 0; k < 9; ++k) {
            const double bx = r.Range(10, 58), by = r.Range(14, 62) + dy;
            cairo_new_path(c);
            cairo_arc(c, bx, by, r.Range(1.2, 3), 0, 2 * Pi);
            cairo_set_source_rgba(c, 1, 0.9, 1, 0.6);
            cairo_set_line_width(c, 0.9);
            cairo_stroke(c);
        }
        cairo_restore(c);
    };
    // Draws a round orange plate with two arrows chasing each other. An arrow's arc covers Pi -
    // 0.7, about 140 degrees, and the remaining 0.7 radians before the other arc leave space for
    // the arrowhead.
    auto shuffleSign = [](cairo_t* c, double cx, double cy, double r) {
        cairo_new_path(c);
        cairo_arc(c, cx, cy, r + 3, 0, 2 * Pi);
        FillLitRadial(c, Look::ButtonOrange, cx, cy, r + 3);
        StrokeOutline(c, 1.8);
        for (int k = 0; k < 2; ++k) {
            const double a0 = k * Pi + 0.3, a1 = a0 + Pi - 0.7;
            cairo_new_path(c);
            cairo_arc(c, cx, cy, r * 0.6, a0, a1);
            SetRGB(c, {1, 1, 1});
            cairo_set_line_width(c, 2.6);
            cairo_stroke(c);
            const double ax = cx + r * 0.6 * std::cos(a1), ay = cy + r * 0.6 * std::sin(a1);
            // (tx, ty) is the unit tangent at the arc's end, pointing the way the arc was drawn.
            // The tip lies 4 px ahead along it, and the base corners lie 4 px to either side at
            // right angles. The head is filled with the white source still set from the stroke.
            const double tx = -std::sin(a1), ty = std::cos(a1);
            cairo_new_path(c);
            cairo_move_to(c, ax + tx * 4, ay + ty * 4);
            cairo_line_to(c, ax - ty * 4, ay + tx * 4);
            cairo_line_to(c, ax + ty * 4, ay - tx * 4);
            cairo_close_path(c);
            cairo_fill(c);
        }
    };
    Art::Grid(dir / "ShuffleButton.png", 3, 1, 89, 87, [&](cairo_t* c, int f) {
        // Frame 0 is the empty flask, frame 1 has a glow and the brightest liquid, and frame 2
        // moves flask, liquid and sign down by 1.5 px for a pressed look.
        const double dy = f == 2 ? 1.5 : 0;
        if (f == 1) Art::Glow(c, ocx, ocy, orad + 14, {1.0, 0.8, 1.0}, 0.9);
        cairo_new_path(c);
        cairo_arc(c, ocx + 2, ocy + 3 + dy, orad + 4, 0, 2 * Pi);
        cairo_set_source_rgba(c, 0, 0, 0, 0.3);
        cairo_fill(c);
        cairo_new_path(c);
        cairo_arc(c, ocx, ocy + dy, orad + 3, 0, 2 * Pi);
        FillVertical(c, {0.30, 0.22, 0.35}, {0.16, 0.10, 0.20}, ocy - orad, ocy + orad);
        StrokeOutline(c, 2);
        if (f > 0) liquid(c, dy, f == 1 ? 1 : 0.4);
        shuffleSign(c, 70, 70 + dy, 13);
    });
    // The liquid zone starts at y = 5 in the button, so -5 converts to this image's own
    // coordinates: the centre moves from 36 to 31 and the circle spans 2 to 60 within the 62 px
    // height.
    Art::Grid(dir / "ShuffleButtonLiquid.png", 1, 1, 68, 62, [&](cairo_t* c, int) { liquid(c, -5, 0); });
    Art::Grid(dir / "ShuffleWave.png", 1, 6, 28, 10, [](cairo_t* c, int f) {
        cairo_new_path(c);
        // Six frames in steps of 60 degrees make one full turn, so the last leads back into the
        // first without a jump. The wavelength is 14 px, so two whole waves fit the 28 px width
        // and the ends meet when strips are laid side by side. The crest line stays between y = 2
        // and 8.
        const double ph = f * Pi / 3;
        cairo_move_to(c, 0, 10);
        for (int x = 0; x <= 28; ++x) cairo_line_to(c, x, 5 + 3 * std::sin(x * 2 * Pi / 14 + ph));
        cairo_line_to(c, 28, 10);
        cairo_close_path(c);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 1, 0, 10);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.95);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.8, 1, 0);
        cairo_set_source(c, p);
        cairo_fill(c);
        cairo_pattern_destroy(p);
    });
    // Glass rim and shine over the liquid (drawn 3 px left of the button).
    Art::Grid(dir / "ShuffleEdgeCover.png", 2, 1, 95, 87, [&](cairo_t* c, int f) {
        // Makes up for the 3 px offset at which this image is drawn, bringing the rim back over
        // the flask.
        const double x = ocx + 3;
        cairo_new_path(c);
        cairo_arc(c, x, ocy, orad + 3, 0, 2 * Pi);
        // Running the inner arc backwards gives it the opposite winding, so cairo's default fill
        // rule leaves the middle open and the liquid stays visible. The inner radius of 29 matches
        // the liquid's clip circle. Frame 0 is a pale grey rim, frame 1 a golden one.
        cairo_arc_negative(c, x, ocy, orad - 1, 2 * Pi, 0);
        FillVertical(c, f ? RGB{1.0, 0.95, 0.6} : RGB{0.95, 0.90, 0.85}, f ? RGB{0.95, 0.6, 0.15} : RGB{0.60, 0.55, 0.60},
                     ocy - orad, ocy + orad);
        StrokeOutline(c, 1.8);
        cairo_new_path(c);
        cairo_arc(c, x, ocy, orad - 1, 0, 2 * Pi);
        StrokeOutline(c, 1.2);
        cairo_new_path(c);
        // Cairo's angles grow clockwise on screen because y points down, so 1.05 to 1.45 Pi places
        // the shine at the upper left.
        cairo_arc(c, x, ocy, orad - 6, 1.05 * Pi, 1.45 * Pi);
        cairo_set_source_rgba(c, 1, 1, 1, 0.75);
        cairo_set_line_width(c, 5);
        cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(c);
        cairo_new_path(c);
        cairo_arc(c, x + 14, ocy + 14, 2.5, 0, 2 * Pi);
        cairo_set_source_rgba(c, 1, 1, 1, 0.6);
        cairo_fill(c);
    });
}

// Draws the tube and its energy column as two images, so that the column can change independently
// of the glass. The tube's inner channel, the column's size and the medal marks depend on the same
// measurements.
CONTENT_GENERATOR(TubeTimer) {
    const auto dir = ctx.Dir("Images");
    // The glass tube at the right edge; the energy column (24 x 332) sits at (23, 16). Small
    // medals beside the glass mark how long gold (40 %) and silver (65 %) last.
    Art::Grid(dir / "TubeTimer.png", 1, 1, 71, 372, [](cairo_t* c, int) {
        cairo_new_path(c);
        RoundedRectPath(c, 17, 8, 36, 350, 17);
        cairo_set_source_rgba(c, 0, 0, 0, 0.3);
        cairo_save(c);
        cairo_translate(c, 3, 4);
        cairo_fill(c);
        cairo_restore(c);
        cairo_new_path(c);
        RoundedRectPath(c, 17, 8, 36, 350, 17);
        FillVertical(c, {0.22, 0.30, 0.36}, {0.12, 0.18, 0.24}, 8, 358);
        StrokeOutline(c, 2.5);
        cairo_new_path(c);
        // The dark channel spans 21 to 49 across and 14 to 350 down, leaving 2 px around the 24 x
        // 332 column placed at (23, 16).
        RoundedRectPath(c, 21, 14, 28, 336, 13);
        SetRGB(c, {0.05, 0.08, 0.12}, 0.8);
        cairo_fill(c);
        // caps
        for (int k = 0; k < 2; ++k) {
            const double y = k == 0 ? 0 : 350;
            cairo_new_path(c);
            RoundedRectPath(c, 13, y, 44, 18, 7);
            FillVertical(c, {1.0, 0.88, 0.45}, {0.78, 0.52, 0.12}, y, y + 18);
            StrokeOutline(c, 2);
            cairo_new_path(c);
            Gloss(c, 13, y, 44, 8, 0.5);
        }
        // The first value is the mark's y, counted from the top of the column: 16 + 332 * 0.40 =
        // 148.8 for gold and 16 + 332 * 0.65 = 231.8 for silver. The second just selects the
        // colour. Both need updating if the medal limits or the column's place or height change.
        const double marks[2][2] = {{16 + 332 * 0.40, 2}, {16 + 332 * 0.65, 1}};
        for (const auto& m : marks) {
            const RGB col = m[1] == 2 ? RGB{1.0, 0.82, 0.20} : RGB{0.82, 0.86, 0.92};
            cairo_new_path(c);
            cairo_move_to(c, 50, m[0]);
            // The tick runs to 58, slightly under the medal, whose left edge is at 57; drawing the
            // medal afterwards hides the join.
            cairo_line_to(c, 58, m[0]);
            SetRGB(c, col);
            cairo_set_line_width(c, 2);
            cairo_stroke(c);
            cairo_new_path(c);
            cairo_arc(c, 63, m[0], 6, 0, 2 * Pi);
            FillLitRadial(c, col, 63, m[0], 6);
            StrokeOutline(c, 1.4);
            cairo_new_path(c);
            StarPath(c, 63, m[0] + 0.3, 3.4, 1.5, 5);
            SetRGB(c, Lighter(col, 0.6));
            cairo_fill(c);
        }
    });
    Art::Grid(dir / "TubeTimerEnergy.png", 1, 1, 24, 332, [](cairo_t* c, int) {
        cairo_new_path(c);
        RoundedRectPath(c, 0, 0, 24, 332, 11);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 332);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.45, 1.0, 0.55);
        cairo_pattern_add_color_stop_rgb(p, 0.45, 0.25, 0.85, 0.85);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.15, 0.45, 0.90);
        cairo_set_source(c, p);
        // The path is kept because it becomes the clip for the shading and bubbles, which would
        // otherwise spill over the rounded ends.
        cairo_fill_preserve(c);
        cairo_pattern_destroy(p);
        cairo_save(c);
        cairo_clip(c);
        // A translucent second gradient runs across the column, dark at both sides with a
        // highlight 30 % in from the left. It makes the flat strip look like a cylinder while the
        // vertical colours show through.
        cairo_pattern_t* side = cairo_pattern_create_linear(0, 0, 24, 0);
        cairo_pattern_add_color_stop_rgba(side, 0, 0, 0, 0, 0.25);
        cairo_pattern_add_color_stop_rgba(side, 0.3, 1, 1, 1, 0.45);
        cairo_pattern_add_color_stop_rgba(side, 0.45, 1, 1, 1, 0.05);
        cairo_pattern_add_color_stop_rgba(side, 1, 0, 0, 0, 0.35);
        cairo_set_source(c, side);
        cairo_paint(c);
        cairo_pattern_destroy(side);
        Art::Rand r(4);
        for (int k = 0; k < 24; ++k) {
            cairo_new_path(c);
            cairo_arc(c, r.Range(5, 19), r.Range(6, 326), r.Range(1, 2.6), 0, 2 * Pi);
            cairo_set_source_rgba(c, 1, 1, 1, 0.55);
            cairo_set_line_width(c, 0.9);
            cairo_stroke(c);
        }
        cairo_restore(c);
    });
}

CONTENT_GENERATOR(ObjectivePanel) {
    const auto dir = ctx.Dir("Images");
    Art::Grid(dir / "ObjInfoShadow.png", 1, 1, 276, 230, [](cairo_t* c, int) {
        // Ten layers shrink by 2.5 px per side, so opacity builds up towards the middle: 0.08 at
        // the rim and about 0.57 where all ten overlap (1 - 0.92^10).
        for (int k = 0; k < 10; ++k) {
            cairo_new_path(c);
            RoundedRectPath(c, k * 2.5, k * 2.5, 276 - k * 5, 230 - k * 5, 40);
            cairo_set_source_rgba(c, 0, 0, 0, 0.08);
            cairo_fill(c);
        }
    });
    // A medallion with a target hit by a star: the level's goal.
    Art::Grid(dir / "ObjInfoLogo.png", 1, 1, 98, 100, [](cairo_t* c, int) {
        cairo_new_path(c);
        cairo_arc(c, 51, 53, 44, 0, 2 * Pi);
        cairo_set_source_rgba(c, 0, 0, 0, 0.3);
        cairo_fill(c);
        cairo_new_path(c);
        cairo_arc(c, 49, 50, 44, 0, 2 * Pi);
        FillLitRadial(c, {1.0, 0.80, 0.22}, 49, 50, 44);
        StrokeOutline(c, 2.5);
        const RGB ring[4] = {{1, 1, 1}, {0.92, 0.22, 0.25}, {1, 1, 1}, {0.92, 0.22, 0.25}};
        // Goes from the largest disc to the smallest, with radii 34, 26, 18 and 10, since a later
        // disc covers the centre of the one before. The reverse order would leave just the
        // outermost visible.
        for (int k = 0; k < 4; ++k) {
            cairo_new_path(c);
            cairo_arc(c, 49, 50, 34 - k * 8, 0, 2 * Pi);
            SetRGB(c, ring[k]);
            cairo_fill_preserve(c);
            StrokeOutline(c, 1.4);
        }
        cairo_new_path(c);
        StarPath(c, 49, 51, 16, 7, 5);
        FillLitRadial(c, {1.0, 0.88, 0.25}, 49, 50, 16);
        StrokeOutline(c, 2);
        Gloss(c, 5, 6, 88, 88, 0.55);
    });
    Art::Grid(dir / "ObjInfoTitle.png", 1, 1, 204, 60, [](cairo_t* c, int) {
        Art::Lettering(c, "Your Goal", 102, 30, 38, {1.0, 0.98, 0.80}, {1.0, 0.72, 0.20}, 3.2);
    });
}

CONTENT_GENERATOR(GatherPanels) {
    const auto dir = ctx.Dir("Images");
    // Fruit-gather slots hanging from the top edge: 0 first, 1 middle, 2 last, 3 single.
    // w: the slot's width; inset and field: where the cream inset and the counter's dark field
    // start (the narrow slots of a crowded top bar hold the same things closer together).
    auto slots = [&](const char* name, double w, double inset, double insetW, double field, double fieldW) {
        // The inner lambda copies the measurements, while the outer one refers to dir. Rows are
        // the four slot shapes, and the image width is w cut to a whole number.
        Art::Grid(dir / name, 1, 4, static_cast<int>(w), 72, [=](cairo_t* c, int f) {
            const bool roundL = f == 0 || f == 3, roundR = f == 2 || f == 3;
            // A rounded end stays 3 px inside the image. An open end goes 2 px beyond it, and the
            // path starts at y = -5, so the outline on those sides falls outside the picture and
            // adjoining slots read as one board.
            const double x0 = roundL ? 3 : -2, x1 = roundR ? w - 3 : w + 2;
            cairo_new_path(c);
            cairo_move_to(c, x0, -5);
            cairo_line_to(c, x1, -5);
            // The path runs clockwise from the top left. cairo_arc joins its start to the current
            // point with a straight line, so the right arc also draws the side down to y = 50, and
            // the left arc draws the bottom edge before turning up.
            if (roundR) cairo_arc(c, x1 - 16, 50, 16, 0, Pi / 2);
            else cairo_line_to(c, x1, 66);
            if (roundL) cairo_arc(c, x0 + 16, 50, 16, Pi / 2, Pi);
            else cairo_line_to(c, x0, 66);
            cairo_close_path(c);
            WoodFill(c, 0, 0, 0, 66);
            StrokeOutline(c, 2.2);
            Inset(c, inset, 8, insetW, 50, 14, Darker(Cream, 0.05), Cream);
            cairo_new_path(c);
            RoundedRectPath(c, field, 18, fieldW, 28, 8);
            SetRGB(c, {0.25, 0.16, 0.10}, 0.85);
            cairo_fill(c);
            // The seam is drawn on the right of slots 0 and 1 only, so a join gets one line rather
            // than two and the board's outer end gets none.
            if (!roundR) {
                cairo_new_path(c);
                cairo_move_to(c, w - 0.5, 4);
                cairo_line_to(c, w - 0.5, 62);
                SetRGB(c, Darker(Wood, 0.4), 0.7);
                cairo_set_line_width(c, 1.5);
                cairo_stroke(c);
            }
        });
    };
    // The counter field fits 11 px FruitGatherNumber digits: 48 px holds four with some room, and
    // the narrow 33 px holds exactly three. In both layouts the field stays within the cream
    // inset, ending at 100 of 110 and at 70 of 73.
    slots("FruitPanel.png", 124, 14, 96, 52, 48);
    slots("FruitPanelNarrow.png", 78, 5, 68, 37, 33);
    // 0: the "to go" marker beside a running counter; 1: the done tick.
    Art::Grid(dir / "FruitGatherLeftDone.png", 1, 2, 26, 26, [](cairo_t* c, int f) {
        if (f == 0) {
            cairo_new_path(c);
            cairo_move_to(c, 7, 7);
            cairo_line_to(c, 19, 13);
            cairo_line_to(c, 7, 19);
            cairo_close_path(c);
            SetRGB(c, {1.0, 0.85, 0.3});
            cairo_fill_preserve(c);
            StrokeOutline(c, 1.5);
            return;
        }
        cairo_new_path(c);
        cairo_arc(c, 13, 13, 11, 0, 2 * Pi);
        FillLitRadial(c, Look::ButtonGreen, 13, 13, 11);
        StrokeOutline(c, 1.8);
        cairo_new_path(c);
        cairo_move_to(c, 7, 13.5);
        cairo_line_to(c, 11.5, 18);
        cairo_line_to(c, 19.5, 8.5);
        SetRGB(c, {1, 1, 1});
        cairo_set_line_width(c, 3);
        cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(c);
    });
    // Flower panel: a strip of garden soil per slot (0 first, 1 middle, 2 last); the found
    // flowers are rooted in the holes.
    Art::Grid(dir / "FlowerRoot.png", 3, 1, 77, 80, [](cairo_t* c, int f) {
        const bool roundL = f == 0, roundR = f == 2;
        // Follows the same scheme as the fruit slots: rounded ends lie 3 px inside the 77 px cell,
        // open ends 2 px outside it, which keeps the outline away from the joins.
        const double x0 = roundL ? 3 : -2, x1 = roundR ? (f == 2 ? 74 : 79) : 79;
        cairo_new_path(c);
        cairo_move_to(c, x0, -5);
        cairo_line_to(c, x1, -5);
        if (roundR) cairo_arc(c, x1 - 14, 62, 14, 0, Pi / 2);
        else cairo_line_to(c, x1, 76);
        if (roundL) cairo_arc(c, x0 + 14, 62, 14, Pi / 2, Pi);
        else cairo_line_to(c, x0, 76);
        cairo_close_path(c);
        WoodFill(c, 0, 0, 0, 76);
        StrokeOutline(c, 2.2);
        cairo_new_path(c);
        RoundedRectPath(c, roundL ? 10 : -3, 40, (roundL || roundR) ? 64 : 83, 26, 10);
        FillVertical(c, {0.55, 0.36, 0.20}, {0.38, 0.24, 0.12}, 40, 66);
        StrokeOutline(c, 1.6);
        // the hole sits under the flower's root (the flower is drawn left in its slot)
        const double hx = f == 0 ? 20 : 24;
        cairo_new_path(c);
        EllipsePath(c, hx, 45, 10, 3.5);
        SetRGB(c, {0.25, 0.15, 0.08});
        cairo_fill(c);
        // Adding the frame index to the seed gives the three slots different pebbles. Their y
        // range of 52 to 63 keeps them below the hole, which ends at 48.5, and above the soil's
        // lower edge at 66.
        Art::Rand r(60 + f);
        for (int k = 0; k < 7; ++k) {
            cairo_new_path(c);
            cairo_arc(c, r.Range(8, 70), r.Range(52, 63), r.Range(0.8, 1.8), 0, 2 * Pi);
            SetRGB(c, {0.70, 0.52, 0.32}, 0.9);
            cairo_fill(c);
        }
        cairo_new_path(c);
        // a sprout waiting in the hole
        cairo_move_to(c, hx, 45);
        cairo_curve_to(c, hx, 38, hx + 2, 34, hx + 4, 31);
        SetRGB(c, {0.35, 0.70, 0.22});
        cairo_set_line_width(c, 2);
        cairo_stroke(c);
    });
}

// The plaque behind the money counter at the top right of the game screen: a small wooden
// board with a gold coin on its left and a dark field where the digits roll.
CONTENT_GENERATOR(MoneyPanel) {
    const auto dir = ctx.Dir("Images");
    // Board, field and coin share one image. The coin reaches x = 27 and the field starts at 28,
    // so they sit close without overlapping. The 88 x 22 field has room for five 15 x 20 Money
    // digits.
    Art::Grid(dir / "MoneyPanel.png", 1, 1, 124, 38, [](cairo_t* c, int) {
        SoftShadow(c, 2, 2, 118, 32, 12, 2, 0.3);
        cairo_new_path(c);
        RoundedRectPath(c, 2, 2, 118, 32, 12);
        WoodFill(c, 2, 2, 120, 34);
        Grain(c, 2, 2, 118, 32, 7);
        StrokeOutline(c, 2.2);
        cairo_new_path(c);
        Inset(c, 28, 7, 88, 22, 8, Darker(Look::PanelWood, 0.55), Darker(Look::PanelWood, 0.35));
        cairo_new_path(c);
        // the coin
        EllipsePath(c, 16, 18, 11, 11);
        FillLitRadial(c, {0.98, 0.80, 0.22}, 16, 18, 11);
        StrokeOutline(c, 1.8);
        cairo_new_path(c);
        EllipsePath(c, 16, 18, 7.5, 7.5);
        SetRGB(c, Darker({0.98, 0.80, 0.22}, 0.25), 0.9);
        cairo_set_line_width(c, 1.4);
        cairo_stroke(c);
        Art::Lettering(c, "$", 16, 18, 12, Darker({0.98, 0.80, 0.22}, 0.5), Darker({0.98, 0.80, 0.22}, 0.5), 0.0,
                       Darker({0.98, 0.80, 0.22}, 0.5));
        cairo_new_path(c);
    });
}
