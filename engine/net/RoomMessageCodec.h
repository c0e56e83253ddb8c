#pragma once
// Turns a RoomMessage into one ENet packet and back: the type byte, then the message's fields
// in the order its Fields() lists them. Decoding never trusts the bytes (see WireReader) and
// accepts a packet only when it is consumed exactly.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/net/RoomMessage.h"

namespace engine {

class RoomMessageCodec {
public:
    // Empty, with *error set, when a field breaks a bound of the protocol or the packet would
    // exceed RoomProtocol::kMaxMessageBytes.
    static std::vector<std::uint8_t> Encode(const RoomMessage& message, std::string* error = nullptr);
    // Nothing, with *error set, for an empty packet, an unknown type, a broken bound, a short
    // packet or bytes left over.
    static std::optional<RoomMessage> Decode(std::span<const std::uint8_t> packet, std::string* error = nullptr);

    static RoomMessageType TypeOf(const RoomMessage& message);
    // The ENet channel a message travels on: the stream channel for state, else the reliable one.
    static std::uint8_t ChannelOf(const RoomMessage& message);
};

}  // namespace engine
