#pragma once
// The client has left its room.
#include <cstdint>

#include "engine/net/RoomMessageType.h"

namespace engine {

struct LeftRoom {
    static constexpr RoomMessageType kType = RoomMessageType::LeftRoom;

    template <typename Self, typename Wire>
    static void Fields(Self&, Wire&) {}
    friend bool operator==(const LeftRoom&, const LeftRoom&) = default;
};

}  // namespace engine
