// Commands of the tool besides generation (decoding files back to sources and the like).
// Each returns handled = true when it recognised its command.
//
//   contentgen --decode-level FILE.fll     prints the level's source form
#include <cstdio>
#include <cstring>
#include <string>

#include "Registry.h"
#include "board/LevelRecord.h"
#include "board/LevelSource.h"

int RunExtraCommand(int argc, char** argv, bool& handled) {
    handled = false;
    if (argc < 2 || std::strcmp(argv[1], "--decode-level") != 0) return 0;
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
