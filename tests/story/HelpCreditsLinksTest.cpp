// The help pages, the credit roll and the extras links.
#include <gtest/gtest.h>

#include <map>

#include "../play/DrawRecorder.h"
#include "core/GlobalGameTextClass.h"
#include "core/TextStringsClass.h"
#include "platform/OpenLink.h"
#include "story/CreditLinesClass.h"
#include "story/HelpPagesClass.h"
#include "story/URLClass.h"

namespace {
// One "name@alpha" entry per draw, in drawing order, such as "Help1@20"; a single comparison then
// checks both the stacking and the fading.
std::vector<std::string> HelpDraws(const TDrawRecorder& rec) {
    std::vector<std::string> out;
    for (const TDrawn& d : rec.Drawn()) out.push_back(d.Name + "@" + std::to_string(d.Call.A));
    return out;
}

// The credits file is padded to its fifteen lines with empty ones.
TTextFileSource Texts(std::string credits) {
    while (SplitTextLines(credits).size() < 15) credits += "\n";
    std::string lines;
    // Twenty-four filler lines serve all four other files.
    for (int i = 1; i <= 24; ++i) lines += "line " + std::to_string(i) + "\n";
    std::map<std::string, std::string> files = {{"GameTexts.txt", lines}, {"GameConfirms.txt", lines},
                                                {"GameComments.txt", lines}, {"Credits.txt", credits},
                                                {"GameTutorial.txt", lines}};
    return [files](const std::string& name) -> std::optional<std::string> {
        auto it = files.find(name);
        if (it == files.end()) return std::nullopt;
        return it->second;
    };
}
}  // namespace

TEST(HelpPages, LoadsThreePicturesAndPagesRoundInBothDirections) {
    THelpPages help;
    std::vector<std::string> asked;
    help.LoadImages();  // no handler: nothing
    help.OnLoadAnImage = [&asked](TComponent*, const std::string& f) { asked.push_back(f); };
    help.LoadImages();
    EXPECT_EQ(asked, (std::vector<std::string>{"Help0.jpg", "Help1.jpg", "Help2.jpg"}));
    help.Reset();
    help.NextPage();
    // Help0 is the backdrop of every frame, not a page: only 1 and 2 take turns, so next leads
    // from 1 to 2 and back to 1, and previous leads from 1 round to 2.
    EXPECT_EQ(help.PageIdx(), 2);
    help.NextPage();
    EXPECT_EQ(help.PageIdx(), 1);
    help.PrevPage();
    EXPECT_EQ(help.PageIdx(), 2);
    // The page just left, which is the one that fades out after a turn.
    EXPECT_EQ(help.PrevPageIdx(), 1);
}

TEST(HelpPages, OldPageFadesOutOverTheNewOne) {
    TDrawRecorder rec;
    for (const char* n : {"Help0", "Help1", "Help2"}) rec.Add(n, 800, 600);
    THelpPages help;
    help.OmgImgList = &rec.Images;
    help.Reset();
    help.Update();  // page 1 at 20, drawn twice (it is also the previous page)
    EXPECT_EQ(HelpDraws(rec), (std::vector<std::string>{"Help0@255", "Help1@20", "Help1@20"}));
    // The alpha rises by 20 a frame, so thirteen frames reach 260 and it is held at 255; the rest
    // show that it stays there.
    for (int i = 0; i < 20; ++i) help.Update();
    EXPECT_EQ(help.PageAlpha(1), 255);
    help.NextPage();
    rec.Clear();
    help.Update();
    EXPECT_EQ(HelpDraws(rec), (std::vector<std::string>{"Help0@255", "Help2@20", "Help1@235"}));
    // The old page is drawn while its alpha is above 10: 235 falls by 20 to 15 in 11 more frames.
    for (int i = 0; i < 11; ++i) help.Update();
    rec.Clear();
    help.Update();
    // This is the thirteenth frame since the turn: Help2 has reached its full alpha, and Help1 has
    // dropped below the limit and is no longer drawn.
    EXPECT_EQ(HelpDraws(rec), (std::vector<std::string>{"Help0@255", "Help2@255"}));
}

TEST(CreditLines, HeadingsLoseTheirMarkAndLongLinesAreCut) {
    TTextStrings texts(nullptr, Texts("#Team\n" + std::string(50, 'X') + "\n\nlast\n"));
    TCreditLines credits;
    credits.TextStringsComp = &texts;
    credits.LoadLines();
    EXPECT_EQ(credits.LoadedCount(), 15);
    EXPECT_EQ(credits.Line(1).Text, "Team");
    EXPECT_TRUE(credits.Line(1).Heading);
    EXPECT_EQ(credits.Line(2).Text, std::string(40, 'X'));
    EXPECT_FALSE(credits.Line(2).Heading);
    EXPECT_EQ(credits.Line(3).Text, "");
    EXPECT_EQ(credits.Line(4).Text, "last");
}

TEST(CreditLines, HeadingsAreYellowAtSevenTenthsAndLinesWhiteAtSixTenths) {
    TTextStrings texts(nullptr, Texts("#Team\nann\n"));
    TDrawRecorder rec;
    rec.Add("GlobalFontWhite", 19, 24, 57);
    rec.Add("GlobalFontYellow", 19, 24, 57);
    TGlobalGameText font;
    font.OmgImgList = &rec.Images;
    TCreditLines credits;
    credits.GlobGameText = &font;
    credits.TextStringsComp = &texts;
    credits.Start();
    for (int i = 0; i < 13; ++i) credits.Draw();  // line 2 has started
    // Drops the earlier frames, so the counts below are those of a single frame.
    rec.Clear();
    credits.Draw();
    std::map<std::string, int> letters;
    // One draw per letter, so the counts are text lengths: 4 for "Team" and 3 for "ann". An image
    // never drawn would read as 0.
    for (const TDrawn& d : rec.Drawn()) ++letters[d.Name];
    EXPECT_EQ(letters["GlobalFontYellow"], 4);  // "Team", no '#'
    EXPECT_EQ(letters["GlobalFontWhite"], 3);
}

TEST(CreditLines, OnePassLasts343FramesThenTheRollStartsAgain) {
    TTextStrings texts(nullptr, Texts(""));  // fifteen empty lines
    // No font is attached, as empty lines have no letters to draw, yet they take their turn in the
    // roll like any other line.
    TCreditLines credits;
    credits.TextStringsComp = &texts;
    credits.Start();
    int frame = 0;
    int maxActive = 0;
    while (frame < 1000) {
        ++frame;
        const bool lastWasActive = credits.Line(15).Active;
        credits.Draw();
        maxActive = std::max(maxActive, credits.ActiveCount());
        if (lastWasActive && credits.Line(1).Active && credits.Line(1).Y == credits.MaxVertPos) break;
    }
    EXPECT_EQ(frame, 343);
    EXPECT_EQ(maxActive, 15);
    // Lines follow each other 12 pixels apart.
    TCreditLines c2;
    c2.TextStringsComp = &texts;
    c2.Start();
    for (int i = 0; i < 30; ++i) c2.Draw();
    EXPECT_EQ(c2.Line(1).Y - c2.Line(2).Y, -12.0f);
    EXPECT_EQ(c2.Line(2).Y - c2.Line(3).Y, -12.0f);
}

TEST(URL, SchemeOfTheTypeGoesInFrontAndOnlyOpenableLinksAreHanded) {
    std::vector<std::string> opened;
    // Takes the place of the real opener, so the links are only written down and no program
    // starts.
    SetLinkOpener([&opened](const std::string& a) {
        opened.push_back(a);
        return true;
    });
    TURL url;
    EXPECT_FALSE(url.Open());  // empty: nothing handed over
    EXPECT_TRUE(opened.empty());
    url.URL = "example.org/page";
    EXPECT_TRUE(url.Open());
    url.URLType = TURLType::utMailto;
    url.URL = "team@example.org";
    url.Open();
    url.URLType = TURLType::utHttp;
    url.URL = "https://example.org";
    url.Open();
    // The scheme is put in front without looking at the text, so a link that already has one ends
    // up with two.
    EXPECT_EQ(opened, (std::vector<std::string>{"http://example.org/page", "mailto:team@example.org",
                                                "http://https://example.org"}));
    // The recorder holds a reference to `opened` and must not stay installed once this test has
    // ended.
    SetLinkOpener(nullptr);

    EXPECT_TRUE(IsOpenableLink("file:///tmp/x.html"));
    EXPECT_TRUE(IsOpenableLink("http://a"));
    for (const char* bad : {"", "http://", "javascript:alert(1)", "/etc/passwd", "-h", "HTTP//a"})
        EXPECT_FALSE(IsOpenableLink(bad)) << bad;
    // Refused before any program starts.
    EXPECT_FALSE(OpenLink("javascript:alert(1)"));
    // A line break is enough to refuse a link whose scheme is fine.
    EXPECT_FALSE(OpenLink("http://a\nb"));
}
