#pragma once
// What a RoomClient tells its listeners, always from inside RoomClient::Poll() on the caller's
// thread. Every method does nothing by default; override the ones you need. A listener may call
// the client (join, leave, add or remove listeners) from a callback, but must not destroy it.
#include <string>
#include <vector>

#include "engine/net/NetProperties.h"
#include "engine/net/NetworkObject.h"
#include "engine/net/RoomDisconnectCause.h"
#include "engine/net/RoomErrorCode.h"
#include "engine/net/RoomInfo.h"
#include "engine/net/RoomPlayer.h"
#include "engine/net/messages/OperationFailed.h"
#include "engine/net/messages/RemoteCallReceived.h"
#include "engine/net/messages/StateReceived.h"

namespace engine {

class RoomClientListener {
public:
    virtual ~RoomClientListener() = default;

    // Welcomed by the server: lobby and room requests may be made now.
    virtual void OnConnected() {}
    virtual void OnDisconnected(RoomDisconnectCause cause) {}
    virtual void OnJoinedLobby(const std::string& lobby) {}
    // The rooms of this update (a room flagged `removed` left the list); RoomClient::Rooms()
    // holds the whole list.
    virtual void OnRoomListUpdate(const std::vector<RoomInfo>& changed) {}

    // In a room (after a create as well as a join); RoomClient::Room() describes it.
    virtual void OnJoinedRoom() {}
    virtual void OnCreateRoomFailed(RoomErrorCode code, const std::string& message) {}
    virtual void OnJoinRoomFailed(RoomErrorCode code, const std::string& message) {}
    virtual void OnJoinRandomFailed(RoomErrorCode code, const std::string& message) {}
    virtual void OnLeftRoom() {}

    virtual void OnPlayerEntered(const RoomPlayer& player) {}
    // Called after the player is gone from the room and any master switch is applied.
    virtual void OnPlayerLeft(const RoomPlayer& player) {}
    virtual void OnMasterClientSwitched(const RoomPlayer& newMaster) {}
    virtual void OnRoomPropertiesChanged(const NetProperties& changed) {}
    virtual void OnPlayerPropertiesChanged(const RoomPlayer& player, const NetProperties& changed) {}
    virtual void OnNicknameChanged(const RoomPlayer& player) {}

    virtual void OnRemoteCall(const RemoteCallReceived& call) {}
    // Objects of other clients (the local client's own are created by the caller at once).
    virtual void OnObjectInstantiated(const NetworkObject& object) {}
    virtual void OnObjectDestroyed(const NetworkObject& object) {}
    virtual void OnSceneLoad(const std::string& scene) {}
    virtual void OnStateReceived(const StateReceived& state) {}

    // Every refusal of a request, including those reported by the three Failed methods above.
    virtual void OnOperationFailed(const OperationFailed& failure) {}
};

}  // namespace engine
