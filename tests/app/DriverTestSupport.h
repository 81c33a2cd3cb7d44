#pragma once
// Helpers of the tests that play the whole game through the driver.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/GameDriver.h"
#include "app/UMain.h"
#include "core/BinaryIO.h"
#include "core/VisibleControls.h"

namespace driver_test {

inline void WriteFile(const std::filesystem::path& p, const TBytes& data) {
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

// A player list (Names.dat) holding these names in their slots.
inline TBytes NamesFile(const std::vector<std::string>& names) {
    TByteWriter w(102);
    for (std::size_t i = 0; i < names.size(); ++i) w.ShortString(17 * i, names[i], 16);
    return w.Data();
}

// Clicks a button by its picture once it stands still (windows slide in first); false when it
// does not within `limit` frames.
inline bool ClickButtonWhenStill(TGameDriver& driver, const std::string& name, int limit) {
    TFormMain& form = driver.Form();
    TRect last{-1, -1, -1, -1};
    for (int i = 0; i < limit; ++i) {
        const TVisibleControl* b = form.LastVisibleControls.FindEnabledButton(name);
        const bool still = b && b->Rect == last && !form.SceneTransition->IsBlockingInput();
        if (b) last = b->Rect;
        if (still) return driver.ClickButton(name);
        driver.Tick();
    }
    return false;
}

// Moves the pointer onto the middle of the visible, enabled button with that picture (as last
// drawn) and tells whether the pointer turned into the hand there: what a player sees of a scene
// handing its pointer on to the button (it lights up and takes the click). False when there is
// no such button.
inline bool HandOverButton(TGameDriver& driver, const std::string& name) {
    const TVisibleControl* b = driver.Form().LastVisibleControls.FindEnabledButton(name);
    if (!b) return false;
    driver.Move((b->Rect.Left + b->Rect.Right) / 2, (b->Rect.Top + b->Rect.Bottom) / 2);
    return HandCursorRequested();
}

// The visible, enabled buttons and check boxes (as last drawn) under whose middle the pointer does not turn into
// the hand, by picture name, but those named in `others`; the pointer is moved off to the corner
// between them.
inline std::vector<std::string> ButtonsDeadToThePointer(TGameDriver& driver, const std::vector<std::string>& others = {}) {
    std::vector<std::string> dead;
    std::vector<TVisibleControl> buttons = driver.Form().LastVisibleControls.Buttons;
    const std::vector<TVisibleControl>& boxes = driver.Form().LastVisibleControls.CheckBoxes;
    buttons.insert(buttons.end(), boxes.begin(), boxes.end());
    for (const TVisibleControl& b : buttons) {
        if (!b.Enabled || std::find(others.begin(), others.end(), b.Name) != others.end()) continue;
        driver.Move(0, 0);
        driver.Move((b.Rect.Left + b.Rect.Right) / 2, (b.Rect.Top + b.Rect.Bottom) / 2);
        if (!HandCursorRequested()) dead.push_back(b.Name);
    }
    return dead;
}

}  // namespace driver_test
