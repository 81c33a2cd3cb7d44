#pragma once
// Draws one line of text with the general bitmap font, letter by letter, by image name.

#include <string>

#include "core/Component.h"
#include "core/GeneralDataClass.h"

class TOmegaImageList;

class TGlobalGameText : public TComponent {
public:
    explicit TGlobalGameText(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    TGameFontKind FontKind = TGameFontKind::fkAirstripNormal;
    int OrigLetterWidth = 19;
    int OrigLetterHeight = 24;

    // (X, Y) is the centre of the first letter's cell. ColorMode 0 white, 1 yellow, 2 black
    // (a shadow), other values draw nothing. With MaxWidth other than 0 the line stops before
    // the first letter that would end beyond MaxWidth pixels from the start. Nothing is drawn
    // when Scale is 0 or less.
    void DrawText(int x, int y, int colorMode, int maxWidth, int alpha, int spacing, double scale,
                  const std::string& s) const;
    // The white letters tinted (R, G, B): dark ink for text on pale paper.
    void DrawTextTinted(int x, int y, int r, int g, int b, int maxWidth, int alpha, int spacing, double scale,
                        const std::string& s) const;
    // The width of S as DrawText lays it out (S filtered to the font first).
    int GetTextWidth(const std::string& s, int spacing, double scale) const;
    // Takes the letter size from the frame size of "GlobalFontWhite" (after image loading).
    void TakeLetterSize();

private:
    void DrawLetters(const char* image, int x, int y, int r, int g, int b, int maxWidth, int alpha, int spacing,
                     double scale, const std::string& s) const;
};
