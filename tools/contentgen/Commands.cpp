// Commands of the tool besides generation (decoding files back to sources and the like).
// Each returns handled = true when it recognised its command.
//
//   contentgen --out build --check content/assets.tsv   compare the content tree with the list
//   contentgen --out build --preview FILE [--list TSV]   a composed game screen for looking at
#include <cstdio>
#include <cstring>
#include <string>

#include "ContentCheck.h"
#include "Registry.h"

namespace {

int RunCheck(const fs::path& out, const fs::path& tsv) {
    const auto problems = CheckContentTree(out, tsv);
    for (const auto& p : problems) std::printf("%s\n", p.c_str());
    if (!problems.empty()) {
        std::printf("content check: %zu problem(s)\n", problems.size());
        return 1;
    }
    std::printf("content check: the content tree matches %s\n", tsv.string().c_str());
    return 0;
}

}  // namespace

int RunPreview(const fs::path& out, const fs::path& tsv, const fs::path& file);  // Preview.cpp

int RunExtraCommand(int argc, char** argv, bool& handled) {
    handled = false;
    fs::path out, check, preview, list = "content/assets.tsv";
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--check") == 0) check = argv[i + 1];
        if (std::strcmp(argv[i], "--out") == 0) out = argv[i + 1];
        if (std::strcmp(argv[i], "--preview") == 0) preview = argv[i + 1];
        if (std::strcmp(argv[i], "--list") == 0) list = argv[i + 1];
    }
    if (!preview.empty() && !out.empty()) {
        handled = true;
        return RunPreview(out, list, preview);
    }
    if (check.empty()) return 0;
    handled = true;
    if (out.empty()) {
        std::fprintf(stderr, "contentgen: --check needs --out\n");
        return 2;
    }
    return RunCheck(out, check);
}
