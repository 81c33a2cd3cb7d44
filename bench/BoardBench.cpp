// Board engine: the match search and the settle of one move, per call.
#include <benchmark/benchmark.h>

#include <memory>

#include "board/BoardSessionClass.h"
#include "core/RandomSource.h"
#include "render/OmegaImageListClass.h"
#include "render/OmegaScreenClass.h"

namespace {

// A full board of closed lockers in random colours (it may hold groups; the search does not care).
TBoardData RandomBoard(std::uint64_t seed) {
    Randomize(seed);
    TBoardData d{};
    for (auto& t : d.Cells) {
        t.LockerColor = static_cast<std::uint8_t>(Random(3) + 1);
        t.FruitCode = static_cast<std::uint8_t>(Random(5) + 1);
        t.ObjectKind = Random(3) == 0 ? TTileObjectKind::okFruit : TTileObjectKind::okLocker;
    }
    return d;
}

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

}  // namespace

static void BM_FindGroups(benchmark::State& state) {
    Rig rig;
    const TBoardData d = RandomBoard(5);
    rig.Session->Board().LoadBoard(d);
    for (auto _ : state) benchmark::DoNotOptimize(rig.Session->Board().FindGroups(d, TTileObjectKind::okLocker, 2));
}
BENCHMARK(BM_FindGroups);

static void BM_HasAnyGroup(benchmark::State& state) {
    Rig rig;
    // Stripes of three colours: no group anywhere, so every colour and kind is searched.
    TBoardData d{};
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            d(x, y).LockerColor = static_cast<std::uint8_t>((x + y) % 3 + 1);
            d(x, y).FruitCode = static_cast<std::uint8_t>((x + 2 * y) % 5 + 1);
            d(x, y).ObjectKind = (x + y) % 4 == 0 ? TTileObjectKind::okFruit : TTileObjectKind::okLocker;
        }
    rig.Session->Board().LoadBoard(d);
    for (auto _ : state) benchmark::DoNotOptimize(rig.Session->Board().HasAnyGroup(d));
}
BENCHMARK(BM_HasAnyGroup);

// One matching move from the click to the settled board (cascades included), with a fresh
// level each time outside the timing.
static void BM_SettleOneMove(benchmark::State& state) {
    Rig rig;
    TGameBoard& b = rig.Session->Board();
    b.OneUniFruitEveryProb = b.OneMultiBubbleEveryProb = b.OneHammerEveryProb = b.OneFruitBombEveryProb = 0;
    b.OneMagicKeyEveryProb = b.OneBroomEveryProb = b.OneAerosolEveryProb = 0;
    // Checkerboard of colours 1 and 3 with a pair of 2 and a 2 one step away.
    TBoardData d{};
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) d(x, y).LockerColor = (x + y) % 2 ? 3 : 1;
    d(1, 1).LockerColor = 2;
    d(2, 1).LockerColor = 2;
    d(4, 1).LockerColor = 2;
    std::uint64_t seed = 1;
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Randomize(seed++);
        rig.Session->ResetEffects();
        b.ResetForLevel();
        b.LoadBoard(d);
        state.ResumeTiming();
        b.TileClicked({3, 1});
        b.TileClicked({4, 1});
        int n = 0;
        do {
            rig.Session->Frame();
            ++n;
        } while (!rig.Session->IsSettled() && n < 5000);
        frames += n;
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SettleOneMove)->Unit(benchmark::kMicrosecond);
