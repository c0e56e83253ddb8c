#pragma once
// First request on a connection: the protocol version, the application version (clients of different versions never meet) and the nickname.
#include <cstdint>
#include <string>

#include "engine/net/RoomMessageType.h"
#include "engine/net/RoomProtocol.h"

namespace engine {

struct Hello {
    static constexpr RoomMessageType kType = RoomMessageType::Hello;
    std::uint16_t protocolVersion = RoomProtocol::kVersion;
    std::string appVersion;
    std::string nickname;

    template <typename Self, typename Wire>
    static void Fields(Self& m, Wire& w) {
        w.U16(m.protocolVersion);
        w.Name(m.appVersion);
        w.Name(m.nickname);
    }
    friend bool operator==(const Hello&, const Hello&) = default;
};

}  // namespace engine
