#pragma once
// Answer to Hello: the connection may now use every request.
#include <cstdint>

#include "engine/net/RoomMessageType.h"
#include "engine/net/RoomProtocol.h"

namespace engine {

struct Welcome {
    static constexpr RoomMessageType kType = RoomMessageType::Welcome;
    std::uint16_t protocolVersion = RoomProtocol::kVersion;

    template <typename Self, typename Wire>
    static void Fields(Self& m, Wire& w) {
        w.U16(m.protocolVersion);
    }
    friend bool operator==(const Welcome&, const Welcome&) = default;
};

}  // namespace engine
