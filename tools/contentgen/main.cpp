// contentgen: writes the whole content tree of the game (pictures, fonts, sounds, music,
// texts, levels) from code and the hand-written sources, the same bytes for the same commit.
//
//   contentgen --src content --out build            generate everything
//   contentgen --src content --out build --only X   run only the generators named X (repeatable)
//   contentgen --out build --sheets DIR             contact sheets of the generated pictures
//   contentgen --list                               list the generators

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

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

    std::atomic<std::size_t> nextJob{0};
    std::atomic<int> failures{0};
    std::mutex printLock;
    auto worker = [&]() {
        for (;;) {
            const std::size_t j = nextJob++;
            if (j >= todo.size()) return;
            try {
                todo[j]->Fn(ctx);
            } catch (const std::exception& e) {
                std::lock_guard<std::mutex> lock(printLock);
                std::fprintf(stderr, "contentgen: %s: %s\n", todo[j]->Name.c_str(), e.what());
                ++failures;
            }
        }
    };
    unsigned n = std::max(1u, std::thread::hardware_concurrency());
    n = std::min<unsigned>(n, static_cast<unsigned>(std::max<std::size_t>(1, todo.size())));
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < n; ++t) pool.emplace_back(worker);
    for (auto& t : pool) t.join();
    return failures ? 1 : 0;
}
