#pragma once
// Scene loading on the current world, as game code asks for it.
#include <string_view>

#include "engine/runtime/World.h"

namespace engine {

struct SceneManager {
    static void LoadScene(std::string_view name) { World::Current().LoadScene(name); }
    static void LoadScene(int buildIndex) { World::Current().LoadScene(buildIndex); }
    static Scene& GetActiveScene() { return World::Current().ActiveScene(); }
    static Event<Scene&, LoadSceneMode>& sceneLoaded() { return World::Current().sceneLoaded; }
};

}  // namespace engine
