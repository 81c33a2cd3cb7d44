#include "progress/NameInputClass.h"

#include "core/GameFonts.h"
#include "core/GeneralRoutines.h"
#include "core/GlobalGameTextClass.h"

void TNameInput::HandleChar(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c == 8) {
        if (!FEntry.empty()) FEntry.pop_back();
        if (OnEntryChange) OnEntryChange(this);
        return;
    }
    if (c == 13) {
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
    while (!shown.empty() && TextWidth(FontKind, shown, 0, LetterSizeRatio) > MaxPrintEntryPixelLength)
        shown.erase(shown.begin());
    if (FCaretVisible) shown += "|";
    FDisplayText = shown;
}

void TNameInput::Draw(int alpha, double scale) const {
    if (GlobGameText) GlobGameText->DrawText(Left, Top, 0, 0, alpha, 0, scale, FDisplayText);
}
