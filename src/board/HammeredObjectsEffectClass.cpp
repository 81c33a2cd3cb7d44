/*
 * Animates the tiles struck by a hammer blow. Start copies them into four slots, and Advance takes
 * each slot through shaking, flight and bouncing until Phase 3 marks it free, leaving the position
 * that Draw then paints. OnFinish reports the end of the shaking, not of the whole animation, so
 * IsBusy can stay true long after it. FFinishPending makes that report happen once for a Start,
 * even when four slots finish shaking together.
 */
#include "board/HammeredObjectsEffectClass.h"

#include "board/LockerPiecesClass.h"
#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"
#include "render/OmegaImageListClass.h"

using OK = TTileObjectKind;

namespace {
// Offsets from the landing point, not from the previous step: the object rises to 40 pixels above
// it, then sinks below it.
const TPoint BounceTable[10] = {{0, -10}, {0, -20}, {0, -30}, {0, -40}, {0, -28},
                                {0, -14}, {0, -2},  {0, 10},  {0, 26},  {0, 40}};
// The throw of each slot: sideways speed and lift.
const double Throws[4][2] = {{4, -18}, {-5, -10}, {7, -10}, {2, 10}};
}  // namespace

void THammeredObjectsEffect::Start(const TBoardData& board, const TSimpleObjectArray& cells) {
    FNext = 0;
    for (int y = 1; y <= 10; ++y)
        for (int x = 1; x <= 10; ++x) {
            if (!cells(x, y)) continue;
            const std::size_t i = static_cast<std::size_t>(FNext);
            // The slots form a ring: a fifth struck cell would replace the first in slot 0. The
            // slot index also picks the row of Throws, so struck cells fly apart in different
            // ways.
            FNext = (FNext + 1) % 4;
            TSlot& s = FSlots[i];
            s = TSlot{};
            s.Tile = board(x, y);
            s.Cell = {x, y};
            s.X = CellLeft(x);
            s.Y = CellTop(y);
            s.VSpeed = 12;
            s.HSpeed = Throws[i][0];
            s.Lift = Throws[i][1];
            s.Phase = 0;
        }
    FFinishPending = true;
}

bool THammeredObjectsEffect::IsBusy() const {
    for (const TSlot& s : FSlots)
        if (s.Phase != 3) return true;
    return FFinishPending;
}

void THammeredObjectsEffect::Clear() {
    for (TSlot& s : FSlots) s = TSlot{};
    FNext = 0;
    FFinishPending = false;
}

void THammeredObjectsEffect::Draw() const {
    if (!Visible) return;
    for (const TSlot& s : FSlots)
        if (s.Shown) DrawObject(s, s.DrawX, s.DrawY);
}

void THammeredObjectsEffect::DrawObject(const TSlot& s, double x, double y) const {
    if (!OmgImgList) return;
    const TBoardTile& t = s.Tile;
    const int a = s.Alpha;
    auto draw = [&](const char* pic, double px, double py, int frame, double scale) {
        OmgImgList->DrawFrameEx(pic, px, py, frame, 0, 255, 255, 255, a, scale, scale, 0, 0, 0);
    };
    const double lx = x + LockerXAdjust, ly = y + LockerYAdjust;
    if (t.ObjectKind == OK::okLocker) {
        draw("Lockers", lx, ly, t.LockerColor - 1, 1.15);
        if (HasSpecialLockerMark(t)) draw("SpecialLockerMark", lx + 7, ly + 3, 0, 1.15);
    } else if (t.ObjectKind == OK::okFruit) {
        // Colors 1..3 give frames 3..5 here, while a plain locker above uses frames 0..2 of the
        // same picture.
        draw("Lockers", lx, ly, t.LockerColor + 2, 1.15);
        switch (t.FruitCode) {
            case UniFruitCode: draw("UniFruitInside", x, y, 0, 1.15); break;
            case HammerCode: draw("Hammer", x, y, 0, 1.15); break;
            case MultiBubbleCode: draw("FruitBlastersInside", x, y, t.BlasterFruit - 1, 1.15); break;
            case FlowerCode: draw("FlowersInside", x, y, 0, 1.15); break;
            case MagicKeyCode:
            case BroomCode:
            case AerosolCode: draw("SmallToolIcons", x, y, t.FruitCode - MagicKeyCode, 1.15); break;
            default: draw(t.WormState == 2 ? "FruitsEaten" : "FruitsInside", x, y, t.FruitCode - 1, 1.15); break;
        }
        if (t.HasFruitBomb) draw("FruitBomb", x + 3, y + 7, BombFrame, 1.15);
    }
    if (t.HasWeb) OmgImgList->DrawFrameEx("Web", x + 4, y - 5, 0, 0, 255, 255, 255, 255, 1.13, 1.13, 0, 0, 0);
}

void THammeredObjectsEffect::Advance() {
    if (!Visible) return;
    bool anyLive = false;
    for (TSlot& s : FSlots) {
        s.Shown = false;
        if (s.Phase == 3) continue;
        anyLive = true;
        double x = s.X, y = s.Y;
        if (s.Phase == 0) {
            x += DecorRandom(5) - 2;
            y += DecorRandom(5) - 2;
            // With the default limit of 14, the fourteenth step still draws the shake and the
            // flight begins on the next Advance.
            if (++s.ShakeCounter >= MaxShakeCounter) {
                s.Phase = 1;
                if (FFinishPending) {
                    // The flag drops before the call, so a Start made inside the handler can arm
                    // it again.
                    FFinishPending = false;
                    if (OnFinish) OnFinish(this);
                }
            }
        } else if (s.Phase == 1) {
            TFlyStep::Apply(s.X, s.Y, s.VSpeed, s.HSpeed, s.Lift);
            x = s.X;
            y = s.Y;
            // The check is repeated on each flight step until the first hit. Absorption counts
            // only together with that hit, so a hit that does not absorb settles the matter for
            // this slot.
            if (!s.Touched && OnMonsterHitCheck) {
                bool hitting = false, absorbing = false;
                OnMonsterHitCheck(this, TPoint{Round(s.X), Round(s.Y)}, hitting, absorbing);
                if (hitting) s.Touched = true;
                if (hitting && absorbing) s.Absorbed = true;
            }
            if (s.Y >= GroundVertPos) {
                PlaySound("LockerBounce");
                s.Phase = 2;
                s.GroundX = s.X;
                s.GroundY = s.Y;
            }
        } else if (s.Phase == 2) {
            // Steps 1..9 are drawn with table entries 0..8; the tenth step ends the slot, and
            // Shown stays false.
            if (++s.BounceStep > 9) {
                s.Phase = 3;
                continue;
            }
            x = s.GroundX + BounceTable[s.BounceStep - 1].X;
            y = s.GroundY + BounceTable[s.BounceStep - 1].Y;
        }
        if (s.Absorbed) {
            // The fade starts in the same step as the hit: alpha goes 255, 160, 65, and the third
            // step falls below zero and frees the slot, even in mid-flight.
            s.Alpha -= 95;
            if (s.Alpha <= 0) {
                s.Alpha = 0;
                s.Phase = 3;
                continue;
            }
        }
        s.Shown = true;
        s.DrawX = x;
        s.DrawY = y;
    }
    // A blow that struck nothing still ends, so the hammer's own cell is emptied.
    if (!anyLive && FFinishPending) {
        FFinishPending = false;
        if (OnFinish) OnFinish(this);
    }
}
