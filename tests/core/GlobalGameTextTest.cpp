/*
 * Checks the text drawer by looking at the draw calls it produces, not at pixels. The fixture
 * builds two blank 57-cell font strips, hooks the image list to a screen with a recording canvas,
 * and its Draw helper returns the calls of one line of text. From these calls the tests read the
 * position, source cell, texture, tint and alpha of each letter. Since the strips are blank, every
 * expected advance comes from the drawer's own width table and not from the picture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "core/GlobalGameTextClass.h"
#include "render/CanvasBackend.h"
#include "render/OmegaImageListClass.h"
#include "render/OmegaScreenClass.h"

namespace {

// Screen takes ownership of the canvas, so Canvas is only a borrowed pointer that stays usable
// while Screen holds the backend. List points at Screen and Text points at List. Members are
// destroyed in reverse order, so this declaration order lets the users go before what they use.
struct FontFixture : ::testing::Test {
    TOmegaScreen Screen;
    TNullCanvas* Canvas = nullptr;
    TOmegaImageList List;
    TGlobalGameText Text;
    TTextureId White = 0, Yellow = 0;

    void SetUp() override {
        auto canvas = std::make_unique<TNullCanvas>();
        // The raw pointer has to be taken before the move below, which leaves the local canvas
        // empty.
        Canvas = canvas.get();
        Canvas->RecordCalls = true;
        Screen.Attach(std::move(canvas));
        Screen.Initialize();
        List.Screen = &Screen;
        TPicture strip;
        strip.Resize(57 * 19, 24);
        White = List.Add("GlobalFontWhite", strip, 19, 24)->Texture;
        Yellow = List.Add("GlobalFontYellow", strip, 19, 24)->Texture;
        Text.OmgImgList = &List;
    }
    // The list is emptied while Screen is still alive, because List keeps a pointer to it.
    void TearDown() override { List.Clear(); }
    // The result refers to the canvas's own list, which the next Draw clears and refills. Read
    // what you need from one call before making another, or copy it.
    const std::vector<TDrawCall>& Draw(int x, int y, int mode, int maxWidth, int alpha, int spacing, double scale,
                                       const std::string& s) {
        Canvas->Calls.clear();
        Text.DrawText(x, y, mode, maxWidth, alpha, spacing, scale, s);
        return Canvas->Calls;
    }
};

}  // namespace

// A lower-case b lands on cell 1 like a capital B, and the blank is drawn too, from cell 56, the
// last of the 57. The x given is the centre of the first cell: 100 - 10 = 90, then 90 + 13 = 103,
// 103 + 13 = 116 and 116 + 7 = 123.
TEST_F(FontFixture, LettersAdvanceByTheirTableWidthsFromTheFirstCellsCentre) {
    const auto& calls = Draw(100, 50, 0, 0, 200, 0, 1.0, "Ab C");
    ASSERT_EQ(calls.size(), 4u);
    // Half sizes Round(9.5) = 10 and 12: the first cell's corner is (90, 38).
    const double xs[] = {90, 103, 116, 123};   // A 13, B 13, space 7
    const int frames[] = {0, 1, 56, 2};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(calls[i].DstX, xs[i]);
        EXPECT_DOUBLE_EQ(calls[i].DstY, 38);
        EXPECT_EQ(calls[i].SrcX, frames[i] * 19);
        EXPECT_EQ(calls[i].SrcW, 19);
        EXPECT_EQ(calls[i].Texture, White);
        EXPECT_EQ(calls[i].A, 200);
        EXPECT_EQ(calls[i].R, 255);
        EXPECT_EQ(calls[i].Blend, 0);
    }
}

TEST_F(FontFixture, ScaleAndSpacingShapeTheLine) {
    // Scale 0.65, spacing -1: each A advances Round(12 * 0.65) = 8; half sizes Round(6.175) = 6
    // and Round(7.8) = 8.
    const auto& calls = Draw(0, 100, 0, 0, 255, -1, 0.65, "AAA");
    ASSERT_EQ(calls.size(), 3u);
    // Each step is 8 + 13's scaled share already rounded, less the spacing, so the corners run -6,
    // 2, 10. Positions are rounded to whole pixels while the drawn size is not: 19 * 0.65 stays
    // 12.35.
    EXPECT_DOUBLE_EQ(calls[0].DstX, -6);
    EXPECT_DOUBLE_EQ(calls[1].DstX, 2);
    EXPECT_DOUBLE_EQ(calls[2].DstX, 10);
    EXPECT_DOUBLE_EQ(calls[0].DstY, 92);
    EXPECT_NEAR(calls[0].DstW, 19 * 0.65, 1e-9);
    EXPECT_NEAR(calls[0].DstH, 24 * 0.65, 1e-9);
}

// The limit is inclusive, and a limit of 0 means none. With 204 the first I, ending at 205, no
// longer fits, so only the eleven M remain.
TEST_F(FontFixture, MaxWidthStopsBeforeTheFirstLetterThatWouldPassIt) {
    // Eleven M (18 each) end at 198, an I (7) ends exactly at 205 and stays; the next I would
    // end at 212.
    const std::string line = "MMMMMMMMMMMIIMM";
    EXPECT_EQ(Draw(300, 300, 0, 205, 255, 0, 1.0, line).size(), 12u);
    EXPECT_EQ(Draw(300, 300, 0, 0, 255, 0, 1.0, line).size(), line.size());
    EXPECT_EQ(Draw(300, 300, 0, 204, 255, 0, 1.0, line).size(), 11u);
    // Filtered characters take no room: "<" and "@" vanish before the limit is applied.
    EXPECT_EQ(Draw(300, 300, 0, 205, 255, 0, 1.0, "<MMMMM@MMMMMMIIMM>").size(), 12u);
}

TEST_F(FontFixture, ColourModesPickTheImageAndTint) {
    // The lambda's return type is deduced without the reference, so it returns a copy.
    // Canvas->Calls still holds the calls of the latest mode, which the lines below read.
    auto one = [&](int mode) { return Draw(10, 10, mode, 0, 150, 0, 1.0, "Q"); };
    ASSERT_EQ(one(1).size(), 1u);
    EXPECT_EQ(Canvas->Calls[0].Texture, Yellow);
    EXPECT_EQ(Canvas->Calls[0].R, 255);
    ASSERT_EQ(one(2).size(), 1u);
    EXPECT_EQ(Canvas->Calls[0].Texture, White);
    EXPECT_EQ(Canvas->Calls[0].R, 0);
    EXPECT_EQ(Canvas->Calls[0].G, 0);
    EXPECT_EQ(Canvas->Calls[0].B, 0);
    EXPECT_EQ(Canvas->Calls[0].A, 150);
    // Modes other than 0, 1 and 2 draw nothing instead of falling back to white.
    EXPECT_TRUE(one(3).empty());
    EXPECT_TRUE(one(-1).empty());
    // Dark ink: the white letters with the tint asked for.
    Canvas->Calls.clear();
    Text.DrawTextTinted(10, 10, 90, 50, 20, 0, 200, 0, 1.0, "Q");
    ASSERT_EQ(Canvas->Calls.size(), 1u);
    EXPECT_EQ(Canvas->Calls[0].Texture, White);
    EXPECT_EQ(std::tuple(Canvas->Calls[0].R, Canvas->Calls[0].G, Canvas->Calls[0].B, Canvas->Calls[0].A),
              std::tuple(90, 50, 20, 200));
}

// Each step takes away one thing the drawer needs. The white strip is still in the list when
// OmgImgList is set to null, so the last check depends on the null pointer alone.
TEST_F(FontFixture, NothingIsDrawnAtScaleZeroOrWithoutTheImage) {
    EXPECT_TRUE(Draw(10, 10, 0, 0, 255, 0, 0.0, "HELLO").empty());
    EXPECT_TRUE(Draw(10, 10, 0, 0, 255, 0, -1.0, "HELLO").empty());
    List.Remove("GlobalFontYellow");
    EXPECT_TRUE(Draw(10, 10, 1, 0, 255, 0, 1.0, "HELLO").empty());
    Text.OmgImgList = nullptr;
    EXPECT_TRUE(Draw(10, 10, 0, 0, 255, 0, 1.0, "HELLO").empty());
}

TEST_F(FontFixture, TextWidthFiltersAndLetterSizeComesFromThePicture) {
    // The brackets are filtered out before measuring, which leaves A and B at 13 each.
    EXPECT_EQ(Text.GetTextWidth("A<B>", 0, 1.0), 26);
    EXPECT_EQ(Text.GetTextWidth("Hi!", 1, 1.0), 14 + 8 + 8);
    EXPECT_EQ(Text.OrigLetterWidth, 19);
    TPicture strip;
    strip.Resize(57 * 21, 26);
    // A picture added under a name already in use is the one found from then on, but the stored
    // letter size changes only when TakeLetterSize is called.
    List.Add("GlobalFontWhite", strip, 21, 26);
    Text.TakeLetterSize();
    EXPECT_EQ(Text.OrigLetterWidth, 21);
    EXPECT_EQ(Text.OrigLetterHeight, 26);
    List.Remove("GlobalFontWhite");
    Text.TakeLetterSize();  // without the picture the size stays
    EXPECT_EQ(Text.OrigLetterWidth, 21);
}
