#pragma once
// The room service's state machine, without sockets: it is told of connections, packets and
// disconnections, keeps sessions, lobbies and rooms, and answers through a RoomOutbox.
//
// It is the authority on membership, the master client, properties and routing. Every packet
// is decoded defensively, checked against the sender's session (greeted, in a room, master,
// owner of the view) and either applied or refused with one log line and, on the reliable
// channel, an OperationFailed naming the request and an error code. Actor numbers on what it
// relays are its own, never the sender's claim.
//
// Each client is held to a rate limit (ClientConduct) before its packets are even decoded, and
// collects a strike for every malformed packet, every packet over the limit (one a second) and
// every request that claims what is not its own (another actor's view, another's stream). A
// client that reaches the strike limit is removed: it leaves its room as if it had disconnected
// and its connection is closed with RoomDisconnectCode::ProtocolViolation.
//
// A connection holds one of the server's few slots, so one that stays outside a room is closed
// (RoomDisconnectCode::Idle): without a Hello after the Hello deadline, or in no room for the
// lobby time-out. Otherwise connections that never speak would keep every slot for ever.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "engine/net/RoomErrorCode.h"
#include "engine/net/RoomMessage.h"
#include "services/rooms/ClientSession.h"
#include "services/rooms/Room.h"
#include "services/rooms/RoomOutbox.h"

namespace rooms {

class RoomService {
public:
    using Clock = ClientConduct::Clock;

    struct Settings {
        std::size_t maxRooms = 2000;
        ClientConduct::Limits conduct;
        std::chrono::milliseconds helloDeadline{5000};
        std::chrono::seconds lobbyTimeout{600};
        // The time the rate limits and strikes are measured in (tests step it by hand).
        std::function<Clock::time_point()> clock = [] { return Clock::now(); };
    };

    RoomService(RoomOutbox& outbox, Settings settings);

    void OnConnected(ClientId client);
    void OnPacket(ClientId client, std::span<const std::uint8_t> packet, std::uint8_t channel);
    void OnMessage(ClientId client, const engine::RoomMessage& message, std::uint8_t channel);
    void OnDisconnected(ClientId client);
    // Closes the connections that stayed outside a room too long; called now and then.
    void CloseIdle();

    std::size_t RoomCount() const { return rooms_.size(); }
    const Room* FindRoom(const std::string& name) const;
    const ClientSession* FindSession(ClientId client) const;

private:
    // The request handlers, one per request type; events sent by a client are refused.
    void Handle(ClientSession& s, const engine::Hello& m);
    void Handle(ClientSession& s, const engine::JoinLobby& m);
    void Handle(ClientSession& s, const engine::CreateRoom& m);
    void Handle(ClientSession& s, const engine::JoinRoom& m);
    void Handle(ClientSession& s, const engine::JoinRandomRoom& m);
    void Handle(ClientSession& s, const engine::LeaveRoom& m);
    void Handle(ClientSession& s, const engine::SetRoomProperties& m);
    void Handle(ClientSession& s, const engine::SetRoomFlags& m);
    void Handle(ClientSession& s, const engine::SetNickname& m);
    void Handle(ClientSession& s, const engine::SetPlayerProperties& m);
    void Handle(ClientSession& s, const engine::RemoteCall& m);
    void Handle(ClientSession& s, const engine::InstantiateObject& m);
    void Handle(ClientSession& s, const engine::DestroyObject& m);
    void Handle(ClientSession& s, const engine::LoadScene& m);
    void Handle(ClientSession& s, const engine::SendState& m);

    // Whether a refusal also counts against the sender: malformed traffic and claims on what is
    // not its own do; refusals an honest client meets in a race (a room that filled, a view
    // destroyed a moment ago, a request after leaving) do not.
    enum class Conduct { Honest, Hostile };
    void Refuse(ClientSession& s, engine::RoomMessageType op, engine::RoomErrorCode code, const std::string& why,
                Conduct conduct = Conduct::Honest);
    // Counts a strike; at the limit the client is removed.
    void Strike(ClientSession& s, const std::string& why);
    void Remove(ClientSession& s);
    // The sender's room when it is in one and, with masterOnly, its master; else refused.
    Room* RoomOf(ClientSession& s, engine::RoomMessageType op, bool masterOnly = false);
    bool RefuseIfInRoom(ClientSession& s, engine::RoomMessageType op);
    Room* FindJoinable(ClientSession& s, const std::string& name);

    void EnterRoom(ClientSession& s, Room& room);
    void ExitRoom(ClientSession& s, bool tellLeaver);
    void Send(ClientId client, const engine::RoomMessage& message) { outbox_.Send(client, message); }
    void SendToRoom(const Room& room, const engine::RoomMessage& message, ClientId except = 0);
    void SendLobbyList(const ClientSession& s);
    void NotifyLobby(Room& room);
    std::string Label(const ClientSession& s) const;

    RoomOutbox& outbox_;
    Settings settings_;
    std::map<ClientId, ClientSession> sessions_;
    std::map<std::string, Room> rooms_;
    std::uint64_t nextRoomSequence_ = 1;
};

}  // namespace rooms
