#pragma once
// How an objective display comes down from above the screen to its place at the start of a
// level and goes back up at its end: a step of the given pixels a frame, then it rests.

#include <algorithm>
#include <cstdint>

class TObjectiveSlide {
public:
    explicit TObjectiveSlide(int hidingY) : Y(hidingY) {}

    int Y;  // the display's top now

    void In(int hidingY) {
        Y = hidingY;
        FDir = TDir::In;
    }
    void Out() { FDir = TDir::Out; }
    void Reset(int hidingY) {
        Y = hidingY;
        FDir = TDir::None;
    }
    void Step(int top, int hidingY, int moveStep) {
        if (FDir == TDir::In) {
            Y = std::min(Y + moveStep, top);
            if (Y == top) FDir = TDir::None;
        } else if (FDir == TDir::Out) {
            Y = std::max(Y - moveStep, hidingY);
            if (Y == hidingY) FDir = TDir::None;
        }
    }

private:
    enum class TDir : std::uint8_t { None, In, Out } FDir = TDir::None;
};
