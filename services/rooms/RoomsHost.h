#pragma once
// The room service on the network: an ENet host that turns connections, packets and
// disconnections into calls of the RoomService and sends its answers. Single-threaded: the
// caller drives it with Service() in a loop.
#include <chrono>
#include <cstdint>
#include <map>
#include <string>

#include <enet/enet.h>

#include "engine/net/EnetLibrary.h"
#include "services/rooms/RoomOutbox.h"
#include "services/rooms/RoomService.h"

namespace rooms {

class RoomsHost : public RoomOutbox {
public:
    struct Settings {
        std::string host = "127.0.0.1";
        std::uint16_t port = 0;  // 0: the system picks a free port, Port() tells which
        std::size_t maxClients = 1024;
        // A client that stops answering for this long is dropped (and leaves its room).
        std::uint32_t peerTimeoutMs = 10000;
        // Connections from one address beyond this are refused at once
        // (RoomDisconnectCode::TooManyConnections), so one host cannot take every slot.
        std::size_t maxPerAddress = 16;
        RoomService::Settings service;
    };

    explicit RoomsHost(Settings settings);
    ~RoomsHost() override;
    RoomsHost(const RoomsHost&) = delete;
    RoomsHost& operator=(const RoomsHost&) = delete;

    // Binds the address; false, with a log line, when it cannot.
    bool Start();
    const std::string& Host() const { return settings_.host; }
    std::uint16_t Port() const { return port_; }
    // Waits up to timeoutMs for traffic, handles all that arrived and sends the answers.
    void Service(std::uint32_t timeoutMs);
    // Tells every client that the server is going away.
    void Shutdown();
    const RoomService& Rooms() const { return service_; }

    void Send(ClientId client, const engine::RoomMessage& message) override;
    void Disconnect(ClientId client, engine::RoomDisconnectCode code) override;

private:
    struct Connection {
        ENetPeer* peer = nullptr;
        enet_uint32 address = 0;
    };

    void HandleEvent(const ENetEvent& event);
    void Admit(ENetPeer* peer);
    void Forget(ClientId client);
    void CloseIdleNowAndThen();
    static ClientId ClientOf(const ENetPeer* peer);

    Settings settings_;
    engine::EnetLibrary library_;
    ENetHost* host_ = nullptr;
    std::uint16_t port_ = 0;
    std::map<ClientId, Connection> peers_;
    std::map<enet_uint32, std::size_t> connectionsFrom_;
    std::chrono::steady_clock::time_point nextIdleCheck_{};
    ClientId nextClient_ = 1;
    RoomService service_;
};

}  // namespace rooms
