/*
 * Slides a window picture between its hiding place and its shown place, one step per frame. Show
 * puts it at the hiding place and Hide sends it back there. Advance does the moving through Move,
 * which also changes the state when a slide ends. The stage events run inside Move, so they come
 * before the position report of the same frame.
 */
#include "ui/GameMenuWindowClass.h"

#include "core/GeneralRoutines.h"

void TGameMenuWindow::Show() {
    FPos = Horizontal() ? TPoint{HidingXPos, Top} : TPoint{Left, HidingYPos};
    FTimeShown = 0;
    FTimerFired = false;
    if (OnStartShowing) OnStartShowing(this);
    FState = TState::Showing;
}

void TGameMenuWindow::Hide() {
    if (FState == TState::Hidden || FState == TState::Hiding) return;
    // Hiding may begin during the slide in; the window then turns back from where it stands.
    FState = TState::Hiding;
    if (OnStartHiding) OnStartHiding(this);
}

// Skips the slide with its OnStartHiding and OnHidingComplete, and reports only the position.
void TGameMenuWindow::HideNow() {
    FPos = {HidingXPos, HidingYPos};
    FState = TState::Hidden;
    Tag.clear();
    FTimeShown = 0;
    FTimerFired = false;
    if (OnPosUpdate) OnPosUpdate(this, FPos);
}

void TGameMenuWindow::Move() {
    // +1 when the coordinate grows while showing, -1 when it falls.
    const int dir = (ShowDir == TShowDir::sdToRight || ShowDir == TShowDir::sdToDown) ? 1 : -1;
    int& coord = Horizontal() ? FPos.X : FPos.Y;
    switch (FState) {
    case TState::Showing: {
        const int goal = Horizontal() ? Left : Top;
        const int next = coord + dir * MoveStep;
        // The slide ends on passing the goal, not on reaching it: from -400 to 220 by 65, the
        // ninth step gives 185 and the tenth, 250, is cut to 220.
        if ((dir > 0 && next > goal) || (dir < 0 && next < goal)) {
            coord = goal;
            FState = TState::Shown;
            if (OnShowingComplete) OnShowingComplete(this);
        } else {
            coord = next;
        }
        break;
    }
    case TState::Shown:
        if (ShownTimerEnabled && !FTimerFired && AdvanceTimer(FTimeShown, ShownTimeToTriggerEvent)) {
            FTimerFired = true;
            if (OnShownTimerReached) OnShownTimerReached(this);
        }
        break;
    case TState::Hiding: {
        const int goal = Horizontal() ? HidingXPos : HidingYPos;
        const int next = coord - dir * MoveStep;
        if ((dir > 0 && next < goal) || (dir < 0 && next > goal)) {
            coord = goal;
            // Set before the event, so that its handler can call Show again at once.
            FState = TState::Hidden;
            if (OnHidingComplete) OnHidingComplete(this);
        } else {
            coord = next;
        }
        break;
    }
    case TState::Hidden:
        break;
    }
}

void TGameMenuWindow::Advance() {
    const TPoint before = FPos;
    Move();
    if (!(FPos == before) && OnPosUpdate) OnPosUpdate(this, FPos);
}

void TGameMenuWindow::Draw() const {
    if (FState == TState::Hidden) return;
    DrawImage(OmgImgList, WindowImg, FPos.X, FPos.Y, 0, 255, 255, 255, 255, 1, 1, 0, 0, 0);
}
