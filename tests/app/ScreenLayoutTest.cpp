// Layout of the game screen's top bar and of the result window, taken from what the game really
// draws: the pictures of every widget, found by name in the draw calls of one frame, must not
// overlap each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>

#include "SpineTestSupport.h"
#include "app/GameDriver.h"
#include "board/LevelRecord.h"
#include "core/GlobalGameTextClass.h"
#include "play/LevelSessionClass.h"
#include "play/ResultStatsClass.h"
#include "progress/NameInputClass.h"
#include "render/CanvasBackend.h"
#include "render/OmegaImageListClass.h"
#include "render/OmegaScreenClass.h"

namespace {
namespace fs = std::filesystem;
using O = TGameObjective;

struct TBox {
    double L = 1e9, T = 1e9, R = -1e9, B = -1e9;
    bool Empty() const { return R < L; }
    void Add(double l, double t, double r, double b) {
        L = std::min(L, l), T = std::min(T, t), R = std::max(R, r), B = std::max(B, b);
    }
    bool Overlaps(const TBox& o) const { return !Empty() && !o.Empty() && L < o.R && o.L < R && T < o.B && o.T < B; }
};

// The name of every texture of the game's picture list, by its id.
std::map<TTextureId, std::string> TextureNamesOf(TGameDriver& driver) {
    TOmegaImageList& images = *driver.Form().OmegaImageList1;
    std::map<TTextureId, std::string> names;
    for (const std::string& n : images.Names()) names[images.Find(n)->Texture] = n;
    return names;
}

// The draw calls of the game's next frame.
std::vector<TDrawCall> RecordOneFrame(TGameDriver& driver) {
    auto* canvas = dynamic_cast<TNullCanvas*>(driver.Form().OmegaScreen1->Backend());
    EXPECT_NE(canvas, nullptr);
    if (!canvas) return {};
    canvas->RecordCalls = true;
    driver.Tick();
    canvas->RecordCalls = false;
    return canvas->Calls;
}

std::ostream& operator<<(std::ostream& os, const TBox& b) {
    return os << "(" << b.L << "," << b.T << ")-(" << b.R << "," << b.B << ")";
}

TLevelRecord CampaignLevel(const char* name) {
    TLevelRecord rec;
    std::string error;
    EXPECT_TRUE(ReadLevelFile((spine_test::BuildContent() / "Levels" / (std::string(name) + ".fll")).string(), rec,
                              error))
        << error;
    return rec;
}

// A game on one level of the given record, run until play has started and the displays have
// slid in; then one frame is recorded.
struct RecordedLevel {
    spine_test::TempDir Content, Save;
    std::unique_ptr<TGameDriver> Driver;
    std::map<TTextureId, std::string> Names;
    std::vector<TDrawCall> Calls;

    RecordedLevel(const TLevelRecord& rec, int island, int level) {
        for (const char* d : {"Images", "Sounds", "Music", "Texts"})
            fs::create_directory_symlink(spine_test::BuildContent() / d, Content.Path / d);
        fs::create_directories(Content.Path / "Levels");
        char name[16];
        std::snprintf(name, sizeof name, "%d-%02d.fll", island, level);
        EXPECT_TRUE(WriteLevelFile((Content.Path / "Levels" / name).string(), rec));
        TDriverSetup setup;
        setup.ContentDir = Content.Str();
        setup.SaveDir = Save.Str();
        setup.Seed = 7;
        setup.HasStartLevel = true;
        setup.StartIsland = island;
        setup.StartLevel = level;
        Driver = std::make_unique<TGameDriver>(setup);
        std::string error;
        EXPECT_TRUE(Driver->Start(error)) << error;
    }

    void TickUntilPlaying() {
        const auto playing = [&] {
            const auto s = Driver->Form().CurrentScene();
            return s == TGameSceneValues::gsMainGame || s == TGameSceneValues::gsBonusStage;
        };
        for (int i = 0; i < 1500 && !playing(); ++i) Driver->Tick();
        ASSERT_TRUE(playing()) << GameSceneName(Driver->Form().CurrentScene());
        Driver->Ticks(150);  // every display has slid into its place
    }

    void RecordFrame() {
        Names = TextureNamesOf(*Driver);
        Calls = RecordOneFrame(*Driver);
    }

    // The box of every draw of the named pictures.
    TBox BoxOf(std::initializer_list<const char*> pictures) const {
        TBox box;
        for (const TDrawCall& c : Calls) {
            auto it = Names.find(c.Texture);
            if (it == Names.end()) continue;
            for (const char* p : pictures)
                if (it->second == p) box.Add(c.DstX, c.DstY, c.DstX + c.DstW, c.DstY + c.DstH);
        }
        return box;
    }
};

// A game started on one of the named scenes with an empty save folder, and what its frames
// draw: the name of every texture, and the recording canvas.
struct SceneGame {
    spine_test::TempDir Save;
    std::unique_ptr<TGameDriver> Driver;
    bool Started = false;

    explicit SceneGame(const char* scene) {
        TDriverSetup setup;
        setup.ContentDir = spine_test::BuildContent().string();
        setup.SaveDir = Save.Str();
        setup.StartScene = scene;
        Driver = std::make_unique<TGameDriver>(setup);
        std::string error;
        Started = Driver->Start(error);
        EXPECT_TRUE(Started) << error;
    }
    std::map<TTextureId, std::string> TextureNames() const { return TextureNamesOf(*Driver); }
    TNullCanvas* Canvas() const { return dynamic_cast<TNullCanvas*>(Driver->Form().OmegaScreen1->Backend()); }
};

struct TTopBarCase {
    const char* Label;
    const char* Base;
    int Island, Level;
    O Objective;
    int Targets;  // fruit kinds to gather, flowers to find (0: as the level has it)
};

}  // namespace

TEST(ScreenLayout, TopBarWidgetsNeverOverlapForAnyObjective) {
    const TTopBarCase cases[] = {
        {"target fruits", "1-02", 1, 2, O::goTargetFruits, 0},
        {"collect 1 kind", "1-03", 1, 3, O::goCollectFruits, 1},
        {"collect 3 kinds", "1-03", 1, 3, O::goCollectFruits, 3},
        {"collect 4 kinds", "1-03", 1, 3, O::goCollectFruits, 4},
        {"collect 5 kinds", "1-03", 1, 3, O::goCollectFruits, 5},
        {"collect 6 kinds", "1-03", 1, 3, O::goCollectFruits, 6},
        {"spider hunt", "1-07", 1, 7, O::goSpiderHunt, 0},
        {"3 flowers", "1-08", 1, 8, O::goFindFlowers, 3},
        {"6 flowers", "1-08", 1, 8, O::goFindFlowers, 6},
        {"clear tiles", "1-05", 1, 5, O::goClearTiles, 0},
        {"boss", "1-21", 1, 21, O::goBeatMonster, 0},
        {"bonus stage", "2-11", 2, 11, O::goBonusStage, 0},
    };
    for (const TTopBarCase& c : cases) {
        SCOPED_TRACE(c.Label);
        TLevelRecord rec = CampaignLevel(c.Base);
        rec.Objective = c.Objective;
        if (c.Objective == O::goCollectFruits && c.Targets > 0) {
            rec.FruitKindCount = std::max(rec.FruitKindCount, c.Targets);
            for (int k = 0; k < 6; ++k) rec.FruitTargets[static_cast<std::size_t>(k)] = k < c.Targets ? 12 : 0;
        }
        if (c.Objective == O::goFindFlowers && c.Targets > 0) rec.FlowerSlots = c.Targets;
        RecordedLevel g(rec, c.Island, c.Level);
        g.TickUntilPlaying();
        g.RecordFrame();
        const std::pair<const char*, TBox> widgets[] = {
            {"targets", g.BoxOf({"FruitPanel", "FruitPanelNarrow", "FlowerRoot", "FlowersRooted", "ProgressTube"})},
            {"money plaque", g.BoxOf({"MoneyPanel", "Money", "MoneyBlur"})},
            {"time tube", g.BoxOf({"TubeTimer", "TubeTimerEnergy"})},
            {"level badge", g.BoxOf({"LeftPanel", "LevelInfoDigit"})},
        };
        // The plaque and the badge are on every playing screen; the targets where the level has any.
        EXPECT_FALSE(widgets[1].second.Empty());
        EXPECT_FALSE(widgets[3].second.Empty());
        const bool hasTargets = c.Objective != O::goClearTiles && c.Objective != O::goBeatMonster &&
                                c.Objective != O::goBonusStage;
        EXPECT_EQ(widgets[0].second.Empty(), !hasTargets);
        for (const auto& [name, box] : widgets) {
            if (box.Empty()) continue;
            EXPECT_TRUE(box.L >= 0 && box.R <= 800 && box.T >= 0) << name << " leaves the screen: " << box;
        }
        for (std::size_t i = 0; i < std::size(widgets); ++i)
            for (std::size_t j = i + 1; j < std::size(widgets); ++j)
                EXPECT_FALSE(widgets[i].second.Overlaps(widgets[j].second))
                    << widgets[i].first << " " << widgets[i].second << " overlaps " << widgets[j].first << " "
                    << widgets[j].second;
    }
}

// The result window's captions, values and badge: no two overlap, and every letter the window
// writes lies in one of them (for a board level and for a bonus stage).
TEST(ScreenLayout, ResultWindowFieldsNeverOverlap) {
    struct TCase {
        const char* Base;
        int Island, Level;
        bool Bonus;
    } cases[] = {{"1-02", 1, 2, false}, {"2-11", 2, 11, true}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Base);
        RecordedLevel g(CampaignLevel(c.Base), c.Island, c.Level);
        g.TickUntilPlaying();
        TLevelSession& l = *g.Driver->Form().LevelSession;
        if (!c.Bonus) l.LevelWon();
        for (int i = 0; i < 4000 && g.Driver->Form().CurrentScene() != TGameSceneValues::gsStageResult; ++i)
            g.Driver->Tick();
        ASSERT_EQ(g.Driver->Form().CurrentScene(), TGameSceneValues::gsStageResult);
        g.Driver->Ticks(120);  // the window has arrived and the money has counted up
        g.RecordFrame();
        std::vector<TResultField> fields = c.Bonus ? l.Result.BonusStats.Fields() : l.Result.Stats.Fields();
        ASSERT_GE(fields.size(), 8u);
        if (!c.Bonus) {
            EXPECT_EQ(fields.back().Name, "New Best!");  // the first clear is a best time
        }
        for (std::size_t i = 0; i < fields.size(); ++i)
            for (std::size_t j = i + 1; j < fields.size(); ++j) {
                const TRect& a = fields[i].Box;
                const TRect& b = fields[j].Box;
                EXPECT_FALSE(a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom)
                    << "\"" << fields[i].Name << "\" overlaps \"" << fields[j].Name << "\"";
            }
        // The values share one right edge.
        for (std::size_t i = 1; i < 8; i += 2) EXPECT_NEAR(fields[i].Box.Right, fields[1].Box.Right, 6) << fields[i].Name;
        const TBox window = g.BoxOf({"StageResultWindow"});
        ASSERT_FALSE(window.Empty());
        int letters = 0;
        for (const TDrawCall& d : g.Calls) {
            auto it = g.Names.find(d.Texture);
            if (it == g.Names.end() || it->second.rfind("GlobalFont", 0) != 0) continue;
            const double cx = d.DstX + d.DstW / 2, cy = d.DstY + d.DstH / 2;
            if (cx < window.L || cx > window.R || cy < window.T || cy > window.B) continue;  // not the window's
            ++letters;
            const bool inside = std::any_of(fields.begin(), fields.end(), [&](const TResultField& f) {
                return cx >= f.Box.Left && cx <= f.Box.Right && cy >= f.Box.Top && cy <= f.Box.Bottom;
            });
            std::ostringstream boxes;
            for (const TResultField& f : fields)
                boxes << " " << f.Name << "(" << f.Box.Left << "," << f.Box.Top << "," << f.Box.Right << "," << f.Box.Bottom << ")";
            EXPECT_TRUE(inside) << "a letter at (" << d.DstX << "," << d.DstY << ") lies outside every field:" << boxes.str();
        }
        EXPECT_GT(letters, 20);
    }
}

// The high-score window's title (yellow letters) stands in the middle of the window and its ribbon.
TEST(ScreenLayout, HighScoresTitleStandsInTheMiddle) {
    SceneGame game("gsMenu");
    ASSERT_TRUE(game.Started);
    TGameDriver& driver = *game.Driver;
    driver.Ticks(40);
    ASSERT_TRUE(driver.ClickButton("HighScoresButton"));
    driver.Ticks(80);
    const std::map<TTextureId, std::string> names = game.TextureNames();
    ASSERT_NE(game.Canvas(), nullptr);
    const std::vector<TDrawCall> calls = RecordOneFrame(driver);
    TBox window, title;
    for (const TDrawCall& c : calls) {
        auto it = names.find(c.Texture);
        if (it == names.end()) continue;
        if (it->second == "InfoWindow") window.Add(c.DstX, c.DstY, c.DstX + c.DstW, c.DstY + c.DstH);
        if (it->second == "GlobalFontYellow" && c.R == 255 && c.G == 255)
            title.Add(c.DstX, c.DstY, c.DstX + c.DstW, c.DstY + c.DstH);
    }
    ASSERT_FALSE(window.Empty());
    ASSERT_FALSE(title.Empty());
    EXPECT_NEAR((title.L + title.R) / 2, (window.L + window.R) / 2, 8) << "title " << title << " window " << window;
}

// The level selection: the dots' board, the level's panel, the island, the title, the corner
// buttons and the small figures each keep their own place; every dot lies on the board. (Over
// a hundred frames, so that Luna's hovering and the selected dot's growing are all seen.)
TEST(ScreenLayout, LevelSelectionPiecesNeverOverlap) {
    SceneGame game("gsLevelSel");
    ASSERT_TRUE(game.Started);
    TGameDriver& driver = *game.Driver;
    driver.Ticks(60);  // the panels have slid in
    ASSERT_EQ(driver.Form().CurrentScene(), TGameSceneValues::gsLevelSel);
    const std::map<TTextureId, std::string> names = game.TextureNames();
    TNullCanvas* canvas = game.Canvas();
    ASSERT_NE(canvas, nullptr);
    const char* pieces[][3] = {{"dots' board", "LevelSelDotsFrame", nullptr},
                               {"level panel", "LevelSelInfoPanel", nullptr},
                               {"island", "MapIsland1", nullptr},
                               {"title", "MapTitle", nullptr},
                               {"left corner", "CornerLeftPanel", nullptr},
                               {"right corner", "CornerRightPanel", nullptr},
                               {"Didoz and Luna", "SmallDidoz", "SmallLuna"}};
    std::vector<TBox> boxes(std::size(pieces));
    std::vector<TBox> dots;
    canvas->RecordCalls = true;
    for (int t = 0; t < 100; ++t) {
        driver.Tick();  // (the canvas keeps the calls of one frame)
        for (const TDrawCall& c : canvas->Calls) {
            auto it = names.find(c.Texture);
            if (it == names.end()) continue;
            if (it->second == "LevelDot") {
                TBox d;
                d.Add(c.DstX, c.DstY, c.DstX + c.DstW, c.DstY + c.DstH);
                dots.push_back(d);
            }
            for (std::size_t i = 0; i < std::size(pieces); ++i)
                for (int k = 1; k < 3; ++k)
                    if (pieces[i][k] && it->second == pieces[i][k])
                        boxes[i].Add(c.DstX, c.DstY, c.DstX + c.DstW, c.DstY + c.DstH);
        }
    }
    canvas->RecordCalls = false;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        ASSERT_FALSE(boxes[i].Empty()) << pieces[i][0] << " is not drawn";
        if (i < 2 || i == 6) {  // (the island, the title and the corners may run past the edges)
            EXPECT_TRUE(boxes[i].L >= 0 && boxes[i].R <= 800 && boxes[i].T >= 0 && boxes[i].B <= 600)
                << pieces[i][0] << " leaves the screen: " << boxes[i];
        }
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(boxes[i].Overlaps(boxes[j]))
                << pieces[i][0] << " " << boxes[i] << " overlaps " << pieces[j][0] << " " << boxes[j];
    }
    ASSERT_FALSE(dots.empty());
    const TBox& board = boxes[0];
    for (const TBox& d : dots)
        EXPECT_TRUE(d.L >= board.L && d.R <= board.R && d.T >= board.T && d.B <= board.B)
            << "a dot " << d << " hangs outside the board " << board;
}

// The name entry: the longest name of the widest letters, caret and all, is written inside the
// window's field (x 62-312, y 70-118 of the window's picture) and on its middle line.
TEST(ScreenLayout, ANameBeingTypedStaysInItsField) {
    SceneGame game("gsMenu");
    ASSERT_TRUE(game.Started);
    TGameDriver& driver = *game.Driver;
    driver.Ticks(30);
    driver.Click(90, 580);  // the player's name: the list of players
    driver.Ticks(40);
    ASSERT_TRUE(driver.ClickButton("NameListNewButton"));
    driver.Ticks(30);
    driver.Type("WWWWWWWWWWWWWWWW");
    // A frame with the caret showing (it blinks).
    for (int i = 0; i < 40 && !driver.Form().NameInput->CaretVisible(); ++i) driver.Tick();
    const std::map<TTextureId, std::string> names = game.TextureNames();
    ASSERT_NE(game.Canvas(), nullptr);
    const std::vector<TDrawCall> calls = RecordOneFrame(driver);
    ASSERT_TRUE(driver.Form().NameInput->CaretVisible());
    TBox window, caret, letters;
    std::size_t windowCall = 0;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const TDrawCall& c = calls[i];
        auto it = names.find(c.Texture);
        if (it == names.end()) continue;
        if (it->second == "AddNameWindow") window.Add(c.DstX, c.DstY, c.DstX + c.DstW, c.DstY + c.DstH), windowCall = i;
        if (it->second == "TextCaret") caret.Add(c.DstX, c.DstY, c.DstX + c.DstW, c.DstY + c.DstH);
    }
    ASSERT_FALSE(window.Empty());
    ASSERT_FALSE(caret.Empty());
    TBox field;
    field.Add(window.L + 62, window.T + 70, window.L + 312, window.T + 118);
    // The letters drawn over the window on the field's lines (the list behind has its own, the
    // buttons' captions lie lower).
    for (std::size_t i = windowCall + 1; i < calls.size(); ++i) {
        const TDrawCall& c = calls[i];
        auto n = names.find(c.Texture);
        if (n == names.end() || n->second.rfind("GlobalFont", 0) != 0) continue;
        const double cy = c.DstY + c.DstH / 2;
        if (cy < field.T || cy > field.B) continue;
        letters.Add(c.DstX, c.DstY, c.DstX + c.DstW, c.DstY + c.DstH);
    }
    ASSERT_FALSE(letters.Empty());
    for (const auto& [name, b] : {std::pair{"the letters", letters}, std::pair{"the caret", caret}})
        EXPECT_TRUE(b.L >= field.L && b.R <= field.R && b.T >= field.T && b.B <= field.B)
            << name << " " << b << " run out of the field " << field;
    EXPECT_NEAR((letters.T + letters.B) / 2, (field.T + field.B) / 2, 4) << letters << " in " << field;
}

// The shop: no letter lies on an item's picture (an open item's price stands before its Buy
// button), and the close and scroll buttons keep clear of the tabs and the item slots.
TEST(ScreenLayout, ShopWindowPiecesKeepApart) {
    SceneGame game("garden-test");  // money enough, items open
    ASSERT_TRUE(game.Started);
    TGameDriver& driver = *game.Driver;
    driver.Ticks(40);
    ASSERT_TRUE(driver.ClickButton("GardenShopButton"));
    driver.Ticks(60);
    ASSERT_TRUE(driver.ClickButton("ShopTab2"));  // a page with more items than slots
    driver.Ticks(5);
    const std::map<TTextureId, std::string> names = game.TextureNames();
    ASSERT_NE(game.Canvas(), nullptr);
    const std::vector<TDrawCall> calls = RecordOneFrame(driver);
    std::vector<TBox> pictures, letters, tabs, slots;
    TBox close, scroll;
    for (const TDrawCall& c : calls) {
        auto it = names.find(c.Texture);
        if (it == names.end()) continue;
        TBox b;
        b.Add(c.DstX, c.DstY, c.DstX + c.DstW, c.DstY + c.DstH);
        const std::string& n = it->second;
        if (n == "GardenItemIcons") pictures.push_back(b);
        else if (n.rfind("GlobalFont", 0) == 0) letters.push_back(b);
        else if (n.rfind("ShopTab", 0) == 0) tabs.push_back(b);
        else if (n == "ShopSlot") slots.push_back(b);
        else if (n == "ShopCloseButton") close = b;
        else if (n == "ShopScrollDown" || n == "ShopScrollUp") scroll.Add(b.L, b.T, b.R, b.B);
    }
    ASSERT_EQ(pictures.size(), 3u);
    ASSERT_EQ(tabs.size(), 4u);
    ASSERT_FALSE(close.Empty());
    ASSERT_FALSE(scroll.Empty()) << "the page should scroll";
    // (The pictures' boxes are their whole cells: the drawn part lies 4 px inside.)
    for (TBox p : pictures) {
        p.L += 4, p.R -= 4, p.T += 4, p.B -= 4;
        for (const TBox& l : letters) EXPECT_FALSE(p.Overlaps(l)) << "a letter " << l << " on a picture " << p;
    }
    for (const auto& [name, b] : {std::pair{"close", close}, std::pair{"scroll", scroll}}) {
        for (const TBox& t : tabs) EXPECT_FALSE(b.Overlaps(t)) << name << " " << b << " on a tab " << t;
        for (const TBox& sl : slots) EXPECT_FALSE(b.Overlaps(sl)) << name << " " << b << " on a slot " << sl;
    }
}
