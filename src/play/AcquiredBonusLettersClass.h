#pragma once
// The five letters of BONUS at the bottom right of the bonus stage: each slot shows a faint
// letter until its letter has been caught, then the letter itself with a shine. When the
// fifth arrives the word is complete (OnComplete, once).

#include <array>
#include <string>

#include "core/Component.h"
#include "core/GeneralDataClass.h"

class TOmegaImageList;

class TAcquiredBonusLetters : public TComponent {
public:
    static constexpr const char* Word = "BONUS";
    explicit TAcquiredBonusLetters(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    std::string LetterImage = "BonusLetters";     // frames 0..4: B O N U S
    std::string SlotImage = "BonusLetterSlots";   // frames 0..4: the empty slots
    std::string ShineImage = "ShineEffect";
    int ShineAdjX = -20;
    int ShineAdjY = -5;
    bool Visible = true;
    TNotifyEvent OnComplete;

    // Index 0..4 of the letter in BONUS, or -1.
    static int IndexOf(char letter);
    // The slot of a letter; (-99, -99) for any other letter.
    static TPoint SlotOf(char letter);
    void Acquire(char letter);
    bool Acquired(char letter) const;
    bool AllAcquired() const;
    int Count() const;
    void Reset();
    void Update();  // each frame: Advance, then Draw
    void Advance();  // the shine of a new letter fades
    void Draw() const;

private:
    std::array<bool, 5> FFlags{};
    std::array<int, 5> FShine{};  // ticks of the arrival shine left
    bool FCompleteFired = false;
};
