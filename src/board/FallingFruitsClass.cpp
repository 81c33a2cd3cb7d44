/*
 * Animates collected fruits from their cell to the ground and through one bounce path. Start
 * claims slots in a ring of 50, Advance moves each active slot through flight and bounce and
 * raises the sound, monster, ground and dust events, and Draw paints the positions that Advance
 * stored. Game events therefore depend on Advance being called, while Draw changes nothing. A
 * fruit is reported to the ground event at landing, before its bounce is played.
 */
#include "board/FallingFruitsClass.h"

#include <initializer_list>

#include "board/BoardImageNames.h"
#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"
#include "render/OmegaImageListClass.h"

// Built once on first use and then shared by every fruit. Curves 1 to 3 drift to the right and 4
// to 6 to the left; Start relies on this order when it picks the rolling direction.
const std::array<std::array<TPoint, 30>, 6>& TFallingFruits::BounceCurves() {
    static const std::array<std::array<TPoint, 30>, 6> curves = [] {
        const std::initializer_list<TPoint> lists[6] = {
            {{0, 0}, {0, -10}, {0, -24}, {0, -38}, {1, -60}, {5, -77}, {9, -66}, {11, -52}, {11, -38}, {12, -23},
             {12, -13}, {12, -2}, {12, -17}, {16, -35}, {21, -41}, {25, -31}, {26, -15}, {26, -4}, {26, 11},
             {27, 22}, {28, 35}, {29, 50}},
            {{0, 0}, {2, -16}, {5, -33}, {12, -48}, {22, -61}, {35, -63}, {44, -52}, {50, -36}, {52, -23},
             {55, -10}, {56, 2}, {60, -15}, {70, -29}, {83, -36}, {93, -27}, {100, -16}, {104, -5}, {107, 10},
             {108, 25}, {108, 41}, {108, 57}},
            {{0, 0}, {9, -13}, {18, -27}, {27, -37}, {41, -46}, {57, -49}, {72, -50}, {88, -48}, {100, -39},
             {111, -27}, {120, -16}, {126, -6}, {129, 2}, {140, -11}, {153, -18}, {170, -24}, {184, -23},
             {201, -22}, {213, -17}, {223, -9}, {232, 1}, {241, 13}, {248, 26}, {255, 42}, {263, 58}},
            {{0, 0}, {0, -15}, {0, -27}, {0, -43}, {-2, -63}, {-5, -77}, {-10, -64}, {-11, -51}, {-13, -38},
             {-13, -26}, {-13, -14}, {-13, -2}, {-13, -11}, {-15, -25}, {-19, -42}, {-24, -30}, {-27, -13},
             {-27, 1}, {-29, 17}, {-29, 34}, {-30, 52}, {-30, 70}},
            {{0, 0}, {-1, -21}, {-8, -38}, {-14, -56}, {-26, -65}, {-40, -61}, {-50, -41}, {-55, -23}, {-60, -7},
             {-60, 2}, {-62, -13}, {-68, -24}, {-78, -31}, {-91, -26}, {-101, -16}, {-106, 0}, {-111, 16},
             {-115, 31}, {-120, 50}, {-124, 65}},
            {{0, 0}, {-6, -15}, {-18, -27}, {-33, -42}, {-50, -49}, {-73, -49}, {-95, -45}, {-106, -34},
             {-115, -25}, {-124, -10}, {-129, 2}, {-141, -10}, {-158, -20}, {-173, -25}, {-190, -23},
             {-205, -19}, {-217, -12}, {-227, -1}, {-236, 11}, {-243, 25}, {-251, 41}},
        };
        std::array<std::array<TPoint, 30>, 6> c{};
        for (std::size_t k = 0; k < 6; ++k) {
            // The lists are shorter than 30 points, so the rest is filled with the end mark that
            // Advance looks for. Curve 1 has 22 points, so its bounce ends at step 23. A new list
            // may hold at most 30 points.
            c[k].fill(TPoint{-999, -999});
            std::size_t i = 0;
            for (const TPoint& p : lists[k]) c[k][i++] = p;
        }
        return c;
    }();
    return curves;
}

// Launches one fruit per marked cell that holds an ordinary fruit; specials and bomb carriers are
// passed over. The board is only read here, so emptying the cells is left to the caller.
void TFallingFruits::Start(const TBoardData& board, const TSimpleObjectArray& cells, std::uint8_t mode) {
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            if (!cells(x, y)) continue;
            const TBoardTile& t = board(x, y);
            if (IsSpecialObject(t) || !IsOrdinaryFruitCode(t.FruitCode)) continue;
            // FNext runs 1 to 50 and wraps to 1, and the slot is taken whatever it still holds.
            FNext = FNext % 50 + 1;
            TSlot& s = FSlots[static_cast<std::size_t>(FNext - 1)];
            s = TSlot{};
            s.Active = true;
            s.Code = t.FruitCode;
            s.Cell = {x, y};
            s.X = CellLeft(x);
            s.Y = CellTop(y);
            s.VSpeed = 12;
            s.Curve = Random(6) + 1;
            s.RollUp = s.Curve <= 3;
            // Mode 0 is a gentle toss: the sideways speed is at most 7 and the lift of -20 to -27
            // outweighs the starting fall speed of 12, so the fruit rises first. Other modes
            // scatter with sideways speeds of 10 to 19 and a lift of 20 to 39, up or down.
            if (mode == 0) {
                const int h = Random(8);
                s.HSpeed = Random(2) == 0 ? h : -h;
                s.Lift = -(Random(8) + 20);
            } else {
                const int h = Random(10) + 10;
                s.HSpeed = Random(2) == 0 ? h : -h;
                const int l = Random(20) + 20;
                s.Lift = Random(2) == 0 ? l : -l;
            }
        }
}

// Drops all fruits at once; those still in flight are not reported through OnGroundHit.
void TFallingFruits::Clear() {
    for (TSlot& s : FSlots) s = TSlot{};
}

bool TFallingFruits::IsBusy() const {
    for (const TSlot& s : FSlots)
        if (s.Active) return true;
    return false;
}

// While Visible is false the fruits stand still rather than being merely hidden: no landing is
// reported and IsBusy keeps its answer.
void TFallingFruits::Advance() {
    if (!Visible) return;
    const auto& curves = BounceCurves();
    for (TSlot& s : FSlots) {
        // Cleared first, so that a fruit finishing below through continue is not drawn in this
        // frame.
        s.Shown = false;
        if (!s.Active) continue;
        double dx = s.X, dy = s.Y;
        if (s.Phase == 0) {
            s.VSpeed += ReducedEffects ? 1.62 + 0.81 : 1.62;
            ApproachFloat(s.HSpeed, 0, 0.5);
            ApproachFloat(s.Lift, 0, 1.62);
            s.X += s.HSpeed;
            s.Y += s.VSpeed + s.Lift;
            s.Scale += FallSizeAdd;
            // The check is repeated on each frame of flight until a hit is reported. Absorbing
            // counts only together with a hit.
            if (!s.Touched && OnMonsterHitCheck) {
                bool hitting = false, absorbing = false;
                OnMonsterHitCheck(this, TPoint{Round(s.X), Round(s.Y)}, hitting, absorbing);
                if (hitting) s.Touched = true;
                if (hitting && absorbing) s.Absorbed = true;
            }
            dx = s.X;
            dy = s.Y;
            // An absorbed fruit skips the landing, so it is not counted and simply fades out while
            // it keeps flying.
            if (!s.Absorbed && s.Y >= GroundVertPos) {
                s.Phase = 1;
                // The landing point is the base for the curve offsets; it may lie a little below
                // GroundVertPos, since the last fall step is not cut short.
                s.LandX = s.X;
                s.LandY = s.Y;
                static const char* sounds[3] = {"FruitBounce1", "FruitBounce2", "FruitBounce3"};
                PlaySound(sounds[Random(3)]);
                if (OnGroundHit) OnGroundHit(s.Code, s.Cell.X);
            }
        } else if (s.Phase == 1) {
            s.BounceStep += ReducedEffects ? 2 : 1;
            // Keeps the table index within 0 to 29 even when reduced effects advance two steps per
            // frame.
            if (s.BounceStep > 30) s.BounceStep = 30;
            const TPoint off = curves[static_cast<std::size_t>(s.Curve - 1)][static_cast<std::size_t>(s.BounceStep - 1)];
            s.Scale += s.ScaleGrow;
            RotateAngle(s.RollUp ? 1 : 0, s.Angle, RollAngleStep);
            // Step 10 is met at both speeds, since counting by ones or by twos passes through it.
            if (s.BounceStep == 10) {
                static const char* sounds[3] = {"FruitBounce1", "FruitBounce2", "FruitBounce3"};
                PlaySound(sounds[Random(3)]);
            }
            if (s.BounceStep >= 30 || off.X == -999) {
                s.Active = false;
                s.Phase = 2;
                continue;
            }
            dx = s.LandX + off.X;
            dy = s.LandY + off.Y;
            if (OnDustEffectRequest) OnDustEffectRequest(Round(dx), Round(dy));
        }
        if (s.Absorbed) {
            // Alpha goes 190, 125, 60 and then below zero, so the fruit is seen for three more
            // frames and its slot is freed on the fourth.
            s.Alpha -= 65;
            if (s.Alpha <= 0) {
                s.Active = false;
                s.Phase = 2;
                continue;
            }
        }
        s.Shown = true;
        s.DrawX = dx;
        s.DrawY = dy;
    }
}

void TFallingFruits::Draw() const {
    if (!Visible || !OmgImgList) return;
    for (const TSlot& s : FSlots)
        if (s.Shown)
            OmgImgList->DrawFrameEx(BoardImg::FruitsOutsideBig, s.DrawX + AdjustX, s.DrawY + AdjustY, s.Code - 1, 0,
                                    255, 255, 255, Round(s.Alpha), s.Scale, s.Scale, 0.5, 0.5, s.Angle);
}
