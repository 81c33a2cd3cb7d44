#pragma once
// The event loop of a window run: turns SDL's events into the form's events and calls the
// frame tick 33 times per second while the frame timer is on.

#include <cstdint>
#include <string>
#include <vector>

#include "core/GeneralDataClass.h"
#include "core/NavKeys.h"

// What the loop drives; the main form implements it.
class IAppEvents {
public:
    virtual ~IAppEvents() = default;
    virtual void FrameTick() = 0;
    virtual bool FrameTimerEnabled() const = 0;
    // Advances the plain window timers by real milliseconds.
    virtual void AdvanceWindowTimers(int milliseconds) = 0;
    virtual void MouseMove(int x, int y) = 0;
    virtual void MouseDown(int x, int y, TMouseButton button) = 0;
    virtual void MouseUp(int x, int y, TMouseButton button) = 0;
    virtual void KeyPress(char key) = 0;
    // The arrows, Tab, Shift+Tab and the function keys.
    virtual void NavKey(TNavKey) {}
    // A game pad's button by SDL's name ("a", "b", "dpup", "start", ...), pressed or released;
    // its left stick; a pad plugged in or out (its name).
    virtual void PadButton(const std::string&, bool) {}
    virtual void PadAxis(double, double) {}
    virtual void PadConnected(const std::string&, bool) {}
    // Files of extra pad mappings to read when present (SDL's list is used anyway).
    virtual std::vector<std::string> PadMappingFiles() const { return {}; }
    // The window's close request; true when the form lets it close.
    virtual bool CloseQuery() = 0;
    virtual void AppDeactivate() = 0;
    virtual void AppActivate() = 0;
    virtual void AppRestore() = 0;
    virtual void WindowResized() {}
    // Alt+Enter or F11: between a window and full screen, in every scene.
    virtual void ScreenModeKey() {}
    // True once the form has closed itself (for example after a confirmed quit).
    virtual bool Terminated() const = 0;
};

// Runs until the window closes or a quit signal arrives; returns the process exit code (0).
int RunWindowLoop(IAppEvents& app);

// Hands every waiting event to the app; true when the app let the window close. However many
// events one close request arrives as (the window's close event, then SDL_QUIT), the app is
// asked once per call.
bool PumpWindowEvents(IAppEvents& app);

// Key codes of FormKeyPress for the keys that have no character of their own.
constexpr char KeyEscape = 27;
constexpr char KeyReturn = 13;
constexpr char KeyBackspace = 8;
