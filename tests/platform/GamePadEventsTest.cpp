// A game pad as the window loop sees it: SDL's virtual game controller is plugged in, its
// buttons and stick used, and pulled out again; the app hears each by SDL's button names.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/WindowLoop.h"

namespace {

// Turns the pad callbacks into short texts in Heard, so that a test can look for the ones it
// expects. The overrides with empty or fixed answers play no part in the checks; CloseQuery and
// Terminated stay false, so the recorder never reports the app as ended.
struct TPadRecorder : IAppEvents {
    std::vector<std::string> Heard;
    void FrameTick() override {}
    bool FrameTimerEnabled() const override { return false; }
    void AdvanceWindowTimers(int) override {}
    void MouseMove(int, int) override {}
    void MouseDown(int, int, TMouseButton) override {}
    void MouseUp(int, int, TMouseButton) override {}
    void KeyPress(char) override {}
    bool CloseQuery() override { return false; }
    void AppDeactivate() override {}
    void AppActivate() override {}
    void AppRestore() override {}
    bool Terminated() const override { return false; }
    void PadButton(const std::string& name, bool down) override { Heard.push_back(name + (down ? " down" : " up")); }
    void PadAxis(double x, double y) override {
        // Full deflection passes 0.9 with room for how the raw value is scaled, while the centre
        // needs both axes at exactly zero.
        if (y > 0.9) Heard.push_back("stick down");
        if (x == 0 && y == 0) Heard.push_back("stick centre");
    }
    void PadConnected(const std::string&, bool connected) override {
        Heard.push_back(connected ? "connected" : "disconnected");
    }
};

// Looks for membership alone: order and repeats are not checked, so extra events do no harm.
bool Heard(const TPadRecorder& r, const std::string& what) {
    return std::find(r.Heard.begin(), r.Heard.end(), what) != r.Heard.end();
}

}  // namespace

TEST(GamePadEvents, APadPluggedInIsHeardByButtonNameAndUnpluggedAgain) {
    // Without SDL's controller support the test is skipped, not failed.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) GTEST_SKIP() << SDL_GetError();
    TPadRecorder app;
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    PumpWindowEvents(app);
    EXPECT_TRUE(Heard(app, "connected"));
    // Attaching gives a device index; setting buttons and axes needs the opened joystick.
    SDL_Joystick* joy = SDL_JoystickOpen(index);
    ASSERT_NE(joy, nullptr) << SDL_GetError();
    for (int b : {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_DPAD_UP}) {
        SDL_JoystickSetVirtualButton(joy, b, 1);
        // SDL takes the set value into its state and event queue at the update, so it must come
        // before the pump. Press and release go through separate rounds and so arrive as two
        // changes.
        SDL_JoystickUpdate();
        PumpWindowEvents(app);
        SDL_JoystickSetVirtualButton(joy, b, 0);
        SDL_JoystickUpdate();
        PumpWindowEvents(app);
    }
    SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_LEFTY, 32767);
    SDL_JoystickUpdate();
    PumpWindowEvents(app);
    SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_LEFTY, 0);
    SDL_JoystickUpdate();
    PumpWindowEvents(app);
    for (const char* want : {"a down", "a up", "dpup down", "dpup up", "stick down", "stick centre"})
        EXPECT_TRUE(Heard(app, want)) << want;
    SDL_JoystickClose(joy);
    SDL_JoystickDetachVirtual(index);
    PumpWindowEvents(app);
    EXPECT_TRUE(Heard(app, "disconnected"));
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}
