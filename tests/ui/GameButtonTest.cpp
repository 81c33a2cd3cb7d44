/*
 * Drives the button, check box and tab with hand-made mouse events and checks the clicks, sounds,
 * cursor requests and draw calls that follow. Each rig routes sounds and reported controls into
 * its own lists, and a recording canvas keeps the draw calls until TakeCalls empties it. The
 * widgets remember the pointer and a pending press between calls, so the order of events within a
 * test matters. The hand cursor request lives outside the rig, so it is reset before each check of
 * it.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "ui/GameButtonClass.h"
#include "ui/GameCheckBoxClass.h"
#include "ui/GameTabClass.h"
#include "core/VisibleControls.h"

namespace {

// The picture holds two 120-pixel frames side by side, so frame 1 starts at source x 120. The
// image list and name are set before TakeSize, which needs both to find the picture. The click
// handler captures this, so a rig must stay where it was built.
struct ButtonRig : TUiRig {
    TGameButton Button;
    int Clicks = 0;
    ButtonRig() {
        AddImage("PlayButton", 120, 40, 2, 1);
        Button.OmgImgList = &Images;
        Button.ImageName = "PlayButton";
        Button.Left = 100;
        Button.Top = 200;
        Button.TakeSize();
        Button.OnClick = [this](TComponent*) { ++Clicks; };
    }
};

struct MouseStep {
    char Kind;  // 'd' down, 'm' move, 'u' up
    int X, Y;
    TMouseButton Button = TMouseButton::mbLeft;
};

}  // namespace

// A name that is not in the image list leaves the default 100 by 50 alone, so a missing picture
// does not shrink the button to nothing.
TEST(GameButton, TakesItsSizeFromThePicture) {
    ButtonRig r;
    EXPECT_EQ(r.Button.Width(), 120);
    EXPECT_EQ(r.Button.Height(), 40);
    TGameButton fresh;
    EXPECT_EQ(fresh.Width(), 100);
    EXPECT_EQ(fresh.Height(), 50);
    fresh.OmgImgList = &r.Images;
    fresh.ImageName = "NotLoaded";
    fresh.TakeSize();
    EXPECT_EQ(fresh.Width(), 100);
}

TEST(GameButton, ClicksOnlyForPressAndReleaseBothInside) {
    // The button covers x 100..220 and y 200..240, edges included.
    struct Case {
        const char* Name;
        std::vector<MouseStep> Steps;
        int Clicks;
    };
    // The right edge is 100 + 120 = 220: a release at 220 still clicks and one at 221 does not.
    // Only the places of the press and the release count, so leaving and coming back in between
    // keeps the press pending.
    const std::vector<Case> cases = {
        {"inside", {{'d', 150, 220}, {'u', 150, 220}}, 1},
        {"top-left to bottom-right corner", {{'d', 100, 200}, {'u', 220, 240}}, 1},
        {"release one past the right edge", {{'d', 150, 220}, {'u', 221, 220}}, 0},
        {"release one above the top", {{'d', 150, 220}, {'u', 150, 199}}, 0},
        {"press outside, release inside", {{'d', 99, 220}, {'u', 150, 220}}, 0},
        {"out and back before release", {{'d', 150, 220}, {'m', 300, 300}, {'m', 150, 220}, {'u', 150, 220}}, 1},
        {"moved out and released outside", {{'d', 150, 220}, {'m', 300, 300}, {'u', 300, 300}}, 0},
        {"right button", {{'d', 150, 220, TMouseButton::mbRight}, {'u', 150, 220}}, 0},
        {"second release without a press", {{'d', 150, 220}, {'u', 150, 220}, {'u', 150, 220}}, 1},
        {"two full clicks", {{'d', 150, 220}, {'u', 150, 220}, {'d', 150, 220}, {'u', 150, 220}}, 2},
    };
    for (const Case& c : cases) {
        // A new rig for each row keeps a press left pending by one row, such as a release outside,
        // from leaking into the next row's count.
        ButtonRig r;
        for (const MouseStep& s : c.Steps) {
            if (s.Kind == 'd') r.Button.MouseDown(s.X, s.Y, s.Button);
            if (s.Kind == 'm') r.Button.MouseMove(s.X, s.Y);
            // MouseUp is told no button, so the right-button row can give 0 only if the press
            // itself was refused.
            if (s.Kind == 'u') r.Button.MouseUp(s.X, s.Y);
        }
        EXPECT_EQ(r.Clicks, c.Clicks) << c.Name;
    }
}

TEST(GameButton, DisabledOrHiddenButtonIgnoresTheMouse) {
    // The first pass disables the button and the second hides it; either one alone must block
    // clicks, sounds and hover.
    for (bool hide : {false, true}) {
        ButtonRig r;
        (hide ? r.Button.Visible : r.Button.Enabled) = false;
        r.Button.MouseMove(150, 220);
        r.Button.MouseDown(150, 220, TMouseButton::mbLeft);
        r.Button.MouseUp(150, 220);
        EXPECT_EQ(r.Clicks, 0);
        EXPECT_TRUE(r.Sounds.empty());
        EXPECT_FALSE(r.Button.Hovered());
    }
    // Disabled between press and release: the pending press is forgotten.
    ButtonRig r;
    r.Button.MouseDown(150, 220, TMouseButton::mbLeft);
    r.Button.Enabled = false;
    r.Button.MouseUp(150, 220);
    r.Button.Enabled = true;
    // The second release tells a forgotten press from a blocked one: had the press survived the
    // release made while disabled, this one would count a click.
    r.Button.MouseUp(150, 220);
    EXPECT_EQ(r.Clicks, 0);
}

TEST(GameButton, HoverReportsEnterAndLeaveOnceAndAsksForTheHand) {
    ButtonRig r;
    int on = 0, off = 0;
    r.Button.OnActivate = [&](TComponent*) { ++on; };
    r.Button.OnDeactivate = [&](TComponent*) { ++off; };
    ResetRequestedCursor();
    r.Button.MouseMove(220, 240);  // the corner counts
    EXPECT_TRUE(HandCursorRequested());
    // Every move over the button must ask for the hand again, although OnActivate and the
    // MouseOver sound come only on entering. The reset makes the second request visible on its
    // own.
    ResetRequestedCursor();
    r.Button.MouseMove(160, 230);
    EXPECT_TRUE(HandCursorRequested());
    ResetRequestedCursor();
    r.Button.MouseMove(10, 10);
    EXPECT_FALSE(HandCursorRequested());
    EXPECT_EQ(on, 1);
    EXPECT_EQ(off, 1);
    EXPECT_EQ(r.Sounds, std::vector<std::string>{"MouseOver"});
    r.Button.MouseMove(150, 220);
    r.Button.MouseDown(150, 220, TMouseButton::mbLeft);
    // Only the last sound is compared, because the move just before the press enters the button
    // anew.
    EXPECT_EQ(r.Sounds.back(), "Click");
}

// One button goes through its looks in turn, and each step builds on the state left by the one
// before: hovered, then also pressed, then disabled, then hidden.
TEST(GameButton, DrawsItsLooks) {
    ButtonRig r;
    const TImageListItem* img = r.Images.Find("PlayButton");

    r.Button.Draw();
    auto calls = r.TakeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Texture, img->Texture);
    EXPECT_EQ(calls[0].SrcX, 0);
    EXPECT_EQ(calls[0].Blend, 0);
    EXPECT_DOUBLE_EQ(calls[0].DstX, 100);
    EXPECT_DOUBLE_EQ(calls[0].DstW, 120);
    EXPECT_EQ(calls[0].A, 255);

    r.Button.Draw(128);
    EXPECT_EQ(r.TakeCalls()[0].A, 128);

    // Hovered: the same frame again, additive yellow at the highlight alpha.
    r.Button.MouseMove(150, 220);
    r.Button.Draw();
    calls = r.TakeCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].Blend, 2);
    EXPECT_EQ(calls[1].R, 255);
    EXPECT_EQ(calls[1].G, 255);
    EXPECT_EQ(calls[1].B, 0);
    EXPECT_EQ(calls[1].A, 35);
    EXPECT_DOUBLE_EQ(calls[1].DstW, 120);

    // Pressed under the pointer: 97% about the middle, glow included.
    r.Button.MouseDown(150, 220, TMouseButton::mbLeft);
    r.Button.Draw();
    calls = r.TakeCalls();
    ASSERT_EQ(calls.size(), 2u);
    // Both the frame and its glow shrink to 116.4 by 38.8 and stay centred on (160, 220), which
    // puts their left edge at 160 - 58.2 = 101.8. Scaling from the corner would make the picture
    // jump when pressed.
    for (const TDrawCall& c : calls) {
        EXPECT_NEAR(c.DstW, 120 * 0.97, 1e-9);
        EXPECT_NEAR(c.DstH, 40 * 0.97, 1e-9);
        EXPECT_NEAR(c.DstX + c.DstW / 2, 160, 1e-9);
        EXPECT_NEAR(c.DstY + c.DstH / 2, 220, 1e-9);
    }

    // Disabled: frame 1 and never a glow, even with the pointer still on it.
    r.Button.Enabled = false;
    r.Button.Draw();
    calls = r.TakeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].SrcX, 120);
    // The press was never released, yet the full width is back: a disabled button drops the
    // pressed look as well.
    EXPECT_DOUBLE_EQ(calls[0].DstW, 120);

    r.Button.Visible = false;
    r.Button.Draw();
    EXPECT_TRUE(r.TakeCalls().empty());
}

// A disabled button is still reported, marked as such, while a hidden one is left out.
// FindEnabledButton is what filters the disabled ones.
TEST(GameButton, DrawnButtonsReportThemselves) {
    ButtonRig r;
    TGameButton hidden;
    hidden.ImageName = "ExitButton";
    hidden.Visible = false;
    r.Button.Enabled = false;
    r.Button.Draw();
    hidden.Draw();
    ASSERT_EQ(r.Controls.Buttons.size(), 1u);
    const TVisibleControl& b = r.Controls.Buttons[0];
    EXPECT_EQ(b.Name, "PlayButton");
    EXPECT_EQ(b.Rect, (TRect{100, 200, 220, 240}));
    EXPECT_FALSE(b.Enabled);
    EXPECT_EQ(r.Controls.FindEnabledButton("PlayButton"), nullptr);
    // Reports pile up until Clear, so without it the earlier disabled entry would stand beside the
    // new one.
    r.Controls.Clear();
    r.Button.Enabled = true;
    r.Button.Draw();
    const TVisibleControl* found = r.Controls.FindEnabledButton("PlayButton");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(ControlMiddle(*found), (TPoint{160, 220}));
}

// The check box acts on the press, with no release needed, and relies on the hover state set by
// the last MouseMove rather than on the press position alone.
TEST(GameCheckBox, FlipsOnlyWhileHovered) {
    TUiRig r;
    r.AddImage("CheckBoxMusic", 77, 26, 1, 4);
    TGameCheckBox box;
    box.OmgImgList = &r.Images;
    box.ImageName = "CheckBoxMusic";
    box.Left = 65;
    box.Top = 79;
    box.TakeSize();
    EXPECT_EQ(box.Width, 77);
    EXPECT_EQ(box.Height, 26);
    int clicks = 0;
    box.OnClick = [&](TComponent*) { ++clicks; };

    box.MouseDown(70, 80, TMouseButton::mbLeft);  // no move over it yet
    EXPECT_FALSE(box.Checked);
    // The box spans x 65..142 and y 79..105, since 65 + 77 = 142 and 79 + 26 = 105; x 143 is the
    // first miss.
    box.MouseMove(142, 105);  // bottom-right corner
    EXPECT_TRUE(box.Hovered());
    box.MouseDown(142, 105, TMouseButton::mbRight);
    EXPECT_FALSE(box.Checked);
    box.MouseDown(142, 105, TMouseButton::mbLeft);
    EXPECT_TRUE(box.Checked);
    EXPECT_EQ(clicks, 1);
    // The list holds the click alone, so entering the check box made no sound, unlike a button.
    EXPECT_EQ(r.Sounds, std::vector<std::string>{"Click"});
    box.MouseMove(143, 105);
    EXPECT_FALSE(box.Hovered());
    box.MouseDown(143, 105, TMouseButton::mbLeft);
    EXPECT_TRUE(box.Checked);
    EXPECT_EQ(clicks, 1);
}

TEST(GameCheckBox, DrawsTheFrameOfItsStateAndHover) {
    TUiRig r;
    r.AddImage("CheckBoxSound", 58, 26, 1, 4);
    TGameCheckBox box;
    box.OmgImgList = &r.Images;
    box.ImageName = "CheckBoxSound";
    box.TakeSize();
    struct Case { bool Checked, Hovered; int Frame; };
    // The frame number is 2 for checked plus 1 for hovered, and the frames are stacked downwards:
    // checked and hovered is frame 3, at source y 3 * 26 = 78.
    for (const Case c : {Case{false, false, 0}, Case{false, true, 1}, Case{true, false, 2}, Case{true, true, 3}}) {
        box.Checked = c.Checked;
        box.MouseMove(c.Hovered ? 10 : 500, 10);
        box.Draw();
        const auto calls = r.TakeCalls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].SrcY, c.Frame * 26) << c.Frame;
    }
}

TEST(GameTab, ActivatesOnceInsideItsHitRectangle) {
    TGameTab tab;
    tab.Left = 289;
    tab.Top = 100;
    // The hit rectangle is relative to Left and Top: it covers x 307..395 and y 105..155 on the
    // screen, so 289 + 17 = 306 just misses.
    tab.SetHitRect({18, 5, 106, 55});
    int activations = 0;
    tab.OnActivate = [&](TComponent*) { ++activations; };

    tab.MouseDown(289 + 17, 120, TMouseButton::mbLeft);  // left of the rectangle
    tab.MouseDown(289 + 50, 120, TMouseButton::mbRight);
    EXPECT_EQ(activations, 0);
    ResetRequestedCursor();
    tab.MouseMove(289 + 106, 155);  // bottom-right edge
    EXPECT_TRUE(HandCursorRequested());
    tab.MouseDown(289 + 106, 155, TMouseButton::mbLeft);
    EXPECT_TRUE(tab.Active);
    // A press on a tab that is already active reports nothing, so the count stays at 1.
    tab.MouseDown(289 + 50, 120, TMouseButton::mbLeft);
    EXPECT_EQ(activations, 1);
    // An active tab is not a target: no hand over it.
    ResetRequestedCursor();
    tab.MouseMove(289 + 50, 120);
    EXPECT_TRUE(tab.Hovered());
    EXPECT_FALSE(HandCursorRequested());
}
