#pragma once
// Create a room and join it as its master client.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/NetProperties.h"
#include "engine/net/RoomMessageType.h"
#include "engine/net/RoomProtocol.h"

namespace engine {

struct CreateRoom {
    static constexpr RoomMessageType kType = RoomMessageType::CreateRoom;
    std::string roomName;
    std::string lobby;  // the lobby whose list shows the room
    std::uint8_t maxPlayers = 2;
    bool visible = true;
    bool open = true;
    NetProperties properties;
    std::vector<std::string> listedProperties;  // keys of properties shown in the lobby list and matched by random joins

    template <typename Self, typename Wire>
    static void Fields(Self& m, Wire& w) {
        w.Name(m.roomName);
        w.Name(m.lobby);
        w.U8(m.maxPlayers);
        w.Bool(m.visible);
        w.Bool(m.open);
        w.Properties(m.properties);
        w.Names(m.listedProperties, RoomProtocol::kMaxListedProperties);
    }
    friend bool operator==(const CreateRoom&, const CreateRoom&) = default;
};

}  // namespace engine
