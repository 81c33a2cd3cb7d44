// The texts at start-up: the caption comes from the game texts, and a missing or short text
// file ends the start with a message before anything is saved.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>

#include "SpineTestSupport.h"
#include "app/GameDriver.h"
#include "core/FatalError.h"
#include "core/TextStringsClass.h"

using spine_test::TempDir;
namespace fs = std::filesystem;

namespace {

// Files the start may have saved in the save folder (the instance lock is not one of them).
std::vector<std::string> SavedFiles(const fs::path& save) {
    std::vector<std::string> files;
    // The walk goes into subfolders too, and just the bare name is kept, so a failed comparison
    // names the stray file without its temporary path.
    for (const auto& e : fs::recursive_directory_iterator(save))
        if (e.is_regular_file() && e.path().extension() != ".lock") files.push_back(e.path().filename().string());
    return files;
}

// Starts a game in this process and returns the text of the TFatalError it throws, or "" when none
// is thrown. Start's return value is not looked at here. The driver is destroyed on return, so
// callers inspect the save folder after the game is gone.
std::string StartError(const fs::path& content, const fs::path& save) {
    TDriverSetup setup;
    setup.ContentDir = content.string() + "/";
    setup.SaveDir = save.string() + "/";
    TGameDriver driver(setup);
    std::string error;
    try {
        driver.Start(error);
    } catch (const TFatalError& e) {
        return e.what();
    }
    return "";
}

// Runs the game binary; its exit code and what it wrote on stderr.
int RunGame(const std::string& args, std::string& errors) {
    // popen passes on standard output alone, so the shell sends stderr into it and the caller gets
    // both mixed together. The arguments reach the shell unquoted: a path in them must hold no
    // spaces.
    const std::string cmd = std::string(QUINTAVO_BUILD_DIR) + "/quintavo " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return -1;
    char buf[512];
    errors.clear();
    while (std::fgets(buf, sizeof buf, p)) errors += buf;
    const int status = pclose(p);
    // A process ended by a signal has no exit code, so -1 stands for it, as it does when the pipe
    // can't be opened.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(TextStartup, CaptionIsTheFirstGameText) {
    TempDir content, save;
    spine_test::MakeStartupContent(content.Path);
    {
        std::ofstream f(content.Path / "Texts/GameTexts.txt", std::ios::binary);
        f << "Fruit Islands\r\n\r\nPLAYER\r\n\r\nHi \r\n\r\nCredits\r\n\r\nBest\r\n";
    }
    TDriverSetup setup;
    setup.ContentDir = content.Str();
    setup.SaveDir = save.Str();
    TGameDriver driver(setup);
    std::string error;
    ASSERT_TRUE(driver.Start(error)) << error;
    EXPECT_EQ(driver.Form().Caption, "Fruit Islands");
    ASSERT_NE(driver.Form().TextStrings, nullptr);
    // Lines count from 1. The carriage return is stripped from the line, but the space before it
    // stays.
    EXPECT_EQ(driver.Form().TextStrings->GameText(5), "Hi ");
    EXPECT_EQ(driver.Form().FontCharSet, 0);
    EXPECT_EQ(driver.State().Find("caption")->AsString(), "Fruit Islands");
}

TEST(TextStartup, BrokenTextFilesStopBeforeAnythingIsSaved) {
    struct Case {
        const char* What;
        void (*Break)(const fs::path& texts);
        // Part of the message, looked up with find, so the wording around it may change.
        const char* Expected;
    } cases[] = {
        {"short game texts", [](const fs::path& t) { std::ofstream(t / "GameTexts.txt") << "A\nB\nC\nD\nE\n"; },
         "\"GameTexts.txt\" has 5 lines; the game needs at least 9"},
        {"no tutorial", [](const fs::path& t) { fs::remove(t / "GameTutorial.txt"); },
         "\"GameTutorial.txt\" is missing"},
        {"short settings", [](const fs::path& t) { std::ofstream(t / "_settings.txt") << "Version=1\nLanguage=1\n"; },
         "\"_settings.txt\" has 2 lines"},
        {"bad character set", [](const fs::path& t) {
             // The count of eight lines is not the trouble here; the third has a word where a
             // number belongs.
             std::ofstream(t / "_settings.txt") << "V=1\nLanguage=1\nCharSet=one\nA=0\nB=0\nS=10\nM=12\nL=20\n"; },
         "no whole number on line 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // New folders for each case, so one broken file can't cause the next case's error.
        TempDir content, save;
        spine_test::MakeStartupContent(content.Path);
        c.Break(content.Path / "Texts");
        const std::string message = StartError(content.Path, save.Path);
        EXPECT_NE(message.find(c.Expected), std::string::npos) << message;
        EXPECT_EQ(SavedFiles(save.Path), std::vector<std::string>{});
    }
    // Without the links file the game starts all the same.
    TempDir content, save;
    spine_test::MakeStartupContent(content.Path);
    fs::remove(content.Path / "Texts/ExtrasURL.txt");
    EXPECT_EQ(StartError(content.Path, save.Path), "");
}

TEST(TextStartup, TheGameSaysWhichFileIsShortAndEndsWithAnError) {
    TempDir content, save;
    spine_test::MakeStartupContent(content.Path);
    std::ofstream(content.Path / "Texts/GameTexts.txt") << "Quintavo\n-\nPLAYER\n";
    std::string errors;
    const int code = RunGame("--headless --ticks 5 --content-dir " + content.Str() + " --save-dir " + save.Str(), errors);
    // Any non-zero code will do, -1 included; the message check below shows that the game really
    // got as far as its texts.
    EXPECT_NE(code, 0);
    EXPECT_NE(errors.find("\"GameTexts.txt\" has 3 lines; the game needs at least 9"), std::string::npos) << errors;
    EXPECT_EQ(SavedFiles(save.Path), std::vector<std::string>{});
}
