#pragma once
// The one seedable random source of the game. Nothing else draws random numbers.

#include <cstdint>

void Randomize(std::uint64_t seed);  // seeds the source (from the clock, or from --seed)
std::uint64_t RandomSeed();          // the seed last given
int Random(int n);                   // uniform 0..n-1; n <= 0 gives 0 and draws nothing
double RandomFloat();                // uniform in [0, 1)
