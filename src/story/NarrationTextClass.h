#pragma once
// Text written letter by letter: each new letter starts faint and grows to full strength;
// "|" breaks the line. Vanish fades the whole text out. The owner may follow the newest letter
// (OnTailPosUpdate) to move a pointer or a character along the text.

#include <array>
#include <functional>
#include <string>

#include "core/Component.h"
#include "core/GeneralDataClass.h"

class TOmegaImageList;

using TNarrationTextTailPosUpdateEvent = std::function<void(TComponent* sender, TPoint pos)>;

class TNarrationText : public TComponent {
public:
    static constexpr int MaxLines = 8;
    static constexpr int MaxLineLength = 100;

    explicit TNarrationText(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    TGameFontKind FontKind = TGameFontKind::fkComic;
    int VertSpace = 17;
    int HorzSpaceAdd = 1;
    int CapsAdj = 0;  // capitals sit this many pixels higher
    int StartingAlpha = 25;
    int AlphaStep = 8;
    int MaxAlpha() const { return FMaxAlpha; }
    void SetMaxAlpha(int v) { FMaxAlpha = v >= 256 ? 255 : v; }
    int AlphaUpdateRepeat = 2;
    // Every letter starts at once instead of one after the other (a balloon whose words fade
    // in with it).
    bool RevealAtOnce = false;
    int VanishingAlphaStep = 25;
    TNarrationTextTailPosUpdateEvent OnTailPosUpdate;

    void SetNarration(int x, int y, const std::string& text);
    void Clear() { SetNarration(0, 0, ""); }
    static int LineCount(const std::string& text);
    int FirstLineWidth(const std::string& text) const;
    void Vanish() { FVanishing = true; }
    // Each frame: reveal and fade (telling where the newest letter stands), then draw.
    void Advance();
    void Draw() const;

    const std::string& Line(int k) const { return FLines[static_cast<std::size_t>(k - 1)]; }
    int Alpha(int line, int ch) const {
        return FAlpha[static_cast<std::size_t>(line - 1)][static_cast<std::size_t>(ch - 1)];
    }
    bool Vanishing() const { return FVanishing; }
    // The screen position of character ch (1-based) of line k.
    TPoint CharPos(int line, int ch) const;

private:
    // Calls each(character, x, y, alpha) for every letter of every line, in order.
    template <typename F>
    void EachLetter(F&& each) const;
    int FX = 0, FY = 0;
    std::array<std::string, MaxLines> FLines{};
    std::array<std::array<int, MaxLineLength>, MaxLines> FAlpha{};
    int FCursorLine = 1;
    int FCounter = 0;
    bool FVanishing = false;
    int FMaxAlpha = 230;
};
