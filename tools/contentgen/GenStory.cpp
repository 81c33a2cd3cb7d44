// The opening story: a storybook page and six comic strips that pop onto it one after another.
// Strip places: 1 (21,16), 2 (559,45), 3 (257,140), 4 (22,309), 5 (257,388), 6 (484,330); the
// sizes below let them tile the page without covering each other.
//
// The tale: Didoz tends her garden island with Luna the fairy; one night greedy monsters steal
// every fruit and lock them away on five islands; the garden is bare; the two friends set out
// to open the lockers and bring the fruits home.
#include <cmath>
#include <functional>

#include "Registry.h"
#include "UiKit.h"

namespace {
// Draws the storybook page and six comic strips, each saved as its own picture in the story
// folder. A strip's generator passes its size, caption and a scene function to Strip, which paints
// the frame, runs the scene inside a clipped area with its own origin, and then adds the border
// and caption on top. The scenes place most things as fractions of the width and height they
// receive, and build their own Rng from a fixed number. Adding or removing a random draw in a
// scene therefore shifts the random details that follow it.
constexpr RGB Ink{0.16, 0.09, 0.06};

// A comic panel: white border, dark ink line, soft shadow, the scene clipped inside, and a
// caption box with hand-lettered text.
void Strip(const GenContext& ctx, const char* name, int w, int h, const std::string& caption, bool captionTop,
           const std::function<void(cairo_t*, double, double)>& scene) {
    Surface s(w, h);
    cairo_t* c = s.C;
    // The panel starts at 3 and is 10 smaller than the picture, which leaves 7 pixels at the right
    // and bottom for the shadow.
    const double x = 3, y = 3, pw = w - 10, ph = h - 10;
    SoftShadow(c, x, y, pw, ph, 8, 5, 0.45);
    RoundedRectPath(c, x, y, pw, ph, 8);
    SetRGB(c, {1, 1, 1});
    cairo_fill_preserve(c);
    StrokeOutline(c, 3, Ink);
    cairo_new_path(c);
    // The scene area lies 7 pixels inside the panel and is 24 smaller than the picture both ways,
    // so Strip1 at 230 by 285 gives its scene 206 by 261.
    const double ix = x + 7, iy = y + 7, iw = pw - 14, ih = ph - 14;
    cairo_save(c);
    RoundedRectPath(c, ix, iy, iw, ih, 4);
    cairo_clip(c);
    // The clip is set first, in panel coordinates; after the shift the scene can draw from (0, 0)
    // and run over its edges without touching the white border.
    cairo_translate(c, ix, iy);
    scene(c, iw, ih);
    // Undoes the clip, the shift and line settings left by the scene. The current path is not part
    // of cairo's saved state, so a scene should end with its path used up.
    cairo_restore(c);
    // The border comes after the scene because drawing that reaches the edge would cover the inner
    // half of the line.
    RoundedRectPath(c, ix, iy, iw, ih, 4);
    StrokeOutline(c, 2.5, Ink);
    cairo_new_path(c);
    // Caption.
    const double size = 17;
    Surface probe(4, 4);
    // The box has to be painted before its text, yet its height depends on how the text wraps. The
    // paragraph is therefore set once on a throwaway surface to get the height; width, font, size
    // and spacing must equal those of the real call below.
    const double textH = DrawParagraph(probe.C, caption, 0, 0, iw - 26, Fonts::Comic, size, Ink, 1.15, true);
    // Keeps the box 5 pixels from the top or bottom of the scene. If the text were 40 high, the
    // box would be 52 high, starting at 15 in Strip1 and at 199 in Strip2, whose caption is at the
    // bottom.
    const double bh = textH + 12, by = captionTop ? iy + 5 : iy + ih - bh - 5;
    RoundedRectPath(c, ix + 6, by, iw - 12, bh, 6);
    FillVertical(c, {1.0, 0.98, 0.80}, {1.0, 0.92, 0.62}, by, by + bh);
    StrokeOutline(c, 2, Ink);
    cairo_new_path(c);
    DrawParagraph(c, caption, ix + 13, by + 4, iw - 26, Fonts::Comic, size, Ink, 1.15, true);
    SaveImage(s, ctx.Dir("Images/Story"), name);
}

void DaySky(cairo_t* c, double w, double h) { SkyGradient(c, w, h, {0.45, 0.75, 0.98}, {0.88, 0.96, 1.0}); }

// y0 is where the ground begins. Plants are scattered from a little below it to the lower edge so
// that they do not hang in the sky; bare ground gets dull colours and no flowers.
void GardenGround(cairo_t* c, Rng& rng, double w, double h, double y0, bool bare) {
    Hills(c, rng, w, h, y0, 8, bare ? RGB{0.72, 0.70, 0.45} : RGB{0.58, 0.86, 0.36},
          bare ? RGB{0.55, 0.50, 0.30} : RGB{0.36, 0.68, 0.22}, 3);
    if (!bare) {
        const RGB petals[3] = {{1.0, 0.45, 0.55}, {1.0, 0.95, 0.95}, {1.0, 0.85, 0.25}};
        for (int i = 0; i < 16; ++i) Flower(c, rng.Range(0, w), rng.Range(y0 + 10, h), rng.Range(3, 5), petals[rng.Int(3)]);
    }
    for (int i = 0; i < 10; ++i) GrassTuft(c, rng.Range(0, w), rng.Range(y0 + 8, h), 0.9, bare ? RGB{0.5, 0.45, 0.25} : RGB{0.28, 0.58, 0.18});
}

// A shadowy thief: a dark round body, horns or ears, glowing eyes.
void Thief(cairo_t* c, double x, double y, double r, int kind) {
    cairo_save(c);
    cairo_translate(c, x, y);
    const RGB body{0.22, 0.14, 0.32};
    // Only 0 selects wings; every other kind gets pointed ears, so 1 and 2 look alike apart from
    // their size.
    if (kind == 0) {  // winged
        // side is -1 and then 1 and multiplies each x, which mirrors one outline to both sides.
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(c, side * r * 0.5, -r * 0.2);
            cairo_curve_to(c, side * r * 1.4, -r * 1.2, side * r * 2.0, -r * 0.4, side * r * 1.9, r * 0.1);
            cairo_curve_to(c, side * r * 1.4, -r * 0.1, side * r * 1.0, r * 0.2, side * r * 0.5, r * 0.2);
            cairo_close_path(c);
            SetRGB(c, Darker(body, 0.2));
            cairo_fill_preserve(c);
            StrokeOutline(c, 1.5, {0.05, 0.02, 0.08});
            cairo_new_path(c);
        }
    } else {
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(c, side * r * 0.35, -r * 0.7);
            cairo_line_to(c, side * r * 0.75, -r * 1.35);
            cairo_line_to(c, side * r * 0.8, -r * 0.5);
            cairo_close_path(c);
            SetRGB(c, body);
            cairo_fill_preserve(c);
            StrokeOutline(c, 1.5, {0.05, 0.02, 0.08});
            cairo_new_path(c);
        }
    }
    // Painted after the wings or ears so that the body covers their inner ends.
    EllipsePath(c, 0, 0, r, r * 0.9);
    FillLitRadial(c, body, 0, 0, r);
    StrokeOutline(c, 1.8, {0.05, 0.02, 0.08});
    cairo_new_path(c);
    for (int side = -1; side <= 1; side += 2) {
        // The outer corner is higher than the inner one, which gives the angry slant. At r = 22
        // the corners lie 5.5 and 1.1 above the middle.
        cairo_move_to(c, side * r * 0.55, -r * 0.25);
        cairo_line_to(c, side * r * 0.15, -r * 0.05);
        cairo_line_to(c, side * r * 0.5, r * 0.05);
        cairo_close_path(c);
        SetRGB(c, {1.0, 0.92, 0.25});
        cairo_fill(c);
    }
    cairo_move_to(c, -r * 0.3, r * 0.4);
    cairo_line_to(c, -r * 0.15, r * 0.3);
    cairo_line_to(c, 0, r * 0.42);
    cairo_line_to(c, r * 0.15, r * 0.3);
    cairo_line_to(c, r * 0.3, r * 0.4);
    SetRGB(c, {1, 1, 1}, 0.9);
    cairo_set_line_width(c, 1.5);
    cairo_stroke(c);
    cairo_restore(c);
}

// (x, y) is the middle and r half the height. The two curves mirror each other, and closing the
// path draws the flat neck, 0.4 r wide. There is no save here, so the line settings of the caller
// may change.
void Sack(cairo_t* c, double x, double y, double r) {
    cairo_move_to(c, x - r * 0.2, y - r);
    cairo_curve_to(c, x - r * 1.2, y - r * 0.4, x - r * 1.1, y + r, x, y + r);
    cairo_curve_to(c, x + r * 1.1, y + r, x + r * 1.2, y - r * 0.4, x + r * 0.2, y - r);
    cairo_close_path(c);
    FillLitRadial(c, {0.75, 0.58, 0.35}, x, y, r);
    StrokeOutline(c, 2, Ink);
    cairo_new_path(c);
}
}  // namespace

CONTENT_GENERATOR(StoryBG) {
    Surface s(800, 600);
    cairo_t* c = s.C;
    Rng rng(1000);
    // A big open storybook on a soft starry background.
    cairo_pattern_t* bg = cairo_pattern_create_radial(400, 300, 80, 400, 300, 520);
    // The gradient reaches radius 520, past the page corners at 500, so the colour still changes
    // right into the corners.
    cairo_pattern_add_color_stop_rgb(bg, 0, 0.55, 0.45, 0.80);
    cairo_pattern_add_color_stop_rgb(bg, 1, 0.25, 0.18, 0.45);
    cairo_set_source(c, bg);
    cairo_paint(c);
    cairo_pattern_destroy(bg);
    for (int i = 0; i < 60; ++i) Sparkle(c, rng.Range(0, 800), rng.Range(0, 600), rng.Range(2, 6), rng.Range(0.3, 0.8));
    for (int side = -1; side <= 1; side += 2) {
        // The two pages mirror each other about the fold at x = 400 and end at 8 and 792, so a
        // thin edge of the background stays visible.
        cairo_move_to(c, 400, 14);
        cairo_curve_to(c, 400 + side * 150, -4, 400 + side * 300, 4, 400 + side * 392, 12);
        cairo_line_to(c, 400 + side * 392, 592);
        cairo_curve_to(c, 400 + side * 300, 584, 400 + side * 150, 576, 400, 594);
        cairo_close_path(c);
        FillVertical(c, {1.0, 0.97, 0.88}, {0.96, 0.88, 0.70}, 0, 600);
        StrokeOutline(c, 3, Darker(Look::PanelWood, 0.4));
        cairo_new_path(c);
    }
    cairo_pattern_t* fold = cairo_pattern_create_linear(360, 0, 440, 0);
    cairo_pattern_add_color_stop_rgba(fold, 0, 0.5, 0.35, 0.2, 0);
    // The shading is strongest at x = 400 and fades to nothing at 360 and 440, so the strip
    // painted below has no visible sides.
    cairo_pattern_add_color_stop_rgba(fold, 0.5, 0.5, 0.35, 0.2, 0.35);
    cairo_pattern_add_color_stop_rgba(fold, 1, 0.5, 0.35, 0.2, 0);
    cairo_set_source(c, fold);
    cairo_rectangle(c, 360, 0, 80, 600);
    cairo_fill(c);
    cairo_pattern_destroy(fold);
    PaintDabs(c, rng, 10, 10, 780, 580, 50, {0.85, 0.70, 0.45}, 0.10, 20, 60);
    // Title in the free space above the middle strip.
    TextLook t;
    t.Font = Fonts::Title;
    t.Size = 31;
    t.Top = {1.0, 0.75, 0.45};
    t.Bottom = {0.90, 0.40, 0.30};
    t.EdgeWidth = 3;
    t.ShadowOffset = 2.5;
    DrawText(c, "Once upon a time...", 408, 66, t);
    for (int i = 0; i < 5; ++i) Flower(c, 290 + i * 60, 112, 6, i % 2 ? RGB{1, 0.5, 0.6} : RGB{1, 0.85, 0.3});
    SaveImage(s, ctx.Dir("Images/Story"), "StoryBG");
}

CONTENT_GENERATOR(Strip1) {
    Strip(ctx, "Strip1", 230, 285, "Didoz loves her little garden island.", true, [](cairo_t* c, double w, double h) {
        Rng rng(1001);
        DaySky(c, w, h);
        SunGlow(c, w - 40, 70, 20);
        GardenGround(c, rng, w, h, h - 80, false);
        RoundTree(c, 40, h - 60, 0.8, {0.40, 0.76, 0.26}, true);
        Pose p;
        p.Arm = 0.3;
        DrawDidoz(c, w * 0.62, h - 18, 1.05, p);
        // Watering can in her hand with drops.
        cairo_save(c);
        // The can is placed from the same w * 0.62 as Didoz, so shift both together. It is drawn
        // after her and lies over her hand.
        cairo_translate(c, w * 0.62 + 40, h - 105);
        RoundedRectPath(c, -10, -8, 22, 18, 4);
        FillVertical(c, {0.45, 0.75, 1.0}, {0.2, 0.5, 0.85}, -8, 10);
        StrokeOutline(c, 1.8);
        cairo_new_path(c);
        cairo_move_to(c, 12, -2);
        cairo_line_to(c, 26, -12);
        SetRGB(c, Look::Outline);
        cairo_set_line_width(c, 4);
        cairo_stroke(c);
        for (int i = 0; i < 4; ++i) {
            // The drops start just beyond the spout's end at (26, -12) and fall in steps of 3
            // across and 12 down.
            EllipsePath(c, 28 + i * 3, -6 + i * 12, 2, 3);
            SetRGB(c, {0.45, 0.75, 1.0});
            cairo_fill(c);
        }
        cairo_restore(c);
    });
}

CONTENT_GENERATOR(Strip2) {
    Strip(ctx, "Strip2", 225, 270, "Luna the fairy helps the fruits grow sweet and round.", false,
          [](cairo_t* c, double w, double h) {
              Rng rng(1002);
              DaySky(c, w, h);
              GardenGround(c, rng, w, h, h - 60, false);
              RoundTree(c, w * 0.36, h - 40, 1.25, {0.42, 0.78, 0.28}, true, &rng);
              Pose p;
              p.Arm = 1;
              p.Wing = 0.3;
              // Luna flies in the upper part because this strip's caption covers the bottom.
              DrawLuna(c, w * 0.74, h * 0.38, 1.25, p);
              for (int i = 0; i < 14; ++i) Sparkle(c, rng.Range(20, w - 20), rng.Range(20, h * 0.6), rng.Range(3, 8));
              FruitIcon(c, 4, w * 0.2, h * 0.45, 10);
              FruitIcon(c, 2, w * 0.45, h * 0.3, 10);
          });
}

CONTENT_GENERATOR(Strip3) {
    Strip(ctx, "Strip3", 290, 240, "But one night, greedy monsters crept in and stole every fruit!", true,
          [](cairo_t* c, double w, double h) {
              Rng rng(1003);
              SkyGradient(c, w, h, {0.10, 0.10, 0.30}, {0.30, 0.22, 0.50});
              for (int i = 0; i < 30; ++i) Sparkle(c, rng.Range(0, w), rng.Range(0, h * 0.6), rng.Range(1.5, 4), 0.8);
              EllipsePath(c, w - 50, 80, 22, 22);
              FillLitRadial(c, {1.0, 0.97, 0.80}, w - 50, 80, 22);
              cairo_new_path(c);
              EllipsePath(c, w - 40, 74, 18, 18);
              // A disc in the colour of the night sky, moved right and up, covers part of the moon
              // and leaves a crescent. If the sky colours change, this one has to follow.
              SetRGB(c, {0.16, 0.13, 0.38});
              cairo_fill(c);
              Hills(c, rng, w, h, h - 55, 6, {0.22, 0.32, 0.30}, {0.12, 0.20, 0.20}, 3);
              RoundTree(c, 40, h - 40, 0.7, {0.20, 0.32, 0.28});
              Thief(c, w * 0.30, h - 70, 22, 1);
              Sack(c, w * 0.30 + 30, h - 62, 16);
              Thief(c, w * 0.62, h - 60, 26, 2);
              Sack(c, w * 0.62 - 34, h - 52, 18);
              // The winged thief is in the air, and the fruit drawn 27 pixels below him appears to
              // be carried off.
              Thief(c, w * 0.55, 95, 16, 0);
              FruitIcon(c, 1, w * 0.55, 122, 8);
              FruitIcon(c, 0, w * 0.46, h - 28, 8);
              FruitIcon(c, 5, w * 0.80, h - 30, 8);
          });
}

CONTENT_GENERATOR(Strip4) {
    Strip(ctx, "Strip4", 228, 268, "They locked the fruits away on five far islands.", false,
          [](cairo_t* c, double w, double h) {
              Rng rng(1004);
              SkyGradient(c, w, h, {0.35, 0.70, 0.90}, {0.15, 0.45, 0.75});
              WaveLines(c, rng, 0, 0, w, h, 40, 0.5);
              // Positions are fractions of the scene. The lowest island is at 0.58 of the height,
              // which keeps the space below free for the caption.
              const double px[5] = {0.25, 0.70, 0.45, 0.20, 0.75}, py[5] = {0.16, 0.20, 0.38, 0.55, 0.58};
              for (int i = 0; i < 5; ++i) {
                  const double x = w * px[i], y = h * py[i];
                  // The pale ellipse is wider than the island and drawn first, so its rim shows as
                  // shallow water.
                  EllipsePath(c, x, y + 6, 34, 16);
                  cairo_set_source_rgba(c, 0.7, 0.97, 0.95, 0.5);
                  cairo_fill(c);
                  EllipsePath(c, x, y + 4, 28, 12);
                  FillVertical(c, Look::Island[i][0], Look::Island[i][1], y - 8, y + 16);
                  StrokeOutline(c, 1.8);
                  cairo_new_path(c);
                  // Three locker kinds are shared among five islands, giving 0, 1, 2, 0, 1.
                  LockerIcon(c, i % 3, x - 4, y - 6, 9);
                  PadlockIcon(c, x + 10, y - 2, 7);
              }
          });
}

CONTENT_GENERATOR(Strip5) {
    Strip(ctx, "Strip5", 220, 192, "In the morning the garden was bare. Poor Didoz!", true,
          [](cairo_t* c, double w, double h) {
              Rng rng(1005);
              SkyGradient(c, w, h, {0.62, 0.70, 0.82}, {0.88, 0.90, 0.95});
              GardenGround(c, rng, w, h, h - 45, true);
              // A bare tree.
              cairo_move_to(c, 40, h - 30);
              cairo_line_to(c, 44, h - 90);
              cairo_move_to(c, 44, h - 70);
              cairo_line_to(c, 24, h - 100);
              cairo_move_to(c, 43, h - 80);
              cairo_line_to(c, 64, h - 108);
              cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
              SetRGB(c, Look::Outline);
              cairo_set_line_width(c, 8);
              // Trunk and branches are one path stroked twice: 8 wide in the outline colour, then
              // 5 wide in brown. That leaves an edge of 1.5 pixels and no dark lines across the
              // forks.
              cairo_stroke_preserve(c);
              SetRGB(c, {0.55, 0.38, 0.22});
              cairo_set_line_width(c, 5);
              cairo_stroke(c);
              Pose p;
              p.Mood = -1;
              p.Arm = -0.2;
              // Small enough that her sad face shows below the three lines of the caption.
              const double k = 0.57;
              DrawDidoz(c, w * 0.64, h - 4, k, p);
              // A tear on her cheek. The offsets 12 and 96 hold for a figure scale of 0.85 and are
              // converted to k, so at 0.57 they become about 8 and 64 and the tear follows her
              // when k changes.
              EllipsePath(c, w * 0.64 + 12 * k / 0.85, h - 4 - 96 * k / 0.85, 2.5 * k / 0.85, 4 * k / 0.85);
              SetRGB(c, {0.45, 0.75, 1.0});
              cairo_fill(c);
          });
}

CONTENT_GENERATOR(Strip6) {
    // Upright and narrow, so that it ends left of the corner panel with the SKIP button.
    Strip(ctx, "Strip6", 176, 262, "\"Let's open every locker and bring the fruits home!\"", true,
          [](cairo_t* c, double w, double h) {
              Rng rng(1006);
              DaySky(c, w, h);
              SunGlow(c, 30, h * 0.5, 15);
              SeaBand(c, rng, w, h * 0.62, h, {0.40, 0.85, 0.95}, {0.15, 0.55, 0.85});
              // A far island on the horizon.
              EllipsePath(c, w - 34, h * 0.63, 28, 7);
              FillVertical(c, {0.62, 0.88, 0.40}, {0.40, 0.70, 0.25}, h * 0.58, h * 0.66);
              cairo_new_path(c);
              // Not the PalmTree of GenSpine.cpp, which is private to that file and takes a height
              // in pixels; this call passes 0.22 and 0.1.
              PalmTree(c, w - 34, h * 0.62, 0.22, 0.1);
              Pose d;
              d.Arm = 1;
              DrawDidoz(c, w * 0.34, h - 6, 0.72, d);
              Pose l;
              l.Arm = 1;
              l.Wing = 0.2;
              DrawLuna(c, w * 0.74, h * 0.56, 0.62, l);
              // The sparkles stay in the right half at the height of Luna, so they surround her
              // and keep clear of the caption at the top.
              for (int i = 0; i < 8; ++i) Sparkle(c, rng.Range(w * 0.5, w - 8), rng.Range(h * 0.4, h * 0.7), rng.Range(3, 6));
          });
}
