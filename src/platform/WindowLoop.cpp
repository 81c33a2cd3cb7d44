#include "platform/WindowLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/FramePacing.h"
#include "platform/OpenLink.h"
#include "platform/QuitSignals.h"

namespace {
TMouseButton ButtonOf(Uint8 b) {
    if (b == SDL_BUTTON_RIGHT) return TMouseButton::mbRight;
    if (b == SDL_BUTTON_MIDDLE) return TMouseButton::mbMiddle;
    return TMouseButton::mbLeft;
}

// closeAsked: a close request of this batch of events was already put to the app.
void HandleEvent(IAppEvents& app, const SDL_Event& e, bool& quit, bool& closeAsked) {
    switch (e.type) {
    case SDL_QUIT:
        if (!closeAsked && app.CloseQuery()) quit = true;
        closeAsked = true;
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            if (!closeAsked && app.CloseQuery()) quit = true;
            closeAsked = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST: app.AppDeactivate(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: app.AppActivate(); break;
        case SDL_WINDOWEVENT_RESTORED: app.AppRestore(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: app.WindowResized(); break;
        default: break;
        }
        break;
    // With the renderer's logical size set, SDL reports mouse positions in canvas pixels,
    // in a window and in full screen alike.
    case SDL_MOUSEMOTION: app.MouseMove(e.motion.x, e.motion.y); break;
    case SDL_MOUSEBUTTONDOWN: app.MouseDown(e.button.x, e.button.y, ButtonOf(e.button.button)); break;
    case SDL_MOUSEBUTTONUP: app.MouseUp(e.button.x, e.button.y, ButtonOf(e.button.button)); break;
    case SDL_KEYDOWN: {
        // Held arrows repeat (the system's repeat); the other keys act once per press.
        const bool repeat = e.key.repeat != 0;
        const bool shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
        // The screen-mode keys come before the scenes and are never typed (held down, they
        // switch once).
        if (e.key.keysym.sym == SDLK_F11 || ((e.key.keysym.mod & KMOD_ALT) && (e.key.keysym.sym == SDLK_RETURN ||
                                                                              e.key.keysym.sym == SDLK_KP_ENTER))) {
            if (!repeat) app.ScreenModeKey();
            break;
        }
        switch (e.key.keysym.sym) {
        case SDLK_ESCAPE:
            if (!repeat) app.KeyPress(KeyEscape);
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (!repeat) app.KeyPress(KeyReturn);
            break;
        case SDLK_BACKSPACE: app.KeyPress(KeyBackspace); break;
        case SDLK_UP: app.NavKey(TNavKey::Up); break;
        case SDLK_DOWN: app.NavKey(TNavKey::Down); break;
        case SDLK_LEFT: app.NavKey(TNavKey::Left); break;
        case SDLK_RIGHT: app.NavKey(TNavKey::Right); break;
        case SDLK_TAB: app.NavKey(shift ? TNavKey::Prev : TNavKey::Next); break;
        case SDLK_F12:
            if (!repeat) app.NavKey(TNavKey::Screenshot);
            break;
        default: break;  // F10 and the other keys without characters are swallowed
        }
        break;
    }
    // Game pads by SDL's controller mapping; plugged in and out while the game runs.
    case SDL_CONTROLLERDEVICEADDED:
        if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
            const char* name = SDL_GameControllerName(pad);
            app.PadConnected(name ? name : "Game pad", true);
        }
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(e.cdevice.which)) {
            const char* name = SDL_GameControllerName(pad);
            app.PadConnected(name ? name : "Game pad", false);
            SDL_GameControllerClose(pad);
        }
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(e.cbutton.button)))
            app.PadButton(name, e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
            if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(e.caxis.which)) {
                const double x = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX) / 32767.0;
                const double y = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY) / 32767.0;
                app.PadAxis(std::clamp(x, -1.0, 1.0), std::clamp(y, -1.0, 1.0));
            }
        }
        break;
    case SDL_TEXTINPUT:
        for (const char* p = e.text.text; *p; ++p)
            if (static_cast<unsigned char>(*p) < 128) app.KeyPress(*p);
        break;
    default: break;
    }
}
}  // namespace

bool PumpWindowEvents(IAppEvents& app) {
    bool quit = false;
    bool closeAsked = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        HandleEvent(app, e, quit, closeAsked);
        if (quit || app.Terminated()) break;
    }
    return quit;
}

namespace {
// Game pads: SDL's own mapping list, and a mapping file of the player's when there is one
// (pads already plugged in arrive as "added" events).
void OpenGamePads(IAppEvents& app) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
    for (const std::string& file : app.PadMappingFiles()) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        if (SDL_GameControllerAddMappingsFromFile(file.c_str()) < 0)
            SDL_Log("game pad mappings %s: %s", file.c_str(), SDL_GetError());
    }
}
}  // namespace

int RunWindowLoop(IAppEvents& app) {
    SDL_StartTextInput();
    // A fixed beat of 33 steps a second: one frame tick per step, drawn once. The loop sleeps
    // to the step's deadline (a wait that any event ends early, then a sub-millisecond sleep for
    // the rest); a frame that comes late by more than half a step starts a new beat instead of
    // being followed by a short catch-up frame. The window shows each frame at the same distance
    // after its step's start (FramePacing.h); with vsync the step is a whole number of refreshes
    // and each frame starts from the refresh the one before was shown on.
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 plainStep = freq / TicksPerSecond;
    const double msPerCount = 1000.0 / static_cast<double>(freq);
    TFramePacer& pacer = WindowFramePacer();
    Uint64 last = SDL_GetPerformanceCounter();
    // The first frame is drawn at once: the window shows the first logo without waiting a step.
    Uint64 next = last;
    // The pads are opened after the first frame (scanning the devices takes a moment; a pad
    // plugged in before arrives as an "added" event all the same).
    bool padsOpen = false;
    double msDebt = 0;
    bool quit = false;
    while (!quit && !app.Terminated()) {
        // A quit signal ends the loop; the caller's FormClose saves everything.
        if (QuitSignalled()) break;
        ReapLinkOpeners();
        quit = PumpWindowEvents(app);
        if (quit || app.Terminated() || QuitSignalled()) break;
        const Uint64 now = SDL_GetPerformanceCounter();
        msDebt += static_cast<double>(now - last) * 1000.0 / static_cast<double>(freq);
        last = now;
        const int wholeMs = static_cast<int>(msDebt);
        msDebt -= wholeMs;
        if (wholeMs > 0) app.AdvanceWindowTimers(wholeMs);
        const Uint64 step =
            pacer.Vsync() ? static_cast<Uint64>(pacer.VsyncStepMs() / msPerCount) : plainStep;
        if (!app.FrameTimerEnabled()) {
            SDL_WaitEventTimeout(nullptr, 10);
            next = SDL_GetPerformanceCounter() + step;
            continue;
        }
        if (now >= next) {
            if (now - next > step / 2) next = now;
            pacer.BeginFrame(static_cast<double>(next) * msPerCount, static_cast<double>(step) * msPerCount);
            next += step;
            app.FrameTick();
            if (pacer.Vsync()) {
                const double start = pacer.NextVsyncStartMs();
                const Uint64 after = SDL_GetPerformanceCounter();
                if (start > 0) {
                    const auto at = static_cast<Uint64>(start / msPerCount);
                    if (at > after && at < after + 2 * step) next = at;
                }
            }
            if (!padsOpen) {
                padsOpen = true;
                OpenGamePads(app);
            }
            continue;
        }
        const double remainingMs = static_cast<double>(next - now) * 1000.0 / static_cast<double>(freq);
        if (remainingMs > 2.0) {
            SDL_WaitEventTimeout(nullptr, static_cast<int>(remainingMs) - 1);
        } else {
            std::this_thread::sleep_for(std::chrono::microseconds(static_cast<long long>(remainingMs * 1000.0)));
        }
    }
    SDL_StopTextInput();
    return 0;
}
