#pragma once
// When a drawn frame is shown. The loop starts a frame on its step's beat; drawing takes a
// different time every frame, so a frame shown as soon as it is drawn would come a few
// milliseconds earlier or later than the one before, and the eye sees the picture stutter. A
// frame is therefore drawn first and then shown at the same distance (the lead) after its
// step's start as the frames before it; the lead follows the slowest recent frames.
//
// With a display whose rate is a whole multiple of the step's rate (66, 100, 133, 165, 200 Hz)
// the window presents with vsync, and the step becomes that many refresh periods; at any
// other rate (60, 75, 144 Hz) vsync would let frames wait one refresh sometimes and not at
// other times, so the loop keeps its own beat without it.

class TFramePacer {
public:
    // The lead after a frame whose drawing took drawnMs: at least that, and one millisecond
    // more; else the old lead, lowered by a little each frame; never beyond the step.
    static double NextLead(double leadMs, double drawnMs, double stepMs);
    // Refresh periods per step for a display of refreshHz (0: unknown), or 0 when that rate is
    // no whole multiple of ticksPerSecond (within 1.5 %).
    static int VsyncPeriods(double refreshHz, double ticksPerSecond);

    // The loop: a frame starts (milliseconds of the performance counter), one step long.
    void BeginFrame(double nowMs, double stepMs);
    // The canvas: the moment to show the drawn frame; then that it was drawn by drawnAtMs.
    double ShowAtMs() const { return FStartMs + FLeadMs; }
    void Drawn(double drawnAtMs);
    bool InFrame() const { return FInFrame; }
    double LeadMs() const { return FLeadMs; }

    // The window presents with vsync at refreshHz, periods refreshes a step (0: without).
    void SetVsync(int periods, double refreshHz);
    bool Vsync() const { return FPeriods > 0; }
    double VsyncStepMs() const { return FPeriods > 0 ? FPeriods * 1000.0 / FRefreshHz : 0; }
    // With vsync: a present returned at atMs (just after a refresh). The next frame then starts
    // so that it is shown on the refresh a step later: half a refresh before it, less the lead.
    void Presented(double atMs) { FPresentedMs = atMs; }
    double NextVsyncStartMs() const;

private:
    double FStartMs = 0, FStepMs = 0, FLeadMs = 0, FRefreshHz = 0, FPresentedMs = -1;
    int FPeriods = 0;
    bool FInFrame = false;
};

// The pacer of the game's window (the loop and the window canvas share it).
TFramePacer& WindowFramePacer();

// Milliseconds of SDL's performance counter.
double PacingNowMs();
// Sleeps until the moment (PacingNowMs), to within a fraction of a millisecond.
void SleepUntilMs(double momentMs);
