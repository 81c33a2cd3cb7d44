// Compiles the level sources into level files. content/levels/I-LL.lvl become Levels/I-LL.fll;
// content/levels/tests/*.lvl become TestLevels/*.fll (boards for tests, not part of the game's
// tree). Every campaign level 1-01 .. 5-21 without a source of its own gets a generated board
// that follows the objective proposals of assets.tsv, so that every level of the map opens.
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <sstream>
#include <stdexcept>

#include "Registry.h"
#include "board/GameBoardClass.h"
#include "board/LevelRecord.h"
#include "board/LevelSource.h"

namespace {

constexpr int Islands = 5;
constexpr int LevelsPerIsland = 21;

std::string LevelName(int island, int level) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d-%02d", island, level);
    return buf;
}

std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void Compile(const fs::path& src, const fs::path& dst) {
    TLevelRecord rec;
    std::string error;
    if (!ParseLevelSource(ReadText(src), rec, error))
        throw std::runtime_error(src.filename().string() + ": " + error);
    if (!WriteLevelFile(dst.string(), rec)) throw std::runtime_error("cannot write " + dst.string());
}

// The objective proposed for each campaign level by the asset list ("proposal goXxx").
std::map<std::string, TGameObjective> ProposedObjectives(const fs::path& tsv) {
    static const std::pair<const char*, TGameObjective> names[] = {
        {"goTargetFruits", TGameObjective::goTargetFruits}, {"goCollectFruits", TGameObjective::goCollectFruits},
        {"goBeatMonster", TGameObjective::goBeatMonster},   {"goFindFlowers", TGameObjective::goFindFlowers},
        {"goClearTiles", TGameObjective::goClearTiles},     {"goBonusStage", TGameObjective::goBonusStage},
        {"goSpiderHunt", TGameObjective::goSpiderHunt},
    };
    std::map<std::string, TGameObjective> out;
    std::istringstream in(ReadText(tsv));
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("level\t", 0) != 0) continue;
        std::vector<std::string> cols;
        std::istringstream cs(line);
        std::string c;
        while (std::getline(cs, c, '\t')) cols.push_back(c);
        if (cols.size() < 3) continue;
        const auto at = line.find("proposal go");
        if (at == std::string::npos) continue;
        for (const auto& [n, o] : names)
            if (line.compare(at + 9, std::string(n).size(), n) == 0) out[cols[2]] = o;
    }
    return out;
}

// Holes: a few simple shapes so that the campaign boards differ.
bool IsHole(int pattern, int x, int y) {
    switch (pattern) {
        case 1: return (x == 1 || x == 10) && (y == 1 || y == 10);
        case 2: return (x == 5 || x == 6) && (y == 5 || y == 6);
        case 3: return (x <= 2 || x >= 9) && y <= 2;
        case 4: return (x == 1 || x == 10) && y >= 4 && y <= 7;
        default: return false;
    }
}

// Locker colours without any ready group and with at least one move.
void FillBoard(TLevelRecord& rec, int pattern, std::mt19937& rng) {
    static std::mutex boardLock;  // the board's helpers read shared globals
    std::lock_guard<std::mutex> lock(boardLock);
    static TGameBoard board;
    TGameBoard* judge = &board;
    FruitKindCount = rec.FruitKindCount;
    for (int attempt = 0; attempt < 200; ++attempt) {
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y) {
                TBoardTile& t = rec.Board(x, y);
                t = TBoardTile{};
                t.LockerColor = 0;  // not chosen yet: matches nothing
                t.ObjectKind = IsHole(pattern, x, y) ? TTileObjectKind::okUnused : TTileObjectKind::okLocker;
            }
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y) {
                TBoardTile& t = rec.Board(x, y);
                if (t.ObjectKind == TTileObjectKind::okUnused) continue;
                const int first = static_cast<int>(rng() % 3);
                for (int k = 0; k < 3; ++k) {
                    t.LockerColor = static_cast<std::uint8_t>((first + k) % 3 + 1);
                    judge->LoadBoard(rec.Board);
                    if (CountMarked(judge->FindGroups(rec.Board, TTileObjectKind::okLocker, t.LockerColor)) == 0) break;
                }
            }
        for (auto& t : rec.Board.Cells)
            if (t.ObjectKind == TTileObjectKind::okUnused) t.LockerColor = 1;
        judge->LoadBoard(rec.Board);
        if (!judge->HasAnyGroup(rec.Board) && judge->HasMoves()) return;
    }
    throw std::runtime_error("no playable board found");
}

TLevelRecord CampaignLevel(int island, int level, TGameObjective objective) {
    std::mt19937 rng(static_cast<std::uint32_t>(island * 1000 + level));
    TLevelRecord rec;
    rec.Objective = objective;
    rec.FruitKindCount = (island == 1 && level <= 7) ? 4 : (island >= 4 && level >= 15) ? 6 : 5;
    rec.TimeLimit = objective == TGameObjective::goBeatMonster ? 300 : 120 + 30 * (island - 1) + 10 * (level / 7);
    rec.ShuffleFillCount = island == 1 && level == 2 ? 60 : 200;
    if (objective == TGameObjective::goSpiderHunt) rec.LevelKind = TLevelKind::lkAction;
    else if (level == 20) rec.LevelKind = TLevelKind::lkChallenge;
    const bool spiders = objective == TGameObjective::goSpiderHunt || (island == 1 && (level == 4 || level == 5)) ||
                         (island > 1 && level % 4 == 2);
    if (spiders) {
        rec.SpiderFruitsInterval = 60;
        rec.MaxSpidersOnBoard = 2;
        rec.MaxWebs = 3;
        rec.OneWebEveryProb = 15;
    }
    switch (objective) {
        case TGameObjective::goTargetFruits: rec.FruitCountTarget = 50 + 15 * island + 2 * level; break;
        case TGameObjective::goCollectFruits: {
            const int n = 2 + (level % 3);  // two to four kinds
            for (int k = 0; k < n; ++k) {
                // File order: bananas, strawberries, apples, plums, grapes, oranges; plums (kind 6)
                // only where six kinds are in play.
                static const int fileSlotOfKind[6] = {0, 1, 2, 4, 5, 3};
                const int kind = (level + k) % rec.FruitKindCount;  // 0-based kind
                rec.FruitTargets[static_cast<std::size_t>(fileSlotOfKind[kind])] = 10 + 2 * island + level / 3;
            }
            break;
        }
        case TGameObjective::goBeatMonster: rec.BossValues = {60, 10000, 99999, 60, 3000, 3500, 0}; break;
        case TGameObjective::goFindFlowers:
            rec.FlowerSlots = 3 + level % 4;
            rec.OneFlowerPerLockersMin = 5;
            rec.OneFlowerPerLockersMax = 9;
            break;
        case TGameObjective::goSpiderHunt:
            rec.TargetSpidersToHunt = 3 + island;
            rec.MaxWebs = 3 * rec.TargetSpidersToHunt + 10;
            break;
        case TGameObjective::goClearTiles:
        case TGameObjective::goBonusStage: break;
    }
    // The first lessons of island 1 keep the whole board: the tutorial points at its middle.
    const int pattern = island == 1 && level <= 8 ? 0 : (island + level) % 5;
    FillBoard(rec, pattern, rng);
    if (objective == TGameObjective::goClearTiles) {
        const int shape = level % 3;
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y) {
                const bool on = shape == 0 ? (y >= 8) : shape == 1 ? (x >= 4 && x <= 7 && y >= 4 && y <= 7)
                                                                   : ((x + y) % 4 == 0 && y >= 5);
                rec.LockerFrames(x, y) = on && rec.Board(x, y).ObjectKind != TTileObjectKind::okUnused;
            }
    }
    return rec;
}

}  // namespace

CONTENT_GENERATOR(levels) {
    const fs::path srcDir = ctx.Src / "levels";
    const fs::path out = ctx.Dir("Levels");
    std::map<std::string, bool> written;
    if (fs::exists(srcDir))
        for (const auto& e : fs::directory_iterator(srcDir)) {
            if (!e.is_regular_file() || e.path().extension() != ".lvl") continue;
            const std::string stem = e.path().stem().string();
            Compile(e.path(), out / (stem + ".fll"));
            written[stem] = true;
        }
    const fs::path testDir = srcDir / "tests";
    if (fs::exists(testDir)) {
        const fs::path testOut = ctx.Dir("TestLevels");
        for (const auto& e : fs::directory_iterator(testDir))
            if (e.is_regular_file() && e.path().extension() == ".lvl")
                Compile(e.path(), testOut / (e.path().stem().string() + ".fll"));
    }
    const auto proposals = ProposedObjectives(ctx.Src / "assets.tsv");
    for (int island = 1; island <= Islands; ++island)
        for (int level = 1; level <= LevelsPerIsland; ++level) {
            const std::string name = LevelName(island, level);
            if (written.count(name)) continue;
            const auto it = proposals.find(name);
            const TGameObjective objective = it != proposals.end() ? it->second
                                             : level == LevelsPerIsland ? TGameObjective::goBeatMonster
                                                                        : static_cast<TGameObjective>((level - 1) % 5 == 2 ? 4 : (level - 1) % 2);
            if (!WriteLevelFile((out / (name + ".fll")).string(), CampaignLevel(island, level, objective)))
                throw std::runtime_error("cannot write level " + name);
        }
}
