#pragma once
// Master client only: whether the room can be joined and whether the lobby lists it.
#include <cstdint>

#include "engine/net/RoomMessageType.h"

namespace engine {

struct SetRoomFlags {
    static constexpr RoomMessageType kType = RoomMessageType::SetRoomFlags;
    bool open = true;
    bool visible = true;

    template <typename Self, typename Wire>
    static void Fields(Self& m, Wire& w) {
        w.Bool(m.open);
        w.Bool(m.visible);
    }
    friend bool operator==(const SetRoomFlags&, const SetRoomFlags&) = default;
};

}  // namespace engine
