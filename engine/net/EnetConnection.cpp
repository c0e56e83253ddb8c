/*
 * Runs one ENet client connection whose handshake and receiving advance in Poll. Connect creates
 * the host once, keeps it for later connections and starts the handshake; Poll then reports the
 * outcome and incoming packets through the handler. peer_ marks the current connection, and
 * clearing it makes Poll discard what the old one still delivers.
 */
#include "engine/net/EnetConnection.h"

#include <enet/enet.h>

#include <algorithm>

#include "engine/net/RoomProtocol.h"

namespace engine {

EnetConnection::~EnetConnection() {
    Close();
    if (host_) enet_host_destroy(host_);
}

bool EnetConnection::Connect(const std::string& host, std::uint16_t port, std::uint32_t timeoutMs, std::string& error) {
    if (!library_.Ok()) {
        error = "ENet is not available";
        return false;
    }
    Close();
    ENetAddress address{};
    address.port = port;
    if (enet_address_set_host_ip(&address, host.c_str()) != 0 && enet_address_set_host(&address, host.c_str()) != 0) {
        error = "cannot resolve '" + host + "'";
        return false;
    }
    if (!host_) {
        host_ = enet_host_create(nullptr, 1, RoomProtocol::kChannelCount, 0, 0);
        if (!host_) {
            error = "cannot open a UDP socket";
            return false;
        }
        // ENet refuses larger packets in both directions.
        host_->maximumPacketSize = RoomProtocol::kMaxMessageBytes;
    }
    peer_ = enet_host_connect(host_, &address, RoomProtocol::kChannelCount, 0);
    if (!peer_) {
        error = "cannot start the connection";
        return false;
    }
    // ENet's own default waits up to 30 s before it gives up on a silent server.
    enet_peer_timeout(peer_, 0, std::min<std::uint32_t>(timeoutMs, 5000), timeoutMs);
    // Sends the connect request now instead of at the first Poll. True means only that the attempt
    // has started; success arrives as a Connected event.
    enet_host_flush(host_);
    return true;
}

void EnetConnection::Close() {
    if (!peer_) return;
    // ENet raises no disconnect event for this, so the handler is not told; the notice to the
    // server is not repeated if it gets lost.
    enet_peer_disconnect_now(peer_, 0);
    peer_ = nullptr;
    enet_host_flush(host_);
}

bool EnetConnection::Send(std::span<const std::uint8_t> bytes, std::uint8_t channel) {
    if (!peer_ || peer_->state != ENET_PEER_STATE_CONNECTED) return false;
    const enet_uint32 flags = channel == RoomProtocol::kReliableChannel ? ENET_PACKET_FLAG_RELIABLE : 0;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
    if (!packet) return false;
    // On success ENet owns the packet; on failure it stays ours and must be destroyed. It is only
    // queued until Poll or Flush sends it.
    if (enet_peer_send(peer_, channel, packet) != 0) {
        enet_packet_destroy(packet);
        return false;
    }
    return true;
}

void EnetConnection::Poll(const std::function<void(const Event&)>& handler) {
    if (!host_) return;
    ENetEvent e;
    while (host_ && enet_host_service(host_, &e, 0) > 0) {
        // Events of a peer that Close() already dropped are stale.
        if (e.peer != peer_) {
            if (e.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(e.packet);
            continue;
        }
        // Starts as Kind::Connected, which is why the connect case sets nothing.
        Event event;
        switch (e.type) {
            case ENET_EVENT_TYPE_CONNECT:
                handler(event);
                break;
            case ENET_EVENT_TYPE_RECEIVE:
                event.kind = Event::Kind::Received;
                event.data = {e.packet->data, e.packet->dataLength};
                event.channel = e.channelID;
                handler(event);
                // Only after the handler, since event.data points into this packet.
                enet_packet_destroy(e.packet);
                break;
            case ENET_EVENT_TYPE_DISCONNECT:
                // Cleared before the handler runs, so that it sees IsOpen() false and can call
                // Connect again. A failed or timed-out attempt ends here too.
                peer_ = nullptr;
                event.kind = Event::Kind::Disconnected;
                event.disconnectData = e.data;
                handler(event);
                break;
            case ENET_EVENT_TYPE_NONE:
                break;
        }
    }
    if (host_) enet_host_flush(host_);
}

void EnetConnection::Flush() {
    if (host_) enet_host_flush(host_);
}

}  // namespace engine
