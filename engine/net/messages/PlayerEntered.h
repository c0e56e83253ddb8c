/*
 * Wraps one RoomPlayer and hands it through Record to that type's own Fields, which therefore
 * decides the layout of this message.
 */
#pragma once
// Another player joined the room.
#include <cstdint>

#include "engine/net/RoomMessageType.h"
#include "engine/net/RoomPlayer.h"

namespace engine {

struct PlayerEntered {
    static constexpr RoomMessageType kType = RoomMessageType::PlayerEntered;
    RoomPlayer player;

    template <typename Self, typename Wire>
    static void Fields(Self& m, Wire& w) {
        w.Record(m.player);
    }
    friend bool operator==(const PlayerEntered&, const PlayerEntered&) = default;
};

}  // namespace engine
