/*
 * Gives the printable name of a message type for diagnostics. RoomMessageCodec puts it in front of
 * its encode and decode errors, so a failed field can be traced to its message. The names are
 * string literals, valid for the whole run, and play no part in the wire format, which carries
 * only the number.
 */
#include "engine/net/RoomMessageType.h"

namespace engine {

const char* RoomMessageTypeName(RoomMessageType type) {
    // With no default case, compilers that warn about unhandled enumerators can point out a type
    // added to the enum but not here.
    switch (type) {
        case RoomMessageType::Hello: return "Hello";
        case RoomMessageType::JoinLobby: return "JoinLobby";
        case RoomMessageType::CreateRoom: return "CreateRoom";
        case RoomMessageType::JoinRoom: return "JoinRoom";
        case RoomMessageType::JoinRandomRoom: return "JoinRandomRoom";
        case RoomMessageType::LeaveRoom: return "LeaveRoom";
        case RoomMessageType::SetRoomProperties: return "SetRoomProperties";
        case RoomMessageType::SetRoomFlags: return "SetRoomFlags";
        case RoomMessageType::SetNickname: return "SetNickname";
        case RoomMessageType::SetPlayerProperties: return "SetPlayerProperties";
        case RoomMessageType::RemoteCall: return "RemoteCall";
        case RoomMessageType::InstantiateObject: return "InstantiateObject";
        case RoomMessageType::DestroyObject: return "DestroyObject";
        case RoomMessageType::LoadScene: return "LoadScene";
        case RoomMessageType::SendState: return "SendState";
        case RoomMessageType::Welcome: return "Welcome";
        case RoomMessageType::OperationFailed: return "OperationFailed";
        case RoomMessageType::LobbyJoined: return "LobbyJoined";
        case RoomMessageType::RoomListUpdate: return "RoomListUpdate";
        case RoomMessageType::JoinedRoom: return "JoinedRoom";
        case RoomMessageType::LeftRoom: return "LeftRoom";
        case RoomMessageType::PlayerEntered: return "PlayerEntered";
        case RoomMessageType::PlayerLeft: return "PlayerLeft";
        case RoomMessageType::RoomPropertiesChanged: return "RoomPropertiesChanged";
        case RoomMessageType::RoomFlagsChanged: return "RoomFlagsChanged";
        case RoomMessageType::NicknameChanged: return "NicknameChanged";
        case RoomMessageType::PlayerPropertiesChanged: return "PlayerPropertiesChanged";
        case RoomMessageType::RemoteCallReceived: return "RemoteCallReceived";
        case RoomMessageType::ObjectInstantiated: return "ObjectInstantiated";
        case RoomMessageType::ObjectDestroyed: return "ObjectDestroyed";
        case RoomMessageType::SceneLoad: return "SceneLoad";
        case RoomMessageType::StateReceived: return "StateReceived";
    }
    // The enum's underlying type is a byte, so a cast can hold a number with no enumerator, such
    // as 16 or 63 in the gap between requests and events; those end here. The codec's decoder does
    // not rely on this text for unknown types, since it reports their number instead.
    return "Unknown";
}

}  // namespace engine
