/*
 * Runs a panel of countdown counters, one slot per thing to gather. SetTarget fills a counter and
 * lays the row out again, CountDownSlot takes one off and fires OnComplete when no counter has
 * anything left, and Reset refills them from the targets. Draw also advances the slide, the idle
 * clocks and the pulses, so it belongs in the tick exactly once.
 */
#include "play/FruitGatherClass.h"

#include <algorithm>

#include "core/GeneralRoutines.h"

TFruitGather::TFruitGather(TComponent* owner) : TComponent(owner) {
    for (TSlot& s : FSlots) {
        s.Counter = std::make_unique<TJackpotScore>(this);
        s.Counter->DigitImg = "FruitGatherNumber";
        s.Counter->DigitBlurImg = "FruitGatherNumberBlur";
        s.Counter->Digits = 2;
        s.Counter->ShowLeadingZeros = false;
        s.Counter->AutoCentered = true;
        s.Counter->Increment = 1;
    }
    SetTarget(1, 1);
    SetTarget(2, 1);
}

void TFruitGather::SetOmgImgList(TOmegaImageList* images) {
    FImages = images;
    for (TSlot& s : FSlots) s.Counter->OmgImgList = images;
}

TFruitGather::TSlot* TFruitGather::Slot(int slot) {
    // Slots are numbered from 1 and the array from 0. A number out of range gives null, which
    // callers turn into 0, false or no action.
    return (slot >= 1 && slot <= SlotCount) ? &FSlots[static_cast<std::size_t>(slot - 1)] : nullptr;
}

const TFruitGather::TSlot* TFruitGather::Slot(int slot) const {
    return (slot >= 1 && slot <= SlotCount) ? &FSlots[static_cast<std::size_t>(slot - 1)] : nullptr;
}

int TFruitGather::Target(int slot) const {
    const TSlot* s = Slot(slot);
    return s ? s->Target : 0;
}

int TFruitGather::Counter(int slot) const {
    const TSlot* s = Slot(slot);
    return s ? s->Counter->Value() : 0;
}

// Returns a reference and so cannot answer with null; the number is clamped instead, so 0 gives
// slot 1 and 9 gives slot 7.
TJackpotScore& TFruitGather::CounterOf(int slot) { return *FSlots[static_cast<std::size_t>(std::clamp(slot, 1, SlotCount) - 1)].Counter; }

bool TFruitGather::Pulsing(int slot) const {
    const TSlot* s = Slot(slot);
    return s && s->Pulse;
}

double TFruitGather::PulseSize(int slot) const {
    const TSlot* s = Slot(slot);
    return s ? s->PulseSize : 0;
}

int TFruitGather::OwedPulses(int slot) const {
    const TSlot* s = Slot(slot);
    return s ? s->PendingNotify : 0;
}

void TFruitGather::SetTarget(int slot, int value) {
    TSlot* s = Slot(slot);
    if (!s) return;
    // A negative value becomes 0, and a slot with target 0 is left out of the row.
    s->Target = std::max(value, 0);
    s->Counter->SetValue(s->Target);
    Layout();
}

void TFruitGather::Layout() {
    FActive.clear();
    for (int i = 1; i <= SlotCount; ++i)
        if (FSlots[static_cast<std::size_t>(i - 1)].Target > 0) FActive.push_back(i);
    const int n = static_cast<int>(FActive.size());
    int width = 0;
    if (n == 1) width = LeftSlotWidth;
    else if (n > 1) width = 2 * LeftSlotWidth + (n - 2) * MiddleSlotWidth;
    FNarrow = false;
    FPanelLeft = CenterPos - width / 2;
    // With the default sizes three slots take 2 * 124 + 121 = 369 pixels, from 261 to 630, and
    // fit. Four take 490, from 200 to 690, which passes RoomRight at 666, so they become 4 * 78 =
    // 312 pixels starting at 289.
    if (FPanelLeft < RoomLeft || FPanelLeft + width > RoomRight) {
        FNarrow = true;
        width = n * NarrowSlotWidth;
        // The inner max keeps the upper bound from falling below RoomLeft, which std::clamp
        // requires; a row wider than the room then starts at RoomLeft.
        FPanelLeft = std::clamp(CenterPos - width / 2, RoomLeft, std::max(RoomLeft, RoomRight - width));
    }
}

int TFruitGather::SlotWidth(int index, int count) const {
    if (FNarrow) return NarrowSlotWidth;
    return (index == 0 || index == count - 1) ? LeftSlotWidth : MiddleSlotWidth;
}

int TFruitGather::SlotX(int slot) const {
    int x = FPanelLeft;
    const int n = static_cast<int>(FActive.size());
    for (int i = 0; i < n; ++i) {
        if (FActive[static_cast<std::size_t>(i)] == slot) return x;
        x += SlotWidth(i, n);
    }
    return -999;
}

void TFruitGather::StartPulse(TSlot& s) {
    s.Pulse = true;
    s.PulseUp = true;
    s.PulseSize = MinPulsingSize;
    s.HoldTime = 0;
}

void TFruitGather::CountDownSlot(int slot) {
    TSlot* s = Slot(slot);
    if (!s) return;
    // Any report for the slot restarts its reminder clock, even when its counter is already 0.
    s->IdleTime = 0;
    if (s->Counter->Value() > 0) {
        s->Counter->AddRolling(-1, 0);
        if (s->Counter->Value() == 0) PlaySound("FruitSlotTing");
        // Reminder pulses still owed are dropped, since the count itself starts a pulse.
        s->PendingNotify = 0;
        StartPulse(*s);
    }
    if (!FFired && IsComplete()) {
        // Set before the call, so a handler that counts down again cannot complete the panel
        // twice.
        FFired = true;
        if (OnComplete) OnComplete(this);
    }
}

bool TFruitGather::IsComplete() const {
    // Looks at every slot, shown or not, so a slot the level does not ask for must hold 0.
    return std::all_of(FSlots.begin(), FSlots.end(), [](const TSlot& s) { return s.Counter->Value() == 0; });
}

void TFruitGather::SlideIn() {
    FSlide.In(HidingPosY);
}

void TFruitGather::SlideOut() { FSlide.Out(); }

void TFruitGather::Reset() {
    for (TSlot& s : FSlots) {
        s.Counter->SetValue(s.Target);
        s.IdleTime = 0;
        s.PendingNotify = 0;
        s.Pulse = false;
        s.PulseSize = MinPulsingSize;
        s.HoldTime = 0;
    }
    FFired = false;
    FSlide.Reset(HidingPosY);
}

void TFruitGather::TakeImageSizes() {
    int w, h;
    // The sizes are replaced only by a real width, so the earlier ones stay otherwise and Draw
    // never divides by a zero taken from here.
    if (GetImageTileSize(FImages, "PulsingFruits", w, h) && w > 0) {
        OrigPulsingFruitWidth = w;
        OrigPulsingFruitHeight = h;
    }
    for (TSlot& s : FSlots) s.Counter->TakeDigitSizes();
}

// Grows, holds, then shrinks. With the default values the size goes 30, 39, 45, stays there until
// HoldTime reaches 450, and returns through 39 and 33 to 30, where the pulse ends.
void TFruitGather::AdvancePulse(TSlot& s) {
    if (s.PulseUp) {
        s.PulseSize = std::min(s.PulseSize + PulsingStepUp, MaxPulsingSize);
        if (s.PulseSize >= MaxPulsingSize) s.PulseUp = false;
    } else if (s.HoldTime < BlownTime) {
        s.HoldTime += FrameTime;
    } else {
        s.PulseSize = std::max(s.PulseSize - PulsingStepDown, MinPulsingSize);
        if (s.PulseSize <= MinPulsingSize) s.Pulse = false;
    }
}

void TFruitGather::Draw() {
    if (!Visible) return;
    FSlide.Step(Top, HidingPosY, MoveStep);

    for (int slot : FActive) {
        TSlot& s = FSlots[static_cast<std::size_t>(slot - 1)];
        // An owed pulse starts only when the running one has ended, so reminders play one after
        // another. The idle clock stands still while any are owed.
        if (s.PendingNotify > 0) {
            if (!s.Pulse) {
                --s.PendingNotify;
                StartPulse(s);
            }
        } else {
            s.IdleTime += FrameTime;
            if (s.IdleTime >= IdleSlotNotifyTime) {
                // Restarted for a finished slot too, which then gets no reminder.
                s.IdleTime = 0;
                if (s.Counter->Value() > 0) s.PendingNotify = SlotNotifyCount;
            }
        }
        if (s.Pulse) AdvancePulse(s);
    }

    // Comes after the loop above, so clocks and pulses run on while the panel is hidden.
    if (FSlide.Y <= HidingPosY) return;
    const int n = static_cast<int>(FActive.size());
    for (int i = 0; i < n; ++i) {
        const int slot = FActive[static_cast<std::size_t>(i)];
        TSlot& s = FSlots[static_cast<std::size_t>(slot - 1)];
        const int x = SlotX(slot);
        // Frame 3 is a panel of one slot; otherwise 0 is the left end, 1 a middle slot and 2 the
        // right end.
        const int frame = n == 1 ? 3 : (i == 0 ? 0 : (i == n - 1 ? 2 : 1));
        DrawImage(FImages, FNarrow ? "FruitPanelNarrow" : "FruitPanel", x, FSlide.Y, frame, 255, 255, 255, 255, 1, 1, 0, 0,
                  0);
        // A narrow slot holds the fruit and its counter closer together and leaves out the arrow.
        const int shift = FNarrow ? -15 : 0;
        const bool done = s.Counter->Value() == 0;
        if (s.Pulse) {
            // PulseSize is a width in pixels, so 45 on a picture 50 wide gives a scale of 0.9.
            const double scale = s.PulseSize / OrigPulsingFruitWidth;
            DrawImage(FImages, "PulsingFruits", x + 11 + shift, FSlide.Y + 6, slot - 1, 255, 255, 255, 255, scale, scale,
                      0.5, 0.5, 0);
        } else {
            DrawImage(FImages, "FruitGather", x + 21 + shift, FSlide.Y + 13, slot - 1, done ? 80 : 255, 255, 255, 255, 1, 1,
                      0, 0, 0);
        }
        if (done) {
            DrawImage(FImages, "FruitGatherLeftDone", x + 56 + shift, FSlide.Y + 23, 1, 130, 255, 255, 255, 1, 1, 0, 0, 0);
        } else {
            if (!FNarrow)
                DrawImage(FImages, "FruitGatherLeftDone", x + 77, FSlide.Y + 23, 0, 255, 255, 255, 255, 1, 1, 0, 0, 0);
            // The counter is placed anew for each drawing because the panel slides and its layout
            // can change.
            s.Counter->Left = x + 55 + shift;
            s.Counter->Top = FSlide.Y + 24;
            s.Counter->Draw();
        }
    }
}
