#pragma once
// Master client only: load a scene in the whole room; later joiners are told it too.
#include <cstdint>
#include <string>

#include "engine/net/RoomMessageType.h"

namespace engine {

struct LoadScene {
    static constexpr RoomMessageType kType = RoomMessageType::LoadScene;
    std::string scene;

    template <typename Self, typename Wire>
    static void Fields(Self& m, Wire& w) {
        w.Name(m.scene);
    }
    friend bool operator==(const LoadScene&, const LoadScene&) = default;
};

}  // namespace engine
