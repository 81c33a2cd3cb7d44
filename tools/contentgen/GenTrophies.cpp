// The twenty trophies (100 x 100 each, drawn over their cabinet places) and the cabinet.
// Each trophy is a cup, a shield or a statuette carrying the picture of what earned it.
#include <cmath>
#include <string>

#include "Art.h"
#include "Registry.h"
#include "UiKit.h"

namespace {

constexpr double Pi = M_PI;

// The trophies' places in the cabinet (left, top and scale of each 100 x 100 picture, as the
// game places them) and where the cabinet picture lies relative to those places.
struct TrophyPlace {
    double X, Y, Ratio;
};
// Four shelves of five (the game's grid of places).
constexpr int GridColumns = 5;
constexpr double GridLeft = 12, GridTop = 109, GridPitchX = 99, GridPitchY = 107, GridRatio = 0.85;
TrophyPlace PlaceOf(int k) {  // k 0..19
    return {GridLeft + (k % GridColumns) * GridPitchX, GridTop + (k / GridColumns) * GridPitchY, GridRatio};
}
constexpr double CabinetOffsetX = 10, CabinetOffsetY = 4;
// The foot of a trophy's base (its lowest row and half its width) in its own picture.
constexpr double TrophyFootY = 92, TrophyFootHalfWidth = 22;
const RGB Gold{1.0, 0.80, 0.22}, Silver{0.85, 0.87, 0.92}, Bronze{0.85, 0.55, 0.30};

void Cup(cairo_t* c, RGB metal) {
    // Handles.
    for (int side : {-1, 1}) {
        cairo_new_path(c);
        cairo_arc(c, 50 + side * 30, 34, 11, side < 0 ? 0.5 * Pi : -0.5 * Pi, side < 0 ? 1.5 * Pi : 0.5 * Pi);
        if (side > 0) cairo_arc_negative(c, 80, 34, 11, 0.5 * Pi, -0.5 * Pi);
        SetRGB(c, Look::Outline);
        cairo_set_line_width(c, 7);
        cairo_stroke_preserve(c);
        SetRGB(c, metal);
        cairo_set_line_width(c, 4);
        cairo_stroke(c);
    }
    cairo_new_path(c);
    cairo_move_to(c, 22, 16);
    cairo_line_to(c, 78, 16);
    cairo_curve_to(c, 78, 50, 66, 62, 50, 64);
    cairo_curve_to(c, 34, 62, 22, 50, 22, 16);
    cairo_close_path(c);
    FillLitRadial(c, metal, 38, 26, 50);
    StrokeOutline(c, 2.2);
    cairo_new_path(c);
    cairo_rectangle(c, 45, 63, 10, 14);
    FillVertical(c, metal, Darker(metal, 0.3), 63, 77);
    StrokeOutline(c, 1.6);
    cairo_new_path(c);
    RoundedRectPath(c, 28, 76, 44, 16, 4);
    FillVertical(c, {0.55, 0.32, 0.18}, {0.35, 0.20, 0.10}, 76, 92);
    StrokeOutline(c, 2);
    cairo_new_path(c);
    Gloss(c, 26, 18, 26, 30, 0.5);
}

void Number(cairo_t* c, const std::string& s, double cx, double cy, double size) {
    TextLook look;
    look.Font = Fonts::Title;
    look.Size = size;
    look.Top = {1, 1, 1};
    look.Bottom = {1.0, 0.95, 0.75};
    DrawText(c, s, cx, cy, look);
}

void Picture(cairo_t* c, int k) {
    switch (k) {
    case 1: Number(c, "20", 50, 36, 24); break;
    case 2: Number(c, "50", 50, 36, 24); break;
    case 3: case 4: case 5: case 6: case 7: {
        const RGB col = Look::Island[k - 3][1];
        EllipsePath(c, 50, 36, 17, 11);
        FillLitRadial(c, col, 44, 32, 22);
        StrokeOutline(c, 1.6);
        cairo_new_path(c);
        Number(c, std::to_string(k - 2), 50, 36, 16);
        break;
    }
    case 8: for (int i = 0; i < 3; ++i) MedalIcon(c, 2, 36 + i * 14, 34 + (i % 2) * 4, 8); break;
    case 9: Kit::Flower(c, 50, 34, 12, {1.0, 0.45, 0.65}); break;
    case 10: LockerIcon(c, 1, 50, 36, 13, false); break;
    case 11: FruitIcon(c, 2, 50, 35, 13); break;
    case 12: FruitIcon(c, 0, 42, 36, 11); FruitIcon(c, 1, 58, 34, 11); break;
    case 13: case 14:
        StarPath(c, 50, 36, 16, 7, 5);
        SetRGB(c, k == 13 ? Silver : Gold);
        cairo_fill_preserve(c);
        StrokeOutline(c, 1.6);
        cairo_new_path(c);
        break;
    case 15: case 20: SpiderIcon(c, 50, 36, k == 15 ? 12 : 15); break;
    case 16: {
        for (int i = 0; i < 4; ++i) {
            EllipsePath(c, 36 + i * 9, 38 - (i % 2) * 5, 6, 6);
            FillLitRadial(c, {0.55, 0.85, 0.35}, 34 + i * 9, 36, 8);
            StrokeOutline(c, 1.2);
            cairo_new_path(c);
        }
        break;
    }
    case 17: case 18: RoundTree(c, 50, 54, k == 17 ? 0.28 : 0.36, {0.35, 0.70, 0.30}, k == 18); break;
    case 19: {
        cairo_new_path(c);
        cairo_move_to(c, 32, 46);
        cairo_line_to(c, 32, 26);
        cairo_line_to(c, 41, 36);
        cairo_line_to(c, 50, 22);
        cairo_line_to(c, 59, 36);
        cairo_line_to(c, 68, 26);
        cairo_line_to(c, 68, 46);
        cairo_close_path(c);
        FillLitRadial(c, Gold, 44, 30, 30);
        StrokeOutline(c, 1.8);
        cairo_new_path(c);
        break;
    }
    default: break;
    }
}

RGB MetalOf(int k) {
    switch (k) {
    case 1: case 9: case 11: case 13: case 15: case 17: return Silver;
    case 10: case 16: return Bronze;
    default: return Gold;
    }
}

}  // namespace

CONTENT_GENERATOR(Trophies) {
    const auto dir = ctx.Dir("Images/Trophy");
    for (int k = 1; k <= 20; ++k) {
        Surface s(100, 100);
        Cup(s.C, MetalOf(k));
        Picture(s.C, k);
        SaveImage(s, dir, "Trophy" + std::to_string(k));
    }
    {
        // The cabinet: a tall wooden case with a name plate at the top (where the game writes
        // the trophy under the pointer) and four full-width shelves; trophy k's 100 x 100
        // picture is drawn with its top left at PlaceOf(k) + CabinetOffset, scaled by its ratio
        // about its middle, so that the foot of its base stands on its row's shelf.
        Surface s(540, 600);
        cairo_t* c = s.C;
        WoodWindowInner(c, 4, 4, 532, 592, 26, 18, {0.50, 0.33, 0.19}, {0.33, 0.20, 0.10});
        DeepField(c, 40, 28, 460, 64, 12);
        for (int row = 0; row < 4; ++row) {
            const TrophyPlace p = PlaceOf(row * GridColumns);
            const double foot = p.Y + CabinetOffsetY + 50 + (TrophyFootY - 50) * p.Ratio;
            // a soft shadow on the back wall under the plank
            cairo_new_path(c);
            cairo_rectangle(c, 22, foot + 9, 496, 8);
            FillVertical(c, {0.10, 0.05, 0.02}, {0.30, 0.18, 0.09}, foot + 9, foot + 17, 0.45);
            for (double bx : {48.0, 270.0, 492.0}) {
                cairo_new_path(c);
                cairo_move_to(c, bx - 8, foot + 9);
                cairo_line_to(c, bx + 8, foot + 9);
                cairo_line_to(c, bx, foot + 22);
                cairo_close_path(c);
                FillVertical(c, {0.62, 0.40, 0.20}, {0.40, 0.24, 0.11}, foot + 9, foot + 22);
                StrokeOutline(c, 1.4);
            }
            cairo_new_path(c);
            RoundedRectPath(c, 20, foot - 1, 500, 11, 3);
            FillVertical(c, {0.84, 0.60, 0.34}, {0.56, 0.35, 0.17}, foot - 1, foot + 10);
            StrokeOutline(c, 1.6);
            cairo_new_path(c);
        }
        SaveImage(s, dir, "TrophyCabinet");
    }
}
