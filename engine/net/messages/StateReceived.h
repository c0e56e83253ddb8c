#pragma once
// On the stream channel: a view's latest state from its owner.
#include <cstdint>
#include <vector>

#include "engine/net/NetValue.h"
#include "engine/net/RoomMessageType.h"

namespace engine {

struct StateReceived {
    static constexpr RoomMessageType kType = RoomMessageType::StateReceived;
    std::uint32_t sender = 0;
    std::uint32_t viewId = 0;
    std::vector<NetValue> values;

    template <typename Self, typename Wire>
    static void Fields(Self& m, Wire& w) {
        w.U32(m.sender);
        w.U32(m.viewId);
        w.Values(m.values);
    }
    friend bool operator==(const StateReceived&, const StateReceived&) = default;
};

}  // namespace engine
