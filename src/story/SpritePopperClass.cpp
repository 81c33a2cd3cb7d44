/*
 * Drives a scale ratio through a delay, a rise and a fall, one stage after another, with Update
 * called once per tick. Started and Shown stay true at rest, until Reset or the next Pop.
 */
#include "story/SpritePopperClass.h"

void TSpritePopper::Pop(int delayMs) {
    FRatio = 1.0;
    FRising = true;
    FShown = false;
    FStarted = true;
    FDelay = delayMs > 0 ? delayMs : 0;
    FElapsedDelay = 0;
    // Without a delay the sprite shows at once and OnDelayedPopHappens is not called.
    if (FDelay == 0) FShown = true;
}

void TSpritePopper::Reset() {
    FRatio = 1.0;
    FRising = true;
    FShown = false;
    FStarted = false;
    FDelay = 0;
    FElapsedDelay = 0;
}

void TSpritePopper::Update() {
    if (!FStarted) return;
    if (!FShown) {
        FElapsedDelay += FrameTime;
        if (FElapsedDelay < FDelay) return;
        FShown = true;
        if (OnDelayedPopHappens) OnDelayedPopHappens(this);
    }
    if (FRising) {
        FRatio += UpStep;
        // With the defaults the rise takes four ticks, 1.1, 1.2, 1.3 and then 1.4 cut to 1.35; the
        // fall takes six.
        if (FRatio >= MaxRatio) {
            FRatio = MaxRatio;
            FRising = false;
        }
    } else if (FRatio > 1.0) {
        FRatio -= DownStep;
        if (FRatio < 1.0) FRatio = 1.0;
    }
}
