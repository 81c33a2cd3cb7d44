#pragma once
// What the windows need of the game's text components: the confirm table and a painter that
// measures and draws a line with the general font.

#include <string>

class IConfirmTexts {
public:
    virtual ~IConfirmTexts() = default;
    // Confirm text n (from 1); empty past the table.
    virtual std::string ConfirmText(int n) const = 0;
};

class ITextPainter {
public:
    virtual ~ITextPainter() = default;
    // Colour mode 0 white, 1 yellow, 2 black (a shadow); (x, y) is the middle of the first
    // letter's cell; maxWidth 0 never cuts the line.
    virtual void DrawText(int x, int y, int colorMode, int maxWidth, int alpha, int spacing, double scale,
                          const std::string& text) = 0;
    virtual int GetTextWidth(const std::string& text, int spacing, double scale) = 0;
};
