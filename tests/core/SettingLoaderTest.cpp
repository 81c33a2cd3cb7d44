/*
 * Tests how the settings file is read and how its numbers become a language, a character set and
 * three font sizes. The files exist only in memory: Settings composes the text, One wraps it as
 * the source the loader reads from, and FatalMessage turns a refused file into the text of its
 * error. The loader does all its work in the constructor, so building one is the whole test step.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/FatalError.h"
#include "core/SettingLoaderClass.h"

namespace {

// Passing nullopt plays the part of a missing file. The lambda keeps its own copy of the content,
// so the source can outlive the argument.
TTextFileSource One(std::optional<std::string> content) {
    return [content](const std::string& name) -> std::optional<std::string> {
        if (name != "_settings.txt") return std::nullopt;
        return content;
    };
}

std::string Settings(const std::string& language, const std::string& charSet, const std::string& small = "10",
                     const std::string& medium = "12", const std::string& large = "20") {
    return "Version=1\nLanguage=" + language + "\nCharSet=" + charSet + "\nReserved1=x\nReserved2=\nSmallFontSize=" +
           small + "\nMediumFontSize=" + medium + "\nLargeFontSize=" + large + "\n";
}

// An empty result means that the loader accepted the file. Exceptions other than TFatalError pass
// through and fail the test.
std::string FatalMessage(std::optional<std::string> content) {
    try {
        TSettingLoader loader(nullptr, One(std::move(content)));
    } catch (const TFatalError& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(SettingLoader, ReadsTheFiveValuesAfterTheFirstEquals) {
    TSettingLoader s(nullptr, One(Settings("4", "16", "9", "13", "22")));
    EXPECT_EQ(s.Language(), TSettingLoaderLanguage::laFR);
    EXPECT_EQ(s.CharSet(), 204);
    EXPECT_EQ(s.SmallFontSize(), 9);
    EXPECT_EQ(s.MediumFontSize(), 13);
    EXPECT_EQ(s.LargeFontSize(), 22);
    // Only the first "=" is dropped: "MediumFontSize==13" is not a number.
    EXPECT_NE(FatalMessage(Settings("1", "1", "10", "=13")), "");
    TSettingLoader t(nullptr, One("a\r\nLanguage= 8 \r\nCharSet=1\r\n\r\n\r\nS=-3\r\nM=0\r\n 7\r\n"));
    EXPECT_EQ(t.Language(), TSettingLoaderLanguage::laSE);
    EXPECT_EQ(t.CharSet(), 0);
    EXPECT_EQ(t.SmallFontSize(), -3);
    EXPECT_EQ(t.LargeFontSize(), 7) << "a line without '=' is read whole";
}

TEST(SettingLoader, SettingNumbersMapToLanguagesAndCharacterSets) {
    using L = TSettingLoaderLanguage;
    // Numbers outside 1 to 8 fall back to laUS instead of being refused. Setting 4 is covered by
    // the test above.
    const std::pair<int, L> languages[] = {{1, L::laUS}, {2, L::laDE}, {3, L::laES}, {5, L::laIT},
                                           {6, L::laNL}, {7, L::laBR}, {8, L::laSE}, {9, L::laUS},
                                           {0, L::laUS}, {-2, L::laUS}};
    for (auto [n, l] : languages) EXPECT_EQ(TSettingLoader::LanguageFromSetting(n), l) << n;
    // The index is the number in the file and the entry is the character set it stands for, so
    // setting 1 gives 0 and setting 16 gives 204. Settings outside the table give 1.
    const int charSets[20] = {1, 0, 1, 2, 77, 128, 129, 130, 134, 136, 161, 162, 163, 177, 178, 186, 204, 222, 238, 255};
    for (int n = 0; n < 20; ++n) EXPECT_EQ(TSettingLoader::CharSetFromSetting(n), charSets[n]) << n;
    EXPECT_EQ(TSettingLoader::CharSetFromSetting(20), 1);
    EXPECT_EQ(TSettingLoader::CharSetFromSetting(-1), 1);
}

TEST(SettingLoader, BadFilesEndStartUpWithAMessage) {
    const std::string missing = FatalMessage(std::nullopt);
    EXPECT_NE(missing.find("_settings.txt"), std::string::npos);
    EXPECT_NE(missing.find("at least 8 lines"), std::string::npos);
    // One line too few, so the check sits right at the limit. The message must tell the number of
    // lines found.
    const std::string shortFile = FatalMessage("A=1\nB=2\nC=3\nD=4\nE=5\nF=6\nG=7\n");
    EXPECT_NE(shortFile.find("has 7 lines"), std::string::npos) << shortFile;
    for (const char* bad : {"abc", "", "12x", "99999999999"}) {
        SCOPED_TRACE(bad);
        const std::string m = FatalMessage(Settings("1", bad));
        EXPECT_NE(m.find("line 3"), std::string::npos) << m;
    }
}
