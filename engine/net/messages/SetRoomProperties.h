#pragma once
// Master client only: merge these into the room's custom properties.
#include <cstdint>

#include "engine/net/NetProperties.h"
#include "engine/net/RoomMessageType.h"

namespace engine {

struct SetRoomProperties {
    static constexpr RoomMessageType kType = RoomMessageType::SetRoomProperties;
    NetProperties properties;

    template <typename Self, typename Wire>
    static void Fields(Self& m, Wire& w) {
        w.Properties(m.properties);
    }
    friend bool operator==(const SetRoomProperties&, const SetRoomProperties&) = default;
};

}  // namespace engine
