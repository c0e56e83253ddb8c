#pragma once
// Merge these into the local player's custom properties; they follow the player into every room.
#include <cstdint>

#include "engine/net/NetProperties.h"
#include "engine/net/RoomMessageType.h"

namespace engine {

struct SetPlayerProperties {
    static constexpr RoomMessageType kType = RoomMessageType::SetPlayerProperties;
    NetProperties properties;

    template <typename Self, typename Wire>
    static void Fields(Self& m, Wire& w) {
        w.Properties(m.properties);
    }
    friend bool operator==(const SetPlayerProperties&, const SetPlayerProperties&) = default;
};

}  // namespace engine
