#pragma once
// Repeatable noise for procedural shapes: the same arguments always give the same value.
namespace engine {

class ValueNoise {
public:
    // A pseudo-random number in 0..1 for a lattice point and a seed.
    static float Hash(int x, int y, int seed);
    // Value noise, 0..1, smooth between lattice points.
    static float Noise(float x, float y, int seed);
    // A few octaves of noise, 0..1: big shapes with smaller ones on them.
    static float Layered(float x, float y, int seed);
};

}  // namespace engine
