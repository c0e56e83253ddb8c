#pragma once
// Stepping a world by exact amounts of game time, as the tests of timed behaviour need.
#include <cmath>

#include "engine/runtime/World.h"

namespace testing_support {

constexpr float kFrame = 1.0f / 60.0f;

inline void StepFrames(engine::World& world, int frames, float dt = kFrame) {
    for (int i = 0; i < frames; ++i) world.Tick(dt);
}

// Steps whole frames of dt until at least `seconds` of game time have passed.
inline void StepSeconds(engine::World& world, double seconds, float dt = kFrame) {
    int frames = int(std::ceil(seconds / dt - 1e-6));
    StepFrames(world, frames, dt);
}

}  // namespace testing_support
