#pragma once
// Where a test clicks in the casino games: the middle of a prize icon of the moles' game and of
// the slot machine's handle.

#include "casino/JackpotClass.h"
#include "casino/WhackAMoleClass.h"

inline TPoint IconMiddle(int i) {
    const TRect r = TWhackAMole::IconRect(i);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

inline TPoint HandleMiddle() {
    const TRect r = TJackpot::HandleRect;
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}
