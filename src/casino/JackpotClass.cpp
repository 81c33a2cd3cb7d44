/*
 * Runs the reels from the pull to the result. A press and release on the handle calls PullHandle,
 * which gives each reel its own stopping point; Advance then steps the reels until the three stand
 * still, compares their symbols and hands the result to Finish. FPulledOnce blocks a second pull
 * until Reset clears it.
 */
#include "casino/JackpotClass.h"

#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"
#include "core/VisibleControls.h"

TJackpot::TJackpot(TComponent* owner) : TCasinoGame(owner) {
    Left = 271;
    Top = 83;
    Reset();
}

void TJackpot::PullHandle() {
    if (FPulledOnce) return;
    FPulledOnce = true;
    FSpinning = true;
    for (int i = 1; i <= 3; ++i) {
        TReel& r = FReels[static_cast<std::size_t>(i - 1)];
        r.Spinning = true;
        // The random parts add 0 to 160 to i * 175, so the ranges are 175..335, 350..510 and
        // 525..685. They do not overlap, and as the reels slow down at the same rate, they stop
        // from left to right.
        r.StopInterval = Random(11) * 13 + i * 175 + Random(11) * 2 + Random(11);
    }
    PlaySound("Casino1");
}

void TJackpot::StepReels() {
    for (TReel& r : FReels) {
        if (!r.Spinning) continue;
        // The interval grows by 3 a frame, so the symbols change ever more slowly until it reaches
        // StopInterval; the symbol then showing is the one that counts.
        r.StepInterval += 3;
        if (r.StepInterval >= r.StopInterval) {
            r.StepInterval = r.StopInterval;
            r.Spinning = false;
            PlaySound("Casino2");
            continue;
        }
        r.Elapsed += 2 * FrameTime;
        if (r.Elapsed >= r.StepInterval) {
            r.Elapsed = 0;
            r.Symbol = r.Symbol % 3 + 1;
        }
    }
    if (FReels[0].Spinning || FReels[1].Spinning || FReels[2].Spinning) return;
    FSpinning = false;
    const int s = FReels[0].Symbol;
    FResult = (FReels[1].Symbol == s && FReels[2].Symbol == s) ? s : 0;
    Finish(FResult);
}

void TJackpot::Advance() {
    if (!Visible) return;
    StepFade();
    if (FSpinning) StepReels();
    StepShine(Ended() && FResult != 0);
}

void TJackpot::Draw() const {
    if (!Visible) return;
    // Reported before the Shows test, so the handle's place is told even when nothing is drawn.
    if (Responsive())
        ReportFocusSpot("JackpotHandle", HandleRect.Left, HandleRect.Top, HandleRect.Right - HandleRect.Left,
                        HandleRect.Bottom - HandleRect.Top);
    if (!Shows()) return;
    const int a = Alpha();
    DrawShine(349, 225, 3.0);
    for (int i = 0; i < 3; ++i)
        DrawImage(OmgImgList, "JackpotSlots", 330 + i * 63, 283, FReels[static_cast<std::size_t>(i)].Symbol - 1, a,
                  255, 255, 255, 1, 1, 0, 0, 0);
    DrawImage(OmgImgList, "Jackpot", Left, Top, 0, a, 255, 255, 255, 1, 1, 0, 0, 0);
    DrawImage(OmgImgList, "JackpotHandle", HandleX, HandleY, FPressed ? 1 : 0, a, 255, 255, 255, 1, 1, 0, 0, 0);
    if (FHovered)
        DrawImageBlend(OmgImgList, "JackpotHandle", HandleX, HandleY, 2, FPressed ? 1 : 0, Alpha(70), 255, 255, 0, 1,
                       1, 0, 0, 0);
}

void TJackpot::MouseMove(int x, int y) {
    if (!Responsive()) return;
    FHovered = PointInRect(x, y, HandleRect);
    if (FHovered) RequestHandCursor();
}

void TJackpot::MouseDown(int x, int y, TMouseButton button) {
    if (!Responsive() || button != TMouseButton::mbLeft) return;
    FHovered = PointInRect(x, y, HandleRect);
    FPressed = FHovered;
}

void TJackpot::MouseUp(int, int) {
    // The release point is not tested: once the press was on the handle, letting go anywhere pulls
    // it.
    if (!Responsive() || !FPressed) return;
    FPressed = false;
    PullHandle();
}

void TJackpot::Reset() {
    ResetCommon();
    for (int i = 0; i < 3; ++i) FReels[static_cast<std::size_t>(i)] = TReel{i + 1, false, 0, 0, 0};
    FSpinning = false;
    FHovered = false;
    FPressed = false;
    FPulledOnce = false;
    FResult = 0;
}

std::string TJackpot::Phase() const {
    if (Ended()) return "ended";
    if (FSpinning) return "playing";
    return FadedIn() ? "ready" : "fading";
}
