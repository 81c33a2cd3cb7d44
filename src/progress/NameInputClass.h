#pragma once
// The line a player types a name into: up to 16 upper-case letters, digits and blanks, with a
// blinking caret (a thin golden bar after the last letter, drawn apart from the letters so
// that it never reads as one). Only the tail that fits the window's field is drawn.

#include <string>

#include "core/Component.h"
#include "core/GeneralDataClass.h"

class TOmegaImageList;
class TGlobalGameText;

class TNameInput : public TComponent {
public:
    static constexpr std::size_t MaxLength = 16;

    explicit TNameInput(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    TGlobalGameText* GlobGameText = nullptr;  // draws the entry
    TGameFontKind FontKind = TGameFontKind::fkAirstripNormal;
    int Left = 0;
    int Top = 0;
    int BlinkInterval = 350;  // milliseconds
    double LetterSizeRatio = 0.95;
    int MaxPrintEntryPixelLength = 285;
    TNotifyEvent OnEntryChange;
    TNotifyEvent OnEntryConfirmed;

    // One typed character: 8 deletes, 13 confirms, blank, digits and letters are added (a-z in
    // upper case) up to 16 characters ("Click" sounds past that); anything else is ignored.
    void HandleChar(char c);
    bool IsBlank() const;
    const std::string& Entry() const { return FEntry; }
    void SetEntry(const std::string& text);
    // Each frame: the caret blinks and the shown text is rebuilt.
    void Tick();
    const std::string& DisplayText() const { return FDisplayText; }
    bool CaretVisible() const { return FCaretVisible; }
    // Where the caret's bar stands: just after the shown text, drawn at Scale.
    int CaretX(double scale = 1.0) const;
    void Draw(int alpha = 250, double scale = 1.0) const;

private:
    std::string FEntry;
    std::string FDisplayText;
    bool FCaretVisible = true;
    int FBlink = 0;
};
