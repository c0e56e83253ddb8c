/*
 * Carries one property table as its whole payload; too many entries or an empty key fail in both
 * directions, a repeated key when decoding.
 */
#pragma once
// Room properties the master changed.
#include <cstdint>

#include "engine/net/NetProperties.h"
#include "engine/net/RoomMessageType.h"

namespace engine {

struct RoomPropertiesChanged {
    static constexpr RoomMessageType kType = RoomMessageType::RoomPropertiesChanged;
    NetProperties properties;

    template <typename Self, typename Wire>
    static void Fields(Self& m, Wire& w) {
        w.Properties(m.properties);
    }
    friend bool operator==(const RoomPropertiesChanged&, const RoomPropertiesChanged&) = default;
};

}  // namespace engine
