#pragma once
// A player in a room: its actor number (given by the server, unique in the room, never reused) and what it published.
#include <cstdint>
#include <string>

#include "engine/net/NetProperties.h"

namespace engine {

struct RoomPlayer {
    std::uint32_t actor = 0;
    std::string nickname;
    NetProperties properties;

    template <typename Self, typename Wire>
    static void Fields(Self& m, Wire& w) {
        w.U32(m.actor);
        w.Name(m.nickname);
        w.Properties(m.properties);
    }
    friend bool operator==(const RoomPlayer&, const RoomPlayer&) = default;
};

}  // namespace engine
