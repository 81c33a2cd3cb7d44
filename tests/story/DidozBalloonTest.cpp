// Didoz's talk: delays and display times, the choice of lines by garden stage and shop state.
#include <gtest/gtest.h>

#include <set>

#include "../play/DrawRecorder.h"
#include "core/RandomSource.h"
#include "core/GameFonts.h"
#include "story/DidozBalloonClass.h"

using T = TDidozIslandItemType;

TEST(DidozBalloon, LineAppearsAfterTheDelayAndStaysByItsLength) {
    TDidozBalloon b;
    b.Say("0123456789");
    for (int i = 0; i < 26; ++i) b.Update();  // 780 ms
    EXPECT_TRUE(b.Pending());
    b.Update();
    EXPECT_FALSE(b.Pending());
    EXPECT_EQ(b.DisplayTime(), 3000);  // 10 characters: the minimum
    b.Say(std::string(40, 'a'));
    for (int i = 0; i < 27; ++i) b.Update();
    EXPECT_EQ(b.DisplayTime(), 7200);
    EXPECT_EQ(b.LastLine(), std::string(40, 'a'));
}

// The balloon is never seen empty: in every frame that draws it, every letter of its line is
// drawn too, from its first frame to its last.
TEST(DidozBalloon, IsNeverDrawnWithoutItsWholeLine) {
    TDrawRecorder rec;
    rec.Add("DidozBalloon", 212, 92);
    rec.Add("ComicFont", 24, 24, 82, 1);
    TDidozBalloon b;
    b.OmgImgList = &rec.Images;
    b.Narration.OmgImgList = &rec.Images;
    const std::string line = "Hello! Will you help me";
    b.Say(line);
    int framesWithBalloon = 0;
    for (int i = 0; i < 400; ++i) {
        rec.Clear();
        b.Update();
        if (rec.Named("DidozBalloon").empty()) continue;
        ++framesWithBalloon;
        EXPECT_EQ(rec.Named("ComicFont").size(), line.size()) << "frame " << i;
    }
    EXPECT_GT(framesWithBalloon, 50);
}

// A line stands in the middle of the balloon's body (the picture's rows 3..77 of 92, its tail
// below): the widest line's letters as far from the left edge as from the right, the block of
// lines as far from the top as from the body's bottom; the lines' leading spaces do not count.
TEST(DidozBalloon, ItsLinesStandInTheMiddleOfTheBalloon) {
    const std::string lines[] = {"   Hello! Will you help me|   turn my plain garden into|   something spectacular?",
                                 TDidozBalloon::StageLines()[6], "   Wow!", "No spaces|before these"};
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        TDrawRecorder rec;
        rec.Add("DidozBalloon", 212, 92);
        rec.Add("ComicFont", 20, 28, 82, 1);
        TDidozBalloon b;
        b.OmgImgList = &rec.Images;
        b.Say(line);
        for (int i = 0; i < 40; ++i) b.Update();
        const auto balloon = rec.Named("DidozBalloon");
        ASSERT_FALSE(balloon.empty());
        const TDrawCall& box = balloon.back().Call;
        const int n = TNarrationText::LineCount(line);
        double inkLeft = 1e9, inkRight = -1e9;
        for (int k = 1; k <= n; ++k) {
            const std::string& s = b.Narration.Line(k);
            ASSERT_FALSE(s.empty());
            const int first = static_cast<int>(s.find_first_not_of(' ')) + 1, last = static_cast<int>(s.size());
            inkLeft = std::min<double>(inkLeft, b.Narration.CharPos(k, first).X);
            inkRight = std::max<double>(inkRight, b.Narration.CharPos(k, last).X +
                                                      CharWidth(TGameFontKind::fkComic, s.back(), 0, 1.0));
        }
        EXPECT_NEAR(inkLeft - box.DstX, box.DstX + box.DstW - inkRight, 3);
        // Each line's letters stand about 6..19 px below its top (capitals to baseline).
        const double sy = box.DstH / 92;
        const double top = b.Narration.CharPos(1, 1).Y + 6, bottom = b.Narration.CharPos(n, 1).Y + 19;
        EXPECT_NEAR(top - (box.DstY + 3 * sy), box.DstY + 77 * sy - bottom, 4);
    }
}

TEST(DidozBalloon, GardenTalkAddsTheStageLineAndHintsThatHold) {
    TDidozBalloon b;
    std::set<T> unlocked, bought;
    b.OnItemStatusQuestion = [&](TComponent*, T t, bool& u, bool& any, bool& all) {
        u = unlocked.count(t) > 0;
        any = all = bought.count(t) > 0;
    };
    b.GardenTalk(8);
    ASSERT_EQ(b.Candidates().size(), 1u);
    EXPECT_EQ(b.PendingLine(), TDidozBalloon::StageLines()[8]);
    unlocked = {T::aiCastleBase, T::aiBerryBush};
    b.GardenTalk(0);
    EXPECT_EQ(b.Candidates().size(), 3u);  // stage, castle, berries
    bought = {T::aiCastleBase};
    b.GardenTalk(0);
    EXPECT_EQ(b.Candidates().size(), 2u);
    b.GardenTalk(9);  // outside 0..8: only hints
    EXPECT_EQ(b.Candidates().size(), 1u);
}

TEST(DidozBalloon, ItemCommentHasLinesForSomeTypesAndShortReactionsElse) {
    Randomize(7);
    TDidozBalloon b;
    std::set<T> bought;
    b.OnItemStatusQuestion = [&](TComponent*, T t, bool& u, bool& any, bool& all) {
        u = true;
        any = all = bought.count(t) > 0;
    };
    b.ItemComment(T::aiPineTree);
    ASSERT_EQ(b.Candidates().size(), 1u);
    const auto& reactions = TDidozBalloon::ShortReactions();
    EXPECT_NE(std::find(reactions.begin(), reactions.end(), b.PendingLine()), reactions.end());
    b.ItemComment(T::aiCastleRoof);
    EXPECT_EQ(b.Candidates().size(), 1u);
    EXPECT_EQ(std::find(reactions.begin(), reactions.end(), b.PendingLine()), reactions.end());
    bought = {T::aiCastleLogo, T::aiCastleFlags};
    b.ItemComment(T::aiCastleFlags);  // crest bought already: only the castle is complete
    ASSERT_EQ(b.Candidates().size(), 1u);
    EXPECT_NE(b.Candidates()[0].find("complete"), std::string::npos);
}
