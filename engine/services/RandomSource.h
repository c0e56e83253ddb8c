#pragma once
// Uniform random numbers for gameplay. Seeded from the system at first use; tests seed it
// to get the same sequence every run. Main thread only.
#include <cstdint>

namespace engine {

class RandomSource {
public:
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    static void Seed(std::uint32_t seed);
};

}  // namespace engine
