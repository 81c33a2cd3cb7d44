#pragma once
// The rolling odometer counter of the score, the money and the fruit-gather slots. The
// shown number climbs toward the value one Increment per roll; every digit place that
// changes blurs for three ticks while it rolls.

#include <array>
#include <string>

#include "core/AnimDataClass.h"
#include "core/Component.h"
#include "core/GeneralDataClass.h"

class TOmegaImageList;

class TJackpotScore : public TComponent {
public:
    static constexpr int MaxPlaces = 6;

    explicit TJackpotScore(TComponent* owner = nullptr);

    TOmegaImageList* OmgImgList = nullptr;
    std::string DigitImg;
    std::string DigitBlurImg;
    int Left = 0;
    int Top = 0;
    bool AutoCentered = false;
    bool ShowLeadingZeros = true;
    int DigitWidth = 15;
    int DigitHeight = 20;
    int DigitBlurHeight = 25;
    int Increment = 2;
    int Digits = 5;
    int BlurAlpha = 150;
    TNotifyEvent OnValueUpdate;

    void SetValue(int v);
    void Clear();
    void RollTo(int v);
    void Add(int d);
    // Add, with a click sound every second tick while the display rolls (kind 0
    // "ScoreCount", kind 1 "Click").
    void AddRolling(int d, int kind);
    // All but the last b units of a appear at once; the rest rolls with clicks.
    void AddTail(int a, int b, int kind);
    void AddAtOnce(int d);
    void Snap() { SetValue(FValue); }
    void RoundToTen();
    // Takes the digit sizes from the loaded digit pictures.
    void TakeDigitSizes();
    // One tick: advances the roll and draws the counter.
    void Draw();

    int Value() const { return FValue; }
    int ShownValue() const { return FShown; }
    bool Rolling() const;
    bool Clicking() const { return FSoundOn; }

private:
    void ChangeValue(int v);
    std::string Format(int v) const;

    int FValue = 0;
    int FShown = 0;
    int FShadow = 0;
    std::array<bool, MaxPlaces> FRollFlag{};
    std::array<TAnimData, MaxPlaces> FRollAnim;
    bool FSoundOn = false;
    int FSoundKind = 0;
    int FSoundTick = 0;
};

// Number of decimal digits of a non-negative number (0 has one).
int DecimalDigits(int v);
