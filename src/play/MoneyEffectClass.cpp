/*
 * Keeps a fixed ring of amounts that drift upward and fade after being added. Update moves the
 * active entries before drawing them, so a new amount first appears one pixel above the point
 * given to Add. While Visible is false the fade waits too.
 */
#include "play/MoneyEffectClass.h"

#include <algorithm>

#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"

void TMoneyEffect::Add(int x, int y, int amount) {
    TEntry& e = FEntries[static_cast<std::size_t>(FNext)];
    FNext = (FNext + 1) % EntryCount;
    e.Active = true;
    e.Amount = std::max(amount, 0);
    e.X = x;
    e.Y = y;
    e.Alpha = BeginAlphaIdx;
    e.Step = MinAlphaStep + Random(MaxAlphaStep - MinAlphaStep + 1);
}

void TMoneyEffect::Reset() {
    for (TEntry& e : FEntries) e.Active = false;
    FNext = 0;
}

void TMoneyEffect::TakeDigitWidth() {
    const int w = GetImageTileWidth(OmgImgList, Image);
    if (w > 0) DigitWidth = w;
}

int TMoneyEffect::ActiveCount() const {
    return static_cast<int>(std::count_if(FEntries.begin(), FEntries.end(), [](const TEntry& e) { return e.Active; }));
}

void TMoneyEffect::Update() {
    Advance();
    Draw();
}

void TMoneyEffect::Advance() {
    if (!Visible) return;
    for (TEntry& e : FEntries) {
        if (!e.Active) continue;
        e.Y -= 1;
        e.Alpha -= e.Step;
        // With the defaults, a step of 2 ends an entry on its 73rd tick, at 225 - 146 = 79, and a
        // step of 4 on its 37th.
        if (e.Alpha < EndAlphaIdx) e.Active = false;
    }
}

void TMoneyEffect::Draw() const {
    if (!Visible) return;
    const double scale = ScaleFactor;
    for (const TEntry& e : FEntries) {
        if (!e.Active) continue;
        const int a = Round(e.Alpha);
        DrawImage(OmgImgList, Image, e.X, e.Y, 10, a, 255, 255, 255, scale, scale, 0, 0, 0);
        const std::string digits = std::to_string(e.Amount);
        // The coin fills the first cell: at scale 1 and width 16, 250 at X 100 has its digits at
        // 116, 132 and 148.
        for (std::size_t i = 0; i < digits.size(); ++i)
            DrawImage(OmgImgList, Image, e.X + DigitWidth * scale * static_cast<double>(i + 1), e.Y,
                      digits[i] - '0', a, 255, 255, 255, scale, scale, 0, 0, 0);
    }
}
