/*
 * Plays one hammer blow on a board cell. Start rewinds the state, and each Update steps, grows and
 * draws the hammer, reports the strike once and, after the last frame, fades it until it stops
 * itself.
 */
#include "play/HammerEffectClass.h"

#include "board/BoardTypes.h"
#include "core/GeneralRoutines.h"
#include "render/OmegaImageListClass.h"

THammerEffect::THammerEffect(TComponent* owner) : TComponent(owner) {
    FAnim.SetSeq("1122334455667788999999999");
    FAnim.Looped = false;
}

void THammerEffect::Start(TPoint cell) {
    FCell = cell;
    FAnim.Reset();
    FAlpha = 255;
    FScale = 0.2;
    FRunning = true;
    FHitDone = false;
}

void THammerEffect::Reset() { FRunning = false; }

void THammerEffect::Update() {
    if (!FRunning || !Visible) return;
    // Taken before Step, so the fade begins on the call after the one that reaches the end.
    const bool ended = FAnim.AtEnd();
    FAnim.Step();
    if (FScale < 1.0) FScale = FScale + 0.1 > 1.0 ? 1.0 : FScale + 0.1;
    const int frame = FAnim.CurrentFrame();
    const double x = CellLeft(FCell.X), y = CellTop(FCell.Y);
    if (OmgImgList) {
        OmgImgList->DrawFrameEx("HammerHitting", x + PointerAdjustX + ShadowAdjustX, y + PointerAdjustY + ShadowAdjustY,
                                frame, 0, 0, 0, 0, ShadowAlpha * FAlpha / 255, FScale, FScale, 0.5, 0.5, 0);
        OmgImgList->DrawFrameEx("HammerHitting", x + PointerAdjustX, y + PointerAdjustY, frame, 0, 255, 255, 255,
                                FAlpha, FScale, FScale, 0.5, 0.5, 0);
    }
    if (!FHitDone && FAnim.Position() >= HitAnimPos) {
        FHitDone = true;
        PlaySound("Hammer");
        if (OnHit) OnHit(FCell);
    }
    if (ended) {
        // With the defaults 255 falls by 30 to 75 in six calls, and the seventh gives 45, below
        // 60, which ends the run.
        FAlpha -= AlphaStep;
        if (FAlpha <= MinHammerAlpha) FRunning = false;
    }
}
