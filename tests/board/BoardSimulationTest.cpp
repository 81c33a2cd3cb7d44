// Thousands of random legal moves and special-object clicks through the real board and effect
// chain; after every settle the board must be sound.
#include <random>

#include "BoardTestKit.h"

using OK = TTileObjectKind;
using TS = TTileState;

namespace {

struct SimResult {
    TBoardData Final{};
    int Moves = 0, Specials = 0, Collected = 0, Tools = 0, Boards = 1;
};

TLevelRecord SimLevel() {
    TLevelRecord rec;
    std::string error;
    EXPECT_TRUE(ReadLevelFile(std::string(QUINTAVO_BUILD_DIR) + "/TestLevels/9-08.fll", rec, error)) << error;
    return rec;
}

void CheckSound(TBoardHarness& h, const TLevelRecord& rec, int move) {
    const TGameBoard& b = h.Board();
    const TBoardData& d = b.BoardData();
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            const TS s = b.CellStates()(x, y);
            ASSERT_TRUE(s == TS::tsIdle || s == TS::tsUnused) << "move " << move << " at " << x << "," << y;
            ASSERT_EQ(s == TS::tsUnused, d(x, y).ObjectKind == OK::okUnused);
            ASSERT_NE(d(x, y).ObjectKind, OK::okTempBlank) << "move " << move;
            ASSERT_FALSE(d(x, y).HasFruitBomb && IsSpecialObject(TBoardTile{d(x, y).ObjectKind, 1, d(x, y).FruitCode}))
                << "a bomb on a special object";
        }
    ASSERT_FALSE(b.HasAnyGroup(d)) << "a ready group after move " << move;
    ASSERT_LE(b.CountCode(UniFruitCode), rec.MaxUniFruitOnBoard);
    ASSERT_LE(b.CountCode(MultiBubbleCode), rec.MaxMultiBubbleOnBoard);
    ASSERT_LE(b.CountCode(HammerCode), rec.MaxHammersOnBoard);
    ASSERT_LE(b.CountFruitBombs(), rec.MaxFruitBombsOnBoard);
    for (std::uint8_t tool : {MagicKeyCode, BroomCode, AerosolCode}) ASSERT_LE(b.CountCode(tool), 1);
}

SimResult Simulate(std::uint64_t seed, int moves) {
    SimResult r;
    Randomize(seed);
    std::mt19937 pick(static_cast<std::uint32_t>(seed));
    TBoardHarness h;
    const TLevelRecord rec = SimLevel();
    h.Session->PrepareBoard(rec);
    h.Session->OnFruitCollected = [&](int, int) { ++r.Collected; };
    h.Session->OnToolAcquired = [&](TPoint, int) { ++r.Tools; };
    std::vector<std::pair<TPoint, TPoint>> options;
    std::vector<TPoint> specials;
    for (int m = 0; m < moves; ++m) {
        const TGameBoard& b = h.Board();
        const TBoardData& d = b.BoardData();
        options.clear();
        specials.clear();
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y) {
                const TBoardTile& t = d(x, y);
                if (t.ObjectKind == OK::okFruit &&
                    (t.FruitCode == UniFruitCode || t.FruitCode == HammerCode || t.FruitCode == MultiBubbleCode))
                    specials.push_back({x, y});
                for (TPoint n : {TPoint{x + 1, y}, TPoint{x, y + 1}}) {
                    if (!InsideBoard(n) || !b.IsSwapPair({x, y}, n) || t.ObjectKind == OK::okUnused) continue;
                    TBoardData copy = d;
                    std::swap(copy(x, y), copy[n]);
                    // Mostly moves that match, now and then one that swaps back.
                    if (b.HasAnyGroup(copy) || pick() % 8 == 0) options.push_back({{x, y}, n});
                }
            }
        if (!specials.empty() && pick() % 4 == 0) {
            const TPoint p = specials[pick() % specials.size()];
            h.Click(p.X, p.Y);
            ++r.Specials;
        } else if (!options.empty()) {
            const auto& o = options[pick() % options.size()];
            if (pick() % 2) h.SwapCells(o.first, o.second);
            else h.SwapCells(o.second, o.first);
            ++r.Moves;
        } else {
            h.Session->PrepareBoard(rec);  // stuck: a fresh board, as a shuffle would give
            ++r.Boards;
            continue;
        }
        const int frames = h.Settle(3000);
        EXPECT_LT(frames, 3000) << "the board never settled after move " << m;
        CheckSound(h, rec, m);
        if (::testing::Test::HasFatalFailure() || frames >= 3000) break;
    }
    r.Final = h.Board().BoardData();
    return r;
}

}  // namespace

TEST(BoardSimulation, RandomPlayKeepsTheBoardSoundAndRepeatable) {
    const SimResult a = Simulate(2024, 1500);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_GT(a.Moves, 1000);
    EXPECT_GT(a.Specials, 50);
    EXPECT_GT(a.Collected, 3000);
    EXPECT_GT(a.Tools, 0);
    const SimResult b = Simulate(2024, 1500);
    EXPECT_EQ(a.Final, b.Final);
    EXPECT_EQ(a.Collected, b.Collected);
}
