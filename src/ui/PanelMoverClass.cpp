#include "ui/PanelMoverClass.h"

#include "core/GeneralRoutines.h"

void TPanelMover::Setup(TPoint shown, TPoint hidden, int horzStep, int vertStep) {
    Left = shown.X;
    Top = shown.Y;
    HideLeft = hidden.X;
    HideTop = hidden.Y;
    HorzStep = horzStep;
    VertStep = vertStep;
}

void TPanelMover::Show() {
    FPos = {HideLeft, HideTop};
    FState = TState::Showing;
}

void TPanelMover::Hide() { FState = TState::Hiding; }

void TPanelMover::HideNow() {
    FPos = {HideLeft, HideTop};
    FState = TState::Hidden;
}

void TPanelMover::Draw() {
    if (FState == TState::Showing) {
        const bool x = ApproachInt(FPos.X, HorzStep, Left);
        const bool y = ApproachInt(FPos.Y, VertStep, Top);
        if (x && y) {
            FState = TState::Shown;
            if (OnShowingCompleted) OnShowingCompleted(this);
        }
    } else if (FState == TState::Hiding) {
        const bool x = ApproachInt(FPos.X, HorzStep, HideLeft);
        const bool y = ApproachInt(FPos.Y, VertStep, HideTop);
        if (x && y) FState = TState::Hidden;
    }
    if (OnPosUpdate) OnPosUpdate(this, FPos);
}
