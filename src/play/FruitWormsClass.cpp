/*
 * Keeps a fixed pool of worms and moves each through Free, Hit and Falling. DriveOff claims a free
 * slot for a board cell; Update plays the hit animation there, then drops the worm until it has
 * fallen far enough for its slot to become free again. CountFruit runs separately and raises an
 * event after every FruitsInterval calls.
 */
#include "play/FruitWormsClass.h"

#include "core/GeneralRoutines.h"

TFruitWorms::TFruitWorms(TComponent* owner) : TComponent(owner) {
    for (TWorm& w : FWorms) {
        w.Hit.SetSeq("AABBCCDD");
        w.Hit.Looped = false;
    }
}

void TFruitWorms::DriveOff(TPoint cell) {
    for (TWorm& w : FWorms) {
        // The first free slot is taken; with all 20 in use the call ends without sound or event.
        if (w.State != TWormState::Free) continue;
        PlaySound("WormHit");
        w.Cell = cell;
        w.X = BoardOriginX + 46 * cell.X - 24;
        w.Y = BoardOriginY + 46 * cell.Y - 24;
        w.HitY = w.Y;
        w.Hit.Reset();
        w.State = TWormState::Hit;
        if (OnOneWormHit) OnOneWormHit(this);
        return;
    }
}

void TFruitWorms::KnockAllOff() {
    // Only crawling worms would leave here; the driven-off ones are already falling.
}

void TFruitWorms::CountFruit() {
    if (FruitsInterval <= 0) return;
    if (++FFruitCounter >= FruitsInterval) {
        FFruitCounter = 0;
        if (OnFruitsIntervalReached) OnFruitsIntervalReached(this);
    }
}

void TFruitWorms::Reset() {
    for (TWorm& w : FWorms) w.State = TWormState::Free;
    FFruitCounter = 0;
}

int TFruitWorms::DrivenOffCount() const {
    int n = 0;
    for (const TWorm& w : FWorms) n += w.State != TWormState::Free ? 1 : 0;
    return n;
}

void TFruitWorms::Update() {
    if (!Visible) return;
    for (TWorm& w : FWorms) {
        if (w.State == TWormState::Hit) {
            w.Hit.Step();
            if (w.Hit.AtEnd()) {
                w.RollAngle = 0;
                w.State = TWormState::Falling;
            }
        } else if (w.State == TWormState::Falling) {
            w.Y += FallingMoveStep;
            w.RollAngle += 12;
            if (w.RollAngle >= 360) w.RollAngle -= 360;
            if (w.Y >= DisappearVertYPos) {
                w.State = TWormState::Free;
                continue;
            }
            // With the defaults the fall reports its position for 10 steps of 13, up to 130 of the
            // allowed 135, unless the worm passes DisappearVertYPos sooner.
            if (w.Y - w.HitY <= DustEffectAfterHitRange && OnFallingPosUpdate)
                OnFallingPosUpdate({Round(w.X), Round(w.Y)});
        }
    }
}
