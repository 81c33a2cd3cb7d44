/*
 * Tracks which map island is hovered and selected, and draws the islands with a glow for each
 * state. MouseMove settles the hovered island and MouseDown turns that into the selection without
 * looking at its own coordinates, so a move has to come before the press. The tables hold
 * unshifted coordinates; FShiftY is added both in the hit test and in drawing, which keeps the two
 * aligned. Draw also advances the glow and pulse counters, so its call rate sets the speed of the
 * animation.
 */
#include "progress/MapIslandsClass.h"

#include <algorithm>
#include <string>

#include "core/GeneralRoutines.h"
#include "core/VisibleControls.h"

namespace {
const TPoint Places[6] = {{129, 156}, {321, 156}, {512, 156}, {225, 357}, {415, 357}, {338, 391}};
// Two hit rectangles per island (left, top, right, bottom; edges included).
const TRect HitRects[6][2] = {
    {{129, 156, 276, 327}, {317, 555, 391, 588}}, {{321, 156, 468, 327}, {82, 401, 159, 444}},
    {{512, 156, 659, 327}, {375, 350, 437, 383}}, {{225, 357, 372, 528}, {562, 541, 637, 583}},
    {{415, 357, 562, 528}, {621, 384, 698, 416}}, {{348, 392, 471, 467}, {383, 468, 447, 502}},
};
}  // namespace

TMapIslands::TMapIslands(TComponent* owner, int globalShiftY) : TComponent(owner), FShiftY(globalShiftY) {}

// Takes 6 as well, one more than IslandCount; other numbers get a position far off to the upper
// left.
TPoint TMapIslands::DrawPos(int island) {
    if (island < 1 || island > 6) return {-999, -999};
    return Places[island - 1];
}

// Where rectangles overlap, the lower number wins: with no shift, (420, 370) lies in the second
// rectangle of island 3 and the first of island 5, and the result is 3.
int TMapIslands::IslandAt(int x, int y) const {
    for (int i = 1; i <= IslandCount; ++i)
        for (const TRect& r : HitRects[i - 1]) {
            const TRect shifted{r.Left, r.Top + FShiftY, r.Right, r.Bottom + FShiftY};
            if (PointInRect(x, y, shifted)) return i;
        }
    return 0;
}

void TMapIslands::MouseMove(int x, int y) {
    const int i = IslandAt(x, y);
    // A locked island counts as no island here, which is what keeps MouseDown from ever selecting
    // one through the pointer.
    FHovered = (i != 0 && Unlocked(i)) ? i : 0;
    if (FHovered != 0) RequestHandCursor();
}

void TMapIslands::MouseDown(int, int, TMouseButton button) {
    if (button != TMouseButton::mbLeft) return;
    if (FHovered >= 1 && FHovered <= IslandCount) FSelected = FHovered;
}

void TMapIslands::MarkEntered() {
    // FSelected is only ever set to 1..5, so the index needs no check.
    IslandsEntered[static_cast<std::size_t>(FSelected - 1)] = true;
    LastIsland = FSelected;
}

void TMapIslands::UnlockIsland(int island) {
    if (island >= 1 && island <= IslandCount) IslandsUnlocked[static_cast<std::size_t>(island - 1)] = true;
}

// Leaves the selection as it was when none of the five is unlocked.
void TMapIslands::SelectHighestUnlocked() {
    for (int i = IslandCount; i >= 1; --i)
        if (Unlocked(i)) {
            FSelected = i;
            return;
        }
}

// With islands 1, 2 and 4 unlocked, n = 3 selects 2. If nothing at or below n is unlocked, the
// selection falls back to 1. The hover follows the selection, so the chosen island glows until the
// next MouseMove.
void TMapIslands::SelectIslandUpTo(int n) {
    FSelected = 1;
    for (int i = std::min(n, static_cast<int>(IslandCount)); i >= 1; --i)
        if (Unlocked(i)) {
            FSelected = i;
            break;
        }
    FHovered = FSelected;
}

int TMapIslands::NextMissionToAnnounce() {
    int last = 0;
    for (int i = 1; i <= IslandCount; ++i) {
        // The loop goes on after a hit so that lower islands are marked too: with 2 and 3 pending,
        // this call returns 3 and the next one returns 0.
        if (!Unlocked(i) || Entered(i) || Announced(i)) continue;
        MissionAnnounced[static_cast<std::size_t>(i - 1)] = true;
        last = i;
    }
    return last;
}

void TMapIslands::Draw() {
    // The pulse swings between -80 and 80, rising by 4 and falling by 6 per frame. Drawing uses
    // only its positive part, so the selected island's light rests for about half of each swing.
    if (FPulseRising) {
        FPulse += 4;
        if (FPulse >= 80) {
            FPulse = 80;
            FPulseRising = false;
        }
    } else {
        FPulse -= 6;
        if (FPulse <= -80) {
            FPulse = -80;
            FPulseRising = true;
        }
    }
    for (int i = 1; i <= IslandCount; ++i) {
        const std::string name = "MapIsland" + std::to_string(i);
        const TPoint p = DrawPos(i);
        const double x = p.X, y = p.Y + FShiftY;
        if (!Unlocked(i)) {
            DrawImageBlend(OmgImgList, name, x, y, 0, 1, 255, 255, 255, 255, 1, 1, 0, 0, 0);
            continue;
        }
        // The island's first hit area is where the keys choose it.
        const TRect& h = HitRects[i - 1][0];
        ReportFocusSpot("MapIsland" + std::to_string(i), h.Left, h.Top + FShiftY, h.Right - h.Left, h.Bottom - h.Top);
        int& glow = FGlow[static_cast<std::size_t>(i - 1)];
        // Each island fades by itself: full glow takes 5 frames to reach and 7 to lose, so an
        // island just left is still fading while the next one lights up.
        glow = (i == FHovered) ? std::min(glow + 10, 50) : std::max(glow - 8, 0);
        DrawImageBlend(OmgImgList, name, x, y, 0, 0, 255, 255, 255, 255, 1, 1, 0, 0, 0);
        if (i == FSelected)
            DrawImageBlend(OmgImgList, name, x, y, 2, 0, std::max(0, FPulse), 255, 255, 0, 1, 1, 0, 0, 0);
        DrawImageBlend(OmgImgList, name, x, y, 2, 0, glow, 255, 255, 0, 1, 1, 0, 0, 0);
    }
}
