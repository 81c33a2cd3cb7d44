/*
 * Splits a text into lines and keeps an alpha for each letter. SetNarration stores the lines and
 * zeroes the alphas; each Advance moves a cursor that wakes letters by giving them StartingAlpha,
 * then raises the woken ones or, after Vanish, lowers them all. Draw and the tail event share
 * EachLetter, so both get the same letter positions.
 */
#include "story/NarrationTextClass.h"

#include <algorithm>

#include "core/GameFonts.h"
#include "core/GeneralRoutines.h"
#include "render/OmegaImageListClass.h"

void TNarrationText::SetNarration(int x, int y, const std::string& text) {
    for (auto& l : FLines) l.clear();
    for (auto& a : FAlpha) a.fill(0);
    FCursorLine = 1;
    FCounter = 0;
    FVanishing = false;
    FX = x;
    FY = y;
    std::size_t start = 0;
    // A trailing "|" leaves start equal to the size and so yields an empty last line. Lines past
    // MaxLines are dropped, although LineCount still counts them.
    for (int k = 0; k < MaxLines && start <= text.size() && !text.empty(); ++k) {
        const std::size_t bar = text.find('|', start);
        const std::string part = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        std::string line = FilterText(FontKind, part);
        if (line.size() > MaxLineLength) line.resize(MaxLineLength);
        FLines[static_cast<std::size_t>(k)] = line;
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
}

int TNarrationText::LineCount(const std::string& text) {
    if (text.empty()) return 0;
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '|'));
}

int TNarrationText::FirstLineWidth(const std::string& text) const {
    return TextWidth(FontKind, FilterText(FontKind, text.substr(0, text.find('|'))), 0, 1.0);
}

// ch must lie within the line. Kerning shifts the letter itself but not the pen, so it does not
// add up along the line, just as in EachLetter.
TPoint TNarrationText::CharPos(int line, int ch) const {
    const std::string& s = Line(line);
    int pen = 0;
    for (int i = 1; i < ch && i <= static_cast<int>(s.size()); ++i)
        pen += CharWidth(FontKind, s[static_cast<std::size_t>(i - 1)], 0, 1.0) + HorzSpaceAdd;
    const char c = s[static_cast<std::size_t>(ch - 1)];
    return {FX + pen + CharKerning(FontKind, c), FY + (line - 1) * VertSpace};
}

template <typename F>
void TNarrationText::EachLetter(F&& each) const {
    for (int k = 1; k <= MaxLines; ++k) {
        const std::string& s = FLines[static_cast<std::size_t>(k - 1)];
        const int y = FY + (k - 1) * VertSpace;
        int pen = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const char c = s[i];
            each(c, FX + pen + CharKerning(FontKind, c), y, FAlpha[static_cast<std::size_t>(k - 1)][i]);
            pen += CharWidth(FontKind, c, 0, 1.0) + HorzSpaceAdd;
        }
    }
}

void TNarrationText::Advance() {
    // 1. Reveal.
    const int repeats = RevealAtOnce ? MaxLines * (MaxLineLength + 1) : AlphaUpdateRepeat;
    for (int rep = 0; rep < repeats; ++rep) {
        if (FCursorLine > MaxLines) break;
        ++FCounter;
        const auto& line = FLines[static_cast<std::size_t>(FCursorLine - 1)];
        // Leaving a line uses up a step without waking a letter, so an empty line also costs one.
        if (FCounter > static_cast<int>(line.size())) {
            ++FCursorLine;
            FCounter = 0;
        } else {
            FAlpha[static_cast<std::size_t>(FCursorLine - 1)][static_cast<std::size_t>(FCounter - 1)] = StartingAlpha;
        }
    }
    // 2. Fade in, or out while vanishing.
    for (auto& row : FAlpha)
        for (int& a : row) {
            if (FVanishing) a = std::max(0, a - VanishingAlphaStep);
            else if (a > 0) a = std::min(a + AlphaStep, FMaxAlpha);
        }
    // 3. Follow the newest letter.
    if (FVanishing || !OnTailPosUpdate) return;
    EachLetter([this](char, int x, int y, int a) {
        // A letter woken in this call has already been raised once, so it stands at 25 + 8 = 33
        // with the defaults. If several were woken, the event fires for each in reading order and
        // the newest comes last. The sum must not exceed FMaxAlpha, or nothing matches.
        if (a == StartingAlpha + AlphaStep) OnTailPosUpdate(this, {x, y});
    });
}

void TNarrationText::Draw() const {
    TImageListItem* font = OmgImgList ? OmgImgList->Find(FontImageName(FontKind)) : nullptr;
    if (!font) return;
    EachLetter([this, font](char c, int x, int y, int a) {
        if (a <= 0) return;
        const int capsY = (c >= 'A' && c <= 'Z') ? -CapsAdj : 0;
        OmgImgList->DrawFrameEx(font, x, y + capsY, CharFrame(FontKind, c), 0, 255, 255, 255, a, 1, 1, 0, 0, 0);
    });
}
