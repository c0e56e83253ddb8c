#pragma once
// Owner only: destroy a networked object on every other client.
#include <cstdint>

#include "engine/net/RoomMessageType.h"

namespace engine {

struct DestroyObject {
    static constexpr RoomMessageType kType = RoomMessageType::DestroyObject;
    std::uint32_t viewId = 0;

    template <typename Self, typename Wire>
    static void Fields(Self& m, Wire& w) {
        w.U32(m.viewId);
    }
    friend bool operator==(const DestroyObject&, const DestroyObject&) = default;
};

}  // namespace engine
