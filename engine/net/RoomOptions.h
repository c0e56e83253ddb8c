#pragma once
// How RoomClient::CreateRoom sets up a room.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/NetProperties.h"

namespace engine {

struct RoomOptions {
    std::uint8_t maxPlayers = 2;
    bool visible = true;  // listed in its lobby (and found by random joins)
    bool open = true;     // can be joined
    NetProperties properties;
    // Keys of `properties` the lobby shows and random joins can match.
    std::vector<std::string> listedProperties;
    // The lobby that lists the room; none means the lobby the client is in (or the default one).
    std::optional<std::string> lobby;
};

}  // namespace engine
