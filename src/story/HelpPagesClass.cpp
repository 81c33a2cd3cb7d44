/*
 * Cross-fades two pages through a pair of alpha values. NextPage and PrevPage only move the
 * indexes, Advance then steps each alpha toward 255 or 0, and Draw paints both pages over the
 * background. Pages count from 1 and FAlpha from 0, hence the page - 1 throughout.
 */
#include "story/HelpPagesClass.h"

#include "core/GeneralRoutines.h"
#include "render/OmegaImageListClass.h"

void THelpPages::LoadImages() {
    if (!OnLoadAnImage) return;
    for (int d = 0; d <= 2; ++d) OnLoadAnImage(this, "Help" + std::to_string(d) + ".jpg");
}

void THelpPages::Reset() {
    // Both alphas drop to 0, so page 1 fades in from nothing after a Reset instead of appearing at
    // once.
    FAlpha[0] = FAlpha[1] = 0;
    FPageIdx = 1;
    FPrevPage = 1;
}

void THelpPages::NextPage() {
    FPrevPage = FPageIdx;
    // Turning wraps round: from page 2, 2 + 1 > 2 gives page 1.
    FPageIdx = FPageIdx + 1 > 2 ? 1 : FPageIdx + 1;
}

void THelpPages::PrevPage() {
    FPrevPage = FPageIdx;
    FPageIdx = FPageIdx - 1 < 1 ? 2 : FPageIdx - 1;
}

void THelpPages::DrawPage(int page) const {
    if (OmgImgList)
        OmgImgList->DrawFrameEx("Help" + std::to_string(page), 0, 0, 0, 0, 255, 255, 255, FAlpha[page - 1], 1, 1, 0, 0,
                                0);
}

void THelpPages::Update() {
    Advance();
    Draw();
}

void THelpPages::Advance() {
    for (int page = 1; page <= 2; ++page)
        ApproachInt(FAlpha[page - 1], AlphaStep, page == FPageIdx ? 255 : 0);
}

void THelpPages::Draw() const {
    if (OmgImgList) OmgImgList->DrawFrame("Help0", 0, 0, 0);
    // The old page fades out over the new one (the current page twice when it is both).
    if (FAlpha[FPageIdx - 1] > 10) DrawPage(FPageIdx);
    if (FAlpha[FPrevPage - 1] > 10) DrawPage(FPrevPage);
}

void THelpPages::ReleaseImages() {
    if (!OmgImgList) return;
    for (int d = 0; d <= 2; ++d) OmgImgList->Remove("Help" + std::to_string(d));
}
