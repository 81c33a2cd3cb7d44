// Where things stand on the screen, measured on what the game really draws: the opaque part of
// every picture drawn in a frame (its frame's pixels read from the built content), so that a
// picture's transparent margin does not count. A piece that should stand in the middle of
// another stands there within a few pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "SpineTestSupport.h"
#include "app/GameDriver.h"
#include "progress/LevelDotsClass.h"
#include "render/CanvasBackend.h"
#include "render/OmegaImageListClass.h"
#include "render/OmegaScreenClass.h"
#include "render/PictureFile.h"
#include "story/LunaTutorialClass.h"

namespace {
namespace fs = std::filesystem;
using S = TGameSceneValues;

struct TBox {
    double L = 1e9, T = 1e9, R = -1e9, B = -1e9;
    bool Empty() const { return R < L; }
    void Add(double l, double t, double r, double b) {
        L = std::min(L, l), T = std::min(T, t), R = std::max(R, r), B = std::max(B, b);
    }
    void Add(const TBox& o) {
        if (!o.Empty()) Add(o.L, o.T, o.R, o.B);
    }
    double CX() const { return (L + R) / 2; }
    double CY() const { return (T + B) / 2; }
    bool Overlaps(const TBox& o) const { return !Empty() && !o.Empty() && L < o.R && o.L < R && T < o.B && o.T < B; }
};

std::ostream& operator<<(std::ostream& os, const TBox& b) {
    return os << "(" << b.L << "," << b.T << ")-(" << b.R << "," << b.B << ")";
}

// The built picture of a name (PNG, or the late-loaded JPEG), read once.
const TPicture& PictureNamed(const std::string& name) {
    static std::map<std::string, TPicture> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    TPicture& pic = cache[name];
    for (const auto& e : fs::recursive_directory_iterator(spine_test::BuildContent() / "Images")) {
        const fs::path& p = e.path();
        if (p.stem() != name || (p.extension() != ".png" && p.extension() != ".jpg")) continue;
        std::string error;
        EXPECT_TRUE(LoadPictureFile(p.string(), p.extension() == ".jpg", pic, error)) << error;
        break;
    }
    return pic;
}

// The opaque part of one draw call on the screen (the whole box when the picture is unknown or
// the call turns it).
TBox InkOf(const TDrawCall& c, const std::string& name) {
    TBox box;
    const TPicture& pic = PictureNamed(name);
    if (pic.Empty() || c.Angle != 0 || c.SrcW <= 0 || c.SrcH <= 0) {
        box.Add(c.DstX, c.DstY, c.DstX + c.DstW, c.DstY + c.DstH);
        return box;
    }
    int l = c.SrcW, t = c.SrcH, r = -1, b = -1;
    for (int y = 0; y < c.SrcH; ++y)
        for (int x = 0; x < c.SrcW; ++x) {
            const int px = c.SrcX + x, py = c.SrcY + y;
            if (px < 0 || py < 0 || px >= pic.Width || py >= pic.Height || pic.At(px, py)[3] < 64) continue;
            l = std::min(l, x), t = std::min(t, y), r = std::max(r, x), b = std::max(b, y);
        }
    if (r < 0) return box;
    const double sx = c.DstW / c.SrcW, sy = c.DstH / c.SrcH;
    double bl = c.DstX + l * sx, br = c.DstX + (r + 1) * sx;
    if (c.FlipX) bl = c.DstX + (c.SrcW - r - 1) * sx, br = c.DstX + (c.SrcW - l) * sx;
    box.Add(bl, c.DstY + t * sy, br, c.DstY + (b + 1) * sy);
    return box;
}

// A game started on a scene with an empty save folder; Frame() records what one frame draws.
struct SceneGame {
    spine_test::TempDir Save;
    std::unique_ptr<TGameDriver> Driver;
    std::map<TTextureId, std::string> Names;
    std::vector<TDrawCall> Calls;

    // On a scene, or (level above 0) on that level of island 1.
    explicit SceneGame(const char* scene, int level = 0) {
        TDriverSetup setup;
        setup.ContentDir = spine_test::BuildContent().string();
        setup.SaveDir = Save.Str();
        setup.Seed = 7;
        if (level > 0) {
            setup.HasStartLevel = true;
            setup.StartIsland = 1;
            setup.StartLevel = level;
        } else {
            setup.StartScene = scene;
        }
        Driver = std::make_unique<TGameDriver>(setup);
        std::string error;
        EXPECT_TRUE(Driver->Start(error)) << error;
    }
    TFormMain& Form() { return Driver->Form(); }
    void Frame() {
        TOmegaImageList& images = *Form().OmegaImageList1;
        for (const std::string& n : images.Names()) Names[images.Find(n)->Texture] = n;
        auto* canvas = dynamic_cast<TNullCanvas*>(Form().OmegaScreen1->Backend());
        ASSERT_NE(canvas, nullptr);
        canvas->RecordCalls = true;
        Driver->Tick();
        canvas->RecordCalls = false;
        Calls = canvas->Calls;
    }
    std::string NameOf(const TDrawCall& c) const {
        auto it = Names.find(c.Texture);
        return it == Names.end() ? std::string() : it->second;
    }
    // The ink of every draw of the named pictures.
    TBox InkOf(std::initializer_list<const char*> pictures) const {
        TBox box;
        for (const TDrawCall& c : Calls) {
            const std::string n = NameOf(c);
            for (const char* p : pictures)
                if (n == p) box.Add(::InkOf(c, n));
        }
        return box;
    }
};

}  // namespace

// The five casino games stand in the middle of the board's glass mat (x 205-685) they are
// played over.
TEST(ScreenPlacement, CasinoGamesStandInTheMiddleOfTheGlass) {
    const std::pair<const char*, std::set<std::string>> games[] = {
        {"casino-roulette", {"Roulette", "RouletteSpinButton"}},
        {"casino-jackpot", {"Jackpot", "JackpotHandle"}},
        {"casino-hammer", {"HammerGame", "HammerGameHitButton", "HammerGamePowerBG"}},
        {"casino-whackamole", {"WhackAMole"}},
        {"casino-basketball", {"Basketball", "BasketballThrowButton", "BasketballPowerBG"}},
    };
    for (const auto& [scene, pictures] : games) {
        SCOPED_TRACE(scene);
        SceneGame g(scene);
        g.Driver->Ticks(90);
        g.Frame();
        TBox game;
        for (const TDrawCall& c : g.Calls) {
            const std::string n = g.NameOf(c);
            if (pictures.count(n)) game.Add(InkOf(c, n));
        }
        ASSERT_FALSE(game.Empty());
        EXPECT_NEAR(game.CX(), 445, 6) << game;
    }
}

// The level numbers stand in the middle of their dots' discs, one digit or two.
TEST(ScreenPlacement, LevelNumbersStandInTheMiddleOfTheirDots) {
    SceneGame g("gsLevelSel");
    g.Driver->Ticks(60);
    ASSERT_EQ(g.Form().CurrentScene(), S::gsLevelSel);
    TLevelDots& dots = *g.Form().LevelDots;
    std::size_t present = 0;
    for (int l = 1; l <= TLevelDots::LevelsPerIsland; ++l) {
        if (!dots.Dot(1, l).Present) continue;
        ++present;
        dots.SetSelIslandLevelIdx(l);
        dots.RecordTime(100);  // opens the next dot
    }
    g.Driver->Ticks(60);  // the selected dot has grown
    g.Frame();
    std::vector<TBox> discs, numbers;
    for (const TDrawCall& c : g.Calls) {
        const std::string n = g.NameOf(c);
        if (n == "LevelDot" && c.Blend == 0) discs.push_back(InkOf(c, n));
        if (n == "GlobalFontWhite" && c.R == 255) numbers.push_back(InkOf(c, n));
    }
    ASSERT_EQ(discs.size(), present);
    for (const TBox& d : discs) {
        TBox number;
        for (const TBox& n : numbers)
            if (n.Overlaps(d)) number.Add(n);
        ASSERT_FALSE(number.Empty()) << "no number on the dot " << d;
        // The disc is the lower part of the dot's picture (its flag stands above it).
        EXPECT_NEAR(number.CX(), d.CX(), 2.5) << "number " << number << " dot " << d;
    }
}

// Over a level, the in-game menu, the options opened from it and its questions stand in the
// middle of the board's glass, one where the other was.
TEST(ScreenPlacement, InGameWindowsStandInTheMiddleOfTheGlass) {
    SceneGame g("", 1);
    for (int i = 0; i < 600 && g.Form().CurrentScene() != S::gsMainGame; ++i) g.Driver->Tick();
    ASSERT_EQ(g.Form().CurrentScene(), S::gsMainGame);
    g.Driver->Ticks(30);
    g.Driver->Key("ESC");
    g.Driver->Ticks(40);
    g.Frame();
    const TBox menu = g.InkOf({"InGameMenuWindow"});
    ASSERT_FALSE(menu.Empty());
    EXPECT_NEAR(menu.CX(), 445, 3) << menu;
    ASSERT_TRUE(g.Driver->ClickButton("InGameOptionsButton"));
    g.Driver->Ticks(40);
    ASSERT_EQ(g.Form().CurrentScene(), S::gsInGameOptions);
    g.Frame();
    const TBox options = g.InkOf({"OptionsWindow"});
    ASSERT_FALSE(options.Empty());
    EXPECT_NEAR(options.CX(), 445, 3) << options;
    // Back in the menu, TO MAP asks first: the question stands there too.
    ASSERT_TRUE(g.Driver->ClickButton("WindowOKButton"));
    for (int i = 0; i < 200 && !g.Driver->ClickButton("InGameToMapButton"); ++i) g.Driver->Tick();
    g.Driver->Ticks(40);
    ASSERT_EQ(g.Form().CurrentScene(), S::gsConfirmWindow);
    g.Frame();
    const TBox question = g.InkOf({"ConfirmWindow"});
    ASSERT_FALSE(question.Empty());
    EXPECT_NEAR(question.CX(), 445, 3) << question;
}

// The extras page: its two cards (found by the blue discs of their pictures) stand in the middle
// of the page, each over its link button.
TEST(ScreenPlacement, ExtrasCardsStandInTheMiddleOverTheirButtons) {
    const TPicture& page = PictureNamed("Extras");
    ASSERT_FALSE(page.Empty());
    TBox disc[2];
    const int y = 250;  // through both discs, inside the page's paper (x 30-770: sky beyond it)
    for (int x = 40; x < page.Width - 40; ++x) {
        const std::uint8_t* p = page.At(x, y);
        if (p[2] > 170 && p[2] > p[0] + 40) disc[x < page.Width / 2 ? 0 : 1].Add(x, y, x + 1, y + 1);
    }
    ASSERT_FALSE(disc[0].Empty());
    ASSERT_FALSE(disc[1].Empty());
    EXPECT_NEAR((disc[0].CX() + disc[1].CX()) / 2, 400, 4) << disc[0] << " " << disc[1];
    SceneGame g("gsExtras");
    g.Driver->Ticks(40);
    ASSERT_EQ(g.Form().CurrentScene(), S::gsExtras);
    g.Frame();
    const TBox buttons[2] = {g.InkOf({"ExtrasReadButton"}), g.InkOf({"ExtrasVisitButton"})};
    for (int i = 0; i < 2; ++i) {
        ASSERT_FALSE(buttons[i].Empty());
        EXPECT_NEAR(buttons[i].CX(), disc[i].CX(), 4) << buttons[i] << " under " << disc[i];
    }
    EXPECT_NEAR(g.InkOf({"WindowDoneButton"}).CX(), 400, 2);
}

// A question over the menu hides Luna whole (the left part of the menu's characters picture):
// neither her wings nor her feet show above or below its window.
TEST(ScreenPlacement, AQuestionOverTheMenuHidesLunaWhole) {
    SceneGame g("gsMenu");
    g.Driver->Ticks(40);
    ASSERT_TRUE(g.Driver->ClickButton("ExitButton"));
    g.Driver->Ticks(60);
    ASSERT_EQ(g.Form().CurrentScene(), S::gsConfirmWindow);
    g.Frame();
    const TBox window = g.InkOf({"ConfirmWindow"});
    ASSERT_FALSE(window.Empty());
    TBox luna;
    for (TDrawCall c : g.Calls) {
        if (g.NameOf(c) != "MenuCharacters") continue;
        c.SrcW = 170;  // Luna's part, left of Didoz
        c.DstW = 170;
        luna.Add(InkOf(c, "MenuCharacters"));
    }
    ASSERT_FALSE(luna.Empty());
    EXPECT_TRUE(luna.L >= window.L && luna.R <= window.R && luna.T >= window.T && luna.B <= window.B)
        << "Luna " << luna << " window " << window;
}

// A lesson on a level with fruit targets: Luna's balloon keeps below the top bar (its targets,
// the money plaque), hanging beneath her when it is too tall to stand above her.
TEST(ScreenPlacement, ALessonBalloonKeepsClearOfTheTopBar) {
    SceneGame g("", 3);  // fruits to gather, and the lesson of the time tube
    TLunaTutorial& luna = *g.Form().LunaTutorial;
    for (int i = 0; i < 2000 && !(luna.IsShowing() && luna.BalloonAlpha() == luna.BalloonMaxAlpha); ++i)
        g.Driver->Tick();
    ASSERT_TRUE(luna.IsShowing()) << "no lesson";
    g.Frame();
    const TBox balloon = g.InkOf({"LunaBalloon"});
    const TBox bar = g.InkOf({"FruitPanel", "FruitPanelNarrow", "ProgressTube", "MoneyPanel"});
    ASSERT_FALSE(balloon.Empty());
    ASSERT_FALSE(bar.Empty());
    EXPECT_GE(balloon.T, bar.B) << "balloon " << balloon << " top bar " << bar;
}
