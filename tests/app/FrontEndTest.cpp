// The front end played through the headless driver on the generated content: the first
// player's path, the profile questions at Play, the player list, the options, the extras page
// and the in-game menu.
#include <gtest/gtest.h>

#include <fstream>

#include "../SpineTestSupport.h"
#include "DriverTestSupport.h"
#include "app/frontend/FrontEndParts.h"
#include "app/GameDriver.h"
#include "app/SceneTransitionClass.h"
#include "audio/MusicBoxClass.h"
#include "audio/SFXPlayerClass.h"
#include "board/BoardSessionClass.h"
#include "core/BinaryIO.h"
#include "core/GeneralRoutines.h"
#include "platform/OpenLink.h"
#include "play/LevelSessionClass.h"
#include "play/MonsterBossClass.h"
#include "progress/GameOptionsClass.h"
#include "progress/HighScoresClass.h"
#include "progress/NameListClass.h"
#include "render/LoadingBarClass.h"
#include "render/OmegaImageListClass.h"
#include "render/OmegaScreenClass.h"
#include "story/CreditLinesClass.h"
#include "story/HelpPagesClass.h"
#include "ui/GameCheckBoxClass.h"
#include "ui/GameConfirmWindowClass.h"
#include "ui/GameMenuWindowClass.h"

using spine_test::TempDir;
namespace fs = std::filesystem;
using S = TGameSceneValues;

namespace {

using driver_test::NamesFile;
using driver_test::WriteFile;

// A content tree that shares the generated pictures, sounds and levels and has its own texts.
struct FrontGame {
    TempDir Content, Save;
    std::unique_ptr<TGameDriver> Driver;

    FrontGame() {
        const fs::path build = spine_test::BuildContent();
        for (const char* d : {"Images", "Levels", "Sounds", "Music", "Extras"})
            fs::create_directory_symlink(build / d, Content.Path / d);
        fs::copy(build / "Texts", Content.Path / "Texts", fs::copy_options::recursive);
    }
    TGameDriver& Start(const std::string& scene = "", bool level = false) {
        TDriverSetup setup;
        setup.ContentDir = Content.Str();
        setup.SaveDir = Save.Str();
        setup.StartScene = scene;
        setup.HasStartLevel = level;
        setup.StartIsland = setup.StartLevel = 1;
        Driver = std::make_unique<TGameDriver>(setup);
        std::string error;
        EXPECT_TRUE(Driver->Start(error)) << error;
        Driver->Tick();
        return *Driver;
    }
    TFormMain& Form() { return Driver->Form(); }
    S Scene() { return Form().CurrentScene(); }
    // Ticks until the scene is reached and the screen takes clicks again; false after limit.
    bool Reach(S s, int limit = 120) {
        for (int i = 0; i < limit; ++i) {
            if (Scene() == s && !Form().SceneTransition->IsBlockingInput()) {
                Driver->Tick();
                return true;
            }
            Driver->Tick();
        }
        return false;
    }
    // Clicks a button by its picture once it stands still (windows slide in first).
    bool Button(const std::string& name, int limit = 60) {
        return driver_test::ClickButtonWhenStill(*Driver, name, limit);
    }
    bool Confirm(TConfirmKind kind, const std::string& button) {
        if (Scene() != S::gsConfirmWindow || Form().ConfirmWindow->Kind() != static_cast<std::uint8_t>(kind))
            return false;
        return Button(button);
    }
    std::vector<std::string> ButtonNames() {
        std::vector<std::string> out;
        for (const TVisibleControl& c : Form().LastVisibleControls.Buttons) out.push_back(c.Name);
        return out;
    }
    const TVisibleControl* Visible(const std::string& name) {
        return Form().LastVisibleControls.FindEnabledButton(name);
    }
    TBytes SaveFile(const std::string& name) {
        TBytes data;
        ReadFileBytes((Save.Path / name).string(), data);
        return data;
    }
    void Player(const std::string& name, TBytes sav) {
        WriteFile(Save.Path / "Names.dat", NamesFile({name}));
        WriteFile(Save.Path / (name + ".sav"), sav);
    }
};

TBytes ProgressBytes(std::size_t size, std::uint8_t relaxed, bool storySeen) {
    TSavedProgress p = TSavedProgress::NewProfile();
    p.TotalScore = 4321;
    p.RelaxedModeChoice = relaxed;
    p.StoryIntroShown = storySeen;
    TBytes b = p.ToBytes();
    b.resize(size, 0);
    return b;
}

}  // namespace

// Logos clicked through, then the splash once it has loaded: the first player's name entry.
void ToFirstNameEntry(FrontGame& g) {
    TGameDriver& d = g.Start();
    for (int i = 0; i < 200 && g.Scene() == S::gsCompanyLogos; ++i) {
        d.Click(400, 300);
        d.Tick();
    }
    ASSERT_EQ(g.Scene(), S::gsSplash);
    for (int i = 0; i < 400 && !g.Form().LoadingBar->LoadingFinished(); ++i) d.Tick();
    d.Click(400, 300);
    ASSERT_TRUE(g.Reach(S::gsAddInitialPlayer));
}

TEST(FrontEnd, FirstNameEntryLeftEmptyMakesTheDefaultPlayer) {
    FrontGame g;
    ToFirstNameEntry(g);
    ASSERT_TRUE(g.Button("WindowOKButton"));
    ASSERT_TRUE(g.Reach(S::gsMenu));
    EXPECT_EQ(g.Form().NameList->Name(1), "PLAYER");
    EXPECT_TRUE(g.Form().ProgressLoaded);
}

TEST(FrontEnd, FirstPlayersPathLeavesEveryFileInPlace) {
    FrontGame g;
    ToFirstNameEntry(g);
    TGameDriver& d = *g.Driver;
    EXPECT_FALSE(g.Form().FrontEnd->Players.EntryCancel.Enabled);
    d.Type("  kim lee ");
    ASSERT_TRUE(g.Button("WindowOKButton"));
    ASSERT_TRUE(g.Reach(S::gsMenu));
    EXPECT_EQ(d.State().Find("player")->AsString(), "KIM LEE");
    ASSERT_NE(d.State().Find("profile"), nullptr) << "the state file tells the loaded profile";
    EXPECT_EQ(d.State().Find("profile")->Find("loaded_player")->AsString(), "KIM LEE");

    // Options: music off (silent at once), sound down by 20, OK saves them.
    ASSERT_TRUE(g.Button("OptionsButton"));
    ASSERT_EQ(g.Scene(), S::gsOptions);
    const TGameCheckBox& music = g.Form().FrontEnd->Options.Music;
    d.Ticks(15);  // the window stands
    d.Click(music.Left + music.Width / 2, music.Top + music.Height / 2);
    EXPECT_FALSE(music.Checked);
    EXPECT_EQ(g.Form().MusicBox->Volume(), 0);
    ASSERT_TRUE(g.Button("VolumeMinusButton"));
    ASSERT_TRUE(g.Button("VolumeMinusButton"));
    EXPECT_EQ(g.Form().SFXPlayer->Volume(), 60);
    ASSERT_TRUE(g.Button("WindowOKButton"));
    ASSERT_TRUE(g.Reach(S::gsMenu));

    ASSERT_TRUE(g.Button("HighScoresButton"));
    ASSERT_TRUE(g.Button("WindowOKButton"));
    ASSERT_TRUE(g.Reach(S::gsMenu));
    ASSERT_TRUE(g.Button("OptionsButton"));
    ASSERT_TRUE(g.Button("CreditsButton"));
    ASSERT_EQ(g.Scene(), S::gsCredits);
    d.Ticks(60);
    EXPECT_GT(g.Form().CreditLines->ActiveCount(), 1);
    ASSERT_TRUE(g.Button("WindowDoneButton"));
    ASSERT_TRUE(g.Reach(S::gsMenu));
    ASSERT_TRUE(g.Button("HelpButton"));
    ASSERT_TRUE(g.Reach(S::gsHelp));
    EXPECT_NE(g.Form().OmegaImageList1->Find("Help1"), nullptr);
    ASSERT_TRUE(g.Button("HelpNextButton"));
    EXPECT_EQ(g.Form().HelpPages->PageIdx(), 2);
    ASSERT_NE(d.State().Find("front_end"), nullptr) << "the state file tells the help page";
    EXPECT_EQ(d.State().Find("front_end")->Find("help_page")->AsNumber(), 2);
    ASSERT_TRUE(g.Button("WindowDoneButton"));
    ASSERT_TRUE(g.Reach(S::gsMenu));
    EXPECT_EQ(g.Form().OmegaImageList1->Find("Help1"), nullptr);
    ASSERT_TRUE(g.Button("ExtrasButton"));
    ASSERT_TRUE(g.Reach(S::gsExtras));
    ASSERT_TRUE(g.Button("WindowDoneButton"));
    ASSERT_TRUE(g.Reach(S::gsMenu));
    ASSERT_TRUE(g.Button("ExitButton"));
    ASSERT_TRUE(g.Confirm(TConfirmKind::ckExitGame, "WindowOKButton"));
    for (int i = 0; i < 40 && !d.Closed(); ++i) d.Tick();
    ASSERT_TRUE(d.Closed());

    const TBytes names = g.SaveFile("Names.dat");
    ASSERT_EQ(names.size(), 102u);
    EXPECT_EQ(TByteReader(names).ShortString(0, 16), "KIM LEE");
    EXPECT_EQ(names[17], 0);
    const TBytes options = g.SaveFile("Options.dat");
    ASSERT_EQ(options.size(), 16u);
    EXPECT_EQ(options[1], 0);                       // music off
    EXPECT_EQ(TByteReader(options).I32(4), 60);     // sound volume
    EXPECT_EQ(g.SaveFile("HighScores.dat").size(), 1300u);
    // A fresh profile saved at once is exactly the new profile.
    EXPECT_EQ(g.SaveFile("KIM LEE.sav"), TSavedProgress::NewProfile().ToBytes());
    EXPECT_EQ(g.Form().DefaultProgress, TSavedProgress::NewProfile());
}

// A damaged profile with no backup, found at start-up or when the player is chosen from the
// list: the player is told at once, naming the copy kept aside, before anything of theirs is
// written; Play then starts from the beginning without asking again.
TEST(FrontEnd, ADamagedProfileIsToldWhenFoundAndPlayStartsAnewWithoutAskingAgain) {
    const TBytes damaged = ProgressBytes(1359, 0, false);
    for (const bool chosen : {false, true}) {
        SCOPED_TRACE(chosen ? "chosen from the list" : "at start-up");
        FrontGame g;
        WriteFile(g.Save.Path / "Names.dat", NamesFile(chosen ? std::vector<std::string>{"ANN", "ROY"}
                                                              : std::vector<std::string>{"ROY"}));
        if (chosen) WriteFile(g.Save.Path / "ANN.sav", ProgressBytes(1360, 2, true));
        WriteFile(g.Save.Path / "ROY.sav", damaged);
        if (!chosen) WriteFile(g.Save.Path / "ROY.sav.bak", TBytes(200, 7));  // a backup no better
        TGameDriver& d = g.Start("gsMenu");
        if (chosen) {
            ASSERT_TRUE(g.Reach(S::gsMenu));
            ASSERT_TRUE(g.Button("ChangePlayerLink"));
            ASSERT_TRUE(g.Reach(S::gsPlayerSelect));
            const TNameList& list = *g.Form().NameList;
            for (int i = 0; i < 60 && g.Form().FrontEnd->Players.ListWindow.State() != TGameMenuWindow::TState::Shown;
                 ++i)
                d.Tick();
            d.Click(list.Left + 20, list.Top + list.VertGap + 5);  // the second name
            ASSERT_EQ(list.CurrentName(), "ROY");
            ASSERT_TRUE(g.Button("WindowOKButton"));
        }
        for (int i = 0; i < 150 && g.Scene() != S::gsConfirmWindow; ++i) d.Tick();
        ASSERT_EQ(g.Scene(), S::gsConfirmWindow);
        ASSERT_EQ(g.Form().ConfirmWindow->Kind(), static_cast<std::uint8_t>(TConfirmKind::ckFileDamaged));
        EXPECT_EQ(g.Form().ConfirmWindow->Title(), "Profile Corrupted");
        EXPECT_EQ(g.Form().ConfirmWindow->Line2(), "It is kept as ROY.sav.damaged.");
        // Told before anything was written: the damaged bytes are whole aside, nothing in their place.
        EXPECT_EQ(g.SaveFile("ROY.sav.damaged"), damaged);
        EXPECT_FALSE(fs::exists(g.Save.Path / "ROY.sav"));
        if (!chosen) {
            EXPECT_EQ(g.SaveFile("ROY.sav.bak.damaged"), TBytes(200, 7));
        }
        ASSERT_TRUE(g.Button("WindowOKButton"));
        ASSERT_TRUE(g.Reach(S::gsMenu));
        EXPECT_EQ(g.Form().LoadedPlayerName, "ROY");
        // Told once: Play goes on to the new profile's relaxed-mode question.
        ASSERT_TRUE(g.Button("PlayButton"));
        for (int i = 0; i < 30 && g.Scene() != S::gsConfirmWindow; ++i) d.Tick();
        ASSERT_TRUE(g.Confirm(TConfirmKind::ckRelaxedMode, "WindowYesButton"));
        for (int i = 0; i < 30 && g.Scene() == S::gsConfirmWindow; ++i) d.Tick();
        EXPECT_EQ(g.Form().RelaxedMode, TRelaxedMode::rmYes);
        ASSERT_TRUE(g.Reach(S::gsStory));  // a new profile sees the opening story first
        d.Close();
        const TBytes sav = g.SaveFile("ROY.sav");
        ASSERT_EQ(sav.size(), 1360u);
        EXPECT_EQ(sav[1359], 1);
        EXPECT_EQ(TByteReader(sav).I32(600), 0);  // the game goes on from the defaults...
        // ...and the damaged file is kept whole beside it.
        EXPECT_EQ(g.SaveFile("ROY.sav.damaged"), damaged);
    }
}

TEST(FrontEnd, AWholeOrLongerProfileLoadsAndPlayGoesStraightOn) {
    struct Case {
        std::size_t Size;
        bool StorySeen;
        S Target;
    } cases[] = {{1360, true, S::gsMap}, {1361, false, S::gsStory}};
    for (const Case& c : cases) {
        FrontGame g;
        g.Player("ROY", ProgressBytes(c.Size, 2, c.StorySeen));
        TGameDriver& d = g.Start("gsMenu");
        EXPECT_FALSE(g.Form().ProgressCorrupted) << c.Size;
        EXPECT_EQ(d.State().Find("total_score")->AsNumber(), 4321);
        ASSERT_TRUE(g.Button("PlayButton"));
        EXPECT_NE(g.Scene(), S::gsConfirmWindow) << c.Size;
        EXPECT_EQ(g.Form().RelaxedMode, TRelaxedMode::rmNo);
        EXPECT_TRUE(g.Reach(c.Target)) << c.Size;
    }
}

TEST(FrontEnd, DeletingTheSelectedThirdOfFivePlayersRemovesTheirFiles) {
    FrontGame g;
    WriteFile(g.Save.Path / "Names.dat", NamesFile({"ANN", "BEN", "CY", "DOT", "ED"}));
    for (const char* f : {"BEN.sav", "CY.sav", "CY.bmp", "DOT.sav"}) WriteFile(g.Save.Path / f, TBytes(1360, 0));
    TGameDriver& d = g.Start("gsMenu");
    ASSERT_TRUE(g.Button("ChangePlayerLink"));
    ASSERT_EQ(g.Scene(), S::gsPlayerSelect);
    ASSERT_TRUE(g.Button("NameListDeleteButton"));  // clickable once the window stands
    ASSERT_TRUE(g.Confirm(TConfirmKind::ckDeletePlayer, "WindowNoButton"));
    ASSERT_TRUE(g.Reach(S::gsPlayerSelect));
    const TNameList& list = *g.Form().NameList;
    d.Click(list.Left + 20, list.Top + 2 * list.VertGap + 5);  // the third name
    ASSERT_EQ(list.ItemIndex(), 3);
    ASSERT_TRUE(g.Button("NameListDeleteButton"));
    ASSERT_TRUE(g.Confirm(TConfirmKind::ckDeletePlayer, "WindowYesButton"));
    ASSERT_TRUE(g.Reach(S::gsPlayerSelect));
    EXPECT_EQ(list.CurrentName(), "DOT");
    EXPECT_EQ(list.Name(4), "ED");
    EXPECT_EQ(list.Name(5), "");
    EXPECT_FALSE(fs::exists(g.Save.Path / "CY.sav"));
    EXPECT_FALSE(fs::exists(g.Save.Path / "CY.bmp"));
    EXPECT_TRUE(fs::exists(g.Save.Path / "BEN.sav"));
    EXPECT_TRUE(fs::exists(g.Save.Path / "DOT.sav"));
    // OK with another player: through the transition to the menu, that player's progress loaded.
    ASSERT_TRUE(g.Button("WindowOKButton"));
    ASSERT_TRUE(g.Reach(S::gsMenu));
    EXPECT_EQ(g.Form().LoadedPlayerName, "DOT");
    EXPECT_EQ(g.Form().GameOptions->PlayerIndex, 3);
}

TEST(FrontEnd, ATakenNameIsReportedAndReservedNamesSwitchTestModes) {
    FrontGame g;
    std::vector<std::string> sounds;
    TGameDriver& d = g.Start("gsMenu");  // with the default player
    SetSoundSink([&sounds](const std::string& s) { sounds.push_back(s); });
    ASSERT_TRUE(g.Button("ChangePlayerLink"));
    ASSERT_TRUE(g.Button("NameListNewButton"));
    ASSERT_EQ(g.Scene(), S::gsAddPlayer);
    EXPECT_FALSE(g.Form().FrontEnd->Players.EntryOK.Enabled);
    d.Type("  jane ");
    ASSERT_TRUE(g.Button("WindowOKButton"));
    ASSERT_TRUE(g.Reach(S::gsPlayerSelect));
    EXPECT_EQ(g.Form().NameList->Name(2), "JANE");
    ASSERT_TRUE(g.Button("NameListNewButton"));
    d.Type("jane");
    d.Key("RETURN");
    for (int i = 0; i < 30 && g.Scene() != S::gsConfirmWindow; ++i) d.Tick();
    ASSERT_TRUE(g.Confirm(TConfirmKind::ckNameEntry, "WindowOKButton"));
    for (int i = 0; i < 30 && g.Scene() != S::gsAddPlayer; ++i) d.Tick();
    ASSERT_EQ(g.Scene(), S::gsAddPlayer);  // typing again
    d.Type("brisk stage");
    ASSERT_TRUE(g.Button("WindowOKButton"));
    ASSERT_TRUE(g.Reach(S::gsPlayerSelect));
    EXPECT_TRUE(g.Form().MinimalTargetsTestMode);
    EXPECT_EQ(g.Form().NameList->Count(), 2);
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "NotifyHigh"), sounds.end());
    SetSoundSink(nullptr);
}

TEST(FrontEnd, ANamesFileWithABadNameKeepsTheOthers) {
    FrontGame g;
    TBytes names = NamesFile({"ANN", "", "BEN"});
    const std::string bad = "../../X";
    names[17] = static_cast<std::uint8_t>(bad.size());
    std::copy(bad.begin(), bad.end(), names.begin() + 18);
    WriteFile(g.Save.Path / "Names.dat", names);
    TGameDriver& d = g.Start("gsMenu");
    const TJson state = d.State();
    const TJson* players = state.Find("players");
    ASSERT_NE(players, nullptr);
    ASSERT_EQ(players->Size(), 2u);
    EXPECT_EQ(players->At(0).AsString(), "ANN");
    EXPECT_EQ(players->At(1).AsString(), "BEN");
}

TEST(FrontEnd, ExtrasButtonAndLinksFollowTheLinksFile) {
    struct Case {
        const char* File;
        bool Offered;
    } cases[] = {{"Extras/HowToPlay.html\nExtras/About.html\n", true}, {"\nExtras/About.html\n", false}};
    for (const Case& c : cases) {
        FrontGame g;
        std::ofstream(g.Content.Path / "Texts/ExtrasURL.txt", std::ios::trunc) << c.File;
        std::vector<std::string> opened;
        SetLinkOpener([&opened](const std::string& a) {
            opened.push_back(a);
            return false;  // a failing browser changes nothing
        });
        TGameDriver& d = g.Start("gsMenu");
        d.Ticks(30);
        const std::vector<std::string> buttons = g.ButtonNames();
        EXPECT_EQ(std::count(buttons.begin(), buttons.end(), "ExtrasButton"), c.Offered ? 1 : 0) << c.File;
        ASSERT_NE(g.Visible("ExitButton"), nullptr);
        EXPECT_EQ(g.Visible("ExitButton")->Rect.Left, -2 + (c.Offered ? 696 : 596));
        if (c.Offered) {
            ASSERT_TRUE(g.Button("ExtrasButton"));
            ASSERT_TRUE(g.Reach(S::gsExtras));
            ASSERT_TRUE(g.Button("ExtrasReadButton"));
            ASSERT_EQ(opened.size(), 1u);
            const std::string page = fs::weakly_canonical(g.Content.Path / "Extras/HowToPlay.html").string();
            EXPECT_EQ(opened[0], "file://" + page);
            EXPECT_EQ(g.Scene(), S::gsExtras);
        }
        SetLinkOpener(nullptr);
    }
}

TEST(FrontEnd, OptionsVolumesAreHeardAtOnceAndCancelledScreenModeFlipsBack) {
    FrontGame g;
    TGameDriver& d = g.Start("gsMenu");
    TOptionsParts& o = g.Form().FrontEnd->Options;
    const bool screen = g.Form().OmegaScreen1->FullScreen;
    g.Form().GameOptions->FullScreen = screen;
    ASSERT_TRUE(g.Button("OptionsButton"));
    d.Ticks(15);  // the window stands
    // Sound to 0 with its buttons: still checked, silent.
    ASSERT_EQ(g.Scene(), S::gsOptions);
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(g.Button("VolumeMinusButton"));
    EXPECT_TRUE(o.Sound.Checked);
    EXPECT_EQ(o.SoundBar.Position(), 0);
    EXPECT_EQ(g.Form().SFXPlayer->Volume(), 0);
    // Full screen flipped: OK asks, Cancel flips the option back and the screen stays.
    d.Click(o.FullScreen.Left + 5, o.FullScreen.Top + 5);
    ASSERT_EQ(o.FullScreen.Checked, !screen);
    ASSERT_TRUE(g.Button("WindowOKButton"));
    for (int i = 0; i < 30 && g.Scene() != S::gsConfirmWindow; ++i) d.Tick();
    EXPECT_EQ(g.Form().GameOptions->FullScreen, !screen);
    ASSERT_TRUE(g.Confirm(TConfirmKind::ckFullScreenMenu, "WindowCancelButton"));
    ASSERT_TRUE(g.Reach(S::gsMenu));
    EXPECT_EQ(g.Form().GameOptions->FullScreen, screen);
    EXPECT_EQ(g.Form().OmegaScreen1->FullScreen, screen);

    // Music off and out through the credits: silent until the options are saved, never saved.
    ASSERT_TRUE(g.Button("OptionsButton"));
    d.Ticks(15);
    d.Click(o.Music.Left + 5, o.Music.Top + 5);
    EXPECT_EQ(g.Form().MusicBox->Volume(), 0);
    ASSERT_TRUE(g.Button("CreditsButton"));
    ASSERT_TRUE(g.Button("WindowDoneButton"));
    ASSERT_TRUE(g.Reach(S::gsMenu));
    EXPECT_EQ(g.Form().MusicBox->Volume(), 0);
    EXPECT_TRUE(g.Form().GameOptions->Music);
    EXPECT_EQ(g.SaveFile("Options.dat").at(1), 1);
}

TEST(FrontEnd, InGameMenuPausesAndLeavingForTheMapOffersTheScore) {
    FrontGame g;
    TGameDriver& d = g.Start("", true);
    ASSERT_TRUE(g.Reach(S::gsMainGame, 400));  // after the level's objective panel
    g.Form().CanPause = [] { return true; };
    g.Form().LevelSession->Score.SetValue(900);
    d.Key("ESC");
    ASSERT_EQ(g.Scene(), S::gsInGameMenu);
    EXPECT_TRUE(g.Form().Paused);
    EXPECT_TRUE(g.Form().FrontEnd->InGame.Restart.Enabled);
    ASSERT_TRUE(g.Button("InGameResumeButton"));
    for (int i = 0; i < 30 && g.Scene() != S::gsMainGame; ++i) d.Tick();
    ASSERT_EQ(g.Scene(), S::gsMainGame);
    EXPECT_FALSE(g.Form().Paused);
    // The window's close request during a level asks first; Cancel plays on.
    d.Key("CLOSE");
    EXPECT_FALSE(d.Closed());
    ASSERT_TRUE(g.Confirm(TConfirmKind::ckCloseInLevel, "WindowCancelButton"));
    for (int i = 0; i < 30 && g.Scene() != S::gsMainGame; ++i) d.Tick();
    EXPECT_EQ(g.Scene(), S::gsMainGame);
    // Help from the level comes straight back to it, paused as before.
    d.Key("ESC");
    ASSERT_TRUE(g.Button("InGameHelpButton"));
    ASSERT_EQ(g.Scene(), S::gsHelp);
    EXPECT_TRUE(g.Form().Paused);
    ASSERT_TRUE(g.Button("WindowDoneButton"));
    EXPECT_EQ(g.Scene(), S::gsMainGame);
    EXPECT_FALSE(g.Form().Paused);
    EXPECT_EQ(g.Form().OmegaImageList1->Find("Help0"), nullptr);
    d.Key("ESC");
    int left = 0;
    const TSubscription counting = g.Form().LeaveLevel.Subscribe("Test", 99, [&left] { ++left; });
    ASSERT_TRUE(g.Button("InGameToMapButton"));
    ASSERT_TRUE(g.Confirm(TConfirmKind::ckLeaveLevel, "WindowCancelButton"));  // plays on
    for (int i = 0; i < 30 && g.Scene() != S::gsMainGame; ++i) d.Tick();
    EXPECT_EQ(g.Scene(), S::gsMainGame);
    EXPECT_EQ(left, 0);
    d.Key("ESC");
    ASSERT_TRUE(g.Button("InGameToMapButton"));
    ASSERT_TRUE(g.Confirm(TConfirmKind::ckLeaveLevel, "WindowOKButton"));
    for (int i = 0; i < 30 && left == 0; ++i) d.Tick();
    EXPECT_EQ(left, 1);
    ASSERT_TRUE(g.Reach(S::gsMap));
    EXPECT_TRUE(g.Form().LevelSession->LevelOver);  // the level given up earns nothing more
    EXPECT_FALSE(g.Form().Paused);
    EXPECT_EQ(g.Form().HighScores->Entry(1).Name, "PLAYER");
    EXPECT_EQ(g.Form().HighScores->Entry(1).Score, 900);
}

TEST(FrontEnd, InGameMenuOfTheBonusStageHasNoRestart) {
    FrontGame g;
    g.Start("", true);
    g.Form().SetScene(S::gsBonusStage);
    g.Form().FormKeyPress(KeyEscape);
    ASSERT_EQ(g.Scene(), S::gsInGameMenu);
    EXPECT_FALSE(g.Form().FrontEnd->InGame.Restart.Enabled);
    EXPECT_EQ(g.Form().InGameMenuFrom, S::gsBonusStage);
}

// A game that ends without its close (killed, a crash) keeps every change of the player list:
// the list is written when a player is added, deleted or chosen.
TEST(FrontEnd, ThePlayerListIsOnDiskAfterEveryChangeWithoutTheClose) {
    FrontGame g;
    auto names = [&g] {
        const TBytes data = g.SaveFile("Names.dat");
        std::vector<std::string> out;
        if (data.size() != 102) return out;
        for (int i = 0; i < 6; ++i) out.push_back(TByteReader(data).ShortString(17 * i, 16));
        return out;
    };
    using V = std::vector<std::string>;
    ToFirstNameEntry(g);
    g.Driver->Type("ann");
    ASSERT_TRUE(g.Button("WindowOKButton"));
    ASSERT_TRUE(g.Reach(S::gsMenu));
    EXPECT_EQ(names(), (V{"ANN", "", "", "", "", ""}));
    g.Driver.reset();  // gone without FormClose

    // The next start finds ANN; a second player is added and chosen, then the game is gone again.
    TGameDriver& d = g.Start("gsMenu");
    EXPECT_EQ(d.State().Find("player")->AsString(), "ANN");
    ASSERT_TRUE(g.Button("ChangePlayerLink"));
    ASSERT_TRUE(g.Button("NameListNewButton"));
    d.Type("bo");
    ASSERT_TRUE(g.Button("WindowOKButton"));
    ASSERT_TRUE(g.Reach(S::gsPlayerSelect));
    EXPECT_EQ(names(), (V{"ANN", "BO", "", "", "", ""}));
    ASSERT_TRUE(g.Button("WindowOKButton"));  // BO is the current name after the entry
    ASSERT_TRUE(g.Reach(S::gsMenu));
    EXPECT_EQ(g.SaveFile("Options.dat").at(13), 2) << "the chosen player is kept";
    g.Driver.reset();

    TGameDriver& d2 = g.Start("gsMenu");
    EXPECT_EQ(d2.State().Find("player")->AsString(), "BO");
    ASSERT_TRUE(g.Button("ChangePlayerLink"));
    ASSERT_TRUE(g.Button("NameListDeleteButton"));
    ASSERT_TRUE(g.Confirm(TConfirmKind::ckDeletePlayer, "WindowYesButton"));
    ASSERT_TRUE(g.Reach(S::gsPlayerSelect));
    EXPECT_EQ(names(), (V{"ANN", "", "", "", "", ""}));
    g.Driver.reset();
    TGameDriver& d3 = g.Start("gsMenu");
    EXPECT_EQ(d3.State().Find("players")->Size(), 1u);
}

// A game kept to its window (--windowed) with full screen in its options: OK on the options
// goes straight back, the option kept for later starts, without a question it cannot act on.
TEST(FrontEnd, OptionsOfAWindowedGameDoNotAskForTheFullScreenItCannotEnter) {
    FrontGame g;
    TGameDriver& d = g.Start("gsMenu");
    g.Form().WindowedOnly = true;
    g.Form().GameOptions->FullScreen = true;
    g.Form().SetScreenMode(false, false);
    ASSERT_FALSE(g.Form().OmegaScreen1->FullScreen);
    ASSERT_TRUE(g.Button("OptionsButton"));
    d.Ticks(15);
    EXPECT_TRUE(g.Form().FrontEnd->Options.FullScreen.Checked);
    ASSERT_TRUE(g.Button("WindowOKButton"));
    for (int i = 0; i < 40 && g.Scene() == S::gsOptions; ++i) d.Tick();
    EXPECT_EQ(g.Scene(), S::gsMenu);
    EXPECT_FALSE(g.Form().OmegaScreen1->FullScreen);
    EXPECT_EQ(g.SaveFile("Options.dat").at(12), 1);
    // Switching full screen off is still a real change of the option, asked as before when
    // the screen is full.
    g.Form().WindowedOnly = false;
    g.Form().SetScreenMode(true, true);
    ASSERT_TRUE(g.Button("OptionsButton"));
    d.Ticks(15);
    TOptionsParts& o = g.Form().FrontEnd->Options;
    d.Click(o.FullScreen.Left + 5, o.FullScreen.Top + 5);
    ASSERT_TRUE(g.Button("WindowOKButton"));
    for (int i = 0; i < 40 && g.Scene() != S::gsConfirmWindow; ++i) d.Tick();
    EXPECT_TRUE(g.Confirm(TConfirmKind::ckFullScreenMenu, "WindowOKButton"));
}

// Every front-end screen hands the pointer on to its buttons and check boxes: each lights up
// under it (the main menu, its windows and pages, the player list, the in-game menu).
TEST(FrontEnd, EveryScreensButtonsLightUnderThePointer) {
    struct Case {
        const char* StartScene;  // "" for a level
        std::vector<const char*> Clicks;
        S Scene;
        const char* Button;  // one of the buttons that must be there
    };
    const Case cases[] = {{"gsMenu", {}, S::gsMenu, "PlayButton"},
                          {"gsMenu", {"HighScoresButton"}, S::gsHighScores, "WindowOKButton"},
                          {"gsMenu", {"OptionsButton"}, S::gsOptions, "CreditsButton"},
                          {"gsMenu", {"OptionsButton", "CreditsButton"}, S::gsCredits, "WindowDoneButton"},
                          {"gsMenu", {"HelpButton"}, S::gsHelp, "HelpNextButton"},
                          {"gsMenu", {"ExtrasButton"}, S::gsExtras, "ExtrasReadButton"},
                          {"gsMenu", {"ChangePlayerLink"}, S::gsPlayerSelect, "NameListNewButton"},
                          {"gsMenu", {"ChangePlayerLink", "NameListNewButton"}, S::gsAddPlayer, nullptr},
                          {"", {"InGameMenuButton"}, S::gsInGameMenu, "InGameResumeButton"},
                          {"", {"InGameMenuButton", "InGameOptionsButton"}, S::gsInGameOptions, nullptr}};
    for (const Case& c : cases) {
        FrontGame g;
        const std::string start = c.StartScene;
        TGameDriver& d = g.Start(start, start.empty());
        if (start.empty()) {
            ASSERT_TRUE(g.Reach(S::gsMainGame, 400));
        }
        for (const char* button : c.Clicks) ASSERT_TRUE(g.Button(button)) << button;
        ASSERT_TRUE(g.Reach(c.Scene)) << GameSceneName(c.Scene);
        d.Ticks(40);  // windows slide in
        if (c.Button) {
            EXPECT_NE(g.Visible(c.Button), nullptr) << c.Button;
        }
        EXPECT_FALSE(g.ButtonNames().empty()) << GameSceneName(c.Scene);
        EXPECT_EQ(driver_test::ButtonsDeadToThePointer(d), std::vector<std::string>{}) << GameSceneName(c.Scene);
    }
}

// Restart from the in-game menu: the iris closes over the level as it stood (its board whole,
// its clock stopped); the level is laid out again, lockers dropping in, only once it has closed.
TEST(FrontEnd, RestartClosesTheIrisOverTheOldBoardAndStartsOverAtTheSwitch) {
    FrontGame g;
    TGameDriver& d = g.Start("", true);
    ASSERT_TRUE(g.Reach(S::gsMainGame, 400));
    TFormMain& f = g.Form();
    d.Ticks(60);
    ASSERT_FALSE(f.BoardSession->Filler().Running());
    d.Key("ESC");
    ASSERT_TRUE(g.Button("InGameRestartButton"));
    for (int i = 0; i < 60 && !f.SceneTransition->Active(); ++i) d.Tick();
    ASSERT_TRUE(f.SceneTransition->Active());
    const int elapsed = f.LevelSession->Tube.ElapsedMs();
    EXPECT_GT(elapsed, 0);
    int closingTicks = 0;
    while (f.SceneTransition->Closing() && closingTicks < 60) {
        EXPECT_EQ(f.CurrentScene(), S::gsMainGame);
        EXPECT_FALSE(f.BoardSession->Filler().Running()) << "tick " << closingTicks;
        EXPECT_TRUE(f.BoardSession->Board().CanDraw);
        EXPECT_TRUE(f.LevelSession->LevelOver);  // nothing plays on under the iris
        EXPECT_EQ(f.LevelSession->Tube.ElapsedMs(), elapsed);
        d.Tick();
        ++closingTicks;
    }
    EXPECT_GT(closingTicks, 5);
    ASSERT_EQ(f.CurrentScene(), S::gsObjectiveInfo);
    EXPECT_FALSE(f.LevelSession->LevelPending());
    EXPECT_TRUE(f.BoardSession->Filler().Running());
    EXPECT_FALSE(f.LevelSession->LevelOver);
    EXPECT_EQ(f.LevelSession->Tube.State(), TTimeTubeState::SlidingIn);  // a new clock
    EXPECT_EQ(f.LevelSession->Tube.ElapsedSeconds(), 0);
    ASSERT_TRUE(g.Reach(S::gsMainGame, 400));
}
