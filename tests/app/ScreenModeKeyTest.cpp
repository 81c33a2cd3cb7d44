// Alt+Enter and F11 (the driver's key "F11") between a window and full screen in every scene,
// with the options' box following; a --windowed game keeps to its window and says so.
#include <gtest/gtest.h>

#include "../SpineTestSupport.h"
#include "app/frontend/FrontEndParts.h"
#include "app/GameDriver.h"
#include "progress/GameOptionsClass.h"
#include "render/OmegaScreenClass.h"
#include "ui/GameCheckBoxClass.h"

using S = TGameSceneValues;

namespace {
struct Game {
    spine_test::TempDir Save;
    std::unique_ptr<TGameDriver> Driver;
    explicit Game(bool windowedOnly, bool level = false) {
        TDriverSetup setup;
        setup.ContentDir = spine_test::BuildContent().string();
        setup.SaveDir = Save.Str();
        setup.StartScene = level ? "" : "gsMenu";
        setup.HasStartLevel = level;
        setup.StartIsland = setup.StartLevel = 1;
        setup.WindowedOnly = windowedOnly;
        Driver = std::make_unique<TGameDriver>(setup);
        std::string error;
        EXPECT_TRUE(Driver->Start(error)) << error;
        Driver->Tick();
    }
    TFormMain& F() { return Driver->Form(); }
    bool Full() { return F().OmegaScreen1->FullScreen; }
    void OpenOptions() {
        for (int i = 0; i < 60 && !Driver->ClickButton("OptionsButton"); ++i) Driver->Tick();
        Driver->Ticks(15);  // the window stands
    }
    const TJson* FullScreenBox() {
        State = F().StateJson(0);
        const TJson* boxes = State.Find("checkboxes");
        for (std::size_t i = 0; boxes && i < boxes->Size(); ++i)
            if (boxes->At(i).Find("name")->AsString() == "CheckBoxFullscreen") return &boxes->At(i);
        return nullptr;
    }
    TJson State;
};
}  // namespace

TEST(ScreenModeKey, TogglesInEveryScreenAndTheOptionsBoxFollows) {
    Game g(false);
    ASSERT_FALSE(g.Full());
    g.Driver->Key("F11");
    EXPECT_TRUE(g.Full());
    EXPECT_TRUE(g.F().GameOptions->FullScreen);  // remembered as the option
    g.OpenOptions();
    ASSERT_EQ(g.F().CurrentScene(), S::gsOptions);
    TGameCheckBox& box = g.F().FrontEnd->Options.FullScreen;
    EXPECT_TRUE(box.Checked);
    g.Driver->Key("F11");
    EXPECT_FALSE(g.Full());
    EXPECT_FALSE(box.Checked);
    // OK keeps what the key chose: no screen-mode question, back to the menu.
    ASSERT_TRUE(g.Driver->ClickButton("WindowOKButton"));
    for (int i = 0; i < 60 && g.F().CurrentScene() != S::gsMenu; ++i) g.Driver->Tick();
    EXPECT_EQ(g.F().CurrentScene(), S::gsMenu);
    EXPECT_FALSE(g.Full());
    EXPECT_FALSE(g.F().GameOptions->FullScreen);

    Game level(false, true);
    for (int i = 0; i < 400 && level.F().CurrentScene() != S::gsMainGame; ++i) level.Driver->Tick();
    ASSERT_EQ(level.F().CurrentScene(), S::gsMainGame);
    level.Driver->Key("F11");
    EXPECT_TRUE(level.Full());
    EXPECT_EQ(level.F().CurrentScene(), S::gsMainGame);  // the level goes on
    level.Driver->Key("F11");
    EXPECT_FALSE(level.Full());
}

TEST(ScreenModeKey, WindowedRunKeepsToItsWindowWithTheBoxDisabled) {
    Game g(true);
    g.F().GameOptions->FullScreen = true;  // what an earlier full-screen game left
    g.Driver->Key("F11");
    EXPECT_FALSE(g.Full());
    EXPECT_TRUE(g.F().GameOptions->FullScreen);
    g.OpenOptions();
    const TJson* box = g.FullScreenBox();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->Find("enabled")->AsBool());
    EXPECT_TRUE(box->Find("checked")->AsBool());  // the option as it stands, for later starts
    TGameCheckBox& b = g.F().FrontEnd->Options.FullScreen;
    g.Driver->Click(b.Left + 5, b.Top + 5);
    EXPECT_TRUE(b.Checked);  // a click does nothing
    ASSERT_TRUE(g.Driver->ClickButton("WindowOKButton"));
    for (int i = 0; i < 60 && g.F().CurrentScene() != S::gsMenu; ++i) g.Driver->Tick();
    EXPECT_EQ(g.F().CurrentScene(), S::gsMenu);  // no question about a mode it cannot enter
    EXPECT_FALSE(g.Full());
}
