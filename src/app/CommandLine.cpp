/*
 * Turns text into the plain structures the program runs on: the command line into TLaunchOptions,
 * a harness script into TInputEvent entries, and the "#! " lines of a recorded game into a
 * TReplayHeader. The three parsers report alike, returning false with a reason in the error
 * string, and whatever they had filled in by then stays in the output. A recorded game goes
 * through two of them: ParseReplayHeader picks out the "#! " lines, which ParseInputScript drops
 * as comments. The help texts are not linked to the parser, so a new option has to be entered in
 * both.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace {
// Succeeds when the whole string is one decimal number that fits a long long. Empty text is turned
// away first, because strtoll would stop at its end mark at once and it would pass as 0. Base 10
// keeps leading zeros plain: "05" gives 5.
bool ParseInt(const std::string& s, long long& v) {
    if (s.empty()) return false;
    char* end = nullptr;
    // strtoll leaves errno alone on success, so an old error has to be cleared or it would look
    // like an overflow here.
    errno = 0;
    v = std::strtoll(s.c_str(), &end, 10);
    // A number out of range sets errno; for "12x" the end pointer stops at the x, and the text is
    // refused.
    return errno == 0 && end && *end == '\0';
}

// Splits at the first colon, so the file name may hold more of them: "300:a:b.png" gives tick 300
// and file "a:b.png".
bool ParseTickFile(const std::string& s, long long& tick, std::string& file) {
    const std::size_t colon = s.find(':');
    if (colon == std::string::npos) return false;
    file = s.substr(colon + 1);
    // The number is parsed before tick is compared, since a failed parse of an empty part leaves
    // tick unset.
    return ParseInt(s.substr(0, colon), tick) && tick >= 0 && !file.empty();
}
}  // namespace

// Ends with a line break, so callers print it right after their error message without adding one.
std::string UsageText() {
    return "usage: quintavo [--windowed | --fullscreen] [--seed N] [--save-dir DIR] [--content-dir DIR]\n"
           "                [--headless --ticks N [--input FILE] [--screenshot-at TICK:FILE.png]...\n"
           "                 [--state-at TICK:FILE.json]... [--wiring FILE]]\n"
           "                [--record FILE] [--replay FILE [--state-at ...] [--screenshot-at ...]]\n"
           "                [--start-level I-LL] [--start-scene NAME] [--nosound] [--version] [--help]\n";
}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<TOptionHelp>& OptionHelp() {
    static const std::vector<TOptionHelp> options = {
        {"--windowed", "", "never go full screen (the options' full-screen box is disabled)"},
        {"--fullscreen", "", "start in full screen whatever the options say"},
        {"--seed", "N", "seed the game's random source (otherwise the clock)"},
        {"--save-dir", "DIR", "keep the player data in DIR instead of the usual save folder"},
        {"--content-dir", "DIR", "read the game's content folders (Images/, Levels/, ...) from DIR"},
        {"--nosound", "", "play without sound"},
        {"--start-level", "I-LL", "skip the logos and the splash and play island I, level LL"},
        {"--start-scene", "NAME", "skip the logos and the splash and open a scene (gsMenu, map, garden, ...)"},
        {"--headless", "", "run without a window or sound, as fast as possible (needs --ticks)"},
        {"--ticks", "N", "headless: run N frames, then end"},
        {"--input", "FILE", "headless: input events, one a line (TICK click X Y, TICK key NAME, ...)"},
        {"--screenshot-at", "TICK:FILE.png", "headless: write the screen after that frame (repeatable)"},
        {"--state-at", "TICK:FILE.json", "headless: write the game's state after that frame (repeatable)"},
        {"--wiring", "FILE", "headless: write who answers which game event, in order"},
        {"--version", "", "print the version and end"},
        {"--help", "", "print this help and end (also -h)"},
    };
    return options;
}

std::string HelpText() {
    std::string out = "Quintavo, a match-3 puzzle game on five islands.\n\n" + UsageText() +
                      "\nOptions (a value may also follow an equals sign: --seed=7):\n";
    for (const TOptionHelp& h : OptionHelp()) {
        // An option without a value has "" here, not a null pointer; testing its first character
        // avoids a trailing blank.
        std::string left = std::string("  ") + h.Name + (*h.Value ? std::string(" ") + h.Value : std::string());
        // The descriptions start at column 32. "  --screenshot-at TICK:FILE.png" is 31 characters
        // and gets one blank; a left part of 32 or more gets two blanks instead, so it never runs
        // into its description.
        if (left.size() < 32) left.resize(32, ' ');
        else left += "  ";
        out += left + h.Text + "\n";
    }
    out += "\nIn the game: Alt+Enter or F11 switches between a window and full screen.\n"
           "Player data: $XDG_DATA_HOME/Quintavo/; the window's size: $XDG_CONFIG_HOME/Quintavo/window.cfg.\n";
    return out;
}

// Works in two stages: the loop takes the arguments from left to right and checks each by itself,
// then the checks after it look at combinations. A combination is therefore judged the same in
// whatever order the options came. When an option that takes a single value is repeated, the later
// value replaces the earlier one.
bool ParseCommandLine(const std::vector<std::string>& args, TLaunchOptions& o, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        // --name=value is --name value.
        std::string a = args[i];
        std::string inlineValue;
        bool hasInline = false;
        if (a.rfind("--", 0) == 0) {
            // The first equals sign splits, so a value may contain others: "--save-dir=/a=b" gives
            // the value "/a=b". The name is cut from a, which lets the comparisons and messages
            // below use the bare option.
            const std::size_t eq = a.find('=');
            if (eq != std::string::npos) {
                inlineValue = a.substr(eq + 1);
                a.resize(eq);
                hasInline = true;
            }
        }
        // Set by the value helper and looked at after the option is handled, to catch a value
        // given to a plain switch.
        bool valueTaken = false;
        // Fetches the option's value from after the equals sign, or else from the next argument.
        // It fills in the error itself, so callers just return false.
        auto value = [&](std::string& v) {
            valueTaken = true;
            if (hasInline) {
                // "--seed=" is an error and does not fall back to the next argument.
                if (inlineValue.empty()) {
                    error = a + " needs a value";
                    return false;
                }
                v = inlineValue;
                return true;
            }
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            // Moving i on uses up the argument, so the loop does not read it again as an option.
            // It is taken as it stands, even with leading dashes.
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--windowed") o.Windowed = true;
        else if (a == "--fullscreen") o.FullScreen = true;
        else if (a == "--headless") o.Headless = true;
        else if (a == "--nosound") o.NoSound = true;
        else if (a == "--version") o.Version = true;
        else if (a == "--help" || a == "-h") o.Help = true;
        else if (a == "--seed") {
            long long n;
            if (!value(v)) return false;
            // The sign is checked after the parse, so the conversion to an unsigned seed below
            // never meets a negative number.
            if (!ParseInt(v, n) || n < 0) {
                error = "--seed needs a number";
                return false;
            }
            o.HasSeed = true;
            o.Seed = static_cast<std::uint64_t>(n);
        } else if (a == "--save-dir") {
            if (!value(o.SaveDir)) return false;
        } else if (a == "--content-dir") {
            if (!value(o.ContentDir)) return false;
        } else if (a == "--input") {
            if (!value(o.InputFile)) return false;
        } else if (a == "--record") {
            if (!value(o.RecordFile)) return false;
        } else if (a == "--replay") {
            if (!value(o.ReplayFile)) return false;
            // A replay is a headless run. Setting this here lets --state-at and --screenshot-at
            // through the check below without a separate --headless.
            o.Headless = true;
        } else if (a == "--wiring") {
            if (!value(o.WiringFile)) return false;
        } else if (a == "--start-scene") {
            if (!value(o.StartScene)) return false;
        } else if (a == "--ticks") {
            if (!value(v)) return false;
            if (!ParseInt(v, o.Ticks) || o.Ticks < 0) {
                error = "--ticks needs a number";
                return false;
            }
        } else if (a == "--screenshot-at" || a == "--state-at") {
            if (!value(v)) return false;
            long long t;
            std::string file;
            if (!ParseTickFile(v, t, file)) {
                error = a + " needs TICK:FILE";
                return false;
            }
            (a == "--state-at" ? o.States : o.Screenshots).emplace_back(t, file);
        } else if (a == "--start-level") {
            if (!value(v)) return false;
            // For "1-05" the dash at index 1 gives island 1 and level 5. A leading dash leaves the
            // island part empty, which ParseInt refuses, and "1--5" gives level -5, which the
            // range refuses.
            const std::size_t dash = v.find('-');
            long long isl = 0, lev = 0;
            if (dash == std::string::npos || !ParseInt(v.substr(0, dash), isl) || !ParseInt(v.substr(dash + 1), lev) ||
                isl < 1 || isl > 99 || lev < 1 || lev > 99) {
                error = "--start-level needs ISLAND-LEVEL, for example 1-05";
                return false;
            }
            o.HasStartLevel = true;
            o.StartIsland = static_cast<int>(isl);
            o.StartLevel = static_cast<int>(lev);
        } else {
            error = "unknown option " + a;
            return false;
        }
        // Catches "--windowed=1": the switch matched, but nothing asked for the value.
        if (hasInline && !valueTaken) {
            error = a + " takes no value";
            return false;
        }
    }
    if (o.Windowed && o.FullScreen) {
        error = "--windowed and --fullscreen exclude each other";
        return false;
    }
    // Ticks starts at -1, so 0 or more means --ticks was given, and "--ticks 0" counts too.
    const bool headlessOnly = o.Ticks >= 0 || !o.InputFile.empty() || !o.Screenshots.empty() || !o.States.empty() ||
                              !o.WiringFile.empty();
    if (headlessOnly && !o.Headless) {
        error = "--ticks, --input, --screenshot-at, --state-at and --wiring need --headless";
        return false;
    }
    // This also refuses --record together with --replay, because --replay has set Headless.
    if (!o.RecordFile.empty() && o.Headless) {
        error = "--record records a game in the window (replay it with --replay)";
        return false;
    }
    // RunHeadless overwrites these options from the recorded file, so giving them here would have
    // no effect.
    if (!o.ReplayFile.empty() && (!o.InputFile.empty() || o.HasStartLevel || !o.StartScene.empty() || o.HasSeed)) {
        error = "--replay takes the seed, the start and the input from its file";
        return false;
    }
    // A headless run has no player to end it and needs a length; a replay may leave it out because
    // its header holds one.
    if (o.Headless && o.Ticks < 0 && o.ReplayFile.empty()) {
        error = "--headless needs --ticks N";
        return false;
    }
    return true;
}

// Reads line by line and appends to out in file order, which decides the order of events that
// share a tick. The first bad line ends the parse with its number in the error; events from the
// lines before it are already in out.
bool ParseInputScript(const std::string& text, std::vector<TInputEvent>& out, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        // The comment is cut before the words are read, so a '#' cannot appear in a typed text or
        // as a key name.
        const std::size_t hash = line.find('#');
        std::string body = hash == std::string::npos ? line : line.substr(0, hash);
        std::istringstream ls(body);
        std::string tickText, verb;
        if (!(ls >> tickText)) continue;  // blank or comment
        auto fail = [&](const std::string& why) {
            error = "input line " + std::to_string(lineNo) + ": " + why;
            return false;
        };
        TInputEvent e;
        // Kept so that a problem found while the event is played can still name its line.
        e.Line = lineNo;
        if (!ParseInt(tickText, e.Tick) || e.Tick < 0) return fail("a line starts with its tick number");
        if (!(ls >> verb)) return fail("an event is missing after the tick");
        using K = TInputEvent::Kind;
        if (verb == "click" || verb == "rclick" || verb == "press" || verb == "move" || verb == "release" ||
            verb == "rpress" || verb == "rrelease") {
            e.What = verb == "click" ? K::Click : verb == "rclick" ? K::RClick : verb == "press" ? K::Press
                   : verb == "move" ? K::Move : verb == "rpress" ? K::RPress : verb == "rrelease" ? K::RRelease
                   : K::Release;
            std::string xs, ys, extra;
            long long x, y;
            // The coordinates are read as words and then parsed whole, so "12x" is refused and not
            // read as 12 with something left over.
            if (!(ls >> xs >> ys) || !ParseInt(xs, x) || !ParseInt(ys, y)) return fail(verb + " needs X Y");
            if (ls >> extra) return fail("unexpected " + extra);
            // Far beyond any screen, and small enough for every distance the game works out.
            constexpr long long Reach = 10000;
            if (x < -Reach || x > Reach || y < -Reach || y > Reach)
                return fail(verb + " X Y must lie within -10000..10000");
            e.X = static_cast<int>(x);
            e.Y = static_cast<int>(y);
        } else if (verb == "key" || verb == "button") {
            e.What = verb == "key" ? K::Key : K::Button;
            std::string extra;
            if (!(ls >> e.Text)) return fail(verb + " needs a name");
            if (ls >> extra) return fail("unexpected " + extra);
            static const char* const named[] = {"ESC", "SPACE", "RETURN", "BACKSPACE", "CLOSE", "UP", "DOWN",
                                                "LEFT", "RIGHT", "TAB", "SHIFT+TAB", "F11", "F12"};
            // A single character stands for itself; a longer name must be in the list. SPACE needs
            // its name because a blank separates words. The names have to match those
            // TGameDriver::Key compares and TInputRecorder writes.
            if (e.What == K::Key && e.Text.size() != 1 &&
                std::find(std::begin(named), std::end(named), e.Text) == std::end(named))
                return fail("unknown key " + e.Text);
        } else if (verb == "pad") {
            e.What = K::Pad;
            static const char* const buttons[] = {"a",      "b",      "x",        "y",         "back",
                                                  "start",  "guide",  "leftstick", "rightstick", "leftshoulder",
                                                  "rightshoulder", "dpup", "dpdown", "dpleft", "dpright"};
            auto isButton = [](const std::string& b) {
                return std::find(std::begin(buttons), std::end(buttons), b) != std::end(buttons);
            };
            std::string what, name, extra;
            if (!(ls >> what)) return fail("pad needs a button or an action");
            if (what == "axis") {
                std::string xs, ys;
                if (!(ls >> xs >> ys)) return fail("pad axis needs X Y");
                char* endX = nullptr;
                char* endY = nullptr;
                e.AxisX = std::strtod(xs.c_str(), &endX);
                e.AxisY = std::strtod(ys.c_str(), &endY);
                // The ranges are written as a negated "inside" test so that "nan", which strtod
                // accepts, is refused: its comparisons are all false.
                if (*endX || *endY || !(e.AxisX >= -1 && e.AxisX <= 1) || !(e.AxisY >= -1 && e.AxisY <= 1))
                    return fail("pad axis needs X Y between -1 and 1");
                e.Text = "axis";
            } else if (what == "connect" || what == "disconnect") {
                e.Text = what;
            } else if (what == "hold" || what == "release") {
                if (!(ls >> name) || !isButton(name)) return fail("pad " + what + " needs a pad button");
                // Stored as action, blank, button, for example "hold a", which TGameDriver::Pad
                // splits again at the blank.
                e.Text = what + " " + name;
            } else {
                if (!isButton(what)) return fail("unknown pad button " + what);
                e.Text = "tap " + what;
            }
            if (ls >> extra) return fail("unexpected " + extra);
        } else if (verb == "type") {
            e.What = K::Type;
            std::string rest;
            // Takes the rest of the line and not one word, so blanks inside the text are kept;
            // those at both ends, and the carriage return of a Windows line end, are removed.
            std::getline(ls, rest);
            const std::size_t start = rest.find_first_not_of(" \t");
            if (start == std::string::npos) return fail("type needs a text");
            rest = rest.substr(start);
            while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r')) rest.pop_back();
            e.Text = rest;
        } else {
            return fail("unknown event " + verb);
        }
        out.push_back(e);
    }
    return true;
}

// Scans the whole text, so the header lines may stand anywhere; the recorder writes them last,
// when the frame count is known. Other lines are left to ParseInputScript.
bool ParseReplayHeader(const std::string& text, TReplayHeader& out, std::string& error) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("#! ", 0) != 0) continue;
        std::istringstream ls(line.substr(3));
        std::string key, v;
        ls >> key >> v;
        long long n = 0;
        // A known key with a bad value fails its condition and falls through to the last branch,
        // so "#! seed abc" is reported as not understood.
        if (key == "seed" && ParseInt(v, n) && n >= 0) {
            out.HasSeed = true;
            out.Seed = static_cast<std::uint64_t>(n);
        } else if (key == "start-scene" && !v.empty()) {
            out.StartScene = v;
        } else if (key == "start-level") {
            const std::size_t dash = v.find('-');
            long long isl = 0, lev = 0;
            if (dash == std::string::npos || !ParseInt(v.substr(0, dash), isl) || !ParseInt(v.substr(dash + 1), lev)) {
                error = "the replay's start-level is not ISLAND-LEVEL";
                return false;
            }
            out.HasStartLevel = true;
            out.StartIsland = static_cast<int>(isl);
            out.StartLevel = static_cast<int>(lev);
        } else if (key == "ticks" && ParseInt(v, n) && n >= 0) {
            out.Ticks = n;
        } else if (key != "quintavo") {
            // Unknown keys are refused, not skipped, since playing on without a setting could give
            // a different game.
            error = "the replay's line \"" + line + "\" is not understood";
            return false;
        }
    }
    // Both must have been seen. A recording that broke off before its end lacks them and is turned
    // away here.
    if (!out.HasSeed || out.Ticks < 0) {
        error = "the file is not a recorded game (no \"#! seed\" and \"#! ticks\" lines)";
        return false;
    }
    return true;
}
