// The 48-bit linear congruential generator with the srand48/lrand48
// semantics, written out here so that every platform draws the same numbers
// from the same seed (the game's lotteries and scripts rely on that).
#pragma once

#include <cstdint>

namespace gv {

// Seeds the generator: the low 32 bits of `seed` become the high bits of the
// state, the low 16 bits are 0x330E.
void srand48(std::int64_t seed);
// Next number in [0, 2^31).
long lrand48();
// lrand48() / 2^31, in [0, 1).
double randomFraction();
// An integer in [0, n): randomFraction() * n, truncated.
int randomChoice(int n);

}  // namespace gv
