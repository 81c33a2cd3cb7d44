#pragma once
// Slides a panel of a scene between its hidden and its shown place, a fixed step per frame on
// each axis, and reports where it is every frame so the scene can draw the panel and place its
// buttons there.

#include <functional>

#include "core/Component.h"
#include "core/GeneralDataClass.h"

using TPanelMoverPosUpdateEvent = std::function<void(TComponent* sender, TPoint pos)>;

class TPanelMover : public TComponent {
public:
    enum class TState : std::uint8_t { Hidden, Showing, Shown, Hiding };

    explicit TPanelMover(TComponent* owner = nullptr) : TComponent(owner) {}

    int Left = 0;  // shown place
    int Top = 0;
    int HideLeft = 0;  // hidden place
    int HideTop = 0;
    int HorzStep = 0;  // pixels per frame
    int VertStep = 0;
    TPanelMoverPosUpdateEvent OnPosUpdate;
    TNotifyEvent OnShowingCompleted;

    // Sets all six places and steps at once.
    void Setup(TPoint shown, TPoint hidden, int horzStep, int vertStep);

    void Show();      // from the hidden place, sliding in
    void Hide();      // sliding out from wherever the panel is
    void HideNow();   // at the hidden place at once
    TPoint GetPos() const { return FPos; }
    TState State() const { return FState; }
    // Once per frame: moves and reports the position.
    void Draw();

private:
    TPoint FPos{0, 0};
    TState FState = TState::Hidden;
};
