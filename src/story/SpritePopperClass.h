#pragma once
// A delayed "pop" of a sprite: after an optional delay the ratio swells from 1 up to
// MaxRatio and settles back to 1, where it rests (the sprite stays shown).

#include "core/Component.h"
#include "core/GeneralDataClass.h"

class TSpritePopper : public TComponent {
public:
    explicit TSpritePopper(TComponent* owner = nullptr) : TComponent(owner) {}

    double MaxRatio = 1.35;
    double UpStep = 0.1;
    double DownStep = 0.065;
    TNotifyEvent OnDelayedPopHappens;

    // Resets and starts; the pop begins after delayMs of game time.
    void Pop(int delayMs = 0);
    // Back to rest: ratio 1, not started, not shown.
    void Reset();
    // One tick.
    void Update();

    double Ratio() const { return FRatio; }
    bool Shown() const { return FShown; }
    bool Started() const { return FStarted; }
    bool Popping() const { return FStarted && FShown && (FRising || FRatio > 1.0); }

private:
    double FRatio = 1.0;
    bool FShown = false;
    bool FRising = true;
    bool FStarted = false;
    int FDelay = 0;
    int FElapsedDelay = 0;
};
