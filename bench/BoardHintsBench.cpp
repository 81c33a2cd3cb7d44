// Board engine: the move search on the worst board (no move at all, every pair tried) and on
// a board with moves, and the shuffle of a full board, per call.
#include <benchmark/benchmark.h>

#include <memory>

#include "board/BoardSessionClass.h"
#include "core/RandomSource.h"
#include "render/OmegaImageListClass.h"
#include "render/OmegaScreenClass.h"

namespace {

struct Rig {
    TOmegaScreen Screen;
    TOmegaImageList Images;
    std::unique_ptr<TBoardSession> Session;
    Rig() {
        Screen.Attach(std::make_unique<TNullCanvas>());
        Screen.Initialize();
        Images.Screen = &Screen;
        Session = std::make_unique<TBoardSession>(&Images);
    }
};

// Lockers and opened cells in diagonal stripes of three values: no swap makes a group.
TBoardData NoMoveBoard() {
    TBoardData d{};
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            TBoardTile& t = d(x, y);
            t.ObjectKind = (x + 2 * y) % 4 == 0 ? TTileObjectKind::okFruit : TTileObjectKind::okLocker;
            t.LockerColor = static_cast<std::uint8_t>((x + y) % 3 + 1);
            t.FruitCode = static_cast<std::uint8_t>((x + y) % 3 + 1);
        }
    return d;
}

TBoardData RandomBoard(std::uint64_t seed) {
    Randomize(seed);
    TBoardData d{};
    for (auto& t : d.Cells) {
        t.ObjectKind = Random(3) == 0 ? TTileObjectKind::okFruit : TTileObjectKind::okLocker;
        t.LockerColor = static_cast<std::uint8_t>(Random(3) + 1);
        t.FruitCode = static_cast<std::uint8_t>(Random(5) + 1);
    }
    return d;
}

}  // namespace

static void BM_FindMoveNoMove(benchmark::State& state) {
    Rig rig;
    FruitKindCount = 5;
    TGameBoard& b = rig.Session->Board();
    b.LoadBoard(NoMoveBoard());
    TPoint p1, p2;
    if (b.FindMove(p1, p2)) state.SkipWithError("the board has a move");
    for (auto _ : state) benchmark::DoNotOptimize(b.FindMove(p1, p2));
}
BENCHMARK(BM_FindMoveNoMove)->Unit(benchmark::kMicrosecond);

static void BM_FindMoveRandomBoard(benchmark::State& state) {
    Rig rig;
    FruitKindCount = 5;
    TGameBoard& b = rig.Session->Board();
    b.LoadBoard(RandomBoard(3));
    TPoint p1, p2;
    for (auto _ : state) benchmark::DoNotOptimize(b.FindMove(p1, p2));
}
BENCHMARK(BM_FindMoveRandomBoard)->Unit(benchmark::kMicrosecond);

static void BM_ComputeShuffle(benchmark::State& state) {
    Rig rig;
    FruitKindCount = 5;
    TGameBoard& b = rig.Session->Board();
    TBoardData d = RandomBoard(11);
    d(3, 3).FruitCode = 101;
    d(3, 3).ObjectKind = TTileObjectKind::okFruit;
    d(6, 6).HasFruitBomb = true;
    b.LoadBoard(d);
    TBoardData out;
    for (auto _ : state) {
        b.ComputeShuffle(out);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_ComputeShuffle)->Unit(benchmark::kMicrosecond);
