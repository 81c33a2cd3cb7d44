// Thousands of random legal moves and special-object clicks through the real board and effect
// chain; after every settle the board must be sound.
#include <random>

#include "BoardTestKit.h"

using OK = TTileObjectKind;
using TS = TTileState;

namespace {

// The tallies of one simulated game. Snapshot is written only on the turn where m + 1 equals
// snapshotAt, so with snapshotAt 0 it keeps its default value.
struct SimResult {
    TBoardData Final{}, Snapshot{};  // the board at the end and after `snapshotAt` moves
    int Moves = 0, Specials = 0, Collected = 0, Tools = 0, Shuffles = 0;
    int ShuffleHammers = 0;  // hammers a shuffle placed on a board it left without a move
};

// A failed read is an EXPECT because the ASSERT macros need a function that returns void.
TLevelRecord SimLevel(const char* name) {
    TLevelRecord rec;
    std::string error;
    EXPECT_TRUE(ReadLevelFile(std::string(QUINTAVO_BUILD_DIR) + "/TestLevels/" + name + ".fll", rec, error)) << error;
    return rec;
}

// Call it only on a settled board. It returns void so that the ASSERT macros work, but they leave
// only this function, so the caller has to ask HasFatalFailure afterwards.
void CheckSound(TBoardHarness& h, const TLevelRecord& rec, int move, int extraHammers) {
    const TGameBoard& b = h.Board();
    const TBoardData& d = b.BoardData();
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            const TS s = b.CellStates()(x, y);
            ASSERT_TRUE(s == TS::tsIdle || s == TS::tsUnused) << "move " << move << " at " << x << "," << y;
            ASSERT_EQ(s == TS::tsUnused, d(x, y).ObjectKind == OK::okUnused);
            ASSERT_NE(d(x, y).ObjectKind, OK::okTempBlank) << "move " << move;
            // The tile is rebuilt from kind and code alone, without its bomb, so the bomb itself
            // cannot sway the special-object test.
            ASSERT_FALSE(d(x, y).HasFruitBomb && IsSpecialObject(TBoardTile{d(x, y).ObjectKind, 1, d(x, y).FruitCode}))
                << "a bomb on a special object";
        }
    ASSERT_FALSE(b.HasAnyGroup(d)) << "a ready group after move " << move;
    ASSERT_FALSE(h.Session->ShuffleRunning()) << "a shuffle still pending after move " << move;
    ASSERT_TRUE(b.CanDraw);
    ASSERT_LE(b.CountCode(UniFruitCode), rec.MaxUniFruitOnBoard);
    ASSERT_LE(b.CountCode(MultiBubbleCode), rec.MaxMultiBubbleOnBoard);
    // Hammers placed by shuffles come on top of the level's cap. With a cap of 2 and one such
    // shuffle, 3 hammers pass for the rest of the game.
    ASSERT_LE(b.CountCode(HammerCode), rec.MaxHammersOnBoard + extraHammers);
    ASSERT_LE(b.CountFruitBombs(), rec.MaxFruitBombsOnBoard);
    for (std::uint8_t tool : {MagicKeyCode, BroomCode, AerosolCode}) ASSERT_LE(b.CountCode(tool), 1);
}

SimResult Simulate(const char* level, std::uint64_t seed, int moves, int snapshotAt) {
    SimResult r;
    // The player's choices have a generator of their own, so picking a move uses up none of the
    // board's draws.
    std::mt19937 pick(static_cast<std::uint32_t>(seed));
    TBoardHarness h;
    // Has to come after the harness, whose constructor seeds the same generator with a fixed
    // number and would overwrite this seed.
    Randomize(seed);
    const TLevelRecord rec = SimLevel(level);
    h.Session->PrepareBoard(rec);
    h.Session->OnFruitCollected = [&](int, int) { ++r.Collected; };
    h.Session->OnToolAcquired = [&](TPoint, int) { ++r.Tools; };
    std::vector<std::pair<TPoint, TPoint>> options, fruitOptions, misses;
    std::vector<TPoint> specials;
    for (int m = 0; m < moves; ++m) {
        const TGameBoard& b = h.Board();
        const TBoardData& d = b.BoardData();
        options.clear();
        fruitOptions.clear();
        misses.clear();
        specials.clear();
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y) {
                const TBoardTile& t = d(x, y);
                if (t.ObjectKind == OK::okFruit &&
                    (t.FruitCode == UniFruitCode || t.FruitCode == HammerCode || t.FruitCode == MultiBubbleCode))
                    specials.push_back({x, y});
                // Looking only right and down meets each neighbouring pair once. InsideBoard goes
                // first because x + 1 or y + 1 can be 11.
                for (TPoint n : {TPoint{x + 1, y}, TPoint{x, y + 1}}) {
                    if (!InsideBoard(n) || !b.IsSwapPair({x, y}, n) || t.ObjectKind == OK::okUnused) continue;
                    TBoardData copy = d;
                    std::swap(copy(x, y), copy[n]);
                    // Checking the whole board is enough: a settled board has no ready group, so a
                    // group in the copy comes from this swap.
                    if (!b.HasAnyGroup(copy)) misses.push_back({{x, y}, n});
                    else (t.ObjectKind == OK::okFruit ? fruitOptions : options).push_back({{x, y}, n});
                }
            }
        const bool stuck = options.empty() && fruitOptions.empty() && specials.empty();
        // Turns with m = 49, 99, 149 and so on shuffle even when moves are left, so a full run of
        // 1500 turns shuffles at least 30 times.
        if (stuck || m % 50 == 49) {
            // No move left, or the full shuffle button pressed: the board shuffles, and
            // afterwards it has a move (or a hammer).
            const int hammers = h.Board().CountCode(HammerCode);
            h.Session->StartShuffle();
            ++r.Shuffles;
            const int frames = h.Settle(3000);
            EXPECT_LT(frames, 3000) << "the shuffle never settled after move " << m;
            EXPECT_TRUE(h.Board().HasMoves()) << "no move after the shuffle of move " << m;
            if (h.Board().CountCode(HammerCode) > hammers) ++r.ShuffleHammers;
            CheckSound(h, rec, m, r.ShuffleHammers);
            // Needed here as well as at the end of the loop: for snapshotAt 400, m is 399 and 399
            // % 50 is 49, so that snapshot falls on a shuffle turn.
            if (m + 1 == snapshotAt) r.Snapshot = h.Board().BoardData();
            if (::testing::Test::HasFatalFailure() || frames >= 3000) break;
            continue;
        }
        if (!specials.empty() && pick() % 4 == 0) {
            const TPoint p = specials[pick() % specials.size()];
            h.Click(p.X, p.Y);
            ++r.Specials;
        } else if (!options.empty() || !fruitOptions.empty()) {
            // Moves that match, fruit moves half of the time when there are any; now and then
            // one that swaps back.
            if (!fruitOptions.empty() && (options.empty() || pick() % 2 == 0)) options.swap(fruitOptions);
            // About one swap in eight forms no group. It still counts in Moves.
            const bool miss = !misses.empty() && pick() % 8 == 0;
            const auto& pool = miss ? misses : options;
            const auto& o = pool[pick() % pool.size()];
            if (pick() % 2) h.SwapCells(o.first, o.second);
            else h.SwapCells(o.second, o.first);
            ++r.Moves;
        } else {
            // Both option lists are empty here, so specials cannot be, or the turn would have
            // counted as stuck; the modulo never divides by zero.
            const TPoint p = specials[pick() % specials.size()];  // only objects to click
            h.Click(p.X, p.Y);
            ++r.Specials;
        }
        // Settle returns the limit when it gives up, so a result of 3000 counts as not settled and
        // ends the game.
        const int frames = h.Settle(3000);
        EXPECT_LT(frames, 3000) << "the board never settled after move " << m;
        CheckSound(h, rec, m, r.ShuffleHammers);
        if (m + 1 == snapshotAt) r.Snapshot = h.Board().BoardData();
        if (::testing::Test::HasFatalFailure() || frames >= 3000) break;
    }
    r.Final = h.Board().BoardData();
    return r;
}

}  // namespace

TEST(BoardSimulation, RandomPlayKeepsTheBoardSoundAndRepeatable) {
    const SimResult a = Simulate("9-08", 2024, 1500, 400);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_GT(a.Moves, 1000);
    EXPECT_GT(a.Specials, 50);
    EXPECT_GT(a.Collected, 3000);
    EXPECT_GT(a.Tools, 0);
    EXPECT_GT(a.Shuffles, 0);
    // The same seed plays the same game.
    const SimResult b = Simulate("9-08", 2024, 400, 400);
    // The shorter run must end on the very board the longer run had after its turn 400.
    EXPECT_EQ(a.Snapshot, b.Final);
    EXPECT_NE(a.Snapshot, a.Final);
}

TEST(BoardSimulation, HolesWebsWormsAndBlanksStaySound) {
    // Six fruit kinds, holes, stored blanks, webs, a bomb and worms.
    const SimResult a = Simulate("9-02", 77, 300, 0);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // Six of the 300 turns shuffle, which leaves 294 for swaps and object clicks together.
    EXPECT_GT(a.Moves, 220);  // every fiftieth turn shuffles instead
    EXPECT_GT(a.Collected, 200);
}
