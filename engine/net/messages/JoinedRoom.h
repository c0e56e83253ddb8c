#pragma once
// The client is in a room (after a create or a join): the room as it stands. The networked objects that exist follow as ObjectInstantiated.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/NetProperties.h"
#include "engine/net/RoomMessageType.h"
#include "engine/net/RoomPlayer.h"
#include "engine/net/RoomProtocol.h"

namespace engine {

struct JoinedRoom {
    static constexpr RoomMessageType kType = RoomMessageType::JoinedRoom;
    std::string roomName;
    std::uint8_t maxPlayers = 0;
    bool open = true;
    bool visible = true;
    NetProperties properties;
    std::vector<std::string> listedProperties;
    std::uint32_t localActor = 0;
    std::uint32_t masterActor = 0;
    std::string scene;  // the scene the master loaded last, empty if none
    std::vector<RoomPlayer> players;

    template <typename Self, typename Wire>
    static void Fields(Self& m, Wire& w) {
        w.Name(m.roomName);
        w.U8(m.maxPlayers);
        w.Bool(m.open);
        w.Bool(m.visible);
        w.Properties(m.properties);
        w.Names(m.listedProperties, RoomProtocol::kMaxListedProperties);
        w.U32(m.localActor);
        w.U32(m.masterActor);
        w.Name(m.scene);
        w.Records(m.players, RoomProtocol::kMaxPlayersPerRoom);
    }
    friend bool operator==(const JoinedRoom&, const JoinedRoom&) = default;
};

}  // namespace engine
