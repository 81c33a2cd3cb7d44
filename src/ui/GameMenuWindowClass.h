#pragma once
// A window picture that slides onto the screen from one side, stays, and slides back out the
// way it came. Every stage is reported so the scene can darken the screen, move the window's
// buttons along and change the scene once the window has gone.

#include <functional>
#include <string>

#include "core/Component.h"
#include "core/GeneralDataClass.h"

class TOmegaImageList;

// The direction of the slide when showing; hiding goes the opposite way.
enum class TShowDir : std::uint8_t { sdToRight, sdToLeft, sdToDown, sdToUp };

using TGameMenuWindowPosUpdateEvent = std::function<void(TComponent* sender, TPoint newPos)>;

class TGameMenuWindow : public TComponent {
public:
    enum class TState : std::uint8_t { Hidden, Showing, Shown, Hiding };

    explicit TGameMenuWindow(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    std::string WindowImg;
    int Left = 220;  // shown place
    int Top = 140;
    int MoveStep = 65;  // pixels per frame
    int HidingXPos = -400;
    int HidingYPos = -400;
    TShowDir ShowDir = TShowDir::sdToRight;
    bool ShownTimerEnabled = false;
    int ShownTimeToTriggerEvent = 5000;  // milliseconds
    std::string Tag;                     // what the scene opened the window for
    TGameMenuWindowPosUpdateEvent OnPosUpdate;
    TNotifyEvent OnStartShowing;
    TNotifyEvent OnShowingComplete;
    TNotifyEvent OnShownTimerReached;
    TNotifyEvent OnStartHiding;
    TNotifyEvent OnHidingComplete;

    void Show();
    // Starts sliding out. A window that is already hidden or hiding stays as it is, so a
    // second request never reports a second departure.
    void Hide();
    void HideNow();
    // Once per frame: moves and reports a changed position.
    void Advance();
    void Draw() const;

    TPoint Pos() const { return FPos; }
    TState State() const { return FState; }
    bool IsHidden() const { return FState == TState::Hidden; }
    int TimeShown() const { return FTimeShown; }

private:
    bool Horizontal() const { return ShowDir == TShowDir::sdToRight || ShowDir == TShowDir::sdToLeft; }
    void Move();

    TPoint FPos{-999, -999};
    TState FState = TState::Hidden;
    int FTimeShown = 0;
    bool FTimerFired = false;
};
