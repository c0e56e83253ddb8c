#pragma once
// A player of the room (possibly the local one) changed its nickname.
#include <cstdint>
#include <string>

#include "engine/net/RoomMessageType.h"

namespace engine {

struct NicknameChanged {
    static constexpr RoomMessageType kType = RoomMessageType::NicknameChanged;
    std::uint32_t actor = 0;
    std::string nickname;

    template <typename Self, typename Wire>
    static void Fields(Self& m, Wire& w) {
        w.U32(m.actor);
        w.Name(m.nickname);
    }
    friend bool operator==(const NicknameChanged&, const NicknameChanged&) = default;
};

}  // namespace engine
