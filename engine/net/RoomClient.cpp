/*
 * Keeps one client's session with a room server as a state machine. Requests check the state,
 * encode a message and send it; the joins and LeaveRoom then wait in Joining or Leaving for the
 * answer. Poll brings the server's packets in, and each decoded message goes to the Handle
 * overload for its type, which updates the state and the local room copy before it tells the
 * listeners. A closed connection clears the session at once, but listeners hear of it only from
 * Poll.
 */
#include "engine/net/RoomClient.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/net/RoomDisconnectCode.h"
#include "engine/net/RoomMessageCodec.h"
#include "engine/net/RoomProtocol.h"

namespace engine {

const char* RoomClientStateName(RoomClientState state) {
    switch (state) {
        case RoomClientState::Disconnected: return "Disconnected";
        case RoomClientState::Connecting: return "Connecting";
        case RoomClientState::Connected: return "Connected";
        case RoomClientState::Joining: return "Joining";
        case RoomClientState::InRoom: return "InRoom";
        case RoomClientState::Leaving: return "Leaving";
    }
    return "Unknown";
}

const char* RoomDisconnectCauseName(RoomDisconnectCause cause) {
    switch (cause) {
        case RoomDisconnectCause::ClientRequest: return "ClientRequest";
        case RoomDisconnectCause::ServerUnreachable: return "ServerUnreachable";
        case RoomDisconnectCause::ConnectionLost: return "ConnectionLost";
        case RoomDisconnectCause::ServerShutdown: return "ServerShutdown";
        case RoomDisconnectCause::VersionMismatch: return "VersionMismatch";
        case RoomDisconnectCause::ProtocolViolation: return "ProtocolViolation";
        case RoomDisconnectCause::Idle: return "Idle";
        case RoomDisconnectCause::TooManyConnections: return "TooManyConnections";
        case RoomDisconnectCause::ServerFull: return "ServerFull";
    }
    return "Unknown";
}

namespace {
// The cause a server's disconnect word names; `silent` when it names none.
RoomDisconnectCause CauseOf(std::uint32_t word, RoomDisconnectCause silent) {
    // A word that matches no case leaves the switch just as None does, so the caller's fallback is
    // returned.
    switch (static_cast<RoomDisconnectCode>(word)) {
        case RoomDisconnectCode::VersionMismatch: return RoomDisconnectCause::VersionMismatch;
        case RoomDisconnectCode::ServerShutdown: return RoomDisconnectCause::ServerShutdown;
        case RoomDisconnectCode::ProtocolViolation: return RoomDisconnectCause::ProtocolViolation;
        case RoomDisconnectCode::Idle: return RoomDisconnectCause::Idle;
        case RoomDisconnectCode::TooManyConnections: return RoomDisconnectCause::TooManyConnections;
        case RoomDisconnectCode::ServerFull: return RoomDisconnectCause::ServerFull;
        case RoomDisconnectCode::None: break;
    }
    return silent;
}
}  // namespace

// The connection object exists from construction on, so Connect and Poll use it without a null
// check.
RoomClient::RoomClient() : connection_(std::make_unique<EnetConnection>()) {}

RoomClient::~RoomClient() = default;

void RoomClient::AddListener(RoomClientListener* listener) {
    // Null and repeated pointers are ignored, so a listener added twice still gets each event
    // once.
    if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) {
        listeners_.push_back(listener);
    }
}

// The list holds plain pointers, so a listener has to be removed before it is destroyed. Removing
// one that is not listed does nothing.
void RoomClient::RemoveListener(RoomClientListener* listener) { std::erase(listeners_, listener); }

// A listener removed by an earlier one in the same event is not called any more.
template <typename F>
void RoomClient::Notify(F&& call) {
    // The loop runs over a copy because a callback may add or remove listeners, which would
    // invalidate iterators into listeners_. A listener added during an event is not called for
    // that event.
    const std::vector<RoomClientListener*> snapshot = listeners_;
    for (RoomClientListener* listener : snapshot) {
        if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()) call(*listener);
    }
}

// --- Connection -----------------------------------------------------------------------------

bool RoomClient::Connect(const Settings& settings) {
    // An attempt under way or a live session counts as success, and the new settings are then
    // ignored; call Disconnect first to change servers.
    if (state_ != RoomClientState::Disconnected) return true;
    std::string error;
    if (!connection_->Connect(settings.host, settings.port, settings.timeoutMs, error)) {
        Debug::LogErrorf("RoomClient: cannot connect to {}:{}: {}", settings.host, settings.port, error);
        return false;
    }
    // True means only that the attempt has started. The settings are kept because the Hello sent
    // later needs appVersion, and the state becomes Connected only when Welcome arrives.
    settings_ = settings;
    state_ = RoomClientState::Connecting;
    return true;
}

void RoomClient::Disconnect() {
    if (state_ == RoomClientState::Disconnected) return;
    connection_->Close();
    // This records the cause without calling any listener, so Disconnect can be called from inside
    // a callback; OnDisconnected follows from Poll.
    OnConnectionClosed(RoomDisconnectCause::ClientRequest);
}

void RoomClient::Poll() {
    // A Disconnect() between two polls is told before anything of a new connection.
    NotifyPendingDisconnect();
    connection_->Poll([this](const EnetConnection::Event& event) { OnConnectionEvent(event); });
    // Tells of a closure that came up during this poll, including a Disconnect() made by a
    // listener. By now the connection's own Poll has returned, so OnDisconnected does not run
    // inside its event callback.
    NotifyPendingDisconnect();
}

void RoomClient::NotifyPendingDisconnect() {
    if (!pendingDisconnect_) return;
    const RoomDisconnectCause cause = *pendingDisconnect_;
    // Cleared before the listeners run: if one of them reconnects and disconnects again, the new
    // cause must survive for the next notification.
    pendingDisconnect_.reset();
    Debug::Logf("RoomClient: disconnected ({})", RoomDisconnectCauseName(cause));
    Notify([cause](RoomClientListener& l) { l.OnDisconnected(cause); });
}

bool RoomClient::IsConnected() const {
    // Joining, InRoom and Leaving count as connected too. Connecting does not, as the server has
    // not sent its Welcome yet.
    return state_ != RoomClientState::Disconnected && state_ != RoomClientState::Connecting;
}

void RoomClient::OnConnectionEvent(const EnetConnection::Event& event) {
    switch (event.kind) {
        case EnetConnection::Event::Kind::Connected:
            // The link is up but the state stays Connecting until the server answers with Welcome.
            // Hello carries the nickname, so one set before this point needs no message of its
            // own.
            Send(Hello{RoomProtocol::kVersion, settings_.appVersion, nickname_});
            return;
        case EnetConnection::Event::Kind::Received:
            return OnPacket(event.data);
        case EnetConnection::Event::Kind::Disconnected: {
            // When the server names no cause, the state decides: a close before Welcome means
            // ServerUnreachable, a later one ConnectionLost. It must be read here, before
            // OnConnectionClosed resets it.
            const RoomDisconnectCause silent = state_ == RoomClientState::Connecting ? RoomDisconnectCause::ServerUnreachable
                                                                                      : RoomDisconnectCause::ConnectionLost;
            return OnConnectionClosed(CauseOf(event.disconnectData, silent));
        }
    }
}

// Drops everything that belonged to the session, so pointers into room_ are dead after this call.
// The nickname and local properties are kept and go out again on the next connection.
void RoomClient::OnConnectionClosed(RoomDisconnectCause cause) {
    state_ = RoomClientState::Disconnected;
    inLobby_ = false;
    rooms_.clear();
    room_.reset();
    pendingDisconnect_ = cause;
}

void RoomClient::OnPacket(std::span<const std::uint8_t> packet) {
    std::string error;
    const std::optional<RoomMessage> message = RoomMessageCodec::Decode(packet, &error);
    // Only the bad packet is dropped; the connection and the state stay as they are.
    if (!message) return Debug::LogErrorf("RoomClient: dropped a malformed message from the server: {}", error);
    std::visit(
        [this](const auto& m) {
            // The variant holds messages of both directions. The compile-time test discards the
            // Handle call for request types, so only messages meant for a client need an overload.
            if constexpr (IsRoomRequest(std::decay_t<decltype(m)>::kType)) {
                Debug::LogErrorf("RoomClient: dropped a request ({}) sent by the server", RoomMessageTypeName(m.kType));
            } else {
                Handle(m);
            }
        },
        *message);
}

bool RoomClient::Send(const RoomMessage& message) {
    std::string error;
    const std::vector<std::uint8_t> bytes = RoomMessageCodec::Encode(message, &error);
    // Encode signals failure with an empty result, so nothing is handed to the connection in that
    // case.
    if (bytes.empty()) {
        Debug::LogErrorf("RoomClient: not sent: {}", error);
        return false;
    }
    return connection_->Send(bytes, RoomMessageCodec::ChannelOf(message));
}

// Hands the condition back so that checks can be chained with &&; the chain stops at the first
// failure, which is thus the only one logged.
bool RoomClient::Require(bool condition, const char* what, const char* why) const {
    if (!condition) Debug::LogWarningf("RoomClient: {} ignored: {} (state {})", what, why, RoomClientStateName(state_));
    return condition;
}

bool RoomClient::RequireIdle(const char* what) const {
    // Joining fails this check too, so a second join cannot start until the first is answered.
    return Require(state_ == RoomClientState::Connected, what, "connected and in no room is required");
}

bool RoomClient::RequireRoom(const char* what) const {
    // The state is tested as well as the pointer because room_ still exists while Leaving, when
    // room requests must already be refused.
    return Require(state_ == RoomClientState::InRoom && room_, what, "not in a room");
}

bool RoomClient::RequireMaster(const char* what) const {
    // RequireRoom has to come first: it guarantees that room_ is not null before it is
    // dereferenced.
    return RequireRoom(what) && Require(room_->IsMasterClient(), what, "only the master client may do this");
}

// --- Requests -------------------------------------------------------------------------------

bool RoomClient::SetNickname(const std::string& nickname) {
    nickname_ = nickname;
    // Offline this returns true with nothing sent. The engine:: prefix is needed because inside
    // the class the plain name means this method, not the message.
    return !IsConnected() || Send(engine::SetNickname{nickname});
}

bool RoomClient::SetLocalPlayerProperties(const NetProperties& properties) {
    // Merges key by key: {a:1, b:2} followed by {b:3} leaves {a:1, b:3}. A connected client sends
    // just the new entries; otherwise the whole merged table goes out when Welcome arrives.
    for (const auto& [key, value] : properties) localProperties_[key] = value;
    return !IsConnected() || Send(SetPlayerProperties{properties});
}

bool RoomClient::JoinLobby(const std::string& lobby) {
    // The state stays Connected; inLobby_ and lobby_ change when the server answers with
    // LobbyJoined.
    return RequireIdle("JoinLobby") && Send(engine::JoinLobby{lobby});
}

bool RoomClient::CreateRoom(const std::string& name, const RoomOptions& options) {
    if (!RequireIdle("CreateRoom")) return false;
    // The caller's lobby wins, then the lobby the client is in, then an empty name. JoinRandomRoom
    // picks its lobby the same way.
    const std::string lobby = options.lobby.value_or(inLobby_ ? lobby_ : std::string());
    if (!Send(engine::CreateRoom{name, lobby, options.maxPlayers, options.visible, options.open, options.properties,
                                 options.listedProperties})) {
        return false;
    }
    // Set only after a successful send; otherwise the client would wait in Joining for an answer
    // to a request that never left.
    state_ = RoomClientState::Joining;
    return true;
}

bool RoomClient::JoinRoom(const std::string& name) {
    if (!RequireIdle("JoinRoom") || !Send(engine::JoinRoom{name})) return false;
    state_ = RoomClientState::Joining;
    return true;
}

bool RoomClient::JoinRandomRoom(const NetProperties& expected, std::uint8_t maxPlayers, std::optional<std::string> lobby) {
    if (!RequireIdle("JoinRandomRoom")) return false;
    if (!Send(engine::JoinRandomRoom{lobby.value_or(inLobby_ ? lobby_ : std::string()), expected, maxPlayers})) return false;
    state_ = RoomClientState::Joining;
    return true;
}

bool RoomClient::LeaveRoom() {
    if (!RequireRoom("LeaveRoom") || !Send(engine::LeaveRoom{})) return false;
    // room_ is kept until LeftRoom arrives, so events still update it and a refused leave can
    // return to InRoom.
    state_ = RoomClientState::Leaving;
    return true;
}

bool RoomClient::SetRoomProperties(const NetProperties& properties) {
    // The local copy is not touched here; it is merged when the server's RoomPropertiesChanged
    // arrives.
    return RequireMaster("SetRoomProperties") && Send(engine::SetRoomProperties{properties});
}

bool RoomClient::SetRoomFlags(bool open, bool visible) {
    return RequireMaster("SetRoomFlags") && Send(engine::SetRoomFlags{open, visible});
}

bool RoomClient::LoadScene(const std::string& scene) {
    return RequireMaster("LoadScene") && Send(engine::LoadScene{scene});
}

std::optional<NetworkObject> RoomClient::Instantiate(const std::string& prefab, const Vector3& position,
                                                     const Quaternion& rotation) {
    if (!RequireRoom("Instantiate")) return std::nullopt;
    // The client picks the id itself, so the caller gets a usable object at once without waiting
    // for the server.
    const std::optional<std::uint32_t> viewId = room_->FreeViewId();
    if (!Require(viewId.has_value(), "Instantiate", "all view ids of this client are in use")) return std::nullopt;
    const NetworkObject object{*viewId, room_->LocalActor(), prefab, position, rotation};
    // Sending comes before AddObject so that a failed send leaves no object in the local room.
    // Listeners are not called for it here; the caller has the return value.
    if (!Send(InstantiateObject{object.viewId, prefab, position, rotation})) return std::nullopt;
    room_->AddObject(object);
    return object;
}

bool RoomClient::Destroy(std::uint32_t viewId) {
    if (!RequireRoom("Destroy")) return false;
    const NetworkObject* object = room_->FindObject(viewId);
    // The null test comes first, so an unknown view is refused in the same way as another client's
    // object.
    if (!Require(object && object->owner == room_->LocalActor(), "Destroy", "the view is not an object of this client")) {
        return false;
    }
    room_->RemoveObject(viewId);
    return Send(DestroyObject{viewId});
}

bool RoomClient::RemoteCall(std::uint32_t viewId, const std::string& method, RpcTarget target, std::vector<NetValue> args) {
    return RequireRoom("RemoteCall") && Send(engine::RemoteCall{viewId, method, target, std::move(args)});
}

bool RoomClient::SendState(std::uint32_t viewId, std::vector<NetValue> values) {
    return RequireRoom("SendState") && Require(room_->IsMine(viewId), "SendState", "the view is not this client's") &&
           Send(engine::SendState{viewId, std::move(values)});
}

// --- Events ---------------------------------------------------------------------------------

void RoomClient::Handle(const Welcome&) {
    // Only the first Welcome of a connection counts; a repeated one would otherwise throw a client
    // that is in a room back to Connected.
    if (state_ != RoomClientState::Connecting) return;
    state_ = RoomClientState::Connected;
    // Sent ahead of OnConnected, so the properties go out before any join that a listener starts
    // from that callback.
    if (!localProperties_.empty()) Send(SetPlayerProperties{localProperties_});
    Debug::Logf("RoomClient: connected to {}:{}", settings_.host, settings_.port);
    Notify([](RoomClientListener& l) { l.OnConnected(); });
}

void RoomClient::Handle(const OperationFailed& m) {
    Debug::LogWarningf("RoomClient: {} refused ({}): {}", RoomMessageTypeName(m.operation), RoomErrorCodeName(m.code), m.message);
    const bool joinFailed = m.operation == RoomMessageType::CreateRoom || m.operation == RoomMessageType::JoinRoom ||
                            m.operation == RoomMessageType::JoinRandomRoom;
    // The state goes back before the listeners run, so that OnJoinRandomFailed, for example, can
    // call CreateRoom at once and pass RequireIdle.
    if (joinFailed && state_ == RoomClientState::Joining) state_ = RoomClientState::Connected;
    if (m.operation == RoomMessageType::LeaveRoom && state_ == RoomClientState::Leaving) {
        state_ = room_ ? RoomClientState::InRoom : RoomClientState::Connected;
    }
    // A refused create or join reaches each listener twice, first through its own callback and
    // then through OnOperationFailed; other refusals use only the latter.
    Notify([&m](RoomClientListener& l) {
        if (m.operation == RoomMessageType::CreateRoom) l.OnCreateRoomFailed(m.code, m.message);
        if (m.operation == RoomMessageType::JoinRoom) l.OnJoinRoomFailed(m.code, m.message);
        if (m.operation == RoomMessageType::JoinRandomRoom) l.OnJoinRandomFailed(m.code, m.message);
        l.OnOperationFailed(m);
    });
}

void RoomClient::Handle(const LobbyJoined& m) {
    if (InRoom()) return;
    inLobby_ = true;
    lobby_ = m.lobby;
    Notify([&m](RoomClientListener& l) { l.OnJoinedLobby(m.lobby); });
}

void RoomClient::Handle(const RoomListUpdate& m) {
    // A reset message replaces the list; any other one holds only changes to it.
    if (m.reset) rooms_.clear();
    for (const RoomInfo& info : m.rooms) {
        // Erasing by name before adding prevents duplicates. With A and B listed, an update of A
        // leaves B, A; an entry marked removed is only erased.
        std::erase_if(rooms_, [&info](const RoomInfo& r) { return r.name == info.name; });
        if (!info.removed) rooms_.push_back(info);
    }
    // Listeners get just the entries of this message, not the merged list.
    Notify([&m](RoomClientListener& l) { l.OnRoomListUpdate(m.rooms); });
}

void RoomClient::Handle(const JoinedRoom& m) {
    // Accepted only as the answer to a pending join, so a stray message cannot replace the current
    // room.
    if (state_ != RoomClientState::Joining) {
        return Debug::LogWarningf("RoomClient: ignored an unexpected JoinedRoom ('{}')", m.roomName);
    }
    room_ = std::make_unique<ClientRoom>(m);
    state_ = RoomClientState::InRoom;
    inLobby_ = false;
    rooms_.clear();
    Debug::Logf("RoomClient: joined room '{}' as actor {}", m.roomName, m.localActor);
    Notify([](RoomClientListener& l) { l.OnJoinedRoom(); });
}

void RoomClient::Handle(const LeftRoom&) {
    room_.reset();
    // InRoom is accepted as well, which covers a LeftRoom that arrives without a LeaveRoom request
    // from this client.
    if (state_ == RoomClientState::Leaving || state_ == RoomClientState::InRoom) state_ = RoomClientState::Connected;
    Notify([](RoomClientListener& l) { l.OnLeftRoom(); });
}

void RoomClient::Handle(const PlayerEntered& m) {
    if (!room_) return;
    room_->AddPlayer(m.player);
    Notify([&m](RoomClientListener& l) { l.OnPlayerEntered(m.player); });
}

void RoomClient::Handle(const PlayerLeft& m) {
    if (!room_) return;
    // The removed player is returned by value, so OnPlayerLeft can still describe someone the room
    // no longer holds.
    const std::optional<RoomPlayer> left = room_->RemovePlayer(m.actor);
    if (!left) return Debug::LogWarningf("RoomClient: actor {} left but was not in the room", m.actor);
    // Must be compared before SetMaster overwrites the old actor number.
    const bool masterSwitched = room_->MasterActor() != m.masterActor;
    room_->SetMaster(m.masterActor);
    const RoomPlayer* master = room_->MasterClient();
    if (masterSwitched && master) {
        // A copy, because a listener may call Disconnect, which destroys room_ and the player this
        // pointer refers to.
        const RoomPlayer newMaster = *master;
        Notify([&newMaster](RoomClientListener& l) { l.OnMasterClientSwitched(newMaster); });
    }
    // If master 1 leaves and 2 takes over, listeners hear of the switch to 2 first and then that 1
    // left; the room shows both changes before either call.
    Notify([&left](RoomClientListener& l) { l.OnPlayerLeft(*left); });
}

void RoomClient::Handle(const RoomPropertiesChanged& m) {
    if (!room_) return;
    room_->MergeProperties(m.properties);
    Notify([&m](RoomClientListener& l) { l.OnRoomPropertiesChanged(m.properties); });
}

void RoomClient::Handle(const RoomFlagsChanged& m) {
    // Only the local copy changes; no listener is called for flags.
    if (room_) room_->SetFlags(m.open, m.visible);
}

void RoomClient::Handle(const NicknameChanged& m) {
    // One null test below covers both having no room and an actor the room does not know.
    RoomPlayer* player = room_ ? room_->MutablePlayer(m.actor) : nullptr;
    if (!player) return;
    player->nickname = m.nickname;
    const RoomPlayer copy = *player;
    Notify([&copy](RoomClientListener& l) { l.OnNicknameChanged(copy); });
}

void RoomClient::Handle(const PlayerPropertiesChanged& m) {
    RoomPlayer* player = room_ ? room_->MutablePlayer(m.actor) : nullptr;
    if (!player) return;
    // Keys absent from the message keep their values. Listeners get the full player and, beside
    // it, only the changed entries.
    for (const auto& [key, value] : m.properties) player->properties[key] = value;
    const RoomPlayer copy = *player;
    Notify([&](RoomClientListener& l) { l.OnPlayerPropertiesChanged(copy, m.properties); });
}

void RoomClient::Handle(const RemoteCallReceived& m) {
    if (room_) Notify([&m](RoomClientListener& l) { l.OnRemoteCall(m); });
}

void RoomClient::Handle(const ObjectInstantiated& m) {
    if (!room_) return;
    room_->AddObject(m.object);
    Notify([&m](RoomClientListener& l) { l.OnObjectInstantiated(m.object); });
}

void RoomClient::Handle(const ObjectDestroyed& m) {
    // A view the room does not hold is skipped silently. That includes one this client removed in
    // Destroy, so OnObjectDestroyed is not raised for it.
    const std::optional<NetworkObject> object = room_ ? room_->RemoveObject(m.viewId) : std::nullopt;
    if (object) Notify([&object](RoomClientListener& l) { l.OnObjectDestroyed(*object); });
}

void RoomClient::Handle(const SceneLoad& m) {
    if (!room_) return;
    // LoadScene only sends the request, so the master's own copy of the scene is also set here,
    // before the listeners run.
    room_->SetScene(m.scene);
    Notify([&m](RoomClientListener& l) { l.OnSceneLoad(m.scene); });
}

void RoomClient::Handle(const StateReceived& m) {
    // Stream values are passed on without being stored; the position and rotation kept in the
    // room's object do not change here.
    if (room_) Notify([&m](RoomClientListener& l) { l.OnStateReceived(m); });
}

}  // namespace engine
