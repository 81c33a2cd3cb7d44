/*
 * Tests how the text tables are loaded, first from files held in memory and at the end from a real
 * folder. MemoryTexts offers a complete set with each required file at its minimum length, so a
 * test changes just the one file it is about. Loading happens in the TTextStrings constructor: it
 * either gives a full set of tables or throws TFatalError, whose text FatalMessage hands back.
 * Changes to Files must therefore be made before the tables are built.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "core/FatalError.h"
#include "core/TextStringsClass.h"

namespace {

// n lines "<prefix> 1" .. "<prefix> n", each ending with a line break.
std::string Lines(const std::string& prefix, int n) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += prefix + " " + std::to_string(i) + "\r\n";
    return s;
}

// Each line carries its own number, so a table that is off by one shows up in the text it returns.
// ExtrasURL.txt is the one file here that may be left out.
struct MemoryTexts {
    std::map<std::string, std::string> Files = {
        {"GameTexts.txt", Lines("game", 9)},       {"GameConfirms.txt", Lines("confirm", 24)},
        {"GameComments.txt", Lines("COMMENT", 4)}, {"Credits.txt", Lines("credit", 15)},
        {"GameTutorial.txt", Lines("tip", 20)},    {"ExtrasURL.txt", "Extras/A.html\nExtras/B.html\n"},
    };
    TTextFileSource Source() const {
        // The lambda holds a pointer to this object and not a copy of the files, so the
        // MemoryTexts must outlive every source taken from it.
        return [this](const std::string& name) -> std::optional<std::string> {
            auto it = Files.find(name);
            if (it == Files.end()) return std::nullopt;
            return it->second;
        };
    }
};

// Returns "" when the tables load, so comparing with "" is the check for an accepted set.
std::string FatalMessage(const MemoryTexts& texts) {
    try {
        TTextStrings strings(nullptr, texts.Source());
    } catch (const TFatalError& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(TextStrings, SplitsLinesAtEveryKindOfBreak) {
    EXPECT_EQ(SplitTextLines(""), std::vector<std::string>{});
    EXPECT_EQ(SplitTextLines("a"), std::vector<std::string>{"a"});
    EXPECT_EQ(SplitTextLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    // A break ends a line and does not start another: the last "\n" adds nothing, while the one in
    // the middle yields an empty line. That is why "" has no lines but "\n" has one.
    EXPECT_EQ(SplitTextLines("a\n\nb\n"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(SplitTextLines("\n"), std::vector<std::string>{""});
}

TEST(TextStrings, TablesAreNumberedFromOne) {
    MemoryTexts texts;
    TTextStrings s(nullptr, texts.Source());
    EXPECT_EQ(s.GameText(1), "game 1");
    EXPECT_EQ(s.GameText(9), "game 9");
    EXPECT_EQ(s.ConfirmText(24), "confirm 24");
    EXPECT_EQ(s.Comment(4), "COMMENT 4");
    EXPECT_EQ(s.CreditLine(15), "credit 15");
    EXPECT_EQ(s.TutorialText(20), "tip 20");
    EXPECT_EQ(s.ExtrasLink(1), "Extras/A.html");
    EXPECT_EQ(s.ExtrasLink(2), "Extras/B.html");
    // Numbers outside the table, 0 and negative ones included, give an empty text and do not
    // throw.
    for (int outside : {0, 10, -1}) EXPECT_EQ(s.GameText(outside), "");
    EXPECT_EQ(s.ConfirmText(25), "");
    EXPECT_EQ(s.ExtrasLink(3), "");
}

TEST(TextStrings, EntriesAreCutToTheirLength) {
    MemoryTexts texts;
    const std::string longLine(300, 'x');
    // The long line replaces one of the nine, so eight follow to keep the file at its minimum.
    texts.Files["GameTexts.txt"] = longLine + "\n" + Lines("game", 8);
    texts.Files["GameTutorial.txt"] = longLine + "\n" + Lines("tip", 19);
    texts.Files["ExtrasURL.txt"] = longLine + "\n";
    TTextStrings s(nullptr, texts.Source());
    EXPECT_EQ(s.GameText(1), std::string(80, 'x'));
    // The cut-off rest of the long line is dropped and does not run on into the next entry, so
    // entry 2 is the file's second line.
    EXPECT_EQ(s.GameText(2), "game 1");
    // Tutorial texts may be longer than the others: 255 characters against 80 for game texts and
    // links.
    EXPECT_EQ(s.TutorialText(1), std::string(255, 'x'));
    EXPECT_EQ(s.ExtrasLink(1), std::string(80, 'x'));
    EXPECT_EQ(s.ExtrasLink(2), "");  // a one-line link file leaves the second link empty
}

// Only the links are lost. The missing file is no fatal error, and the other tables load as usual.
TEST(TextStrings, WithoutTheExtrasFileBothLinksAreEmpty) {
    MemoryTexts texts;
    texts.Files.erase("ExtrasURL.txt");
    TTextStrings s(nullptr, texts.Source());
    EXPECT_EQ(s.ExtrasLink(1), "");
    EXPECT_EQ(s.ExtrasLink(2), "");
    EXPECT_EQ(s.GameText(1), "game 1");
}

// The three blocks cover a file with neither extra line, one with the fifth only, and one where
// the fifth is empty but the sixth is given. Each block builds its own TTextStrings, as the files
// are read at construction.
TEST(TextStrings, CommentLinesFiveAndSixAreOptional) {
    MemoryTexts texts;
    {
        TTextStrings s(nullptr, texts.Source());
        EXPECT_EQ(s.Comment(5), "MONSTER BEATEN!");
        EXPECT_EQ(s.Comment(6), "BONUS CLEAR!");
    }
    texts.Files["GameComments.txt"] = Lines("COMMENT", 4) + "BOSS DOWN!\n";
    {
        TTextStrings s(nullptr, texts.Source());
        EXPECT_EQ(s.Comment(5), "BOSS DOWN!");
        EXPECT_EQ(s.Comment(6), "BONUS CLEAR!");
    }
    texts.Files["GameComments.txt"] = Lines("COMMENT", 4) + "\nTIME IS UP!";
    {
        TTextStrings s(nullptr, texts.Source());
        EXPECT_EQ(s.Comment(5), "MONSTER BEATEN!");  // an empty line keeps the default
        EXPECT_EQ(s.Comment(6), "TIME IS UP!");
        EXPECT_EQ(s.Comment(7), "");
    }
}

TEST(TextStrings, MissingOrShortFileNamesTheFileAndTheLinesItNeeds) {
    // Needed is the smallest number of lines the loader accepts for the file. Change it together
    // with the loader's count and the matching entry of MemoryTexts.
    struct Case { const char* File; int Needed; };
    for (const Case c : {Case{"GameTexts.txt", 9}, Case{"GameConfirms.txt", 24}, Case{"GameComments.txt", 4},
                         Case{"Credits.txt", 15}, Case{"GameTutorial.txt", 20}}) {
        SCOPED_TRACE(c.File);
        MemoryTexts missing;
        missing.Files.erase(c.File);
        const std::string m1 = FatalMessage(missing);
        EXPECT_NE(m1.find(c.File), std::string::npos) << m1;
        EXPECT_NE(m1.find("missing"), std::string::npos) << m1;
        EXPECT_NE(m1.find("at least " + std::to_string(c.Needed) + " lines"), std::string::npos) << m1;

        MemoryTexts shortFile;
        // One line below the minimum, the closest case that must still be refused. The message has
        // to give both the number found and the number needed.
        shortFile.Files[c.File] = Lines("x", c.Needed - 1);
        const std::string m2 = FatalMessage(shortFile);
        EXPECT_NE(m2.find(c.File), std::string::npos) << m2;
        EXPECT_NE(m2.find("has " + std::to_string(c.Needed - 1) + " lines"), std::string::npos) << m2;
        EXPECT_NE(m2.find("at least " + std::to_string(c.Needed)), std::string::npos) << m2;
    }
    // Empty lines count as lines: a file of nine empty lines is long enough.
    MemoryTexts blanks;
    // Nine breaks make exactly nine empty lines, the minimum for this file.
    blanks.Files["GameTexts.txt"] = std::string(9, '\n');
    EXPECT_EQ(FatalMessage(blanks), "");
}

TEST(TextStrings, ReadsAFolderOnDisk) {
    namespace fs = std::filesystem;
    // The process number in the folder name keeps test runs going on at the same time out of each
    // other's files.
    const fs::path dir = fs::temp_directory_path() / ("texts-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    MemoryTexts texts;
    texts.Files.erase("ExtrasURL.txt");
    // Each stream is a temporary that is flushed and closed at the end of its statement, so the
    // files are complete before they are read below. Binary mode keeps the "\r\n" breaks as they
    // are.
    for (const auto& [name, content] : texts.Files) std::ofstream(dir / name, std::ios::binary) << content;
    {
        TTextStrings s(nullptr, dir.string());
        EXPECT_EQ(s.GameText(9), "game 9");
        EXPECT_EQ(s.ExtrasLink(1), "");
    }
    // Opening the file again empties it first, so it now holds three lines where twenty are
    // needed.
    std::ofstream(dir / "GameTutorial.txt", std::ios::binary) << Lines("tip", 3);
    try {
        TTextStrings s(nullptr, dir.string());
        // Reached only if the constructor did not throw. Without it the test would pass when the
        // short file is accepted.
        ADD_FAILURE() << "a short tutorial file must stop the start";
    } catch (const TFatalError& e) {
        EXPECT_NE(std::string(e.what()).find("\"GameTutorial.txt\" has 3 lines"), std::string::npos) << e.what();
    }
    fs::remove_all(dir);
}
