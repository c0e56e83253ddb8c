#pragma once
// Process-wide settings of the running game.
#include "engine/runtime/World.h"

namespace engine {

struct Application {
    static void SetTargetFrameRate(int fps) { World::Current().targetFrameRate = fps; }
    static int targetFrameRate() { return World::Current().targetFrameRate; }
    // Keeps the screen from dimming or locking while the game runs.
    static void SetNeverSleep(bool on) { World::Current().neverSleep = on; }
    static void Quit() { World::Current().RequestQuit(); }
    // A development build writes plain saves and may show developer tools.
    static constexpr bool isDevelopmentBuild() {
#ifdef MARVOLT_DEVELOPMENT_BUILD
        return true;
#else
        return false;
#endif
    }
};

}  // namespace engine
