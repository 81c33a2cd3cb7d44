// The parts that only add to the look of a screen, seen from the screen: what a player would
// miss if one of them stopped answering its event.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../SpineTestSupport.h"
#include "DriverTestSupport.h"
#include "render/CanvasBackend.h"
#include "render/OmegaImageListClass.h"
#include "render/OmegaScreenClass.h"

using S = TGameSceneValues;
using spine_test::TempDir;

namespace {

struct Game {
    TempDir Save;
    std::unique_ptr<TGameDriver> Driver;
    TNullCanvas* Canvas = nullptr;

    explicit Game(const char* startScene) {
        TDriverSetup setup;
        setup.ContentDir = spine_test::BuildContent().string();
        setup.SaveDir = Save.Str();
        if (startScene) setup.StartScene = startScene;
        Driver = std::make_unique<TGameDriver>(setup);
        std::string error;
        EXPECT_TRUE(Driver->Start(error)) << error;
        Canvas = dynamic_cast<TNullCanvas*>(F().OmegaScreen1->Backend());
        if (Canvas) Canvas->RecordCalls = true;
    }
    TFormMain& F() { return Driver->Form(); }
    bool TickUntil(S scene, int limit) {
        for (int i = 0; i < limit; ++i) {
            Driver->Tick();
            if (F().CurrentScene() == scene && !F().SceneTransition->Active()) return true;
        }
        return false;
    }
    // The last frame's calls of one picture, in one tint.
    std::vector<TDrawCall> Drawn(const std::string& picture, std::uint8_t g, std::uint8_t b) const {
        std::vector<TDrawCall> out;
        const TImageListItem* item = Driver->Form().OmegaImageList1->Find(picture);
        if (!Canvas || !item) return out;
        for (const TDrawCall& c : Canvas->Calls)
            if (c.Texture == item->Texture && c.G == g && c.B == b) out.push_back(c);
        return out;
    }
};

}  // namespace

// The glints on the splash screen's water: thin white crosses, drawn additively, come and go
// over the bottom of the picture while the game loads.
TEST(LookOnlyParts, TheSplashWaterGlints) {
    Game g(nullptr);
    ASSERT_NE(g.Canvas, nullptr);
    for (int i = 0; i < 400 && g.F().CurrentScene() != S::gsSplash; ++i) {
        g.Driver->Click(400, 300);  // past the logos
        g.Driver->Tick();
    }
    ASSERT_EQ(g.F().CurrentScene(), S::gsSplash);
    int frames = 0, glints = 0;
    for (int i = 0; i < 30 && g.F().CurrentScene() == S::gsSplash; ++i) {
        g.Driver->Tick();
        const std::vector<TDrawCall> crosses = g.Drawn("WhiteRect", 255, 240);
        frames += crosses.empty() ? 0 : 1;
        for (const TDrawCall& c : crosses) {
            EXPECT_EQ(c.Blend, 2);
            EXPECT_GE(c.DstY + c.DstH / 2, 458 - 1) << "a glint above the water";
        }
        glints += static_cast<int>(crosses.size()) / 2;
    }
    EXPECT_GE(frames, 20) << "the water glints on most frames of the splash";
    EXPECT_GE(glints, 20);
}

// Fairy dust trails the pointer once the game has moved on from its splash screen: the first
// change of screen after it lights the dust, which then follows every stretch of the
// pointer's way.
TEST(LookOnlyParts, ThePointerTrailsFairyDustAfterTheFirstChangeOfScreen) {
    Game g("gsMenu");
    ASSERT_TRUE(g.TickUntil(S::gsMenu, 200));
    ASSERT_TRUE(driver_test::ClickButtonWhenStill(*g.Driver, "HelpButton", 200));
    ASSERT_TRUE(g.TickUntil(S::gsHelp, 200));
    int near = 0;
    for (int x = 100; x <= 700; x += 30) {
        g.Driver->Move(x, 300);
        g.Driver->Tick();
        for (const TDrawCall& c : g.Drawn("ScreenDustEffect", 250, 215))
            if (std::fabs(c.DstX - x) < 40 && std::fabs(c.DstY - 300) < 40) ++near;
    }
    EXPECT_GE(near, 20) << "sparkles shed along the pointer's way";
}
