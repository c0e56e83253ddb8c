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
#include "services/rooms/SheddingQueue.h"

namespace rooms {

class RoomsHost : public RoomOutbox {
public:
    struct Settings {
        std::string host = "127.0.0.1";
        std::uint16_t port = 0;  // 0: the system picks a free port, Port() tells which
        // Room for two thousand rooms of two. One connection more is refused at once
        // (RoomDisconnectCode::ServerFull) rather than left to time out.
        std::size_t maxClients = 4000;
        // A client that stops answering for this long is dropped (and leaves its room).
        std::uint32_t peerTimeoutMs = 10000;
        // Connections from one address beyond this are refused at once
        // (RoomDisconnectCode::TooManyConnections), so one host cannot take every slot.
        std::size_t maxPerAddress = 16;
        // The most state updates one pass handles; beyond, the server is behind and drops the
        // oldest (the next update of the same object replaces them anyway).
        std::size_t maxStatesPerPass = 1024;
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
    // ENet numbers its peers in 12 bits; a few are kept back to refuse connections beyond
    // maxClients with a reason.
    static constexpr std::size_t kRefusalPeers = 16;
    static constexpr std::size_t kMaxClients = 4095 - kRefusalPeers;

    // Waits up to timeoutMs for traffic, takes everything waiting on the socket, handles it
    // (shedding the oldest state updates beyond maxStatesPerPass) and sends the answers. True
    // when the socket still had traffic waiting after the most one pass reads: the caller
    // should come back at once.
    bool Service(std::uint32_t timeoutMs);
    // Tells every client that the server is going away.
    void Shutdown();
    const RoomService& Rooms() const { return service_; }
    // State updates dropped unhandled because the server was behind.
    std::size_t ShedStates() const { return received_.ShedTotal(); }

    void Send(ClientId client, const engine::RoomMessage& message) override;
    void Disconnect(ClientId client, engine::RoomDisconnectCode code) override;

private:
    // A packet taken off the socket, or (no packet) a disconnection, waiting for its turn.
    struct Received {
        ClientId client = 0;
        ENetPacket* packet = nullptr;
        std::uint8_t channel = 0;
    };
    struct Connection {
        ENetPeer* peer = nullptr;
        enet_uint32 address = 0;
    };

    // Returns whether the socket still has traffic after the last round.
    bool ReceiveAll(std::uint32_t timeoutMs);
    bool SocketHasTraffic() const;
    // Connections are admitted or refused as ENet reports them; packets and disconnections
    // wait in received_, in order, for the end of the receiving.
    void OnEvent(const ENetEvent& event);
    void Handle(Received& received);
    void Admit(ENetPeer* peer);
    void Refuse(ENetPeer* peer, engine::RoomDisconnectCode code, const char* why);
    void ReportShedding();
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
    SheddingQueue<Received> received_;
    std::chrono::steady_clock::time_point nextShedReport_{};
    std::size_t shedReported_ = 0;
    ClientId nextClient_ = 1;
    RoomService service_;
};

}  // namespace rooms
