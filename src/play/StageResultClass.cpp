/*
 * Places the result window's parts and times the medal's entry. SetResources comes first, as it
 * hands the parts the image list they draw with. Open then clears the last run's state,
 * WindowMoved turns the window's corner into places for the parts, and WindowShown arms the medal,
 * which DrawContents releases after a delay.
 */
#include "play/StageResultClass.h"

#include "core/GeneralRoutines.h"

TStageResult::TStageResult(TComponent* owner)
    : TComponent(owner), Medal(this), Stats(this), BonusStats(this), Luna(this) {}

void TStageResult::SetResources(TOmegaImageList* images, TGlobalGameText* text) {
    OmgImgList = images;
    Medal.OmgImgList = images;
    Stats.OmgImgList = images;
    Stats.GlobGameText = text;
    BonusStats.OmgImgList = images;
    BonusStats.GlobGameText = text;
    Luna.OmgImgList = images;
}

void TStageResult::Open(bool bonusStage, bool withLuna) {
    FBonusStage = bonusStage;
    FWithLuna = withLuna;
    FMedalPending = false;
    FMedalDelay = 0;
    FShineAngle = 0;
    Medal.Hide();  // keeps the judged medal; it pops in once the window has arrived
    Luna.Stop();
}

void TStageResult::WindowMoved(int x, int y) {
    FWindow = {x, y};
    Medal.Left = x + 43;
    Medal.Top = y + 49;
    Stats.Left = x + 249;
    Stats.Top = y + 174;
    BonusStats.Left = x + 249;
    BonusStats.Top = y + 174;
}

void TStageResult::WindowShown(bool allLetters) {
    if (FBonusStage) {
        // The stage is booked as a cleared level: its medal pops into the wreath as well.
        PlaySound(allLetters ? "NotifyHigh" : "NotifyLow");
        FMedalPending = true;
        FMedalDelay = 0;
        return;
    }
    PlaySound(Medal.MedalKind() == TMedalKind::mdGold ? "NotifyHigh" : "NotifyLow");
    FMedalPending = true;
    FMedalDelay = 0;
    if (FWithLuna) {
        Luna.Start();
        PlaySound("Bells");
    }
}

void TStageResult::Close() {
    // Disarms a medal still waiting, so a later DrawContents cannot pop it into a closed window.
    FMedalPending = false;
    Luna.Stop();
}

void TStageResult::DrawShine() {
    FShineAngle += 0.2;
    // At 0.2 a call, a full turn takes about 1800 calls.
    if (FShineAngle > 360) FShineAngle = 0;
    DrawImageBlend(OmgImgList, "FeatureShine", FWindow.X + 93, FWindow.Y + 95, 2, 0, 30, 255, 255, 255, 2.35,
                   2.35, 0.5, 0.5, FShineAngle);
}

void TStageResult::DrawContents() {
    if (FMedalPending) {
        // The wait advances by FrameTime per call, so it runs only while the contents are being
        // drawn.
        FMedalDelay += FrameTime;
        if (FMedalDelay >= MedalPopDelay) {
            FMedalPending = false;
            Medal.StartShow();
        }
    }
    Medal.Draw();
    if (FBonusStage) BonusStats.Draw();
    else Stats.Draw();
}
