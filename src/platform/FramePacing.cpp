/*
 * Keeps frames evenly spaced by showing each one a set lead after its start. BeginFrame records
 * the start, and Drawn turns the measured drawing time into a new lead through NextLead. With
 * vsync, SetVsync and Presented supply the refresh times from which NextVsyncStartMs works back to
 * the next start.
 */
#include "platform/FramePacing.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace {
constexpr double LeadMarginMs = 1.0;   // beyond the slowest recent frame
constexpr double LeadDecayMs = 0.05;   // per frame: 1.6 ms a second
constexpr double StepReserveMs = 1.0;  // the lead stays this far inside the step
constexpr double VsyncTolerance = 0.015;
}  // namespace

double TFramePacer::NextLead(double leadMs, double drawnMs, double stepMs) {
    // The lead rises at once and falls slowly: from 6 ms, a frame drawn in 8 gives 9, while one
    // drawn in 4 gives 5.95.
    const double lead = std::max(drawnMs + LeadMarginMs, leadMs - LeadDecayMs);
    // The inner max keeps the upper limit from going below 0 on very short steps, as std::clamp
    // needs ordered limits.
    return std::clamp(lead, 0.0, std::max(0.0, stepMs - StepReserveMs));
}

int TFramePacer::VsyncPeriods(double refreshHz, double ticksPerSecond) {
    // Written as negated comparisons so that NaN is refused too.
    if (!(refreshHz > 0) || !(ticksPerSecond > 0)) return 0;
    const double ratio = refreshHz / ticksPerSecond;
    const double n = std::round(ratio);
    if (n < 1 || std::fabs(ratio - n) > VsyncTolerance * n) return 0;
    return static_cast<int>(n);
}

void TFramePacer::BeginFrame(double nowMs, double stepMs) {
    FStartMs = nowMs;
    FStepMs = stepMs;
    FInFrame = true;
}

void TFramePacer::Drawn(double drawnAtMs) {
    if (!FInFrame) return;
    FInFrame = false;
    FLeadMs = NextLead(FLeadMs, drawnAtMs - FStartMs, FStepMs);
}

void TFramePacer::SetVsync(int periods, double refreshHz) {
    FPeriods = refreshHz > 0 ? std::max(0, periods) : 0;
    FRefreshHz = refreshHz;
    // Forgets the last present, so NextVsyncStartMs gives -1 until Presented is called again.
    FPresentedMs = -1;
}

double TFramePacer::NextVsyncStartMs() const {
    if (FPeriods <= 0 || FPresentedMs < 0) return -1;
    const double period = 1000.0 / FRefreshHz;
    // At 100 Hz with 3 periods, a present at 1000 and a lead of 5, this gives 1000 + 30 - 5 - 5 =
    // 1020.
    return FPresentedMs + FPeriods * period - period / 2 - FLeadMs;
}

TFramePacer& WindowFramePacer() {
    static TFramePacer pacer;
    return pacer;
}

double PacingNowMs() {
    static const double msPerCount = 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
    return static_cast<double>(SDL_GetPerformanceCounter()) * msPerCount;
}

void SleepUntilMs(double momentMs) {
    for (;;) {
        const double left = momentMs - PacingNowMs();
        if (left <= 0.05) return;
        // The system's sleep may overshoot by a fraction of a millisecond: the last one is slept
        // in small pieces.
        const double slice = left > 1.5 ? left - 1.0 : std::min(left, 0.2);
        std::this_thread::sleep_for(std::chrono::microseconds(static_cast<long long>(slice * 1000.0)));
    }
}
