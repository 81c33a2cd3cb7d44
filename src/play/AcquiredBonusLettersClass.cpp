/*
 * Records which letters of the word have been caught and draws their five slots. The letter's
 * place in Word indexes the flags, the shine counters, the slot positions and the picture frames
 * alike. Acquire sets a flag and starts a shine, Advance runs the shine down, and Draw reads both.
 */
#include "play/AcquiredBonusLettersClass.h"

#include <cstring>

#include "core/GeneralRoutines.h"

namespace {
constexpr TPoint Slots[5] = {{614, 534}, {646, 540}, {678, 537}, {710, 541}, {740, 538}};
constexpr int ShineTicks = 30;
}  // namespace

int TAcquiredBonusLetters::IndexOf(char letter) {
    // strchr also finds the closing zero of Word, which would give index 5, past the end of the
    // arrays.
    if (letter == '\0') return -1;
    const char* at = std::strchr(Word, letter);
    return at ? static_cast<int>(at - Word) : -1;
}

TPoint TAcquiredBonusLetters::SlotOf(char letter) {
    const int i = IndexOf(letter);
    return i < 0 ? TPoint{-99, -99} : Slots[i];
}

// A letter caught again restarts its shine but does not report completion a second time. The fired
// flag is set before the call, so a handler that calls Reset leaves it cleared for the next word.
void TAcquiredBonusLetters::Acquire(char letter) {
    const int i = IndexOf(letter);
    if (i < 0) return;
    FFlags[static_cast<std::size_t>(i)] = true;
    FShine[static_cast<std::size_t>(i)] = ShineTicks;
    if (AllAcquired() && !FCompleteFired) {
        FCompleteFired = true;
        if (OnComplete) OnComplete(this);
    }
}

bool TAcquiredBonusLetters::Acquired(char letter) const {
    const int i = IndexOf(letter);
    return i >= 0 && FFlags[static_cast<std::size_t>(i)];
}

bool TAcquiredBonusLetters::AllAcquired() const { return Count() == 5; }

int TAcquiredBonusLetters::Count() const {
    int n = 0;
    for (bool f : FFlags) n += f ? 1 : 0;
    return n;
}

void TAcquiredBonusLetters::Reset() {
    FFlags.fill(false);
    FShine.fill(0);
    FCompleteFired = false;
}

void TAcquiredBonusLetters::Update() {
    Advance();
    Draw();
}

void TAcquiredBonusLetters::Advance() {
    for (auto& s : FShine)
        if (s > 0) --s;
}

void TAcquiredBonusLetters::Draw() const {
    if (!OmgImgList || !Visible) return;
    for (int i = 0; i < 5; ++i) {
        const TPoint p = Slots[i];
        const auto k = static_cast<std::size_t>(i);
        if (!FFlags[k]) {
            DrawImage(OmgImgList, SlotImage, p.X, p.Y, i, 255, 255, 255, 255, 1, 1, 0.5, 0.5, 0);
            continue;
        }
        if (FShine[k] > 0) {
            // t falls from 1 to 0 as the shine fades while the picture grows: with 15 ticks left,
            // t is 0.5, the alpha 100 and the scale 0.55.
            const double t = FShine[k] / static_cast<double>(ShineTicks);
            DrawImageBlend(OmgImgList, ShineImage, p.X + ShineAdjX - 60, p.Y + ShineAdjY - 60, 2, -1,
                           static_cast<int>(200 * t), 255, 240, 160, 0.4 + 0.3 * (1 - t), 0.4 + 0.3 * (1 - t), 0.5,
                           0.5, 0);
        }
        DrawImage(OmgImgList, LetterImage, p.X, p.Y, i, 255, 255, 255, 255, 1, 1, 0.5, 0.5, 0);
    }
}
