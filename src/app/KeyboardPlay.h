#pragma once
// Play without a mouse: what the form keeps for the keyboard and the game pads (the focus over
// the widgets, the board cursor, the pad's held direction and the on-screen note of the
// screenshot key). The wiring is in UMainKeyboard.cpp.

#include <map>
#include <set>
#include <string>

#include "core/GeneralDataClass.h"
#include "core/NavKeys.h"
#include "ui/KeyFocusClass.h"

struct TKeyboardPlay {
    TKeyFocus Focus;
    // The board cursor (cells 1..10) and whether it is shown (after a board key).
    TPoint Cursor{5, 5};
    bool CursorShown = false;
    // On a board screen, Tab takes the focus to the screen's buttons (and back).
    bool OnWidgets = false;
    // In the bonus stage the keys aim a cross-hair instead.
    TPoint Aim{400, 300};
    // Each screen's focus, kept while another screen or a question is over it.
    std::map<int, std::string> Remembered;
    TGameSceneValues LastScene = TGameSceneValues::gsCompanyLogos;
    long long Phase = 0;  // frames drawn, for the animation of the frame
    // The screenshot note.
    std::string Note;
    int NoteTicks = 0;
    std::string LastScreenshot;  // the file last written, "" after a failure
    // Game pads: connected ones by name, the buttons held, the held direction and its repeat.
    std::set<std::string> Pads;
    std::string PadName;  // the last one plugged in
    std::set<std::string> PadHeld;
    TNavKey PadDir = TNavKey::None;  // from the d-pad or the stick
    TNavKey StickDir = TNavKey::None;
    int PadRepeat = 0;  // frames until the held direction repeats
    bool PadUsed() const { return !Pads.empty(); }
};
