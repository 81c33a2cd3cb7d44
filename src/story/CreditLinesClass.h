#pragma once
// The credits rolling up inside the credits window: the lines of "Credits.txt" start one
// after another at the bottom of the area, fade in, rise a pixel per frame and fade out at
// the top; when the last has gone the roll starts again.

#include <array>
#include <string>

#include "core/Component.h"

class TOmegaImageList;
class TGlobalGameText;
class TTextStrings;

class TCreditLines : public TComponent {
public:
    static constexpr int LineCount = 15;
    static constexpr std::size_t MaxLineLength = 40;

    struct TLine {
        bool Active = false;
        std::string Text;
        bool Heading = false;
        float Y = 0;  // pixels below Top
        int Alpha = 0;
    };

    explicit TCreditLines(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    TGlobalGameText* GlobGameText = nullptr;
    TTextStrings* TextStringsComp = nullptr;
    int Left = 0;
    int Top = 0;
    int HorzAreaWidth = 250;
    int MaxVertPos = 175;
    int LinesPerView = 11;  // not used
    int LineGap = 12;
    double HeadingScale = 0.7;
    double LineScale = 0.6;
    int StartingAlpha = 45;
    int MaxAlpha = 240;

    void LoadLines();
    void Start();
    void Draw();

    const TLine& Line(int i) const { return FLines[static_cast<std::size_t>(i - 1)]; }  // 1..15
    int LoadedCount() const { return FCount; }
    int ActiveCount() const;

private:
    std::array<TLine, LineCount> FLines;
    int FCount = 0;
};
