/*
 * Drives the widget gallery through key presses, mouse events and frames, and checks the page
 * number, the status text, the visible buttons and the recorded draw calls. The rig supplies
 * made-up images and texts, so no content files are read. A frame rebuilds the shared list of
 * visible controls, and a press looks its button up in that list. A test must therefore run a
 * frame after turning a page and before pressing anything on it.
 */
#include <gtest/gtest.h>

#include <map>

#include "../ui/UiTestSupport.h"
#include "app/WidgetGalleryClass.h"
#include "core/GlobalGameTextClass.h"
#include "core/TextStringsClass.h"
#include "core/VisibleControls.h"

namespace {

// The gallery holds plain pointers to the images, the font and the texts. Members are destroyed in
// reverse order, so Gallery stays last: it goes before the things it points to.
struct GalleryRig : TUiRig {
    std::unique_ptr<TTextStrings> Texts;
    TGlobalGameText Font;
    TWidgetGallery Gallery;

    GalleryRig() {
        Texts = std::make_unique<TTextStrings>(nullptr, [](const std::string& name) -> std::optional<std::string> {
            const std::map<std::string, int> counts = {{"GameTexts.txt", 9}, {"GameConfirms.txt", 24},
                                                       {"GameComments.txt", 4}, {"Credits.txt", 15},
                                                       {"GameTutorial.txt", 20}};
            auto it = counts.find(name);
            if (it == counts.end()) return std::nullopt;
            std::string s;
            for (int i = 1; i <= it->second; ++i) s += "Line " + std::to_string(i) + "\n";
            return s;
        });
        // The first number is the width. The buttons test compares drawn widths with this 110 to
        // find shrunken pictures, so the two must change together.
        for (const char* b : {"WindowOKButton", "WindowCancelButton", "WindowYesButton", "WindowNoButton",
                              "WindowDoneButton", "NameListNewButton", "NameListDeleteButton", "HelpNextButton",
                              "InGameRestartButton", "InGameMenuButton", "ChangePlayerLink"})
            AddImage(b, 110, 38, 1, 2);
        AddImage("PlayButton", 190, 80, 3, 1);
        AddImage("VolumeMinusButton", 22, 22, 2, 1);
        AddImage("VolumePlusButton", 22, 22, 2, 1);
        for (const char* c : {"CheckBoxSound", "CheckBoxMusic", "CheckBoxFullscreen", "CheckBoxExtraEffects",
                              "CheckBoxTutorial"})
            AddImage(c, 90, 26, 1, 4);
        AddImage("VolumeBar", 160, 28);
        AddImage("VolumeFill", 123, 22);
        AddImage("LevelInfoDigit", 12, 16, 10, 1);
        AddImage("OptionsWindow", 360, 240);
        AddImage("ConfirmWindow", 351, 150);
        AddImage("BlackRect", 400, 300);
        AddImage("WhiteRect", 400, 300);
        AddImage("GlobalFontWhite", 19, 24, 8, 8);
        AddImage("GlobalFontYellow", 19, 24, 8, 8);
        Font.OmgImgList = &Images;
        Gallery.OmgImgList = &Images;
        Gallery.GlobGameText = &Font;
        Gallery.TextStringsComp = Texts.get();
        // Comes after the images are added and the pointers are set.
        Gallery.Start();
    }
    void Frame() {
        // Without this the buttons of earlier frames would pile up and the counts in the tests
        // would grow with each frame.
        Controls.Clear();
        Gallery.FrameProc();
    }
    // Clicks the middle of an enabled button, found by its picture name in the last frame's
    // controls. A failed ASSERT leaves just this method; the calling test goes on.
    void Press(const std::string& image) {
        const TVisibleControl* b = Controls.FindEnabledButton(image);
        ASSERT_NE(b, nullptr) << image;
        const TPoint m = ControlMiddle(*b);
        Gallery.MouseMove(m.X, m.Y);
        Gallery.MouseDown(m.X, m.Y, TMouseButton::mbLeft);
        Gallery.MouseUp(m.X, m.Y);
    }
};

}  // namespace

TEST(WidgetGallery, ButtonsPageShowsEveryLookAndTheLiveButtonsClick) {
    GalleryRig r;
    // Drops the draw calls made so far, so that the next TakeCalls holds this one frame.
    r.TakeCalls();
    r.Frame();
    const auto& buttons = r.Controls.Buttons;
    // Ten pictures, five looks each; one of the five is disabled.
    ASSERT_EQ(buttons.size(), 50u);
    EXPECT_EQ(std::count_if(buttons.begin(), buttons.end(), [](const TVisibleControl& b) { return !b.Enabled; }), 10);
    for (const TVisibleControl& b : buttons) EXPECT_LE(b.Rect.Right, 800) << b.Name;
    const auto calls = r.TakeCalls();
    const TImageListItem* ok = r.Images.Find("WindowOKButton");
    int glows = 0, shrunk = 0;
    for (const TDrawCall& c : calls) {
        if (c.Texture != ok->Texture) continue;
        glows += c.Blend == 2;
        // The small margin keeps a full-size picture from counting as shrunken through rounding.
        shrunk += c.DstW < 110 - 1e-9;
    }
    EXPECT_EQ(glows, 2);   // the hovered and the pressed look
    EXPECT_EQ(shrunk, 2);  // the pressed look and its glow

    r.Press("HelpNextButton");
    EXPECT_EQ(r.Gallery.Status(), "CLICKED HelpNextButton (1)");

    r.Gallery.KeyPress(' ');
    // The control list still describes the first page until a frame is drawn.
    r.Frame();
    // At five looks a picture, 20 buttons make four pictures.
    EXPECT_EQ(r.Controls.Buttons.size(), 20u);
    for (const TVisibleControl& b : r.Controls.Buttons) EXPECT_LE(b.Rect.Bottom, 600) << b.Name;
    r.Press("PlayButton");
    // The click count carries on over the page turn, hence 2.
    EXPECT_EQ(r.Gallery.Status(), "CLICKED PlayButton (2)");
}

TEST(WidgetGallery, KeysTurnPagesAndEveryConfirmKindHasOne) {
    GalleryRig r;
    // Character 8 is backspace, which turns back a page; from page 0 it wraps round to the last,
    // and the space wraps forward again.
    r.Gallery.KeyPress(8);
    EXPECT_EQ(r.Gallery.Page(), TWidgetGallery::PageCount - 1);
    r.Gallery.KeyPress(' ');
    EXPECT_EQ(r.Gallery.Page(), 0);
    for (int kind = 1; kind <= 9; ++kind) {
        // Letters pick pages directly, 'a' being page 0, so kind 1 lands on pgConfirmFirst and
        // kind 9 eight pages later.
        r.Gallery.KeyPress(static_cast<char>('a' + TWidgetGallery::pgConfirmFirst + kind - 1));
        for (int i = 0; i < 12; ++i) r.Frame();
        EXPECT_EQ(r.Gallery.Confirm()->Kind(), kind);
        EXPECT_EQ(r.Gallery.Confirm()->Window()->State(), TGameMenuWindow::TState::Shown);
        EXPECT_EQ(r.Controls.Buttons.size(), 2u);
    }
    // The relaxed-mode question is answered No; the page asks it again a little later.
    r.Press("WindowNoButton");
    // The window is still that of kind 9, the last one of the loop.
    for (int i = 0; i < 12; ++i) r.Frame();
    EXPECT_EQ(r.Gallery.Status(), "ANSWER: NEGATIVE");
    for (int i = 0; i < 40; ++i) r.Frame();
    EXPECT_FALSE(r.Gallery.Confirm()->Window()->IsHidden());
}

TEST(WidgetGallery, VolumeButtonsMoveTheLiveBar) {
    GalleryRig r;
    r.Gallery.SetPage(TWidgetGallery::pgVolumeBars);
    r.Frame();
    r.Press("VolumePlusButton");
    // The bar starts at 50 and moves by 10: one plus gives 60, two minuses then give 40.
    EXPECT_EQ(r.Gallery.Status(), "VOLUME 60");
    r.Press("VolumeMinusButton");
    r.Press("VolumeMinusButton");
    EXPECT_EQ(r.Gallery.Status(), "VOLUME 40");
}
