#pragma once
// The objective panel shown before play: it rises from below the screen with its shadow
// growing, pops its logo, title and the picture of the level's objective in turn, stays
// ShowingTime ms and flies off over the top, fading as it goes.

#include <array>

#include "core/Component.h"
#include "core/Event.h"
#include "core/GeneralDataClass.h"
#include "story/SpritePopperClass.h"

class TOmegaImageList;

enum class TObjectiveInfoState : std::uint8_t { Idle, Entering, Showing, Leaving };

class TObjectiveInfo : public TComponent {
public:
    explicit TObjectiveInfo(TComponent* owner = nullptr);

    TOmegaImageList* OmgImgList = nullptr;
    int ShowingTime = 3000;
    int OrigMoveStep = 10;
    int ShadowHeight = 0;  // the height of "ObjInfoShadow" (TakeImageSizes)
    bool Visible = true;
    // The objective's picture ("ObjectivePictures", one frame per objective), its middle
    // relative to the panel.
    int PictureAdjX = 253;
    int PictureAdjY = 282;
    int CaptionAdjY = 100;  // the objective in words ("ObjectiveCaptions"), under the picture
    TNotifyEvent OnShowing;
    TEvent<TComponent*> OnStartHiding{"ObjectiveInfo.OnStartHiding"};
    TNotifyEvent OnHidingComplete;

    // How long the panel stays: 3000 ms, longer on the first levels of island 1 (3750 ms on
    // levels 1 and 3, 3250 ms on levels 2 and 4 to 8) unless the level is a bonus stage.
    static int ShowingTimeFor(int island, int level, TGameObjective objective);

    void ShowObjective(TGameObjective objective);
    void Reset();
    void TakeImageSizes();
    // One tick: moves the panel and draws it.
    void Draw();

    TObjectiveInfoState State() const { return FState; }
    TGameObjective Objective() const { return FObjective; }
    int X() const { return FX; }
    int Y() const { return FY; }
    double FadeA() const { return FA; }
    double FadeB() const { return FB; }
    const TSpritePopper& Popper(int i) const { return FPop[static_cast<std::size_t>(i)]; }

private:
    TObjectiveInfoState FState = TObjectiveInfoState::Idle;
    TGameObjective FObjective = TGameObjective::goTargetFruits;
    int FX = 192;
    int FY = 600;
    int FStep = 10;
    double FA = 0, FB = 0;
    int FShownTime = 0;
    bool FPopsStarted = false;
    std::array<TSpritePopper, 3> FPop;
};
