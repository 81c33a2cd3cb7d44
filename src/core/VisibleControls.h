#pragma once
// What the player can click this frame. Widgets report themselves while they draw (visible
// buttons and check boxes with their picture names and rectangles); the harness clicks them
// by name and writes them into the state. Widgets under the pointer also request the hand
// cursor here; the form applies the request after each mouse move.

#include <string>
#include <vector>

#include "core/GeneralDataClass.h"

struct TVisibleControl {
    std::string Name;  // the picture name (ImageName)
    TRect Rect;        // edges included
    bool Enabled = true;
    bool Checked = false;  // check boxes only
};

class TVisibleControls {
public:
    std::vector<TVisibleControl> Buttons;
    std::vector<TVisibleControl> CheckBoxes;
    // Other places the keyboard focus can rest on (list entries, level dots, islands, sliders,
    // targets of a game): a click in their middle is what choosing them does.
    std::vector<TVisibleControl> Spots;
    void Clear() {
        Buttons.clear();
        CheckBoxes.clear();
        Spots.clear();
    }
    // The first visible, enabled button with that picture name, or null.
    const TVisibleControl* FindEnabledButton(const std::string& name) const;
};

// The registry that reports go to (the form sets its own; null drops reports).
void SetVisibleControlsSink(TVisibleControls* sink);
void ReportVisibleButton(const std::string& name, int left, int top, int width, int height, bool enabled);
void ReportVisibleCheckBox(const std::string& name, int left, int top, int width, int height, bool checked,
                           bool enabled = true);
void ReportFocusSpot(const std::string& name, int left, int top, int width, int height);

// The pointer shape the form sets after a mouse move: reset to the arrow first, then any
// widget under the pointer may ask for the hand.
void ResetRequestedCursor();
void RequestHandCursor();
bool HandCursorRequested();
// A carried tool stands for the pointer: no cursor is shown (wins over the hand).
void RequestNoCursor();
bool NoCursorRequested();
