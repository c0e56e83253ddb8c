#pragma once
// Load this scene: the master loaded it for the whole room.
#include <cstdint>
#include <string>

#include "engine/net/RoomMessageType.h"

namespace engine {

struct SceneLoad {
    static constexpr RoomMessageType kType = RoomMessageType::SceneLoad;
    std::string scene;

    template <typename Self, typename Wire>
    static void Fields(Self& m, Wire& w) {
        w.Name(m.scene);
    }
    friend bool operator==(const SceneLoad&, const SceneLoad&) = default;
};

}  // namespace engine
