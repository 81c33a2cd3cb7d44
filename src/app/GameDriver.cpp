/*
 * Runs the game in one of two ways: headless, where TGameDriver feeds scripted events to a form
 * frame by frame, or in a window, where RunWindowLoop drives the form. RunGame prepares both: it
 * finds the content, settles on a save folder and locks it before a form is built. For --record a
 * TInputRecorder stands between the window loop and the form and writes down the input as it
 * passes. Recorder and headless loop number frames alike, an event numbered N coming before frame
 * N, and both paths seed the random source before building the form; a replay depends on both
 * rules.
 */
#include "app/GameDriver.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "core/FatalError.h"
#include "core/NavKeys.h"
#include "core/RandomSource.h"
#include "platform/MessageBox.h"
#include "platform/QuitSignals.h"
#include "platform/SingleInstance.h"
#include "platform/WindowPlacement.h"
#include "play/MonsterBossClass.h"
#include "progress/GameOptionsClass.h"
#include "render/OmegaScreenClass.h"
#include "render/PictureFile.h"
#include "render/SdlCanvas.h"

namespace {
// Looks in the form's own table of start scenes first, whose entries run code of their own, and
// after that among the plain scene names, which are just set. An entry in the table therefore wins
// over a scene of the same name. Callers skip the intro first.
bool OpenStartScene(TFormMain& form, const std::string& name, std::string& error) {
    auto it = form.StartScenes.find(name);
    if (it != form.StartScenes.end()) {
        it->second();
        return true;
    }
    for (int i = 0; i < GameSceneCount; ++i) {
        const auto s = static_cast<TGameSceneValues>(i);
        if (name == GameSceneName(s)) {
            form.SetScene(s);
            return true;
        }
    }
    error = "unknown start scene " + name;
    return false;
}
}  // namespace

TGameDriver::TGameDriver(TDriverSetup setup) : FSetup(std::move(setup)) {}

TGameDriver::~TGameDriver() = default;

// Builds the form and brings it to the requested start. It has to succeed before the other methods
// are used, since they reach through FForm without checking it. False comes with a reason in
// error; the form exists by then but is not at the requested place.
bool TGameDriver::Start(std::string& error) {
    // Comes before the form is built, so that random numbers drawn during its creation follow the
    // seed too.
    Randomize(FSetup.Seed);
    TFormConfig config;
    BuildFolderTable(config.Folders, FSetup.ContentDir);
    SetSaveFolders(config.Folders, FSetup.SaveDir);
    config.Headless = true;
    config.WindowedOnly = FSetup.WindowedOnly;
    config.NoSound = true;
    config.IsNewerWindows = FSetup.IsNewerWindows;
    // A setup without a dialog gets one that answers false at once, so nothing waits for a user.
    config.StartupDialog = FSetup.StartupDialog ? FSetup.StartupDialog : TStartupDialog([] { return false; });
    // Messages go to stderr, where a run without a window can still show them.
    config.Message = [](const std::string& caption, const std::string& text) {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    };
    // Real drawing is chosen when pixels are wanted, as RunHeadless does when screenshots were
    // asked for.
    if (FSetup.Pixels) config.Backend = std::make_unique<TSdlCanvas>(TSdlCanvasMode::Offscreen, "Quintavo");
    else config.Backend = std::make_unique<TNullCanvas>();
    FForm = std::make_unique<TFormMain>(std::move(config));
    FForm->FormCreate();
    if (FSetup.HasStartLevel) {
        FForm->SkipIntro();
        // Zeroed so that the comparison below shows whether this call started the level. The
        // command line allows numbers from 1 up, so 0 cannot match by chance.
        FForm->CurrentIsland = FForm->CurrentLevel = 0;
        FForm->StartLevel(FSetup.StartIsland, FSetup.StartLevel);
        // A level that starts becomes the current one; one that cannot be read leaves none.
        if (FForm->CurrentIsland != FSetup.StartIsland || FForm->CurrentLevel != FSetup.StartLevel) {
            error = "level " + std::to_string(FSetup.StartIsland) + "-" + std::to_string(FSetup.StartLevel) +
                    " could not be started";
            return false;
        }
    } else if (!FSetup.StartScene.empty()) {
        FForm->SkipIntro();
        if (!OpenStartScene(*FForm, FSetup.StartScene, error)) return false;
    }
    return true;
}

// The tick is counted even while the form's frame timer is off; the frame itself is then left out.
void TGameDriver::Tick() {
    ++FTick;
    if (FForm->FrameTimerEnabled()) FForm->FrameTick();
}

// Move, press and release reach the form within one tick, with no frame between them. A script
// that needs frames in between uses press and release on separate ticks.
void TGameDriver::Click(int x, int y, TMouseButton b) {
    Move(x, y);
    Press(x, y, b);
    Release(x, y, b);
}

// The names are those ParseInputScript lets through. A single character is passed on as typed; a
// longer name that matches nothing here does nothing.
void TGameDriver::Key(const std::string& name) {
    if (name == "CLOSE") {
        // Asks as a window's close button would, so the form may refuse and the run goes on.
        if (FForm->FormCloseQuery()) FForm->Terminate();
        return;
    }
    if (name == "ESC") FForm->FormKeyPress(KeyEscape);
    else if (name == "SPACE") FForm->FormKeyPress(' ');
    else if (name == "RETURN") FForm->FormKeyPress(KeyReturn);
    else if (name == "BACKSPACE") FForm->FormKeyPress(KeyBackspace);
    else if (name == "UP") FForm->FormNavKey(TNavKey::Up);
    else if (name == "DOWN") FForm->FormNavKey(TNavKey::Down);
    else if (name == "LEFT") FForm->FormNavKey(TNavKey::Left);
    else if (name == "RIGHT") FForm->FormNavKey(TNavKey::Right);
    else if (name == "TAB") FForm->FormNavKey(TNavKey::Next);
    else if (name == "SHIFT+TAB") FForm->FormNavKey(TNavKey::Prev);
    else if (name == "F11") FForm->FormNavKey(TNavKey::FullScreen);
    else if (name == "F12") FForm->FormNavKey(TNavKey::Screenshot);
    else if (name.size() == 1) FForm->FormKeyPress(name[0]);
}

// Splits the text ParseInputScript built: "hold a" becomes the action "hold" and the button "a".
void TGameDriver::Pad(const std::string& action, double x, double y) {
    const std::size_t space = action.find(' ');
    // Without a blank, as in "connect", space is npos and substr takes the whole text.
    const std::string what = action.substr(0, space);
    const std::string button = space == std::string::npos ? std::string() : action.substr(space + 1);
    if (what == "axis") {
        FForm->FormPadAxis(x, y);
    } else if (what == "connect" || what == "disconnect") {
        FForm->FormPadConnected("Test Pad", what == "connect");
    } else if (what == "hold") {
        FForm->FormPadButton(button, true);
    } else if (what == "release") {
        FForm->FormPadButton(button, false);
    } else {
        // What remains is "tap NAME": down and up within the same tick.
        FForm->FormPadButton(button, true);
        FForm->FormPadButton(button, false);
    }
}

// Each character is one key press, all within the same tick.
void TGameDriver::Type(const std::string& text) {
    for (char c : text) FForm->FormKeyPress(c);
}

// Finds the button by name among the form's last visible controls and clicks its middle, so
// scripts need no coordinates: edges at 100 and 180 give x 140. False when no enabled button has
// that name.
bool TGameDriver::ClickButton(const std::string& name) {
    const TVisibleControl* b = FForm->LastVisibleControls.FindEnabledButton(name);
    if (!b) return false;
    const int x = (b->Rect.Left + b->Rect.Right) / 2;
    const int y = (b->Rect.Top + b->Rect.Bottom) / 2;
    Click(x, y);
    return true;
}

// Presses and releases first move the pointer to their point, so a script need not write a move
// line before them.
void TGameDriver::Apply(const TInputEvent& e) {
    using K = TInputEvent::Kind;
    switch (e.What) {
    case K::Click: Click(e.X, e.Y); break;
    case K::RClick: Click(e.X, e.Y, TMouseButton::mbRight); break;
    case K::Press: Move(e.X, e.Y); Press(e.X, e.Y); break;
    case K::Move: Move(e.X, e.Y); break;
    case K::Release: Move(e.X, e.Y); Release(e.X, e.Y); break;
    case K::RPress: Move(e.X, e.Y); Press(e.X, e.Y, TMouseButton::mbRight); break;
    case K::RRelease: Move(e.X, e.Y); Release(e.X, e.Y, TMouseButton::mbRight); break;
    case K::Key: Key(e.Text); break;
    case K::Type: Type(e.Text); break;
    case K::Pad: Pad(e.Text, e.AxisX, e.AxisY); break;
    case K::Button:
        // A missing button is reported with its script line, but the run goes on and its exit code
        // is not changed.
        if (!ClickButton(e.Text))
            std::fprintf(stderr, "input line %d: no visible, enabled button %s at tick %lld\n", e.Line, e.Text.c_str(),
                         e.Tick);
        break;
    }
}

// False both when the canvas cannot be read and when the PNG cannot be written.
bool TGameDriver::Screenshot(const std::string& pngFile) {
    TPicture pic;
    if (!FForm->OmegaScreen1->ReadCanvas(pic)) return false;
    return SavePicturePng(pic, pngFile);
}

// Ends the game without asking FormCloseQuery, unlike the CLOSE key.
void TGameDriver::Close() { FForm->Terminate(); }

// ---- the program ------------------------------------------------------------------------------

namespace {
// A window needs a display server, unless SDL was told which video driver to use.
bool DisplayAvailable() {
    // A variable that is set but empty counts as not set.
    for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* v = std::getenv(var);
        if (v && *v) return true;
    }
    return false;
}

// A window game's input as the harness takes it (--record): every event the form is handed,
// numbered by the frame it comes before, and at the end the seed, the start and the frame
// count in "#! " lines. The window loop drives the recorder, which hands everything on.
class TInputRecorder : public IAppEvents {
public:
    // The form is held by reference and must outlive the recorder.
    TInputRecorder(TFormMain& form, const std::string& file) : F(form), FOut(file, std::ios::binary) {
        FOut << "# A game recorded by quintavo --record; play it again with: quintavo --replay FILE\n";
    }
    bool Ok() const { return static_cast<bool>(FOut); }
    // The seed and the start, then the end: false when the file could not be written.
    bool Finish(std::uint64_t seed, const TLaunchOptions& o) {
        // These lines come last because the frame count is known only now; ParseReplayHeader finds
        // them anywhere in the file.
        FOut << "#! seed " << seed << '\n';
        if (o.HasStartLevel) FOut << "#! start-level " << o.StartIsland << '-' << o.StartLevel << '\n';
        else if (!o.StartScene.empty()) FOut << "#! start-scene " << o.StartScene << '\n';
        FOut << "#! ticks " << FFrames << '\n';
        // Closing writes out what is still buffered, so a full disk may show up only here. The
        // result is read after it.
        FOut.close();
        return !FOut.fail();
    }

    void FrameTick() override {
        // Counted before the form's frame runs, so input arriving afterwards is numbered for the
        // next one. After 9 frames an event is written with 10, and a replay applies it just
        // before frame 10.
        ++FFrames;
        F.FrameTick();
        // Taken after each frame because the recorder cannot know which one will be the last.
        FLastState = F.StateJson(FFrames).Dump();
    }
    // The state after the last frame, as --replay FILE --state-at TICKS:... writes it.
    const std::string& LastState() const { return FLastState; }
    bool FrameTimerEnabled() const override { return F.FrameTimerEnabled(); }
    void AdvanceWindowTimers(int ms) override { F.AdvanceWindowTimers(ms); }
    void MouseMove(int x, int y) override {
        // Written before the form handles it, here and in the other input methods, so input that
        // ends the game is in the file too.
        Line("move", x, y);
        F.MouseMove(x, y);
    }
    void MouseDown(int x, int y, TMouseButton b) override {
        // The script has no word for the middle button, so it is passed on to the form but not
        // recorded.
        if (b != TMouseButton::mbMiddle) Line(b == TMouseButton::mbRight ? "rpress" : "press", x, y);
        F.MouseDown(x, y, b);
    }
    void MouseUp(int x, int y, TMouseButton b) override {
        if (b != TMouseButton::mbMiddle) Line(b == TMouseButton::mbRight ? "rrelease" : "release", x, y);
        F.MouseUp(x, y, b);
    }
    void KeyPress(char key) override {
        // Blank and control keys need names, because a script line is split at blanks. A '#' would
        // start a comment, so a note is left in its place. Other characters outside the printable
        // ASCII range are not recorded; the form receives the key in every case.
        const char* name = key == KeyEscape ? "ESC" : key == ' ' ? "SPACE" : key == KeyReturn ? "RETURN"
                         : key == KeyBackspace ? "BACKSPACE" : nullptr;
        if (name) Key(name);
        else if (key == '#') FOut << "# " << Next() << " a '#' typed here cannot be replayed\n";
        else if (key > ' ' && key < 127) Key(std::string(1, key));
        F.KeyPress(key);
    }
    void NavKey(TNavKey k) override {
        const char* name = k == TNavKey::Up ? "UP" : k == TNavKey::Down ? "DOWN" : k == TNavKey::Left ? "LEFT"
                         : k == TNavKey::Right ? "RIGHT" : k == TNavKey::Next ? "TAB" : k == TNavKey::Prev ? "SHIFT+TAB"
                         : k == TNavKey::FullScreen ? "F11" : k == TNavKey::Screenshot ? "F12" : nullptr;
        if (name) Key(name);
        F.NavKey(k);
    }
    void PadButton(const std::string& name, bool down) override {
        FOut << Next() << " pad " << (down ? "hold " : "release ") << name << '\n';
        F.PadButton(name, down);
    }
    void PadAxis(double x, double y) override {
        FOut << Next() << " pad axis " << x << ' ' << y << '\n';
        F.PadAxis(x, y);
    }
    void PadConnected(const std::string& name, bool connected) override {
        // The pad's name is not written, as the script has no field for it; TGameDriver::Pad
        // connects one called "Test Pad".
        FOut << Next() << " pad " << (connected ? "connect" : "disconnect") << '\n';
        F.PadConnected(name, connected);
    }
    std::vector<std::string> PadMappingFiles() const override { return F.PadMappingFiles(); }
    bool CloseQuery() override {
        // Recorded whatever the answer is; in a replay the form is asked again and decides for
        // itself.
        Key("CLOSE");
        return F.CloseQuery();
    }
    void AppDeactivate() override { F.AppDeactivate(); }
    void AppActivate() override { F.AppActivate(); }
    void AppRestore() override { F.AppRestore(); }
    void WindowResized() override { F.WindowResized(); }
    bool Terminated() const override { return F.Terminated(); }

private:
    long long Next() const { return FFrames + 1; }  // the frame the event comes before
    void Line(const char* verb, int x, int y) { FOut << Next() << ' ' << verb << ' ' << x << ' ' << y << '\n'; }
    void Key(const std::string& name) { FOut << Next() << " key " << name << '\n'; }
    TFormMain& F;
    std::ofstream FOut;
    long long FFrames = 0;
    // Empty until the first frame has run.
    std::string FLastState;
};

// Takes the options by value because a replay overwrites its copy. Returns 2 when the input or the
// request cannot be used, 1 when the level does not start or something could not be written, and 0
// otherwise.
int RunHeadless(TLaunchOptions o, const std::string& contentRoot, const std::string& saveDir) {
    std::vector<TInputEvent> events;
    if (!o.ReplayFile.empty()) {
        // A recorded game: its seed, its start and its length; the rest is its input.
        std::ifstream in(o.ReplayFile, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        std::string error;
        TReplayHeader h;
        // A file that did not open leaves error empty, which picks the general message below.
        if (!in || !ParseReplayHeader(ss.str(), h, error)) {
            std::fprintf(stderr, "quintavo: %s: %s\n", o.ReplayFile.c_str(),
                         error.empty() ? "cannot read the recorded game" : error.c_str());
            return 2;
        }
        o.HasSeed = true;
        o.Seed = h.Seed;
        o.StartScene = h.StartScene;
        o.HasStartLevel = h.HasStartLevel;
        o.StartIsland = h.StartIsland;
        o.StartLevel = h.StartLevel;
        // An explicit --ticks wins over the recorded length, so a replay can be stopped early or
        // run on.
        if (o.Ticks < 0) o.Ticks = h.Ticks;
        // The same file is read again as a script; its "#! " lines count as comments there.
        o.InputFile = o.ReplayFile;
    }
    if (!o.InputFile.empty()) {
        std::error_code ec;
        std::ifstream in(o.InputFile, std::ios::binary);
        // A folder opens as a stream too, and reads as nothing.
        if (!std::filesystem::is_regular_file(o.InputFile, ec) || !in) {
            std::fprintf(stderr, "quintavo: cannot read the input file %s\n", o.InputFile.c_str());
            return 2;
        }
        std::stringstream ss;
        ss << in.rdbuf();
        std::string error;
        if (!ParseInputScript(ss.str(), events, error)) {
            std::fprintf(stderr, "quintavo: %s\n", error.c_str());
            return 2;
        }
    }
    // Holds pointers into events, so that vector must not change from here on. A multimap keeps
    // equal keys in the order they were added, which keeps the script's order within a tick. The
    // loop starts at 1, so events at tick 0 are moved there.
    std::multimap<long long, const TInputEvent*> byTick;
    for (const TInputEvent& e : events) byTick.emplace(e.Tick < 1 ? 1 : e.Tick, &e);

    TDriverSetup setup;
    setup.ContentDir = contentRoot;
    setup.SaveDir = saveDir;
    // A fixed seed, not the clock, makes runs without --seed repeat.
    setup.Seed = o.HasSeed ? o.Seed : 1;
    setup.Pixels = !o.Screenshots.empty();
    setup.WindowedOnly = o.Windowed;
    setup.StartScene = o.StartScene;
    setup.HasStartLevel = o.HasStartLevel;
    setup.StartIsland = o.StartIsland;
    setup.StartLevel = o.StartLevel;
    TGameDriver driver(setup);
    std::string error;
    if (!driver.Start(error)) {
        // A level that cannot be played is not a usage error.
        if (o.HasStartLevel) {
            std::fprintf(stderr, "quintavo: %s\n", error.c_str());
            return 1;
        }
        std::fprintf(stderr, "quintavo: %s\n%s", error.c_str(), UsageText().c_str());
        return 2;
    }
    int failures = 0;
    // Comes after Start, since the events are wired while the form is built. A table that cannot
    // be written is counted and the run goes on.
    if (!o.WiringFile.empty()) {
        std::ofstream out(o.WiringFile, std::ios::binary);
        for (const std::string& line : driver.Form().WiringTable()) out << line << '\n';
        if (!out) {
            std::fprintf(stderr, "quintavo: cannot write the wiring table %s\n", o.WiringFile.c_str());
            ++failures;
        }
    }
    // Each round applies the events of tick t, runs the frame, then writes the pictures and states
    // for t. With events at 5, 5 and 7, round 5 applies two, round 6 none and round 7 one. A close
    // or an end signal stops the loop before its full length.
    for (long long t = 1; t <= o.Ticks && !driver.Closed() && !QuitSignalled(); ++t) {
        auto range = byTick.equal_range(t);
        for (auto it = range.first; it != range.second && !driver.Closed(); ++it) driver.Apply(*it->second);
        // An event that closed the game leaves no frame to run, and so nothing to capture for this
        // tick.
        if (driver.Closed()) break;
        driver.Tick();
        for (const auto& [tick, file] : o.Screenshots)
            if (tick == t && !driver.Screenshot(file)) {
                std::fprintf(stderr, "quintavo: cannot write the screenshot %s\n", file.c_str());
                ++failures;
            }
        for (const auto& [tick, file] : o.States)
            if (tick == t) {
                std::ofstream out(file, std::ios::binary);
                out << driver.State().Dump();
                if (!out) {
                    std::fprintf(stderr, "quintavo: cannot write the state %s\n", file.c_str());
                    ++failures;
                }
            }
    }
    driver.Close();
    // Data that could not be written is a failed run (the reasons went to stderr).
    if (driver.Form().Saves.AnyFailing()) ++failures;
    // However many writes failed, the exit code is 1.
    return failures ? 1 : 0;
}

// The window opens at its remembered size, or fitted to the desktop on the first start, and in
// full screen only when the player left it so (or --fullscreen asks).
void PlaceWindow(TFormMain& form, const std::string& file, bool forceFullScreen) {
    TWindowPlacement remembered;
    // A missing path and a file that cannot be loaded are treated alike, as a first start.
    const bool known = !file.empty() && LoadWindowPlacement(file, remembered);
    ICanvasBackend* b = form.OmegaScreen1->Backend();
    if (!b) return;
    int aw = 0, ah = 0, w = 0, h = 0;
    // When the desktop's size is unknown both measures are passed as 0, not as whatever a failed
    // call left.
    if (!b->DesktopArea(aw, ah)) aw = ah = 0;
    ChooseWindowSize(known ? &remembered : nullptr, aw, ah, w, h);
    b->SetWindowedSize(w, h);
    // Without --fullscreen the remembered choice replaces the option, and a first start sets it to
    // false. With it the option is left as it is.
    if (!forceFullScreen) form.GameOptions->FullScreen = known && remembered.FullScreen;
}

// Called before FormClose, while the window can still be asked for its size. Failing to save is
// just reported and does not change the exit code.
void RememberWindow(TFormMain& form, const std::string& file) {
    ICanvasBackend* b = form.OmegaScreen1->Backend();
    TWindowPlacement p;
    if (file.empty() || !b || !b->WindowedSize(p.Width, p.Height)) return;
    p.FullScreen = form.GameOptions->FullScreen;
    std::string error;
    if (!SaveWindowPlacement(file, p, error))
        std::fprintf(stderr, "quintavo: the window's size is not remembered: %s\n", error.c_str());
}

int RunWindow(const TLaunchOptions& o, const std::string& contentRoot, const std::string& saveDir) {
    // Seeded before the form is built, as in TGameDriver::Start; without --seed the clock makes
    // each game different.
    Randomize(o.HasSeed ? o.Seed
                        : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    TFormConfig config;
    BuildFolderTable(config.Folders, contentRoot);
    SetSaveFolders(config.Folders, saveDir);
    config.WindowedOnly = o.Windowed;
    config.ForceFullScreen = o.FullScreen;
    config.NoSound = o.NoSound;
    // RunGame has already tested the folder and chosen saveDir, so the form need not repeat the
    // check.
    config.SaveFolderChecked = true;
    config.Backend = std::make_unique<TSdlCanvas>(TSdlCanvasMode::Window, "Quintavo");
    TFormMain form(std::move(config));
    form.FormCreate();
    const std::string placementFile = DefaultWindowPlacementFile();
    PlaceWindow(form, placementFile, o.FullScreen);
    std::string error;
    if (o.HasStartLevel) {
        form.SkipIntro();
        // The same test as in TGameDriver::Start: 0 cannot equal a requested level, so a match
        // shows that it started.
        form.CurrentIsland = form.CurrentLevel = 0;
        form.StartLevel(o.StartIsland, o.StartLevel);
        if (form.CurrentIsland != o.StartIsland || form.CurrentLevel != o.StartLevel) {
            std::fprintf(stderr, "quintavo: level %d-%d could not be started\n", o.StartIsland, o.StartLevel);
            return 1;
        }
    } else if (!o.StartScene.empty()) {
        form.SkipIntro();
        if (!OpenStartScene(form, o.StartScene, error)) {
            std::fprintf(stderr, "quintavo: %s\n%s", error.c_str(), UsageText().c_str());
            return 2;
        }
    }
    int code = 0;
    if (!o.RecordFile.empty()) {
        // Made after the start level or scene has been opened: those steps are not input, and
        // Finish writes them as header lines for the replay to repeat.
        TInputRecorder recorder(form, o.RecordFile);
        if (!recorder.Ok()) {
            std::fprintf(stderr, "quintavo: cannot write the recording %s\n", o.RecordFile.c_str());
            return 1;
        }
        code = RunWindowLoop(recorder);
        // For a recording "game.txt" this is "game.txt.state.json", to be compared with the state
        // a replay writes after its last tick.
        std::ofstream state(o.RecordFile + ".state.json", std::ios::binary);
        state << recorder.LastState();
        // The seed is asked from the random source and not taken from the options, since without
        // --seed the clock chose it. Finish stands first in the condition, so the recording is
        // completed even when the state file failed.
        if (!recorder.Finish(RandomSeed(), o) || !state) {
            std::fprintf(stderr, "quintavo: the recording %s could not be written\n", o.RecordFile.c_str());
            code = 1;
        }
    } else {
        code = RunWindowLoop(form);
    }
    if (QuitSignalled())
        std::fprintf(stderr, "quintavo: ended by signal %d; everything is saved\n", QuitSignalNumber());
    RememberWindow(form, placementFile);
    form.FormClose();
    return code;
}
}  // namespace

// Goes from the cheapest check to the dearest and returns the program's exit code. Content
// problems are thrown as TFatalError and shown by the handlers at the end, so they share one way
// out.
int RunGame(const TLaunchOptions& o) {
    // Set first, so that errors from the steps below already take the right way out.
    SetMessageBoxesHeadless(o.Headless);
    // The game answers the end signals itself (SDL would turn them into a close request that
    // a logout cannot answer).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Done, like the hint above, before video starts, because SDL looks at the hint while it
    // starts up.
    InstallQuitSignals();
    if (!o.Headless && !DisplayAvailable()) {
        std::fprintf(stderr,
                     "quintavo: no display to open the game's window on (neither DISPLAY nor WAYLAND_DISPLAY "
                     "is set). Start it from a desktop session, or use --headless.\n");
        return 1;
    }
    try {
        const std::string root = FindContentRoot(ExecutableFolder(), o.ContentDir);
        if (root.empty())
            throw TFatalError("Error", "The game's content folders were not found" +
                                           (o.ContentDir.empty() ? std::string(" beside the program")
                                                                 : " in " + o.ContentDir) +
                                           ". Please reinstall the game.");
        // Serves the checks here and carries the chosen save folder; the run functions build their
        // own table from root.
        TFolderTable probe;
        BuildFolderTable(probe, root);
        const std::string missing = MissingContentFolder(probe);
        if (!missing.empty())
            throw TFatalError("Error", "The game's pictures are missing (no folder " + missing +
                                           "). Please reinstall the game.");
        const std::string picture = MissingStartupPicture(probe);
        if (!picture.empty())
            throw TFatalError("Error", "A picture of the game is missing: " + picture + ". Please reinstall the game.");
        SetSaveFolders(probe, o.SaveDir);
        std::string folderError;
        int saveError = 0;
        // Captures by reference, because its results, probe.SaveFolder, saveError and folderError,
        // are read after it has run, in a window game on another thread.
        auto checkSaveFolder = [&] {
            EnsureSaveFolders(probe, [&folderError](const std::string&, const std::string& t) {
                // Keeps the first message, since later ones may just follow from it.
                if (folderError.empty()) folderError = t;
            });
            // The lock goes where the game will save: the folder itself or its numbered
            // fallback. One check of the folder (each writes and flushes a file): the form
            // takes the folder as chosen here.
            probe.SaveFolder = ChooseWritableSaveFolder(probe.SaveFolder, &saveError);
        };
        // A window game checks its save folder while SDL's video starts (the display
        // connection), and decodes the first logos meanwhile.
        std::unique_ptr<TWindowVideoHold> video;
        if (o.Headless) {
            checkSaveFolder();
        } else {
            // Owned outside this branch, so the hold lasts until RunWindow has returned.
            video = std::make_unique<TWindowVideoHold>();
            // Reads probe before the thread starts. From then until the join, probe, saveError and
            // folderError belong to the thread and must not be touched here.
            StartDecodingLogos(probe.LogoFolder);
            std::thread check(checkSaveFolder);
            try {
                video->Start();
            } catch (...) {
                // Destroying a thread that has not been joined ends the program, so it is joined
                // before the exception goes on.
                check.join();
                throw;
            }
            check.join();
        }
        const std::string problem = saveError ? SaveFolderProblem(probe.SaveFolder) : std::string();
        if (!problem.empty()) {
            // A message from creating the folders is shown as extra detail; without a problem in
            // the folder finally chosen it does not stop the game.
            ShowMessageBox("Error", folderError.empty() ? problem : folderError + "\n" + problem);
            return 1;
        }
        // Lives until the run below has returned, so the save folder stays locked for the whole
        // game, closing included.
        TSingleInstanceLock lock;
        if (!lock.Acquire(probe.SaveFolder)) {
            // Tells a second copy of the game apart from a lock that failed for a system reason,
            // whose error text is shown instead.
            if (lock.HeldByAnother()) ShowMessageBox("Message", "Application is already running.");
            else
                ShowMessageBox("Error", "The game cannot lock its save folder " + probe.SaveFolder + ": " +
                                            std::strerror(lock.Error()) + ".");
            return 1;
        }
        return o.Headless ? RunHeadless(o, root, probe.SaveFolder) : RunWindow(o, root, probe.SaveFolder);
    } catch (const TFatalError& e) {
        // This type brings its own caption for the box; other exceptions get a plain "Error".
        ShowMessageBox(e.Caption, e.what());
        return 1;
    } catch (const std::exception& e) {
        ShowMessageBox("Error", e.what());
        return 1;
    }
}
