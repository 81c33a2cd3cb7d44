/*
 * Carries letters and won bonuses along straight lines to their targets, any number at once. Start
 * works out a signed step per tick, and Update moves each flight, removes those that have arrived,
 * reports them and then draws the rest. Without an image list the flights still move and report;
 * only the drawing is left out.
 */
#include "play/FlowingBonusLettersClass.h"

#include <cmath>

#include "core/GeneralRoutines.h"
#include "play/AcquiredBonusLettersClass.h"

namespace {
// One step toward the target; true on arrival (the last step lands exactly on it).
template <class F>
bool StepFlight(F& f) {
    const double dx = f.Target.X - f.Pos.X, dy = f.Target.Y - f.Pos.Y;
    // Both axes must be within one step of the target. An axis that needs no movement passes at
    // once, and the 1e-9 keeps rounding from costing an extra tick.
    if (std::fabs(dx) <= std::fabs(f.Step.X) + 1e-9 && std::fabs(dy) <= std::fabs(f.Step.Y) + 1e-9) {
        f.Pos = f.Target;
        return true;
    }
    f.Pos.X += f.Step.X;
    f.Pos.Y += f.Step.Y;
    ++f.Ticks;
    return false;
}
void SignedSteps(TFloatPoint from, TFloatPoint to, double speed, TFloatPoint& step) {
    AxisSteps(from, to, speed, step.X, step.Y);
    // The steps are taken as magnitudes and turned toward the target here: from x 300 to x 100 a
    // step of 20 becomes -20.
    if (to.X < from.X) step.X = -step.X;
    if (to.Y < from.Y) step.Y = -step.Y;
}
}  // namespace

void TFlowingBonusLetters::Start(char letter, TPoint from, TPoint to) {
    TFlight f;
    f.Letter = letter;
    f.Pos = {static_cast<double>(from.X), static_cast<double>(from.Y)};
    f.Target = {static_cast<double>(to.X), static_cast<double>(to.Y)};
    SignedSteps(f.Pos, f.Target, Speed, f.Step);
    FFlights.push_back(f);
}

void TFlowingBonusLetters::Update() {
    std::vector<char> arrived;
    for (auto it = FFlights.begin(); it != FFlights.end();) {
        if (StepFlight(*it)) {
            arrived.push_back(it->Letter);
            it = FFlights.erase(it);
        } else {
            ++it;
        }
    }
    // Reported only after the loop, because a handler that calls Start or Reset changes FFlights
    // and would invalidate the iterator.
    for (char c : arrived)
        if (OnArrive) OnArrive(this, c);
    if (!OmgImgList) return;
    for (const TFlight& f : FFlights) {
        const int frame = TAcquiredBonusLetters::IndexOf(f.Letter);
        if (frame < 0) continue;
        const double wobble = std::sin(f.Ticks * 0.6) * 12.0;
        DrawImage(OmgImgList, LetterImage, f.Pos.X, f.Pos.Y, frame, 255, 255, 255, 255, 1.25, 1.25, 0.5, 0.5,
                  wobble);
    }
}

void TFlowingMoneyIcon::Start(TBonusKind kind, int amount, TPoint from, TPoint to) {
    TFlight f;
    f.Kind = kind;
    f.Amount = amount;
    f.Pos = {static_cast<double>(from.X), static_cast<double>(from.Y)};
    f.Target = {static_cast<double>(to.X), static_cast<double>(to.Y)};
    SignedSteps(f.Pos, f.Target, Speed, f.Step);
    FFlights.push_back(f);
}

void TFlowingMoneyIcon::Update() {
    std::vector<TFlight> arrived;
    for (auto it = FFlights.begin(); it != FFlights.end();) {
        if (StepFlight(*it)) {
            // The whole flight is copied, since erase destroys it and its kind and amount are
            // still needed for the report.
            arrived.push_back(*it);
            it = FFlights.erase(it);
        } else {
            ++it;
        }
    }
    for (const TFlight& f : arrived)
        if (OnArrive) OnArrive(this, f.Kind, f.Amount);
    if (!OmgImgList) return;
    for (const TFlight& f : FFlights) {
        // Kinds 1 to 4 map to frames 0 to 3; a flight of another kind still travels and reports
        // but is not drawn.
        const int frame = static_cast<int>(f.Kind) - 1;
        if (frame < 0 || frame > 3) continue;
        const double pulse = 1.0 + 0.12 * std::sin(f.Ticks * 0.5);
        DrawImage(OmgImgList, IconImage, f.Pos.X - 18, f.Pos.Y - 18, frame, 255, 255, 255, 255, pulse, pulse, 0.5,
                  0.5, 0);
    }
}
