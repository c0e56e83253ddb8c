#pragma once
// A crowd of raw ENet connections from one loopback address that connect and never say a
// word: the hostile client that tries to hold every slot of the room service. A thread of its
// own keeps them serviced (ENet answers the server's pings, so they stay open) until the crowd
// is destroyed, and counts what the server did with them.
#include <enet/enet.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "engine/net/EnetLibrary.h"
#include "engine/net/RoomDisconnectCode.h"
#include "engine/net/RoomProtocol.h"

namespace rooms_it {

class RawCrowd {
public:
    // `from` is a loopback address of the 127.0.0.0/8 block, e.g. "127.0.0.2".
    RawCrowd(const std::string& from, std::uint16_t port, std::size_t count) {
        ENetAddress local{};
        enet_address_set_host_ip(&local, from.c_str());
        host_ = enet_host_create(&local, count, engine::RoomProtocol::kChannelCount, 0, 0);
        if (!host_) return;
        ENetAddress server{};
        enet_address_set_host_ip(&server, "127.0.0.1");
        server.port = port;
        for (std::size_t i = 0; i < count; ++i) enet_host_connect(host_, &server, engine::RoomProtocol::kChannelCount, 0);
        thread_ = std::thread([this] { Run(); });
    }
    ~RawCrowd() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (host_) enet_host_destroy(host_);
    }
    RawCrowd(const RawCrowd&) = delete;
    RawCrowd& operator=(const RawCrowd&) = delete;

    bool Opened() const { return host_ != nullptr; }
    // Connections open now.
    int Open() const { return connected - closedIdle - refused - closedOtherwise; }
    std::atomic<int> connected{0};      // handshakes completed (a refused one completes first)
    std::atomic<int> closedIdle{0};     // closed by the server with RoomDisconnectCode::Idle
    std::atomic<int> refused{0};        // closed with RoomDisconnectCode::TooManyConnections
    std::atomic<int> closedOtherwise{0};

private:
    void Run() {
        while (!stop_) {
            ENetEvent event;
            while (enet_host_service(host_, &event, 5) > 0) Count(event);
        }
    }
    void Count(const ENetEvent& event) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) ++connected;
        if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
        if (event.type != ENET_EVENT_TYPE_DISCONNECT) return;
        if (event.data == static_cast<enet_uint32>(engine::RoomDisconnectCode::Idle)) ++closedIdle;
        else if (event.data == static_cast<enet_uint32>(engine::RoomDisconnectCode::TooManyConnections)) ++refused;
        else ++closedOtherwise;
    }

    engine::EnetLibrary library_;
    ENetHost* host_ = nullptr;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace rooms_it
