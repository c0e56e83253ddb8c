#pragma once
// The first byte of every message. Requests (client to server) are 1..63, events (server to
// client) 64 and up; the server accepts only requests and the client only events.
#include <cstdint>

namespace engine {

enum class RoomMessageType : std::uint8_t {
    // Requests.
    Hello = 1,
    JoinLobby = 2,
    CreateRoom = 3,
    JoinRoom = 4,
    JoinRandomRoom = 5,
    LeaveRoom = 6,
    SetRoomProperties = 7,
    SetRoomFlags = 8,
    SetNickname = 9,
    SetPlayerProperties = 10,
    RemoteCall = 11,
    InstantiateObject = 12,
    DestroyObject = 13,
    LoadScene = 14,
    SendState = 15,
    // Events.
    Welcome = 64,
    OperationFailed = 65,
    LobbyJoined = 66,
    RoomListUpdate = 67,
    JoinedRoom = 68,
    LeftRoom = 69,
    PlayerEntered = 70,
    PlayerLeft = 71,
    RoomPropertiesChanged = 72,
    RoomFlagsChanged = 73,
    NicknameChanged = 74,
    PlayerPropertiesChanged = 75,
    RemoteCallReceived = 76,
    ObjectInstantiated = 77,
    ObjectDestroyed = 78,
    SceneLoad = 79,
    StateReceived = 80,
};

inline constexpr bool IsRoomRequest(RoomMessageType type) { return static_cast<std::uint8_t>(type) < 64; }

const char* RoomMessageTypeName(RoomMessageType type);

}  // namespace engine
