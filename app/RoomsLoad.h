#pragma once
// The load generator behind marvolt-rooms-load: N rooms of two clients against a running
// marvolt-rooms, every client streaming its avatar's state and sending remote calls to the
// other, as two players of an online level do.
//
// The clients live in one process on a few ENet hosts (sockets) of kClientsPerHost peers each,
// waited on together with epoll: a host is serviced when its socket has traffic (and every few
// milliseconds for ENet's timers), so the generator's own cost stays small beside the server's.
// Sender and receiver share one clock: every message carries the time it was sent, and the
// receiver measures the relay latency through the server directly.
// Remote calls carry a sequence number per sender; the receiver checks that each one arrives,
// once and in order. After the measured period the clients stop sending and the generator
// drains what is still on its way, so that `reliableLost` counts only calls that never came.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/RoomMessage.h"

typedef struct _ENetHost ENetHost;

namespace roomsload {

class RoomsLoad {
public:
    struct Settings {
        std::string host = "127.0.0.1";
        std::uint16_t port = 0;
        std::size_t rooms = 10;
        double seconds = 10;
        double statesPerSecond = 20;  // per client
        double callsPerSecond = 2;    // per client
        double setupSeconds = 60;     // to connect every client and pair them in rooms
        double drainSeconds = 2;
    };
    struct Report {
        std::size_t roomsReady = 0;
        double seconds = 0;
        std::uint64_t statesSent = 0, statesDelivered = 0;
        std::uint64_t callsSent = 0, callsDelivered = 0;
        std::uint64_t reliableLost = 0;  // remote calls that never arrived, or out of order
        std::uint64_t refusals = 0;      // OperationFailed answers from the server
        std::uint64_t disconnects = 0;
        double p50 = 0, p90 = 0, p99 = 0, p999 = 0, max = 0;  // relay latency, milliseconds
    };

    explicit RoomsLoad(Settings settings);
    ~RoomsLoad();
    RoomsLoad(const RoomsLoad&) = delete;
    RoomsLoad& operator=(const RoomsLoad&) = delete;

    // Connects the clients and pairs them in rooms; false, with `error`, when not every room
    // could be made within setupSeconds.
    bool Prepare(std::string& error);
    // The measured period and the drain after it.
    Report Run();
    static std::string Format(const Settings& settings, const Report& report);

    struct Client;

private:
    static constexpr std::size_t kClientsPerHost = 50;

    // Waits up to timeoutMs for traffic and handles it; every host is serviced when `all`.
    void Service(int timeoutMs, bool all = false);
    void Drain(std::size_t host);
    void FlushDirty();
    void Send(Client& client, const engine::RoomMessage& message);
    void Handle(Client& client, const std::uint8_t* data, std::size_t size);
    void SendDue();
    double Now() const;
    std::uint32_t NowMicros() const;

    Settings settings_;
    std::vector<ENetHost*> hosts_;
    std::vector<bool> dirty_;
    int epoll_ = -1;
    double nextTimers_ = 0;
    std::vector<std::unique_ptr<Client>> clients_;
    bool streaming_ = false;
    bool measuring_ = false;
    std::vector<float> latencies_;
    Report report_;
    std::int64_t startTicks_ = 0;
};

}  // namespace roomsload
