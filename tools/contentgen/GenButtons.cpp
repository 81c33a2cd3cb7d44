// Buttons, check boxes and the volume bar of the menus, windows, map, story and casino.
// Frame sizes follow the places the screens give them: the menu bar buttons fit between their
// neighbours (26 px high at the bottom edge), window buttons fit two side by side in the confirm
// window, corner-panel buttons fit the 150 x 90 corners.
#include <cmath>

#include "Registry.h"
#include "UiKit.h"

namespace {
// Green and orange come from the shared Look, so changing them there recolours these buttons too;
// the four below belong to this file alone.
constexpr RGB Green = Look::ButtonGreen;
constexpr RGB Orange = Look::ButtonOrange;
constexpr RGB Blue{0.24, 0.56, 0.95};
constexpr RGB Red{0.92, 0.30, 0.26};
constexpr RGB Purple{0.62, 0.40, 0.90};
constexpr RGB Teal{0.15, 0.70, 0.70};
}  // namespace

// Button pictures for the main menu, collected in the one Images folder. Wherever MakeButton is
// called here, the two counts after the size multiply to the length of the letter string: 3 x 1
// with ndh, 1 x 3 with ndh, 1 x 1 with n. Keep them in step when a button gains or loses a state.
CONTENT_GENERATOR(MenuButtons) {
    const auto dir = ctx.Dir("Images");
    MakeButton(dir, "PlayButton", 190, 80, 3, 1, "ndh", "PLAY", Green, 40, "play");
    MakeButton(dir, "HelpButton", 96, 26, 1, 1, "n", "HELP", Orange, 16);
    MakeButton(dir, "OptionsButton", 100, 26, 1, 1, "n", "OPTIONS", Orange, 16);
    MakeButton(dir, "HighScoresButton", 94, 26, 1, 1, "n", "SCORES", Orange, 16);
    MakeButton(dir, "ExtrasButton", 96, 26, 1, 1, "n", "EXTRAS", Orange, 16);
    MakeButton(dir, "ExitButton", 96, 26, 1, 1, "n", "EXIT", Red, 16);
    // Same three letters as the play button but with the counts swapped, 1 x 3 for 3 x 1, so the
    // two pictures are laid out differently and code that cuts out the frames cannot treat them
    // alike.
    MakeButton(dir, "ChangePlayerLink", 150, 24, 1, 3, "ndh", "CHANGE PLAYER", Blue, 15);
    MakeButton(dir, "CreditsButton", 112, 42, 1, 1, "n", "CREDITS", Purple, 22);
}

// Buttons meant to stand side by side share a size: 112 x 42 for the confirm pairs, 108 x 42 for
// the two help pages and 76 x 42 for the two of the name list. Longer words get a smaller letter
// size instead of a wider button, as CANCEL with 22 next to OK with 24.
CONTENT_GENERATOR(WindowButtons) {
    const auto dir = ctx.Dir("Images");
    MakeButton(dir, "WindowOKButton", 112, 42, 1, 2, "nd", "OK", Green, 24);
    MakeButton(dir, "WindowCancelButton", 112, 42, 1, 2, "nd", "CANCEL", Red, 22);
    MakeButton(dir, "WindowYesButton", 112, 42, 1, 1, "n", "YES", Green, 24);
    MakeButton(dir, "WindowNoButton", 112, 42, 1, 1, "n", "NO", Red, 24);
    MakeButton(dir, "WindowDoneButton", 112, 42, 1, 1, "n", "DONE", Blue, 24);
    MakeButton(dir, "HelpPrevButton", 108, 42, 1, 1, "n", "BACK", Orange, 22, "prev");
    MakeButton(dir, "HelpNextButton", 108, 42, 1, 1, "n", "NEXT", Orange, 22, "next");
    MakeButton(dir, "NameListNewButton", 76, 42, 1, 2, "nd", "NEW", Blue, 20);
    MakeButton(dir, "NameListDeleteButton", 76, 42, 1, 2, "nd", "DELETE", Orange, 19);
    // The two volume signs use 2 x 1, while the other two-state buttons of this group use 1 x 2.
    MakeButton(dir, "VolumeMinusButton", 22, 22, 2, 1, "nd", "", Orange, 0, "minus");
    MakeButton(dir, "VolumePlusButton", 22, 22, 2, 1, "nd", "", Orange, 0, "plus");
}

// The five wide buttons of the pause window have one size, 170 x 48, and one letter size, so they
// line up as a column or a grid. The pairs for the map and the level choice are 112 x 48
// throughout for the same reason.
CONTENT_GENERATOR(GameButtons) {
    const auto dir = ctx.Dir("Images");
    MakeButton(dir, "InGameResumeButton", 170, 48, 1, 1, "n", "RESUME", Green, 26, "play");
    MakeButton(dir, "InGameRestartButton", 170, 48, 1, 2, "nd", "RESTART", Orange, 26);
    MakeButton(dir, "InGameOptionsButton", 170, 48, 1, 1, "n", "OPTIONS", Blue, 26);
    MakeButton(dir, "InGameHelpButton", 170, 48, 1, 1, "n", "HELP", Purple, 26);
    MakeButton(dir, "InGameToMapButton", 170, 48, 1, 1, "n", "TO MAP", Red, 26);
    MakeButton(dir, "InGameMenuButton", 100, 36, 3, 1, "ndh", "MENU", Orange, 20);
    MakeButton(dir, "MapMenuButton", 112, 48, 1, 1, "n", "MENU", Orange, 24);
    MakeButton(dir, "MapEnterButton", 112, 48, 1, 1, "n", "ENTER", Green, 24, "play");
    MakeButton(dir, "LevelSelMapButton", 112, 48, 1, 1, "n", "MAP", Orange, 24);
    MakeButton(dir, "LevelSelPlayButton", 112, 48, 1, 1, "n", "PLAY", Green, 24, "play");
    // The extras cards open a page: the manual is read, the game's own page visited.
    MakeButton(dir, "ExtrasReadButton", 112, 48, 1, 1, "n", "READ", Green, 24, "next");
    MakeButton(dir, "ExtrasVisitButton", 112, 48, 1, 1, "n", "VISIT", Green, 24, "next");
    MakeButton(dir, "StorySkipButton", 112, 48, 1, 1, "n", "SKIP", Orange, 24, "next");
    MakeButton(dir, "StoryDoneButton", 112, 48, 1, 1, "n", "DONE", Green, 24);
    MakeButton(dir, "CasinoSkipButton", 84, 32, 1, 1, "n", "SKIP", Orange, 18, "next");
}

// Each button goes into the folder of its own game, next to that game's pictures, so the folder is
// asked for three times and not once as in the groups above. The names differ from those of the
// other pictures there; a shared name would overwrite one of them.
CONTENT_GENERATOR(CasinoButtons) {
    MakeButton(ctx.Dir("Images/BonusStage/Roulette"), "RouletteSpinButton", 160, 48, 1, 1, "n", "SPIN!", Green, 28);
    MakeButton(ctx.Dir("Images/BonusStage/HammerGame"), "HammerGameHitButton", 110, 46, 1, 1, "n", "HIT!", Red, 28);
    MakeButton(ctx.Dir("Images/BonusStage/Basketball"), "BasketballThrowButton", 120, 46, 1, 1, "n", "THROW!", Teal,
               26);
}

// A check box: its word on the left, the tick box at the right edge (the boxes of the options
// window line up on their right edges). Frames: unchecked, unchecked hovered, checked, checked
// hovered.
static void MakeCheckBox(const fs::path& dir, const std::string& name, int w, const std::string& label) {
    // Four frames of 26 pixels lie one below the other, so the picture is 104 high for any width.
    const int h = 26;
    Surface s(w, h * 4);
    for (int f = 0; f < 4; ++f) {
        // The frame number holds both states: adding 2 ticks the box and adding 1 lights it. Frame
        // 3, at y = 78, is ticked and hovered.
        const bool checked = f >= 2, hovered = f % 2 == 1;
        const double oy = f * h;
        // The box is placed from the right edge, so boxes of different widths line up there: a
        // width of 77 puts it at x = 54, a width of 128 at x = 105, both ending 2 pixels before
        // the edge.
        const double bs = 21, bx = w - bs - 2, by = oy + (h - bs) / 2 - 0.5;
        SoftShadow(s.C, bx, by, bs, bs, 5, 1.5, 0.3);
        RoundedRectPath(s.C, bx, by, bs, bs, 5);
        FillVertical(s.C, {1, 1, 1}, hovered ? RGB{1.0, 0.93, 0.6} : RGB{0.90, 0.86, 0.78}, by, by + bs);
        StrokeOutline(s.C, 2);
        cairo_new_path(s.C);
        // The tick is one open line stroked twice, 6 wide and dark, then 3.4 wide and green, which
        // leaves a dark rim of 1.3 on both sides. The path is kept after the first stroke so that
        // the second follows it exactly.
        if (checked) {
            cairo_move_to(s.C, bx + 4.5, by + 11);
            cairo_line_to(s.C, bx + 9, by + 16);
            cairo_line_to(s.C, bx + 18, by + 4);
            cairo_set_line_cap(s.C, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(s.C, CAIRO_LINE_JOIN_ROUND);
            SetRGB(s.C, Look::Outline);
            cairo_set_line_width(s.C, 6);
            cairo_stroke_preserve(s.C);
            SetRGB(s.C, {0.35, 0.85, 0.25});
            cairo_set_line_width(s.C, 3.4);
            cairo_stroke(s.C);
        }
        TextLook t;
        // The word gets the room left of the box less 4 pixels, 50 for a width of 77, starting
        // from size 16.
        t.Size = FitSize(s.C, t.Font, 16, label, bx - 4);
        t.EdgeWidth = 2;
        t.ShadowOffset = 1.2;
        if (hovered) {
            t.Top = {1.0, 0.98, 0.6};
            t.Bottom = {1.0, 0.80, 0.2};
        }
        const double tw = TextWidth(s.C, t.Font, t.Size, label);
        // DrawText is given the middle of the word, so half the measured width is taken off to
        // make the word end 3 pixels before the box, however long it is. A word that uses all its
        // room then begins at x = 1.
        DrawText(s.C, label, bx - 3 - tw / 2, oy + h / 2.0, t);
    }
    SaveImage(s, dir, name);
}

CONTENT_GENERATOR(CheckBoxes) {
    const auto dir = ctx.Dir("Images");
    MakeCheckBox(dir, "CheckBoxSound", 77, "SOUND");
    MakeCheckBox(dir, "CheckBoxMusic", 77, "MUSIC");
    MakeCheckBox(dir, "CheckBoxFullscreen", 110, "FULL SCREEN");
    MakeCheckBox(dir, "CheckBoxExtraEffects", 128, "EXTRA EFFECTS");
    MakeCheckBox(dir, "CheckBoxTutorial", 88, "TUTORIAL");
}

// The volume bar is a frame with a window where the fill shows (the fill lies under it at
// +16,+8, 123 x 11); the fill picture holds the disabled fill above the enabled one.
CONTENT_GENERATOR(VolumeBar) {
    const auto dir = ctx.Dir("Images");
    {
        Surface s(150, 27);
        // With the even-odd rule the inner rounded shape in the same path cuts a hole into the
        // outer one. Without it the window would be filled in and hide the fill lying under the
        // frame.
        cairo_set_fill_rule(s.C, CAIRO_FILL_RULE_EVEN_ODD);
        RoundedRectPath(s.C, 1.5, 1.5, 147, 24, 12);
        // The hole is 1 pixel larger on each side than the fill: it runs from 15 to 140 across and
        // 7 to 20 down, the fill from 16 to 139 and 8 to 19. Move or resize both together.
        RoundedRectPath(s.C, 15, 7, 125, 13, 6.5);
        FillVertical(s.C, {0.86, 0.60, 0.32}, {0.55, 0.32, 0.14}, 1.5, 25.5);
        // The path is rebuilt so that the outer and inner edges can be stroked one at a time with
        // different widths.
        cairo_new_path(s.C);
        RoundedRectPath(s.C, 1.5, 1.5, 147, 24, 12);
        StrokeOutline(s.C, 2);
        cairo_new_path(s.C);
        RoundedRectPath(s.C, 15, 7, 125, 13, 6.5);
        StrokeOutline(s.C, 1.6);
        cairo_new_path(s.C);
        // Glass gleam over the upper part of the window.
        RoundedRectPath(s.C, 18, 8.5, 119, 4, 2);
        cairo_set_source_rgba(s.C, 1, 1, 1, 0.45);
        cairo_fill(s.C);
        // Little speaker dots at the left end.
        for (int i = 0; i < 3; ++i) {
            EllipsePath(s.C, 7, 8 + i * 5.5, 1.6, 1.6);
            SetRGB(s.C, Look::Outline, 0.6);
            cairo_fill(s.C);
        }
        SaveImage(s, dir, "VolumeBar");
    }
    {
        Surface s(123, 22);
        for (int half = 0; half < 2; ++half) {
            const double y = half * 11;
            cairo_rectangle(s.C, 0, y, 123, 11);
            if (half == 0) FillVertical(s.C, {0.80, 0.80, 0.80}, {0.55, 0.55, 0.55}, y, y + 11);
            else {
                // The colours are spread over the full 123 pixels and do not depend on the volume,
                // so a fill cut short on the right shows the green end, and the orange appears
                // only near full.
                cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 123, 0);
                cairo_pattern_add_color_stop_rgb(p, 0, 0.30, 0.78, 0.25);
                cairo_pattern_add_color_stop_rgb(p, 0.6, 0.75, 0.90, 0.20);
                cairo_pattern_add_color_stop_rgb(p, 1, 1.0, 0.70, 0.15);
                cairo_set_source(s.C, p);
                cairo_fill_preserve(s.C);
                cairo_pattern_destroy(p);
            }
            // Drops the bar's own rectangle, which the branch above keeps, so that the light and
            // dark strips cover just their own few rows and do not tint the whole half.
            cairo_new_path(s.C);
            cairo_rectangle(s.C, 0, y + 1, 123, 3.5);
            cairo_set_source_rgba(s.C, 1, 1, 1, 0.35);
            cairo_fill(s.C);
            cairo_rectangle(s.C, 0, y + 8, 123, 3);
            cairo_set_source_rgba(s.C, 0, 0, 0, 0.15);
            cairo_fill(s.C);
        }
        SaveImage(s, dir, "VolumeFill");
    }
}
