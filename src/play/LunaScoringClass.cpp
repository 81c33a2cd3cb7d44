/*
 * Moves one sprite by a small per-tick simulation. Start resets the motion, and each Draw call
 * advances, reports and paints one tick, so drawing twice a frame would double the speed.
 */
#include "play/LunaScoringClass.h"

#include <algorithm>

#include "core/GeneralRoutines.h"

TLunaScoring::TLunaScoring(TComponent* owner) : TComponent(owner) {
    FAnim.SetSeq("12345654321");
    FAnim.Looped = true;
}

void TLunaScoring::Start() {
    FFlying = true;
    FX = 860;
    FY = 400;
    FVX = -20;
    FVY = -12;
    FAX = 0;
    FAY = 0;
    FTurned = false;
    FScale = 1.0;
    FAnim.Reset();
}

void TLunaScoring::Stop() { FFlying = false; }

double TLunaScoring::Angle() const { return std::clamp(1.4 * FVX + 2, -55.0, 55.0); }

void TLunaScoring::Draw() {
    if (!FFlying) return;
    FX += FVX;
    FY += FVY;
    if (!FTurned) {
        FAX += 0.09;
        // FVX climbs from -20 to about 0.79 on tick 21, so the turn is noted on tick 22.
        if (FVX > 0.1) FTurned = true;
    } else {
        FAX -= FAX > 0 ? 0.5 : 0.15;
    }
    FVX += FAX;
    FAY += 0.011;
    FVY += FAY;
    // Keeps her climbing at least 7 pixels a tick, so the flight ends within 86 ticks.
    if (FVY > -7) FVY = -7;
    FScale = std::max(FScale - 0.012, 0.65);
    FAnim.Step();
    if (FX < -400 || FY < -200) {
        FFlying = false;
        return;
    }
    if (OnPosUpdate) OnPosUpdate(this, Round(FX), Round(FY));
    int w, h;
    if (GetImageTileSize(OmgImgList, "LunaScoring", w, h))
        DrawImage(OmgImgList, "LunaScoring", FX - w / 2.0, FY - h / 2.0, FAnim.CurrentFrame(), 255, 255, 255,
                  255, FScale, FScale, 0.5, 0.5, Angle());
}
