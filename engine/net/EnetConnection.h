#pragma once
// One client connection over ENet: starts connecting without waiting, sends packets on a
// channel (reliable on the operations channel, unreliable sequenced on the stream channel) and
// hands over what arrived when polled. Hides ENet from the rest of the engine.
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "engine/net/EnetLibrary.h"

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;

namespace engine {

class EnetConnection {
public:
    struct Event {
        enum class Kind { Connected, Received, Disconnected };
        Kind kind = Kind::Connected;
        std::span<const std::uint8_t> data;  // Received: valid during the handler only
        std::uint8_t channel = 0;
        std::uint32_t disconnectData = 0;  // Disconnected: the word the server gave, 0 if none
    };

    EnetConnection() = default;
    ~EnetConnection();
    EnetConnection(const EnetConnection&) = delete;
    EnetConnection& operator=(const EnetConnection&) = delete;

    // Starts connecting; false, with `error` set, when the address is unusable. A numeric
    // address never blocks; a host name is resolved first (which may wait for DNS). A server
    // that does not answer for timeoutMs (while connecting or later) ends the connection.
    bool Connect(const std::string& host, std::uint16_t port, std::uint32_t timeoutMs, std::string& error);
    // Drops the connection at once (the server is notified without waiting for an answer).
    void Close();
    bool IsOpen() const { return peer_ != nullptr; }
    bool Send(std::span<const std::uint8_t> bytes, std::uint8_t channel);
    // Handles everything that has arrived, without waiting, then sends what is queued.
    void Poll(const std::function<void(const Event&)>& handler);
    // Sends what is queued now, without handling anything that arrived.
    void Flush();

private:
    EnetLibrary library_;
    ENetHost* host_ = nullptr;
    ENetPeer* peer_ = nullptr;
};

}  // namespace engine
