#include "services/rooms/RoomsHost.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "engine/log/Debug.h"
#include "engine/net/RoomMessageCodec.h"
#include "engine/net/RoomProtocol.h"

namespace rooms {

using namespace engine;

namespace {
// A peer may have this much received data waiting to be handled; more is a flood.
constexpr std::size_t kMaxWaitingBytes = 1024 * 1024;
// The socket's receive buffer (the system may grant less). ENet's own 256 KiB fills in a few
// milliseconds at full load, and then the system drops whatever comes, remote calls and
// acknowledgements alike; a deeper buffer lets the server take it all and shed state itself.
constexpr int kReceiveBufferBytes = 4 * 1024 * 1024;
// One receive round takes at most 256 datagrams; a pass takes this many rounds at most, so
// that answers and ENet's timers keep going under a flood.
constexpr int kMaxReceiveRounds = 32;

template <typename Item>
void DestroyPacket(Item& item) {
    if (item.packet) enet_packet_destroy(item.packet);
    item.packet = nullptr;
}
}  // namespace

RoomsHost::RoomsHost(Settings settings)
    : settings_(std::move(settings)), received_(settings_.maxStatesPerPass, DestroyPacket<Received>), service_(*this, settings_.service) {}

RoomsHost::~RoomsHost() {
    if (host_) enet_host_destroy(host_);
}

bool RoomsHost::Start() {
    if (!library_.Ok()) return false;
    ENetAddress address{};
    address.port = settings_.port;
    if (enet_address_set_host_ip(&address, settings_.host.c_str()) != 0 &&
        enet_address_set_host(&address, settings_.host.c_str()) != 0) {
        Debug::LogErrorf("rooms: cannot resolve the address '{}'", settings_.host);
        return false;
    }
    const std::size_t peers = std::min(settings_.maxClients, kMaxClients) + kRefusalPeers;
    host_ = enet_host_create(&address, peers, RoomProtocol::kChannelCount, 0, 0);
    if (!host_) {
        Debug::LogErrorf("rooms: cannot listen on {}:{}", settings_.host, settings_.port);
        return false;
    }
    // ENet itself drops anything larger before reassembling it.
    host_->maximumPacketSize = RoomProtocol::kMaxMessageBytes;
    host_->maximumWaitingData = kMaxWaitingBytes;
    enet_socket_set_option(host_->socket, ENET_SOCKOPT_RCVBUF, kReceiveBufferBytes);
    ENetAddress bound{};
    enet_socket_get_address(host_->socket, &bound);
    port_ = bound.port;
    return true;
}

bool RoomsHost::Service(std::uint32_t timeoutMs) {
    if (!host_) return false;
    const bool backlog = ReceiveAll(timeoutMs);
    received_.TakeAll([this](Received& received) { Handle(received); });
    CloseIdleNowAndThen();
    ReportShedding();
    enet_host_flush(host_);
    return backlog;
}

bool RoomsHost::ReceiveAll(std::uint32_t timeoutMs) {
    ENetEvent event;
    int result = enet_host_service(host_, &event, timeoutMs);
    for (int round = 1; result >= 0; ++round) {
        while (result > 0) {
            OnEvent(event);
            result = enet_host_check_events(host_, &event);
        }
        if (result < 0 || !SocketHasTraffic()) break;
        if (round == kMaxReceiveRounds) return true;
        result = enet_host_service(host_, &event, 0);
    }
    if (result < 0) Debug::LogError("rooms: the network socket failed while servicing");
    return false;
}

bool RoomsHost::SocketHasTraffic() const {
    enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
    return enet_socket_wait(host_->socket, &condition, 0) == 0 && (condition & ENET_SOCKET_WAIT_RECEIVE) != 0;
}

void RoomsHost::ReportShedding() {
    const auto now = std::chrono::steady_clock::now();
    if (now < nextShedReport_) return;
    nextShedReport_ = now + std::chrono::seconds(1);
    const std::size_t shed = received_.ShedTotal();
    if (shed == shedReported_) return;
    Debug::LogWarningf("rooms: behind the traffic: shed {} state updates in the last second ({} in all), "
                       "every remote call, request and connection kept",
                       shed - shedReported_, shed);
    shedReported_ = shed;
}

void RoomsHost::CloseIdleNowAndThen() {
    // The deadlines are seconds long: a look ten times a second is plenty, and costs nothing
    // on the passes in between.
    const auto now = std::chrono::steady_clock::now();
    if (now < nextIdleCheck_) return;
    nextIdleCheck_ = now + std::chrono::milliseconds(100);
    service_.CloseIdle();
}

void RoomsHost::OnEvent(const ENetEvent& event) {
    switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT: return Admit(event.peer);
        case ENET_EVENT_TYPE_RECEIVE: {
            const ClientId client = ClientOf(event.peer);
            if (client == 0) return enet_packet_destroy(event.packet);
            const bool state = event.channelID != RoomProtocol::kReliableChannel;
            return received_.Push(Received{client, event.packet, event.channelID}, state);
        }
        case ENET_EVENT_TYPE_DISCONNECT: {
            const ClientId client = ClientOf(event.peer);
            if (client == 0) return;
            // ENet may give the peer to a new connection before the queue is handled.
            event.peer->data = nullptr;
            Forget(client);
            return received_.Push(Received{client, nullptr, 0}, false);
        }
        case ENET_EVENT_TYPE_NONE: return;
    }
}

void RoomsHost::Handle(Received& received) {
    if (!received.packet) return service_.OnDisconnected(received.client);
    service_.OnPacket(received.client, {received.packet->data, received.packet->dataLength}, received.channel);
    DestroyPacket(received);
}

void RoomsHost::Admit(ENetPeer* peer) {
    const enet_uint32 address = peer->address.host;
    if (peers_.size() >= settings_.maxClients) {
        return Refuse(peer, RoomDisconnectCode::ServerFull,
                      fmt::format("the server holds its most connections ({})", settings_.maxClients).c_str());
    }
    std::size_t& fromAddress = connectionsFrom_[address];
    if (fromAddress >= settings_.maxPerAddress) {
        return Refuse(peer, RoomDisconnectCode::TooManyConnections, fmt::format("it already holds {}", fromAddress).c_str());
    }
    ++fromAddress;
    const ClientId client = nextClient_++;
    peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(client));
    peers_[client] = Connection{peer, address};
    // ENet's own default waits up to 30 s for a client that vanished without a word.
    enet_peer_timeout(peer, 0, std::min<std::uint32_t>(settings_.peerTimeoutMs, 5000), settings_.peerTimeoutMs);
    service_.OnConnected(client);
}

void RoomsHost::Refuse(ENetPeer* peer, RoomDisconnectCode code, const char* why) {
    char text[64] = "?";
    enet_address_get_host_ip(&peer->address, text, sizeof text);
    Debug::LogWarningf("rooms: refused a connection from {}: {}", text, why);
    // Reset at once: the refused peer never holds a slot, whatever it answers.
    enet_peer_disconnect_now(peer, static_cast<enet_uint32>(code));
}

void RoomsHost::Forget(ClientId client) {
    auto it = peers_.find(client);
    if (it == peers_.end()) return;
    auto from = connectionsFrom_.find(it->second.address);
    if (from != connectionsFrom_.end() && --from->second == 0) connectionsFrom_.erase(from);
    peers_.erase(it);
}

void RoomsHost::Send(ClientId client, const RoomMessage& message) {
    auto it = peers_.find(client);
    if (it == peers_.end()) return;
    std::string error;
    const std::vector<std::uint8_t> bytes = RoomMessageCodec::Encode(message, &error);
    if (bytes.empty()) return Debug::LogErrorf("rooms: cannot encode a message for client {}: {}", client, error);
    const std::uint8_t channel = RoomMessageCodec::ChannelOf(message);
    const enet_uint32 flags = channel == RoomProtocol::kReliableChannel ? ENET_PACKET_FLAG_RELIABLE : 0;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
    if (packet && enet_peer_send(it->second.peer, channel, packet) != 0) enet_packet_destroy(packet);
}

void RoomsHost::Disconnect(ClientId client, RoomDisconnectCode code) {
    auto it = peers_.find(client);
    if (it == peers_.end()) return;
    // A removed or idle client has nothing left worth delivering.
    if (code == RoomDisconnectCode::ProtocolViolation || code == RoomDisconnectCode::Idle) {
        enet_peer_disconnect(it->second.peer, static_cast<enet_uint32>(code));
    } else {
        enet_peer_disconnect_later(it->second.peer, static_cast<enet_uint32>(code));
    }
}

void RoomsHost::Shutdown() {
    if (!host_) return;
    for (auto& [client, connection] : peers_) {
        enet_peer_disconnect(connection.peer, static_cast<enet_uint32>(RoomDisconnectCode::ServerShutdown));
    }
    enet_host_flush(host_);
}

ClientId RoomsHost::ClientOf(const ENetPeer* peer) {
    return static_cast<ClientId>(reinterpret_cast<std::uintptr_t>(peer->data));
}

}  // namespace rooms
