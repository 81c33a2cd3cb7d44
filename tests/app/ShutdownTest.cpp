// The game binary under the faults a player's machine brings: end signals, a file-size limit,
// no display, a save folder that is not one, start options that name nothing usable.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "../SpineTestSupport.h"
#include "core/BinaryIO.h"
#include "progress/HighScoresClass.h"
#include "progress/SavedProgressClass.h"

using spine_test::TempDir;
namespace fs = std::filesystem;

namespace {
struct TRun {
    int Code = -1;    // exit code, -1 when ended by a signal
    int Signal = 0;
    std::string Err;
};

// Runs the game through the shell: env is put before the program (variables, or "env -u X").
TRun RunBinary(const std::string& env, const std::string& args) {
    TempDir errDir;
    const std::string errFile = errDir.Str() + "err.txt";
    const std::string cmd = env + " " + std::string(QUINTAVO_BUILD_DIR) + "/quintavo " + args + " 2>" + errFile;
    // sh reports a child's signal as 128 + n.
    const int status = std::system(("sh -c '" + cmd + "; exit $?'").c_str());
    TRun r;
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (code > 128) r.Signal = code - 128;
    else r.Code = code;
    std::ifstream in(errFile);
    std::stringstream ss;
    ss << in.rdbuf();
    r.Err = ss.str();
    return r;
}

const std::string Headless = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy";
std::string Content() { return std::string(" --content-dir ") + QUINTAVO_BUILD_DIR; }

void WriteNames(const fs::path& folder, const std::string& name) {
    TByteWriter w(102);
    w.ShortString(0, name, 16);
    WriteFileAtomic((folder / "Names.dat").string(), w.Data());
}
}  // namespace

// A logout or kill: the game in a level saves everything and ends with 0, without a question.
TEST(EndSignals, EndALevelInAWindowWithEverythingSaved) {
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        TempDir save;
        WriteNames(save.Path, "ANN");
        ASSERT_TRUE(WriteFileAtomic((save.Path / "ANN.sav").string(), TSavedProgress::NewProfile().ToBytes()));
        const std::string exe = std::string(QUINTAVO_BUILD_DIR) + "/quintavo";
        const std::string saveDir = save.Str();
        const std::string contentDir = QUINTAVO_BUILD_DIR;
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            execl(exe.c_str(), exe.c_str(), "--windowed", "--start-level", "1-01", "--save-dir", saveDir.c_str(),
                  "--content-dir", contentDir.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        // Into the level: the options are written at start-up.
        for (int i = 0; i < 300 && !fs::exists(save.Path / "HighScores.dat"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ASSERT_FALSE(fs::exists(save.Path / "ANN.sav.bak"));
        kill(pid, sig);
        const auto start = std::chrono::steady_clock::now();
        int status = 0;
        pid_t done = 0;
        while ((done = waitpid(pid, &status, WNOHANG)) == 0 &&
               std::chrono::steady_clock::now() - start < std::chrono::seconds(5))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (done == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            FAIL() << "still running 5 s after signal " << sig;
        }
        ASSERT_TRUE(WIFEXITED(status)) << "signal " << sig;
        EXPECT_EQ(WEXITSTATUS(status), 0) << "signal " << sig;
        EXPECT_TRUE(fs::exists(save.Path / "ANN.sav.bak")) << "the profile was saved on signal " << sig;
    }
}

// Each start-up fault ends with a message that says what is wrong and a failing exit code.
TEST(StartupFaults, SayWhatIsWrong) {
    TempDir dir;
    std::ofstream(dir.Path / "afile") << "x";
    fs::create_directories(dir.Path / "folder");
    const std::string file = dir.Str() + "afile";
    struct Case {
        const char* What;
        std::string Env, Args;
        int Code;
        std::string Words;
    } cases[] = {
        {"no display", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy",
         "--save-dir " + dir.Str() + "s1" + Content(), 1, "no display"},
        {"save folder is a file", Headless, "--headless --ticks 3 --save-dir " + file + Content(), 1, file},
        {"data home is a file", Headless + " XDG_DATA_HOME=" + file, "--headless --ticks 3" + Content(), 1, file},
        {"missing level", Headless, "--headless --ticks 3 --start-level 6-01 --save-dir " + dir.Str() + "s2" + Content(),
         1, "could not be started"},
        {"input is a folder", Headless, "--headless --ticks 3 --input " + dir.Str() + "folder --save-dir " + dir.Str() +
         "s3" + Content(), 2, "cannot read the input file"},
    };
    for (const Case& c : cases) {
        const TRun r = RunBinary(c.Env, c.Args);
        EXPECT_EQ(r.Signal, 0) << c.What;
        EXPECT_EQ(r.Code, c.Code) << c.What << ": " << r.Err;
        EXPECT_NE(r.Err.find(c.Words), std::string::npos) << c.What << ": " << r.Err;
        EXPECT_EQ(r.Err.find("already running"), std::string::npos) << c.What;
    }
}

// A file-size limit makes writes fail; the game reports them and is not killed by SIGXFSZ.
TEST(StartupFaults, AFileSizeLimitIsAFailedSaveNotACrash) {
    TempDir save;
    const TRun r = RunBinary("ulimit -f 1; " + Headless, "--headless --ticks 10 --save-dir " + save.Str() + Content());
    EXPECT_EQ(r.Signal, 0) << r.Err;
    EXPECT_EQ(r.Code, 1) << r.Err;
    EXPECT_NE(r.Err.find("The high scores could not be saved"), std::string::npos) << r.Err;
    EXPECT_NE(r.Err.find("file size limit"), std::string::npos) << r.Err;
}
