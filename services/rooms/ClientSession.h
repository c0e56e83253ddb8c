#pragma once
// What the server knows about one connection. Everything here was set by the server itself:
// a client names only itself, and only through its own connection.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/net/NetProperties.h"
#include "services/rooms/ClientConduct.h"
#include "services/rooms/RoomOutbox.h"

namespace rooms {

struct ClientSession {
    ClientId id = 0;
    bool greeted = false;  // Hello accepted; until then only Hello is allowed
    std::string appVersion;
    std::string nickname;
    engine::NetProperties properties;  // follow the player from room to room
    std::optional<std::string> lobby;  // the lobby joined last; its list resumes after a room
    std::string room;                  // empty when in no room
    std::uint32_t actor = 0;           // actor number in `room`
    ClientConduct conduct;
    // Since when it has been in no room: its connection, or its leaving the last one.
    ClientConduct::Clock::time_point roomlessSince{};
    // Removed for misconduct: its packets are ignored until the connection is gone.
    bool removed = false;

    bool InRoom() const { return !room.empty(); }
};

}  // namespace rooms
