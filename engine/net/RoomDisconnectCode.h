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
};

}  // namespace engine
