/*
 * Records which numbered flowers have been found and draws them on a row of roots that slides in
 * and out. The find that completes flowers 1 to FFlowerSlots fires OnFull, which cannot fire again
 * until Reset. Layout turns the slot count into the panel's left edge, and root positions and
 * drawing both start from it. Advance moves the slide while Draw only reads state, so a frame
 * calls Advance first.
 */
#include "play/FlowerCollectionClass.h"

#include <algorithm>

#include "core/GeneralRoutines.h"

namespace {
constexpr TPoint RootOffsets[TFlowerCollection::MaxFlowers] = {{-6, -6},  {76, -4},  {145, -5},
                                                               {216, -4}, {287, -4}, {358, 0}};
}

void TFlowerCollection::SetFlowerSlots(int n) {
    FFlowerSlots = std::clamp(n, 1, MaxFlowers);
    Layout();
}

void TFlowerCollection::Layout() {
    const int n = FFlowerSlots;
    // Both end slots are LeftSlotWidth wide. With the default sizes three slots give 2 * 77 + 71 =
    // 225, so the left edge is 445 - 112 = 333.
    const int width = n == 1 ? LeftSlotWidth : 2 * LeftSlotWidth + (n - 2) * MiddleSlotWidth;
    FPanelLeft = CenterPos - width / 2;
}

void TFlowerCollection::FlowerFound(int index) {
    if (index < 1 || index > MaxFlowers) return;
    FFound[static_cast<std::size_t>(index)] = true;
    if (!FFired && IsFull()) {
        // Set before the call, so a handler that reports another flower cannot fire OnFull a
        // second time.
        FFired = true;
        if (OnFull) OnFull(this);
    }
}

bool TFlowerCollection::Found(int index) const {
    return index >= 1 && index <= MaxFlowers && FFound[static_cast<std::size_t>(index)];
}

bool TFlowerCollection::IsFull() const {
    for (int i = 1; i <= FFlowerSlots; ++i)
        if (!FFound[static_cast<std::size_t>(i)]) return false;
    return true;
}

TPoint TFlowerCollection::RootPos(int index) const {
    if (index < 1 || index > MaxFlowers) return {0, 0};
    const TPoint off = RootOffsets[index - 1];
    // Built on Top, not on the sliding position, so the answer is the same while the panel is
    // hidden or moving.
    return {FPanelLeft + off.X, Top + off.Y};
}

TFlowerIdxSet TFlowerCollection::UnobtainedFlowers() const {
    TFlowerIdxSet set;
    for (int i = 1; i <= FFlowerSlots; ++i)
        if (!FFound[static_cast<std::size_t>(i)]) set.insert(static_cast<std::uint8_t>(i));
    return set;
}

void TFlowerCollection::SlideIn() {
    FSlide.In(HidingPosY);
}

void TFlowerCollection::SlideOut() { FSlide.Out(); }

void TFlowerCollection::Reset() {
    FFound.fill(false);
    FFired = false;
    FSlide.Reset(HidingPosY);
    Layout();
}

void TFlowerCollection::Advance() {
    if (Visible) FSlide.Step(Top, HidingPosY, MoveStep);
}

void TFlowerCollection::Draw() const {
    if (!Visible || FSlide.Y <= HidingPosY) return;
    const int n = FFlowerSlots;
    int x = FPanelLeft;
    for (int i = 0; i < n; ++i) {
        const int frame = i == 0 ? 0 : (i == n - 1 ? 2 : 1);
        DrawImage(OmgImgList, "FlowerRoot", x, FSlide.Y, frame, 255, 255, 255, 255, 1, 1, 0, 0, 0);
        x += (i == 0 || i == n - 1) ? LeftSlotWidth : MiddleSlotWidth;
    }
    for (int i = 1; i <= MaxFlowers; ++i) {
        if (!FFound[static_cast<std::size_t>(i)]) continue;
        const TPoint off = RootOffsets[i - 1];
        DrawImage(OmgImgList, "FlowersRooted", FPanelLeft + off.X, FSlide.Y + off.Y, i - 1, 255, 255, 255, 255, 1, 1, 0,
                  0, 0);
    }
}
