#pragma once
// TTutorialClickHere: the pulsing arrow of the very first level. It points at the cells of the
// four lesson swaps, one click at a time (eight spots); every accepted click on the board moves
// it on, and after the eighth it goes away. While it points the main form lets only presses on
// the indicated cell reach the board.

#include <array>
#include <cstdint>
#include <functional>

#include "core/Component.h"
#include "core/GeneralDataClass.h"
#include "ui/ValueUpDownClass.h"

class TOmegaImageList;

using TPointSpotIdxChangeEvent = std::function<void(TComponent* sender, std::uint8_t pointSpotIdx)>;

class TTutorialClickHere : public TComponent {
public:
    static constexpr int SpotCount = 8;
    struct TSpot {
        TPoint Cell;
        bool RightSide;  // the arrow stands right of the cell (else left)
        int Style;       // 1 or 2
    };
    static const std::array<TSpot, SpotCount>& Spots();
    // The board cell under a screen point; 0 on an axis outside 0..10.
    static TPoint CellUnderMouse(int x, int y);

    explicit TTutorialClickHere(TComponent* owner = nullptr);

    TOmegaImageList* OmgImgList = nullptr;
    bool Visible = true;
    int WaitingTime = 250;  // ms before the arrow shows at a new spot
    int StartingArrowAlpha = 40;
    int MaxArrowAlpha = 225;
    int ArrowAlphaStep = 10;
    TPointSpotIdxChangeEvent OnPointSpotIdxChange;

    void StartPointing();
    // The board took a click on the indicated cell: on to the next spot (9 after the last).
    void NextSpot();
    void MouseMove(int x, int y);
    void StopPointing();
    // Each frame of the game scene: advances and draws.
    void Draw();

    bool IsActive() const { return FActive; }
    bool IsHovered() const { return FHovered; }
    int Spot() const { return FSpot; }
    // The current spot's cell, (0, 0) past the last spot.
    TPoint SpotCell() const;
    int ArrowAlpha() const { return FArrowAlpha; }
    int WaitingTimer() const { return FWaiting; }
    TPoint ArrowCellPos() const { return FArrowPos; }
    float Pulse() const { return FPulse.Value; }

private:
    bool FActive = false;
    bool FHovered = false;
    int FSpot = 1;
    int FArrowAlpha = 0;
    int FWaiting = 0;
    TPoint FArrowPos;
    TValueUpDown FPulse;
};
