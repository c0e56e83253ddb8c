#pragma once
// Enter a lobby (an empty name is the default lobby) to receive its room list.
#include <cstdint>
#include <string>

#include "engine/net/RoomMessageType.h"

namespace engine {

struct JoinLobby {
    static constexpr RoomMessageType kType = RoomMessageType::JoinLobby;
    std::string lobby;

    template <typename Self, typename Wire>
    static void Fields(Self& m, Wire& w) {
        w.Name(m.lobby);
    }
    friend bool operator==(const JoinLobby&, const JoinLobby&) = default;
};

}  // namespace engine
