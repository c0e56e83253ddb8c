#pragma once
// Join the oldest open, visible room of a lobby whose listed properties equal the expected ones.
#include <cstdint>
#include <string>

#include "engine/net/NetProperties.h"
#include "engine/net/RoomMessageType.h"

namespace engine {

struct JoinRandomRoom {
    static constexpr RoomMessageType kType = RoomMessageType::JoinRandomRoom;
    std::string lobby;
    NetProperties expected;
    std::uint8_t maxPlayers = 0;  // 0 matches any maximum

    template <typename Self, typename Wire>
    static void Fields(Self& m, Wire& w) {
        w.Name(m.lobby);
        w.Properties(m.expected);
        w.U8(m.maxPlayers);
    }
    friend bool operator==(const JoinRandomRoom&, const JoinRandomRoom&) = default;
};

}  // namespace engine
