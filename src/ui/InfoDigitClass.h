#pragma once
// A small counter: the decimal digits of a number, each drawn as the frame of its value.

#include <string>

#include "core/Component.h"

class TOmegaImageList;

class TInfoDigit : public TComponent {
public:
    explicit TInfoDigit(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    std::string DigitImg;
    int Left = 0;
    int Top = 0;
    int DigitWidth = 10;

    void SetNumber(int number) { FNumber = number < 0 ? 0 : number; }
    int Number() const { return FNumber; }
    // DigitWidth := the frame width of the counters' digit picture "LevelInfoDigit".
    void TakeDigitWidth();
    void Draw() const;

private:
    int FNumber = 0;
};
