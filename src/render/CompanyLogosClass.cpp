/*
 * Plays the start-up logos in turn, one step per Draw: the current logo fades in and is held, then
 * FCurrent moves on while the old one fades out.
 */
#include "render/CompanyLogosClass.h"

#include <string>

#include "core/GeneralDataClass.h"
#include "render/OmegaImageListClass.h"

// Only the hold is cut: a logo still fading in goes on to full alpha, and the Draw that reaches it
// moves on.
void TCompanyLogos::Skip() {
    if (!Finished()) FHeld = HoldTimes[FCurrent - 1];
}

void TCompanyLogos::Draw() {
    if (!Finished() && OmgImgList) OmgImgList->DrawFrameEx("WhiteRect", 0, 0, 0, 0, 255, 255, 255, 255, 2, 2, 0, 0, 0);
    for (int n = 1; n <= FCount; ++n) {
        int& alpha = FAlpha[n - 1];
        if (n == FCurrent) {
            alpha += AlphaInc;
            if (alpha > 254) {
                alpha = 255;
                FHeld += FrameTime;
                if (FHeld >= HoldTimes[n - 1]) {
                    FHeld = 0;
                    ++FCurrent;
                }
            }
        } else {
            alpha -= AlphaDec;
            if (alpha < 0) alpha = 0;
        }
        if ((n == FCurrent || n == FCurrent - 1) && OmgImgList)
            OmgImgList->DrawFrameEx("CompanyLogo" + std::to_string(n), 0, 0, 0, 0, 255, 255, 255, alpha, 1, 1, 0, 0, 0);
    }
}
