#pragma once
// Rooms of the lobby that changed. With reset, this starts a full list that replaces the previous one.
#include <cstdint>
#include <vector>

#include "engine/net/RoomInfo.h"
#include "engine/net/RoomMessageType.h"
#include "engine/net/RoomProtocol.h"

namespace engine {

struct RoomListUpdate {
    static constexpr RoomMessageType kType = RoomMessageType::RoomListUpdate;
    bool reset = false;
    std::vector<RoomInfo> rooms;

    template <typename Self, typename Wire>
    static void Fields(Self& m, Wire& w) {
        w.Bool(m.reset);
        w.Records(m.rooms, RoomProtocol::kMaxRoomsPerList);
    }
    friend bool operator==(const RoomListUpdate&, const RoomListUpdate&) = default;
};

}  // namespace engine
