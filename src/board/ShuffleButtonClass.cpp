/*
 * Keeps two levels for the button: FruitsCounter, the real count, and FShown, the liquid on
 * screen, which follows it frame by frame. Fullness is judged by FShown, so the button turns into
 * a shuffle button only when the liquid has visibly reached the top. Advance moves the level and
 * reports OnFull, the mouse methods tell full clicks from early ones, and Draw derives liquid and
 * waves from the same level.
 */
#include "board/ShuffleButtonClass.h"

#include <algorithm>

#include "core/GeneralRoutines.h"
#include "core/VisibleControls.h"
#include "render/OmegaImageListClass.h"

TShuffleButton::TShuffleButton(TComponent* owner) : TComponent(owner) {
    FWaves[0].SetSeq("1111222233334444555566665555444433332222");
    // The middle wave has a loop of 50 frames against 40 for the outer two, so it drifts out of
    // step with them.
    FWaves[1].SetSeq("11111111122223333344444555556666555554444333332222");
    FWaves[2].SetSeq("1111222233334444555566665555444433332222");
    for (TAnimData& w : FWaves) w.Looped = true;
}

void TShuffleButton::TakeImageSizes() {
    if (!OmgImgList) return;
    if (const TImageListItem* b = OmgImgList->Find("ShuffleButton")) {
        Width = b->TileWidth;
        Height = b->TileHeight;
    }
    if (const TImageListItem* l = OmgImgList->Find("ShuffleButtonLiquid")) {
        EnergyWidth = l->TileWidth;
        EnergyHeight = l->TileHeight;
        MaxPixelProgress = EnergyHeight;
    }
    if (const TImageListItem* w = OmgImgList->Find("ShuffleWave")) {
        OrigWaveWidth = w->TileWidth;
        OrigWaveHeight = w->TileHeight;
    }
}

void TShuffleButton::FruitLanded() { FruitsCounter = std::min(FruitsCounter + 1, FullRequiredFruits); }

void TShuffleButton::ResetFill() {
    // FShown is left alone, so the liquid sinks over the next frames; ResetAll empties it at once.
    FruitsCounter = 0;
    FHovered = false;
    FPressed = false;
    FFullNotified = false;
}

void TShuffleButton::ResetAll() {
    ResetFill();
    FShown = 0;
}

void TShuffleButton::Advance() {
    if (FShown < FruitsCounter) {
        // With the default values the level climbs by 200 / 200 = 1 a frame and sinks by 200 / 20
        // = 10. A zero factor falls back to the fixed steps 1 and 10.
        const double up = TempCounterIncDivFactor != 0 ? static_cast<double>(FullRequiredFruits) / TempCounterIncDivFactor : 1;
        FShown = std::min<double>(FShown + up, FruitsCounter);
    } else if (FShown > FruitsCounter) {
        const double down = TempCounterDecDivFactor != 0 ? static_cast<double>(FullRequiredFruits) / TempCounterDecDivFactor : 10;
        FShown = std::max(0.0, FShown - down);
    }
    // The exact comparison works because the climb is capped at FruitsCounter, which FruitLanded
    // caps at FullRequiredFruits.
    if (FShown == FullRequiredFruits && !FFullNotified) {
        FFullNotified = true;
        if (OnFull) OnFull(this);
    }
    if (FShown > 0 && !IsFull() && OrigWaveWidth > 0 && OrigWaveHeight > 0)
        for (TAnimData& wave : FWaves) wave.Step();
}

void TShuffleButton::Draw() const {
    ReportVisibleButton("ShuffleButton", Left, Top, Width, Height, Enabled);
    if (!OmgImgList) return;
    const bool full = IsFull();
    if (full && FHovered) {
        OmgImgList->DrawFrame("ShuffleButton", Left, Top, FPressed ? 2 : 1);
        return;
    }
    OmgImgList->DrawFrame("ShuffleButton", Left, Top, 0);
    const int h = FullRequiredFruits > 0 ? Round(FShown / FullRequiredFruits * MaxPixelProgress) : 0;
    if (h > 0) {
        // Only the lowest h rows are drawn, and the bottom edge stays put. At 100 of 200 fruits h
        // is 31: rows from 31 on are drawn at Top + 36, ending at Top + 67.
        if (TImageListItem* liquid = OmgImgList->Find("ShuffleButtonLiquid"))
            OmgImgList->DrawPart(liquid, 0, MaxPixelProgress - h, EnergyWidth, h, Left,
                                 Top + MaxPixelProgress + LiquidAdjustY - h);
    }
    if (FShown > 0 && !full && OrigWaveWidth > 0 && OrigWaveHeight > 0)
        for (int i = 0; i < 3; ++i) {
            // The waves ride 3 pixels above the liquid, 20 apart, each scaled to 27 by 7 whatever
            // its picture size. The test above keeps these divisions from zero.
            OmgImgList->DrawFrameEx("ShuffleWave", Left + 20 * i, Top + MaxPixelProgress + LiquidAdjustY - h - 3,
                                    FWaves[i].Frame(), 2, 255, 255, 255, 130, 27.0 / OrigWaveWidth,
                                    7.0 / OrigWaveHeight, 0, 0, 0);
        }
}

void TShuffleButton::DrawEdgeCover() const {
    if (!OmgImgList) return;
    OmgImgList->DrawFrame("ShuffleEdgeCover", Left - 3, Top, IsFull() && FHovered && !FPressed ? 1 : 0);
}

void TShuffleButton::MouseDown(int x, int y, TMouseButton button) {
    if (!Enabled || button != TMouseButton::mbLeft) return;
    FPressed = FHovered = Inside(x, y);
}

void TShuffleButton::MouseMove(int x, int y) {
    if (!Enabled) return;
    const bool inside = Inside(x, y);
    FHovered = inside && IsFull();
    if (inside) RequestHandCursor();
}

void TShuffleButton::MouseUp(int x, int y) {
    if (!Enabled) return;
    // A click needs both press and release inside; leaving and coming back in between still
    // counts, as MouseMove does not touch FPressed.
    if (Inside(x, y) && FPressed) {
        FHovered = false;
        if (IsFull()) {
            // This arms OnFull again. If the handler does not lower the count, the next Advance
            // reports full once more.
            FFullNotified = false;
            if (OnFullClick) OnFullClick(this);
        } else if (OnNotFullClick) {
            OnNotFullClick(this);
        }
    }
    FPressed = false;
}
