/*
 * Edits a short name one character at a time and draws it with a blinking caret. HandleChar
 * changes only FEntry; Tick derives FDisplayText from it, and Draw and CaretX use that copy, so an
 * edit shows after the next Tick.
 */
#include "progress/NameInputClass.h"

#include "core/GameFonts.h"
#include "core/GeneralRoutines.h"
#include "core/GlobalGameTextClass.h"

void TNameInput::HandleChar(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c == 8) {
        if (!FEntry.empty()) FEntry.pop_back();
        // Sent even if the entry was already empty and nothing was removed.
        if (OnEntryChange) OnEntryChange(this);
        return;
    }
    if (c == 13) {
        // An entry of nothing but blanks cannot be confirmed; the key is then ignored.
        if (!IsBlank() && OnEntryConfirmed) OnEntryConfirmed(this);
        return;
    }
    if (c == ' ' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) {
        if (FEntry.size() < MaxLength) FEntry.push_back(c);
        else PlaySound("Click");
        if (OnEntryChange) OnEntryChange(this);
    }
}

bool TNameInput::IsBlank() const { return FEntry.find_first_not_of(' ') == std::string::npos; }

void TNameInput::SetEntry(const std::string& text) { FEntry = text.substr(0, MaxLength); }

void TNameInput::Tick() {
    FBlink += FrameTime;
    if (FBlink >= BlinkInterval) {
        FBlink = 0;
        FCaretVisible = !FCaretVisible;
    }
    std::string shown = FEntry;
    // Drops letters from the front until the rest fits, so the end being typed stays in view.
    // FEntry keeps the full name.
    while (!shown.empty() && TextWidth(FontKind, shown, 0, LetterSizeRatio) > MaxPrintEntryPixelLength)
        shown.erase(shown.begin());
    FDisplayText = shown;
}

int TNameInput::CaretX(double scale) const {
    // The text's first letter cell is centred on Left; the bar stands a little after the last.
    const int halfCell = GlobGameText ? Round(scale / 2 * GlobGameText->OrigLetterWidth) : Round(scale * 19 / 2);
    // Without a text object a cell width of 19 is assumed: at scale 2 the bar stands at Left - 19
    // + text width + 6.
    return Left - halfCell + TextWidth(FontKind, FDisplayText, 0, scale) + Round(3 * scale);
}

void TNameInput::Draw(int alpha, double scale) const {
    if (GlobGameText) GlobGameText->DrawText(Left, Top, 0, 0, alpha, 0, scale, FDisplayText);
    if (FCaretVisible)
        DrawImage(OmgImgList, "TextCaret", CaretX(scale), Top - Round(13 * scale), -1, alpha, 255, 255, 255, scale, scale,
                  0, 0, 0);
}
