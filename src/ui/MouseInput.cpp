#include "ui/MouseInput.h"

namespace {
TMouseCursor GRequestedCursor = TMouseCursor::crDefault;
}  // namespace

void ResetRequestedCursor() { GRequestedCursor = TMouseCursor::crDefault; }
void RequestCursor(TMouseCursor cursor) { GRequestedCursor = cursor; }
TMouseCursor RequestedCursor() { return GRequestedCursor; }
