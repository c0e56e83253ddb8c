#pragma once
// The room service's state machine, without sockets: it is told of connections, packets and
// disconnections, keeps sessions, lobbies and rooms, and answers through a RoomOutbox.
//
// It is the authority on membership, the master client, properties and routing. Every packet
// is decoded defensively, checked against the sender's session (greeted, in a room, master,
// owner of the view) and either applied or refused with one log line and, on the reliable
// channel, an OperationFailed naming the request and an error code. Actor numbers on what it
// relays are its own, never the sender's claim.
#include <cstdint>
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
    struct Settings {
        std::size_t maxRooms = 1000;
    };

    RoomService(RoomOutbox& outbox, Settings settings);

    void OnConnected(ClientId client);
    void OnPacket(ClientId client, std::span<const std::uint8_t> packet, std::uint8_t channel);
    void OnMessage(ClientId client, const engine::RoomMessage& message, std::uint8_t channel);
    void OnDisconnected(ClientId client);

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

    void Refuse(const ClientSession& s, engine::RoomMessageType op, engine::RoomErrorCode code, const std::string& why);
    // The sender's room when it is in one and, with masterOnly, its master; else refused.
    Room* RoomOf(ClientSession& s, engine::RoomMessageType op, bool masterOnly = false);
    bool RefuseIfInRoom(const ClientSession& s, engine::RoomMessageType op);
    Room* FindJoinable(const ClientSession& s, const std::string& name);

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
