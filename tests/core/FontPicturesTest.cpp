// The generated font pictures against the font tables: one glyph per frame, each centred on
// its own advance and kept inside it, so that lines drawn with the table widths come out
// evenly spaced. Also draws sample lines of every font into font-samples.png in the build
// folder, for looking at them.
#include <gtest/gtest.h>

#include <memory>

#include "core/GameFonts.h"
#include "core/GlobalGameTextClass.h"
#include "core/TextStringsClass.h"
#include "render/OmegaImageListClass.h"
#include "render/OmegaScreenClass.h"
#include "render/PictureFile.h"
#include "render/SdlCanvas.h"
#include "render/SpriteTileCountClass.h"

namespace {

const std::string ImagesDir = std::string(QUINTAVO_BUILD_DIR) + "/Images/";

struct FontPicture {
    const char* Name;
    TGameFontKind Kind;
    int Frames;
    int CellH;         // 0: any height
    int SolidAlpha;    // what counts as the letter itself rather than its soft shadow
    int SlotExtra;     // room the drawing code adds after every letter
};

const FontPicture Pictures[] = {
    {"GlobalFontWhite", TGameFontKind::fkAirstripNormal, 57, 24, 140, 0},
    {"GlobalFontYellow", TGameFontKind::fkAirstripNormal, 57, 24, 140, 0},
    {"CommentFont", TGameFontKind::fkAirstripComment, 42, 35, 140, 8},  // comments add 8 px
    {"ComicFont", TGameFontKind::fkComic, 82, 0, 100, 0},
};

// Columns of the cell whose alpha reaches the threshold: [first, last + 1), or (0, 0).
std::pair<int, int> InkColumns(const TPicture& pic, int cellX, int cellW, int threshold) {
    int first = -1, last = -1;
    for (int x = 0; x < cellW; ++x)
        for (int y = 0; y < pic.Height; ++y)
            if (pic.At(cellX + x, y)[3] >= threshold) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return first < 0 ? std::pair{0, 0} : std::pair{first, last + 1};
}

// One character per frame of the font (capitals where the font folds the cases).
std::vector<char> CharsByFrame(TGameFontKind kind, int frames) {
    std::vector<char> chars(static_cast<std::size_t>(frames), '\0');
    for (int code = 32; code < 127; ++code) {
        const char ch = static_cast<char>(code);
        const int f = CharFrame(kind, ch);
        if (FontHasChar(kind, ch) && f >= 0 && f < frames && chars[f] == '\0') chars[f] = ch;
    }
    return chars;
}

bool ReadPngPicture(const std::string& file, TPicture& out) {
    std::string error;
    return LoadPng(file, out, error);
}

TPicture Solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    TPicture p;
    p.Resize(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* px = p.At(x, y);
            px[0] = r, px[1] = g, px[2] = b, px[3] = 255;
        }
    return p;
}

}  // namespace

TEST(FontPictures, EveryGlyphSitsCentredOnItsAdvance) {
    for (const FontPicture& fp : Pictures) {
        SCOPED_TRACE(fp.Name);
        TPicture pic;
        ASSERT_TRUE(ReadPngPicture(ImagesDir + fp.Name + ".png", pic)) << "the content tree lacks " << fp.Name;
        ASSERT_EQ(pic.Width % fp.Frames, 0);
        const int pitch = pic.Width / fp.Frames, cellW = pitch - FontFrameGutter;
        if (fp.CellH) {
            EXPECT_EQ(pic.Height, fp.CellH);
        }
        const std::vector<char> chars = CharsByFrame(fp.Kind, fp.Frames);
        for (int f = 0; f < fp.Frames; ++f) {
            const char ch = chars[f];
            ASSERT_NE(ch, '\0') << "frame " << f;
            SCOPED_TRACE(std::string("glyph '") + ch + "'");
            const int advance = CharWidth(fp.Kind, ch, 0, 1.0);
            ASSERT_LE(advance, cellW);
            // The letter's slot: its advance and the room added after it.
            const int slot = advance + fp.SlotExtra;
            const auto [left, right] = InkColumns(pic, f * pitch + FontFrameGutter / 2, cellW, fp.SolidAlpha);
            if (ch == ' ') {
                EXPECT_EQ(right, 0) << "a space shows nothing";
                continue;
            }
            ASSERT_GT(right, left) << "an empty glyph";
            // Inside its slot (a pixel of antialiased outline may touch the next letter's gap)...
            EXPECT_GE(left, 0);
            EXPECT_LE(right, std::min(slot, cellW) + 1);
            // ...and centred on it, so the gaps on both sides are equal.
            EXPECT_NEAR((left + right) / 2.0, slot / 2.0, 1.5);
            // Wide letters fill their advance: no holes in a word.
            if (advance >= 12 && ch != '"' && ch != '\'' && ch != '*' && ch != '-' && ch != '+' && ch != '=') {
                EXPECT_GE(right - left, advance * 0.55);
            }
        }
    }
}


// A letter drawn scaled is filtered with the texels just outside its frame: those must be clear
// of the neighbouring letters' ink, or a faint line shows beside the letter. The game cuts the
// frames as the catalogue says.
TEST(FontPictures, NoFrameSamplesItsNeighbour) {
    TSpriteTileCount tiles;
    for (const FontPicture& fp : Pictures) {
        SCOPED_TRACE(fp.Name);
        TPicture pic;
        ASSERT_TRUE(ReadPngPicture(ImagesDir + fp.Name + ".png", pic));
        int columns = 0, rows = 0, gutter = 0;
        tiles.Lookup(fp.Name, columns, rows, gutter);
        ASSERT_EQ(columns, fp.Frames);
        ASSERT_GE(gutter, 2);
        const int tileW = pic.Width / columns - gutter;
        for (int f = 0; f < columns; ++f) {
            const int src = f * (tileW + gutter) + gutter / 2;
            for (const int x : {src - 1, src + tileW}) {
                if (x < 0 || x >= pic.Width) continue;
                int alpha = 0;
                for (int y = 0; y < pic.Height; ++y) alpha = std::max<int>(alpha, pic.At(x, y)[3]);
                EXPECT_EQ(alpha, 0) << "frame " << f << ", column " << x;
            }
        }
    }
}

// Sample lines of every font, drawn the way the game draws them on the offscreen renderer,
// into a sheet to look at.
TEST(FontPictures, SampleLinesSpanTheirLaidOutWidth) {
    TOmegaScreen screen;
    screen.Attach(std::make_unique<TSdlCanvas>(TSdlCanvasMode::Offscreen, "fonts"));
    screen.Initialize();
    ASSERT_TRUE(screen.IsReady());
    TOmegaImageList list;
    list.Screen = &screen;
    for (const FontPicture& fp : Pictures) {
        TPicture pic;
        ASSERT_TRUE(ReadPngPicture(ImagesDir + fp.Name + ".png", pic)) << fp.Name;
        list.Add(fp.Name, pic, pic.Width / fp.Frames - FontFrameGutter, pic.Height, FontFrameGutter);
    }
    // A sky-blue screen, and a cream balloon-like box behind the comic lines.
    screen.Clear();
    list.Add("Sky", Solid(800, 330, 104, 146, 196), 0, 0);
    list.Add("Balloon", Solid(800, 270, 252, 244, 222), 0, 0);
    list.DrawFrame("Sky", 0, 0, 0);
    list.DrawFrame("Balloon", 0, 330, 0);

    TGlobalGameText text;
    text.OmgImgList = &list;
    text.TakeLetterSize();
    const TTextStrings strings(nullptr, std::string(QUINTAVO_SOURCE_DIR) + "/content/Texts");

    // The general font as the windows use it: shadow first, then the text.
    struct Line { int Y; int Mode; int Spacing; double Scale; std::string S; };
    const Line lines[] = {
        {20, 1, -1, 1.0, strings.ConfirmText(4) + "  " + strings.ConfirmText(8)},
        {46, 0, -1, 0.65, strings.ConfirmText(5) + " " + strings.ConfirmText(6)},
        {66, 0, -1, 0.95, strings.GameText(5) + "PLAYER!"},
        {92, 1, 1, 1.0, strings.GameText(9) + " - " + strings.GameText(7)},
        {116, 0, -1, 0.8, "1. LUNA - 12,345  2. MAX - 9,870 (#$%&*+=;:'\"/?|)"},
        {140, 1, -1, 0.7, strings.CreditLine(4).substr(1) + " / " + strings.CreditLine(6).substr(1)},
        {160, 0, 0, 0.6, strings.CreditLine(5) + " - " + strings.CreditLine(15)},
        {184, 0, 0, 1.0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789"},
    };
    for (const Line& l : lines) {
        text.DrawText(31, l.Y + 2, 2, 0, 150, l.Spacing, l.Scale, l.S);
        text.DrawText(30, l.Y, l.Mode, 0, 255, l.Spacing, l.Scale, l.S);
    }

    // The comment font as the waving comments lay it out: table width + 8 px between letters.
    auto drawComment = [&](int x, int y, const std::string& s) {
        const std::string f = FilterText(TGameFontKind::fkAirstripComment, s);
        for (char ch : f) {
            list.DrawFrameEx("CommentFont", x, y, 0 + CharFrame(TGameFontKind::fkAirstripComment, ch), 0, 255, 255,
                             255, 255, 1, 1, 0, 0, 0);
            x += CharWidth(TGameFontKind::fkAirstripComment, ch, 0, 1.0) + 8;
        }
    };
    drawComment(20, 205, strings.Comment(2) + " " + strings.Comment(1));
    drawComment(20, 245, strings.Comment(4) + " 0-9:&|");
    drawComment(20, 285, strings.Comment(5));

    // The comic font as the narration writes it: pen + table width, lines 19 px apart; and the
    // story narration, which borrows the same picture with its own table.
    auto narrate = [&](TGameFontKind kind, int x, int y, const std::string& s, int vert) {
        int lineY = y, pen = 0;
        for (char ch : s) {
            if (ch == '|') {
                lineY += vert;
                pen = 0;
                continue;
            }
            if (!FontHasChar(kind, ch)) continue;
            pen += CharKerning(kind, ch);
            // The balloons lift the comic font's capitals by 5 px (they are drawn as much lower).
            const int lift = kind == TGameFontKind::fkComic && ch >= 'A' && ch <= 'Z' ? 5 : 0;
            list.DrawFrameEx("ComicFont", x + pen, lineY - lift, CharFrame(kind, ch), 0, 255, 255, 255, 230, 1, 1, 0, 0, 0);
            pen += CharWidth(kind, ch, 0, 1.0);
        }
    };
    narrate(TGameFontKind::fkComic, 20, 340, strings.TutorialText(1), 23);
    narrate(TGameFontKind::fkComic, 220, 340, strings.TutorialText(3), 23);
    narrate(TGameFontKind::fkComic, 420, 340, strings.TutorialText(19), 23);
    narrate(TGameFontKind::fkComic, 20, 440, "The quick brown fox jumps over|the lazy dog. 0123456789|!#$%&*()-+=;:'\",./?", 23);
    narrate(TGameFontKind::fkBlackadder, 20, 520, "Once upon a time, Luna...", 36);

    TPicture sheet;
    ASSERT_TRUE(screen.ReadCanvas(sheet));
    EXPECT_TRUE(SavePicturePng(sheet, std::string(QUINTAVO_BUILD_DIR) + "/font-samples.png"));

    // The alphabet line at scale 1: its ink starts at the first cell and ends where the laid-out
    // width says, give or take the outline and the soft shadow.
    const std::string abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789";
    const int x0 = 30 - 10;  // the first cell's left edge: X - Round(19 / 2)
    const int width = text.GetTextWidth(abc, 0, 1.0);
    int inkLeft = 800, inkRight = -1;
    for (int y = 184 - 12; y < 184 + 12; ++y)
        for (int x = 0; x < 800; ++x) {
            const std::uint8_t* p = sheet.At(x, y);
            if (p[0] > 235 && p[1] > 235 && p[2] > 235) {  // the white fill, not background or shadow
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
            }
        }
    EXPECT_LE(std::abs(inkLeft - x0), 5);
    EXPECT_NEAR(inkRight, x0 + width, 5);
    list.Clear();
}
