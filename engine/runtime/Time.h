/*
 * Forwards clock reads and the time scale setter to whichever world is current at the moment of
 * the call. Nothing is stored here, so inside a Tick the values are those of the world being
 * ticked; without a world, World::Current asserts.
 */
#pragma once
// The clock of the current world, as game code reads it.
#include "engine/runtime/World.h"

namespace engine {

struct Time {
    static double time() { return World::Current().time(); }
    static float deltaTime() { return World::Current().deltaTime(); }
    static double unscaledTime() { return World::Current().unscaledTime(); }
    static float unscaledDeltaTime() { return World::Current().unscaledDeltaTime(); }
    static float fixedDeltaTime() { return World::Current().fixedDeltaTime(); }
    static uint64_t frameCount() { return World::Current().frameCount(); }
    static double realtimeSinceStartup() { return World::Current().realtimeSinceStartup(); }
    static float timeScale() { return World::Current().timeScale(); }
    static void SetTimeScale(float s) { World::Current().SetTimeScale(s); }
};

}  // namespace engine
