/*
 * Counts a stage's time down in steps of FrameTime and draws it as a turning pointer and two
 * digits. Reset loads the time but leaves the clock paused and invisible, so Start must follow it.
 * Update then moves the clock, the pointer and the fade, and draws last.
 */
#include "play/BonusStageTimerClass.h"

#include <algorithm>
#include <cstdio>

#include "core/GeneralRoutines.h"

namespace {
std::string SecondsOf(int ms) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%2.2d", ms / 1000);
    return buf;
}
}  // namespace

void TBonusStageTimer::Reset() {
    FTimeLeft = Time * 1000;
    FPaused = true;
    FFired = false;
    FFade = TFade::None;
    FAlpha = 0;
    FText = SecondsOf(FTimeLeft);
    FAngle = 0;
    FTargetAngle = 0;
}

void TBonusStageTimer::Start() {
    FPaused = false;
    FFade = TFade::In;
}

void TBonusStageTimer::FadeOut() { FFade = TFade::Out; }

void TBonusStageTimer::Update() {
    if (!FPaused && FTimeLeft > 0) {
        FTimeLeft = std::max(0, FTimeLeft - FrameTime);
        const std::string text = SecondsOf(FTimeLeft);
        // The text is already "00" during the last second, so the test for 0 is needed to bring
        // the pointer to the full 360 degrees.
        if (text != FText || FTimeLeft == 0) {
            FText = text;
            const double total = Time * 1000.0;
            // With 60 seconds in all and 45 left, the target is 15000 / 60000 * 360 = 90 degrees.
            FTargetAngle = total > 0 ? (total - FTimeLeft) / total * 360.0 : 360.0;
        }
        if (FTimeLeft == 0 && !FFired) {
            // Set before the call, so that a handler that calls Reset keeps the cleared flag.
            FFired = true;
            if (OnTimeUp) OnTimeUp(this);
        }
    }
    // The target jumps once a second; the pointer follows by at most 2 degrees a tick.
    if (FAngle < FTargetAngle) FAngle = std::min(FTargetAngle, FAngle + 2.0);
    if (FFade == TFade::In) {
        FAlpha = std::min(255, FAlpha + AlphaStep);
        if (FAlpha == 255) FFade = TFade::None;
    } else if (FFade == TFade::Out) {
        FAlpha = std::max(0, FAlpha - AlphaStep);
        if (FAlpha == 0) FFade = TFade::None;
    }
    Draw();
}

void TBonusStageTimer::Draw() const {
    if (!OmgImgList || FAlpha <= 0) return;
    DrawImage(OmgImgList, DialImage, Left, Top, 0, FAlpha, 255, 255, 255, 1, 1, 0.5, 0.5, 0);
    DrawImage(OmgImgList, ArrowImage, Left + ArrowAdjustX, Top + ArrowAdjustY, 0, FAlpha, 255, 255, 255, 1, 1,
              0.5, 0.5, FAngle);
    // The last ten seconds show in red.
    const bool hurry = FTimeLeft < 10000;
    for (std::size_t i = 0; i < FText.size() && i < 2; ++i) {
        const int digit = FText[i] - '0';
        DrawImage(OmgImgList, DigitImage, Left + DigitAdjustX + static_cast<int>(i) * DigitWidth,
                  Top + DigitAdjustY, digit, FAlpha, 255, hurry ? 120 : 255, hurry ? 110 : 255, 1, 1, 0.5, 0.5, 0);
    }
}
