/*
 * Lays a number out digit by digit to the right: 305 with DigitWidth 10 stands at Left, Left + 10
 * and Left + 20.
 */
#include "ui/InfoDigitClass.h"

#include "core/GeneralRoutines.h"

void TInfoDigit::TakeDigitWidth() {
    const int w = GetImageTileWidth(OmgImgList, "LevelInfoDigit");
    if (w > 0) DigitWidth = w;
}

void TInfoDigit::Draw() const {
    const std::string digits = std::to_string(FNumber);
    for (std::size_t i = 0; i < digits.size(); ++i)
        DrawImage(OmgImgList, DigitImg, Left + static_cast<int>(i) * DigitWidth, Top, digits[i] - '0',
                  255, 255, 255, 255, 1, 1, 0, 0, 0);
}
