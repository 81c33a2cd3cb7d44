#include <benchmark/benchmark.h>

#include "core/RandomSource.h"

static void BM_Random(benchmark::State& state) {
    Randomize(1);
    for (auto _ : state) benchmark::DoNotOptimize(Random(100));
}
BENCHMARK(BM_Random);

BENCHMARK_MAIN();
