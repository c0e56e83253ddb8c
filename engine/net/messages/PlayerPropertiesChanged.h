#pragma once
// A player of the room (possibly the local one) changed its properties.
#include <cstdint>

#include "engine/net/NetProperties.h"
#include "engine/net/RoomMessageType.h"

namespace engine {

struct PlayerPropertiesChanged {
    static constexpr RoomMessageType kType = RoomMessageType::PlayerPropertiesChanged;
    std::uint32_t actor = 0;
    NetProperties properties;

    template <typename Self, typename Wire>
    static void Fields(Self& m, Wire& w) {
        w.U32(m.actor);
        w.Properties(m.properties);
    }
    friend bool operator==(const PlayerPropertiesChanged&, const PlayerPropertiesChanged&) = default;
};

}  // namespace engine
