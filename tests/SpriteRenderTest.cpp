// The offscreen renderer and the drawing operations, checked by their pixels; picture files.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include <SDL.h>

#include "SpineTestSupport.h"
#include "core/BinaryIO.h"
#include "core/FatalError.h"
#include "play/MonsterBossClass.h"
#include "render/CpuGl.h"
#include "render/OmegaImageListClass.h"
#include "render/OmegaScreenClass.h"
#include "render/PictureFile.h"
#include "render/SdlCanvas.h"
#include "render/SoftRaster.h"
#include "render/SpriteTileCountClass.h"

namespace {
TPicture Solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    TPicture p;
    p.Resize(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint8_t* px = p.At(x, y);
            px[0] = r, px[1] = g, px[2] = b, px[3] = a;
        }
    }
    return p;
}

struct Rgb {
    int R, G, B;
};

// Every check runs on SDL's renderer and on the game's own raster: both must draw the same.
class Offscreen : public ::testing::TestWithParam<TPixelPath> {
protected:
    void SetUp() override {
        Screen.Attach(std::make_unique<TSdlCanvas>(TSdlCanvasMode::Offscreen, "test", GetParam()));
        Screen.Initialize();
        Images.Screen = &Screen;
        ASSERT_TRUE(Screen.IsReady());
        Screen.Clear();
    }
    Rgb At(int x, int y) {
        if (Canvas.Empty()) {
            EXPECT_TRUE(Screen.ReadCanvas(Canvas));
        }
        const std::uint8_t* p = Canvas.At(x, y);
        return {p[0], p[1], p[2]};
    }
    void Finish() {
        Screen.Present();
        Canvas = TPicture();
    }
    TOmegaScreen Screen;
    TOmegaImageList Images;
    TPicture Canvas;
};

void ExpectNear(Rgb got, Rgb want, int tol = 3) {
    EXPECT_NEAR(got.R, want.R, tol);
    EXPECT_NEAR(got.G, want.G, tol);
    EXPECT_NEAR(got.B, want.B, tol);
}
}  // namespace

TEST_P(Offscreen, FramesAreCellsOfTheGridAndClampToTheLast) {
    // Four frames side by side: red, green, blue, white.
    TPicture strip;
    strip.Resize(40, 10);
    const std::uint8_t colours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 40; ++x) {
            std::uint8_t* p = strip.At(x, y);
            p[0] = colours[x / 10][0], p[1] = colours[x / 10][1], p[2] = colours[x / 10][2], p[3] = 255;
        }
    TImageListItem* item = Images.Add("Strip", strip, 10, 10);
    Images.DrawFrame(item, 0, 0, 1);
    Images.DrawFrame(item, 20, 0, 99);   // past the last: the last
    Images.DrawFrame(item, 40, 0, -999); // nothing
    Images.DrawFrame(item, 100, 0, -1);  // the whole strip
    Finish();
    ExpectNear(At(5, 5), {0, 255, 0});
    ExpectNear(At(25, 5), {255, 255, 255});
    ExpectNear(At(45, 5), {0, 0, 0});
    ExpectNear(At(105, 5), {255, 0, 0});
    ExpectNear(At(135, 5), {255, 255, 255});
}

TEST_P(Offscreen, FramesApartByAGutterAreCutBetweenThem) {
    // Three 8-px frames (red, green, blue) with 2 magenta columns between them and one at
    // each end: a frame is cut without any of the gutter.
    TPicture strip;
    strip.Resize(30, 6);
    const std::uint8_t colours[3][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 30; ++x) {
            std::uint8_t* p = strip.At(x, y);
            const int k = x / 10, inside = x % 10;
            const bool gutter = inside == 0 || inside == 9;
            p[0] = gutter ? 255 : colours[k][0], p[1] = gutter ? 0 : colours[k][1];
            p[2] = gutter ? 255 : colours[k][2], p[3] = 255;
        }
    TImageListItem* item = Images.Add("Gutters", strip, 8, 6, 2);
    ASSERT_EQ(item->FrameCount(), 3);
    for (int f = 0; f < 3; ++f) Images.DrawFrame(item, 20 * f, 0, f);
    Finish();
    for (int f = 0; f < 3; ++f)
        for (const int x : {0, 4, 7}) {
            SCOPED_TRACE("frame " + std::to_string(f) + ", column " + std::to_string(x));
            ExpectNear(At(20 * f + x, 3), {colours[f][0], colours[f][1], colours[f][2]});
        }
    ExpectNear(At(8, 3), {0, 0, 0});  // nothing beyond the frame
}

TEST_P(Offscreen, ScaleAndRotationTurnAboutTheCentrePoint) {
    // A 20 x 4 bar, turned 90 degrees about its middle, stands upright at the same middle.
    TImageListItem* bar = Images.Add("Bar", Solid(20, 4, 255, 255, 0, 255), 0, 0);
    Images.DrawFrameEx(bar, 100, 100, 0, 0, 255, 255, 255, 255, 1, 1, 0.5, 0.5, 90);
    // Scale 3 about the top-left corner: from (300, 100) to (360, 112).
    Images.DrawFrameEx(bar, 300, 100, 0, 0, 255, 255, 255, 255, 3, 3, 0, 0, 0);
    // Scale 0 counts as 1.
    Images.DrawFrameEx(bar, 500, 100, 0, 0, 255, 255, 255, 255, 0, 0, 0, 0, 0);
    Finish();
    ExpectNear(At(110, 93), {255, 255, 0});   // upright: above the middle (110, 102)
    ExpectNear(At(110, 110), {255, 255, 0});
    ExpectNear(At(101, 102), {0, 0, 0});      // the bar's old left end is empty
    ExpectNear(At(355, 110), {255, 255, 0});
    ExpectNear(At(362, 110), {0, 0, 0});
    ExpectNear(At(518, 102), {255, 255, 0});
    ExpectNear(At(522, 102), {0, 0, 0});
}

TEST_P(Offscreen, ScaledDrawsStaySmoothBesideDrawsAtTheirOwnSize) {
    // Black beside white, blown up ten times: linear filtering gives a ramp between them, also
    // when the same picture is put down at its own size later in the frame.
    TPicture pair;
    pair.Resize(2, 1);
    for (int c = 0; c < 4; ++c) pair.Pixels[c] = c == 3 ? 255 : 0, pair.Pixels[4 + c] = 255;
    TImageListItem* item = Images.Add("Pair", pair, 0, 0);
    Images.DrawFrameEx(item, 100, 100, 0, 0, 255, 255, 255, 255, 10, 10, 0, 0, 0);
    Images.DrawFrame(item, 200, 100, 0);
    Finish();
    ExpectNear(At(100, 105), {0, 0, 0}, 30);
    ExpectNear(At(110, 105), {128, 128, 128}, 40);
    ExpectNear(At(119, 105), {255, 255, 255}, 30);
    ExpectNear(At(200, 100), {0, 0, 0});
    ExpectNear(At(201, 100), {255, 255, 255});
}

TEST_P(Offscreen, EachFrameStartsBlack) {
    TImageListItem* back = Images.Add("Back", Solid(800, 600, 10, 20, 30, 255), 0, 0);
    TImageListItem* veil = Images.Add("Veil", Solid(800, 600, 255, 255, 255, 128), 0, 0);
    TImageListItem* red = Images.Add("Red", Solid(10, 10, 255, 0, 0, 255), 0, 0);
    Images.DrawFrame(back, 0, 0, 0);
    Images.DrawFrame(red, 100, 100, 0);
    Finish();
    // A frame of one small picture: the last frame is gone.
    Screen.Clear();
    Images.DrawFrame(red, 300, 300, 0);
    ExpectNear(At(105, 105), {0, 0, 0});
    ExpectNear(At(5, 5), {0, 0, 0});
    ExpectNear(At(305, 305), {255, 0, 0});
    Finish();
    // A see-through picture over the whole frame lies over black.
    Screen.Clear();
    Images.DrawFrame(veil, 0, 0, 0);
    ExpectNear(At(305, 305), {128, 128, 128});
    Finish();
    // An opaque one covers it all.
    Screen.Clear();
    Images.DrawFrame(back, 0, 0, 0);
    ExpectNear(At(305, 305), {10, 20, 30});
    Finish();
    // Nothing drawn at all: black.
    Screen.Clear();
    ExpectNear(At(5, 5), {0, 0, 0});
}

TEST_P(Offscreen, TintAlphaAndBlendModes) {
    TImageListItem* grey = Images.Add("Grey", Solid(10, 10, 200, 200, 200, 255), 0, 0);
    TImageListItem* half = Images.Add("Half", Solid(10, 10, 100, 100, 100, 128), 0, 0);
    TImageListItem* base = Images.Add("Base", Solid(10, 10, 0, 0, 100, 255), 0, 0);
    // Tint multiplies: (200 * 255/255, 200 * 128/255, 0).
    Images.DrawFrameEx(grey, 0, 0, 0, 0, 255, 128, 0, 255, 1, 1, 0, 0, 0);
    // Normal blend with alpha 128 over blue: about half of each.
    Images.DrawFrame(base, 20, 0, 0);
    Images.DrawFrameEx(grey, 20, 0, 0, 0, 255, 255, 255, 128, 1, 1, 0, 0, 0);
    // Blend 2 adds source x alpha: 100 x 128/255 = 50 on top of (0, 0, 100).
    Images.DrawFrame(base, 40, 0, 0);
    Images.DrawFrameEx(half, 40, 0, 0, 2, 255, 255, 255, 255, 1, 1, 0, 0, 0);
    // Blend 1 adds the colour whatever its alpha: 100 on top of (0, 0, 100).
    Images.DrawFrame(base, 60, 0, 0);
    Images.DrawFrameEx(half, 60, 0, 0, 1, 255, 255, 255, 255, 1, 1, 0, 0, 0);
    Finish();
    ExpectNear(At(5, 5), {200, 100, 0});
    ExpectNear(At(25, 5), {100, 100, 150});
    ExpectNear(At(45, 5), {50, 50, 150});
    ExpectNear(At(65, 5), {100, 100, 200});
}

TEST_P(Offscreen, DrawPartAndUnknownNames) {
    TPicture two;
    two.Resize(20, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) {
            std::uint8_t* p = two.At(x, y);
            p[0] = x < 10 ? 255 : 0, p[1] = 0, p[2] = x < 10 ? 0 : 255, p[3] = 255;
        }
    TImageListItem* item = Images.Add("Two", two, 0, 0);
    Images.DrawPart(item, 10, 0, 10, 10, 200, 200);
    Images.DrawFrame("NoSuchPicture", 0, 0, 0);
    Finish();
    ExpectNear(At(205, 205), {0, 0, 255});
    ExpectNear(At(212, 205), {0, 0, 0});
    ExpectNear(At(5, 5), {0, 0, 0});
}

INSTANTIATE_TEST_SUITE_P(Renderers, Offscreen, ::testing::Values(TPixelPath::Sdl, TPixelPath::Own),
                         [](const auto& p) { return p.param == TPixelPath::Own ? "OwnRaster" : "SdlRenderer"; });

TEST(PictureFiles, PngKeepsAlphaJpegAndBmpAreRead) {
    spine_test::TempDir dir;
    TPicture p = Solid(3, 2, 10, 20, 30, 40);
    p.At(2, 1)[3] = 255;
    ASSERT_TRUE(SavePicturePng(p, dir.Str() + "a.png"));
    TPicture back;
    std::string error;
    ASSERT_TRUE(LoadPictureFile(dir.Str() + "a.png", false, back, error)) << error;
    EXPECT_EQ(back.Pixels, p.Pixels);

    // A 24-bit bottom-up BMP of 2 x 2 (rows padded to 8 bytes): bottom row blue, red; top row green, white.
    TPicture bmpPic = Solid(2, 2, 0, 0, 0, 255);
    ASSERT_TRUE(SavePictureBmp(bmpPic, dir.Str() + "b.bmp"));
    {
        std::fstream f(dir.Str() + "b.bmp", std::ios::in | std::ios::out | std::ios::binary);
        const unsigned char rows[16] = {255, 0, 0, 0, 0, 255, 0, 0, 0, 255, 0, 255, 255, 255, 0, 0};
        f.seekp(54);
        f.write(reinterpret_cast<const char*>(rows), 16);
    }
    ASSERT_TRUE(LoadPictureFile(dir.Str() + "b.bmp", false, back, error)) << error;
    ASSERT_EQ(back.Width, 2);
    EXPECT_EQ(back.At(0, 1)[2], 255);  // bottom-left blue
    EXPECT_EQ(back.At(1, 1)[0], 255);  // bottom-right red
    EXPECT_EQ(back.At(0, 0)[1], 255);  // top-left green
    EXPECT_EQ(back.At(1, 0)[3], 255);  // opaque

    ASSERT_TRUE(LoadPictureFile((spine_test::BuildContent() / "Images/Logo/WhiteRect.jpg").string(), true, back, error))
        << error;
    EXPECT_EQ(back.Width, 400);
    EXPECT_EQ(back.Height, 300);
    EXPECT_GE(back.At(200, 150)[0], 250);
    EXPECT_EQ(back.At(200, 150)[3], 255);

    std::ofstream(dir.Str() + "bad.png") << "not a picture";
    EXPECT_FALSE(LoadPictureFile(dir.Str() + "bad.png", false, back, error));
    EXPECT_FALSE(LoadPictureFile(dir.Str() + "bad.png", true, back, error));
    EXPECT_FALSE(LoadPictureFile(dir.Str() + "missing.png", false, back, error));
}

// Sizes are judged from the header: a small file that claims a huge picture is refused before
// any pixel is decoded, and a garden cache is exactly one screen.
TEST(PictureFiles, SizesOutsideTheirUseAreRefusedFromTheHeader) {
    spine_test::TempDir dir;
    TBytes jpeg;
    ASSERT_TRUE(ReadFileBytes((spine_test::BuildContent() / "Images/Logo/WhiteRect.jpg").string(), jpeg));
    std::size_t sof = 0;
    for (std::size_t i = 2; i + 9 < jpeg.size() && !sof; ++i)
        if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) sof = i;
    ASSERT_NE(sof, 0u);
    for (std::size_t k : {sof + 5, sof + 7}) {  // height, width: 16384 each
        jpeg[k] = 0x40;
        jpeg[k + 1] = 0x00;
    }
    ASSERT_TRUE(WriteFileAtomic(dir.Str() + "huge.bmp", jpeg));
    TPicture back = Solid(1, 1, 1, 2, 3, 4);
    std::string error;
    EXPECT_FALSE(LoadPictureFile(dir.Str() + "huge.bmp", false, back, error, TPictureBounds::Exactly(800, 600)));
    EXPECT_NE(error.find("16384 x 16384, not 800 x 600"), std::string::npos) << error;
    EXPECT_FALSE(LoadPictureFile(dir.Str() + "huge.bmp", true, back, error));
    EXPECT_NE(error.find("larger than 4096 x 4096"), std::string::npos) << error;
    EXPECT_EQ(back.Width, 1);

    ASSERT_TRUE(SavePicturePng(Solid(801, 600, 0, 0, 0, 255), dir.Str() + "wide.png"));
    EXPECT_FALSE(LoadPictureFile(dir.Str() + "wide.png", false, back, error, TPictureBounds::Exactly(800, 600)));
    ASSERT_TRUE(SavePicturePng(Solid(800, 600, 0, 0, 0, 255), dir.Str() + "screen.png"));
    EXPECT_TRUE(LoadPictureFile(dir.Str() + "screen.png", false, back, error, TPictureBounds::Exactly(800, 600)))
        << error;

    // A BMP whose height is -2^31 (top-down, with a size no number of ours can hold).
    ASSERT_TRUE(SavePictureBmp(Solid(2, 2, 0, 0, 0, 255), dir.Str() + "b.bmp"));
    TBytes bmp;
    ASSERT_TRUE(ReadFileBytes(dir.Str() + "b.bmp", bmp));
    bmp[22] = bmp[23] = bmp[24] = 0;
    bmp[25] = 0x80;
    ASSERT_TRUE(WriteFileAtomic(dir.Str() + "b.bmp", bmp));
    EXPECT_FALSE(LoadPictureFile(dir.Str() + "b.bmp", false, back, error));
    EXPECT_NE(error.find("2147483648"), std::string::npos) << error;
}

TEST(SpriteTileCount, CatalogueOrderAndLookups) {
    TSpriteTileCount tiles;
    const auto& e = tiles.Entries();
    ASSERT_EQ(e.size(), 116u);
    EXPECT_EQ(e.front().Name, "SpecialLockerMark");
    EXPECT_EQ(e[61].Name, "Lockers");
    EXPECT_EQ(e.back().Name, "BasketballDigit");
    struct Case {
        const char* Name;
        int Cols, Rows;
    } cases[] = {{"Lockers", 3, 3}, {"LoadingBarText", 1, 2}, {"DustParticle", 3, 7}, {"ComicFont", 82, 1},
                 {"lockers", 1, 1}, {"SplashBG", 1, 1}};
    for (const Case& c : cases) {
        int cols = 0, rows = 0;
        tiles.Lookup(c.Name, cols, rows);
        EXPECT_EQ(cols, c.Cols) << c.Name;
        EXPECT_EQ(rows, c.Rows) << c.Name;
    }
    EXPECT_TRUE(e[61].Used);
}

// The own raster against SDL's renderer on calls of every kind: scaled, turned, flipped,
// tinted, each blend, cut by the frame's edges, a glow blown up and turned like the menu's
// spiral, and pictures of one colour (put down without sampling). The two differ only in
// rounding.
TEST(OwnRaster, DrawsWhatSdlDraws) {
    TPicture ball;
    ball.Resize(64, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            std::uint8_t* p = ball.At(x, y);
            const double d = std::hypot(x - 31.5, (y - 23.5) * 1.3) / 30;
            p[0] = static_cast<std::uint8_t>(x * 4), p[1] = static_cast<std::uint8_t>(y * 5), p[2] = 160;
            p[3] = static_cast<std::uint8_t>(d >= 1 ? 0 : 255 * (1 - d * d));
        }
    TPicture back;
    back.Resize(800, 600);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            std::uint8_t* p = back.At(x, y);
            p[0] = static_cast<std::uint8_t>(x / 4), p[1] = static_cast<std::uint8_t>(y / 3), p[2] = 90, p[3] = 255;
        }
    // Two pictures of one colour: opaque, and half clear.
    TPicture flat, veil;
    flat.Resize(40, 30);
    veil.Resize(40, 30);
    for (std::size_t i = 0; i < flat.Pixels.size(); i += 4) {
        flat.Pixels[i] = 200, flat.Pixels[i + 1] = 120, flat.Pixels[i + 2] = 40, flat.Pixels[i + 3] = 255;
        veil.Pixels[i] = 30, veil.Pixels[i + 1] = 160, veil.Pixels[i + 2] = 220, veil.Pixels[i + 3] = 128;
    }
    enum { Ball, Flat, Veil };
    struct Case {
        double X, Y;
        int Blend, R, G, B, A;
        double ScaleX, ScaleY, CentreX, CentreY, Angle;
        int Picture = Ball;
    };
    const Case cases[] = {
        {40, 40, 0, 255, 255, 255, 255, 1, 1, 0, 0, 0},            // plain
        {140, 40, 0, 255, 255, 255, 255, 2.5, 1.5, 0, 0, 0},       // scaled
        {340, 40, 0, 255, 120, 60, 200, 1, 1, 0.5, 0.5, 33},      // tinted, turned
        {500, 40, 0, 255, 255, 255, 255, -1.5, 1.2, 0.5, 0.5, -70}, // flipped, turned
        {40, 200, 1, 200, 255, 255, 255, 1.3, 1.3, 0, 0, 0},      // one plus one
        {200, 200, 2, 255, 255, 255, 180, 1, -2, 0.5, 0.5, 200},  // additive, flipped upside down
        {770, 300, 0, 255, 255, 255, 255, 1.7, 1.7, 0, 0, 15},    // cut by the right edge
        {-20, 560, 2, 255, 255, 255, 255, 1, 1, 0, 0, 0},         // cut by two edges
        {300, 300, 2, 255, 255, 255, 60, 7, 7, 0.5, 0.5, 21.3},   // a glow over most of the frame
        {420, 380, 0, 255, 255, 255, 255, 2, 2, 0, 0, 0, Flat},     // a colour field blown up
        {560, 420, 0, 255, 255, 255, 255, 1.5, 2.5, 0.5, 0.5, 25, Flat}, // turned
        {100, 420, 0, 255, 200, 255, 160, 3.3, 1.7, 0, 0, 0, Veil},   // half clear, tinted, faded
        {650, 150, 2, 255, 255, 255, 200, 2.2, 2.2, 0, 0, 0, Veil},    // added
        {250, 500, 1, 255, 255, 255, 255, 1.6, 1.6, 0, 0, 0, Flat},   // one plus one
        {785, 590, 0, 255, 255, 255, 255, 2, 2, 0, 0, 0, Flat},     // cut by two edges
    };
    TPicture frames[2];
    const TPixelPath paths[2] = {TPixelPath::Sdl, TPixelPath::Own};
    for (int k = 0; k < 2; ++k) {
        TOmegaScreen screen;
        screen.Attach(std::make_unique<TSdlCanvas>(TSdlCanvasMode::Offscreen, "compare", paths[k]));
        screen.Initialize();
        ASSERT_TRUE(screen.IsReady());
        TOmegaImageList images;
        images.Screen = &screen;
        TImageListItem* items[] = {images.Add("Ball", ball, 0, 0), images.Add("Flat", flat, 0, 0),
                                   images.Add("Veil", veil, 0, 0)};
        screen.Clear();
        images.DrawFrame(images.Add("Back", back, 0, 0), 0, 0, 0);
        for (const Case& c : cases)
            images.DrawFrameEx(items[c.Picture], c.X, c.Y, 0, c.Blend, c.R, c.G, c.B, c.A, c.ScaleX, c.ScaleY,
                               c.CentreX, c.CentreY, c.Angle);
        ASSERT_TRUE(screen.ReadCanvas(frames[k]));
    }
    double sum = 0;
    int worst = 0;
    for (std::size_t i = 0; i < frames[0].Pixels.size(); i += 4)
        for (int ch = 0; ch < 3; ++ch) {
            const int d = std::abs(frames[0].Pixels[i + ch] - frames[1].Pixels[i + ch]);
            sum += d;
            worst = std::max(worst, d);
        }
    const double pixels = 800.0 * 600.0;
    // SDL's GPU and software renderers round differently from each other too; either is met.
    EXPECT_LT(sum / (pixels * 3), 0.3);  // rounding: under a third of a level per channel on average
    EXPECT_LE(worst, 16);                // and nowhere more than a faint step
}

// A GL drawn by the CPU is told by its renderer string; a GPU whose string names LLVM (its
// shader compiler) is not taken for one.
TEST(CpuGl, KnownByTheRendererString) {
    const struct {
        const char* Name;
        bool Cpu;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa X11 swrast", true},
        {"zink Vulkan 1.3(llvmpipe (LLVM 15.0.6, 256 bits) (MESA_LLVMPIPE))", true},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsCpuGlRendererName(c.Name), c.Cpu) << c.Name;
}

// The string is read from the GL renderer's own context; other renderers have none.
TEST(CpuGl, RendererStringOfEachRenderer) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    for (const bool gl : {true, false}) {
        SDL_Window* window = SDL_CreateWindow("probe", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        SDL_Renderer* r = SDL_CreateRenderer(window, -1, gl ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE);
        SDL_RendererInfo info{};
        if (r && SDL_GetRendererInfo(r, &info) == 0) {
            const bool usesGl = std::string(info.name).rfind("opengl", 0) == 0;
            EXPECT_EQ(GlRendererString(r).empty(), !usesGl) << info.name;
        }
        if (r) SDL_DestroyRenderer(r);
        SDL_DestroyWindow(window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A picture's own memory becomes the own raster's texture: its colours come out in place, a
// field that differs only in its last texel is not taken for one colour, and a picture whose
// pixels fall short of its size makes no texture.
TEST(OwnRaster, TakesAPicturesMemoryOver) {
    TPicture p;
    p.Resize(8, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            std::uint8_t* px = p.At(x, y);
            px[0] = static_cast<std::uint8_t>(10 + 30 * x), px[1] = static_cast<std::uint8_t>(100 + y);
            px[2] = static_cast<std::uint8_t>(250 - 20 * x), px[3] = 255;
        }
    TSoftRaster plain(8, 4);
    TDrawCall call;
    call.Texture = plain.TakeTexture(TPicture(p));
    ASSERT_NE(call.Texture, 0u);
    call.SrcW = 8, call.SrcH = 4, call.DstW = 8, call.DstH = 4;
    plain.Draw(call);
    TPicture out;
    plain.Read(out);
    EXPECT_EQ(out.Pixels, p.Pixels);

    TPicture field = Solid(8, 4, 30, 60, 90, 255);
    field.At(7, 3)[0] = 230;
    TSoftRaster scaled(16, 8);
    call.Texture = scaled.TakeTexture(std::move(field));
    call.DstW = 16, call.DstH = 8;
    scaled.Draw(call);
    scaled.Read(out);
    EXPECT_GT(out.At(15, 7)[0], 150);
    EXPECT_EQ(out.At(0, 0)[0], 30);

    TPicture cut;
    cut.Width = cut.Height = 8;
    cut.Pixels.assign(8 * 4, 255);
    EXPECT_EQ(scaled.TakeTexture(std::move(cut)), 0u);
}

// A window drawn by the own raster reads back the frame it last showed (the screenshot key
// reads between frames), not the raster's own empty frame.
TEST(OwnRaster, AWindowReadsBackTheFrameItShowed) {
    TOmegaScreen screen;
    screen.Attach(std::make_unique<TSdlCanvas>(TSdlCanvasMode::Window, "read back", TPixelPath::Own));
    screen.Initialize();
    ASSERT_TRUE(screen.IsReady());
    TOmegaImageList images;
    images.Screen = &screen;
    TImageListItem* field = images.Add("Field", Solid(800, 600, 40, 150, 220, 255), 0, 0);
    screen.Clear();
    images.DrawFrame(field, 0, 0, 0);
    screen.Present();
    TPicture shot;
    ASSERT_TRUE(screen.ReadCanvas(shot));
    ASSERT_EQ(shot.Width, 800);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{400, 300}, std::pair{799, 599}}) {
        const std::uint8_t* p = shot.At(x, y);
        EXPECT_EQ(p[0], 40) << x << "," << y;
        EXPECT_EQ(p[1], 150) << x << "," << y;
        EXPECT_EQ(p[2], 220) << x << "," << y;
    }
}
