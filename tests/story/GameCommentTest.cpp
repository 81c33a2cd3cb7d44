/*
 * Plays a comment one Draw at a time against a recording image list and checks its text, the
 * resting places of its letters and the order of its phases. ShowComment or StartText sets a text
 * going, each Tick draws one frame, and the phase runs from FlyingIn through Waving and Fading to
 * Idle. The fixture supplies the texts from memory and notes the kind and tick of each
 * OnWavingFinished report, so tests can count frames up to it. The last test does without the
 * fixture and measures the texts in the build folder against the screen width.
 */
#include <gtest/gtest.h>

#include <map>

#include "../play/DrawRecorder.h"
#include "core/GameFonts.h"
#include "core/RandomSource.h"
#include "core/TextStringsClass.h"
#include "story/GameCommentClass.h"

namespace {
// Each line ends in a newline, the last one too: Lines("tip", 2) gives "tip 1\ntip 2\n".
std::string Lines(const std::string& prefix, int n) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += prefix + " " + std::to_string(i) + "\n";
    return s;
}

TTextFileSource Texts(const std::string& comments) {
    std::map<std::string, std::string> files = {
        {"GameTexts.txt", Lines("game", 9)},   {"GameConfirms.txt", Lines("confirm", 24)},
        {"GameComments.txt", comments},        {"Credits.txt", Lines("credit", 15)},
        {"GameTutorial.txt", Lines("tip", 20)}};
    // The map is captured by value because the returned reader is called after this function has
    // ended.
    return [files](const std::string& name) -> std::optional<std::string> {
        auto it = files.find(name);
        // An unknown name gives nullopt instead of an empty string, which keeps a missing file
        // apart from an empty one.
        if (it == files.end()) return std::nullopt;
        return it->second;
    };
}

struct CommentFixture : ::testing::Test {
    CommentFixture() : texts(nullptr, Texts("Go!\nwell done\nshuffle\nno moves\nbeast down\n")) {
        // A fixed seed makes the random draws repeat, so a failure can be run again with the same
        // values.
        Randomize(5);
        rec.Add("CommentFont", 35, 35, 42, 1);
        comment.OmgImgList = &rec.Images;
        comment.TextStringsComp = &texts;
        comment.LettersImg = "CommentFont";
        comment.CenterAdjustX = 50;
        comment.CenterAdjustY = -32;
        // Comes after the image list and the image name are set, since the letter size is taken
        // from that image.
        comment.TakeLetterSize();
        waving = comment.OnWavingFinished.Subscribe("test", 0, [this](TComponent*, TGameCommentType k) {
            reports.push_back(k);
            reportTick = tick;
        });
    }
    TSubscription waving;
    // The letters drawn in the last frame (white), without their dark copies.
    std::vector<TDrawn> Letters() const {
        // The result covers one frame only if the caller clears rec right before its Tick;
        // otherwise the draws of earlier frames are still in it.
        std::vector<TDrawn> out;
        for (const TDrawn& d : rec.Named("CommentFont"))
            if (d.Call.R == 255) out.push_back(d);
        return out;
    }
    // Ticks until the phase changes from `from` (at most `limit` ticks); returns the count.
    int RunWhile(TGameCommentPhase from, int limit = 1000) {
        int n = 0;
        // The limit ends the loop when a phase never changes; the expectations after the call then
        // fail instead of the test hanging. If the phase is not `from` to begin with, no frame is
        // drawn and the count is 0.
        while (comment.Phase() == from && n < limit) {
            Tick();
            ++n;
        }
        return n;
    }
    void Tick() {
        // Counted before the draw, so a report sent from inside Draw is stamped with the number of
        // its own frame.
        ++tick;
        comment.Draw();
    }
    // rec and texts are declared before comment and so destroyed after it, because comment holds
    // pointers to both.
    TDrawRecorder rec;
    TTextStrings texts;
    TGameComment comment;
    std::vector<TGameCommentType> reports;
    int tick = 0, reportTick = 0;
};
}  // namespace

TEST_F(CommentFixture, FliesInWavesFifteenHundredMsAndReportsAtTheFade) {
    comment.GoSizeRatio = 1.0;  // the letters at their own size
    comment.ShowComment(TGameCommentType::coGo);
    EXPECT_EQ(comment.Text(), "GO!");
    EXPECT_EQ(comment.Phase(), TGameCommentPhase::FlyingIn);
    // G 24, O 23, ! 13 wide, each plus 8: 84 in all.
    EXPECT_DOUBLE_EQ(comment.LetterTarget(1).X, (800 - 84) / 2 + 50);
    // G takes 24 + 8 = 32 pixels, and O another 23 + 8 = 31, which puts the third letter at 63.
    EXPECT_DOUBLE_EQ(comment.LetterTarget(2).X, 358 + 50 + 32);
    EXPECT_DOUBLE_EQ(comment.LetterTarget(3).X, 358 + 50 + 63);
    // Integer division: 565 / 2 gives 282, so the target is 282 - 32 = 250.
    EXPECT_DOUBLE_EQ(comment.LetterTarget(1).Y, (600 - 35) / 2 - 32);
    RunWhile(TGameCommentPhase::FlyingIn);
    const int arrivedAt = tick;
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(SamePoint(comment.LetterPos(i), comment.LetterTarget(i)));
    RunWhile(TGameCommentPhase::Waving);
    // The frame the last letter lands already waves its 30 ms: 50 frames in all.
    EXPECT_EQ(reportTick - arrivedAt + 1, 1500 / 30);
    EXPECT_EQ(reports, (std::vector<TGameCommentType>{TGameCommentType::coGo}));
    EXPECT_EQ(comment.Phase(), TGameCommentPhase::Fading);
    RunWhile(TGameCommentPhase::Fading);
    EXPECT_EQ(comment.Phase(), TGameCommentPhase::Idle);
    // The fade ends without a second report.
    EXPECT_EQ(reports.size(), 1u);
    rec.Clear();
    Tick();
    EXPECT_TRUE(rec.Drawn().empty());
}

TEST_F(CommentFixture, TheStartCallIsWrittenLargeAndStaysCentredWhileOtherCommentsKeepTheirSize) {
    comment.ShowComment(TGameCommentType::coGo);
    // G 24, O 23, ! 13 wide, each plus 8, all scaled by 2.4: about 200 in all.
    const double r = comment.GoSizeRatio;
    // 84 x 2.4 is 201.6, which gives 349.2 where the round 200 gives 350; the tolerance of 2
    // covers the difference.
    EXPECT_NEAR(comment.LetterTarget(1).X, (800 - 200) / 2 + 50, 2);
    EXPECT_DOUBLE_EQ(comment.LetterTarget(1).Y, (600 - 84) / 2 - 32);  // 35 x 2.4 tall
    RunWhile(TGameCommentPhase::FlyingIn);
    rec.Clear();
    Tick();
    const auto drawn = rec.Drawn();
    // Without this the loop below would pass on a frame that drew nothing.
    ASSERT_FALSE(drawn.empty());
    for (const TDrawn& d : drawn) EXPECT_DOUBLE_EQ(d.Call.DstW, 35 * r) << d.Frame;
    comment.Stop();
    // The same object shows the next text, so the ratio used for the start call must not carry
    // over to it.
    comment.ShowComment(TGameCommentType::coShuffling);
    RunWhile(TGameCommentPhase::FlyingIn);
    rec.Clear();
    Tick();
    for (const TDrawn& d : rec.Drawn()) EXPECT_DOUBLE_EQ(d.Call.DstW, 35);
}

TEST_F(CommentFixture, LettersStartOnTheEdgesAndFlyAtFortyFivePixels) {
    comment.StartText("HI");
    for (int i = 1; i <= 2; ++i) {
        const TFloatPoint p = comment.LetterPos(i);
        bool xOnEdge = false, yOnEdge = false;
        for (int e = 1; e <= TGameComment::EdgePointCount; ++e) {
            // X and Y are looked up separately: a letter may take them from two different edge
            // points.
            xOnEdge |= TGameComment::EdgePoint(e).X == p.X;
            yOnEdge |= TGameComment::EdgePoint(e).Y == p.Y;
        }
        EXPECT_TRUE(xOnEdge && yOnEdge);
    }
    const TFloatPoint before = comment.LetterPos(1);
    const TFloatPoint target = comment.LetterTarget(1);
    Tick();
    const TFloatPoint after = comment.LetterPos(1);
    // The step is measured on the longer axis, not along the slanted path. A letter with 300 to go
    // across and 100 down moves 45 across in one frame; with only 30 left it moves 30.
    const double moved = std::max(std::abs(after.X - before.X), std::abs(after.Y - before.Y));
    const double left = std::max(std::abs(target.X - before.X), std::abs(target.Y - before.Y));
    EXPECT_DOUBLE_EQ(moved, std::min(45.0, left));
    EXPECT_EQ(comment.LetterAlpha(1), 10);
}

TEST_F(CommentFixture, APressCutsTheWavingShortButNotTheFlight) {
    comment.ShowComment(TGameCommentType::coShuffling);
    Tick();
    comment.CutShort();  // flying in: nothing changes
    RunWhile(TGameCommentPhase::FlyingIn);
    // These frames are far short of the fifty a full wave lasts, so a report at this point could
    // only be a wrong one.
    Tick();
    Tick();
    EXPECT_TRUE(reports.empty());
    comment.CutShort();
    const int pressed = tick;
    Tick();
    // The press itself sends nothing: the report comes out of the next Draw, one tick later.
    EXPECT_EQ(reportTick, pressed + 1);
    EXPECT_EQ(reports, (std::vector<TGameCommentType>{TGameCommentType::coShuffling}));
}

TEST_F(CommentFixture, EveryKindTakesItsLine) {
    struct Case {
        TGameCommentType kind;
        std::string text;
    };
    // BONUS CLEAR! is not among the five lines the fixture supplies, so this kind has to get its
    // text without a line from the file.
    for (const Case& c : {Case{TGameCommentType::coGo, "GO!"}, Case{TGameCommentType::coGameRoundClear, "WELL DONE"},
                          Case{TGameCommentType::coShuffling, "SHUFFLE"}, Case{TGameCommentType::coNoMoreMoves, "NO MOVES"},
                          Case{TGameCommentType::coBossVictory, "BEAST DOWN"},
                          Case{TGameCommentType::coBonusRoundClear, "BONUS CLEAR!"}}) {
        // No Stop in between: each call replaces the comment that is still flying in.
        comment.ShowComment(c.kind);
        EXPECT_EQ(comment.Text(), c.text);
        EXPECT_EQ(comment.Kind(), c.kind);
        EXPECT_EQ(comment.Phase(), TGameCommentPhase::FlyingIn);
    }
    // Kinds without a line start nothing.
    comment.Stop();
    comment.ShowComment(TGameCommentType::coTimeUp);
    EXPECT_EQ(comment.Phase(), TGameCommentPhase::Idle);
    comment.StartText("");
    EXPECT_EQ(comment.Phase(), TGameCommentPhase::Idle);
}

TEST_F(CommentFixture, TextsAreFilteredCappedAndCutToThirtyLetters) {
    comment.StartText("what? a very long comment of many letters");
    // The question mark is dropped before the cut. If it still counted, the thirty letters would
    // end at "OF M".
    EXPECT_EQ(comment.Text(), "WHAT A VERY LONG COMMENT OF MA");
    EXPECT_EQ(comment.Text().size(), 30u);
    EXPECT_EQ(comment.Kind(), TGameCommentType::coCustomText);
    RunWhile(TGameCommentPhase::FlyingIn);
    rec.Clear();
    Tick();
    const auto glyphs = Letters();
    // Spaces are drawn as glyphs too, so thirty characters make thirty white draws.
    ASSERT_EQ(glyphs.size(), 30u);
    EXPECT_EQ(glyphs[0].Frame, 'W' - 'A');
    EXPECT_EQ(glyphs[4].Frame, 36);  // space
}

TEST_F(CommentFixture, LettersWaveOnePhaseApart) {
    // Set before StartText, which then skips the flight and begins in the Waving phase.
    comment.WaveOnly = true;
    comment.StartText("ABC");
    EXPECT_EQ(comment.Phase(), TGameCommentPhase::Waving);
    std::vector<std::vector<double>> shifts(3);
    for (int t = 0; t < 8; ++t) {
        rec.Clear();
        Tick();
        const auto g = Letters();
        ASSERT_EQ(g.size(), 3u);
        for (int i = 0; i < 3; ++i) shifts[static_cast<std::size_t>(i)].push_back(g[static_cast<std::size_t>(i)].Call.DstY - comment.LetterTarget(i + 1).Y);
    }
    EXPECT_EQ(shifts[0], (std::vector<double>{2, 3, 4, 5, 4, 3, 2, 1}));
    // The wave repeats after eight frames and letter 2 runs one step ahead: it starts at 3, where
    // letter 1 arrives a frame later, and its last value, 2, is the one letter 1 began with.
    EXPECT_EQ(shifts[1], (std::vector<double>{3, 4, 5, 4, 3, 2, 1, 2}));
    // Wave only: it waves until cut short.
    for (int t = 0; t < 200; ++t) Tick();
    EXPECT_TRUE(reports.empty());
    comment.CutShort();
    Tick();
    EXPECT_EQ(reports.size(), 1u);

    comment.ShiftAdjListKind = TShiftAdjListKind::slShorter;
    comment.Alignment = TGameCommentAlignment::alDefined;
    comment.DefinedLeft = 100;
    comment.DefinedTop = 40;
    comment.StartText("A");
    // CenterAdjustX still counts with a defined place, 100 + 50, while CenterAdjustY does not: the
    // top stays at 40 and is not lifted by 32.
    EXPECT_DOUBLE_EQ(comment.LetterTarget(1).X, 150);
    EXPECT_DOUBLE_EQ(comment.LetterTarget(1).Y, 40);
}

TEST(GameCommentTexts, EveryCommentOfTheGameShowsWholeOnScreen) {
    // Reads the text files in the build folder, so a changed comment line that no longer fits
    // fails here.
    TTextStrings texts(nullptr, std::string(QUINTAVO_BUILD_DIR) + "/Texts/");
    TGameComment comment;
    comment.TextStringsComp = &texts;
    comment.CenterAdjustX = 50;
    const std::pair<TGameCommentType, int> lines[] = {
        {TGameCommentType::coGo, 1},          {TGameCommentType::coGameRoundClear, 2},
        {TGameCommentType::coShuffling, 3},   {TGameCommentType::coNoMoreMoves, 4},
        {TGameCommentType::coBossVictory, 5}, {TGameCommentType::coBonusRoundClear, 6}};
    for (auto [kind, line] : lines) {
        comment.ShowComment(kind);
        const std::string& shown = comment.Text();
        // Stops the test on an empty text, since back() below needs at least one character.
        ASSERT_FALSE(shown.empty()) << line;
        // Nothing of the line is dropped by the font or cut at 30 letters.
        std::string upper;
        // toupper is undefined for negative values, which a plain char above 127 can be, hence the
        // cast.
        for (char ch : texts.Comment(line)) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        EXPECT_EQ(shown, upper);
        const TFloatPoint last = comment.LetterTarget(static_cast<int>(shown.size()));
        EXPECT_GE(comment.LetterTarget(1).X, 0);
        // A target is the left edge of its letter, so the width of the last character is added to
        // find where the text ends.
        EXPECT_LE(last.X + CharWidth(TGameFontKind::fkAirstripComment, shown.back(), 0, 1.0), 800) << shown;
    }
}
