// The focus over a frame's reported places: Tab's reading order, the arrows' direction, and a
// focus that is never lost when its widget goes.
#include <gtest/gtest.h>

#include "ui/KeyFocusClass.h"

namespace {

TVisibleControls Screen() {
    // A window of two rows (a slightly lower place still counts as the same row) and a
    // button below; one disabled button and a repeated name.
    TVisibleControls c;
    c.Buttons.push_back({"Right", {300, 104, 360, 134}, true, false});
    c.Buttons.push_back({"Left", {100, 100, 160, 130}, true, false});
    c.Buttons.push_back({"Off", {500, 100, 560, 130}, false, false});
    c.CheckBoxes.push_back({"Box", {100, 200, 130, 230}, true, false});
    c.Spots.push_back({"Entry", {300, 200, 360, 230}, true, false});
    c.Spots.push_back({"Entry", {200, 300, 260, 330}, true, false});
    return c;
}

std::vector<std::string> Ids(const std::vector<TFocusTarget>& t) {
    std::vector<std::string> out;
    for (const TFocusTarget& x : t) out.push_back(x.Id);
    return out;
}

}  // namespace

TEST(KeyFocus, TabFollowsTheRowsOfTheScreenAndSkipsDisabledButtons) {
    const std::vector<TFocusTarget> t = TKeyFocus::Gather(Screen());
    EXPECT_EQ(Ids(TKeyFocus::ReadingOrder(t)), (std::vector<std::string>{"Left", "Right", "Box", "Entry", "Entry#2"}));
    TKeyFocus f;
    EXPECT_EQ(t[static_cast<std::size_t>(f.Resolve(t))].Id, "Left");  // nothing focused: the first place
    std::vector<std::string> walk;
    f.Move(t, TNavKey::Next);  // the first key only shows it
    for (int i = 0; i < 5; ++i) {
        walk.push_back(f.Focused());
        f.Move(t, TNavKey::Next);
    }
    EXPECT_EQ(walk, (std::vector<std::string>{"Left", "Right", "Box", "Entry", "Entry#2"}));
    EXPECT_EQ(f.Focused(), "Left");  // round again
    f.Move(t, TNavKey::Prev);
    EXPECT_EQ(f.Focused(), "Entry#2");
}

TEST(KeyFocus, ArrowsGoToTheNearestPlaceThatWayAndWrapAtTheEdge) {
    const std::vector<TFocusTarget> t = TKeyFocus::Gather(Screen());
    struct Case {
        const char* From;
        TNavKey Key;
        const char* To;
    };
    for (const Case& c : {Case{"Left", TNavKey::Right, "Right"}, Case{"Left", TNavKey::Down, "Box"},
                          Case{"Right", TNavKey::Down, "Entry"}, Case{"Box", TNavKey::Right, "Entry"},
                          Case{"Entry", TNavKey::Up, "Right"}, Case{"Entry#2", TNavKey::Up, "Entry"},
                          // Nothing further right of Right: round to the left end of its row.
                          Case{"Right", TNavKey::Right, "Left"}}) {
        TKeyFocus f;
        f.Focus(c.From);
        f.Move(t, c.Key);
        EXPECT_EQ(f.Focused(), c.To) << c.From;
    }
}

TEST(KeyFocus, AFocusWhoseWidgetWentFallsBackToThePreferredOrTheFirstPlace) {
    std::vector<TFocusTarget> t = TKeyFocus::Gather(Screen());
    TKeyFocus f;
    f.Focus("Gone");
    EXPECT_EQ(t[static_cast<std::size_t>(f.Resolve(t))].Id, "Left");
    f.Preferred = {"Missing", "Entry"};
    EXPECT_EQ(t[static_cast<std::size_t>(f.Resolve(t))].Id, "Entry");
    // The first arrow on a fallen-back focus only shows where it now stands.
    f.Move(t, TNavKey::Down);
    EXPECT_EQ(f.Focused(), "Entry");
    EXPECT_EQ(f.Resolve({}), -1);
}
