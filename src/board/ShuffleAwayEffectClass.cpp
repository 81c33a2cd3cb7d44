/*
 * Flies the old board out to the screen edges and the new one back in, and holds the edge points,
 * flight arithmetic and cell drawing that other board effects can share. Start aims the cells
 * outwards, Advance drives the phases, and at the turning point the same flight is aimed back at
 * the home cells. Draw goes by FShownPhase, which Advance fixes before any phase change, so a
 * frame never mixes the two boards.
 */
#include "board/ShuffleAwayEffectClass.h"

#include <algorithm>
#include <cmath>

#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"
#include "render/OmegaImageListClass.h"

using OK = TTileObjectKind;

const std::array<TPoint, 29>& BoardEdgePoints() {
    static const std::array<TPoint, 29> points = [] {
        const int raw[29][2] = {{13, 8},     {6, 121},    {10, 235},   {7, 346},    {6, 454},   {7, 567},
                                {11, 679},   {84, 750},   {217, 756},  {338, 755},  {454, 755}, {569, 757},
                                {677, 752},  {797, 757},  {902, 753},  {1010, 691}, {1016, 581}, {1015, 470},
                                {1014, 372}, {1011, 255}, {1006, 137}, {1001, 28},  {887, 3},   {769, 1},
                                {641, 2},    {488, 8},    {373, 5},    {251, 11},   {130, 8}};
        std::array<TPoint, 29> p{};
        // The raw points are shifted by (-113, -83) into the coordinates that the cells use: {13,
        // 8} becomes {-100, -75}. The table is built on the first call and lives until the program
        // ends, so callers may keep the reference.
        for (std::size_t i = 0; i < 29; ++i) p[i] = {raw[i][0] - 113, raw[i][1] - 83};
        return p;
    }();
    return points;
}

void DrawFlyingCell(TOmegaImageList* img, const TBoardTile& t, double x, double y, int uniColorIndex) {
    if (!img) return;
    if (t.ObjectKind == OK::okLocker) {
        // Colours count from 1 and frames from 0. Colour 1 takes frame 0 as a closed locker and
        // frame 3 as an opened one below.
        img->DrawFrame("Lockers", x - 6, y - 2, t.LockerColor - 1);
        if (HasSpecialLockerMark(t)) img->DrawFrame("SpecialLockerMark", x, y, 0);
    } else {
        img->DrawFrame("Lockers", x - 6, y - 2, t.LockerColor + 2);
        switch (t.FruitCode) {
            case UniFruitCode: img->DrawFrame("UniFruitInside", x, y, uniColorIndex - 1); break;
            case HammerCode: img->DrawFrame("Hammer", x, y, 0); break;
            case FlowerCode: img->DrawFrame("FlowersInside", x, y, 0); break;
            case MultiBubbleCode: img->DrawFrame("FruitBlastersInside", x, y, t.BlasterFruit - 1); break;
            case MagicKeyCode:
            case BroomCode:
            case AerosolCode: img->DrawFrame("SmallToolIcons", x, y, t.FruitCode - MagicKeyCode); break;
            default: img->DrawFrame(t.WormState == 2 ? "FruitsEaten" : "FruitsInside", x, y, t.FruitCode - 1); break;
        }
        if (t.HasFruitBomb) img->DrawFrame("FruitBomb", x + 4, y + 7, BombFrame);
    }
    if (t.HasWeb) img->DrawFrame("Web", x + 1, y - 2, 0);
}

void TCellFlight::AimAt(int x, int y, int tx, int ty, double step) {
    TCell& c = Cells(x, y);
    c.TargetX = tx;
    c.TargetY = ty;
    const double dx = tx - c.X, dy = ty - c.Y;
    // The longer axis gets the full step and the other a proportional share, so both arrive
    // together on a straight line. With dx 70, dy -140 and step 35, the speeds are 17.5 and -35,
    // which takes four moves. A cell already on its target has m = 0 and gets speed 0 instead of a
    // division by zero.
    const double m = std::max(std::fabs(dx), std::fabs(dy));
    c.SpeedX = m > 0 ? dx * step / m : 0;
    c.SpeedY = m > 0 ? dy * step / m : 0;
}

namespace {
double StepTowards(double v, double speed, double target) {
    v += speed;
    // A step past the target lands exactly on it: 90 + 35 with target 100 gives 100. Move depends
    // on this when it compares doubles for equality. Speed 0 never moves v, which is right only
    // because AimAt gives it to an axis already on target.
    if ((speed > 0 && v > target) || (speed < 0 && v < target)) v = target;
    return v;
}
}  // namespace

bool TCellFlight::Move() {
    // The loop has no early exit, because every cell must take its step even when an earlier one
    // has not arrived.
    bool all = true;
    for (TCell& c : Cells.Cells) {
        c.X = StepTowards(c.X, c.SpeedX, c.TargetX);
        c.Y = StepTowards(c.Y, c.SpeedY, c.TargetY);
        if (c.X != c.TargetX || c.Y != c.TargetY) all = false;
    }
    return all;
}

void TShuffleAwayEffect::Start(const TBoardData& oldBoard, const TBoardData& newBoard) {
    FOld = oldBoard;
    FNew = newBoard;
    const auto& edges = BoardEdgePoints();
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            TCellFlight::TCell& c = FFlight.Cells(x, y);
            c.X = CellLeft(x);
            c.Y = CellTop(y);
            const TPoint e = edges[static_cast<std::size_t>(Random(29))];
            FFlight.AimAt(x, y, e.X, e.Y, 35);
        }
    FPhase = 1;
    FTimer = 0;
}

void TShuffleAwayEffect::Draw() const {
    if (!Visible || FShownPhase == 0) return;
    const TBoardData& board = FShownPhase <= 2 ? FOld : FNew;
    // Columns go from right to left, so a cell's picture covers the part of its right neighbour
    // that sticks out to the left.
    for (int x = 10; x >= 1; --x)
        for (int y = 1; y <= 10; ++y) {
            const TBoardTile& t = board(x, y);
            if (t.ObjectKind != OK::okLocker && t.ObjectKind != OK::okFruit) continue;
            const auto& c = FFlight.Cells(x, y);
            const TPoint j = FJitter(x, y);
            DrawFlyingCell(OmgImgList, t, c.X + j.X, c.Y + j.Y, UniFruitColorIndex);
        }
}

TPoint TShuffleAwayEffect::CellPosition(int x, int y) const {
    const auto& c = FFlight.Cells(x, y);
    return {Round(c.X), Round(c.Y)};
}

TPoint TShuffleAwayEffect::CellTarget(int x, int y) const {
    const auto& c = FFlight.Cells(x, y);
    return {c.TargetX, c.TargetY};
}

void TShuffleAwayEffect::Advance() {
    // Draw shows this phase even if the switch below moves on, so the last outward step still
    // shows the old board.
    FShownPhase = Visible ? FPhase : 0;
    if (FShownPhase == 0) return;
    bool arrived = false;
    if (FPhase == 2 || FPhase == 3) arrived = FFlight.Move();
    const TBoardData& board = FPhase <= 2 ? FOld : FNew;
    for (int x = 10; x >= 1; --x)
        for (int y = 1; y <= 10; ++y) {
            const TBoardTile& t = board(x, y);
            if (t.ObjectKind != OK::okLocker && t.ObjectKind != OK::okFruit) continue;
            TPoint& j = FJitter(x, y);
            j = {0, 0};
            if (FPhase == 1 || FPhase == 3) {
                j.X = Random(3);
                j.Y = Random(2);
            } else if (FPhase == 4) {
                j.X = Random(2);
                j.Y = Random(2);
            }
        }
    switch (FPhase) {
        case 1:
            FTimer += FrameTime;
            if (FTimer >= FirstShakeTime) {
                FPhase = 2;
                PlaySound("WhipAway");
            }
            break;
        case 2:
            if (arrived) {
                FPhase = 3;
                // AimAt measures from the current position, so it may only be called here, once
                // the cells rest on their edge points.
                for (int x = 1; x <= 10; ++x)
                    for (int y = 1; y <= 10; ++y) FFlight.AimAt(x, y, CellLeft(x), CellTop(y), 35);
            }
            break;
        case 3:
            if (arrived) {
                FPhase = 4;
                // FTimer still holds the first shake's time; without this reset the second,
                // shorter shake could end on its first frame.
                FTimer = 0;
            }
            break;
        case 4:
            FTimer += FrameTime;
            if (FTimer >= SecondShakeTime) {
                FPhase = 0;
                if (OnFinished) OnFinished(FNew);
            }
            break;
        default: break;
    }
}
