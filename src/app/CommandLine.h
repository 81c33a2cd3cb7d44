#pragma once
// The command line of the game and the harness's input scripts.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct TLaunchOptions {
    bool Windowed = false;
    bool FullScreen = false;
    bool Headless = false;
    bool NoSound = false;
    bool Version = false;
    bool Help = false;
    bool HasSeed = false;
    std::uint64_t Seed = 0;
    std::string SaveDir;
    std::string ContentDir;
    std::string InputFile;
    std::string StartScene;
    std::string WiringFile;  // --wiring: the table of events and their subscribers
    std::string RecordFile;  // --record: the window game's seed, options and input, for --replay
    std::string ReplayFile;  // --replay: plays a recorded game headless
    long long Ticks = -1;
    std::vector<std::pair<long long, std::string>> Screenshots;  // after tick, PNG file
    std::vector<std::pair<long long, std::string>> States;       // after tick, JSON file
    bool HasStartLevel = false;
    int StartIsland = 0;
    int StartLevel = 0;
};

// False with a reason when the command line is not understood.
bool ParseCommandLine(const std::vector<std::string>& args, TLaunchOptions& out, std::string& error);
std::string UsageText();
// Every option with a line about what it does (--help).
std::string HelpText();

// The options the command line knows, for --help: the name, its value ("" for none) and what
// it does. Options that take a value accept it as the next argument or as --name=value.
struct TOptionHelp {
    const char* Name;
    const char* Value;
    const char* Text;
};
const std::vector<TOptionHelp>& OptionHelp();

struct TInputEvent {
    enum class Kind : std::uint8_t { Click, RClick, Press, Move, Release, RPress, RRelease, Key, Type, Button, Pad };
    long long Tick = 0;
    Kind What = Kind::Click;
    int X = 0, Y = 0;
    std::string Text;  // key name, typed text, button picture name or pad action (below)
    // pad: Text is "tap NAME", "hold NAME", "release NAME", "axis" (AxisX, AxisY -1..1),
    // "connect" or "disconnect".
    double AxisX = 0, AxisY = 0;
    int Line = 0;
};

// One event per line: "TICK click X Y", "rclick", "press", "move", "release", "rpress",
// "rrelease" (the right button), "key NAME",
// "type TEXT", "button NAME", "pad BUTTON", "pad hold|release BUTTON", "pad axis X Y",
// "pad connect|disconnect"; '#' starts a comment. False with the line's reason on error.
bool ParseInputScript(const std::string& text, std::vector<TInputEvent>& out, std::string& error);

// What a recorded game (--record) says of itself in its "#! " lines: the seed, the start and
// the last tick. The rest of the file is an input script.
struct TReplayHeader {
    bool HasSeed = false;
    std::uint64_t Seed = 0;
    std::string StartScene;
    bool HasStartLevel = false;
    int StartIsland = 0, StartLevel = 0;
    long long Ticks = -1;
};
bool ParseReplayHeader(const std::string& text, TReplayHeader& out, std::string& error);
