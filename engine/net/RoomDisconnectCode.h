#pragma once
// The data word of an ENet disconnect sent by the room service: why it closed the connection.
#include <cstdint>

namespace engine {

enum class RoomDisconnectCode : std::uint32_t {
    None = 0,
    VersionMismatch = 1,
    ServerShutdown = 2,
    // The client kept sending malformed or hostile packets, or more than the rate limit.
    ProtocolViolation = 3,
    // The connection stayed outside a room too long: no Hello soon after connecting, or no room
    // joined for the lobby time-out.
    Idle = 4,
    // The address already holds the server's most connections for one address.
    TooManyConnections = 5,
    // The server holds its most connections (--max-clients).
    ServerFull = 6,
};

}  // namespace engine
