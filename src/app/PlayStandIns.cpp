/*
 * Builds the counters, the comment, the tube and the result window for play, and runs the result
 * window and the hit flashes frame by frame. The unique_ptrs own the parts, and the public raw
 * pointers repeat them for callers. DrawFlashes and ResultFrame advance their animation as well as
 * draw it, so calling either twice in a frame doubles its speed.
 */
#include "app/PlayStandIns.h"

#include <algorithm>

#include "app/UMain.h"
#include "core/GeneralRoutines.h"
#include "play/PlaySetUp.h"

TPlayStandIns::TPlayStandIns(TFormMain& form) : TComponent(&form), FForm(form) {
    TOmegaImageList* images = form.OmegaImageList1.get();
    FScore = std::make_unique<TJackpotScore>(this);
    SetUpScoreCounter(*FScore);
    FScore->OmgImgList = images;
    FScore->Left = 32;
    FScore->Top = 482;
    FMoney = std::make_unique<TJackpotScore>(this);
    SetUpMoneyCounter(*FMoney);
    FMoney->OmgImgList = images;
    FMoney->Left = 680;
    FMoney->Top = 12;
    FMoneyEffect = std::make_unique<TMoneyEffect>(this);
    FMoneyEffect->OmgImgList = images;
    SetUpMoneyEffect(*FMoneyEffect);
    FComment = std::make_unique<TGameComment>(this);
    FComment->OmgImgList = images;
    FComment->TextStringsComp = form.TextStrings.get();
    SetUpGameComment(*FComment);
    FComment->OnWavingFinished = [this](TComponent*, TGameCommentType kind) {
        // The list is copied first, so a callback may add or remove entries in CommentFinished
        // without upsetting this loop.
        auto waiting = CommentFinished;
        for (auto& f : waiting) f(kind);
    };
    FTube = std::make_unique<TTubeTimer>(this);
    FTube->OmgImgList = images;
    SetUpTimeTube(*FTube);
    FResult = std::make_unique<TStageResult>(this);
    FResult->SetResources(images, form.GlobGameText.get());
    FOK = std::make_unique<TGameButton>(this);
    FOK->OmgImgList = images;
    FOK->ImageName = "WindowOKButton";
    FOK->OnClick = [this](TComponent*) {
        // A click counts only while the window stands still in state 2, so a second one cannot
        // restart the exit.
        if (FResultState == 2) {
            FResultState = 3;
            PlaySound("WhipAway");
        }
    };
    Score = FScore.get();
    Money = FMoney.get();
    MoneyEffect = FMoneyEffect.get();
    Comment = FComment.get();
    Tube = FTube.get();
    Result = FResult.get();
    // The sizes come from the pictures, so measuring waits for the hooks run after loading.
    form.AfterLoadingHooks.push_back([this] {
        FScore->TakeDigitSizes();
        FMoney->TakeDigitSizes();
        FMoneyEffect->TakeDigitWidth();
        FComment->TakeLetterSize();
        FTube->TakeEnergySize();
        FOK->TakeSize();
    });
}

void TPlayStandIns::Flash(int x, int y, double size) { FFlashes.push_back({double(x), double(y), size, 0}); }

void TPlayStandIns::DrawFlashes() {
    TOmegaImageList* images = FForm.OmegaImageList1.get();
    for (TFlash& f : FFlashes) {
        ++f.Ticks;
        // A flash lives 14 ticks: at tick 7, t is 0.5, the scale 0.9 times Size and alpha 115; at
        // tick 14 alpha is 0 and the entry is erased.
        const double t = f.Ticks / 14.0;
        const double scale = f.Size * (0.4 + t);
        const int alpha = std::max(0, static_cast<int>(230 * (1 - t)));
        DrawImageBlend(images, "ShineEffect", f.X - 90, f.Y - 90, 2, -1, alpha, 255, 250, 200, scale, scale, 0.5, 0.5,
                       f.Ticks * 6.0);
    }
    FFlashes.erase(std::remove_if(FFlashes.begin(), FFlashes.end(), [](const TFlash& f) { return f.Ticks >= 14; }),
                   FFlashes.end());
}

void TPlayStandIns::OpenResult(bool bonusStage, bool allLetters) {
    FResult->Open(bonusStage, !bonusStage && !(FForm.CurrentIsland == 1));
    FResultState = 1;
    FResultY = -400;
    FAllLetters = allLetters;
    PlaySound("WhipAway");
}

void TPlayStandIns::ResultFrame() {
    if (FResultState == 0) return;
    TOmegaImageList* images = FForm.OmegaImageList1.get();
    const int x = 235;
    if (FResultState == 1) {
        // Each frame covers a seventh of the way left, but at least 4: from -400 the first step is
        // 519 / 7, about 74. The minimum makes it reach 119, where the OK button starts to work.
        FResultY = std::min(119.0, FResultY + std::max(4.0, (119.0 - FResultY) / 7.0));
        if (FResultY >= 119.0) {
            FResultState = 2;
            FResult->WindowShown(FAllLetters);
        }
    } else if (FResultState == 3) {
        FResultY += 24;
        if (FResultY > 640) {
            // State 0 is set before the callback, so OnResultClosed may open a new result without
            // this one wiping it.
            FResultState = 0;
            FResult->Close();
            if (OnResultClosed) OnResultClosed();
            return;
        }
    }
    FResult->WindowMoved(x, static_cast<int>(FResultY));
    if (!FResult->BonusStage()) FResult->DrawShine();
    DrawImage(images, "StageResultWindow", x, FResultY, -1, 255, 255, 255, 255, 1, 1, 0.5, 0.5, 0);
    FResult->DrawContents();
    const TPoint ok = FResult->OKButtonPos();
    FOK->Left = ok.X;
    FOK->Top = ok.Y;
    FOK->Visible = true;
    FOK->Enabled = FResultState == 2;
    FOK->Draw();
    FResult->DrawLuna();
}
