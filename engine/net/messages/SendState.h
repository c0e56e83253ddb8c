#pragma once
// Owner only, on the stream channel: the latest state of a view, value by value in a fixed order.
#include <cstdint>
#include <vector>

#include "engine/net/NetValue.h"
#include "engine/net/RoomMessageType.h"

namespace engine {

struct SendState {
    static constexpr RoomMessageType kType = RoomMessageType::SendState;
    std::uint32_t viewId = 0;
    std::vector<NetValue> values;

    template <typename Self, typename Wire>
    static void Fields(Self& m, Wire& w) {
        w.U32(m.viewId);
        w.Values(m.values);
    }
    friend bool operator==(const SendState&, const SendState&) = default;
};

}  // namespace engine
