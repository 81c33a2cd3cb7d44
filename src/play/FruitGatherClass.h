#pragma once
// The fruit-gather panel of collect-fruits and spider-hunt levels: one slot per fruit kind
// (1..6) or the spiders (7) that the level asks for, each with a counter that rolls down to
// 0. A slot left alone for 45 s pulses its picture three times as a reminder. When every
// counter is 0 the panel reports OnComplete, once.

#include <array>
#include <memory>
#include <vector>

#include "core/Component.h"
#include "core/GeneralDataClass.h"
#include "play/JackpotScoreClass.h"
#include "play/ObjectiveSlide.h"

class TOmegaImageList;

class TFruitGather : public TComponent {
public:
    static constexpr int SlotCount = 7;  // 1..6 the fruit kinds, 7 the spiders

    explicit TFruitGather(TComponent* owner = nullptr);

    TOmegaImageList* OmgImgList() const { return FImages; }
    void SetOmgImgList(TOmegaImageList* images);

    int CenterPos = 445;
    int Top = 0;
    int LeftSlotWidth = 124;
    int MiddleSlotWidth = 121;
    // The room the panel has on the top bar (between the left panel and the money plaque).
    // A panel that would leave it at full size is drawn with the narrow slots
    // ("FruitPanelNarrow", every slot NarrowSlotWidth wide) and moved inside it.
    int RoomLeft = 174;
    int RoomRight = 666;
    int NarrowSlotWidth = 78;
    int MoveStep = 1;
    int HidingPosY = -80;
    int IdleSlotNotifyTime = 45000;
    int SlotNotifyCount = 3;
    int OrigPulsingFruitWidth = 50;
    int OrigPulsingFruitHeight = 50;
    double MinPulsingSize = 30;
    double MaxPulsingSize = 45;
    double PulsingStepUp = 9.0;
    double PulsingStepDown = 6.0;
    int BlownTime = 450;
    bool Visible = true;
    TNotifyEvent OnComplete;

    // Targets by slot; setting one also sets its counter and lays the panel out again.
    int Target(int slot) const;
    void SetTarget(int slot, int value);
    int TargetBananas() const { return Target(1); }
    int TargetStrawberries() const { return Target(2); }
    int TargetApples() const { return Target(3); }
    int TargetGrapes() const { return Target(4); }
    int TargetOranges() const { return Target(5); }
    int TargetPlums() const { return Target(6); }
    int TargetSpidersToHunt() const { return Target(7); }
    void SetTargetBananas(int v) { SetTarget(1, v); }
    void SetTargetStrawberries(int v) { SetTarget(2, v); }
    void SetTargetApples(int v) { SetTarget(3, v); }
    void SetTargetGrapes(int v) { SetTarget(4, v); }
    void SetTargetOranges(int v) { SetTarget(5, v); }
    void SetTargetPlums(int v) { SetTarget(6, v); }
    void SetTargetSpidersToHunt(int v) { SetTarget(7, v); }

    void CountDownSlot(int slot);
    bool IsComplete() const;
    void SlideIn();
    void SlideOut();
    // Counters back to the targets, no pulses, hidden.
    void Reset();
    // One tick: slides, runs the reminders and pulses, and draws the panel.
    void Draw();
    // Takes the pulsing picture's frame size and the counters' digit sizes.
    void TakeImageSizes();

    int Counter(int slot) const;
    bool Active(int slot) const { return Target(slot) > 0; }
    std::vector<int> ActiveSlots() const { return FActive; }
    int PanelLeft() const { return FPanelLeft; }
    bool Narrow() const { return FNarrow; }
    int SlotX(int slot) const;  // -999 for a slot that is not shown
    int SlotWidth(int index, int count) const;  // of the index-th shown slot of count
    int Y() const { return FSlide.Y; }
    bool Pulsing(int slot) const;
    double PulseSize(int slot) const;
    int OwedPulses(int slot) const;
    TJackpotScore& CounterOf(int slot);

private:
    struct TSlot {
        int Target = 0;
        std::unique_ptr<TJackpotScore> Counter;
        int IdleTime = 0;
        int PendingNotify = 0;
        bool Pulse = false;
        bool PulseUp = true;
        double PulseSize = 30;
        int HoldTime = 0;
    };
    void Layout();
    void StartPulse(TSlot& s);
    void AdvancePulse(TSlot& s);
    TSlot* Slot(int slot);
    const TSlot* Slot(int slot) const;

    TOmegaImageList* FImages = nullptr;
    std::array<TSlot, SlotCount> FSlots;
    std::vector<int> FActive;
    int FPanelLeft = 445;
    bool FNarrow = false;
    bool FFired = false;
    TObjectiveSlide FSlide{-80};
};
