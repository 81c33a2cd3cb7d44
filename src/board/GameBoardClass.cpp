// TGameBoard: construction, level life, the frame step, geometry, drawing, bounce, shake and
// the idle timers. Matching lives in GameBoardMatch.cpp, refill and specials in
// GameBoardRefill.cpp.
#include "board/GameBoardClass.h"

#include <cmath>

#include "board/BoardImageNames.h"
#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"
#include "render/OmegaImageListClass.h"

using OK = TTileObjectKind;
using TS = TTileState;

TGameBoard::TGameBoard(TComponent* owner) : TComponent(owner) {
    // Until a level is loaded the board holds closed lockers with random colours and ordinary
    // fruits, so it can already be drawn.
    for (auto& t : FBoard.Cells) {
        t = TBoardTile{};
        t.LockerColor = static_cast<std::uint8_t>(Random(3) + 1);
        t.FruitCode = static_cast<std::uint8_t>(Random(FruitKindCount) + 1);
    }
    FStates.Fill(TS::tsIdle);
    FContext.CellBounce.Fill(TCellBounce{});
    FRestoreMarks.Fill(0);
}

// Resets timers, flags, shake and pops, but leaves the tiles and the cell bounce as they are; the
// tiles come from LoadBoard.
void TGameBoard::ResetForLevel() {
    CanMatch = true;
    FDragActive = false;
    FTutorialRefill = false;
    FSelected = false;
    FSettlePending = false;
    FComboFlag = false;
    FContext.ShakeAmplitude.Fill(0);
    FNoMatchTimer = 0;
    FSettleTimer = 0;
    FHintTimer = 0;
    FNoMoreMovesTimer = 0;
    FNoMoreMoves = false;
    FSwappedTilePos = {};
    // Marks unused cells idle as well. LoadBoard derives tsUnused from the tiles, so it has to run
    // after this reset.
    FStates.Fill(TS::tsIdle);
    FPop.Fill(TPop{});
    HideHint();
    DrawFlowerThreshold();
    FRestoreMarks.Fill(0);
}

// Takes over a whole board and derives the cell states from it. The drag and the selection are
// dropped because they refer to the old tiles. The idle timers are not touched, which is why
// ShuffleFinished resets them itself.
void TGameBoard::LoadBoard(const TBoardData& data) {
    FBoard = data;
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y)
            FStates(x, y) = FBoard(x, y).ObjectKind == OK::okUnused ? TS::tsUnused : TS::tsIdle;
    FContext.ShakeAmplitude.Fill(0);
    FRing = TRing{};
    FSelected = false;
    FDragActive = false;
}

// Replaces the fruit code of every cell, specials included, while kinds, webs, bombs and locker
// colours stay. The "no more moves" finding is cleared because it described the old fruits.
void TGameBoard::RandomizeFruits() {
    for (auto& t : FBoard.Cells) {
        t.FruitCode = static_cast<std::uint8_t>(Random(FruitKindCount) + 1);
        t.BlasterFruit = 1;
    }
    FHintTimer = 0;
    FNoMoreMoves = false;
    FNoMoreMovesTimer = 0;
    DrawFlowerThreshold();
}

// One frame of rules and drawing together. Hiding the board through CanDraw or Visible therefore
// also stops its timers, drops and pops, which the shuffle relies on. Movement is advanced before
// the drawing so that lockers, fruits and webs use the same offsets; the settle delay comes last,
// so its grouping shows from the next frame on.
void TGameBoard::Process() {
    if (!CanDraw || !Visible) return;
    AdvanceUniColor();
    AdvanceWormTimers();
    AdvanceRing();
    AdvanceShake();
    AdvanceIdleTimers();
    AdvanceBounce();
    MarkFalling();
    DropStep();
    AdvanceSelectionPulse();
    DrawLockers();
    DrawFruits();
    StepAndDrawPopOverlays();
    DrawWebs();
    DrawSelection();
    StepAndDrawHint();
    AdvanceSettleDelay();
}

// ---- geometry ------------------------------------------------------------------------------

void TGameBoard::PixelToTile(int x, int y, TPoint& pos) const {
    // Adding one cell width makes the result 1-based: offsets 0 to 45 give column 1 and 46 gives
    // column 2. An offset of 460 gives 11, which IsOutside rejects.
    pos.X = (x - Left + TilePixels) / TilePixels;
    pos.Y = (y - Top + TilePixels) / TilePixels;
    // Integer division truncates towards zero, so pixels far left or above still come out as
    // small numbers: anything left of or above the grid is column or row 0.
    if (x - Left < 0) pos.X = 0;
    if (y - Top < 0) pos.Y = 0;
}

bool TGameBoard::IsOutside(TPoint pos) const {
    // The range test must come first, because the grid does not check its index.
    if (!InsideBoard(pos)) return true;
    return FBoard[pos].ObjectKind == OK::okUnused;
}

// ---- timers, bounce and shake --------------------------------------------------------------

void TGameBoard::AdvanceUniColor() {
    FBubbleTimer += FrameTime;
    if (FBubbleTimer >= UniFruitInterval) {
        FBubbleTimer = 0;
        // The colour stays in 1..FruitKindCount, as DrawContent uses it minus one as the image
        // frame.
        FBubbleColor = FBubbleColor >= FruitKindCount ? 1 : FBubbleColor + 1;
    }
}

// The shake holds its full strength until the timer reaches 500, then each cell loses one pixel of
// amplitude per frame; an amplitude of 6 is gone after six frames.
void TGameBoard::AdvanceShake() {
    if (FShakeTimer < 500) {
        FShakeTimer += FrameTime;
        if (FShakeTimer < 500) return;
        FShakeTimer = 500;
    }
    for (int& a : FContext.ShakeAmplitude.Cells)
        if (a > 0) --a;
}

void TGameBoard::StartColumnBounce(int x) {
    for (int y = 1; y <= 10; ++y) FContext.CellBounce(x, y) = TCellBounce{0.0, -2.0, 2.0, 2};
}

// A damped swing between Lower and Upper, where each turn pulls the opposite limit in by 0.77.
// From -2 and 2 the range shrinks 4, 3.23, 2.46, 1.69, 0.92, 0.15 and turns negative at the sixth
// turn, which ends the bounce. Offset then rests at 0.31, which DrawOffsetY rounds to 0.
void TGameBoard::AdvanceBounce() {
    for (auto& c : FContext.CellBounce.Cells) {
        if (c.Phase == 0) continue;
        const double s = (c.Upper - c.Lower) * 0.23;
        if (c.Phase == 2) {
            c.Offset += s;
            if (c.Offset >= c.Upper) {
                c.Offset = c.Upper;
                c.Phase = 1;
                c.Lower += 0.77;
            }
        } else {
            c.Offset -= s;
            if (c.Offset <= c.Lower) {
                c.Offset = c.Lower;
                c.Phase = 2;
                c.Upper -= 0.77;
            }
        }
        if (c.Lower > c.Upper) c.Phase = 0;
    }
}

void TGameBoard::AdvanceIdleTimers() {
    AdvanceHintTimer();
    FNoMatchTimer += FrameTime;
    if (FNoMatchTimer >= NoMatchInterval) {
        FNoMatchTimer = 0;
        RaiseNotify(OnNoMatchHint);
    }
    if (!CanMatch) return;
    // A single busy cell pauses the countdown without resetting it, so the search for moves waits
    // for a board at rest.
    for (TS s : FStates.Cells)
        if (s != TS::tsIdle && s != TS::tsUnused) return;
    FNoMoreMovesTimer += FrameTime;
    // While a hint is showing the timer runs on but the check is held back; it follows as soon as
    // the hint is gone.
    if (FNoMoreMovesTimer >= NoMoreMovesInterval && !FHintShowing) {
        FNoMoreMovesTimer = 0;
        CheckNoMoreMoves();
    }
}

void TGameBoard::AdvanceSettleDelay() {
    if (!FSettlePending) return;
    FSettleTimer += FrameTime;
    if (FSettleTimer >= 300) {
        // Cleared before the grouping, so that a new delay requested from there would not be wiped
        // out.
        FSettlePending = false;
        FSettleTimer = 0;
        GroupMatchedFruits();
    }
}

// Clearing FNoMoreMoves as well lets CheckNoMoreMoves raise its event again for the changed board.
void TGameBoard::ResetIdleTimers() {
    FHintTimer = 0;
    FNoMoreMoves = false;
    FNoMoreMovesTimer = 0;
}

void TGameBoard::ResetNoMatchTimer() {
    FNoMatchTimer = 0;
    RaiseNotify(OnNoMatchTimerReset);
}

void TGameBoard::CheckNoMoreMoves() {
    FNoMoreMovesTimer = 0;
    // The flag limits the event to one report until it is cleared. HasMoves stands last so that
    // the board is searched only when the cheap tests pass.
    if (FNoMoreMoves || !CanMatch || HasMoves()) return;
    FNoMoreMoves = true;
    OnNoMoreMoves(this);
}

// ---- drawing -------------------------------------------------------------------------------

int TGameBoard::Jitter(int x, int y) const {
    // Gives 0 to a - 1, drawn anew on each call, so a locker and its fruit jitter independently.
    // Shaking cells thus consume random numbers while being drawn, but not without an image list,
    // as the drawing returns early.
    const int a = FContext.ShakeAmplitude(x, y);
    return a > 0 ? Random(a) : 0;
}

int TGameBoard::DrawOffsetY(int x, int y) const {
    const int b = Round(FContext.CellBounce(x, y).Offset);
    // DropOffset counts only in the falling state; in other states a leftover value does not shift
    // the picture.
    const int d = FStates(x, y) == TS::tsFalling ? FBoard(x, y).DropOffset : 0;
    return b + d;
}

void TGameBoard::DrawLockers() const {
    if (!OmgImgList) return;
    // Lockers are drawn 6 pixels left of their cell. Going from right to left, a column is painted
    // over whatever its right neighbour leaves in it.
    for (int x = 10; x >= 1; --x)
        for (int y = 1; y <= 10; ++y) {
            const TBoardTile& t = FBoard(x, y);
            const TS s = FStates(x, y);
            if (t.ObjectKind == OK::okTempBlank || t.ObjectKind == OK::okUnused) continue;
            const int cx = Left + (x - 1) * TilePixels, cy = Top + (y - 1) * TilePixels;
            const int j = Jitter(x, y), oy = DrawOffsetY(x, y);
            if (t.ObjectKind == OK::okBlocker) {  // rubble: seen, so that the cell never looks empty
                OmgImgList->DrawFrame(BoardImg::Rubble, cx + j, cy + j + oy, 0);
                continue;
            }
            if (t.ObjectKind == OK::okLocker) {
                if (s == TS::tsSwapping || s == TS::tsStruck) continue;
                if (FHintShowing && FHintKind == OK::okLocker && FHintMarks(x, y)) continue;
                // LockerColor 1..3 selects frames 0..2 for closed lockers and, below, frames 3..5
                // for the remaining kinds.
                OmgImgList->DrawFrame(BoardImg::Lockers, cx - 6 + j, cy - 2 + j + oy, t.LockerColor - 1);
                if (HasSpecialLockerMark(t)) OmgImgList->DrawFrame(BoardImg::SpecialLockerMark, cx + j, cy + j + oy, 0);
            } else {
                OmgImgList->DrawFrame(BoardImg::Lockers, cx - 6 + j, cy - 2 + j + oy, t.LockerColor + 2);
            }
        }
}

// Uses OmgImgList without a test, so callers must have checked it. Codes 104 to 106 map to tool
// icons 0 to 2.
void TGameBoard::DrawContent(const TBoardTile& t, double x, double y) const {
    switch (t.FruitCode) {
        case UniFruitCode: OmgImgList->DrawFrame(BoardImg::UniFruitInside, x, y, FBubbleColor - 1); break;
        case HammerCode: OmgImgList->DrawFrame(BoardImg::Hammer, x, y, 0); break;
        case FlowerCode: OmgImgList->DrawFrame(BoardImg::FlowersInside, x, y, 0); break;
        case MultiBubbleCode: OmgImgList->DrawFrame(BoardImg::FruitBlastersInside, x, y, t.BlasterFruit - 1); break;
        case MagicKeyCode:
        case BroomCode:
        case AerosolCode: OmgImgList->DrawFrame(BoardImg::SmallToolIcons, x, y, t.FruitCode - MagicKeyCode); break;
        default:
            OmgImgList->DrawFrame(t.WormState == 2 ? BoardImg::FruitsEaten : BoardImg::FruitsInside, x, y, t.FruitCode - 1);
            break;
    }
}

void TGameBoard::DrawFruits() const {
    if (!OmgImgList) return;
    for (int x = 10; x >= 1; --x)
        for (int y = 1; y <= 10; ++y) {
            const TBoardTile& t = FBoard(x, y);
            const TS s = FStates(x, y);
            if (t.ObjectKind != OK::okFruit) continue;
            // Swapping, struck and grouped cells are left to the effects, and popping ones to
            // StepAndDrawPopOverlays, so that no fruit appears twice.
            if (s == TS::tsSwapping || s == TS::tsStruck || s == TS::tsGrouped || FPop(x, y).Active) continue;
            if (FHintShowing && FHintMarks(x, y)) continue;
            const int cx = Left + (x - 1) * TilePixels, cy = Top + (y - 1) * TilePixels;
            const int j = Jitter(x, y), oy = DrawOffsetY(x, y);
            DrawContent(t, cx + j, cy + j + oy);
            if (t.HasFruitBomb) OmgImgList->DrawFrame(BoardImg::FruitBomb, cx + 4 + j, cy + 7 + j + oy, FContext.BombFrame);
        }
}

bool TGameBoard::AnyPopOverlay() const {
    for (const TPop& p : FPop.Cells)
        if (p.Active) return true;
    return false;
}

// Counts each pop and, when it ends, lets the board group again and look for remaining moves. This
// runs before the image test, so the rules work the same without images.
void TGameBoard::StepAndDrawPopOverlays() {
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            TPop& p = FPop(x, y);
            if (!p.Active) continue;
            ++p.Counter;
            if (p.Counter > 19) {
                p.Counter = 19;
                p.Active = false;
                GroupWithCombo(TPoint{5, 5});
                CheckNoMoreMoves();
            }
            // Read after the grouping, which may have changed the state. A pop that has just ended
            // is still drawn here, because DrawFruits skipped its cell earlier in this frame.
            const TS s = FStates(x, y);
            if (!OmgImgList || s == TS::tsSwapping || s == TS::tsStruck) continue;
            const TBoardTile& t = FBoard(x, y);
            const int cx = Left + (x - 1) * TilePixels, cy = Top + (y - 1) * TilePixels;
            const int d = s == TS::tsFalling ? t.DropOffset : 0;
            OmgImgList->DrawFrame(BoardImg::FruitsInside, cx, cy + d, t.FruitCode - 1);
        }
}

void TGameBoard::DrawWebs() const {
    if (!OmgImgList) return;
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            if (!FBoard(x, y).HasWeb) continue;
            const int cx = Left + (x - 1) * TilePixels, cy = Top + (y - 1) * TilePixels;
            // The web follows bounce and drop but not the shake.
            OmgImgList->DrawFrame(BoardImg::Web, cx + 1, cy - 2 + DrawOffsetY(x, y), 0);
        }
}

// Alpha swings between 150 and 255 in steps of 10, clamped at both ends: 250 goes to 260 and is
// set to 255, 155 goes to 145 and is set to 150. Each direction takes 11 frames.
void TGameBoard::AdvanceSelectionPulse() {
    if (!FSelected) return;
    if (FSelAlphaRising) {
        FSelAlpha += 10;
        if (FSelAlpha >= 256) {
            FSelAlpha = 255;
            FSelAlphaRising = false;
        }
    } else {
        FSelAlpha -= 10;
        if (FSelAlpha < 150) {
            FSelAlpha = 150;
            FSelAlphaRising = true;
        }
    }
}

void TGameBoard::DrawSelection() const {
    if (!FSelected || !OmgImgList || !InsideBoard(FSelectedPos)) return;
    const int cx = Left + (FSelectedPos.X - 1) * TilePixels, cy = Top + (FSelectedPos.Y - 1) * TilePixels;
    // The frame follows the bounce of its cell but no drop offset.
    const int b = Round(FContext.CellBounce[FSelectedPos].Offset);
    OmgImgList->DrawFrameEx(BoardImg::TileSelection, cx + 1, cy - 2 + b, FToolSelection ? 1 : 0, 0, 255, 255, 255,
                            FSelAlpha, 1, 1, 0, 0, 0);
}
