// Saves that fail and files found damaged, played through the headless driver: the player is
// told in the game's message window, nothing is written over a damaged file, and what could
// not be saved is there after a restart once the disk takes it again.
#include <gtest/gtest.h>

#include <SDL.h>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "../SpineTestSupport.h"
#include "DriverTestSupport.h"
#include "app/GameDriver.h"
#include "core/BinaryIO.h"
#include "platform/OpenLink.h"
#include "platform/WindowLoop.h"
#include "progress/HighScoresClass.h"
#include "ui/GameConfirmWindowClass.h"
#include "ui/GameMenuWindowClass.h"

using spine_test::TempDir;
namespace fs = std::filesystem;
using S = TGameSceneValues;
using K = TConfirmKind;

namespace {

using driver_test::NamesFile;
using driver_test::WriteFile;

TBytes ProfileWithMoney(std::int32_t money) {
    TSavedProgress p = TSavedProgress::NewProfile();
    p.Money = money;
    p.StoryIntroShown = true;
    return p.ToBytes();
}

struct Game {
    TempDir Save;
    std::unique_ptr<TGameDriver> Driver;

    TGameDriver& Start(const std::string& scene = "gsMenu", bool level = false) {
        TDriverSetup setup;
        setup.ContentDir = QUINTAVO_BUILD_DIR;
        setup.SaveDir = Save.Str();
        setup.StartScene = level ? "" : scene;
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
    bool Reach(S s, int limit = 150) {
        for (int i = 0; i < limit; ++i) {
            if (Scene() == s && !Form().SceneTransition->IsBlockingInput()) return true;
            Driver->Tick();
        }
        return false;
    }
    // Clicks a button by its picture once it stands still.
    bool Button(const std::string& name, int limit = 80) {
        return driver_test::ClickButtonWhenStill(*Driver, name, limit);
    }
    // Ticks until the message window shows a message of that kind.
    bool Message(K kind, int limit = 80) {
        for (int i = 0; i < limit; ++i) {
            if (Scene() == S::gsConfirmWindow && Form().ConfirmWindow->Kind() == static_cast<std::uint8_t>(kind))
                return true;
            Driver->Tick();
        }
        return false;
    }
    std::vector<std::string> Players() {
        std::vector<std::string> out;
        const TJson state = Driver->State();
        const TJson* players = state.Find("players");
        for (std::size_t i = 0; players && i < players->Size(); ++i) out.push_back(players->At(i).AsString());
        return out;
    }
};

// A file-size limit below the player list's 102 bytes: every save of the list, the profile
// and the high scores fails as on a full disk, and the options (16 bytes) still go through.
class SmallFileLimit {
public:
    SmallFileLimit() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &FOld);
        rlimit small = FOld;
        small.rlim_cur = 64;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~SmallFileLimit() { Lift(); }
    void Lift() { setrlimit(RLIMIT_FSIZE, &FOld); }

private:
    rlimit FOld{};
};

}  // namespace

// The new player cannot be written: the message names the list, the reason and the folder;
// quitting asks; once the disk takes files again the next save writes the list, and the next
// start finds the player.
TEST(SaveFailure, ASaveThatFailsIsToldKeptAndWrittenOnceTheDiskTakesItAgain) {
    Game g;
    WriteFile(g.Save.Path / "Names.dat", NamesFile({"ANN"}));
    WriteFile(g.Save.Path / "ANN.sav", ProfileWithMoney(4321));
    g.Start();
    ASSERT_TRUE(g.Reach(S::gsMenu));
    {
        SmallFileLimit limit;
        // Leaving for the player list saves ANN's progress: the first failure.
        ASSERT_TRUE(g.Button("ChangePlayerLink"));
        ASSERT_TRUE(g.Message(K::ckSaveFailed));
        EXPECT_NE(g.Form().ConfirmWindow->Line1().find("Your progress"), std::string::npos);
        ASSERT_TRUE(g.Button("WindowOKButton"));
        ASSERT_TRUE(g.Reach(S::gsPlayerSelect));
        ASSERT_TRUE(g.Button("NameListNewButton"));
        g.Driver->Type("bo");
        ASSERT_TRUE(g.Button("WindowOKButton"));
        ASSERT_TRUE(g.Message(K::ckSaveFailed)) << GameSceneName(g.Scene());
        const TJson state = g.Driver->State();
        const TJson* m = state.Find("message");
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->Find("title")->AsString(), "Could Not Save");
        EXPECT_NE(m->Find("line1")->AsString().find("The player list"), std::string::npos);
        EXPECT_NE(m->Find("line1")->AsString().find("file size limit"), std::string::npos);
        EXPECT_EQ(state.Find("save_failures")->Size(), 2u);
        EXPECT_EQ(g.Players(), (std::vector<std::string>{"ANN", "BO"})) << "the new player stays in memory";
        ASSERT_TRUE(g.Button("WindowOKButton"));
        ASSERT_TRUE(g.Reach(S::gsPlayerSelect));
        ASSERT_TRUE(g.Button("WindowOKButton"));  // BO chosen: the list is tried again and fails again
        ASSERT_TRUE(g.Reach(S::gsMenu));
        // A close now asks before anything is lost; Cancel keeps the game.
        g.Driver->Key("CLOSE");
        ASSERT_TRUE(g.Message(K::ckQuitUnsaved));
        EXPECT_FALSE(g.Driver->Closed());
        ASSERT_TRUE(g.Button("WindowCancelButton"));
        ASSERT_TRUE(g.Reach(S::gsMenu));
        EXPECT_FALSE(g.Driver->Closed());
    }
    // Room again: the close saves everything and ends the game.
    g.Driver->Key("CLOSE");
    EXPECT_TRUE(g.Driver->Closed());
    EXPECT_EQ(g.Form().Saves.Failures().size(), 0u);
    g.Driver.reset();
    g.Start();
    EXPECT_EQ(g.Players(), (std::vector<std::string>{"ANN", "BO"}));
    EXPECT_TRUE(fs::exists(g.Save.Path / "BO.sav"));
}

// A folder whose files are writable but which takes no new file (the rename of every save
// needs one): the same message, with the folder's reason. Permissions do not hold for root, so
// there the game is played in a child process by the unprivileged user "nobody".
TEST(SaveFailure, AFolderThatTakesNoNewFileIsToldWithItsReason) {
    const auto play = [] {
        Game g;
        WriteFile(g.Save.Path / "Names.dat", NamesFile({"ANN"}));
        WriteFile(g.Save.Path / "ANN.sav", ProfileWithMoney(4321));
        g.Start();
        ASSERT_TRUE(g.Reach(S::gsMenu));
        fs::permissions(g.Save.Path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        g.Form().Players.Add("BO");
        ASSERT_TRUE(g.Message(K::ckSaveFailed));
        EXPECT_NE(g.Form().ConfirmWindow->Line1().find("no permission"), std::string::npos);
        EXPECT_EQ(g.Players(), (std::vector<std::string>{"ANN", "BO"}));
    };
    if (geteuid() != 0) return play();
    const passwd* nobody = getpwnam("nobody");
    if (!nobody || nobody->pw_uid == 0) GTEST_SKIP() << "no unprivileged user to play as";
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Exit 77: the user cannot be taken on here, or cannot read the content.
        if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0 || setuid(0) == 0 ||
            access(QUINTAVO_BUILD_DIR, R_OK | X_OK) != 0)
            _exit(77);
        play();
        std::fflush(nullptr);
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the game played as nobody ended by signal " << WTERMSIG(status);
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "cannot play as nobody here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the game played as nobody failed (above)";
}

// Files found damaged at start-up: each is kept aside under its own name and the player told;
// the profile comes from its backup, the list from the profiles, the high scores start anew.
TEST(DamagedFiles, AreKeptAsideAndThePlayerIsTold) {
    Game g;
    const TBytes good = ProfileWithMoney(4321);
    TBytes names = NamesFile({"ANN", "KIM"});
    names.pop_back();
    WriteFile(g.Save.Path / "Names.dat", names);
    WriteFile(g.Save.Path / "ANN.sav", TBytes(good.begin(), good.end() - 1));
    WriteFile(g.Save.Path / "ANN.sav.bak", good);
    WriteFile(g.Save.Path / "KIM.sav", ProfileWithMoney(7));
    WriteFile(g.Save.Path / "HighScores.dat", TBytes(1299, 1));
    g.Start();
    std::vector<std::string> titles;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(g.Message(K::ckFileDamaged, 200));
        titles.push_back(g.Form().ConfirmWindow->Title());
        ASSERT_TRUE(g.Button("WindowOKButton"));
        for (int t = 0; t < 40 && g.Scene() == S::gsConfirmWindow &&
                        g.Form().ConfirmWindow->Window()->State() != TGameMenuWindow::TState::Shown;
             ++t)
            g.Driver->Tick();
    }
    std::sort(titles.begin(), titles.end());
    EXPECT_EQ(titles, (std::vector<std::string>{"Damaged High Scores", "Player List Rebuilt", "Profile Restored"}));
    EXPECT_EQ(g.Players(), (std::vector<std::string>{"ANN", "KIM"}));
    EXPECT_EQ(g.Form().Progress.Money, 4321) << "the backup copy was loaded";
    g.Driver->Key("CLOSE");
    ASSERT_TRUE(g.Driver->Closed());
    TBytes kept;
    ASSERT_TRUE(ReadFileBytes((g.Save.Path / "ANN.sav.damaged").string(), kept));
    EXPECT_EQ(kept.size(), 1359u);
    EXPECT_TRUE(fs::exists(g.Save.Path / "Names.dat.damaged"));
    EXPECT_EQ(fs::file_size(g.Save.Path / "HighScores.dat.damaged"), 1299u);
    TBytes saved;
    ASSERT_TRUE(ReadFileBytes((g.Save.Path / "ANN.sav").string(), saved));
    EXPECT_EQ(saved, good);
}

// A damaged profile that cannot be moved aside (every name for a damaged copy is taken) is
// never written over: the player is told, saving it fails, and quitting anyway leaves it whole.
TEST(DamagedFiles, AProfileThatCannotBeMovedAsideIsNeverWrittenOver) {
    Game g;
    const TBytes good = ProfileWithMoney(4321);
    const TBytes damaged(good.begin(), good.end() - 1);
    WriteFile(g.Save.Path / "Names.dat", NamesFile({"ANN"}));
    WriteFile(g.Save.Path / "ANN.sav", damaged);
    WriteFile(g.Save.Path / "ANN.sav.damaged", {});
    for (int n = 2; n <= 999; ++n) WriteFile(g.Save.Path / ("ANN.sav.damaged." + std::to_string(n)), {});
    g.Start();
    ASSERT_TRUE(g.Message(K::ckFileDamaged, 200));
    EXPECT_EQ(g.Form().ConfirmWindow->Line2(), "The damaged file stays untouched.");
    ASSERT_TRUE(g.Button("WindowOKButton"));
    ASSERT_TRUE(g.Reach(S::gsMenu));
    g.Driver->Key("CLOSE");
    ASSERT_TRUE(g.Message(K::ckQuitUnsaved));
    EXPECT_NE(g.Form().ConfirmWindow->Line1().find("Your progress"), std::string::npos);
    ASSERT_TRUE(g.Button("WindowOKButton"));  // quit anyway
    for (int i = 0; i < 40 && !g.Driver->Closed(); ++i) g.Driver->Tick();
    ASSERT_TRUE(g.Driver->Closed());
    TBytes kept;
    ASSERT_TRUE(ReadFileBytes((g.Save.Path / "ANN.sav").string(), kept));
    EXPECT_EQ(kept, damaged);
    EXPECT_FALSE(fs::exists(g.Save.Path / "ANN.sav.bak"));
}

namespace {
struct TCloseCounter : IAppEvents {
    int Asked = 0;
    void FrameTick() override {}
    bool FrameTimerEnabled() const override { return true; }
    void AdvanceWindowTimers(int) override {}
    void MouseMove(int, int) override {}
    void MouseDown(int, int, TMouseButton) override {}
    void MouseUp(int, int, TMouseButton) override {}
    void KeyPress(char) override {}
    bool CloseQuery() override {
        ++Asked;
        return false;
    }
    void AppDeactivate() override {}
    void AppActivate() override {}
    void AppRestore() override {}
    bool Terminated() const override { return false; }
};
}  // namespace

// One click on the window's close button arrives as the window's close event and SDL_QUIT:
// the game is asked once, and in a level the question stays open.
TEST(CloseRequest, TwoCloseEventsInOneFrameAreOneRequest) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    TCloseCounter app;
    SDL_PushEvent(&close);
    SDL_PushEvent(&quit);
    EXPECT_FALSE(PumpWindowEvents(app));
    EXPECT_EQ(app.Asked, 1);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);

    Game g;
    WriteFile(g.Save.Path / "Names.dat", NamesFile({"ANN"}));
    WriteFile(g.Save.Path / "ANN.sav", ProfileWithMoney(1));
    g.Start("", true);
    ASSERT_TRUE(g.Reach(S::gsMainGame, 400));  // after the level's objective panel
    g.Driver->Key("CLOSE");
    g.Driver->Key("CLOSE");
    EXPECT_FALSE(g.Driver->Closed());
    EXPECT_TRUE(g.Message(K::ckCloseInLevel, 1));
}

// A headless game starts no browser: the address of a pressed link is in the state instead.
TEST(HeadlessLinks, AreReportedInTheStateAndStartNothing) {
    Game g;
    WriteFile(g.Save.Path / "Names.dat", NamesFile({"ANN"}));
    WriteFile(g.Save.Path / "ANN.sav", ProfileWithMoney(1));
    g.Start();
    ASSERT_TRUE(g.Button("ExtrasButton"));
    ASSERT_TRUE(g.Reach(S::gsExtras));
    ASSERT_TRUE(g.Button("ExtrasReadButton"));
    const TJson state = g.Driver->State();
    const std::string link = state.Find("link_requested")->AsString();
    EXPECT_EQ(link.rfind("file://", 0), 0u) << link;
    EXPECT_NE(link.find("Extras/"), std::string::npos) << link;
    EXPECT_EQ(LinkOpenersRunning(), 0);
    EXPECT_EQ(g.Scene(), S::gsExtras);
}
