#pragma once
// Floating money amounts: a coin followed by the digits, rising and fading where a combo
// paid out. Twenty entries in a ring; a new one overwrites the oldest.

#include <array>
#include <string>

#include "core/Component.h"

class TOmegaImageList;

class TMoneyEffect : public TComponent {
public:
    static constexpr int EntryCount = 20;

    explicit TMoneyEffect(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    std::string Image = "MoneyEffect";  // frames 0..9 the digits, frame 10 the coin
    int DigitWidth = 16;
    float ScaleFactor = 1.0f;
    int BeginAlphaIdx = 225;
    int EndAlphaIdx = 80;
    int MinAlphaStep = 2;
    int MaxAlphaStep = 4;
    bool Visible = true;

    void Add(int x, int y, int amount);
    void Reset();
    void TakeDigitWidth();
    // One tick: the amounts rise and fade, then are drawn.
    void Update();  // each frame: Advance, then Draw
    void Advance();  // the amounts rise and fade
    void Draw() const;

    int ActiveCount() const;

private:
    struct TEntry {
        bool Active = false;
        int Amount = 0;
        double X = 0, Y = 0;
        double Alpha = 0;
        int Step = 2;
    };
    std::array<TEntry, EntryCount> FEntries;
    int FNext = 0;
};
