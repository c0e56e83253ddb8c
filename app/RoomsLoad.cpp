/*
 * Drives pairs of simulated players against a room server and measures loss and relay delay.
 * Prepare opens the sockets, connects and pairs the clients, and must succeed before Run, which
 * paces the traffic, drains it and fills the report. Incoming traffic goes through Service, which
 * waits on epoll and passes ready hosts to Drain; Drain turns ENet events into stage changes or
 * gives packets to Handle, which advances the pairing or records a delivery. Send only queues a
 * message and marks its host, and FlushDirty pushes out the marked hosts. Nothing is locked, so
 * one thread must make all the calls.
 */
#include "app/RoomsLoad.h"

#include <enet/enet.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include <sys/epoll.h>
#include <unistd.h>

#include <fmt/format.h>

#include "engine/net/EnetLibrary.h"
#include "engine/net/RoomMessageCodec.h"
#include "engine/net/RoomProtocol.h"

namespace roomsload {

using namespace engine;

namespace {
constexpr std::uint32_t kSceneView = 1;  // the level manager's view: remote calls go there
const char* const kAppVersion = "load";

// Built on the first call and kept until the process exits, so it outlives a generator that is a
// local variable of main.
EnetLibrary& Library() {
    static EnetLibrary library;
    return library;
}
}  // namespace

// One simulated player. Its stage runs from Connecting through Greeting, Idle and Joining to
// InRoom; a joiner may wait in Idle until its creator's room exists. A disconnect puts it in Gone.
struct RoomsLoad::Client {
    enum class Stage { Connecting, Greeting, Idle, Joining, InRoom, Gone };

    // Null before the connection is opened and again after a disconnect. The ENet host owns the
    // peer.
    ENetPeer* peer = nullptr;
    // Index into both hosts_ and dirty_.
    std::size_t host = 0;
    // Not owned: both halves of a pair live in clients_.
    Client* partner = nullptr;
    bool creator = false;
    std::string room;
    Stage stage = Stage::Connecting;
    std::uint32_t actor = 0;
    std::uint32_t viewId = 0;
    bool partnerPresent = false;

    // Due times in seconds on the Now() clock.
    double nextState = 0, nextCall = 0;
    std::uint32_t stateSeq = 0, callSeq = 0;
    // Starts at 1 because the sender increments callSeq before writing it into the call.
    std::uint32_t nextCallExpected = 1;
    std::uint64_t callsReceived = 0, callsOutOfOrder = 0;

    bool Ready() const { return stage == Stage::InRoom && partnerPresent; }
};

RoomsLoad::RoomsLoad(Settings settings) : settings_(std::move(settings)) {
    startTicks_ = std::chrono::steady_clock::now().time_since_epoch().count();
}

RoomsLoad::~RoomsLoad() {
    // The server's rooms close at once rather than after its time-out.
    for (const auto& c : clients_) {
        if (c->peer) enet_peer_disconnect_now(c->peer, 0);
    }
    // Hosts go after the disconnects above, since destroying a host also frees its peers.
    for (ENetHost* host : hosts_) {
        enet_host_flush(host);
        enet_host_destroy(host);
    }
    if (epoll_ >= 0) ::close(epoll_);
}

// Seconds since construction, from the steady clock, so changes to the system time do not disturb
// intervals or latencies.
double RoomsLoad::Now() const {
    using namespace std::chrono;
    const auto ticks = steady_clock::now().time_since_epoch().count() - startTicks_;
    return duration<double>(steady_clock::duration(ticks)).count();
}

// Wraps after 2^32 microseconds, about 71.6 minutes, so two values may only be compared by
// unsigned subtraction.
std::uint32_t RoomsLoad::NowMicros() const { return static_cast<std::uint32_t>(std::llround(Now() * 1e6)); }

namespace {
void SendOn(ENetPeer* peer, const RoomMessage& message) {
    const std::vector<std::uint8_t> bytes = RoomMessageCodec::Encode(message);
    const std::uint8_t channel = RoomMessageCodec::ChannelOf(message);
    const enet_uint32 flags = channel == RoomProtocol::kReliableChannel ? ENET_PACKET_FLAG_RELIABLE : 0;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
    // ENet takes ownership of the packet only when the send succeeds; after a failure it must be
    // freed here.
    if (enet_peer_send(peer, channel, packet) != 0) enet_packet_destroy(packet);
}
}  // namespace

// Works in three steps: build hosts and clients, open connections while servicing them until every
// client is ready or time runs out, then let the rooms settle. On failure, whatever was already
// stored is left for the destructor to release.
bool RoomsLoad::Prepare(std::string& error) {
    if (!Library().Ok()) {
        error = "ENet is not available";
        return false;
    }
    const std::size_t count = settings_.rooms * 2;
    ENetAddress address{};
    if (enet_address_set_host_ip(&address, settings_.host.c_str()) != 0) {
        error = fmt::format("'{}' is not a numeric address", settings_.host);
        return false;
    }
    address.port = settings_.port;
    epoll_ = ::epoll_create1(0);
    for (std::size_t i = 0; i < count; ++i) {
        // A new host is opened at clients 0, 50, 100 and so on: 60 rooms make 120 clients on three
        // hosts, the last with 20. As 50 is even, partners share a host.
        if (i % kClientsPerHost == 0) {
            ENetHost* host = enet_host_create(nullptr, kClientsPerHost, RoomProtocol::kChannelCount, 0, 0);
            epoll_event interest{};
            interest.events = EPOLLIN;
            // The index this host will have once it is pushed below; Service passes it straight to
            // Drain.
            interest.data.u64 = hosts_.size();
            if (!host || epoll_ < 0 || ::epoll_ctl(epoll_, EPOLL_CTL_ADD, host->socket, &interest) != 0) {
                error = fmt::format("cannot open host {} for the clients", hosts_.size() + 1);
                // The host is not in hosts_ yet, so the destructor would not free it.
                if (host) enet_host_destroy(host);
                return false;
            }
            hosts_.push_back(host);
            dirty_.push_back(false);
        }
        auto client = std::make_unique<Client>();
        // Even clients create and odd ones join: clients 6 and 7 are the creator and joiner of the
        // room whose name ends in 3.
        client->creator = i % 2 == 0;
        // The process id keeps the rooms of two generators against one server apart.
        client->room = fmt::format("load-{}-{}", ::getpid(), i / 2);
        client->host = hosts_.size() - 1;
        clients_.push_back(std::move(client));
    }
    // Linked only once all clients exist. The pointers stay valid because clients_ holds each
    // client through its own unique_ptr.
    for (std::size_t i = 0; i < count; i += 2) {
        clients_[i]->partner = clients_[i + 1].get();
        clients_[i + 1]->partner = clients_[i].get();
    }

    const double deadline = Now() + settings_.setupSeconds;
    auto ready = [this] {
        return std::count_if(clients_.begin(), clients_.end(), [](const auto& c) { return c->Ready(); });
    };
    // Unopened clients are also in stage Connecting, so the peer test is what limits the count to
    // handshakes under way.
    auto connecting = [this] {
        return std::count_if(clients_.begin(), clients_.end(),
                             [](const auto& c) { return c->peer && c->stage == Client::Stage::Connecting; });
    };
    // Connections open in waves: a burst of thousands of handshakes overflows socket buffers
    // and costs retries, which says nothing about the server under play.
    constexpr long kOpenAtOnce = 100;
    std::size_t opened = 0;
    while (Now() < deadline && static_cast<std::size_t>(ready()) < count) {
        // Tops the handshakes under way up to 100: with 30 pending, at most 70 more are started in
        // this pass.
        for (long waves = kOpenAtOnce - connecting(); waves > 0 && opened < count; --waves, ++opened) {
            Client& c = *clients_[opened];
            c.peer = enet_host_connect(hosts_[c.host], &address, RoomProtocol::kChannelCount, 0);
            if (!c.peer) {
                error = fmt::format("cannot start connection {}", opened + 1);
                return false;
            }
            // Must be set before the host is serviced again, because Drain reads the client from
            // the peer of each event.
            c.peer->data = &c;
            // Zero keeps ENet's default retry limit; the other two values are the minimum and
            // maximum time-out in milliseconds.
            enet_peer_timeout(c.peer, 0, 5000, 10000);
            dirty_[c.host] = true;
        }
        Service(5);
    }
    report_.roomsReady = static_cast<std::size_t>(ready()) / 2;
    if (report_.roomsReady < settings_.rooms) {
        error = fmt::format("only {} of {} rooms were ready after {} s ({} refusals, {} disconnects)", report_.roomsReady,
                            settings_.rooms, settings_.setupSeconds, report_.refusals, report_.disconnects);
        return false;
    }
    // A stream packet may overtake the creation of its object (they travel on different
    // channels): let every creation settle before the streams start.
    const double settle = Now() + 0.5;
    while (Now() < settle) Service(5, true);
    return true;
}

// Needs a successful Prepare, since it relies on linked partners and joined rooms.
RoomsLoad::Report RoomsLoad::Run() {
    const double start = Now();
    const double stateInterval = 1.0 / settings_.statesPerSecond;
    const double callInterval = settings_.callsPerSecond > 0 ? 1.0 / settings_.callsPerSecond : 0;
    // Spread the clients over one interval, as real players are.
    for (std::size_t i = 0; i < clients_.size(); ++i) {
        // With 20 clients at 20 states per second, client 5 has phase 0.25 and starts 12.5 ms into
        // the 50 ms interval.
        const double phase = double(i) / double(clients_.size());
        clients_[i]->nextState = start + phase * stateInterval;
        clients_[i]->nextCall = start + phase * (callInterval > 0 ? callInterval : 1);
    }
    // Reserves room for the expected deliveries plus 5%, so that growing the list does not disturb
    // the timing: 10 s, 20 clients and 22 messages per second give 4620.
    latencies_.reserve(static_cast<std::size_t>(settings_.seconds * double(clients_.size()) *
                                                (settings_.statesPerSecond + settings_.callsPerSecond) * 1.05));
    streaming_ = measuring_ = true;
    const double end = start + settings_.seconds;
    // The wait of at most 1 ms keeps due messages from running late. Service flushes before
    // SendDue queues anything, hence the second flush.
    while (Now() < end) {
        Service(1);
        SendDue();
        FlushDirty();
    }
    streaming_ = false;
    // Taken before the drain, so the rates are divided by the sending period alone. Measuring
    // stays on through the drain to record messages still on their way.
    report_.seconds = Now() - start;
    const double drained = Now() + settings_.drainSeconds;
    while (Now() < drained) Service(5);
    measuring_ = false;

    for (const auto& c : clients_) {
        // A client's calls go to its partner, so the partner's last sequence number is how many
        // this client should have received. With 20 sent and only the first 18 received, in order,
        // 2 are added.
        const std::uint64_t sentToIt = c->partner->callSeq;
        report_.reliableLost += (sentToIt > c->callsReceived ? sentToIt - c->callsReceived : 0) + c->callsOutOfOrder;
    }
    if (!latencies_.empty()) {
        std::sort(latencies_.begin(), latencies_.end());
        // Reads the sorted list at index q times its size, rounded down and held inside the list:
        // with 250 samples, p50 is index 125 and p99 is index 247.
        auto at = [this](double q) { return double(latencies_[std::min(latencies_.size() - 1, std::size_t(q * double(latencies_.size())))]); };
        report_.p50 = at(0.50);
        report_.p90 = at(0.90);
        report_.p99 = at(0.99);
        report_.p999 = at(0.999);
        report_.max = latencies_.back();
    }
    return report_;
}

void RoomsLoad::SendDue() {
    const double now = Now();
    const double stateInterval = 1.0 / settings_.statesPerSecond;
    const double callInterval = settings_.callsPerSecond > 0 ? 1.0 / settings_.callsPerSecond : 0;
    for (const auto& c : clients_) {
        if (!c->Ready()) continue;
        if (now >= c->nextState) {
            // Advances from the due time, not from now, so delays do not lower the rate: a state
            // due at 1.000 s and sent at 1.003 s is followed by one due at 1.050 s. A client that
            // is behind catches up by one state per pass.
            c->nextState += stateInterval;
            // Each state moves the avatar 0.05 radians round a unit circle and turns it about the
            // vertical axis by the same angle.
            const float t = float(c->stateSeq) * 0.05f;
            // Handle expects exactly four values, with the sequence number at index 2 and the send
            // time at index 3.
            Send(*c, SendState{c->viewId,
                                    {NetValue(Vector3(std::sin(t), 0, std::cos(t))), NetValue(Quaternion(0, std::sin(t / 2), 0, std::cos(t / 2))),
                                     NetValue(static_cast<std::int32_t>(++c->stateSeq)),
                                     NetValue(static_cast<std::int32_t>(NowMicros()))}});
            ++report_.statesSent;
        }
        if (callInterval > 0 && now >= c->nextCall) {
            c->nextCall += callInterval;
            // Handle expects three arguments here, with the sequence number at index 1 and the
            // send time at index 2.
            Send(*c, RemoteCall{kSceneView, "Push", RpcTarget::Others,
                                     {NetValue(true), NetValue(static_cast<std::int32_t>(++c->callSeq)),
                                      NetValue(static_cast<std::int32_t>(NowMicros()))}});
            ++report_.callsSent;
        }
    }
}

void RoomsLoad::Service(int timeoutMs, bool all) {
    epoll_event ready[64];
    // At most 64 hosts are reported at once; any others stay ready for the next call. An error
    // gives -1, which skips the loop.
    const int count = ::epoll_wait(epoll_, ready, 64, timeoutMs);
    for (int i = 0; i < count; ++i) Drain(static_cast<std::size_t>(ready[i].data.u64));
    // ENet's own timers (acknowledgements, pings, resends) need every host now and then.
    if (all || Now() >= nextTimers_) {
        for (std::size_t h = 0; h < hosts_.size(); ++h) Drain(h);
        nextTimers_ = Now() + 0.005;
    }
    FlushDirty();
}

// The client's peer must not be null. The packet only waits in ENet's queue until the host is
// flushed or serviced, so messages queued together can leave together.
void RoomsLoad::Send(Client& client, const RoomMessage& message) {
    SendOn(client.peer, message);
    dirty_[client.host] = true;
}

void RoomsLoad::FlushDirty() {
    for (std::size_t h = 0; h < hosts_.size(); ++h) {
        if (!dirty_[h]) continue;
        enet_host_flush(hosts_[h]);
        dirty_[h] = false;
    }
}

void RoomsLoad::Drain(std::size_t host) {
    ENetEvent e;
    // A zero time-out never blocks. The loop takes one event at a time until none is left or ENet
    // reports an error, and each call also sends what the host has queued.
    int result = enet_host_service(hosts_[host], &e, 0);
    while (result > 0) {
        auto* client = static_cast<Client*>(e.peer->data);
        switch (e.type) {
            case ENET_EVENT_TYPE_CONNECT:
                client->stage = Client::Stage::Greeting;
                Send(*client, Hello{RoomProtocol::kVersion, kAppVersion, client->room + (client->creator ? "-a" : "-b")});
                break;
            case ENET_EVENT_TYPE_RECEIVE:
                Handle(*client, e.packet->data, e.packet->dataLength);
                // The receiver owns the packet; it is freed only after Handle returns, as the data
                // passed there lies inside it.
                enet_packet_destroy(e.packet);
                break;
            case ENET_EVENT_TYPE_DISCONNECT:
                ++report_.disconnects;
                client->stage = Client::Stage::Gone;
                // ENet has already reset the peer, so the pointer is dropped. This event also
                // reports a connection attempt that timed out.
                client->peer = nullptr;
                break;
            case ENET_EVENT_TYPE_NONE: break;
        }
        result = enet_host_service(hosts_[host], &e, 0);
    }
}

// Packets that do not decode, and states or calls of another shape, are ignored without being
// counted.
void RoomsLoad::Handle(Client& c, const std::uint8_t* data, std::size_t size) {
    const std::optional<RoomMessage> message = RoomMessageCodec::Decode({data, size});
    if (!message) return;
    if (const auto* state = std::get_if<StateReceived>(&*message)) {
        if (!measuring_ || state->values.size() != 4) return;
        const auto seq = state->values[2].AsInt();
        const auto sent = state->values[3].AsInt();
        if (!seq || !sent) return;
        ++report_.statesDelivered;
        // Unsigned subtraction stays right across the clock's wrap: sent at 4294967290 and
        // received at 10 gives 16 microseconds, stored as 0.016 ms.
        latencies_.push_back(float(std::uint32_t(NowMicros() - static_cast<std::uint32_t>(*sent))) / 1000.0f);
        return;
    }
    if (const auto* call = std::get_if<RemoteCallReceived>(&*message)) {
        if (call->args.size() != 3) return;
        const auto seq = call->args[1].AsInt();
        const auto sent = call->args[2].AsInt();
        if (!seq || !sent) return;
        ++report_.callsDelivered;
        ++c.callsReceived;
        // The expected number follows the call just received, so a gap is counted here once: if 5
        // arrives when 4 was expected, one is counted and 6 is expected next.
        if (static_cast<std::uint32_t>(*seq) != c.nextCallExpected) ++c.callsOutOfOrder;
        c.nextCallExpected = static_cast<std::uint32_t>(*seq) + 1;
        if (measuring_) latencies_.push_back(float(std::uint32_t(NowMicros() - static_cast<std::uint32_t>(*sent))) / 1000.0f);
        return;
    }
    if (std::holds_alternative<Welcome>(*message)) {
        c.stage = Client::Stage::Idle;
        if (c.creator) {
            c.stage = Client::Stage::Joining;
            Send(c, CreateRoom{c.room, "", 2, false, true, {{"Level", NetValue(1)}}, {}});
        } else if (c.partner->stage == Client::Stage::InRoom) {
            c.stage = Client::Stage::Joining;
            Send(c, JoinRoom{c.room});
        }
        return;
    }
    if (const auto* joined = std::get_if<JoinedRoom>(&*message)) {
        c.stage = Client::Stage::InRoom;
        c.actor = joined->localActor;
        // Derived from the actor number, so the two players' avatars get different view ids.
        c.viewId = c.actor * RoomProtocol::kViewIdsPerActor + 1;
        // The joiner already sees two players here; the creator sees only itself and waits for
        // PlayerEntered.
        c.partnerPresent = joined->players.size() == 2;
        Send(c, InstantiateObject{c.viewId, "LoadAvatar", Vector3(), Quaternion()});
        Client& partner = *c.partner;
        // Idle means the partner has been welcomed and is still connected, so its peer can be
        // used.
        if (c.creator && partner.stage == Client::Stage::Idle) {
            partner.stage = Client::Stage::Joining;
            Send(partner, JoinRoom{partner.room});
        }
        return;
    }
    if (std::holds_alternative<PlayerEntered>(*message)) {
        c.partnerPresent = true;
        return;
    }
    if (const auto* failed = std::get_if<OperationFailed>(&*message)) {
        // Every refusal is counted, but only the first five are printed.
        if (report_.refusals++ < 5) {
            fmt::print(stderr, "marvolt-rooms-load: {} refused ({}): {}\n", RoomMessageTypeName(failed->operation),
                       RoomErrorCodeName(failed->code), failed->message);
        }
    }
}

std::string RoomsLoad::Format(const Settings& s, const Report& r) {
    // A report without a measured period is divided by 1 instead of 0.
    const double seconds = r.seconds > 0 ? r.seconds : 1;
    const std::uint64_t delivered = r.statesDelivered + r.callsDelivered;
    // The min keeps the unsigned difference from wrapping when more states arrived than were sent.
    // With 1000 sent and 990 delivered the loss is 1%; with none sent it is 0.
    const double stateLoss = r.statesSent ? 100.0 * double(r.statesSent - std::min(r.statesSent, r.statesDelivered)) / double(r.statesSent) : 0;
    return fmt::format(
        "rooms: {} ({} clients), {:.1f} s measured, {:g} states/s and {:g} remote calls/s per client\n"
        "sent: {} states, {} remote calls ({:.0f} messages/s)\n"
        "delivered: {} messages/s ({} states, {} remote calls)\n"
        "state loss: {:.3f}% ({} states shed by a server behind its traffic or lost, unreliable channel)\n"
        "reliable loss: {}\n"
        "latency ms: p50 {:.3f} p90 {:.3f} p99 {:.3f} p99.9 {:.3f} max {:.3f}\n"
        "refusals: {}, disconnects: {}\n",
        r.roomsReady, r.roomsReady * 2, r.seconds, s.statesPerSecond, s.callsPerSecond, r.statesSent, r.callsSent,
        double(r.statesSent + r.callsSent) / seconds, std::llround(double(delivered) / seconds), r.statesDelivered,
        r.callsDelivered, stateLoss, r.statesSent - std::min(r.statesSent, r.statesDelivered), r.reliableLost, r.p50, r.p90, r.p99, r.p999, r.max, r.refusals, r.disconnects);
}

}  // namespace roomsload
