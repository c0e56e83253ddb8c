/*
 * Carries just the room name, whose length and UTF-8 are checked when encoding and decoding; an
 * empty name passes both.
 */
#pragma once
// Join a room by its name.
#include <cstdint>
#include <string>

#include "engine/net/RoomMessageType.h"

namespace engine {

struct JoinRoom {
    static constexpr RoomMessageType kType = RoomMessageType::JoinRoom;
    std::string roomName;

    template <typename Self, typename Wire>
    static void Fields(Self& m, Wire& w) {
        w.Name(m.roomName);
    }
    friend bool operator==(const JoinRoom&, const JoinRoom&) = default;
};

}  // namespace engine
