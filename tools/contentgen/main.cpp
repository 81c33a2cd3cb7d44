// contentgen: writes the whole content tree of the game (pictures, fonts, sounds, music,
// texts, levels) from code and the hand-written sources, the same bytes for the same commit.
//
//   contentgen --src content --out build            generate everything
//   contentgen --src content --out build --only X   run only the generators named X (repeatable)
//   contentgen --out build --sheets DIR             contact sheets of the generated pictures
//   contentgen --list                               list the generators
//   --jobs N                                        run N generators at once (otherwise as make's -j says)

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "JobSlots.h"
#include "Registry.h"

int RunSheets(const fs::path& out, const fs::path& sheets);           // ContactSheets.cpp
int RunExtraCommand(int argc, char** argv, bool& handled);            // hook for tools (Commands.cpp)

int main(int argc, char** argv) {
    bool handled = false;
    const int extra = RunExtraCommand(argc, argv, handled);
    if (handled) return extra;

    GenContext ctx;
    fs::path sheets;
    std::vector<std::string> only;
    bool list = false;
    int jobs = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "contentgen: %s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--src") ctx.Src = next();
        else if (a == "--out") ctx.Out = next();
        else if (a == "--sheets") sheets = next();
        else if (a == "--only") only.push_back(next());
        else if (a == "--list") list = true;
        else if (a == "--jobs") {
            jobs = std::atoi(next().c_str());
            if (jobs < 1) {
                std::fprintf(stderr, "contentgen: --jobs needs a number of at least 1\n");
                return 2;
            }
        }
        else {
            std::fprintf(stderr, "contentgen: unknown option %s\n", a.c_str());
            return 2;
        }
    }
    auto& gens = Generators();
    std::sort(gens.begin(), gens.end(), [](const GenEntry& x, const GenEntry& y) { return x.Name < y.Name; });
    if (list) {
        for (const auto& g : gens) std::printf("%s\n", g.Name.c_str());
        return 0;
    }
    if (ctx.Out.empty()) {
        std::fprintf(stderr, "contentgen: --out is required\n");
        return 2;
    }
    if (!sheets.empty()) return RunSheets(ctx.Out, sheets);

    std::vector<const GenEntry*> todo;
    for (const auto& g : gens)
        if (only.empty() || std::find(only.begin(), only.end(), g.Name) != only.end()) todo.push_back(&g);

    TJobSlots slots(std::getenv("MAKEFLAGS"), jobs, std::thread::hardware_concurrency());
    std::atomic<std::size_t> nextJob{0};
    std::atomic<int> failures{0};
    std::mutex printLock;
    auto run = [&](std::size_t j) {
        try {
            todo[j]->Fn(ctx);
        } catch (const std::exception& e) {
            std::lock_guard<std::mutex> lock(printLock);
            std::fprintf(stderr, "contentgen: %s: %s\n", todo[j]->Name.c_str(), e.what());
            ++failures;
        }
    };
    // This thread works on make's own token; every other one holds a token of its own per job.
    auto helper = [&]() {
        for (;;) {
            char token = '+';
            if (!slots.Acquire(token, [&] { return nextJob < todo.size(); })) return;
            const std::size_t j = nextJob++;
            if (j < todo.size()) run(j);
            slots.Release(token);
            if (j >= todo.size()) return;
        }
    };
    const std::size_t threads = std::min<std::size_t>(slots.MaxThreads(), std::max<std::size_t>(1, todo.size()));
    std::printf("contentgen: %zu generators, %s\n", todo.size(), slots.Describe().c_str());
    std::fflush(stdout);
    std::vector<std::thread> pool;
    for (std::size_t t = 1; t < threads; ++t) pool.emplace_back(helper);
    for (std::size_t j; (j = nextJob++) < todo.size();) run(j);
    for (auto& t : pool) t.join();
    return failures ? 1 : 0;
}
