/*
 * Throws removed locker frames up and lets them fall off the screen, spinning and growing, with a
 * three-step trail. Start fills the next slot of a ring, Advance moves the active slots and frees
 * those that have left the screen, and Draw paints trail and frame from the stored state. X and Y
 * are the frame's centre, so Draw subtracts half the size set by TakeFrameSize.
 */
#include "board/LockerFrameEffectClass.h"

#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"
#include "render/OmegaImageListClass.h"

void TLockerFrameEffect::Start(TPoint cell) {
    TSlot& s = FSlots[static_cast<std::size_t>(FNext)];
    // The ring does not look for a free slot: when it wraps round, the oldest frame is replaced
    // even if it is still flying.
    FNext = (FNext + 1) % static_cast<int>(FSlots.size());
    s = TSlot{};
    s.X = CellLeft(cell.X) + RotateAdjustX;
    s.Y = CellTop(cell.Y) + RotateAdjustY;
    s.VY = -20;
    s.DriftY = 0.05;
    switch (Random(3)) {
        case 1: s.VX = 5; s.DriftX = 0.05; break;
        case 2: s.VX = -5; s.DriftX = -0.05; break;
        default: break;
    }
    // Without this the first trail images would be drawn from (0,0).
    s.History.fill({s.X, s.Y});
    s.Active = true;
}

void TLockerFrameEffect::Clear() {
    for (TSlot& s : FSlots) s = TSlot{};
    FNext = 0;
}

int TLockerFrameEffect::ActiveSlots() const {
    int n = 0;
    for (const TSlot& s : FSlots) n += s.Active ? 1 : 0;
    return n;
}

// If the list or the image is missing, the sizes already set stay in use.
void TLockerFrameEffect::TakeFrameSize() {
    if (!OmgImgList) return;
    if (const TImageListItem* it = OmgImgList->Find("LockerFrame")) {
        OrigFrameWidth = it->TileWidth;
        OrigFrameHeight = it->TileHeight;
    }
}

void TLockerFrameEffect::Advance() {
    if (!Visible) return;
    for (TSlot& s : FSlots) {
        if (!s.Active) continue;
        s.VX += s.DriftX;
        // With the defaults VY grows by 3.05 a step: from -20 it reaches -1.7 after six steps and
        // 1.35 after the seventh, where the fall begins.
        s.VY += s.DriftY + GravityAccel;
        s.X += s.VX;
        s.Y += s.VY;
        // Shifts from the oldest entry down, as the other order would copy the newest position
        // into all three.
        s.History[2] = s.History[1];
        s.History[1] = s.History[0];
        s.History[0] = {s.X, s.Y};
        s.Angles[2] = s.Angles[1];
        s.Angles[1] = s.Angles[0];
        s.Angles[0] = s.Angle;
        if (s.Y >= 600) {
            s.Active = false;
            continue;
        }
        s.Angle = (s.Angle + AngleStep) % 360;
        s.Scale += SizeScaleAdd;
    }
}

void TLockerFrameEffect::Draw() const {
    if (!Visible || !OmgImgList) return;
    for (const TSlot& s : FSlots) {
        if (!s.Active) continue;
        const double hw = OrigFrameWidth / 2.0, hh = OrigFrameHeight / 2.0;
        const bool moving = s.VX != 0 || s.VY != 0 || AngleStep != 0;
        if (moving) {
            // Newest first, so the trail fades with age.
            const int alphas[3] = {90, 60, 30};
            for (std::size_t i = 0; i < 3; ++i)
                OmgImgList->DrawFrameEx("LockerFrame", s.History[i].X + ShadowAdjustX - hw,
                                        s.History[i].Y + ShadowAdjustY - hh, RollImgIdx, 2, 255, 255, 255,
                                        alphas[i], s.Scale, s.Scale, RollAngleX, RollAngleY, s.Angles[i]);
        }
        OmgImgList->DrawFrameEx("LockerFrame", s.X - hw, s.Y - hh, RollImgIdx, 0, 255, 255, 255, 255, s.Scale,
                                s.Scale, RollAngleX, RollAngleY, s.Angle);
    }
}
