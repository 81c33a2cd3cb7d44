/*
 * Judges a medal from the playing time and plays its pop-in, one step per Draw call. Judge has to
 * give a medal before anything shows, and StartShow restarts the animation without touching that
 * medal, whereas Reset clears both.
 */
#include "play/ResultMedalClass.h"

#include "core/GeneralRoutines.h"

void TResultMedal::SetLimitsForTime(int timeLimit) {
    // A limit of 600 seconds gives 390 for silver and 240 for gold.
    SilverReqTime = Round(static_cast<long double>(timeLimit) * 0.65L);
    GoldReqTime = Round(static_cast<long double>(timeLimit) * 0.4L);
}

TMedalKind TResultMedal::Judge(int elapsedSeconds) {
    FMedalKind = MedalForTime(elapsedSeconds, SilverReqTime, GoldReqTime);
    return FMedalKind;
}

void TResultMedal::Reset() {
    FMedalKind = TMedalKind::mdNone;
    FShowing = false;
    FSize = 2.0;
    FShrinking = true;
    FShineAlpha = 110;
    FShineSize = 1.0;
}

void TResultMedal::StartShow() {
    FShowing = true;
    FSize = 2.0;
    FShrinking = true;
    FShineAlpha = 110;
    FShineSize = 1.0;
}

void TResultMedal::Draw() {
    if (!FShowing || FMedalKind == TMedalKind::mdNone) return;
    if (FShrinking) {
        // Seven ticks bring the size from 2.0 to 0.95, and three more bring it back to exactly
        // 1.0.
        FSize -= 0.15;
        if (FSize <= 1.0) FShrinking = false;
    } else if (FSize < 1.0) {
        FSize += 0.02;
        if (FSize > 1.0) FSize = 1.0;
    }
    if (FShineAlpha > 10) {
        // The shine drops from 110 to 10 in 17 ticks while growing to 1.85, then stays faint.
        FShineAlpha -= 6;
        if (FShineAlpha < 10) FShineAlpha = 10;
        FShineSize += 0.05;
    }
    const int frame = Ord(FMedalKind);
    int w, h;
    if (GetImageTileSize(OmgImgList, "MedalShine", w, h)) {
        int mw = w, mh = h;
        GetImageTileSize(OmgImgList, "ResultMedals", mw, mh);
        DrawImageBlend(OmgImgList, "MedalShine", Left + mw / 2.0 - w / 2.0, Top + mh / 2.0 - h / 2.0, 2,
                       frame, Round(FShineAlpha), 255, 255, 255, FShineSize, FShineSize, 0.5, 0.5, 0);
    }
    DrawImage(OmgImgList, "ResultMedals", Left, Top, frame, 255, 255, 255, 255, FSize, FSize, 0.5, 0.5, 0);
}
