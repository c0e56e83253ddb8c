/*
 * Carries just the nickname as length-prefixed UTF-8; an empty one is accepted and takes two zero
 * bytes, the length alone.
 */
#pragma once
// Change the local player's nickname.
#include <cstdint>
#include <string>

#include "engine/net/RoomMessageType.h"

namespace engine {

struct SetNickname {
    static constexpr RoomMessageType kType = RoomMessageType::SetNickname;
    std::string nickname;

    template <typename Self, typename Wire>
    static void Fields(Self& m, Wire& w) {
        w.Name(m.nickname);
    }
    friend bool operator==(const SetNickname&, const SetNickname&) = default;
};

}  // namespace engine
