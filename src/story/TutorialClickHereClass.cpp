/*
 * Leads the player through a fixed list of cells with an arrow. StartPointing begins at spot 1,
 * NextSpot moves on and ends the run after the last, and MouseMove compares the cell under the
 * mouse with the current spot. Draw also keeps the time: the wait, the pulse and the fade-in
 * advance there, so it must be called exactly once per frame.
 */
#include "story/TutorialClickHereClass.h"

#include "board/BoardTypes.h"
#include "core/GeneralRoutines.h"
#include "core/VisibleControls.h"

const std::array<TTutorialClickHere::TSpot, TTutorialClickHere::SpotCount>& TTutorialClickHere::Spots() {
    // The two clicks of each of the four lesson swaps.
    static const std::array<TSpot, SpotCount> spots{{
        {{5, 4}, true, 1},
        {{5, 5}, true, 2},
        {{4, 5}, false, 1},
        {{4, 4}, false, 2},
        {{5, 3}, false, 1},
        {{4, 3}, false, 2},
        {{4, 3}, true, 1},
        {{4, 4}, false, 2},
    }};
    return spots;
}

TPoint TTutorialClickHere::CellUnderMouse(int x, int y) {
    // Adding one tile before the division makes cells count from 1: x = BoardOriginX gives column
    // 1, and a point just left of the board gives 0.
    int col = (x - BoardOriginX + TilePixels) / TilePixels;
    int row = (y - BoardOriginY + TilePixels) / TilePixels;
    if (col < 0 || col > 10) col = 0;
    if (row < 0 || row > 10) row = 0;
    return {col, row};
}

TTutorialClickHere::TTutorialClickHere(TComponent* owner) : TComponent(owner), FPulse(this) {
    FPulse.Setup(-0.1f, 0.1f, 0.015f, 0.015f);
}

TPoint TTutorialClickHere::SpotCell() const {
    if (FSpot < 1 || FSpot > SpotCount) return {0, 0};
    return Spots()[static_cast<std::size_t>(FSpot - 1)].Cell;
}

void TTutorialClickHere::StartPointing() {
    FActive = true;
    FHovered = false;
    FArrowAlpha = StartingArrowAlpha;
    FSpot = 1;
    if (OnPointSpotIdxChange) OnPointSpotIdxChange(this, 1);
}

void TTutorialClickHere::NextSpot() {
    if (!FActive || !Visible) return;
    const int before = FSpot;
    ++FSpot;
    // After spot 8 FSpot becomes 9 and pointing ends, yet the event below still reports the 9.
    // Draw relies on FActive being false here, since it would otherwise read past the end of
    // Spots.
    if (before == SpotCount) FActive = false;
    if (OnPointSpotIdxChange) OnPointSpotIdxChange(this, static_cast<std::uint8_t>(FSpot));
    FArrowAlpha = StartingArrowAlpha;
    // The arrow hides again for WaitingTime before it appears at the new spot.
    FWaiting = 0;
}

void TTutorialClickHere::MouseMove(int x, int y) {
    if (!FActive || !Visible) return;
    const TPoint cell = CellUnderMouse(x, y);
    const TPoint spot = SpotCell();
    // Column 0 stands both for off the board and for no spot, so it must never count as a hit.
    FHovered = cell.X == spot.X && cell.Y == spot.Y && spot.X != 0;
    if (FHovered) RequestHandCursor();
}

void TTutorialClickHere::StopPointing() {
    FActive = false;
    FHovered = false;
    FWaiting = 0;
}

void TTutorialClickHere::Draw() {
    if (!FActive || !Visible) return;
    FWaiting += FrameTime;
    if (FWaiting < WaitingTime) return;
    FPulse.Step();
    const TSpot& s = Spots()[static_cast<std::size_t>(FSpot - 1)];
    FArrowPos = {BoardOriginX + TilePixels * (s.Cell.X - 1), BoardOriginY + TilePixels * (s.Cell.Y - 1)};
    FArrowAlpha += ArrowAlphaStep;
    if (FArrowAlpha > MaxArrowAlpha) FArrowAlpha = MaxArrowAlpha;
    const int x = FArrowPos.X + (s.RightSide ? 22 : -73);
    const int y = FArrowPos.Y - 44;
    // Frames 0 and 1 are style 1 on the right and on the left; style 2 adds 2, so a left arrow of
    // style 2 uses frame 3.
    const int frame = (s.RightSide ? 0 : 1) + (s.Style == 2 ? 2 : 0);
    const double v = FPulse.Value;
    // The pulse sways size and angle together: a Value of 0.1 gives a scale of 1.025 and an angle
    // of 360.4.
    DrawImage(OmgImgList, "TutorialClickHere", x, y, frame, FArrowAlpha, 255, 255, 255, v / 4 + 1, v / 4 + 1, 0.5,
              0.5, v * 4 + 360);
}
