/*
 * Holds the registry pointer and the two cursor flags as state shared by the whole program.
 * Reports are appended to the lists of the current sink in the order they arrive, and nothing here
 * empties those lists, so whoever owns the registry calls Clear before a new round of reports.
 */
#include "core/VisibleControls.h"

namespace {
TVisibleControls* GSink = nullptr;
bool GHand = false;
bool GNoCursor = false;
}  // namespace

// The pointer leads into Buttons, so it is good only until that list is changed or cleared.
const TVisibleControl* TVisibleControls::FindEnabledButton(const std::string& name) const {
    for (const TVisibleControl& b : Buttons)
        if (b.Name == name && b.Enabled) return &b;
    return nullptr;
}

// The sink is not owned: set null or another one before it is destroyed.
void SetVisibleControlsSink(TVisibleControls* sink) { GSink = sink; }

void ReportVisibleButton(const std::string& name, int left, int top, int width, int height, bool enabled) {
    if (GSink) GSink->Buttons.push_back({name, TRect{left, top, left + width, top + height}, enabled, false});
}

void ReportVisibleCheckBox(const std::string& name, int left, int top, int width, int height, bool checked,
                           bool enabled) {
    if (GSink) GSink->CheckBoxes.push_back({name, TRect{left, top, left + width, top + height}, enabled, checked});
}

void ReportFocusSpot(const std::string& name, int left, int top, int width, int height) {
    if (GSink) GSink->Spots.push_back({name, TRect{left, top, left + width, top + height}, true, false});
}

void ResetRequestedCursor() { GHand = false; GNoCursor = false; }
void RequestHandCursor() { GHand = true; }
bool HandCursorRequested() { return GHand; }
void RequestNoCursor() { GNoCursor = true; }
bool NoCursorRequested() { return GNoCursor; }
