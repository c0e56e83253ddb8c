#pragma once
// Constants of the room service's wire protocol (docs/rooms-protocol.md). Both ends read them
// from here, so a client and a server of one build always agree on every bound.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

struct RoomProtocol {
    // Sent in Hello; the server refuses any other version.
    static constexpr std::uint16_t kVersion = 1;

    // ENet channels: operations and remote calls are reliable and ordered on 0; state streams
    // are unreliable and sequenced on 1, so a late update is dropped rather than replayed.
    static constexpr std::uint8_t kReliableChannel = 0;
    static constexpr std::uint8_t kStreamChannel = 1;
    static constexpr std::size_t kChannelCount = 2;

    // Bounds checked by the decoder: nothing larger is ever allocated on a peer's word.
    static constexpr std::size_t kMaxMessageBytes = 64 * 1024;
    static constexpr std::size_t kMaxNameBytes = 64;      // room, lobby, nickname, key, method...
    static constexpr std::size_t kMaxTextBytes = 4096;    // string values, error messages
    static constexpr std::size_t kMaxBytesValue = 16 * 1024;
    static constexpr std::size_t kMaxProperties = 32;     // entries of one property table
    static constexpr std::size_t kMaxListedProperties = 16;
    static constexpr std::size_t kMaxArguments = 16;      // remote call arguments, state values
    static constexpr std::size_t kMaxRoomsPerList = 16;   // one room list message
    static constexpr std::size_t kMaxPlayersPerRoom = 16;

    // Bounds the server keeps on what it stores for a room (checked on the encoded size), so
    // that a room snapshot always fits in one message.
    static constexpr std::size_t kMaxRoomPropertyBytes = 4096;
    static constexpr std::size_t kMaxPlayerPropertyBytes = 2048;
    static constexpr std::size_t kMaxObjectsPerRoom = 256;

    // View ids: 1..999 are the scene's own views (owned by the master client); actor n owns
    // n * 1000 + 1 .. n * 1000 + 999 for the objects it instantiates.
    static constexpr std::uint32_t kViewIdsPerActor = 1000;
    static constexpr std::uint32_t kMaxActorNumber = 4'000'000;

    // The room property in which the server publishes the scene the master loaded last (set
    // before the SceneLoad event goes out). Only the server sets it.
    static constexpr std::string_view kScenePropertyKey = "Scene";
};

}  // namespace engine
