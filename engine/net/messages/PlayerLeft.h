#pragma once
// A player left the room; masterActor is the master client after the departure.
#include <cstdint>

#include "engine/net/RoomMessageType.h"

namespace engine {

struct PlayerLeft {
    static constexpr RoomMessageType kType = RoomMessageType::PlayerLeft;
    std::uint32_t actor = 0;
    std::uint32_t masterActor = 0;

    template <typename Self, typename Wire>
    static void Fields(Self& m, Wire& w) {
        w.U32(m.actor);
        w.U32(m.masterActor);
    }
    friend bool operator==(const PlayerLeft&, const PlayerLeft&) = default;
};

}  // namespace engine
