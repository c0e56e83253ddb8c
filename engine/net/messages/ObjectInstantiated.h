#pragma once
// A networked object was created (or already existed when the client joined).
#include <cstdint>

#include "engine/net/NetworkObject.h"
#include "engine/net/RoomMessageType.h"

namespace engine {

struct ObjectInstantiated {
    static constexpr RoomMessageType kType = RoomMessageType::ObjectInstantiated;
    NetworkObject object;

    template <typename Self, typename Wire>
    static void Fields(Self& m, Wire& w) {
        w.Record(m.object);
    }
    friend bool operator==(const ObjectInstantiated&, const ObjectInstantiated&) = default;
};

}  // namespace engine
