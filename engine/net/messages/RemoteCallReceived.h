#pragma once
// A remote call; sender is the calling actor as the server knows it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/NetValue.h"
#include "engine/net/RoomMessageType.h"

namespace engine {

struct RemoteCallReceived {
    static constexpr RoomMessageType kType = RoomMessageType::RemoteCallReceived;
    std::uint32_t sender = 0;
    std::uint32_t viewId = 0;
    std::string method;
    std::vector<NetValue> args;

    template <typename Self, typename Wire>
    static void Fields(Self& m, Wire& w) {
        w.U32(m.sender);
        w.U32(m.viewId);
        w.Name(m.method);
        w.Values(m.args);
    }
    friend bool operator==(const RemoteCallReceived&, const RemoteCallReceived&) = default;
};

}  // namespace engine
