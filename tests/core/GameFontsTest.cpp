/*
 * Pins down the number tables behind four fonts without loading a picture: which characters a font
 * keeps, the frame each is drawn from, its width and its kerning. A text is first passed through
 * FilterText; the characters left are then looked up one by one with CharFrame and CharWidth, and
 * TextWidth adds up the widths. The filter matters because a character the font lacks can still
 * get an answer, frame 0, which is also the letter A. The tests share only constants and a helper,
 * so they can run in any order.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/GameFonts.h"

namespace {
constexpr TGameFontKind kComment = TGameFontKind::fkAirstripComment;
constexpr TGameFontKind kNormal = TGameFontKind::fkAirstripNormal;
constexpr TGameFontKind kComic = TGameFontKind::fkComic;
constexpr TGameFontKind kStory = TGameFontKind::fkBlackadder;

// Every byte value but 0, once each. Codes from 128 up turn negative where char is signed, so the
// font functions meet those as well.
std::string AllCodes() {
    std::string s;
    for (int c = 1; c < 256; ++c) s.push_back(static_cast<char>(c));
    return s;
}
}  // namespace

// Every glyph a font keeps has a frame of its own, and together they fill the picture's strip
// without a hole: 42 comment glyphs, 57 general ones (lower case shares the capitals), 82 comic
// ones, 49 story ones (lower case shares the capitals).
TEST(GameFonts, KeptCharactersFillEveryFrameOnce) {
    // FoldCase tells whether a capital and its small letter may share a frame.
    struct Case { TGameFontKind Kind; int Frames; bool FoldCase; };
    for (const Case c : {Case{kComment, 42, true}, Case{kNormal, 57, true}, Case{kComic, 82, false},
                         Case{kStory, 49, true}}) {
        SCOPED_TRACE(static_cast<int>(c.Kind));
        const std::string kept = FilterText(c.Kind, AllCodes());
        std::map<int, char> byFrame;
        for (char ch : kept) {
            const int f = CharFrame(c.Kind, ch);
            ASSERT_GE(f, 0);
            ASSERT_LT(f, c.Frames) << ch;
            // emplace keeps the first character seen for a frame; when the frame is taken, it
            // points to that earlier one.
            auto [it, fresh] = byFrame.emplace(f, ch);
            if (!fresh) {
                // The casts are needed because toupper is undefined for negative values other than
                // EOF.
                const bool sameLetter = std::toupper(static_cast<unsigned char>(it->second)) ==
                                        std::toupper(static_cast<unsigned char>(ch));
                // In the general font 'a' arrives after 'A' and finds frame 0 taken, which is
                // fine. The comic font has separate small letters, so there any sharing fails.
                EXPECT_TRUE(c.FoldCase && sameLetter) << "frame " << f << " drawn by " << it->second << " and " << ch;
            }
        }
        // All the frames found lie between 0 and Frames - 1, so having Frames different ones
        // leaves no hole.
        EXPECT_EQ(static_cast<int>(byFrame.size()), c.Frames);
    }
}

TEST(GameFonts, FramesFollowTheTables) {
    struct Case { TGameFontKind Kind; char Ch; int Frame; };
    // '?' in the comment font and '@' in the general one are characters those fonts lack: both
    // fall back to frame 0, the picture of 'A'.
    const Case cases[] = {
        {kComment, 'A', 0},  {kComment, 'z', 25}, {kComment, '0', 26}, {kComment, ' ', 36},
        {kComment, '!', 37}, {kComment, '|', 38}, {kComment, '&', 41}, {kComment, '?', 0},
        {kNormal, 'a', 0},   {kNormal, 'Z', 25},  {kNormal, '9', 35},  {kNormal, '!', 36},
        {kNormal, '*', 41},  {kNormal, ';', 47},  {kNormal, ',', 51},  {kNormal, '?', 54},
        {kNormal, '|', 55},  {kNormal, ' ', 56},  {kNormal, '@', 0},
        {kComic, 'A', 0},    {kComic, 'a', 26},   {kComic, 'z', 51},   {kComic, '0', 52},
        {kComic, '!', 62},   {kComic, '=', 72},   {kComic, '?', 80},   {kComic, ' ', 81},
        {kStory, 'A', 0},    {kStory, 'a', 0},    {kStory, '0', 26},   {kStory, '!', 36},
        {kStory, '?', 45},   {kStory, ' ', 46},   {kStory, ']', 48},
    };
    for (const Case& c : cases) EXPECT_EQ(CharFrame(c.Kind, c.Ch), c.Frame) << static_cast<int>(c.Kind) << " " << c.Ch;
}

TEST(GameFonts, CommentFontUpperCasesAndDropsWhatItLacks) {
    // The question mark, the apostrophe and the comma go without leaving a gap, while the
    // exclamation mark stays.
    EXPECT_EQ(FilterText(kComment, "Well done? Isn't it, friend!"), "WELL DONE ISNT IT FRIEND!");
    EXPECT_EQ(FilterText(kComment, "a-b: 1&2 | x"), "A-B: 1&2 | X");
    // The general font keeps small letters as they are; they share the capitals' frames but are
    // not rewritten.
    EXPECT_EQ(FilterText(kNormal, "Hi <you> @home_~{}"), "Hi you home");
    EXPECT_EQ(FilterText(kComic, "a|b<c>d"), "abcd");
    EXPECT_EQ(FilterText(kStory, "[Yes] #1 (no)"), "[Yes] 1 no");
    // A text is cut at 255 characters, so 300 letters lose 45.
    EXPECT_EQ(FilterText(kNormal, std::string(300, 'A')).size(), 255u);
}

TEST(GameFonts, BaseWidthsFollowTheTables) {
    struct Case { TGameFontKind Kind; char Ch; int Width; };
    // 20 is also the answer for characters without a width of their own, such as '@' in the
    // general font or '[' in the comic one. '\xE9' checks that a code above 127, negative where
    // char is signed, gets it too.
    const Case cases[] = {
        {kComment, '|', 8},  {kComment, 'i', 11}, {kComment, ' ', 17}, {kComment, 'M', 35},
        {kComment, 'R', 20}, {kComment, '-', 20}, {kComment, '?', 20}, {kComment, 'A', 23},
        {kComment, '{', 20}, {kComment, '}', 20}, {kComment, '0', 23}, {kComment, '\xE9', 20},
        {kNormal, '|', 5},   {kNormal, ' ', 7},   {kNormal, 'j', 8},   {kNormal, 't', 9},
        {kNormal, '=', 10},  {kNormal, '/', 11},  {kNormal, 's', 12},  {kNormal, '&', 14},
        {kNormal, '#', 16},  {kNormal, 'w', 18},  {kNormal, '@', 20},  {kNormal, 'A', 13},
        {kNormal, '}', 20},  {kNormal, '0', 13},
        {kComic, 'i', 3},    {kComic, '\'', 4},   {kComic, ' ', 5},    {kComic, 's', 6},
        {kComic, 'k', 7},    {kComic, 'w', 9},    {kComic, 'A', 10},   {kComic, 'm', 11},
        {kComic, 'Q', 12},   {kComic, 'W', 13},   {kComic, 'a', 8},    {kComic, '[', 20},
        {kComic, '{', 20},
        {kStory, 'a', 10},   {kStory, 'A', 27},   {kStory, '.', 6},    {kStory, 'M', 33},
        {kStory, 'W', 31},   {kStory, 'p', 19},   {kStory, ' ', 8},    {kStory, '#', 20},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CharBaseWidth(c.Kind, c.Ch), c.Width) << static_cast<int>(c.Kind) << " " << c.Ch;
}

// Changing the case before measuring would alter the layout, although the picture drawn stays the
// same.
TEST(GameFonts, StoryFontSharesFramesButNotWidthsBetweenCases) {
    EXPECT_EQ(CharFrame(kStory, 'a'), CharFrame(kStory, 'A'));
    EXPECT_EQ(CharWidth(kStory, 'a', 0, 1), 10);
    EXPECT_EQ(CharWidth(kStory, 'A', 0, 1), 27);
}

// The spacing is added before scaling, and halves round to the even number. Rounding each letter
// matters for a line: three letters of 6.5 give 18, while rounding their sum of 19.5 would give
// 20.
TEST(GameFonts, ScaleAppliesOnlyToTheGeneralFonts) {
    // (13 - 1) * 0.65 = 7.8 -> 8; (7 + 0) * 0.5 = 3.5 -> 4 (half to even); (5 + 0) * 0.5 = 2.5 -> 2
    EXPECT_EQ(CharWidth(kNormal, 'A', -1, 0.65), 8);
    EXPECT_EQ(CharWidth(kNormal, ' ', 0, 0.5), 4);
    EXPECT_EQ(CharWidth(kNormal, '|', 0, 0.5), 2);
    // The comment font scales by the same rule: (35 + 8) * 2 = 86.
    EXPECT_EQ(CharWidth(kComment, 'M', 8, 2), 86);
    EXPECT_EQ(CharWidth(kComic, 'W', 1, 3), 17);  // 13 x 1.2 = 15.6 -> 16, + 1, whatever the scale
    // The story font ignores the scale: 27 - 2 = 25, even at 0.1.
    EXPECT_EQ(CharWidth(kStory, 'A', -2, 0.1), 25);
    // TextWidth sums the letters, each rounded on its own.
    EXPECT_EQ(TextWidth(kNormal, "AAA", 0, 0.5), 18);  // 3 x (6.5 -> 6)
    EXPECT_EQ(TextWidth(kNormal, "", 0, 1), 0);
}

TEST(GameFonts, OnlyTheStoryFontKerns) {
    // A negative value pulls the letter back towards the one before it. For 'p', 19 wide with -6,
    // the pen moves on by 13 in all.
    const std::map<char, int> story = {{'!', 2}, {'\'', 2}, {'"', 1}, {':', 1}, {';', 1}, {'?', 3},
                                       {'l', -1}, {'9', -2}, {'3', -4}, {'j', -4}, {'f', -5},
                                       {'g', -5}, {'y', -5}, {'p', -6}, {'J', -7}, {'a', 0}, {'L', 0}};
    for (auto [ch, k] : story) EXPECT_EQ(CharKerning(kStory, ch), k) << ch;
    for (TGameFontKind kind : {kComment, kNormal, kComic})
        for (char ch : std::string("!?lJp9")) EXPECT_EQ(CharKerning(kind, ch), 0);
}
