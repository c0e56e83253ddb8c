#pragma once
// Call a method by name on a networked object's view on the chosen clients.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/NetValue.h"
#include "engine/net/RoomMessageType.h"
#include "engine/net/RpcTarget.h"

namespace engine {

struct RemoteCall {
    static constexpr RoomMessageType kType = RoomMessageType::RemoteCall;
    std::uint32_t viewId = 0;
    std::string method;
    RpcTarget target = RpcTarget::All;
    std::vector<NetValue> args;

    template <typename Self, typename Wire>
    static void Fields(Self& m, Wire& w) {
        w.U32(m.viewId);
        w.Name(m.method);
        w.Enum(m.target, RpcTarget::All, RpcTarget::MasterClient);
        w.Values(m.args);
    }
    friend bool operator==(const RemoteCall&, const RemoteCall&) = default;
};

}  // namespace engine
