// The four bitmap fonts: strips of glyph cells in the frame order of the game's font tables.
// The game moves its pen by the fixed widths of those tables, so every glyph is fitted to its
// own width at scale 1: drawn at the left of its cell, centred on its advance and narrowed or
// widened a little where the face's letter does not match the table.
#include <cairo-ft.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "Paint.h"
#include "Registry.h"
#include "Style.h"
#include "core/GameFonts.h"

namespace {

// ---- loading a face by family and style --------------------------------------------------

std::mutex FontconfigLock;  // the generators run in threads; fontconfig lookups are serialised

class Face {
public:
    Face(const std::string& family, const std::string& style, const std::string& package) {
        std::string file;
        int index = 0;
        {
            std::lock_guard<std::mutex> lock(FontconfigLock);
            FcPattern* pat = FcPatternCreate();
            FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
            FcPatternAddString(pat, FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
            FcConfigSubstitute(nullptr, pat, FcMatchPattern);
            FcDefaultSubstitute(pat);
            FcResult result;
            FcPattern* match = FcFontMatch(nullptr, pat, &result);
            FcChar8* got = nullptr;
            FcChar8* gotFamily = nullptr;
            FcChar8* gotStyle = nullptr;
            if (match && FcPatternGetString(match, FC_FILE, 0, &got) == FcResultMatch &&
                FcPatternGetString(match, FC_FAMILY, 0, &gotFamily) == FcResultMatch &&
                FcPatternGetString(match, FC_STYLE, 0, &gotStyle) == FcResultMatch &&
                family == reinterpret_cast<const char*>(gotFamily) && style == reinterpret_cast<const char*>(gotStyle)) {
                file = reinterpret_cast<const char*>(got);
                FcPatternGetInteger(match, FC_INDEX, 0, &index);
            }
            if (match) FcPatternDestroy(match);
            FcPatternDestroy(pat);
        }
        if (file.empty())
            throw std::runtime_error("font \"" + family + " " + style + "\" is not installed (Debian package " +
                                     package + ", see scripts/install-deps)");
        if (FT_Init_FreeType(&FLib) != 0) throw std::runtime_error("FreeType does not start");
        if (FT_New_Face(FLib, file.c_str(), index, &FFace) != 0) {
            FT_Done_FreeType(FLib);
            throw std::runtime_error("cannot open font " + family + " " + style);
        }
        FCairo = cairo_ft_font_face_create_for_ft_face(FFace, 0);
    }
    ~Face() {
        cairo_font_face_destroy(FCairo);
        FT_Done_Face(FFace);
        FT_Done_FreeType(FLib);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    cairo_font_face_t* Cairo() const { return FCairo; }

private:
    FT_Library FLib = nullptr;
    FT_Face FFace = nullptr;
    cairo_font_face_t* FCairo = nullptr;
};

// ---- the look of one font ----------------------------------------------------------------

constexpr double ComicCapsDrop = 5;

struct FontLook {
    const char* Image;
    TGameFontKind Kind;
    int CellW, CellH;
    const char* Family;
    const char* Style;
    const char* Package;
    double CapHeight;     // height of the capitals in pixels
    double Baseline;      // y of the baseline in the cell
    double Gap;           // room left between the inks of two neighbours, outlines included
    double Outline;       // outline width outside the letter (0: none)
    RGB OutlineColour;
    double OutlineAlpha;
    RGB FillTop, FillBottom;
    double Highlight;     // strength of the light band on the upper half (0: none)
    double ShadowDX, ShadowDY, ShadowAlpha;
    int ShadowBlur;       // box-blur radius in pixels (0: no shadow)
    double MinStretch, MaxStretch;  // bounds of the horizontal fitting
    int SlotExtra;        // room the drawing code always adds after a letter (the comments' 8 px)
};

// The characters of a font, one per frame (upper case where the font folds the cases).
std::vector<char> FrameChars(TGameFontKind kind, int frames) {
    std::vector<char> chars(static_cast<std::size_t>(frames), '\0');
    std::vector<bool> taken(static_cast<std::size_t>(frames), false);
    for (int code = 32; code < 127; ++code) {
        const char ch = static_cast<char>(code);
        if (!FontHasChar(kind, ch)) continue;
        const int f = CharFrame(kind, ch);
        if (f < 0 || f >= frames) throw std::runtime_error(std::string("frame out of range for ") + ch);
        if (taken[f]) continue;  // a lower-case letter drawn with its capital
        taken[f] = true;
        chars[f] = ch;
    }
    for (int f = 0; f < frames; ++f)
        if (!taken[f]) throw std::runtime_error("no character for frame " + std::to_string(f));
    return chars;
}

// Blurs the alpha of an ARGB surface in place (premultiplied colours scale with it).
void BoxBlur(cairo_surface_t* s, int radius) {
    if (radius <= 0) return;
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    std::vector<double> a(static_cast<std::size_t>(w * h)), t(a.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) a[y * w + x] = data[y * stride + x * 4 + 3];
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                double sum = 0;
                for (int k = -radius; k <= radius; ++k) {
                    const int xx = x + k;
                    if (xx >= 0 && xx < w) sum += a[y * w + xx];
                }
                t[y * w + x] = sum / (2 * radius + 1);
            }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                double sum = 0;
                for (int k = -radius; k <= radius; ++k) {
                    const int yy = y + k;
                    if (yy >= 0 && yy < h) sum += t[yy * w + x];
                }
                a[y * w + x] = sum / (2 * radius + 1);
            }
    }
    // The shadow is black: only the alpha matters.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned char* p = data + y * stride + x * 4;
            p[0] = p[1] = p[2] = 0;
            p[3] = static_cast<unsigned char>(std::lround(std::clamp(a[y * w + x], 0.0, 255.0)));
        }
    cairo_surface_mark_dirty(s);
}

void SetFont(cairo_t* c, const Face& face, double size) {
    cairo_set_font_face(c, face.Cairo());
    cairo_set_font_size(c, size);
    cairo_font_options_t* opt = cairo_font_options_create();
    cairo_font_options_set_antialias(opt, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(opt, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(opt, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(c, opt);
    cairo_font_options_destroy(opt);
}

// Lays the glyph's outline as the current path, fitted to its table width, inside a cell
// whose left edge is at x = 0.
void GlyphPath(cairo_t* c, const FontLook& look, const Face& face, double size, char ch) {
    const char text[2] = {ch, '\0'};
    SetFont(c, face, size);
    cairo_text_extents_t ext;
    cairo_text_extents(c, text, &ext);
    cairo_new_path(c);
    if (ext.width <= 0) return;
    // The letter's slot is its advance plus the room the drawing code adds after it; the
    // glyph is centred on its slot and kept inside the cell.
    const double slot = CharWidth(look.Kind, ch, 0, 1.0) + look.SlotExtra;
    const double centre = slot / 2;
    const double widest = 2 * std::min(centre, look.CellW - centre);
    const double room = std::min(slot - look.Gap, widest) - 2 * look.Outline;  // for the fill alone
    double stretch = room / ext.width;
    // Thin strokes (I, 1, !, |) keep their weight: they are centred rather than widened.
    if (stretch > 1 && ext.width < 0.3 * look.CapHeight) stretch = 1;
    stretch = std::clamp(stretch, look.MinStretch, look.MaxStretch);
    const double inkW = ext.width * stretch;
    const double left = centre - inkW / 2;
    cairo_save(c);
    // The narration lifts the comic font's capitals by 5 px (its CapsAdj): they are drawn as
    // much lower in their cells, so that on the page they stand on the line with the rest.
    const double drop = look.Kind == TGameFontKind::fkComic && ch >= 'A' && ch <= 'Z' ? ComicCapsDrop : 0;
    cairo_translate(c, left - ext.x_bearing * stretch, look.Baseline + drop);
    cairo_scale(c, stretch, 1);
    cairo_move_to(c, 0, 0);
    cairo_text_path(c, text);
    cairo_restore(c);
}

void DrawGlyph(cairo_t* strip, const FontLook& look, const Face& face, double size, char ch, int cellX) {
    Surface cell(look.CellW, look.CellH);
    cairo_t* c = cell.C;
    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);

    // Soft shadow: the outlined letter in black, blurred, moved down and right.
    if (look.ShadowBlur > 0 && look.ShadowAlpha > 0) {
        Surface shadow(look.CellW, look.CellH);
        GlyphPath(shadow.C, look, face, size, ch);
        cairo_set_source_rgba(shadow.C, 0, 0, 0, 1);
        cairo_fill_preserve(shadow.C);
        if (look.Outline > 0) {
            cairo_set_line_width(shadow.C, 2 * look.Outline);
            cairo_set_line_join(shadow.C, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(shadow.C);
        }
        cairo_new_path(shadow.C);
        BoxBlur(shadow.S, look.ShadowBlur);
        cairo_set_source_surface(c, shadow.S, look.ShadowDX, look.ShadowDY);
        cairo_paint_with_alpha(c, look.ShadowAlpha);
    }

    GlyphPath(c, look, face, size, ch);
    if (look.Outline > 0) {
        SetRGB(c, look.OutlineColour, look.OutlineAlpha);
        cairo_set_line_width(c, 2 * look.Outline);
        cairo_stroke_preserve(c);
    }
    const double top = look.Baseline - look.CapHeight;
    FillVertical(c, look.FillTop, look.FillBottom, top, look.Baseline);
    if (look.Highlight > 0) {
        // A light band over the upper part of the letter, like light from above.
        cairo_save(c);
        cairo_clip_preserve(c);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, top + look.CapHeight * 0.55);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, look.Highlight);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
        cairo_set_source(c, g);
        cairo_paint(c);
        cairo_pattern_destroy(g);
        cairo_restore(c);
    }
    cairo_new_path(c);
    cairo_surface_flush(cell.S);

    cairo_set_source_surface(strip, cell.S, cellX, 0);
    cairo_paint(strip);
}

void RenderFont(const GenContext& ctx, const FontLook& look, int frames) {
    const Face face(look.Family, look.Style, look.Package);
    // The size whose capital H is CapHeight pixels high.
    double size = 100;
    {
        Surface probe(8, 8);
        SetFont(probe.C, face, 100);
        cairo_text_extents_t ext;
        cairo_text_extents(probe.C, "H", &ext);
        if (ext.height <= 0) throw std::runtime_error(std::string("no capital H in ") + look.Family);
        size = 100 * look.CapHeight / ext.height;
    }
    const std::vector<char> chars = FrameChars(look.Kind, frames);
    // The cells stand FontFrameGutter transparent columns apart (half of it before the first):
    // the game draws letters scaled with linear filtering, which reads a texel beyond the
    // frame's edge, and that texel must never be a neighbouring letter's ink.
    const int pitch = look.CellW + FontFrameGutter;
    Surface strip(pitch * frames, look.CellH);
    for (int f = 0; f < frames; ++f)
        if (chars[f] != ' ') DrawGlyph(strip.C, look, face, size, chars[f], f * pitch + FontFrameGutter / 2);
    SavePng(strip, ctx.Dir("Images") / (std::string(look.Image) + ".png"));
}

constexpr RGB Ink{0.17, 0.13, 0.36};

const FontLook GlobalWhite{
    "GlobalFontWhite", TGameFontKind::fkAirstripNormal, 19, 24, "Dosis", "ExtraBold", "fonts-dosis",
    14.5, 19.5, 1.0, 1.2, Look::Outline, 1.0, {1, 1, 1}, {0.84, 0.89, 0.98}, 0.0,
    0.8, 1.2, 0.45, 1, 0.72, 1.3, 0};

const FontLook GlobalYellow{
    "GlobalFontYellow", TGameFontKind::fkAirstripNormal, 19, 24, "Dosis", "ExtraBold", "fonts-dosis",
    14.5, 19.5, 1.0, 1.2, Look::Outline, 1.0, {1.0, 0.96, 0.48}, {1.0, 0.70, 0.12}, 0.0,
    0.8, 1.2, 0.45, 1, 0.72, 1.3, 0};

const FontLook Comment{
    "CommentFont", TGameFontKind::fkAirstripComment, 35, 35, "Quicksand", "Bold", "fonts-quicksand",
    23, 28, 2.5, 2.5, Look::Outline, 1.0, {1.0, 0.97, 0.50}, {1.0, 0.52, 0.08}, 0.55,
    1.8, 2.2, 0.5, 2, 0.7, 1.25, 8};

// Drawn ComicLetterScale larger than its width table (the pen moves as much more).
const FontLook Comic{
    "ComicFont", TGameFontKind::fkComic, 20, 28, "Comic Neue", "Bold", "fonts-comic-neue",
    12.6, 18.6, 1.0, 0.7, {1, 1, 1}, 0.55, Ink, Ink, 0.0,
    0, 0, 0, 0, 0.75, 1.2, 0};

}  // namespace

CONTENT_GENERATOR(fonts) {
    RenderFont(ctx, GlobalWhite, 57);
    RenderFont(ctx, GlobalYellow, 57);
    RenderFont(ctx, Comment, 42);
    RenderFont(ctx, Comic, 82);
}
