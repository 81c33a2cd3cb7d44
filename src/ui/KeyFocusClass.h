#pragma once
// The keyboard and game-pad focus over what the widgets reported while drawing the last frame:
// buttons, check boxes and focus spots. The focus is held by name (with "#2", "#3" for the
// second and third place of the same name), so it stays on its widget while windows slide and
// falls back to the first place of the screen when its widget has gone: it is never lost.
// Moving it and drawing it change nothing in the game; choosing a place is a click in its
// middle, made by whoever owns the focus.

#include <string>
#include <vector>

#include "core/GeneralDataClass.h"
#include "core/NavKeys.h"
#include "core/VisibleControls.h"

class TOmegaImageList;

struct TFocusTarget {
    std::string Id;  // the picture or spot name, "#n" added for the n-th of the same name
    TRect Rect;
    int X() const { return (Rect.Left + Rect.Right) / 2; }
    int Y() const { return (Rect.Top + Rect.Bottom) / 2; }
};

class TKeyFocus {
public:
    // The places of a frame: enabled buttons, check boxes and spots, in the order reported.
    static std::vector<TFocusTarget> Gather(const TVisibleControls& controls);
    // The places in reading order (rows from the top, each from the left): Tab's order.
    static std::vector<TFocusTarget> ReadingOrder(std::vector<TFocusTarget> targets);

    // The focused place among `targets` (its index), or the preferred one, or the first in
    // reading order; -1 when there is none.
    int Resolve(const std::vector<TFocusTarget>& targets) const;
    // Moves the focus (Up, Down, Left, Right spatially; Next, Prev in reading order, both
    // wrapping round). True when it stands on a place afterwards.
    bool Move(const std::vector<TFocusTarget>& targets, TNavKey key);
    void Reset() { FFocused.clear(); }
    void Focus(const std::string& id) { FFocused = id; }
    const std::string& Focused() const { return FFocused; }
    // Names preferred when the focus has no place yet (the first one present wins).
    std::vector<std::string> Preferred;

    // Shown after a key or pad button, hidden when the pointer moves.
    bool Shown = false;

    // The animated frame round a rectangle (`phase` counts frames); nothing while hidden.
    // With `glow` a second, additive pass brightens it (over busy pictures such as the board).
    static void DrawFrame(TOmegaImageList* images, const TRect& r, long long phase, int r0 = 255, int g0 = 255,
                          int b0 = 255, bool glow = false);

private:
    std::string FFocused;
};
