/*
 * Lays out one line of text by moving an offset from letter to letter. Both public draw calls
 * choose a picture and tint, then share DrawLetters, which filters the text and asks the font
 * rules for each width and frame. GetTextWidth applies the same filter and widths, so measured and
 * drawn text agree unless maxWidth cuts the line. TakeLetterSize should run once the images are
 * loaded, since the letter size sets the centring.
 */
#include "core/GlobalGameTextClass.h"

#include "core/GameFonts.h"
#include "core/GeneralRoutines.h"
#include "render/OmegaImageListClass.h"

void TGlobalGameText::DrawText(int x, int y, int colorMode, int maxWidth, int alpha, int spacing,
                               double scale, const std::string& s) const {
    const char* image = nullptr;
    int tint = 255;
    switch (colorMode) {
        case 0: image = "GlobalFontWhite"; break;
        case 1: image = "GlobalFontYellow"; break;
        case 2: image = "GlobalFontWhite"; tint = 0; break;
        default: return;
    }
    DrawLetters(image, x, y, tint, tint, tint, maxWidth, alpha, spacing, scale, s);
}

void TGlobalGameText::DrawTextTinted(int x, int y, int r, int g, int b, int maxWidth, int alpha, int spacing,
                                     double scale, const std::string& s) const {
    DrawLetters("GlobalFontWhite", x, y, r, g, b, maxWidth, alpha, spacing, scale, s);
}

void TGlobalGameText::DrawLetters(const char* image, int x, int y, int r, int g, int b, int maxWidth, int alpha,
                                  int spacing, double scale, const std::string& s) const {
    if (scale <= 0 || !OmgImgList) return;
    TImageListItem* item = OmgImgList->Find(image);
    const std::string text = FilterText(FontKind, s);
    // Half a scaled cell, turning the centre position into the top left corner: 19 by 24 at scale
    // 1 gives 10 and 12.
    const int hw = Round(scale / 2 * OrigLetterWidth);
    const int hh = Round(scale / 2 * OrigLetterHeight);
    int offset = 0;
    for (char ch : text) {
        const int w = CharWidth(FontKind, ch, spacing, scale);
        // The width includes spacing, so the last letter's trailing space counts towards the limit
        // too.
        if (maxWidth != 0 && offset + w > maxWidth) break;
        if (item)
            OmgImgList->DrawFrameEx(item, x + offset - hw, y - hh, CharFrame(FontKind, ch), 0, r, g, b, alpha, scale,
                                    scale, 0, 0, 0);
        offset += w;
    }
}

int TGlobalGameText::GetTextWidth(const std::string& s, int spacing, double scale) const {
    return TextWidth(FontKind, FilterText(FontKind, s), spacing, scale);
}

void TGlobalGameText::TakeLetterSize() {
    int w = 0, h = 0;
    // If the picture is missing or has no size, the previous letter size stays in use.
    if (GetImageTileSize(OmgImgList, "GlobalFontWhite", w, h) && w > 0 && h > 0) {
        OrigLetterWidth = w;
        OrigLetterHeight = h;
    }
}
