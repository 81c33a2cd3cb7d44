// The board's pictures as a player needs them: lockers that differ without colour, fruits that
// differ in shape, animations whose frames move, and the same bytes on every run.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct Image {
    int W = 0, H = 0;
    std::vector<unsigned char> Px;  // RGBA, not premultiplied
    bool Ok() const { return W > 0; }
};

Image Load(const std::string& name) {
    Image img;
    png_image p{};
    p.version = PNG_IMAGE_VERSION;
    const std::string file = std::string(QUINTAVO_BUILD_DIR) + "/Images/" + name + ".png";
    if (!png_image_begin_read_from_file(&p, file.c_str())) return img;
    p.format = PNG_FORMAT_RGBA;
    img.Px.resize(PNG_IMAGE_SIZE(p));
    if (!png_image_finish_read(&p, nullptr, img.Px.data(), 0, nullptr)) return {};
    img.W = static_cast<int>(p.width);
    img.H = static_cast<int>(p.height);
    return img;
}

// One frame of a cols x rows grid, as its own RGBA buffer.
struct Frame {
    int W, H;
    std::vector<unsigned char> Px;
    double Alpha(int x, int y) const { return Px[(y * W + x) * 4 + 3] / 255.0; }
    // Mean grey value (Rec. 601) of the covered pixels, weighted by alpha.
    double Luma() const {
        double sum = 0, weight = 0;
        for (int i = 0; i < W * H; ++i) {
            const double a = Px[i * 4 + 3] / 255.0;
            sum += a * (0.299 * Px[i * 4] + 0.587 * Px[i * 4 + 1] + 0.114 * Px[i * 4 + 2]) / 255.0;
            weight += a;
        }
        return weight > 0 ? sum / weight : 0;
    }
};

Frame Cut(const Image& img, int cols, int rows, int index) {
    Frame f{img.W / cols, img.H / rows, {}};
    f.Px.resize(static_cast<std::size_t>(f.W) * f.H * 4);
    const int x0 = (index % cols) * f.W, y0 = (index / cols) * f.H;
    for (int y = 0; y < f.H; ++y)
        for (int x = 0; x < f.W * 4; ++x) f.Px[(y * f.W) * 4 + x] = img.Px[((y0 + y) * img.W + x0) * 4 + x];
    return f;
}

// Mean absolute difference of two frames, 0..255 per channel.
double Difference(const Frame& a, const Frame& b) {
    double d = 0;
    for (std::size_t i = 0; i < a.Px.size(); ++i) d += std::abs(int(a.Px[i]) - int(b.Px[i]));
    return d / a.Px.size();
}

// Overlap of two silhouettes (intersection over union of alpha > 0.5); with `lightInk` only
// the light pixels count (a light glyph inside a dark outline).
double Overlap(const Frame& a, const Frame& b, bool lightInk = false) {
    auto ink = [&](const Frame& f, int x, int y) {
        if (f.Alpha(x, y) <= 0.5) return false;
        if (!lightInk) return true;
        const unsigned char* p = &f.Px[(y * f.W + x) * 4];
        return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2] > 128;
    };
    int inter = 0, uni = 0;
    for (int y = 0; y < a.H; ++y)
        for (int x = 0; x < a.W; ++x) {
            const bool pa = ink(a, x, y), pb = ink(b, x, y);
            inter += pa && pb;
            uni += pa || pb;
        }
    return uni ? double(inter) / uni : 1.0;
}

}  // namespace

TEST(BoardPictures, LockerColoursDifferInBrightness) {
    const Image img = Load("Lockers");
    ASSERT_TRUE(img.Ok());
    double luma[3];
    for (int i = 0; i < 3; ++i) luma[i] = Cut(img, 3, 3, i).Luma();
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j) EXPECT_GT(std::fabs(luma[i] - luma[j]), 0.08) << "lockers " << i << " and " << j;
}

TEST(BoardPictures, FruitsDifferInShapeNotOnlyColour) {
    for (const char* name : {"FruitsInside", "FruitsOutsideBig", "ComboFruit"}) {
        SCOPED_TRACE(name);
        const Image img = Load(name);
        ASSERT_TRUE(img.Ok());
        for (int i = 0; i < 6; ++i)
            for (int j = i + 1; j < 6; ++j)
                EXPECT_LT(Overlap(Cut(img, 6, 1, i), Cut(img, 6, 1, j)), 0.85) << "fruits " << i << " and " << j;
    }
}

TEST(BoardPictures, AnimationFramesMove) {
    struct Strip {
        const char* name;
        int cols, rows;
    };
    const Strip strips[] = {
        {"LockerCrack", 6, 1},         {"SpecialLockerMark", 6, 1}, {"LockerFrame", 18, 1},   {"Web", 6, 1},
        {"FruitBomb", 6, 1},           {"SpiderWalking", 1, 9},     {"SpiderAnchoring", 1, 7}, {"SpiderMakingWeb", 1, 4},
        {"SpiderHit", 1, 6},           {"MagicKey", 3, 1},          {"Broom", 4, 1},          {"Aerosol", 6, 1},
        {"HammerHitting", 9, 1},       {"BlowingBubble", 7, 1},     {"ShuffleWave", 1, 6},    {"LunaScoring", 3, 2},
        {"FairyFrontBodyWings", 3, 1}, {"FairyFrontLimbs", 7, 1},   {"FairySideLimbs_Left", 7, 1},
        {"FairySitLimbs", 2, 1},       {"BroomDust", 4, 1},
    };
    for (const auto& s : strips) {
        SCOPED_TRACE(s.name);
        const Image img = Load(s.name);
        ASSERT_TRUE(img.Ok());
        const int n = s.cols * s.rows;
        for (int i = 0; i + 1 < n; ++i)
            EXPECT_GT(Difference(Cut(img, s.cols, s.rows, i), Cut(img, s.cols, s.rows, i + 1)), 0.05)
                << "frames " << i << " and " << i + 1 << " are the same";
    }
}

TEST(BoardPictures, CrackWidensFrameByFrame) {
    const Image img = Load("LockerCrack");
    ASSERT_TRUE(img.Ok());
    double previous = 0;
    for (int i = 0; i < 6; ++i) {
        const Frame f = Cut(img, 6, 1, i);
        double covered = 0;
        for (int y = 0; y < f.H; ++y)
            for (int x = 0; x < f.W; ++x) covered += f.Alpha(x, y);
        EXPECT_GT(covered, previous) << "frame " << i;
        previous = covered;
    }
}

TEST(BoardPictures, DigitStripsShowTenDifferentDigits) {
    struct Strip {
        const char* name;
        bool lightInk;  // light digits in a dark outline, or dark digits on their own
        int cols;
    };
    const Strip strips[] = {{"Score", true, 10},          {"Money", true, 10},
                            {"ToolCount", true, 10},      {"LevelInfoDigit", false, 10},
                            {"FruitGatherNumber", true, 10}, {"MoneyEffect", true, 11}};
    for (const auto& s : strips) {
        SCOPED_TRACE(s.name);
        const Image img = Load(s.name);
        ASSERT_TRUE(img.Ok());
        const int cols = s.cols;
        for (int i = 0; i < 10; ++i)
            for (int j = i + 1; j < 10; ++j)
                EXPECT_LT(Overlap(Cut(img, cols, 1, i), Cut(img, cols, 1, j), s.lightInk), 0.9)
                    << "digits " << i << " and " << j;
    }
}

TEST(BoardPictures, MedalsRunBronzeSilverGold) {
    // Bronze is the reddest, silver the least coloured, gold the most yellow.
    const Image img = Load("ResultMedals");
    ASSERT_TRUE(img.Ok());
    double warmth[3], chroma[3];
    for (int m = 0; m < 3; ++m) {
        const Frame f = Cut(img, 1, 3, m);
        double r = 0, g = 0, b = 0, w = 0;
        // the medal's disc: the lower part of the frame, below the ribbon
        for (int y = f.H / 2; y < f.H; ++y)
            for (int x = 0; x < f.W; ++x) {
                const double a = f.Alpha(x, y);
                const unsigned char* p = &f.Px[(y * f.W + x) * 4];
                r += a * p[0];
                g += a * p[1];
                b += a * p[2];
                w += a;
            }
        r /= w;
        g /= w;
        b /= w;
        warmth[m] = r - g;
        chroma[m] = std::max({r, g, b}) - std::min({r, g, b});
    }
    EXPECT_GT(warmth[0], warmth[2]);
    EXPECT_LT(chroma[1], chroma[0]);
    EXPECT_LT(chroma[1], chroma[2]);
}

// The first lesson's pointer stands above the cell, beside it (frame 0 on the right, 1 on the
// left), and must point down to the cell: its arrow head reaches further that way than its tail
// reaches the other way.
TEST(BoardPictures, LessonArrowPointsDownToTheCell) {
    const Image img = Load("TutorialClickHere");
    ASSERT_TRUE(img.Ok());
    for (int index = 0; index < 2; ++index) {
        const Frame f = Cut(img, 2, 2, index);
        const double dx = index == 0 ? -1 : 1;  // towards the cell: down-left, or down-right
        auto reach = [&](double sign) {
            int far = 0;
            for (int t = 0; t < f.W / 2; ++t) {
                const int x = static_cast<int>(f.W / 2 + sign * dx * t * 0.7071);
                const int y = static_cast<int>(f.H / 2 + sign * t * 0.7071);
                if (x >= 0 && y >= 0 && x < f.W && y < f.H && f.Alpha(x, y) > 0.5) far = t;
            }
            return far;
        };
        EXPECT_GT(reach(1), reach(-1) + 3) << "frame " << index;
    }
}

// The options window's words stand side by side: each check box's word is drawn at one height,
// however narrow its picture.
TEST(BoardPictures, CheckBoxWordsShareOneHeight) {
    std::vector<int> heights;
    for (const char* name : {"CheckBoxSound", "CheckBoxMusic", "CheckBoxFullscreen", "CheckBoxExtraEffects",
                             "CheckBoxTutorial"}) {
        const Image img = Load(name);
        ASSERT_TRUE(img.Ok()) << name;
        const Frame f = Cut(img, 1, 4, 0);
        int top = f.H, bottom = -1;
        for (int y = 0; y < f.H; ++y)
            for (int x = 0; x < f.W - 26; ++x)  // left of the tick box
                if (f.Alpha(x, y) > 0.5) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        ASSERT_GE(bottom, top) << name;
        heights.push_back(bottom - top + 1);
    }
    const auto [low, high] = std::minmax_element(heights.begin(), heights.end());
    EXPECT_LE(*high - *low, 2) << "word heights from " << *low << " to " << *high;
}

TEST(BoardPictures, GenerationIsRepeatable) {
    const fs::path dir = fs::temp_directory_path() / ("quintavo_repeat_" + std::to_string(getpid()));
    fs::remove_all(dir);
    auto run = [&](const fs::path& out) {
        const std::string cmd = std::string("\"") + QUINTAVO_BUILD_DIR + "/tools/contentgen\" --src \"" +
                                QUINTAVO_SOURCE_DIR + "/content\" --out \"" + out.string() +
                                "\" --only Lockers --only Web --only Spider --only Fairy --only HammerHitting";
        return std::system(cmd.c_str());
    };
    ASSERT_EQ(run(dir / "a"), 0);
    ASSERT_EQ(run(dir / "b"), 0);
    int compared = 0;
    for (const auto& e : fs::directory_iterator(dir / "a" / "Images")) {
        std::ifstream fa(e.path(), std::ios::binary), fb(dir / "b" / "Images" / e.path().filename(), std::ios::binary);
        const std::string a((std::istreambuf_iterator<char>(fa)), {}), b((std::istreambuf_iterator<char>(fb)), {});
        EXPECT_EQ(a, b) << e.path().filename();
        ++compared;
    }
    EXPECT_GE(compared, 10);
    fs::remove_all(dir);
}
