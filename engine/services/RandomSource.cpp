/*
 * Draws from one shared Mersenne Twister engine, so Seed changes what later Range calls return.
 */
#include "engine/services/RandomSource.h"

#include <sys/random.h>

#include <chrono>
#include <random>

namespace engine {
namespace {

std::uint32_t SystemSeed() {
    std::uint32_t seed = 0;
    // With GRND_NONBLOCK the call fails instead of waiting for the system's entropy; the clock
    // then gives the seed.
    if (::getrandom(&seed, sizeof seed, GRND_NONBLOCK) == static_cast<ssize_t>(sizeof seed)) return seed;
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

std::mt19937& Engine() {
    static std::mt19937 engine(SystemSeed());
    return engine;
}

}  // namespace

int RandomSource::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the -1: Range(0, 6) gives 0 to 5.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Engine());
}

void RandomSource::Seed(std::uint32_t seed) { Engine().seed(seed); }

}  // namespace engine
