// Program entry: the command line, then the game.
#include <malloc.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameDriver.h"

int main(int argc, char** argv) {
    // Pictures are large blocks that come and go with their scenes: a fixed threshold keeps every
    // block from 256 KiB up in its own mapping, handed back to the system when it is freed (the
    // allocator would otherwise raise the threshold past the picture sizes and keep their memory).
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    std::vector<std::string> args(argv + 1, argv + argc);
    TLaunchOptions options;
    std::string error;
    if (!ParseCommandLine(args, options, error)) {
        std::fprintf(stderr, "quintavo: %s\n%sMore in quintavo --help.\n", error.c_str(), UsageText().c_str());
        return 2;
    }
    if (options.Help) {
        std::printf("%s", HelpText().c_str());
        return 0;
    }
    if (options.Version) {
        std::printf("quintavo %s\n", QUINTAVO_VERSION);
        return 0;
    }
    return RunGame(options);
}
