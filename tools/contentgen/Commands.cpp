// Commands of the tool besides generation (decoding files back to sources and the like).
// Each returns handled = true when it recognised its command.
//
//   contentgen --decode-level FILE.fll                  prints the level's source form
//   contentgen --out build --check content/assets.tsv   compare the content tree with the list
//   contentgen --out build --preview FILE [--list TSV]   a composed game screen for looking at
#include <cstdio>
#include <cstring>
#include <string>

#include "ContentCheck.h"
#include "Registry.h"
#include "board/LevelRecord.h"
#include "board/LevelSource.h"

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

int DecodeLevel(int argc, char** argv, bool& handled) {
    handled = true;
    if (argc != 3) {
        std::fprintf(stderr, "usage: contentgen --decode-level FILE.fll\n");
        return 2;
    }
    const std::string path = argv[2];
    TBytes bytes;
    if (!ReadFileBytes(path, bytes)) {
        std::fprintf(stderr, "contentgen: cannot read %s\n", path.c_str());
        return 1;
    }
    if (bytes.size() != LevelRecordSize) {
        std::fprintf(stderr, "contentgen: %s holds %zu bytes, a level file holds %zu\n", path.c_str(), bytes.size(),
                     LevelRecordSize);
        return 1;
    }
    const TLevelRecord rec = DecodeLevelRecord(bytes);
    const std::string why = CheckLevelRecord(rec);
    if (!why.empty()) std::fprintf(stderr, "contentgen: warning: %s: %s\n", path.c_str(), why.c_str());
    const std::string name = fs::path(path).stem().string();
    std::fputs(FormatLevelSource(rec, name).c_str(), stdout);
    return 0;
}

}  // namespace

int RunPreview(const fs::path& out, const fs::path& tsv, const fs::path& file);  // Preview.cpp

int RunExtraCommand(int argc, char** argv, bool& handled) {
    handled = false;
    if (argc >= 2 && std::strcmp(argv[1], "--decode-level") == 0) return DecodeLevel(argc, argv, handled);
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
