// JobSlots: how many generators may run at once, taken from the build that runs the tool.
//
// Under GNU make the tool takes part in make's job server (the pipe or fifo named in MAKEFLAGS),
// so `make -j6` means six jobs in all, the compilers beside it included. Without a usable job
// server it runs the -jN that MAKEFLAGS names, one job under a serial make, and every core when
// started by hand. `--jobs N` on the command line overrides all of that.
#pragma once

#include <string>

class TJobSlots {
public:
    // jobs > 0: exactly that many at once, ignoring MAKEFLAGS.
    TJobSlots(const char* makeflags, int jobs, unsigned cores);
    ~TJobSlots();
    TJobSlots(const TJobSlots&) = delete;
    TJobSlots& operator=(const TJobSlots&) = delete;

    // Threads worth starting (the caller's own thread included).
    int MaxThreads() const { return FMax; }
    // Whether extra threads must hold a job server token while they work.
    bool UsesServer() const { return FRead >= 0; }
    // Waits for a token; gives up (false) once stillNeeded() says no work is left.
    template <class F> bool Acquire(char& token, F stillNeeded) {
        while (stillNeeded())
            if (TryAcquire(token, 200)) return true;
        return false;
    }
    void Release(char token);
    std::string Describe() const;

private:
    bool TryAcquire(char& token, int timeoutMs);
    int FMax = 1;
    int FRead = -1;   // our own non-blocking description of the server's read side
    int FWrite = -1;
    bool FOwnWrite = false;
};
