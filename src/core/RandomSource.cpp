#include "core/RandomSource.h"

#include <random>

namespace {
struct Source {
    std::uint64_t seed = 1;
    std::uint64_t draws = 0;  // numbers the game's source gave since the seed
    std::mt19937_64 engine{1};
    std::mt19937_64 decor{DecorSeed(1)};
    // The look-only stream starts elsewhere than the game's for the same seed.
    static std::uint64_t DecorSeed(std::uint64_t seed) { return seed ^ 0x9E3779B97F4A7C15ull; }
};
Source& Src() {
    static Source s;
    return s;
}

int Uniform(std::mt19937_64& engine, int n) {
    if (n <= 0) return 0;
    // Unbiased: take the engine's output modulo n, rejecting the uneven tail.
    const std::uint64_t range = static_cast<std::uint64_t>(n);
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % range);
    std::uint64_t v;
    do {
        v = engine();
    } while (v >= limit);
    return static_cast<int>(v % range);
}

double Unit(std::mt19937_64& engine) { return static_cast<double>(engine() >> 11) * (1.0 / 9007199254740992.0); }
}  // namespace

void Randomize(std::uint64_t seed) {
    Src().seed = seed;
    Src().draws = 0;
    Src().engine.seed(seed);
    Src().decor.seed(Source::DecorSeed(seed));
}

std::uint64_t RandomSeed() { return Src().seed; }

std::uint64_t RandomDraws() { return Src().draws; }

int Random(int n) {
    if (n > 0) ++Src().draws;
    return Uniform(Src().engine, n);
}

double RandomFloat() {
    ++Src().draws;
    return Unit(Src().engine);
}

int DecorRandom(int n) { return Uniform(Src().decor, n); }

double DecorRandomFloat() { return Unit(Src().decor); }
