#pragma once
// Every message of the room protocol, one alternative per message type (docs/rooms-protocol.md).
#include <variant>

#include "engine/net/messages/Hello.h"
#include "engine/net/messages/JoinLobby.h"
#include "engine/net/messages/CreateRoom.h"
#include "engine/net/messages/JoinRoom.h"
#include "engine/net/messages/JoinRandomRoom.h"
#include "engine/net/messages/LeaveRoom.h"
#include "engine/net/messages/SetRoomProperties.h"
#include "engine/net/messages/SetRoomFlags.h"
#include "engine/net/messages/SetNickname.h"
#include "engine/net/messages/SetPlayerProperties.h"
#include "engine/net/messages/RemoteCall.h"
#include "engine/net/messages/InstantiateObject.h"
#include "engine/net/messages/DestroyObject.h"
#include "engine/net/messages/LoadScene.h"
#include "engine/net/messages/SendState.h"
#include "engine/net/messages/Welcome.h"
#include "engine/net/messages/OperationFailed.h"
#include "engine/net/messages/LobbyJoined.h"
#include "engine/net/messages/RoomListUpdate.h"
#include "engine/net/messages/JoinedRoom.h"
#include "engine/net/messages/LeftRoom.h"
#include "engine/net/messages/PlayerEntered.h"
#include "engine/net/messages/PlayerLeft.h"
#include "engine/net/messages/RoomPropertiesChanged.h"
#include "engine/net/messages/RoomFlagsChanged.h"
#include "engine/net/messages/NicknameChanged.h"
#include "engine/net/messages/PlayerPropertiesChanged.h"
#include "engine/net/messages/RemoteCallReceived.h"
#include "engine/net/messages/ObjectInstantiated.h"
#include "engine/net/messages/ObjectDestroyed.h"
#include "engine/net/messages/SceneLoad.h"
#include "engine/net/messages/StateReceived.h"

namespace engine {

using RoomMessage = std::variant<
    Hello,
    JoinLobby,
    CreateRoom,
    JoinRoom,
    JoinRandomRoom,
    LeaveRoom,
    SetRoomProperties,
    SetRoomFlags,
    SetNickname,
    SetPlayerProperties,
    RemoteCall,
    InstantiateObject,
    DestroyObject,
    LoadScene,
    SendState,
    Welcome,
    OperationFailed,
    LobbyJoined,
    RoomListUpdate,
    JoinedRoom,
    LeftRoom,
    PlayerEntered,
    PlayerLeft,
    RoomPropertiesChanged,
    RoomFlagsChanged,
    NicknameChanged,
    PlayerPropertiesChanged,
    RemoteCallReceived,
    ObjectInstantiated,
    ObjectDestroyed,
    SceneLoad,
    StateReceived>;

}  // namespace engine
