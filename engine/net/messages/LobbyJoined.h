#pragma once
// The client is in the lobby; room list updates follow.
#include <cstdint>
#include <string>

#include "engine/net/RoomMessageType.h"

namespace engine {

struct LobbyJoined {
    static constexpr RoomMessageType kType = RoomMessageType::LobbyJoined;
    std::string lobby;

    template <typename Self, typename Wire>
    static void Fields(Self& m, Wire& w) {
        w.Name(m.lobby);
    }
    friend bool operator==(const LobbyJoined&, const LobbyJoined&) = default;
};

}  // namespace engine
