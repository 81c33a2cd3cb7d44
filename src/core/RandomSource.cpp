#include "core/RandomSource.h"

#include <random>

namespace {
struct Source {
    std::uint64_t seed = 1;
    std::mt19937_64 engine{1};
};
Source& Src() {
    static Source s;
    return s;
}
}  // namespace

void Randomize(std::uint64_t seed) {
    Src().seed = seed;
    Src().engine.seed(seed);
}

std::uint64_t RandomSeed() { return Src().seed; }

int Random(int n) {
    if (n <= 0) return 0;
    // Unbiased: take the engine's output modulo n, rejecting the uneven tail.
    const std::uint64_t range = static_cast<std::uint64_t>(n);
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % range);
    std::uint64_t v;
    do {
        v = Src().engine();
    } while (v >= limit);
    return static_cast<int>(v % range);
}

double RandomFloat() {
    return static_cast<double>(Src().engine() >> 11) * (1.0 / 9007199254740992.0);
}
