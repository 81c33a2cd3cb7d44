#pragma once
// Building blocks of the screen and interface pictures: seeded randomness, display text with
// outline and shadow, button bodies, wooden windows, scenery (sky, clouds, hills, trees, sea),
// small icons (fruits, tools, lockers) and the two heroes, Luna the fairy and Didoz.
// Everything draws into a cairo context at the current transformation, lit from the top left.

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Paint.h"
#include "Style.h"

namespace Kit {

// A small deterministic generator (the same seed gives the same picture on every machine).
struct Rng {
    explicit Rng(std::uint32_t seed) : S(seed * 2654435761u + 0x9E3779B9u) {}
    std::uint32_t S;
    std::uint32_t NextU() {
        S ^= S << 13;
        S ^= S >> 17;
        S ^= S << 5;
        return S;
    }
    double Next() { return (NextU() >> 8) / 16777216.0; }  // 0..1
    double Range(double a, double b) { return a + (b - a) * Next(); }
    int Int(int n) { return static_cast<int>(Next() * n); }
};

namespace Fonts {
constexpr const char* Label = "Dosis:style=ExtraBold";  // buttons and small captions
constexpr const char* Title = "Leckerli One";           // signs and headings
constexpr const char* Comic = "Comic Neue:style=Bold";  // comic captions and balloons
constexpr const char* Body = "Quicksand:style=Bold";    // help text
}  // namespace Fonts

// A font face from a fontconfig pattern, made once and shared by all threads.
cairo_font_face_t* Face(const char* pattern);

struct TextLook {
    const char* Font = Fonts::Label;
    double Size = 20;
    RGB Top{1, 1, 1};
    RGB Bottom{0.93, 0.93, 0.85};
    RGB Edge = Look::Outline;
    double EdgeWidth = 3;       // outline stroke width (0 = none)
    double ShadowOffset = 2;    // drop shadow down-right (0 = none)
    double ShadowAlpha = 0.45;
};

double TextWidth(cairo_t* c, const char* font, double size, const std::string& text);
// Draws one line with its centre at (cx, cy) (the cap height is centred vertically).
void DrawText(cairo_t* c, const std::string& text, double cx, double cy, const TextLook& look);
// Draws one line starting at x with its baseline at y.
void DrawTextAt(cairo_t* c, const std::string& text, double x, double baseline, const TextLook& look);
// Shrinks the size so that the text fits maxWidth; returns the size used.
double FitSize(cairo_t* c, const char* font, double size, const std::string& text, double maxWidth);
// A paragraph in one plain colour, wrapped at width; returns the y below the last line. A
// balanced paragraph keeps the same number of lines but evens out their lengths; a centred
// one centres each line between x and x + width.
double DrawParagraph(cairo_t* c, const std::string& text, double x, double y, double width, const char* font,
                     double size, RGB col, double lineGap = 1.25, bool balanced = false, bool centred = false);

// Saves a surface under the folder as Name.png or Name.jpg.
void SaveImage(const Surface& s, const std::filesystem::path& dir, const std::string& name, bool jpeg = false);

// ----- Interface parts -----
// The body of a rounded, glossy button filling (x, y, w, h) with its shadow and outline.
void ButtonBody(cairo_t* c, double x, double y, double w, double h, RGB base, double radius = -1);
// A button picture made of frames side by side or stacked: for each frame the label is drawn on
// a body; disabled frames are greyed. kinds: 'n' normal, 'd' disabled, 'h' brighter spare look.
void MakeButton(const std::filesystem::path& dir, const std::string& name, int fw, int fh, int cols, int rows,
                const std::string& frameKinds, const std::string& label, RGB base, double textSize = 0,
                const char* icon = nullptr);
// Grey and paler version of a colour (disabled look).
RGB Greyed(RGB c);

// A wooden window: soft shadow, wood frame with grain, cream inner panel with a gentle gradient.
void WoodWindow(cairo_t* c, double x, double y, double w, double h, double radius = 22, double border = 14);
// The same with a coloured inner panel (windows where the game writes white and yellow text).
constexpr RGB PanelDeepTop{0.22, 0.45, 0.66};
constexpr RGB PanelDeepBottom{0.11, 0.25, 0.45};
void WoodWindowInner(cairo_t* c, double x, double y, double w, double h, double radius, double border, RGB innerTop,
                     RGB innerBottom);
// A sunken deep-blue field for white text.
void DeepField(cairo_t* c, double x, double y, double w, double h, double radius = 10);
// A sunken cream field (text boxes, list areas).
void InsetField(cairo_t* c, double x, double y, double w, double h, double radius = 10);
// A ribbon banner for a title (no text), centred on cx.
void Ribbon(cairo_t* c, double cx, double cy, double w, double h, RGB col);
// A wooden sign board with the given text in the title font.
void WoodSign(cairo_t* c, double x, double y, double w, double h, const std::string& text, double size);

// ----- Scenery -----
void SkyGradient(cairo_t* c, double w, double h, RGB top, RGB bottom);
void Cloud(cairo_t* c, double cx, double cy, double scale, double alpha = 1.0);
void SunGlow(cairo_t* c, double cx, double cy, double r);
// A rolling hill band: the top edge is a smooth random curve around y0 with amplitude amp.
void Hills(cairo_t* c, Rng& rng, double w, double h, double y0, double amp, RGB top, RGB bottom, int bumps = 4);
void RoundTree(cairo_t* c, double x, double ground, double scale, RGB leaf, bool fruit = false, Rng* rng = nullptr);
void PalmTree(cairo_t* c, double x, double ground, double scale, double lean = 0.15);
void Bush(cairo_t* c, double x, double ground, double scale, RGB leaf);
void Flower(cairo_t* c, double x, double y, double r, RGB petal);
void GrassTuft(cairo_t* c, double x, double ground, double scale, RGB col);
void Rock(cairo_t* c, double x, double ground, double scale, RGB col);
// A little sailing boat whose hull sits on (x, y); the outline width is in unscaled units.
void SailBoat(cairo_t* c, double x, double y, double scale, double outline);
void Acacia(cairo_t* c, double x, double ground, double scale);
void SeaBand(cairo_t* c, Rng& rng, double w, double y0, double y1, RGB light, RGB dark);
void WaveLines(cairo_t* c, Rng& rng, double x0, double y0, double x1, double y1, int count, double alpha = 0.5);
void Sparkle(cairo_t* c, double x, double y, double r, double alpha = 1.0);
// Soft scattered paint dabs in a colour over a rectangle (a hand-painted texture).
void PaintDabs(cairo_t* c, Rng& rng, double x, double y, double w, double h, int count, RGB col, double alpha,
               double rmin, double rmax);
// A gentle vignette darkening the edges of a w x h picture.
void Vignette(cairo_t* c, double w, double h, double strength = 0.35);

// ----- Small icons, centred, about 2r across -----
void FruitIcon(cairo_t* c, int kind, double cx, double cy, double r);  // 0 banana .. 5 plum
void ToolIcon(cairo_t* c, int tool, double cx, double cy, double r);   // 0 key, 1 broom, 2 aerosol
void LockerIcon(cairo_t* c, int colour, double cx, double cy, double r, bool open = false);
void SpiderIcon(cairo_t* c, double cx, double cy, double r);
void MedalIcon(cairo_t* c, int medal, double cx, double cy, double r);  // 0 bronze 1 silver 2 gold
void PadlockIcon(cairo_t* c, double cx, double cy, double r);
void CoinIcon(cairo_t* c, double cx, double cy, double r);  // a gold coin with its rim

// ----- The heroes -----
struct Pose {
    double Arm = 0;       // -1 .. 1: arm raised (1) or lowered (-1)
    double Mood = 1;      // 1 happy, 0 calm, -1 sad, 2 surprised
    double Wing = 0;      // wing beat phase 0..1 (Luna)
    bool Wand = true;     // Luna holds her wand
    bool FaceLeft = false;
};
// Luna the fairy, centred on her body at (cx, cy); scale 1 is about 80 px tall.
void DrawLuna(cairo_t* c, double cx, double cy, double scale, const Pose& pose = {});
// Didoz the gardener girl, standing with her feet at (cx, feetY); scale 1 is about 150 px tall.
void DrawDidoz(cairo_t* c, double cx, double feetY, double scale, const Pose& pose = {});

}  // namespace Kit

// The generators of the screen pictures use the kit unqualified.
using namespace Kit;
