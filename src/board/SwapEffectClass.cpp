/*
 * Animates swaps in a ring of 20 slots, so several can run at once. Start stores each swap with
 * its left or upper cell as A, which lets Draw slide the first object forwards and the second
 * backwards by one shared Progress. Advance ends a matched swap after one pass; an unmatched one
 * gets a second pass with the objects exchanged, which brings them home.
 */
#include "board/SwapEffectClass.h"

#include "board/BoardImageNames.h"
#include "core/GeneralRoutines.h"
#include "render/OmegaImageListClass.h"

using OK = TTileObjectKind;

namespace {
// The positions are left out on purpose: the cells stay fixed and only the objects in them trade
// places.
void SwapHalves(TSwappedObjectsData& d) {
    std::swap(d.Kind1, d.Kind2);
    std::swap(d.Special1, d.Special2);
    std::swap(d.Value1, d.Value2);
    std::swap(d.Bomb1, d.Bomb2);
    std::swap(d.Worm1, d.Worm2);
}
}  // namespace

void TSwapEffect::Start(const TSwappedObjectsData& data, bool matchOccurs) {
    // FNext runs 1 to 20 and wraps, so a 21st swap takes over the oldest slot even if it is still
    // active, and that swap then reports nothing.
    FNext = FNext % 20 + 1;
    TSlot& s = FSlots[static_cast<std::size_t>(FNext - 1)];
    s = TSlot{};
    s.Data = data;
    s.Matched = matchOccurs;
    s.Step = (matchOccurs && data.Kind1 == OK::okFruit) ? QuickPosShiftStep : NormalPosShiftStep;
    const TPoint p1 = data.Object1Pos, p2 = data.Object2Pos;
    s.Horizontal = p1.Y == p2.Y;
    const bool firstIsA = s.Horizontal ? p1.X < p2.X : p1.Y < p2.Y;
    s.A = firstIsA ? p1 : p2;
    s.B = firstIsA ? p2 : p1;
    // When the caller's first object is the right or lower one, the contents must be exchanged
    // along with the cells, or each object would start from the other's place.
    if (!firstIsA) SwapHalves(s.Data);
    s.Data.Object1Pos = s.A;
    s.Data.Object2Pos = s.B;
    s.Active = true;
    PlaySound(data.Kind1 == OK::okLocker ? "LockerSwap" : "FruitSwap");
}

void TSwapEffect::Clear() {
    for (TSlot& s : FSlots) s = TSlot{};
}

bool TSwapEffect::IsBusy() const {
    for (const TSlot& s : FSlots)
        if (s.Active) return true;
    return false;
}

void TSwapEffect::DrawObject(const TSlot& s, bool first, double x, double y) const {
    if (!OmgImgList) return;
    const TTileObjectKind kind = first ? s.Data.Kind1 : s.Data.Kind2;
    const int value = first ? s.Data.Value1 : s.Data.Value2;
    const bool special = first ? s.Data.Special1 : s.Data.Special2;
    const bool bomb = first ? s.Data.Bomb1 : s.Data.Bomb2;
    const bool eaten = (first ? s.Data.Worm1 : s.Data.Worm2) == 2;
    const std::string* pic = &BoardImg::Lockers;
    int frame = 0;
    double px = x, py = y;
    if (kind == OK::okLocker) {
        frame = value - 1;
        px -= 6;
        py -= 2;
    } else {
        pic = eaten ? &BoardImg::SwapEatenFruits : &BoardImg::FruitsOutside;
        frame = value - 1;
    }
    // The dark copy, 2 right and 5 down, goes first so that it lies beneath the object as its
    // shadow.
    OmgImgList->DrawFrameEx(*pic, px + 2, py + 5, frame, 0, 0, 0, 0, 80, 1.15, 1.15, 0, 0, 0);
    if (kind == OK::okFruit && s.Matched && !eaten) {
        const std::string& flash = s.Horizontal ? BoardImg::FruitsFlashHorz : BoardImg::FruitsFlashVert;
        // The first object moves right or down, so its flash starts 26 pixels behind it; the
        // second one's starts at the object itself.
        const double fx = first && s.Horizontal ? px - 26 : px;
        const double fy = first && !s.Horizontal ? py - 26 : py;
        OmgImgList->DrawFrame(flash, fx, fy, value - 1);
    }
    OmgImgList->DrawFrameEx(*pic, px, py, frame, 0, 255, 255, 255, 255, 1.15, 1.15, 0, 0, 0);
    if (kind == OK::okFruit && bomb)
        OmgImgList->DrawFrameEx(BoardImg::FruitBomb, px + 3, py + 7, BombFrame, 0, 255, 255, 255, 255, 1.15, 1.15, 0, 0, 0);
    if (kind == OK::okLocker && special)
        OmgImgList->DrawFrameEx(BoardImg::SpecialLockerMark, x, y, 0, 0, 255, 255, 255, 255, 1.15, 1.15, 0, 0, 0);
}

void TSwapEffect::Advance() {
    if (!Visible) return;
    for (TSlot& s : FSlots) {
        if (!s.Active) continue;
        s.Progress += ReducedEffects ? 2 * s.Step : s.Step;
        if (s.Progress >= TilePixels) {
            s.Progress = TilePixels;
            // The kind is read before SwapHalves can exchange it. The callbacks get A and B in
            // sorted order, not in the order passed to Start.
            const TTileObjectKind kind = s.Data.Kind1;
            if (s.Matched) {
                s.Active = false;
                if (OnEffectComplete) OnEffectComplete(this, kind, s.A, s.B);
                continue;
            }
            if (!s.SwappingBack) {
                // At full Progress each object covers the other's cell. Exchanging the halves and
                // setting Progress to 0 draws the same picture, so nothing jumps, and a plain
                // forward slide then takes both back.
                SwapHalves(s.Data);
                s.SwappingBack = true;
                s.Step = SwapBackPosShiftStep;
                s.Progress = 0;
            } else {
                s.Active = false;
                if (OnSwapBackComplete) OnSwapBackComplete(this, kind, s.A, s.B);
                continue;
            }
        }
    }
}

void TSwapEffect::Draw() const {
    if (!Visible) return;
    for (const TSlot& s : FSlots) {
        if (!s.Active) continue;
        const double ax = CellLeft(s.A.X), ay = CellTop(s.A.Y);
        const double bx = CellLeft(s.B.X), by = CellTop(s.B.Y);
        const double dx = s.Horizontal ? s.Progress : 0, dy = s.Horizontal ? 0 : s.Progress;
        DrawObject(s, true, ax + dx, ay + dy);
        DrawObject(s, false, bx - dx, by - dy);
    }
}
