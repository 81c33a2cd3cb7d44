#pragma once
// Slides a panel of a scene between its hidden and its shown place, a fixed step per frame on
// each axis, and reports where it is every frame so the scene can draw the panel and place its
// buttons there.

#include <functional>

#include "core/Component.h"
#include "core/GeneralDataClass.h"

using TPanelMoverPosUpdateEvent = std::function<void(TComponent* sender, TPoint pos)>;

// Where a panel of a scene sits when shown and when hidden, and its steps per frame.
struct TPanelPlaces {
    TPoint Shown;
    TPoint Hidden;
    int HorzStep;
    int VertStep;
};

// The sliding panels of the scenes.
namespace Panels {
constexpr TPanelPlaces MenuBottomBar{{-2, 564}, {-2, 589}, 0, 1};  // with the change-player link
constexpr TPanelPlaces MenuTopBar{{0, 0}, {0, -20}, 0, 1};
constexpr TPanelPlaces TrophyTop{{122, 3}, {122, -16}, 0, 1};
constexpr TPanelPlaces MoneyAndScore{{643, 0}, {643, -25}, 0, 1};  // map, bonus stage, garden
constexpr TPanelPlaces LevelTopRight{{643, 0}, {643, -70}, 0, 1};
constexpr TPanelPlaces LevelSelAndGardenTop{{642, 12}, {692, -88}, 1, 2};
constexpr TPanelPlaces MapBottomLeft{{-2, 510}, {-37, 545}, 1, 1};   // the menu button
constexpr TPanelPlaces MapBottomRight{{653, 510}, {688, 545}, 1, 1};  // the enter button
constexpr TPanelPlaces StoryCorner{{653, 510}, {688, 545}, 1, 1};     // skip and done
constexpr TPanelPlaces FinalEndingCorner{{653, 510}, {688, 545}, 1, 1};
constexpr TPanelPlaces GardenBottomLeft{{0, 519}, {-27, 535}, 1, 1};
constexpr TPanelPlaces GardenBottomRight{{675, 519}, {700, 544}, 1, 1};
constexpr TPanelPlaces GardenBottomMiddle{{262, 567}, {262, 597}, 0, 1};
constexpr TPanelPlaces LevelSelBottomLeft{{-2, 510}, {-37, 545}, 1, 1};
constexpr TPanelPlaces LevelSelBottomRight{{653, 510}, {688, 545}, 1, 1};
constexpr TPanelPlaces LevelSelBottomMiddle{{313, 556}, {313, 581}, 0, 1};
}  // namespace Panels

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
    void Setup(const TPanelPlaces& p) { Setup(p.Shown, p.Hidden, p.HorzStep, p.VertStep); }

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
