// Sizes taken from pictures once the main pictures are in: a button left at its default size
// answers clicks beside its picture and misses part of it.
#include <gtest/gtest.h>

#include "../SpineTestSupport.h"
#include "app/GameDriver.h"
#include "app/UMain.h"
#include "app/frontend/FrontEndParts.h"
#include "app/garden/GardenScreens.h"
#include "app/map/MapScreen.h"
#include "app/story/StoryScreen.h"
#include "core/GeneralRoutines.h"
#include "render/OmegaImageListClass.h"
#include "ui/GameButtonClass.h"
#include "ui/GameConfirmWindowClass.h"

using spine_test::TempDir;

// One button stands for each part, so a part whose sizes were not taken fails under its own label;
// the part's other buttons are not checked here.
TEST(PictureSizes, EveryPartsButtonsTakeTheSizesOfTheirPictures) {
    // Declared before the driver so that it is destroyed after it.
    TempDir save;
    TDriverSetup setup;
    setup.ContentDir = spine_test::BuildContent().string();
    setup.SaveDir = save.Str();
    TGameDriver driver(setup);
    std::string error;
    ASSERT_TRUE(driver.Start(error)) << error;
    TFormMain& f = driver.Form();
    // The flag turns true during ticks; the cap of 600 makes a load that never ends fail at the
    // assertion below instead of hanging.
    for (int i = 0; i < 600 && !f.MainImagesLoaded; ++i) driver.Tick();
    ASSERT_TRUE(f.MainImagesLoaded);

    TOmegaImageList* images = f.OmegaImageList1.get();
    const struct {
        const char* Part;
        const TGameButton* Button;
    } cases[] = {
        {"menu", &f.FrontEnd->Menu.Play},
        {"in-game menu", &f.FrontEnd->InGame.Resume},
        {"options", &f.FrontEnd->Options.Credits},
        {"player list", &f.FrontEnd->Players.New},
        {"question", f.ConfirmWindow->PositiveButton()},
        {"story", &f.StoryScreen->StorySkipButton},
        {"trophies", &f.TrophyScreen->CabinetButton},
        {"garden", &f.Garden->MapGardenButton},
        {"map", &f.MapScreen->MapEnterButton},
        {"casino", f.CasinoSkipButton.get()},
    };
    for (const auto& c : cases) {
        int w = 0, h = 0;
        // The expected size is looked up by the button's own image name, so a redrawn picture
        // needs no new numbers here. A failed lookup ends the whole test, while a wrong width or
        // height lets the remaining parts still be checked.
        ASSERT_TRUE(GetImageTileSize(images, c.Button->ImageName, w, h)) << c.Part << ": " << c.Button->ImageName;
        EXPECT_EQ(c.Button->Width(), w) << c.Part << ": " << c.Button->ImageName;
        EXPECT_EQ(c.Button->Height(), h) << c.Part << ": " << c.Button->ImageName;
    }
}
