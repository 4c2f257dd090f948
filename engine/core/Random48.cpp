/*
 * Advances one process-wide 48-bit state with a multiply, an add and a mask, and derives fractions
 * and choices from the top 31 bits of each new state.
 */
#include "core/Random48.h"

namespace gv {

namespace {
constexpr std::uint64_t kMultiplier = 0x5DEECE66DULL;
constexpr std::uint64_t kIncrement = 0xB;
constexpr std::uint64_t kMask = (1ULL << 48) - 1;

std::uint64_t& state() {
    static std::uint64_t x = 0x1234ABCD330EULL;  // the unseeded state of srand48
    return x;
}
}  // namespace

void srand48(std::int64_t seed) {
    state() = ((static_cast<std::uint64_t>(seed) & 0xFFFFFFFFULL) << 16) | 0x330EULL;
}

long lrand48() {
    // The product wraps at 2^64, which leaves its low 48 bits exact because 2^48 divides 2^64.
    state() = (kMultiplier * state() + kIncrement) & kMask;
    return static_cast<long>(state() >> 17);
}

double randomFraction() {
    return static_cast<double>(lrand48()) / 2147483648.0;
}

int randomChoice(int n) {
    return static_cast<int>(randomFraction() * n);
}

}  // namespace gv
