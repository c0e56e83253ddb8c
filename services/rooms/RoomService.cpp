/*
 * Turns client packets into changes of sessions and rooms and into messages sent through the
 * outbox. OnPacket applies the rate limit and decodes, OnMessage checks type, channel and
 * greeting, and a Handle overload then validates the request, changes the state and tells the
 * room. Sessions and rooms refer to each other by name and actor number, and EnterRoom and
 * ExitRoom keep both sides in step. Refusals go through Refuse, which can end in a strike and in
 * the removal of the client. A removed session stays in the table, ignored, until OnDisconnected
 * erases it.
 */
#include "services/rooms/RoomService.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/log/Debug.h"
#include "engine/net/RoomMessageCodec.h"
#include "engine/net/RoomProtocol.h"
#include "services/rooms/PropertyTable.h"

namespace rooms {

using namespace engine;

namespace {
// Shared by room creation and property changes, since LoadScene is the one request that may write
// this key.
std::string SceneKeyRefusal() {
    return fmt::format("the room property '{}' is the server's: it names the scene the master loaded",
                       RoomProtocol::kScenePropertyKey);
}
}  // namespace

RoomService::RoomService(RoomOutbox& outbox, Settings settings) : outbox_(outbox), settings_(settings) {}

void RoomService::OnConnected(ClientId client) {
    ClientSession session;
    session.id = client;
    session.conduct = ClientConduct(settings_.conduct, settings_.clock());
    session.roomlessSince = settings_.clock();
    // Assigning replaces a session still stored under the same id, so a reused id starts with
    // nothing from its predecessor.
    sessions_[client] = std::move(session);
}

void RoomService::OnPacket(ClientId client, std::span<const std::uint8_t> packet, std::uint8_t channel) {
    auto it = sessions_.find(client);
    if (it == sessions_.end() || it->second.removed) return;
    ClientSession& s = it->second;
    // The rate is checked before anything is decoded: a flood costs no more than counting it.
    switch (s.conduct.Admit(packet.size(), settings_.clock())) {
        case ClientConduct::Verdict::Accepted: break;
        case ClientConduct::Verdict::Dropped: return;
        case ClientConduct::Verdict::DroppedWithStrike:
            // Only this verdict costs a strike; a plain Dropped packet vanishes without a log line
            // or an answer.
            return Strike(s, fmt::format("over the rate limit, {} packets dropped so far", s.conduct.DroppedPackets()));
    }
    std::string error;
    std::optional<RoomMessage> message = RoomMessageCodec::Decode(packet, &error);
    if (!message) {
        if (channel == RoomProtocol::kReliableChannel) {
            // The type could not be read, so the refusal carries type 0, which Refuse logs as
            // \"message\".
            return Refuse(s, RoomMessageType{0}, RoomErrorCode::BadMessage, error, Conduct::Hostile);
        }
        Debug::LogWarningf("rooms: {}: dropped a malformed stream packet: {}", Label(s), error);
        // Off the reliable channel the sender gets no answer, but the packet still counts against
        // it.
        return Strike(s, "a malformed stream packet");
    }
    OnMessage(client, *message, channel);
}

void RoomService::OnMessage(ClientId client, const RoomMessage& message, std::uint8_t channel) {
    auto it = sessions_.find(client);
    if (it == sessions_.end() || it->second.removed) return;
    ClientSession& s = it->second;
    const RoomMessageType type = RoomMessageCodec::TypeOf(message);
    // The decoder also knows the messages that the server sends, such as Welcome. A client sending
    // one of those is refused here, before any handler is chosen.
    if (!IsRoomRequest(type)) {
        return Refuse(s, RoomMessageType{0}, RoomErrorCode::BadMessage, fmt::format("{} is not a request", RoomMessageTypeName(type)),
                      Conduct::Hostile);
    }
    // Each message type has one channel. Holding clients to it keeps requests that need reliable
    // delivery off the stream channel, and the other way round.
    if (RoomMessageCodec::ChannelOf(message) != channel) {
        return Refuse(s, type, RoomErrorCode::BadMessage, fmt::format("arrived on channel {}", channel), Conduct::Hostile);
    }
    if (!s.greeted && type != RoomMessageType::Hello) {
        return Refuse(s, type, RoomErrorCode::NotAllowed, "Hello must come first", Conduct::Hostile);
    }
    std::visit(
        [this, &s](const auto& m) {
            // Handle has overloads for requests only, so the compile-time test keeps the visitor
            // from needing one for every other type. The check above has already turned those away
            // at run time.
            if constexpr (IsRoomRequest(std::decay_t<decltype(m)>::kType)) Handle(s, m);
        },
        message);
}

void RoomService::OnDisconnected(ClientId client) {
    auto it = sessions_.find(client);
    if (it == sessions_.end()) return;
    // The room must be left while the session still exists, because ExitRoom reads its room and
    // actor from it. A client removed for misconduct has left already, so the others are not told
    // twice.
    if (it->second.InRoom()) ExitRoom(it->second, false);
    Debug::Logf("rooms: {} disconnected", Label(it->second));
    sessions_.erase(it);
}

void RoomService::CloseIdle() {
    const Clock::time_point now = settings_.clock();
    for (auto& [id, s] : sessions_) {
        // Skipping removed sessions keeps a connection from being closed again on each later call
        // while its disconnection is pending.
        if (s.removed || s.InRoom()) continue;
        const auto idle = now - s.roomlessSince;
        // Both limits count from the same moment. Before Hello that is the connection; afterwards
        // it is the connection or the last room exit, and neither Hello nor joining a lobby
        // restarts it.
        if (!s.greeted && idle >= settings_.helloDeadline) {
            Debug::LogWarningf("rooms: {}: no Hello within {} ms, connection closed", Label(s), settings_.helloDeadline.count());
        } else if (s.greeted && idle >= settings_.lobbyTimeout) {
            Debug::Logf("rooms: {}: in no room for {} s, connection closed", Label(s), settings_.lobbyTimeout.count());
        } else {
            continue;
        }
        // Marking the session, not erasing it, keeps the loop's iterator valid and makes OnPacket
        // ignore whatever still arrives. OnDisconnected does the erasing.
        s.removed = true;
        outbox_.Disconnect(id, RoomDisconnectCode::Idle);
    }
}

// The pointer is good only while the room exists; ExitRoom erases a room when its last member
// goes.
const Room* RoomService::FindRoom(const std::string& name) const {
    auto it = rooms_.find(name);
    return it == rooms_.end() ? nullptr : &it->second;
}

const ClientSession* RoomService::FindSession(ClientId client) const {
    auto it = sessions_.find(client);
    return it == sessions_.end() ? nullptr : &it->second;
}

// --- Connection and lobby -------------------------------------------------------------------

void RoomService::Handle(ClientSession& s, const Hello& m) {
    if (s.greeted) return Refuse(s, m.kType, RoomErrorCode::NotAllowed, "Hello was already accepted", Conduct::Hostile);
    if (m.protocolVersion != RoomProtocol::kVersion) {
        // The refusal goes out before the disconnect, so the client learns both versions. The
        // session stays ungreeted, which leaves every request but Hello refused.
        Refuse(s, m.kType, RoomErrorCode::VersionMismatch,
               fmt::format("the server speaks protocol {}, the client {}", RoomProtocol::kVersion, m.protocolVersion));
        return outbox_.Disconnect(s.id, RoomDisconnectCode::VersionMismatch);
    }
    s.greeted = true;
    s.appVersion = m.appVersion;
    s.nickname = m.nickname;
    Debug::Logf("rooms: {} connected (app {})", Label(s), s.appVersion);
    Send(s.id, Welcome{RoomProtocol::kVersion});
}

void RoomService::Handle(ClientSession& s, const JoinLobby& m) {
    if (RefuseIfInRoom(s, m.kType)) return;
    // Remembered beyond this request: ExitRoom uses it to put the client back into the same lobby
    // after a room.
    s.lobby = m.lobby;
    Send(s.id, LobbyJoined{m.lobby});
    SendLobbyList(s);
}

void RoomService::SendLobbyList(const ClientSession& s) {
    std::vector<const Room*> listed;
    for (const auto& [name, room] : rooms_) {
        // Dereferences the lobby, so callers must have one set. Rooms of another application
        // version are left out, as they could not be joined anyway.
        if (room.Lobby() == *s.lobby && room.AppVersion() == s.appVersion && room.IsListed()) listed.push_back(&room);
    }
    // The first message has reset set and starts the client's list anew; the later ones add to it.
    // If the limit were 100, then 250 rooms would go out as 100 with reset, then 100, then 50.
    RoomListUpdate update{true, {}};
    for (const Room* room : listed) {
        update.rooms.push_back(room->Listing());
        if (update.rooms.size() == RoomProtocol::kMaxRoomsPerList) {
            Send(s.id, update);
            update = RoomListUpdate{false, {}};
        }
    }
    // An empty lobby still gets one empty message with reset, which clears an old list. When the
    // count is an exact multiple of the limit, the empty remainder is not sent.
    if (update.reset || !update.rooms.empty()) Send(s.id, update);
}

void RoomService::NotifyLobby(Room& room) {
    const bool listed = room.IsListed();
    // Lets through updates of a listed room and the one update that takes it off the list. When a
    // listed room fills up, a removal is sent and the flag drops, so further changes stay silent
    // until it is listed again.
    if (!listed && !room.announcedListed) return;
    room.announcedListed = listed;
    const RoomListUpdate update{false, {room.Listing()}};
    for (const auto& [id, s] : sessions_) {
        // Clients inside a room get no list updates; they receive a full list when they leave. A
        // session that never joined a lobby holds no value here and matches no room, not even one
        // whose lobby name is empty.
        if (!s.InRoom() && s.lobby == room.Lobby() && s.appVersion == room.AppVersion()) Send(id, update);
    }
}

// --- Entering and leaving rooms -------------------------------------------------------------

void RoomService::Handle(ClientSession& s, const CreateRoom& m) {
    // Every check runs before the room is stored, so a refused request leaves no memberless room
    // behind; rooms are erased only when a member leaves.
    if (RefuseIfInRoom(s, m.kType)) return;
    if (m.roomName.empty()) return Refuse(s, m.kType, RoomErrorCode::InvalidRequest, "a room needs a name");
    if (m.maxPlayers < 1 || m.maxPlayers > RoomProtocol::kMaxPlayersPerRoom) {
        return Refuse(s, m.kType, RoomErrorCode::InvalidRequest,
                      fmt::format("max players must be 1 to {}", RoomProtocol::kMaxPlayersPerRoom));
    }
    if (std::any_of(m.listedProperties.begin(), m.listedProperties.end(), [](const auto& k) { return k.empty(); })) {
        return Refuse(s, m.kType, RoomErrorCode::InvalidRequest, "a listed property key is empty");
    }
    if (!PropertyTable::Fits(m.properties, RoomProtocol::kMaxRoomPropertyBytes)) {
        return Refuse(s, m.kType, RoomErrorCode::InvalidRequest, "the room properties are too large");
    }
    if (m.properties.count(std::string(RoomProtocol::kScenePropertyKey))) {
        return Refuse(s, m.kType, RoomErrorCode::InvalidRequest, SceneKeyRefusal());
    }
    // Rooms are keyed by name alone, so a name is taken across all lobbies and application
    // versions.
    if (rooms_.count(m.roomName)) return Refuse(s, m.kType, RoomErrorCode::RoomExists, "A room with this name already exists");
    if (rooms_.size() >= settings_.maxRooms) return Refuse(s, m.kType, RoomErrorCode::TooManyRooms, "The server holds its maximum of rooms");
    // The rising sequence number records age for random joins. The room has no member yet and so
    // is not listed until EnterRoom adds the creator.
    Room& room = rooms_.try_emplace(m.roomName, m, s.appVersion, nextRoomSequence_++).first->second;
    Debug::Logf("rooms: {} created room '{}'", Label(s), room.Name());
    EnterRoom(s, room);
}

void RoomService::Handle(ClientSession& s, const JoinRoom& m) {
    if (RefuseIfInRoom(s, m.kType)) return;
    Room* room = FindJoinable(s, m.roomName);
    if (!room) return;
    EnterRoom(s, *room);
}

// Answers the client itself when it returns null, so the caller just stops. Visibility is not
// tested: a hidden room can be joined by whoever knows its name.
Room* RoomService::FindJoinable(ClientSession& s, const std::string& name) {
    auto it = rooms_.find(name);
    // A room of another application version is invisible to this client.
    if (it == rooms_.end() || it->second.AppVersion() != s.appVersion) {
        Refuse(s, RoomMessageType::JoinRoom, RoomErrorCode::RoomNotFound, "Room does not exist");
        return nullptr;
    }
    Room& room = it->second;
    // Tested before the general check so that a full room is reported as full, even if it is
    // closed too. What remains below is a closed room or one out of actor numbers.
    if (room.IsFull()) {
        Refuse(s, RoomMessageType::JoinRoom, RoomErrorCode::RoomFull, "Room is full");
        return nullptr;
    }
    if (!room.CanAcceptJoin()) {
        Refuse(s, RoomMessageType::JoinRoom, RoomErrorCode::RoomClosed, "Room is closed");
        return nullptr;
    }
    return &room;
}

void RoomService::Handle(ClientSession& s, const JoinRandomRoom& m) {
    if (RefuseIfInRoom(s, m.kType)) return;
    Room* best = nullptr;
    for (auto& [name, room] : rooms_) {
        if (!room.MatchesRandomJoin(m.lobby, s.appVersion, m.expected, m.maxPlayers)) continue;
        // The map is not in order of age, so all matches are compared: of sequences 9 and 4, the
        // room with 4 wins.
        if (!best || room.Sequence() < best->Sequence()) best = &room;
    }
    if (!best) return Refuse(s, m.kType, RoomErrorCode::NoMatchingRoom, "No open room matches");
    EnterRoom(s, *best);
}

void RoomService::Handle(ClientSession& s, const LeaveRoom& m) {
    if (!RoomOf(s, m.kType)) return;
    ExitRoom(s, true);
}

void RoomService::EnterRoom(ClientSession& s, Room& room) {
    // The member is added first so that the snapshot already includes the joiner and its actor
    // number.
    const std::uint32_t actor = room.AddMember(s.id, s.nickname, s.properties);
    s.room = room.Name();
    s.actor = actor;
    Send(s.id, room.SnapshotFor(actor));
    // The snapshot carries no objects, so the existing ones follow one by one, after the client
    // has learned which room and players they belong to.
    for (const auto& [viewId, object] : room.Objects()) Send(s.id, ObjectInstantiated{object});
    const RoomMember* member = room.FindMember(actor);
    SendToRoom(room, PlayerEntered{member->player}, s.id);
    Debug::Logf("rooms: {} joined room '{}' as actor {}", Label(s), room.Name(), actor);
    // Comes after s.room is set, so the joiner no longer counts as a lobby client. For a new room
    // this is its first announcement, if it is visible, open and not already full.
    NotifyLobby(room);
}

void RoomService::ExitRoom(ClientSession& s, bool tellLeaver) {
    auto it = rooms_.find(s.room);
    if (it == rooms_.end()) return;
    Room& room = it->second;
    const std::uint32_t actor = s.actor;
    if (tellLeaver) Send(s.id, LeftRoom{});
    // RemoveMember takes the leaver off the list before anything is sent to the room, so these
    // messages reach the remaining members only. Its objects go first, then the player.
    for (std::uint32_t viewId : room.RemoveMember(actor)) SendToRoom(room, ObjectDestroyed{viewId});
    // Read after the removal, so the message already names the new master, or 0 if nobody is left.
    SendToRoom(room, PlayerLeft{actor, room.MasterActor()});
    Debug::Logf("rooms: {} left room '{}'", Label(s), room.Name());
    // Clearing the room makes the session roomless again and starts its idle time; from here on it
    // counts as a lobby client.
    s.room.clear();
    s.actor = 0;
    s.roomlessSince = settings_.clock();
    // Must run before the erase below, which ends the room's life. A room that has just emptied is
    // no longer listed, so the lobby hears of its removal if it had been announced.
    NotifyLobby(room);
    if (room.IsEmpty()) {
        Debug::Logf("rooms: room '{}' closed", room.Name());
        rooms_.erase(it);
    }
    // Only a client that asked to leave returns to its lobby; after a disconnection or removal
    // there is nobody to list rooms for.
    if (tellLeaver && s.lobby) {
        Send(s.id, LobbyJoined{*s.lobby});
        SendLobbyList(s);
    }
}

// --- Room state -----------------------------------------------------------------------------

void RoomService::Handle(ClientSession& s, const SetRoomProperties& m) {
    Room* room = RoomOf(s, m.kType, true);
    if (!room) return;
    if (m.properties.count(std::string(RoomProtocol::kScenePropertyKey))) {
        return Refuse(s, m.kType, RoomErrorCode::InvalidRequest, SceneKeyRefusal());
    }
    // The merged table is measured, not the change alone: many small changes could each fit and
    // still add up to more than the limit. Nothing is stored when it fails.
    if (!PropertyTable::Fits(PropertyTable::Merged(room->Properties(), m.properties), RoomProtocol::kMaxRoomPropertyBytes)) {
        return Refuse(s, m.kType, RoomErrorCode::InvalidRequest, "the room properties would be too large");
    }
    room->MergeProperties(m.properties);
    SendToRoom(*room, RoomPropertiesChanged{m.properties});
    const bool listedChanged = std::any_of(m.properties.begin(), m.properties.end(),
                                           [room](const auto& entry) { return room->IsListedKey(entry.first); });
    // The lobby shows listed keys only, so other changes would send it an identical entry.
    if (listedChanged) NotifyLobby(*room);
}

void RoomService::Handle(ClientSession& s, const SetRoomFlags& m) {
    Room* room = RoomOf(s, m.kType, true);
    if (!room) return;
    room->SetFlags(m.open, m.visible);
    SendToRoom(*room, RoomFlagsChanged{m.open, m.visible});
    // Closing or hiding a listed room takes it off the lobby's list; opening it can bring it back.
    NotifyLobby(*room);
}

void RoomService::Handle(ClientSession& s, const SetNickname& m) {
    // Stored in the session as well as in the room, so that the name goes along into the next
    // room.
    s.nickname = m.nickname;
    if (!s.InRoom()) return;
    Room& room = rooms_.at(s.room);
    // Relies on the session and the room agreeing: while s.room is set, that room exists and has
    // s.actor as a member. Otherwise at() would throw or the pointer would be null.
    room.FindMember(s.actor)->player.nickname = m.nickname;
    SendToRoom(room, NicknameChanged{s.actor, m.nickname});
}

void RoomService::Handle(ClientSession& s, const SetPlayerProperties& m) {
    // Merged into a copy, so a refusal leaves the stored properties as they were.
    engine::NetProperties merged = PropertyTable::Merged(s.properties, m.properties);
    if (!PropertyTable::Fits(merged, RoomProtocol::kMaxPlayerPropertyBytes)) {
        return Refuse(s, m.kType, RoomErrorCode::InvalidRequest, "the player properties would be too large");
    }
    s.properties = std::move(merged);
    if (!s.InRoom()) return;
    Room& room = rooms_.at(s.room);
    room.FindMember(s.actor)->player.properties = s.properties;
    // The members get just the changed entries, while later joiners get the whole table through
    // the snapshot.
    SendToRoom(room, PlayerPropertiesChanged{s.actor, m.properties});
}

void RoomService::Handle(ClientSession& s, const LoadScene& m) {
    Room* room = RoomOf(s, m.kType, true);
    if (!room) return;
    if (m.scene.empty()) return Refuse(s, m.kType, RoomErrorCode::InvalidRequest, "a scene needs a name");
    // The scene is also published as a room property, ahead of the load itself, so that
    // screens watching the room's properties see the level coming.
    const NetProperties scene{{std::string(RoomProtocol::kScenePropertyKey), NetValue(m.scene)}};
    if (!PropertyTable::Fits(PropertyTable::Merged(room->Properties(), scene), RoomProtocol::kMaxRoomPropertyBytes)) {
        return Refuse(s, m.kType, RoomErrorCode::InvalidRequest, "the room properties leave no room for the scene name");
    }
    // Kept for the snapshot, so that someone joining later learns the current scene without a load
    // message.
    room->SetScene(m.scene);
    room->MergeProperties(scene);
    Debug::Logf("rooms: room '{}' loads scene '{}'", room->Name(), m.scene);
    SendToRoom(*room, RoomPropertiesChanged{scene});
    SendToRoom(*room, SceneLoad{m.scene});
}

// --- Traffic between members ----------------------------------------------------------------

void RoomService::Handle(ClientSession& s, const RemoteCall& m) {
    Room* room = RoomOf(s, m.kType);
    if (!room) return;
    if (m.method.empty()) return Refuse(s, m.kType, RoomErrorCode::InvalidRequest, "a remote call needs a method name");
    if (!room->ViewExists(m.viewId)) {
        return Refuse(s, m.kType, RoomErrorCode::UnknownView, fmt::format("view {} does not exist ({})", m.viewId, m.method));
    }
    // The sender's actor number comes from the session, so a client cannot call in another's name.
    const RemoteCallReceived call{s.actor, m.viewId, m.method, m.args};
    switch (m.target) {
        case RpcTarget::All: return SendToRoom(*room, call);
        case RpcTarget::Others: return SendToRoom(*room, call, s.id);
        // There is always a master to find here: the caller is a member, and a room with members
        // has one. A master calling this gets its own call back.
        case RpcTarget::MasterClient: return Send(room->FindMember(room->MasterActor())->client, call);
    }
}

void RoomService::Handle(ClientSession& s, const InstantiateObject& m) {
    Room* room = RoomOf(s, m.kType);
    if (!room) return;
    // The client picks the id, but only from its own range: with 1000 ids per actor, actor 3 may
    // use 3001 to 3999. Two members therefore cannot pick the same id at the same time.
    if (!Room::IsViewOfActor(m.viewId, s.actor)) {
        return Refuse(s, m.kType, RoomErrorCode::NotAllowed, fmt::format("view {} is not one of actor {}'s", m.viewId, s.actor),
                      Conduct::Hostile);
    }
    // AddObject would overwrite the existing entry, so a second use of an id has to stop here.
    if (room->FindObject(m.viewId)) return Refuse(s, m.kType, RoomErrorCode::NotAllowed, fmt::format("view {} is in use", m.viewId));
    if (m.prefab.empty()) return Refuse(s, m.kType, RoomErrorCode::InvalidRequest, "an object needs a template name");
    // Also bounds the number of messages EnterRoom sends to each joiner.
    if (room->Objects().size() >= RoomProtocol::kMaxObjectsPerRoom) {
        return Refuse(s, m.kType, RoomErrorCode::InvalidRequest, "the room holds its maximum of objects");
    }
    const NetworkObject object{m.viewId, s.actor, m.prefab, m.position, m.rotation};
    room->AddObject(object);
    SendToRoom(*room, ObjectInstantiated{object}, s.id);
}

void RoomService::Handle(ClientSession& s, const DestroyObject& m) {
    Room* room = RoomOf(s, m.kType);
    if (!room) return;
    const NetworkObject* object = room->FindObject(m.viewId);
    // Only created objects are looked up, so a scene view is answered as unknown, even to the
    // master.
    if (!object) return Refuse(s, m.kType, RoomErrorCode::UnknownView, fmt::format("view {} does not exist", m.viewId));
    if (object->owner != s.actor) {
        return Refuse(s, m.kType, RoomErrorCode::NotAllowed, fmt::format("view {} belongs to actor {}", m.viewId, object->owner),
                      Conduct::Hostile);
    }
    room->RemoveObject(m.viewId);
    SendToRoom(*room, ObjectDestroyed{m.viewId}, s.id);
}

void RoomService::Handle(ClientSession& s, const SendState& m) {
    Room* room = RoomOf(s, m.kType);
    if (!room) return;
    // A stream that overtakes its object's creation (another channel) is an honest race.
    if (!room->ViewExists(m.viewId)) {
        // Refused without marking it hostile, so the race costs no strike; Refuse sends no answer
        // to state messages either.
        return Refuse(s, m.kType, RoomErrorCode::UnknownView, fmt::format("view {} does not exist", m.viewId));
    }
    // For a created object this is its owner, for a scene view the current master.
    if (room->ViewController(m.viewId) != s.actor) {
        return Refuse(s, m.kType, RoomErrorCode::NotAllowed, fmt::format("view {} is not streamed by actor {}", m.viewId, s.actor),
                      Conduct::Hostile);
    }
    SendToRoom(*room, StateReceived{s.actor, m.viewId, m.values}, s.id);
}

// --- Helpers --------------------------------------------------------------------------------

void RoomService::Refuse(ClientSession& s, RoomMessageType op, RoomErrorCode code, const std::string& why, Conduct conduct) {
    const char* opName = op == RoomMessageType{0} ? "message" : RoomMessageTypeName(op);
    Debug::LogWarningf("rooms: {}: {} refused ({}): {}", Label(s), opName, RoomErrorCodeName(code), why);
    // State is unreliable and frequent: a refusal would only add traffic.
    if (op != RoomMessageType::SendState) Send(s.id, OperationFailed{op, code, why});
    if (conduct == Conduct::Hostile) Strike(s, fmt::format("{} refused ({})", opName, RoomErrorCodeName(code)));
}

void RoomService::Strike(ClientSession& s, const std::string& why) {
    // The strike is recorded first, so the count logged below includes it.
    const bool limitReached = s.conduct.Strike(settings_.clock());
    const std::size_t strikes = s.conduct.Strikes(settings_.clock());
    Debug::LogWarningf("rooms: {}: strike {} of {}: {}", Label(s), strikes, s.conduct.StrikeLimit(), why);
    if (limitReached) Remove(s);
}

void RoomService::Remove(ClientSession& s) {
    Debug::LogErrorf("rooms: {} removed for misconduct after {} strikes", Label(s), s.conduct.StrikeLimit());
    // Set first, so the session is already shut out while the room is told. ExitRoom then clears
    // its room, which keeps OnDisconnected from making it leave a second time.
    s.removed = true;
    // The others see it leave at once, as if it had disconnected.
    if (s.InRoom()) ExitRoom(s, false);
    outbox_.Disconnect(s.id, RoomDisconnectCode::ProtocolViolation);
}

// On null the refusal has already been sent, so handlers simply return. With masterOnly set, an
// ordinary member is refused as well.
Room* RoomService::RoomOf(ClientSession& s, RoomMessageType op, bool masterOnly) {
    auto it = s.InRoom() ? rooms_.find(s.room) : rooms_.end();
    if (it == rooms_.end()) {
        Refuse(s, op, RoomErrorCode::NotAllowed, "not in a room");
        return nullptr;
    }
    if (masterOnly && it->second.MasterActor() != s.actor) {
        Refuse(s, op, RoomErrorCode::NotAllowed, "only the master client may do this");
        return nullptr;
    }
    return &it->second;
}

bool RoomService::RefuseIfInRoom(ClientSession& s, RoomMessageType op) {
    if (!s.InRoom()) return false;
    Refuse(s, op, RoomErrorCode::NotAllowed, fmt::format("already in room '{}'", s.room));
    return true;
}

void RoomService::SendToRoom(const Room& room, const RoomMessage& message, ClientId except) {
    for (const RoomMember& member : room.Members()) {
        // Leaves out one connection by client id, not by actor number.
        if (member.client != except) Send(member.client, message);
    }
}

std::string RoomService::Label(const ClientSession& s) const {
    // The id is always included, because nicknames are chosen by clients and need not be unique.
    return s.nickname.empty() ? fmt::format("client {}", s.id) : fmt::format("client {} '{}'", s.id, s.nickname);
}

}  // namespace rooms
