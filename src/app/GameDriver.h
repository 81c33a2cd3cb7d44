#pragma once
// The headless driver: one game without a window or sound, ticked as fast as it goes, with
// input given by tick. The command line's --headless runs use it, and so do the scenario
// tests (create it with a content folder, a temporary save folder and a seed; tick; click;
// read the state).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/UMain.h"

struct TDriverSetup {
    std::string ContentDir;  // the content root (holding Images/, Levels/ ...)
    std::string SaveDir;     // the save folder
    std::uint64_t Seed = 1;
    bool Pixels = false;     // true: the offscreen renderer (screenshots); false: the null canvas
    bool WindowedOnly = false;
    TNewerSystemQuery IsNewerWindows;  // default: false
    TStartupDialog StartupDialog;      // default: "Run normally"
    std::string StartScene;            // "" or a --start-scene name
    bool HasStartLevel = false;
    int StartIsland = 0, StartLevel = 0;
};

class TGameDriver {
public:
    explicit TGameDriver(TDriverSetup setup);
    ~TGameDriver();

    // Creates the form (FormCreate) and opens the start scene or level when one was asked for.
    // Throws TFatalError as start-up does; false with a reason for an unknown start scene.
    bool Start(std::string& error);

    // Runs one frame tick (the window's frame timer, when it is on).
    void Tick();
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) Tick();
    }
    long long TickCount() const { return FTick; }

    void Move(int x, int y) { FForm->FormMouseMove(x, y); }
    void Press(int x, int y, TMouseButton b = TMouseButton::mbLeft) { FForm->FormMouseDown(x, y, b); }
    void Release(int x, int y, TMouseButton b = TMouseButton::mbLeft) { FForm->FormMouseUp(x, y, b); }
    void Click(int x, int y, TMouseButton b = TMouseButton::mbLeft);
    // ESC, SPACE, RETURN, BACKSPACE, CLOSE, UP, DOWN, LEFT, RIGHT, TAB, SHIFT+TAB, F11 (the screen-mode key), F12 or
    // one character.
    void Key(const std::string& name);
    // A game pad: "tap NAME", "hold NAME", "release NAME" (SDL's button names), "axis" with the
    // left stick's X and Y, "connect", "disconnect".
    void Pad(const std::string& action, double x = 0, double y = 0);
    void Type(const std::string& text);
    // Clicks the middle of the visible, enabled button with that picture name (as last drawn);
    // false when there is none.
    bool ClickButton(const std::string& name);
    void Apply(const TInputEvent& e);

    TJson State() { return FForm->StateJson(FTick); }
    bool Screenshot(const std::string& pngFile);
    // The orderly end (FormClose: the options and the progress are saved).
    void Close();
    bool Closed() const { return FForm->Terminated(); }

    TFormMain& Form() { return *FForm; }

private:
    TDriverSetup FSetup;
    std::unique_ptr<TFormMain> FForm;
    long long FTick = 0;
};

// The whole program: single instance, the form, then the window loop or the headless run.
// Returns the exit code; start-up failures show their message and give 1.
int RunGame(const TLaunchOptions& options);
