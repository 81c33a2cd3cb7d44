// The app shell run through the headless driver: start-up, logos, splash and loading, the
// options file, save folders, the single-instance lock and start-up failures.
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>

#include "SpineTestSupport.h"
#include "app/GameDriver.h"
#include "core/BinaryIO.h"
#include "core/FatalError.h"
#include "core/GeneralRoutines.h"
#include "platform/FolderTable.h"
#include "platform/SingleInstance.h"
#include "progress/GameOptionsClass.h"
#include "render/CompanyLogosClass.h"
#include "render/LoadingBarClass.h"
#include "render/OmegaImageListClass.h"
#include "render/PictureFile.h"
#include "render/SplashLogoClass.h"

using spine_test::TempDir;
namespace fs = std::filesystem;

namespace {
struct Game {
    TempDir Content, Save;
    std::unique_ptr<TGameDriver> Driver;
    Game() { spine_test::MakeStartupContent(Content.Path); }
    TGameDriver& Start(TDriverSetup setup = {}) {
        setup.ContentDir = Content.Str();
        if (setup.SaveDir.empty()) setup.SaveDir = Save.Str();
        Driver = std::make_unique<TGameDriver>(setup);
        std::string error;
        EXPECT_TRUE(Driver->Start(error)) << error;
        return *Driver;
    }
    std::string Scene() { return Driver->State().Find("scene")->AsString(); }
    TFormMain& Form() { return Driver->Form(); }
    // Ticks until the scene is reached; the number of ticks taken, or -1.
    int TicksUntil(TGameSceneValues s, int limit) {
        for (int i = 1; i <= limit; ++i) {
            Driver->Tick();
            if (Form().CurrentScene() == s) return i;
        }
        return -1;
    }
};

void WritePng(const fs::path& file, int w, int h) {
    TPicture p;
    p.Resize(w, h);
    ASSERT_TRUE(SavePicturePng(p, file.string()));
}
}  // namespace

TEST(Shell, LogosThenSplashThenLoadingWaitsForTheLogoCue) {
    Game g;
    TGameDriver& d = g.Start();
    EXPECT_EQ(g.Scene(), "gsCompanyLogos");
    // Logo 1 is fully visible on frame 43 and held 750 ms (25 frames, counting that one);
    // logo 2 fades in from frame 67 on, is full on frame 109 and held 950 ms (32 frames).
    const int toSplash = g.TicksUntil(TGameSceneValues::gsSplash, 400);
    EXPECT_EQ(toSplash, 109 + 31);
    TLoadingBar& bar = *g.Form().LoadingBar;
    EXPECT_EQ(bar.ImageCountToLoad(), 3);  // TransDark, TransSpin and the cue
    EXPECT_GT(g.Form().OmegaImageList1->Find("LoadingBarFill")->TileWidth, 0);
    EXPECT_EQ(bar.FillWidth, g.Form().OmegaImageList1->Find("LoadingBarFill")->TileWidth);
    d.Ticks(33);  // the main pictures load on the 33rd splash frame
    EXPECT_NE(g.Form().OmegaImageList1->Find("TransDark"), nullptr);
    EXPECT_TRUE(bar.LoadingMinusOneFinished());
    EXPECT_FALSE(bar.LoadingFinished());
    d.Click(400, 300);  // not done: nothing happens
    int waited = 0;
    while (!bar.LoadingFinished() && waited < 200) {
        d.Tick();
        ++waited;
    }
    EXPECT_TRUE(g.Form().SplashLogo->CueGiven());
    EXPECT_EQ(bar.LoadedCount(), 3);
    EXPECT_EQ(g.Scene(), "gsSplash");
    // No player yet: the click leads through the transition to the first player's name entry.
    d.Click(400, 300);
    EXPECT_TRUE(g.Form().SceneTransition->Active());
    EXPECT_EQ(g.TicksUntil(TGameSceneValues::gsAddInitialPlayer, 40), 20);
    // Leaving the splash removed its pictures and the logos.
    for (const char* gone : {"SplashBG", "CompanyLogo1", "LoadingBarText", "SplashQuintavoLogoBlur"})
        EXPECT_EQ(g.Form().OmegaImageList1->Find(gone), nullptr) << gone;
    EXPECT_NE(g.Form().OmegaImageList1->Find("WhiteRect"), nullptr);
}

TEST(Shell, ClicksDuringTheLogosMoveOn) {
    Game g;
    TGameDriver& d = g.Start();
    TCompanyLogos& logos = *g.Form().CompanyLogos;
    d.Ticks(10);
    d.Click(10, 10);  // during the fade-in: moves on once fully visible
    d.Ticks(32);
    EXPECT_EQ(logos.CurrentLogo(), 1);
    d.Tick();  // alpha passes 254 on the 43rd frame
    EXPECT_EQ(logos.CurrentLogo(), 2);
    d.Ticks(50);
    d.Click(10, 10);  // during the hold: next at once
    d.Tick();
    EXPECT_TRUE(logos.Finished());
    EXPECT_EQ(g.Scene(), "gsSplash");
}

TEST(Shell, ThirdLogoWhenItsFileExists) {
    Game g;
    fs::copy_file(g.Content.Path / "Images/Logo/CompanyLogo1.jpg", g.Content.Path / "Images/Logo/CompanyLogo3.jpg");
    g.Start();
    EXPECT_EQ(g.Form().CompanyLogos->LogoCount(), 3);
    EXPECT_EQ(g.TicksUntil(TGameSceneValues::gsSplash, 400), 140 + 42 + 6);  // 200 ms: 7 frames
}

TEST(Shell, EmptyImagesFolderFinishesAtTheCue) {
    Game g;
    fs::remove(g.Content.Path / "Images/TransDark.png");
    fs::remove(g.Content.Path / "Images/TransSpin.png");
    TGameDriver& d = g.Start();
    EXPECT_EQ(g.Form().LoadingBar->ImageCountToLoad(), 1);
    g.TicksUntil(TGameSceneValues::gsSplash, 400);
    int n = 0;
    while (!g.Form().LoadingBar->LoadingFinished() && n < 300) {
        d.Tick();
        ++n;
    }
    EXPECT_TRUE(g.Form().LoadingBar->LoadingFinished());
    EXPECT_TRUE(g.Form().SplashLogo->CueGiven());
}

TEST(Shell, CatalogueGridsSplitLoadedPicturesAndLateImagesLoadOnce) {
    Game g;
    WritePng(g.Content.Path / "Images/Lockers.png", 150, 150);
    WritePng(g.Content.Path / "Images/Plain.png", 30, 20);
    fs::create_directories(g.Content.Path / "Images/LateLoad");
    TPicture bg;
    bg.Resize(8, 6);
    ASSERT_TRUE(SavePicturePng(bg, (g.Content.Path / "Images/LateLoad/MapLevelBG.png").string()));
    TDriverSetup setup;
    setup.StartScene = "gsMap";
    g.Start(setup);
    TOmegaImageList& images = *g.Form().OmegaImageList1;
    int w, h;
    ASSERT_TRUE(GetImageTileSize(&images, "Lockers", w, h));
    EXPECT_EQ(w, 50);
    EXPECT_EQ(h, 50);
    ASSERT_TRUE(GetImageTileSize(&images, "Plain", w, h));
    EXPECT_EQ(w, 30);
    EXPECT_EQ(h, 20);
    g.Form().DrawLateImage("MapLevelBG", 0, 0, false);
    const TImageListItem* first = images.Find("MapLevelBG");
    ASSERT_NE(first, nullptr);
    g.Form().DrawLateImage("MapLevelBG", 0, 0, false);
    EXPECT_EQ(images.Find("MapLevelBG"), first);
    g.Form().DrawLateImage("NoSuchBackground", 0, 0, true);  // draws nothing, no failure
    // Leaving the map removes its background.
    g.Form().SetScene(TGameSceneValues::gsMenu);
    EXPECT_EQ(images.Find("MapLevelBG"), nullptr);
}

TEST(Shell, StartLevelSkipsTheIntroWithAFirstPlayer) {
    Game g;
    TDriverSetup setup;
    setup.HasStartLevel = true;
    setup.StartIsland = 2;
    setup.StartLevel = 7;
    // The level itself comes from the generated campaign.
    fs::create_directories(g.Content.Path / "Levels");
    fs::copy_file(fs::path(QUINTAVO_BUILD_DIR) / "Levels" / "2-07.fll", g.Content.Path / "Levels" / "2-07.fll");
    TGameDriver& d = g.Start(setup);
    d.Tick();
    TJson s = d.State();
    EXPECT_EQ(s.Find("scene")->AsString(), "gsObjectiveInfo");  // the level opens with its objective
    EXPECT_EQ(s.Find("player")->AsString(), "PLAYER");
    EXPECT_EQ(s.Find("island")->AsNumber(), 2);
    EXPECT_EQ(s.Find("level")->AsNumber(), 7);
    for (const char* key : {"tick", "transition_active", "players", "objective", "level_score", "total_score", "money",
                            "paused", "level_over", "board", "objective_progress", "images", "buttons", "checkboxes"})
        EXPECT_NE(s.Find(key), nullptr) << key;
}

TEST(Shell, StateHooksAndUnknownStartScenes) {
    Game g;
    TGameDriver& d = g.Start();
    const TSubscription money = g.Form().WriteState.Subscribe("Test", 1000, [](TJson& s) { s["money"] = 12; });
    EXPECT_EQ(d.State().Find("money")->AsNumber(), 12);

    Game h;
    TDriverSetup setup;
    setup.ContentDir = h.Content.Str();
    setup.SaveDir = h.Save.Str();
    setup.StartScene = "nowhere";
    TGameDriver bad(setup);
    std::string error;
    EXPECT_FALSE(bad.Start(error));
    EXPECT_NE(error.find("nowhere"), std::string::npos);
}

TEST(Shell, OptionsFileIsCreatedReadAndReplacedWhenShort) {
    Game g;
    TGameDriver& d = g.Start();
    const std::string file = g.Save.Str() + "Options.dat";
    // An empty folder gets its default files once the first frame is shown, not before.
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(fs::exists(g.Save.Path / "HighScores.dat"));
    d.Tick();
    EXPECT_TRUE(fs::is_regular_file(g.Save.Path / "HighScores.dat"));
    TBytes bytes;
    ASSERT_TRUE(ReadFileBytes(file, bytes));
    EXPECT_EQ(bytes, (TBytes{1, 1, 0, 0, 80, 0, 0, 0, 70, 0, 0, 0, 1, 1, 0, 1}));
    // Changes are written at the end.
    g.Form().GameOptions->MusicVolume = 33;
    g.Form().GameOptions->ExtraEffects = false;
    d.Close();
    ASSERT_TRUE(ReadFileBytes(file, bytes));
    EXPECT_EQ(bytes[8], 33);
    EXPECT_EQ(bytes[15], 0);
    // Read back at the next start, and applied.
    g.Driver.reset();
    g.Start();
    EXPECT_EQ(g.Form().GameOptions->MusicVolume, 33);
    EXPECT_TRUE(ReducedEffects);
    g.Driver->Close();
    g.Driver.reset();
    // A short file gives the defaults and is written anew.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "abc";
    g.Start();
    EXPECT_EQ(g.Form().GameOptions->MusicVolume, 70);
    ASSERT_TRUE(ReadFileBytes(file, bytes));
    EXPECT_EQ(bytes.size(), 16u);
}

TEST(Shell, UnusableNamesFileMovesSavingToANumberedSubfolder) {
    Game g;
    fs::create_directories(g.Save.Path / "Names.dat");  // cannot be opened for writing, even as root
    g.Start().Tick();
    EXPECT_EQ(g.Form().Folders.SaveFolder, g.Save.Str() + "1/");
    EXPECT_TRUE(fs::is_regular_file(g.Save.Path / "1/Options.dat"));
    EXPECT_FALSE(fs::exists(g.Save.Path / "Options.dat"));
    // The next folder when "1/" is not usable either.
    fs::create_directories(g.Save.Path / "2");
    fs::create_directories(g.Save.Path / "1/x");
    fs::remove(g.Save.Path / "1/Options.dat");
    fs::remove(g.Save.Path / "1/Names.dat");  // the player list created it empty
    fs::create_directories(g.Save.Path / "1/Names.dat");
    int error = -1;
    EXPECT_EQ(ChooseWritableSaveFolder(g.Save.Str(), &error), g.Save.Str() + "2/");
    EXPECT_EQ(error, 0);  // the folder taken passed its check
    EXPECT_TRUE(IsSaveFolderUsable(g.Save.Str() + "2/"));
    // A folder that is not there stays, with its reason.
    EXPECT_EQ(ChooseWritableSaveFolder(g.Save.Str() + "gone/", &error), g.Save.Str() + "gone/");
    EXPECT_EQ(error, ENOENT);
}

TEST(Shell, StartupFailuresEndBeforeAnySaveFile) {
    struct Case {
        const char* What;
        void (*Break)(const fs::path& content);
    } cases[] = {
        {"no splash folder", [](const fs::path& c) { fs::remove_all(c / "Images/Splash"); }},
        {"no logo picture", [](const fs::path& c) { fs::remove(c / "Images/Logo/WhiteRect.jpg"); }},
        {"no splash picture", [](const fs::path& c) { fs::remove(c / "Images/Splash/LoadingBarFill.png"); }},
        {"broken logo", [](const fs::path& c) { std::ofstream(c / "Images/Logo/CompanyLogo2.jpg") << "oops"; }},
    };
    for (const Case& c : cases) {
        Game g;
        c.Break(g.Content.Path);
        TDriverSetup setup;
        setup.ContentDir = g.Content.Str();
        setup.SaveDir = g.Save.Str();
        TGameDriver d(setup);
        std::string error;
        EXPECT_THROW(d.Start(error), TFatalError) << c.What;
        EXPECT_FALSE(fs::exists(g.Save.Path / "Options.dat")) << c.What;
    }
}

TEST(Shell, OneGamePerSaveFolder) {
    TempDir a, b;
    TSingleInstanceLock first, second, other;
    ASSERT_TRUE(first.Acquire(a.Str()));
    EXPECT_FALSE(second.Acquire(a.Str()));
    EXPECT_TRUE(other.Acquire(b.Str()));
    first.Release();
    EXPECT_TRUE(second.Acquire(a.Str()));
}

TEST(Shell, StartupDialogOnNewerSystemsOnly) {
    for (bool newer : {false, true}) {
        Game g;
        int asked = 0;
        TDriverSetup setup;
        setup.IsNewerWindows = [newer] { return newer; };
        setup.StartupDialog = [&asked] {
            ++asked;
            return true;  // "Run in windowed mode"
        };
        g.Start(setup);
        EXPECT_EQ(asked, newer ? 1 : 0);
        EXPECT_EQ(g.Form().IsNewerWindows, newer);
        EXPECT_EQ(g.Form().WindowedOnly, newer);
        EXPECT_EQ(ReducedEffects, !g.Form().GameOptions->ExtraEffects);
        // The first-run effects follow the system: reduced on the newer ones.
        EXPECT_EQ(g.Form().GameOptions->ExtraEffects, !newer);
    }
}
