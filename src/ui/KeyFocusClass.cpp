/*
 * Moves a keyboard focus over the visible controls of a screen and draws the frame that marks it.
 * Gather turns the controls into a list of targets, Resolve finds the focused one in it, and Move
 * shifts the focus by one key. The focus is remembered by Id and not by index, so it survives a
 * list that is gathered anew, as long as its target is still there. DrawFrame keeps no state: its
 * look follows from the rectangle and the phase it is given.
 */
#include "ui/KeyFocusClass.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "render/OmegaImageListClass.h"

namespace {

// Ids must differ, so a repeated name gets a number: two controls named Play become Play and
// Play#2. The count in seen runs on across the lists. A skipped control is not counted, so when
// the first Play is disabled the second takes the plain name.
void AddAll(std::vector<TFocusTarget>& out, std::map<std::string, int>& seen, const std::vector<TVisibleControl>& list,
            bool onlyEnabled) {
    for (const TVisibleControl& c : list) {
        if (onlyEnabled && !c.Enabled) continue;
        const int n = ++seen[c.Name];
        out.push_back({n == 1 ? c.Name : c.Name + "#" + std::to_string(n), c.Rect});
    }
}

// Places whose middles are within this many pixels of height count as one row.
constexpr int RowSlack = 14;

}  // namespace

std::vector<TFocusTarget> TKeyFocus::Gather(const TVisibleControls& controls) {
    std::vector<TFocusTarget> out;
    std::map<std::string, int> seen;
    // Disabled buttons get no focus, while check boxes and spots are taken whatever their state.
    AddAll(out, seen, controls.Buttons, true);
    AddAll(out, seen, controls.CheckBoxes, false);
    AddAll(out, seen, controls.Spots, false);
    return out;
}

std::vector<TFocusTarget> TKeyFocus::ReadingOrder(std::vector<TFocusTarget> t) {
    // The rows below compare neighbours only, so the list must be in order of height first.
    std::stable_sort(t.begin(), t.end(), [](const TFocusTarget& a, const TFocusTarget& b) { return a.Y() < b.Y(); });
    // Rows: a place joins the row of the one before it when their middles are close in height.
    std::vector<int> row(t.size(), 0);
    // Closeness is passed along: heights 100, 110 and 120 form one row although the ends are 20
    // apart, and 135 starts the next, being 15 below 120.
    for (std::size_t i = 1; i < t.size(); ++i) row[i] = row[i - 1] + (t[i].Y() - t[i - 1].Y() > RowSlack ? 1 : 0);
    std::vector<std::size_t> idx(t.size());
    for (std::size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    std::stable_sort(idx.begin(), idx.end(), [&](std::size_t a, std::size_t b) {
        return row[a] != row[b] ? row[a] < row[b] : t[a].X() < t[b].X();
    });
    std::vector<TFocusTarget> out;
    out.reserve(t.size());
    for (std::size_t i : idx) out.push_back(t[i]);
    return out;
}

// Tries the focused Id, then the Preferred ones in their order, then the first in reading order.
// Gives -1 only for an empty list and does not change the focus.
int TKeyFocus::Resolve(const std::vector<TFocusTarget>& targets) const {
    if (targets.empty()) return -1;
    for (std::size_t i = 0; i < targets.size(); ++i)
        if (targets[i].Id == FFocused) return static_cast<int>(i);
    for (const std::string& p : Preferred)
        for (std::size_t i = 0; i < targets.size(); ++i)
            if (targets[i].Id == p) return static_cast<int>(i);
    const std::vector<TFocusTarget> order = ReadingOrder(targets);
    for (std::size_t i = 0; i < targets.size(); ++i)
        if (targets[i].Id == order.front().Id) return static_cast<int>(i);
    return 0;
}

bool TKeyFocus::Move(const std::vector<TFocusTarget>& targets, TNavKey key) {
    const int cur = Resolve(targets);
    if (cur < 0) return false;
    const TFocusTarget& from = targets[static_cast<std::size_t>(cur)];
    // The first key only shows where the focus stands.
    const bool known = from.Id == FFocused;
    FFocused = from.Id;
    if (!known && key != TNavKey::Next && key != TNavKey::Prev) return true;
    if (key == TNavKey::Next || key == TNavKey::Prev) {
        if (!known) return true;
        const std::vector<TFocusTarget> order = ReadingOrder(targets);
        const int n = static_cast<int>(order.size());
        int at = 0;
        for (int i = 0; i < n; ++i)
            if (order[static_cast<std::size_t>(i)].Id == from.Id) at = i;
        // Adding n - 1 steps back without going negative: from 0 of 4, Prev gives (0 + 3) % 4 = 3,
        // the last.
        at = (at + (key == TNavKey::Next ? 1 : n - 1)) % n;
        FFocused = order[static_cast<std::size_t>(at)].Id;
        return true;
    }
    int dx = 0, dy = 0;
    switch (key) {
    case TNavKey::Up: dy = -1; break;
    case TNavKey::Down: dy = 1; break;
    case TNavKey::Left: dx = -1; break;
    case TNavKey::Right: dx = 1; break;
    default: return true;
    }
    // The nearest place in that direction, the distance across it weighing more than along
    // it; none there: round to the far side, to the place best in line.
    long best = -1, wrapBest = -1;
    int bestIdx = -1, wrapIdx = -1;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (static_cast<int>(i) == cur) continue;
        const TFocusTarget& t = targets[i];
        // For Right, along is the distance to the right and across the difference in height; for
        // Up and Down the two axes change roles.
        const int along = (t.X() - from.X()) * dx + (t.Y() - from.Y()) * dy;
        const int across = std::abs((t.X() - from.X()) * dy) + std::abs((t.Y() - from.Y()) * dx);
        if (along > RowSlack / 2 || (along > 0 && across < along)) {
            // A place 100 ahead and in line scores 100 and beats one 40 ahead but 30 aside, which
            // scores 130. These scores are above zero, so a negative best can mean none yet.
            const long score = static_cast<long>(along) + 3L * across;
            if (best < 0 || score < best) best = score, bestIdx = static_cast<int>(i);
        } else if (along < -RowSlack / 2 && across <= RowSlack * 3) {
            const long score = static_cast<long>(along) * 1 + 3L * across;  // the most negative along wins
            // Wrap scores can be negative themselves, so the index tells whether one was found. A
            // place 300 behind and in line, at -300, beats one 400 behind and 40 aside, at -280.
            if (wrapIdx < 0 || score < wrapBest) wrapBest = score, wrapIdx = static_cast<int>(i);
        }
    }
    const int to = bestIdx >= 0 ? bestIdx : wrapIdx;
    // With no place either way the focus stays, and the key still counts as handled.
    if (to >= 0) FFocused = targets[static_cast<std::size_t>(to)].Id;
    return true;
}

void TKeyFocus::DrawFrame(TOmegaImageList* images, const TRect& r, long long phase, int r0, int g0, int b0,
                          bool glow) {
    if (!images) return;
    TImageListItem* frame = images->Find("FocusFrame");
    if (!frame) return;
    constexpr int T = 16;   // one part
    constexpr int Out = 7;  // the frame stands this far outside the widget
    // Swings between 0 and 1, taking the alpha from 170 to 255 and the frame up to 2 pixels
    // further out.
    const double pulse = 0.5 + 0.5 * std::sin(static_cast<double>(phase) * 0.19);
    const int a = 170 + static_cast<int>(85 * pulse);
    const double grow = 2.0 * pulse;
    const double l = r.Left - Out - grow, t = r.Top - Out - grow;
    // At least two parts wide and high, so that the corners never overlap around a tiny widget.
    const double w = std::max(2.0 * T, r.Right - r.Left + 2.0 * (Out + grow));
    const double h = std::max(2.0 * T, r.Bottom - r.Top + 2.0 * (Out + grow));
    // The sides are stretched to fill what the corners leave: a width of 84 gives (84 - 32) / 16 =
    // 3.25. At the least width this is 0, and part draws nothing.
    const double mw = (w - 2 * T) / T, mh = (h - 2 * T) / T;
    auto part = [&](int f, double x, double y, double sx, double sy) {
        if (sx <= 0 || sy <= 0) return;
        images->DrawFrameEx(frame, x, y, f, 0, r0, g0, b0, a, sx, sy, 0, 0, 0);
        if (glow) images->DrawFrameEx(frame, x, y, f, 2, r0, g0, b0, a / 2, sx, sy, 0, 0, 0);
    };
    part(0, l, t, 1, 1);
    part(1, l + T, t, mw, 1);
    part(2, l + w - T, t, 1, 1);
    part(3, l, t + T, 1, mh);
    part(5, l + w - T, t + T, 1, mh);
    part(6, l, t + h - T, 1, 1);
    part(7, l + T, t + h - T, mw, 1);
    part(8, l + w - T, t + h - T, 1, 1);
    // Two sparks run round the frame, opposite each other.
    TImageListItem* spark = images->Find("FocusSpark");
    if (!spark) return;
    const double inset = 6.5;
    const double pw = w - 2 * inset, ph = h - 2 * inset, perimeter = 2 * (pw + ph);
    for (int k = 0; k < 2; ++k) {
        // Each spark's distance along the path, 6 pixels per phase step, with the second half a
        // round ahead.
        double d = std::fmod(static_cast<double>(phase) * 6.0 + k * perimeter / 2, perimeter);
        double x, y;
        // Runs along the top, down the right, back along the bottom and up the left, taking off
        // each side already passed. With sides of 100 and 50, d = 120 lies 20 down the right side,
        // and the other spark at 270 lies 20 up the left.
        if (d < pw) x = l + inset + d, y = t + inset;
        else if ((d -= pw) < ph) x = l + inset + pw, y = t + inset + d;
        else if ((d -= ph) < pw) x = l + inset + pw - d, y = t + inset + ph;
        else d -= pw, x = l + inset, y = t + inset + ph - d;
        images->DrawFrameEx(spark, x - 12, y - 12, 0, 2, 255, 255, 255, 230, 1, 1, 0.5, 0.5,
                            static_cast<double>(phase) * 4.0);
    }
}
