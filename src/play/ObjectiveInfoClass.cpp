/*
 * Moves, fades and draws the objective panel, one step per Draw call. ShowObjective puts it below
 * the screen and starts Entering; Draw then leads through Showing and Leaving to Idle, and the
 * events mark the showing, the start of hiding and the end. FStep serves both movements and is set
 * back to OrigMoveStep before each. FA and FB drive the shadow, and FA also fades the pieces on
 * the way out. TakeImageSizes has to run before ShowObjective, since the start and end positions
 * depend on ShadowHeight.
 */
#include "play/ObjectiveInfoClass.h"

#include <algorithm>

#include "core/GeneralRoutines.h"

TObjectiveInfo::TObjectiveInfo(TComponent* owner) : TComponent(owner) {
    FPop[0].MaxRatio = 1.15;  // the logo
    FPop[0].UpStep = 0.05;
    FPop[0].DownStep = 0.03;
    FPop[1].MaxRatio = 1.1;  // the title
    FPop[1].UpStep = 0.035;
    FPop[1].DownStep = 0.02;
    FPop[2].MaxRatio = 1.2;  // the objective's picture
    FPop[2].UpStep = 0.05;
    FPop[2].DownStep = 0.025;
}

// Only returns the time; Draw goes by ShowingTime, which the caller has to set.
int TObjectiveInfo::ShowingTimeFor(int island, int level, TGameObjective objective) {
    if (island != 1 || objective == TGameObjective::goBonusStage) return 3000;
    if (level == 1 || level == 3) return 3750;
    if (level == 2 || (level >= 4 && level <= 8)) return 3250;
    return 3000;
}

void TObjectiveInfo::TakeImageSizes() {
    const int h = GetImageTileHeight(OmgImgList, "ObjInfoShadow");
    // A height of 0 or less is ignored, so an earlier good value stays.
    if (h > 0) ShadowHeight = h;
}

void TObjectiveInfo::ShowObjective(TGameObjective objective) {
    FObjective = objective;
    FX = 192;
    FY = 600 + 2 * ShadowHeight;
    FA = 0;
    FB = 0;
    FStep = OrigMoveStep;
    FShownTime = 0;
    FPopsStarted = false;
    for (TSpritePopper& p : FPop) p.Reset();
    FState = TObjectiveInfoState::Entering;
    if (OnShowing) OnShowing(this);
}

void TObjectiveInfo::Reset() {
    FState = TObjectiveInfoState::Idle;
    for (TSpritePopper& p : FPop) p.Reset();
}

void TObjectiveInfo::Draw() {
    if (!Visible || FState == TObjectiveInfoState::Idle) return;
    switch (FState) {
        case TObjectiveInfoState::Entering:
            FA = std::min(FA + 0.048, 1.0);
            FB = std::min(FB + 0.055, 1.0);
            // The step grows before it is used, so with the default the panel rises 16, 22, 28
            // pixels and so on, until it stops at 131.
            FStep += 6;
            FY = std::max(FY - FStep, 131);
            if (FY == 131 && !FPopsStarted) {
                FPopsStarted = true;
                // The arguments lie nine frames apart, so that logo, title and picture come in
                // turn. FPopsStarted keeps the later ticks at 131 from starting them again.
                FPop[0].Pop(FrameTime);
                FPop[1].Pop(10 * FrameTime);
                FPop[2].Pop(19 * FrameTime);
            }
            // The fades end this state, not the position: FA needs 21 ticks at 0.048 and FB 19 at
            // 0.055. With the default step the panel can rise 1596 pixels in that time.
            if (FA >= 1.0 && FB >= 1.0) {
                FState = TObjectiveInfoState::Showing;
                FShownTime = 0;
            }
            break;
        case TObjectiveInfoState::Showing:
            FShownTime += FrameTime;
            if (FShownTime >= ShowingTime) {
                FState = TObjectiveInfoState::Leaving;
                FStep = OrigMoveStep;
                if (OnStartHiding) OnStartHiding(this);
            }
            break;
        case TObjectiveInfoState::Leaving:
            FStep += 3;
            // FA is gone after 9 ticks while FB takes 25, so the pieces vanish well before the
            // shadow has shrunk away.
            FA = std::max(FA - 0.12, 0.0);
            FB = std::max(FB - 0.04, 0.0);
            FY -= FStep;
            if (FY <= -ShadowHeight) {
                // Idle is set before the event and nothing is drawn after it, so a handler may
                // call ShowObjective for the next panel.
                FState = TObjectiveInfoState::Idle;
                if (OnHidingComplete) OnHidingComplete(this);
                return;
            }
            break;
        case TObjectiveInfoState::Idle: break;
    }
    for (TSpritePopper& p : FPop) p.Update();

    DrawImage(OmgImgList, "ObjInfoShadow", FX + ShadowHeight / 2, FY, 0, Round(FA * 160), 255, 255, 255, 2 * FB,
              2 * FB, 0, 0.5, 0);
    // Leaving, the logo, title and picture fade with the shadow, so that "GO!" reads alone.
    const int pieces = FState == TObjectiveInfoState::Leaving ? Round(FA * 255) : 255;
    // With centred set, x and y name the middle of the image; otherwise they are its top left
    // corner at normal size.
    auto popped = [&](const char* name, double x, double y, int frame, const TSpritePopper& pop, bool centred) {
        if (pieces <= 0) return;
        if (!pop.Shown()) return;
        int w = 0, h = 0;
        if (!GetImageTileSize(OmgImgList, name, w, h)) return;
        if (centred) {
            x -= w / 2.0;
            y -= h / 2.0;
        }
        DrawImage(OmgImgList, name, x, y, frame, pieces, 255, 255, 255, pop.Ratio(), pop.Ratio(), 0.5, 0.5, 0);
    };
    popped("ObjInfoLogo", FX + 204, FY + 35, 0, FPop[0], false);
    popped("ObjInfoTitle", FX + 151, FY + 145, 0, FPop[1], false);
    popped("ObjectivePictures", FX + PictureAdjX, FY + PictureAdjY, Ord(FObjective), FPop[2], true);
    // Shares the picture's popper, so picture and caption grow as one.
    popped("ObjectiveCaptions", FX + PictureAdjX, FY + PictureAdjY + CaptionAdjY, Ord(FObjective), FPop[2], true);
}
