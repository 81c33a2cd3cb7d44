/*
 * Holds a value and rolls the displayed number toward it. Changes of the value pass through
 * ChangeValue, which clamps it, widens the digit count and notifies; Draw then does the rolling,
 * one tick a call. FShadow steps ahead of FShown so that the two can be compared to find the digit
 * places that must blur. SetValue moves all three numbers together and so ends a roll at once.
 */
#include "play/JackpotScoreClass.h"

#include <algorithm>
#include <cstdio>

#include "core/GeneralRoutines.h"

int DecimalDigits(int v) {
    int n = 1;
    while (v >= 10) {
        v /= 10;
        ++n;
    }
    return n;
}

TJackpotScore::TJackpotScore(TComponent* owner) : TComponent(owner) {
    for (TAnimData& a : FRollAnim) {
        a.SetSeq("123");
        a.Looped = false;
    }
}

std::string TJackpotScore::Format(int v) const {
    const int places = std::clamp(Digits, 1, MaxPlaces);
    char buf[24];
    std::snprintf(buf, sizeof buf, "%0*d", places, v);
    std::string s = buf;
    // Keeps the lowest places: 123456 in 5 places becomes 23456.
    if (static_cast<int>(s.size()) > places) s = s.substr(s.size() - places);
    return s;
}

void TJackpotScore::ChangeValue(int v) {
    FValue = std::max(v, 0);
    // Digits grows but never shrinks here, and its upper limit keeps the text within the roll
    // arrays.
    Digits = std::clamp(std::max(Digits, DecimalDigits(FValue)), 1, MaxPlaces);
    if (OnValueUpdate) OnValueUpdate(this);
}

void TJackpotScore::SetValue(int v) {
    v = std::max(v, 0);
    FShown = v;
    FShadow = v;
    FRollFlag.fill(false);
    ChangeValue(v);
}

void TJackpotScore::Clear() {
    FSoundOn = false;
    SetValue(0);
}

void TJackpotScore::RollTo(int v) { ChangeValue(v); }

void TJackpotScore::Add(int d) { ChangeValue(FValue + d); }

void TJackpotScore::AddRolling(int d, int kind) {
    Add(d);
    FSoundOn = true;
    FSoundKind = kind;
    // The next Draw raises this to 3 and clicks; after that the count restarts at 0 and clicks at
    // 2.
    FSoundTick = 2;
}

void TJackpotScore::AddTail(int a, int b, int kind) {
    // With a = 100 and b = 30, 70 appears at once and 30 rolls. OnValueUpdate fires three times on
    // the way.
    Add(std::max(a - b, 0));
    Snap();
    AddRolling(std::min(a, b), kind);
}

void TJackpotScore::AddAtOnce(int d) {
    Add(d);
    Snap();
}

void TJackpotScore::RoundToTen() { RollTo(Round(FValue / 10.0) * 10); }

void TJackpotScore::TakeDigitSizes() {
    int w, h;
    if (GetImageTileSize(OmgImgList, DigitImg, w, h)) {
        DigitWidth = w;
        DigitHeight = h;
    }
    if (GetImageTileSize(OmgImgList, DigitBlurImg, w, h)) DigitBlurHeight = h;
}

bool TJackpotScore::Rolling() const {
    return std::any_of(FRollFlag.begin(), FRollFlag.end(), [](bool f) { return f; });
}

void TJackpotScore::Draw() {
    // Clicks while rolling: one every second tick, the first at once.
    if (FSoundOn) {
        if (FShown == FValue) {
            FSoundOn = false;
        } else if (++FSoundTick > 1) {
            FSoundTick = 0;
            PlaySound(FSoundKind == 0 ? "ScoreCount" : "Click");
        }
    }

    // A new step waits until every place is still. From 00098 to 00100 the last three places blur.
    if (!Rolling() && FShown != FValue) {
        ApproachInt(FShadow, Increment, FValue);
        const std::string shown = Format(FShown);
        const std::string shadow = Format(FShadow);
        for (std::size_t i = 0; i < shown.size() && i < shadow.size(); ++i) {
            if (shown[i] != shadow[i]) {
                FRollFlag[i] = true;
                FRollAnim[i].Reset();
            }
        }
        // Moved after the comparison; moving it earlier would leave no differing digits to roll.
        ApproachInt(FShown, Increment, FValue);
    }
    if (!Rolling()) FShown = FShadow;

    const std::string text = Format(FShown);
    const int places = static_cast<int>(text.size());
    int shift = 0;
    // Two digits in 5 places of width 20 shift left by 3 * 20 / 2 = 30.
    if (!ShowLeadingZeros && AutoCentered)
        shift = -Round((places - DecimalDigits(FShown)) * DigitWidth / 2.0);
    bool leading = true;  // only '0's so far
    for (int i = 0; i < places; ++i) {
        const auto idx = static_cast<std::size_t>(i);
        const double x = Left + i * DigitWidth + shift;
        const char ch = text[idx];
        // The last place is exempt, so the number 0 still shows one digit.
        const bool leadingZero = leading && ch == '0' && i < places - 1;
        if (ch != '0') leading = false;
        if (FRollFlag[idx]) {
            TAnimData& anim = FRollAnim[idx];
            anim.Step();
            const int frame = anim.CurrentFrame();
            // Cleared after the frame was taken, so the last blur frame is still drawn below.
            if (anim.AtEnd()) FRollFlag[idx] = false;
            DrawImageBlend(OmgImgList, DigitBlurImg, x, Top - (DigitBlurHeight - DigitHeight) / 2, 2,
                           frame, BlurAlpha, 255, 255, 255, 1, 1, 0, 0, 0);
        } else if (ShowLeadingZeros || !leadingZero) {
            DrawImage(OmgImgList, DigitImg, x, Top, ch - '0', 255, 255, 255, 255, 1, 1, 0, 0, 0);
        }
    }
}
