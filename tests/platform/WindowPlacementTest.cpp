// The window between starts: the first size fitted to the desktop, the remembered size and
// full-screen state in their own file, and what a damaged file gives.
#include <gtest/gtest.h>

#include <fstream>

#include "../SpineTestSupport.h"
#include "platform/WindowPlacement.h"
#include "play/MonsterBossClass.h"

TEST(WindowPlacement, FirstWindowIsTheLargestWholeMultipleOrTheLargestOfItsShape) {
    struct Case {
        int AvailW, AvailH, W, H;
    };
    const Case cases[] = {
        {1280, 984, 800, 600},     // a 1280 x 1024 desktop under its title bar
        {1920, 1040, 800, 600},    // 1600 x 1200 would not fit under the panel
        {1600, 1200, 1600, 1200},  // exactly two times
        {2560, 1400, 1600, 1200},
        {3840, 2120, 2400, 1800},
        {800, 600, 800, 600},
        {799, 600, 796, 597},      // too small for 800 x 600: the largest 4:3 inside
        {1024, 560, 744, 558},
        {100, 80, 213, 160},       // never below a usable minimum
    };
    for (const Case& c : cases) {
        int w = 0, h = 0;
        FitWindowSize(c.AvailW, c.AvailH, w, h);
        EXPECT_EQ(w, c.W) << c.AvailW << "x" << c.AvailH;
        EXPECT_EQ(h, c.H) << c.AvailW << "x" << c.AvailH;
    }
}

TEST(WindowPlacement, RememberedSizeIsKeptWhileItFitsTheDesktop) {
    TWindowPlacement p{1000, 750, false};
    int w = 0, h = 0;
    ChooseWindowSize(&p, 1920, 1040, w, h);
    EXPECT_EQ(w, 1000);
    EXPECT_EQ(h, 750);
    ChooseWindowSize(&p, 1024, 700, w, h);  // a smaller desktop now: fitted again
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
    ChooseWindowSize(nullptr, 0, 0, w, h);  // nothing known at all
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
}

TEST(WindowPlacement, FileRoundTripAndDamagedFiles) {
    spine_test::TempDir dir;
    const std::string file = (dir.Path / "config" / "Quintavo" / "window.cfg").string();
    TWindowPlacement in{1234, 567, true}, out;
    std::string error;
    ASSERT_TRUE(SaveWindowPlacement(file, in, error)) << error;  // the folders are made
    ASSERT_TRUE(LoadWindowPlacement(file, out));
    EXPECT_EQ(out.Width, 1234);
    EXPECT_EQ(out.Height, 567);
    EXPECT_TRUE(out.FullScreen);

    auto load = [&](const std::string& text, TWindowPlacement& p) {
        std::ofstream(file, std::ios::trunc) << text;
        return LoadWindowPlacement(file, p);
    };
    TWindowPlacement p;
    EXPECT_FALSE(load("", p));
    EXPECT_FALSE(load("width=1000\n", p));                       // no height
    EXPECT_FALSE(load("width=abc\nheight=600\n", p));
    EXPECT_FALSE(load("width=99999999999\nheight=600\n", p));
    EXPECT_FALSE(load("width=20\nheight=600\n", p));             // too small to use
    ASSERT_TRUE(load("# note\r\nsomething else\r\nwidth=900\r\nheight=700\r\nfullscreen=0\r\n", p));
    EXPECT_EQ(p.Width, 900);
    EXPECT_EQ(p.Height, 700);
    EXPECT_FALSE(p.FullScreen);
    EXPECT_FALSE(LoadWindowPlacement((dir.Path / "none.cfg").string(), p));

    // A folder where the file should go: told, not crashed.
    std::filesystem::create_directories(dir.Path / "blocked" / "window.cfg");
    EXPECT_FALSE(SaveWindowPlacement((dir.Path / "blocked" / "window.cfg").string(), in, error));
    EXPECT_FALSE(error.empty());
}
