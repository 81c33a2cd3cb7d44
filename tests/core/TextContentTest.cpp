// The shipped texts: they load, every character survives the font that draws it, and every
// line fits the box it is drawn in.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/GameFonts.h"
#include "core/SettingLoaderClass.h"
#include "core/TextStringsClass.h"
#include "story/LunaTutorialClass.h"

namespace {

// The folder comes from a macro set at build time, so the tests read the texts in the source tree
// whatever the working directory.
const std::string ContentDir = std::string(QUINTAVO_SOURCE_DIR) + "/content";
const std::string TextsDir = ContentDir + "/Texts";

constexpr TGameFontKind kNormal = TGameFontKind::fkAirstripNormal;
constexpr TGameFontKind kComment = TGameFontKind::fkAirstripComment;
constexpr TGameFontKind kComic = TGameFontKind::fkComic;

// Starts with one part, so an empty text counts as one empty line, and a bar at the end adds an
// empty line after it: "a||b" gives three parts.
std::vector<std::string> SplitBars(const std::string& s) {
    std::vector<std::string> parts(1);
    for (char ch : s) {
        if (ch == '|') parts.emplace_back();
        else parts.back().push_back(ch);
    }
    return parts;
}

// googletest builds a new fixture for every test, so each one loads the files again. If a required
// file is missing or too short the constructor throws, and all tests using this fixture fail.
struct ShippedTexts : ::testing::Test {
    TTextStrings Texts{nullptr, TextsDir};
};

}  // namespace

TEST_F(ShippedTexts, SettingsLoadWithTheAnsiCharacterSet) {
    TSettingLoader settings(nullptr, TextsDir);
    // This is the value after mapping: CharSet() is 0 when the file holds setting 1, not when it
    // holds 0.
    EXPECT_EQ(settings.CharSet(), 0);
    EXPECT_EQ(settings.Language(), TSettingLoaderLanguage::laUS);
}

TEST_F(ShippedTexts, GameTextsFitWhereTheyAreDrawn) {
    // FilterText removes what the font cannot draw. Getting the same text back therefore proves
    // that no character would vanish on screen.
    for (int n = 1; n <= TTextStrings::GameTextCount; ++n)
        EXPECT_EQ(FilterText(kNormal, Texts.GameText(n)), Texts.GameText(n)) << "game text " << n;
    EXPECT_FALSE(Texts.GameText(1).empty());
    // The default player name is typed like a name: capitals, digits and blanks, at most 16.
    const std::string& name = Texts.GameText(3);
    EXPECT_LE(name.size(), 16u);
    EXPECT_EQ(name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 "), std::string::npos);
    for (const char* reserved : {"FINISHED ROUTE", "BRISK STAGE", "STEADY STAGE"}) EXPECT_NE(name, reserved);
    // The menu greeting keeps its trailing blank and leaves room for the name within 205 px.
    const std::string& hello = Texts.GameText(5);
    ASSERT_FALSE(hello.empty());
    EXPECT_EQ(hello.back(), ' ');
    // The greeting is measured together with a name, at the spacing of -1 and scale of 0.95 given
    // here, since both share the 205 px. A longer translation of the greeting takes its room from
    // the name.
    EXPECT_LE(TextWidth(kNormal, hello + "PLAYER!", -1, 0.95), 205);
    EXPECT_LE(TextWidth(kNormal, hello + "WWWWWW", -1, 0.95), 205) << "room for a six-letter name";
    // Window titles of the credits and the high scores (scale 1, spacing 1).
    for (int n : {7, 9}) EXPECT_LE(TextWidth(kNormal, Texts.GameText(n), 1, 1.0), 200) << n;
}

// The two lists hold entry numbers, counted from 1. Titles are measured at full scale and lines at
// 0.65, each against a width of its own. Entries in neither list, such as 1 to 3, only have their
// characters checked, so a new title or line must be added to a list to be measured.
TEST_F(ShippedTexts, ConfirmTextsFitTheirBoxes) {
    for (int n = 1; n <= TTextStrings::ConfirmCount; ++n)
        EXPECT_EQ(FilterText(kNormal, Texts.ConfirmText(n)), Texts.ConfirmText(n)) << "confirm text " << n;
    const int titles[] = {4, 8, 11, 14, 18, 22};
    const int lines[] = {5, 6, 9, 12, 15, 16, 19, 20, 23, 24};
    for (int n : titles) {
        EXPECT_FALSE(Texts.ConfirmText(n).empty()) << n;
        EXPECT_LE(TextWidth(kNormal, Texts.ConfirmText(n), -1, 1.0), 268) << "title " << n;
    }
    for (int n : lines) {
        EXPECT_FALSE(Texts.ConfirmText(n).empty()) << n;
        EXPECT_LE(TextWidth(kNormal, Texts.ConfirmText(n), -1, 0.65), 311) << "line " << n;
    }
}

TEST_F(ShippedTexts, CommentsAreCapitalsThatFitTheScreen) {
    // The extra comments are included. They have built-in defaults when the file leaves them out,
    // so even those must not be empty here.
    for (int n = 1; n <= TTextStrings::CommentCount + TTextStrings::ExtraCommentCount; ++n) {
        const std::string& s = Texts.Comment(n);
        SCOPED_TRACE(s);
        ASSERT_FALSE(s.empty());
        EXPECT_EQ(FilterText(kComment, s), s) << "comment " << n;
        EXPECT_LE(s.size(), 30u);
        // Laid out with 8 px between letters, starting 50 px right of the centred left edge.
        int w = 0;
        for (char ch : s) w += CharWidth(kComment, ch, 0, 1.0) + 8;
        EXPECT_LE((800 - w) / 2 + 50 + w, 780) << "comment " << n;
    }
}

TEST_F(ShippedTexts, CreditLinesFitTheRoll) {
    int headings = 0;
    for (int n = 1; n <= TTextStrings::CreditCount; ++n) {
        // Taken as a copy, because the heading mark is cut off below.
        std::string s = Texts.CreditLine(n);
        // A leading # marks a heading and is not part of the measured text. Headings are measured
        // larger but tighter (0.7, spacing -1) than ordinary lines (0.6, spacing 0), against the
        // same 250 px.
        const bool heading = !s.empty() && s[0] == '#';
        if (heading) {
            s.erase(0, 1);
            ++headings;
        }
        SCOPED_TRACE(s);
        EXPECT_LE(s.size(), 40u);
        EXPECT_EQ(FilterText(kNormal, s), s);
        EXPECT_LE(heading ? TextWidth(kNormal, s, -1, 0.7) : TextWidth(kNormal, s, 0, 0.6), 250);
    }
    EXPECT_GE(headings, 3);
}

TEST_F(ShippedTexts, TutorialBalloonLinesFitTheBalloon) {
    for (int n = 1; n <= TTextStrings::TutorialCount; ++n) {
        const std::string& text = Texts.TutorialText(n);
        SCOPED_TRACE("tutorial text " + std::to_string(n));
        ASSERT_FALSE(text.empty());
        // Tutorial texts are cut to 255 characters on loading, so a length of exactly 255 could be
        // the rest of a longer one. Staying below it shows that nothing was lost.
        EXPECT_LT(text.size(), 255u);
        // Bars divide a balloon text into lines. They are taken out first, because filter and
        // width apply to each line by itself.
        const std::vector<std::string> lines = SplitBars(text);
        EXPECT_LE(lines.size(), 5u);
        for (const std::string& line : lines) {
            EXPECT_EQ(FilterText(kComic, line), line);
            EXPECT_LE(line.size(), 100u);
            // The text starts 13 px into the balloon and stays clear of its close box.
            EXPECT_LE(TextWidth(kComic, line, 0, 1.0), TLunaTutorial::CloseX - TLunaTutorial::TextX - 4) << line;
        }
    }
}

TEST_F(ShippedTexts, ExtrasLinksNameShippedPages) {
    for (int n = 1; n <= TTextStrings::ExtrasCount; ++n) {
        const std::string& link = Texts.ExtrasLink(n);
        SCOPED_TRACE(link);
        ASSERT_FALSE(link.empty());
        const std::string page = ExtrasPagePath(link, ContentDir);
        // The path is empty when the page cannot be found. The test has to stop here, as file_size
        // below throws for a path that does not exist.
        ASSERT_FALSE(page.empty());
        EXPECT_TRUE(std::filesystem::path(page).is_absolute());
        // A page of a few bytes would pass as existing, so a minimum size is asked for too.
        EXPECT_GT(std::filesystem::file_size(page), 500u);
    }
    // An empty link, a page that is not there and a web address all give an empty path, not an
    // error.
    EXPECT_EQ(ExtrasPagePath("", ContentDir), "");
    EXPECT_EQ(ExtrasPagePath("Extras/NoSuchPage.html", ContentDir), "");
    EXPECT_EQ(ExtrasPagePath("http://example.org/x", ContentDir), "");
}
