// Drives the room service with arbitrary packets from four clients, as hostile peers would:
// the input is a sequence of records [client and channel: 1 byte][length: 2 bytes][packet].
// Each client first says a valid Hello, so the fuzzer reaches the room logic quickly. Whatever
// arrives, the service must neither crash nor break the sanitizers' rules.
#include <cstdint>
#include <cstdlib>

#include "engine/log/Debug.h"
#include "engine/net/RoomMessageCodec.h"
#include "engine/net/RoomProtocol.h"
#include "services/rooms/RoomService.h"

namespace {

class NullOutbox : public rooms::RoomOutbox {
public:
    void Send(rooms::ClientId, const engine::RoomMessage& message) override {
        // Everything the service sends must encode: it never relays what breaks a bound.
        if (engine::RoomMessageCodec::Encode(message).empty()) std::abort();
    }
    void Disconnect(rooms::ClientId, engine::RoomDisconnectCode) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Debug::SetEchoToStderr(false), true);
    (void)quiet;
    NullOutbox outbox;
    rooms::RoomService::Clock::time_point now{std::chrono::hours(1)};
    rooms::RoomService::Settings settings;
    settings.clock = [&now] { return now; };
    rooms::RoomService service(outbox, settings);
    for (rooms::ClientId id = 1; id <= 4; ++id) {
        service.OnConnected(id);
        service.OnMessage(id, engine::Hello{engine::RoomProtocol::kVersion, "1", "p"}, engine::RoomProtocol::kReliableChannel);
    }
    std::size_t at = 0;
    while (size - at >= 3) {
        const rooms::ClientId client = (data[at] & 3) + 1;
        const std::uint8_t channel = (data[at] >> 2) & 1;
        if (data[at] & 0x80) service.OnDisconnected(client);
        const std::size_t length = std::min<std::size_t>(data[at + 1] | (data[at + 2] << 8), size - at - 3);
        service.OnPacket(client, {data + at + 3, length}, channel);
        at += 3 + length;
        now += std::chrono::milliseconds(10);
    }
    return 0;
}
