/*
 * Gives the play components their starting values through one function each, with both counters
 * going through a shared helper so that they differ only in images and increment. The functions
 * keep no state and hold on to no component.
 */
#include "play/PlaySetUp.h"

#include "play/FlowerCollectionClass.h"
#include "play/JackpotScoreClass.h"
#include "play/MoneyEffectClass.h"
#include "play/TubeTimerClass.h"
#include "story/GameCommentClass.h"

namespace {
void SetUpCounter(TJackpotScore& c, const char* digits, const char* blur, int increment) {
    c.DigitImg = digits;
    c.DigitBlurImg = blur;
    c.Digits = 6;
    c.Increment = increment;
    c.ShowLeadingZeros = false;
    c.AutoCentered = true;
}
}  // namespace

void SetUpScoreCounter(TJackpotScore& score) { SetUpCounter(score, "Score", "ScoreBlur", 9); }
void SetUpMoneyCounter(TJackpotScore& money) { SetUpCounter(money, "Money", "MoneyBlur", 3); }

void SetUpTimeTube(TTubeTimer& tube) {
    tube.Left = 741;
    tube.HideLeft = 800;
    tube.Top = 111;
    tube.Paused = true;
    // Copies EnergyHeight as it is now, so a different height has to be set before this call.
    tube.MaxPixelProgress = tube.EnergyHeight;
    tube.Reset();
}

void SetUpGameComment(TGameComment& comment) {
    comment.LettersImg = "CommentFont";
    comment.CenterAdjustX = 50;
    comment.CenterAdjustY = -32;
}

void SetUpFlowerCollection(TFlowerCollection& flowers) { flowers.SetFlowerSlots(4); }

void SetUpMoneyEffect(TMoneyEffect& money) { money.ScaleFactor = 0.7f; }
