#pragma once
// Where the room service's decisions go: messages to clients and closed connections. The ENet
// host implements it for real; unit tests record what would have been sent.
#include <cstdint>

#include "engine/net/RoomDisconnectCode.h"
#include "engine/net/RoomMessage.h"

namespace rooms {

using ClientId = std::uint32_t;

class RoomOutbox {
public:
    virtual ~RoomOutbox() = default;
    // The channel follows from the message (RoomMessageCodec::ChannelOf).
    virtual void Send(ClientId client, const engine::RoomMessage& message) = 0;
    // Closes the connection after what was already sent to it has been delivered; a client
    // removed for a ProtocolViolation or closed as Idle is cut off at once (what it still had queued is
    // dropped).
    virtual void Disconnect(ClientId client, engine::RoomDisconnectCode code) = 0;
};

}  // namespace rooms
