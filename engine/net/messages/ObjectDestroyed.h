#pragma once
// A networked object is gone (destroyed by its owner, or its owner left).
#include <cstdint>

#include "engine/net/RoomMessageType.h"

namespace engine {

struct ObjectDestroyed {
    static constexpr RoomMessageType kType = RoomMessageType::ObjectDestroyed;
    std::uint32_t viewId = 0;

    template <typename Self, typename Wire>
    static void Fields(Self& m, Wire& w) {
        w.U32(m.viewId);
    }
    friend bool operator==(const ObjectDestroyed&, const ObjectDestroyed&) = default;
};

}  // namespace engine
