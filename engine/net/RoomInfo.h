#pragma once
// A room as the lobby lists it. Only the properties the creator chose to list are here.
#include <cstdint>
#include <string>

#include "engine/net/NetProperties.h"

namespace engine {

struct RoomInfo {
    std::string name;
    std::uint8_t playerCount = 0;
    std::uint8_t maxPlayers = 0;
    bool removed = false;  // the room is no longer listed (closed, hidden, full or gone)
    NetProperties properties;

    template <typename Self, typename Wire>
    static void Fields(Self& m, Wire& w) {
        w.Name(m.name);
        w.U8(m.playerCount);
        w.U8(m.maxPlayers);
        w.Bool(m.removed);
        w.Properties(m.properties);
    }
    friend bool operator==(const RoomInfo&, const RoomInfo&) = default;
};

}  // namespace engine
