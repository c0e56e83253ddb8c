/*
 * Has no payload, so Fields does nothing in either direction and any two instances compare equal.
 */
#pragma once
// Leave the current room.
#include <cstdint>

#include "engine/net/RoomMessageType.h"

namespace engine {

struct LeaveRoom {
    static constexpr RoomMessageType kType = RoomMessageType::LeaveRoom;

    template <typename Self, typename Wire>
    static void Fields(Self&, Wire&) {}
    friend bool operator==(const LeaveRoom&, const LeaveRoom&) = default;
};

}  // namespace engine
