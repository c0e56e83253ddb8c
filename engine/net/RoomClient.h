#pragma once
// The game's client of the room service (marvolt-rooms, docs/rooms-protocol.md).
//
// Nothing here blocks: Connect() and every request only start something, and Poll(), called
// once a frame on the game's thread, handles what the server sent and tells the listeners
// (RoomClientListener) from there. The client keeps a copy of the lobby's room list and of the
// room it is in (ClientRoom); the server is the authority, so a request changes that copy only
// when the server's answer arrives. Requests return false, with a warning in the log, when the
// client is not in a state to make them; the server's refusals arrive as OperationFailed.
//
//   RoomClient client;
//   client.AddListener(&screen);
//   client.SetNickname("Robo");
//   client.Connect({"127.0.0.1", port, "1.0"});
//   ... every frame: client.Poll();
//   ... in OnConnected: client.JoinLobby("customLobby");
//   ... client.CreateRoom("Robo_407", options) -> OnJoinedRoom or OnCreateRoomFailed
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/ClientRoom.h"
#include "engine/net/EnetConnection.h"
#include "engine/net/RoomClientListener.h"
#include "engine/net/RoomClientState.h"
#include "engine/net/RoomMessage.h"
#include "engine/net/RoomOptions.h"
#include "engine/net/RpcTarget.h"

namespace engine {

class RoomClient {
public:
    struct Settings {
        std::string host = "127.0.0.1";
        std::uint16_t port = 0;
        // Clients of different application versions never see each other's rooms.
        std::string appVersion;
        // How long a silent server is waited for, while connecting and later.
        std::uint32_t timeoutMs = 10000;
    };

    RoomClient();
    ~RoomClient();
    RoomClient(const RoomClient&) = delete;
    RoomClient& operator=(const RoomClient&) = delete;

    void AddListener(RoomClientListener* listener);
    void RemoveListener(RoomClientListener* listener);

    // Starts connecting; true also when already connecting or connected.
    bool Connect(const Settings& settings);
    // Ends the connection at once; OnDisconnected(ClientRequest) follows from the next Poll().
    void Disconnect();
    // Handles what the server sent (the listeners are told from here) and sends what is queued.
    void Poll();
    // Sends what is queued at once (requests made since the last Poll), telling nobody anything:
    // a frame that makes calls late can put them on the wire without waiting for the next Poll.
    void Flush() { connection_->Flush(); }

    RoomClientState State() const { return state_; }
    // Welcomed by the server (in any state from Connected on).
    bool IsConnected() const;
    bool InLobby() const { return inLobby_; }
    const std::string& LobbyName() const { return lobby_; }
    bool InRoom() const { return room_ != nullptr; }
    bool IsLeaving() const { return state_ == RoomClientState::Leaving; }

    // Sent at connect and, when connected, at once.
    bool SetNickname(const std::string& nickname);
    const std::string& Nickname() const { return nickname_; }
    // Merged into the local player's properties; kept across rooms and reconnects.
    bool SetLocalPlayerProperties(const NetProperties& properties);
    const NetProperties& LocalPlayerProperties() const { return localProperties_; }

    bool JoinLobby(const std::string& lobby);
    // The lobby's rooms as last listed (rooms removed from the list are not kept).
    const std::vector<RoomInfo>& Rooms() const { return rooms_; }
    bool CreateRoom(const std::string& name, const RoomOptions& options);
    bool JoinRoom(const std::string& name);
    // The oldest open room of the lobby (none: the current lobby) whose listed properties equal
    // `expected` and whose maximum of players is `maxPlayers` (0: any).
    bool JoinRandomRoom(const NetProperties& expected, std::uint8_t maxPlayers, std::optional<std::string> lobby = {});
    bool LeaveRoom();

    // The room the client is in, or null.
    const ClientRoom* Room() const { return room_.get(); }
    bool IsMasterClient() const { return room_ && room_->IsMasterClient(); }
    std::uint32_t LocalActor() const { return room_ ? room_->LocalActor() : 0; }

    // Master client only.
    bool SetRoomProperties(const NetProperties& properties);
    bool SetRoomFlags(bool open, bool visible);
    bool LoadScene(const std::string& scene);

    // Creates a networked object owned by the local client: the other clients are told, the
    // caller creates its own copy at once from the returned description (its view id is new).
    std::optional<NetworkObject> Instantiate(const std::string& prefab, const Vector3& position, const Quaternion& rotation);
    bool Destroy(std::uint32_t viewId);
    bool RemoteCall(std::uint32_t viewId, const std::string& method, RpcTarget target, std::vector<NetValue> args = {});
    // The latest state of a view the local client controls, on the unreliable stream channel.
    bool SendState(std::uint32_t viewId, std::vector<NetValue> values);

private:
    void Handle(const Welcome& m);
    void Handle(const OperationFailed& m);
    void Handle(const LobbyJoined& m);
    void Handle(const RoomListUpdate& m);
    void Handle(const JoinedRoom& m);
    void Handle(const LeftRoom& m);
    void Handle(const PlayerEntered& m);
    void Handle(const PlayerLeft& m);
    void Handle(const RoomPropertiesChanged& m);
    void Handle(const RoomFlagsChanged& m);
    void Handle(const NicknameChanged& m);
    void Handle(const PlayerPropertiesChanged& m);
    void Handle(const RemoteCallReceived& m);
    void Handle(const ObjectInstantiated& m);
    void Handle(const ObjectDestroyed& m);
    void Handle(const SceneLoad& m);
    void Handle(const StateReceived& m);

    void OnConnectionEvent(const EnetConnection::Event& event);
    void OnPacket(std::span<const std::uint8_t> packet);
    void OnConnectionClosed(RoomDisconnectCause cause);
    void NotifyPendingDisconnect();
    bool Send(const RoomMessage& message);
    // False, with a warning naming `what`, unless the client is in one of these conditions.
    bool Require(bool condition, const char* what, const char* why) const;
    bool RequireIdle(const char* what) const;
    bool RequireRoom(const char* what) const;
    bool RequireMaster(const char* what) const;
    template <typename F>
    void Notify(F&& call);

    std::unique_ptr<EnetConnection> connection_;
    Settings settings_;
    RoomClientState state_ = RoomClientState::Disconnected;
    std::optional<RoomDisconnectCause> pendingDisconnect_;
    std::vector<RoomClientListener*> listeners_;
    std::string nickname_;
    NetProperties localProperties_;
    bool inLobby_ = false;
    std::string lobby_;
    std::vector<RoomInfo> rooms_;
    std::unique_ptr<ClientRoom> room_;
};

}  // namespace engine
