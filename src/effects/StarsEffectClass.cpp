/*
 * Scatters groups of four stars and lets them sink, fade and run out. Both add methods overwrite
 * the next group of the ring, so a 51st group replaces the oldest. Advance ages the stars and sets
 * Shown, which Draw goes by, so a new star is not drawn before the next Advance.
 */
#include "effects/StarsEffectClass.h"

#include "core/RandomSource.h"
#include "board/BoardImageNames.h"
#include "render/OmegaImageListClass.h"

void TStarsEffect::AddStarsAtCell(TPoint cell) {
    // FGroup runs from 1 to 50 and is 0 only before the first group: 0 gives 1, and 50 gives 1
    // again.
    FGroup = FGroup % 50 + 1;
    const int cx = CellLeft(cell.X), cy = CellTop(cell.Y);
    for (TStar& s : FGroups[static_cast<std::size_t>(FGroup - 1)]) {
        s = TStar{};
        s.X = cx + 8 * DecorRandom(5);
        s.Y = cy + 6 + 4 * DecorRandom(4);
        s.Life = 200 + 150 * DecorRandom(8);
        s.Alpha = 120 - 5 * DecorRandom(3);
        s.Frame = DecorRandom(3) == 0 ? 1 : 2;
        s.Active = true;
    }
}

void TStarsEffect::AddStarsAtPoint(TPoint p) {
    FGroup = FGroup % 50 + 1;
    for (TStar& s : FGroups[static_cast<std::size_t>(FGroup - 1)]) {
        s = TStar{};
        s.X = p.X + 8 * DecorRandom(5);
        s.Y = p.Y + 4 * DecorRandom(4);
        s.Life = 650 + 250 * DecorRandom(3);
        s.Alpha = 120 - 10 * DecorRandom(3);
        s.Frame = DecorRandom(3) == 0 ? 1 : 2;
        s.Active = true;
    }
}

// Each flower uses up one group, so with more than 50 flowers the first ones lose their stars.
void TStarsEffect::AddStarsOnFlowers(const TBoardData& board) {
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y)
            if (board(x, y).ObjectKind == TTileObjectKind::okFruit && board(x, y).FruitCode == FlowerCode)
                AddStarsAtCell(TPoint{x, y});
}

int TStarsEffect::ActiveStars() const {
    int n = 0;
    for (const auto& g : FGroups)
        for (const TStar& s : g) n += s.Active ? 1 : 0;
    return n;
}

void TStarsEffect::Advance() {
    // While hidden or reduced the stars do not age; they carry on from the same state later.
    if (!Visible || ReducedEffects) return;
    for (auto& g : FGroups)
        for (TStar& s : g) {
            s.Shown = s.Active;  // a star shows once more in the frame it ends
            if (!s.Active) continue;
            s.Y += DecorRandom(2) + 1;
            s.Alpha -= AlphaStep;
            // Fading stops at 60 and does not end the star; only Life does that.
            if (s.Alpha < 60) s.Alpha = 60;
            s.Elapsed += FrameTime;
            if (s.Elapsed >= s.Life) s.Active = false;
        }
}

void TStarsEffect::Draw() const {
    if (!Visible || ReducedEffects || !OmgImgList || !OmgImgList->Shows()) return;
    for (const auto& g : FGroups)
        for (const TStar& s : g)
            if (s.Shown)
                OmgImgList->DrawFrameEx(BoardImg::LittleStars, s.X, s.Y, s.Frame - 1, 2, 255, 255, 255, s.Alpha, 1, 1, 0, 0, 0);
}
