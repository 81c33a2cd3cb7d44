// The harness's input scripts and the command line: any text is taken or refused with a
// reason; taken coordinates stay within reach.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<TInputEvent> events;
    std::string error;
    if (ParseInputScript(text, events, error)) {
        for (const TInputEvent& e : events)
            if (e.X < -10000 || e.X > 10000 || e.Y < -10000 || e.Y > 10000 || e.Tick < 0) __builtin_trap();
    } else if (error.empty()) {
        __builtin_trap();
    }
    // The same text as a command line, one argument per line.
    std::vector<std::string> args;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) args.push_back(line);
    TLaunchOptions o;
    error.clear();
    if (!ParseCommandLine(args, o, error) && error.empty()) __builtin_trap();
    return 0;
}
