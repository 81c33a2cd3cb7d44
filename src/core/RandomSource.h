#pragma once
// The game's random sources. Random/RandomFloat is the one source of everything that can change
// play (boards, spawns, timings, what an enemy or a tool does): play is repeatable from the seed
// and the input. DecorRandom/DecorRandomFloat feed look-only effects (dust, sparkles, stars,
// shines, particles, confetti), so that how much is drawn, or whether
// frames are drawn at all, never changes the game's course. Nothing else draws random numbers.

#include <cstdint>

void Randomize(std::uint64_t seed);  // seeds both sources (from the clock, or from --seed)
std::uint64_t RandomSeed();          // the seed last given
std::uint64_t RandomDraws();         // numbers drawn from the game's source since then
int Random(int n);                   // uniform 0..n-1; n <= 0 gives 0 and draws nothing
double RandomFloat();                // uniform in [0, 1)

int DecorRandom(int n);              // the same, from the look-only source
double DecorRandomFloat();
