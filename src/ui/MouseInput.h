#pragma once
// Mouse buttons as the widgets see them, and the cursor the widgets ask for.
//
// The form resets the requested cursor to the arrow at the start of every mouse move, lets the
// widgets of the current scene look at the move (those under the pointer ask for the hand),
// and then shows whatever was asked for last.

#include <cstdint>

enum class TMouseButton : std::uint8_t { mbLeft, mbRight, mbMiddle };

enum class TMouseCursor : std::uint8_t { crDefault, crHandPoint, crNone };

void ResetRequestedCursor();
void RequestCursor(TMouseCursor cursor);
TMouseCursor RequestedCursor();
