// Full screens: the help pages (background and two pages that explain the game), the extras
// page, the final ending and its character. The help buttons sit at y 532 (x 235..575), the
// extras link buttons at (211,444) and (553,444), Done at (351,532).
#include <cmath>

#include "Registry.h"
#include "UiKit.h"

namespace {
// Paints six pictures with cairo and saves each one under the Images folders. Each generator makes
// its own Surface, draws from back to front and hands the result to SaveImage, so later shapes
// cover earlier ones. The help and extras pages all start from PageBackground. The two help pages
// with text then lay out cards: Card paints the panel, the round place and the words, and the
// icons drawn between PicBegin and PicEnd fill the round place. Scattered details come from a
// seeded Rng, so adding, removing or moving a random draw changes everything drawn from it
// afterwards.
TextLook Heading(double size) {
    TextLook t;
    t.Font = Fonts::Title;
    t.Size = size;
    t.Top = {1.0, 0.97, 0.65};
    t.Bottom = {1.0, 0.72, 0.20};
    // The rim grows with the letters: size 44 gives 3.52 and size 50 gives 4. Below size 31.25 the
    // floor of 2.5 takes over, so small headings keep a visible edge.
    t.EdgeWidth = std::fmax(2.5, size * 0.08);
    t.ShadowOffset = 3;
    return t;
}

TextLook CardTitle() {
    TextLook t;
    t.Size = 22;
    t.Top = {1.0, 0.62, 0.25};
    t.Bottom = {0.90, 0.35, 0.15};
    t.EdgeWidth = 0;
    t.ShadowOffset = 0;
    return t;
}

// Soft meadow scene behind the help and extras pages, with a big parchment board.
void PageBackground(cairo_t* c, std::uint32_t seed) {
    // One generator feeds the hills, tufts, flowers and dabs in turn. The three help images pass
    // the same seed, which gives them the same meadow; a different seed for one of them would make
    // the scenery jump between pages.
    Rng rng(seed);
    SkyGradient(c, 800, 600, {0.45, 0.74, 0.98}, {0.86, 0.96, 1.0});
    Cloud(c, 120, 60, 0.9);
    Cloud(c, 690, 80, 0.8);
    Hills(c, rng, 800, 600, 430, 20, {0.60, 0.88, 0.38}, {0.38, 0.70, 0.24}, 3);
    Hills(c, rng, 800, 600, 500, 16, {0.52, 0.82, 0.30}, {0.30, 0.60, 0.18}, 4);
    for (int i = 0; i < 40; ++i) GrassTuft(c, rng.Range(0, 800), rng.Range(500, 600), rng.Range(0.8, 1.3), {0.28, 0.58, 0.18});
    const RGB petals[3] = {{1.0, 0.45, 0.55}, {1.0, 0.95, 0.95}, {1.0, 0.85, 0.25}};
    // The number given to Int has to match the length of petals, as it picks the index.
    for (int i = 0; i < 30; ++i) Flower(c, rng.Range(0, 800), rng.Range(505, 600), rng.Range(3, 5), petals[rng.Int(3)]);
    RoundTree(c, 40, 540, 1.1, {0.40, 0.76, 0.26}, true);
    RoundTree(c, 770, 545, 1.2, {0.38, 0.72, 0.26}, true);
    // Parchment board.
    SoftShadow(c, 30, 20, 740, 500, 30, 6, 0.4);
    RoundedRectPath(c, 30, 20, 740, 500, 30);
    // The gradient runs over the board's own height, from y 20 to 20 + 500 = 520. The board stops
    // there to leave the strip below it free for the buttons at y 532.
    FillVertical(c, {1.0, 0.97, 0.86}, {0.97, 0.88, 0.66}, 20, 520);
    StrokeOutline(c, 3.5, Darker(Look::PanelWood, 0.3));
    // Cairo adds new shapes to the current path, so it is emptied here; otherwise leftovers could
    // become part of the clip below.
    cairo_new_path(c);
    cairo_save(c);
    RoundedRectPath(c, 30, 20, 740, 500, 30);
    cairo_clip(c);
    PaintDabs(c, rng, 30, 20, 740, 500, 60, {0.85, 0.70, 0.45}, 0.12, 20, 50);
    // A clip can only be narrowed further, so restoring the saved state is what opens the whole
    // page again for the caller's drawing.
    cairo_restore(c);
    RoundedRectPath(c, 40, 30, 720, 480, 24);
    SetRGB(c, Darker(Look::PanelWood, 0.1), 0.35);
    cairo_set_line_width(c, 2);
    const double dash[2] = {8, 6};
    cairo_set_dash(c, dash, 2, 0);
    cairo_stroke(c);
    // The dash pattern stays set in the context after the stroke. Without this reset, later
    // outlines on the same page could come out dashed.
    cairo_set_dash(c, nullptr, 0, 0);
}

// A card on the page: a round picture place on the left and a title with text on the right.
// Pictures are drawn around (x + 52, y + h / 2) and enlarged to fill the round place.
struct CardBox {
    double X, Y, W, H, PicR, TextSize;
    // The round place starts 14 in from the card's left edge, so its centre lies one radius
    // further on. With X 45 and PicR 48 that is x 107.
    double Cx() const { return X + 14 + PicR; }
    double Cy() const { return Y + H / 2; }
};

// Paints everything but the picture. It must run before PicBegin and the icons, because the filled
// circle would cover anything already drawn there.
void Card(cairo_t* c, const CardBox& b, const std::string& title, const std::string& text) {
    SoftShadow(c, b.X, b.Y, b.W, b.H, 16, 3, 0.25);
    RoundedRectPath(c, b.X, b.Y, b.W, b.H, 16);
    FillVertical(c, {1, 1, 1}, {1.0, 0.95, 0.85}, b.Y, b.Y + b.H);
    StrokeOutline(c, 2, Darker(Look::PanelWood, 0.2));
    cairo_new_path(c);
    EllipsePath(c, b.Cx(), b.Cy(), b.PicR, b.PicR);
    FillVertical(c, {0.80, 0.93, 1.0}, {0.55, 0.78, 0.95}, b.Cy() - b.PicR, b.Cy() + b.PicR);
    StrokeOutline(c, 2, Darker(Look::PanelWood, 0.2));
    cairo_new_path(c);
    TextLook t = CardTitle();
    t.Size = b.TextSize * 1.4;
    // The text column starts 10 to the right of the circle, which ends at X + 14 + 2 * PicR, and
    // keeps 14 free at the right edge. A card 345 wide with PicR 48 leaves 345 - 120 - 14 = 211
    // for each line.
    const double tx = b.X + 24 + 2 * b.PicR, tw = b.W - (tx - b.X) - 14;
    // Centre the block of title and text vertically.
    Surface probe(4, 4);
    // The paragraph is drawn once on a throwaway surface just to learn its wrapped height. Width,
    // font, size and line spacing must stay the same as in the real call below, or the block is
    // centred for a different wrapping.
    const double textH = DrawParagraph(probe.C, text, 0, 0, tw, Fonts::Body, b.TextSize, Look::TextDark, 1.22, true);
    // For a card 134 high with text size 17, the title size is 23.8. A paragraph 60 high makes a
    // block of 89.8, so it starts 22.1 below the card's top. Text too long for the card is not
    // shrunk: top moves above the card and the block sticks out at both ends.
    const double top = b.Y + (b.H - (t.Size + 6 + textH)) / 2;
    DrawTextAt(c, title, tx, top + t.Size * 0.8, t);
    DrawParagraph(c, text, tx, top + t.Size + 2, tw, Fonts::Body, b.TextSize, Look::TextDark, 1.22, true);
}

// Scales the picture drawn between Begin and End about the card's picture place.
void PicBegin(cairo_t* c, const CardBox& b) {
    // The icons are laid out for a circle of radius 42. PicR 48 enlarges them by about 1.14, while
    // PicR 40 shrinks them slightly, to about 0.95.
    const double k = b.PicR / 42;
    cairo_save(c);
    // Cairo applies the last transform to the points first: the picture's middle is moved to the
    // origin, scaled there, then carried to the circle's centre. In another order the scaling
    // would also shift the picture. Nothing clips it to the circle, so icons must be kept small
    // enough.
    cairo_translate(c, b.Cx(), b.Cy());
    cairo_scale(c, k, k);
    cairo_translate(c, -(b.X + 52), -(b.Y + b.H / 2));
}
// Undoes the save made in PicBegin, so the two must be called in pairs. A missing call would leave
// the next card scaled and shifted too.
void PicEnd(cairo_t* c) { cairo_restore(c); }

void Bubble(cairo_t* c, double cx, double cy, double r, bool rainbow) {
    EllipsePath(c, cx, cy, r, r);
    if (rainbow) {
        cairo_pattern_t* p = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
        cairo_pattern_add_color_stop_rgba(p, 0, 1.0, 0.4, 0.4, 0.5);
        cairo_pattern_add_color_stop_rgba(p, 0.33, 1.0, 0.9, 0.3, 0.5);
        cairo_pattern_add_color_stop_rgba(p, 0.66, 0.3, 0.9, 0.5, 0.5);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.4, 0.5, 1.0, 0.5);
        cairo_set_source(c, p);
        // The path is kept after filling because the outline further down strokes the same circle.
        cairo_fill_preserve(c);
        // The context holds its own reference to the pattern, so ours can be released at once.
        cairo_pattern_destroy(p);
    } else {
        cairo_set_source_rgba(c, 0.8, 0.95, 1.0, 0.45);
        cairo_fill_preserve(c);
    }
    cairo_set_source_rgba(c, 0.2, 0.35, 0.6, 0.8);
    cairo_set_line_width(c, 2);
    cairo_stroke(c);
    Gloss(c, cx - r, cy - r, r * 1.6, r * 1.4, 0.7);
}

// The hammer is built upright around the origin and then turned by -0.6 radians, which tips the
// head to the upper left and the handle to the lower right.
void HammerIcon(cairo_t* c, double cx, double cy, double r) {
    cairo_save(c);
    cairo_translate(c, cx, cy);
    cairo_rotate(c, -0.6);
    RoundedRectPath(c, -3, -4, 6, r * 1.5, 2);
    FillVertical(c, {0.80, 0.55, 0.30}, {0.55, 0.32, 0.14}, -4, r * 1.5);
    StrokeOutline(c, 2);
    cairo_new_path(c);
    // The head is painted after the handle to hide its top end. At r 14 the handle starts at -4
    // and the head ends at -1.4, an overlap of 2.6. The overlap shrinks as r grows and is gone at
    // r 40.
    RoundedRectPath(c, -r * 0.8, -r * 0.9, r * 1.6, r * 0.8, 4);
    FillVertical(c, {0.85, 0.85, 0.92}, {0.50, 0.52, 0.62}, -r * 0.9, -r * 0.1);
    StrokeOutline(c, 2);
    cairo_new_path(c);
    cairo_restore(c);
}

void BombIcon(cairo_t* c, double cx, double cy, double r) {
    FruitIcon(c, 4, cx - r * 0.3, cy + r * 0.3, r * 0.8);
    EllipsePath(c, cx + r * 0.3, cy - r * 0.15, r * 0.5, r * 0.5);
    FillLitRadial(c, {0.25, 0.25, 0.32}, cx + r * 0.3, cy - r * 0.15, r * 0.5);
    StrokeOutline(c, 2);
    cairo_new_path(c);
    // The fuse starts just inside the ball's rim, about 0.47 r from its centre against a radius of
    // 0.5 r, so no gap shows. It ends exactly where the sparkle is centred.
    cairo_move_to(c, cx + r * 0.55, cy - r * 0.55);
    cairo_curve_to(c, cx + r * 0.7, cy - r * 0.9, cx + r * 0.9, cy - r * 0.8, cx + r * 0.95, cy - r * 1.0);
    SetRGB(c, {0.5, 0.35, 0.2});
    cairo_set_line_width(c, 2.5);
    cairo_stroke(c);
    Sparkle(c, cx + r * 0.95, cy - r * 1.0, r * 0.45);
}
}  // namespace

CONTENT_GENERATOR(Help0) {
    Surface s(800, 600);
    PageBackground(s.C, 900);
    Pose p;
    p.Arm = 0.8;
    DrawLuna(s.C, 700, 70, 1.0, p);
    SaveImage(s, ctx.Dir("Images/LateLoad"), "Help0", true);
}

CONTENT_GENERATOR(Help1) {
    Surface s(800, 600);
    cairo_t* c = s.C;
    PageBackground(c, 900);
    DrawText(c, "How to Play", 400, 62, Heading(44));
    // The columns span x 45 to 390 and 410 to 755, which leaves 15 to the board's edge on both
    // sides. The lower row ends at 312 + 205 = 517, only 3 above the board's end, so there is no
    // room for taller cards.
    const double cw = 345, ch = 205, x0 = 45, x1 = 410, y0 = 100, y1 = 312;
    CardBox b{x0, y0, cw, ch, 48, 17};
    Card(c, b, "Open the lockers",
         "Swap two neighbouring lockers to line up three or more of the same colour. Matched lockers open and show the "
         "fruit inside. Each colour has its sign: star, drop, leaf.");
    PicBegin(c, b);
    // The three colours with their signs (star, drop, leaf) and one locker opened.
    LockerIcon(c, 0, x0 + 36, y0 + ch / 2 - 14, 14);
    LockerIcon(c, 1, x0 + 68, y0 + ch / 2 - 14, 14);
    LockerIcon(c, 2, x0 + 36, y0 + ch / 2 + 18, 14);
    LockerIcon(c, 0, x0 + 68, y0 + ch / 2 + 18, 14, true);
    // Drawn after the opened locker and at the same centre, so that the fruit appears inside it.
    FruitIcon(c, 1, x0 + 68, y0 + ch / 2 + 18, 9);
    PicEnd(c);
    // The box is replaced before both Card and PicBegin, since each reads its position from it.
    // The icon coordinates must use the same column and row, or the picture lands outside the
    // circle.
    b = {x1, y0, cw, ch, 48, 17};
    Card(c, b, "Collect the fruits",
         "Then swap fruits to make groups of three or more of one kind. Groups can have any shape, and falling fruits "
         "can match by themselves!");
    PicBegin(c, b);
    FruitIcon(c, 1, x1 + 36, y0 + ch / 2 - 14, 13);
    FruitIcon(c, 1, x1 + 68, y0 + ch / 2 - 14, 13);
    FruitIcon(c, 1, x1 + 36, y0 + ch / 2 + 18, 13);
    // The odd one out: the three equal fruits form a corner, which illustrates that a group need
    // not be a straight line.
    FruitIcon(c, 0, x1 + 68, y0 + ch / 2 + 18, 13);
    PicEnd(c);
    b = {x0, y1, cw, ch, 48, 17};
    Card(c, b, "Reach the goal",
         "Each level has its own goal: gather fruits, find flowers, clear the golden frames, hunt spiders or beat the "
         "island's monster.");
    PicBegin(c, b);
    FruitIcon(c, 3, x0 + 38, y1 + ch / 2 - 14, 14);
    SpiderIcon(c, x0 + 70, y1 + ch / 2 + 12, 14);
    Flower(c, x0 + 36, y1 + ch / 2 + 20, 10, {1.0, 0.5, 0.6});
    PicEnd(c);
    b = {x1, y1, cw, ch, 48, 17};
    Card(c, b, "Win a medal",
         "You can never lose a level. The tube on the right shows your time: be quick for gold, a little slower for "
         "silver. Medals earn more money.");
    PicBegin(c, b);
    MedalIcon(c, 2, x1 + 42, y1 + ch / 2 + 8, 16);
    MedalIcon(c, 1, x1 + 72, y1 + ch / 2 + 16, 12);
    PicEnd(c);
    SaveImage(s, ctx.Dir("Images/LateLoad"), "Help1", true);
}

CONTENT_GENERATOR(Help2) {
    Surface s(800, 600);
    cairo_t* c = s.C;
    PageBackground(c, 900);
    DrawText(c, "Helpers and Tools", 400, 62, Heading(44));
    // Three rows need flatter cards: each ends 7 above the next, and the last ends at 374 + 134 =
    // 508, still on the board.
    const double cw = 345, ch = 134, xs[2] = {45, 410}, ys[3] = {92, 233, 374};
    auto box = [&](int col, int row) { return CardBox{xs[col], ys[row], cw, ch, 40, 17}; };
    CardBox b = box(0, 0);
    Card(c, b, "Fruit bubble", "It keeps changing its fruit. Click it to keep the fruit it shows.");
    PicBegin(c, b);
    Bubble(c, xs[0] + 52, ys[0] + ch / 2, 26, false);
    // The fruit goes on after the bubble, so the bubble's tint and gloss do not dull it.
    FruitIcon(c, 2, xs[0] + 52, ys[0] + ch / 2, 14);
    PicEnd(c);
    b = box(1, 0);
    Card(c, b, "Multi bubble", "Click it to take every fruit of its kind from the board.");
    PicBegin(c, b);
    Bubble(c, xs[1] + 52, ys[0] + ch / 2, 26, true);
    FruitIcon(c, 3, xs[1] + 52, ys[0] + ch / 2, 13);
    PicEnd(c);
    b = box(0, 1);
    Card(c, b, "Bomb and hammer", "Match the fruit under a bomb to blow up its neighbours. A hammer smashes the cells around it.");
    PicBegin(c, b);
    BombIcon(c, xs[0] + 40, ys[1] + ch / 2 + 4, 18);
    HammerIcon(c, xs[0] + 70, ys[1] + ch / 2 + 2, 14);
    PicEnd(c);
    b = box(1, 1);
    Card(c, b, "Tools", "From the wall on the left: the key opens a locker, the broom sweeps webs, the spray chases spiders.");
    PicBegin(c, b);
    ToolIcon(c, 0, xs[1] + 34, ys[1] + ch / 2 - 10, 13);
    ToolIcon(c, 1, xs[1] + 70, ys[1] + ch / 2 - 6, 13);
    ToolIcon(c, 2, xs[1] + 50, ys[1] + ch / 2 + 20, 13);
    PicEnd(c);
    b = box(0, 2);
    Card(c, b, "Spiders", "Spiders spin webs. Match next to a web to tear it, or under a spider to knock it off.");
    PicBegin(c, b);
    SpiderIcon(c, xs[0] + 52, ys[2] + ch / 2, 22);
    PicEnd(c);
    b = box(1, 2);
    Card(c, b, "Luna helps you", "Stuck? Click Luna the fairy to see a move. A full shuffle button mixes the board.");
    PicBegin(c, b);
    Pose p;
    p.Arm = 0.7;
    DrawLuna(c, xs[1] + 54, ys[2] + ch / 2 + 6, 0.8, p);
    PicEnd(c);
    SaveImage(s, ctx.Dir("Images/LateLoad"), "Help2", true);
}

CONTENT_GENERATOR(Extras) {
    Surface s(800, 600);
    cairo_t* c = s.C;
    PageBackground(c, 910);
    DrawText(c, "Extras", 400, 66, Heading(50));
    // Two cards, each above its link button (button centres x 229 and 571, top y 444), in the
    // middle of the page.
    const double cx[2] = {229, 571};
    const char* titles[2] = {"Game Manual", "About Quintavo"};
    const char* texts[2] = {"Everything about the islands, the tools and the medals, to read at your leisure.",
                            "Who made the game, and news about Luna, Didoz and their garden."};
    for (int i = 0; i < 2; ++i) {
        // The cards span x 79 to 379 and 421 to 721, evenly placed about the middle of the page.
        // They end at y 430, 14 above the link buttons.
        const double x = cx[i] - 150, y = 120, w = 300, h = 310;
        SoftShadow(c, x, y, w, h, 20, 4, 0.3);
        RoundedRectPath(c, x, y, w, h, 20);
        FillVertical(c, {1, 1, 1}, {1.0, 0.94, 0.82}, y, y + h);
        StrokeOutline(c, 2.4, Darker(Look::PanelWood, 0.2));
        cairo_new_path(c);
        TextLook t = CardTitle();
        t.Size = 28;
        DrawText(c, titles[i], cx[i], y + 34, t);
        EllipsePath(c, cx[i], y + 130, 62, 62);
        FillVertical(c, {0.80, 0.93, 1.0}, {0.55, 0.78, 0.95}, y + 68, y + 192);
        StrokeOutline(c, 2, Darker(Look::PanelWood, 0.2));
        cairo_new_path(c);
        if (i == 0) {  // an open book
            // Draws the left page with side -1 and the right page with side 1. Every sideways
            // offset is multiplied by side, so the pages mirror each other and meet at the spine.
            for (int side = -1; side <= 1; side += 2) {
                cairo_move_to(c, cx[i], y + 110);
                cairo_curve_to(c, cx[i] + side * 20, y + 100, cx[i] + side * 40, y + 102, cx[i] + side * 46, y + 108);
                cairo_line_to(c, cx[i] + side * 46, y + 158);
                cairo_curve_to(c, cx[i] + side * 40, y + 152, cx[i] + side * 20, y + 150, cx[i], y + 160);
                cairo_close_path(c);
                FillVertical(c, {1, 1, 1}, {0.92, 0.90, 0.85}, y + 100, y + 160);
                StrokeOutline(c, 2.2);
                cairo_new_path(c);
                // Four text lines, 9 apart, each rising by 2 towards the outer edge to follow the
                // page's curve. They collect in one path and are stroked together.
                for (int k = 0; k < 4; ++k) {
                    cairo_move_to(c, cx[i] + side * 8, y + 118 + k * 9);
                    cairo_line_to(c, cx[i] + side * 38, y + 116 + k * 9);
                }
                SetRGB(c, {0.6, 0.6, 0.7});
                cairo_set_line_width(c, 1.5);
                cairo_stroke(c);
            }
        } else {  // Luna and Didoz waving
            Pose d;
            d.Arm = 1;
            cairo_save(c);
            EllipsePath(c, cx[i], y + 130, 62, 62);
            // Didoz is placed at y + 200, already below the circle's lower end at y + 192, so the
            // clip is needed to keep the figures within the round place.
            cairo_clip(c);
            DrawDidoz(c, cx[i] + 14, y + 200, 0.62, d);
            DrawLuna(c, cx[i] - 28, y + 110, 0.75, d);
            // The description starts at y + 204, wholly outside the circle, and would vanish if
            // the clip were still in force.
            cairo_restore(c);
        }
        DrawParagraph(c, texts[i], x + 22, y + 204, w - 44, Fonts::Body, 17, Look::TextDark, 1.25, true, true);
    }
    SaveImage(s, ctx.Dir("Images/LateLoad"), "Extras", true);
}

CONTENT_GENERATOR(FinalEndingBG) {
    Surface s(800, 600);
    cairo_t* c = s.C;
    Rng rng(920);
    SkyGradient(c, 800, 600, {0.98, 0.70, 0.55}, {1.0, 0.92, 0.75});
    // A rainbow over the blooming garden.
    const RGB bow[6] = {{1.0, 0.35, 0.35}, {1.0, 0.65, 0.25}, {1.0, 0.92, 0.30},
                        {0.45, 0.85, 0.35}, {0.35, 0.65, 0.95}, {0.65, 0.45, 0.90}};
    for (int i = 0; i < 6; ++i) {
        // The radii fall from 420 to 340 in steps of 16, the same as the line width, so the bands
        // touch without gaps. As y grows downwards, the angles from pi to two pi give the upper
        // half. Stroking empties the path each time; otherwise cairo would join one arc to the
        // next with a line.
        cairo_arc(c, 430, 520, 420 - i * 16, M_PI, 2 * M_PI);
        SetRGB(c, bow[i], 0.55);
        cairo_set_line_width(c, 16);
        cairo_stroke(c);
    }
    Cloud(c, 40, 470, 1.4);
    Cloud(c, 820, 470, 1.4);
    Cloud(c, 300, 80, 0.8, 0.9);
    Hills(c, rng, 800, 600, 440, 20, {0.62, 0.90, 0.40}, {0.40, 0.72, 0.25}, 3);
    for (int i = 0; i < 6; ++i)
        RoundTree(c, 20 + i * 150 + rng.Range(-20, 20), 450 + rng.Range(-5, 5), 0.8, {0.40, 0.76, 0.28}, true, &rng);
    Hills(c, rng, 800, 600, 510, 14, {0.55, 0.86, 0.32}, {0.30, 0.62, 0.20}, 4);
    const RGB petals[4] = {{1.0, 0.45, 0.55}, {1.0, 0.95, 0.95}, {1.0, 0.85, 0.25}, {0.75, 0.5, 0.95}};
    for (int i = 0; i < 70; ++i) Flower(c, rng.Range(0, 800), rng.Range(505, 600), rng.Range(3, 7), petals[rng.Int(4)]);
    // Confetti.
    for (int i = 0; i < 90; ++i) {
        const double x = rng.Range(0, 800), y = rng.Range(0, 440);
        cairo_save(c);
        cairo_translate(c, x, y);
        // The rectangle is centred on the origin, so it turns about its own middle. Half a turn is
        // enough, because it looks the same after that.
        cairo_rotate(c, rng.Range(0, M_PI));
        cairo_rectangle(c, -4, -2, 8, 4);
        SetRGB(c, bow[rng.Int(6)], 0.9);
        cairo_fill(c);
        cairo_restore(c);
    }
    // The closing words on a scroll at the left.
    SoftShadow(c, 30, 160, 320, 300, 26, 5, 0.35);
    // The scroll comes after the confetti, which keeps its words clear. It ends at x 350, just
    // left of the character image placed at x 355.
    RoundedRectPath(c, 30, 160, 320, 300, 26);
    FillVertical(c, {1.0, 0.98, 0.88}, {0.98, 0.88, 0.66}, 160, 460);
    StrokeOutline(c, 3, Darker(Look::PanelWood, 0.3));
    cairo_new_path(c);
    DrawText(c, "Hooray!", 190, 205, Heading(44));
    DrawParagraph(c,
                  "You opened every locker and brought all the fruits home. Didoz's garden is blooming again, and Luna "
                  "is very proud of you!",
                  56, 240, 270, Fonts::Body, 17, Look::TextDark, 1.35);
    TextLook t = CardTitle();
    t.Size = 26;
    DrawText(c, "Thank you for playing!", 190, 420, t);
    // Sparkles are added last and may therefore fall on the scroll as well.
    for (int i = 0; i < 16; ++i) Sparkle(c, rng.Range(0, 800), rng.Range(0, 450), rng.Range(4, 10), 0.9);
    SaveImage(s, ctx.Dir("Images/LateLoad"), "FinalEndingBG", true);
}

CONTENT_GENERATOR(EndingCharacter) {
    // Didoz lifts a basket full of fruit, Luna cheers above her; drawn at (355,144).
    Surface s(330, 360);
    cairo_t* c = s.C;
    Pose d;
    d.Arm = 1;
    DrawDidoz(c, 170, 352, 1.75, d);
    // Basket held up high by the raised hand.
    cairo_save(c);
    // Moves the origin to the basket, so fruits and basket can be shifted together by changing
    // this one point.
    cairo_translate(c, 236, 112);
    // Fruits alternate between heights -22 and -31 and are painted before the basket. The lower
    // ones reach down to about -10, past the rim at -16, so the basket's front hides their bottoms
    // and they seem to lie in it.
    for (int i = 0; i < 6; ++i) FruitIcon(c, i, -30 + i * 12, -22 - (i % 2) * 9, 12);
    cairo_move_to(c, -42, -16);
    cairo_line_to(c, 42, -16);
    cairo_line_to(c, 34, 14);
    cairo_line_to(c, -34, 14);
    cairo_close_path(c);
    FillVertical(c, {0.90, 0.65, 0.35}, {0.62, 0.40, 0.18}, -16, 14);
    StrokeOutline(c, 2.4);
    cairo_new_path(c);
    cairo_restore(c);
    Pose l;
    l.Arm = 1;
    l.Wing = 0.3;
    DrawLuna(c, 70, 80, 1.6, l);
    Rng rng(921);
    // The ranges stay inside the 330 by 360 surface by at least the largest sparkle size of 10, so
    // that sparkles are not cut off at its edge.
    for (int i = 0; i < 12; ++i) Sparkle(c, rng.Range(20, 310), rng.Range(10, 200), rng.Range(4, 10), 0.9);
    SaveImage(s, ctx.Dir("Images"), "EndingCharacter");
}
