// The opening story page and the narration text.
#include <gtest/gtest.h>

#include <string>

#include "../play/DrawRecorder.h"
#include "core/GameFonts.h"
#include "story/ComicClass.h"
#include "story/NarrationTextClass.h"

TEST(Comic, StripsPopTwoSecondsApartAndThePageEndsOnce) {
    TDrawRecorder r;
    r.Add("StoryBG", 800, 600);
    for (int i = 1; i <= 6; ++i) r.Add("Strip" + std::to_string(i), 200, 200);
    TSoundLog sounds;
    TComic comic;
    comic.OmgImgList = &r.Images;
    int finished = 0;
    comic.OnFinished = [&](TComponent*) { ++finished; };
    comic.Draw();  // not started: draws nothing
    EXPECT_TRUE(r.Drawn().empty());
    comic.StartStory();
    // The frame on which each strip first shows.
    int firstShown[7] = {};
    for (int frame = 1; frame <= 500; ++frame) {
        comic.Draw();
        for (int i = 1; i <= 6; ++i)
            if (!firstShown[i] && comic.Popper(i).Shown()) firstShown[i] = frame;
    }
    EXPECT_EQ(firstShown[1], 22);   // 650 ms: the 22nd frame of 30 ms
    EXPECT_EQ(firstShown[2], 89);   // 2650 ms
    EXPECT_EQ(firstShown[6], 355);  // 10650 ms: ten seconds after the first
    EXPECT_EQ(sounds.Count("NewChapter"), 6);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(comic.ElapsedTime(), 13500);
    // At rest every strip is upright at its place; while popping they tilt, even ones the
    // other way from odd ones.
    r.Clear();
    comic.Draw();
    const auto strip2 = r.Named("Strip2");
    ASSERT_EQ(strip2.size(), 1u);
    EXPECT_DOUBLE_EQ(strip2[0].Call.DstX, 559);
    EXPECT_DOUBLE_EQ(strip2[0].Call.Angle, 0);
    EXPECT_EQ(TComic::StripAngle(2, 1.15), 7);
    EXPECT_EQ(TComic::StripAngle(3, 1.15), -7);
    // Started again, it runs and ends again.
    comic.StartStory();
    for (int frame = 1; frame <= 450; ++frame) comic.Draw();
    EXPECT_EQ(finished, 2);
}

TEST(NarrationText, LinesAreSplitCutAndFiltered) {
    TNarrationText t;
    t.SetNarration(10, 20, "1|2|3|4|5|6|7|8|9");
    EXPECT_EQ(t.Line(8), "8");
    EXPECT_EQ(TNarrationText::LineCount("1|2|3|4|5|6|7|8|9"), 9);
    EXPECT_EQ(TNarrationText::LineCount(""), 0);
    t.SetNarration(0, 0, std::string(120, 'a') + "|b");
    EXPECT_EQ(t.Line(1).size(), 100u);
    EXPECT_EQ(t.Line(2), "b");
    EXPECT_EQ(t.Line(3), "");
    // The comic font has no "@": it is dropped.
    t.SetNarration(0, 0, "a@b");
    EXPECT_EQ(t.Line(1), "ab");
    EXPECT_EQ(t.FirstLineWidth("ab|cdef"), CharWidth(TGameFontKind::fkComic, 'a', 0, 1) +
                                               CharWidth(TGameFontKind::fkComic, 'b', 0, 1));
}

TEST(NarrationText, LettersAppearTwoAFrameFadeInAndVanish) {
    TDrawRecorder r;
    r.Add("ComicFont", 16, 22, 82, 1);
    TNarrationText t;
    t.OmgImgList = &r.Images;
    std::vector<TPoint> tails;
    t.OnTailPosUpdate = [&](TComponent*, TPoint p) { tails.push_back(p); };
    t.SetNarration(100, 50, "abcdefghij|Kl");
    const auto frame = [&t] {
        t.Advance();
        t.Draw();
    };
    for (int i = 1; i <= 5; ++i) frame();
    // Five frames show the ten letters of line 1; line 2 has not started.
    EXPECT_GT(t.Alpha(1, 10), 0);
    EXPECT_EQ(t.Alpha(2, 1), 0);
    EXPECT_EQ(t.Alpha(1, 1), 25 + 5 * 8);  // shown on frame 1, brightened on each of the five
    EXPECT_EQ(tails.size(), 10u);
    EXPECT_EQ(tails[0], (TPoint{100, 50}));
    // Frame 6 moves to line 2 and shows its first letter.
    frame();
    EXPECT_EQ(t.Alpha(2, 1), 25 + 8);
    EXPECT_EQ(t.Alpha(2, 2), 0);
    EXPECT_EQ(tails.back(), (TPoint{100, 67}));
    // The glyphs come from the comic font's own frames.
    r.Clear();
    frame();
    const auto glyphs = r.Named("ComicFont");
    ASSERT_EQ(glyphs.size(), 12u);
    EXPECT_EQ(glyphs[0].Frame, CharFrame(TGameFontKind::fkComic, 'a'));
    EXPECT_EQ(glyphs[10].Frame, CharFrame(TGameFontKind::fkComic, 'K'));
    // Full strength stops at MaxAlpha; vanishing takes every letter down to nothing.
    for (int i = 0; i < 40; ++i) frame();
    EXPECT_EQ(t.Alpha(1, 1), 230);
    t.Vanish();
    const std::size_t before = tails.size();
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(t.Alpha(1, 1), 0);
    EXPECT_EQ(t.Alpha(2, 2), 0);
    EXPECT_EQ(tails.size(), before);
    t.SetMaxAlpha(300);
    EXPECT_EQ(t.MaxAlpha(), 255);
}
