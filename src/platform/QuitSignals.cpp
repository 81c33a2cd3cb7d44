/*
 * Turns termination signals into a number that the program polls at a time of its choosing. The
 * handler only stores into a sig_atomic_t, which is allowed at any point of interruption.
 */
#include "platform/QuitSignals.h"

#include <csignal>
#include <initializer_list>

namespace {
volatile std::sig_atomic_t GQuitSignal = 0;

extern "C" void OnQuitSignal(int sig) { GQuitSignal = sig; }
}  // namespace

void InstallQuitSignals() {
    struct sigaction sa {};
    sa.sa_handler = OnQuitSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;  // no SA_RESTART: a wait for events returns at once
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &sa, nullptr);
    IgnoreFileSizeSignal();
}

// With the signal ignored, a write beyond the file size limit fails with EFBIG instead of ending
// the process.
void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

bool QuitSignalled() { return GQuitSignal != 0; }

int QuitSignalNumber() { return static_cast<int>(GQuitSignal); }
