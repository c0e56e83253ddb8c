#pragma once
// The room's open and visible flags after the master changed them.
#include <cstdint>

#include "engine/net/RoomMessageType.h"

namespace engine {

struct RoomFlagsChanged {
    static constexpr RoomMessageType kType = RoomMessageType::RoomFlagsChanged;
    bool open = true;
    bool visible = true;

    template <typename Self, typename Wire>
    static void Fields(Self& m, Wire& w) {
        w.Bool(m.open);
        w.Bool(m.visible);
    }
    friend bool operator==(const RoomFlagsChanged&, const RoomFlagsChanged&) = default;
};

}  // namespace engine
