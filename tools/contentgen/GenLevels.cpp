// Compiles the level sources into level files. content/levels/I-LL.lvl become Levels/I-LL.fll;
// content/levels/tests/*.lvl become TestLevels/*.fll (boards for tests, not part of the game's
// tree). Every campaign level 1-01 .. 5-21 is designed by hand: a missing source stops the build.
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "Registry.h"
#include "board/LevelRecord.h"
#include "board/LevelSource.h"

namespace {

// These two bounds drive only the completeness check at the end; a source outside them is still
// compiled.
constexpr int Islands = 5;
constexpr int LevelsPerIsland = 21;

// Level is zero-padded to two digits, so (1, 3) gives "1-03". A source named 1-3.lvl compiles but
// does not satisfy the check.
std::string LevelName(int island, int level) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d-%02d", island, level);
    return buf;
}

// A file that cannot be opened yields an empty string, not an error, so the parser gets empty
// text.
std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Parsing comes first, so a bad source throws before the output is written.
void Compile(const fs::path& src, const fs::path& dst) {
    TLevelRecord rec;
    std::string error;
    if (!ParseLevelSource(ReadText(src), rec, error))
        throw std::runtime_error(src.filename().string() + ": " + error);
    if (!WriteLevelFile(dst.string(), rec)) throw std::runtime_error("cannot write " + dst.string());
}

}  // namespace

CONTENT_GENERATOR(levels) {
    const fs::path srcDir = ctx.Src / "levels";
    const fs::path out = ctx.Dir("Levels");
    std::map<std::string, bool> written;
    if (fs::exists(srcDir))
        for (const auto& e : fs::directory_iterator(srcDir)) {
            // The iterator does not descend, which keeps tests/ out of Levels.
            if (!e.is_regular_file() || e.path().extension() != ".lvl") continue;
            const std::string stem = e.path().stem().string();
            Compile(e.path(), out / (stem + ".fll"));
            // Reached only if Compile did not throw; later only the key's presence counts.
            written[stem] = true;
        }
    const fs::path testDir = srcDir / "tests";
    // Test boards are optional, and their names never enter written.
    if (fs::exists(testDir)) {
        const fs::path testOut = ctx.Dir("TestLevels");
        for (const auto& e : fs::directory_iterator(testDir))
            if (e.is_regular_file() && e.path().extension() == ".lvl")
                Compile(e.path(), testOut / (e.path().stem().string() + ".fll"));
    }
    // Gathers every gap before throwing, so one run names them all; with no source folder that is
    // 5 x 21 = 105 names.
    std::string missing;
    for (int island = 1; island <= Islands; ++island)
        for (int level = 1; level <= LevelsPerIsland; ++level)
            if (!written.count(LevelName(island, level))) missing += " " + LevelName(island, level);
    if (!missing.empty()) throw std::runtime_error("campaign levels without a source in content/levels:" + missing);
}
