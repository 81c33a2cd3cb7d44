#pragma once
// How the front-end windows' widgets get their pictures: a button or a check box starts off
// screen until its window places it; a window is given its picture, its resting place, where
// it hides and how it slides. And the pointer handed to every button of a screen.

#include "ui/GameButtonClass.h"
#include "ui/GameCheckBoxClass.h"
#include "ui/GameMenuWindowClass.h"

class TOmegaImageList;

inline void SetupButton(TOmegaImageList* images, TGameButton& b, const char* image) {
    b.OmgImgList = images;
    b.ImageName = image;
    b.Left = b.Top = -999;
}

inline void SetupBox(TOmegaImageList* images, TGameCheckBox& c, const char* image) {
    c.OmgImgList = images;
    c.ImageName = image;
    c.Left = c.Top = -999;
}

inline void SetupWindow(TOmegaImageList* images, TGameMenuWindow& w, const char* image, int left, int top, int hideX,
                        int hideY, TShowDir dir, int step) {
    w.OmgImgList = images;
    w.WindowImg = image;
    w.Left = left;
    w.Top = top;
    w.HidingXPos = hideX;
    w.HidingYPos = hideY;
    w.ShowDir = dir;
    w.MoveStep = step;
}

// The pointer's move, press and release, handed to each of the buttons.
template <typename... B>
void ButtonsMove(int x, int y, B&... b) {
    (b.MouseMove(x, y), ...);
}
template <typename... B>
void ButtonsDown(int x, int y, TMouseButton m, B&... b) {
    (b.MouseDown(x, y, m), ...);
}
template <typename... B>
void ButtonsUp(int x, int y, B&... b) {
    (b.MouseUp(x, y), ...);
}
