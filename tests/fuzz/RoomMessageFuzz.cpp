// Feeds arbitrary packets to the room message decoder. Whatever it accepts must encode again
// and decode to a message that encodes to the same bytes (compared as bytes: a rotation's ==
// is approximate and a zero quaternion equals nothing).
#include <cstdint>
#include <cstdlib>

#include "engine/net/RoomMessageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto message = engine::RoomMessageCodec::Decode({data, size});
    if (!message) return 0;
    const auto bytes = engine::RoomMessageCodec::Encode(*message);
    const auto again = engine::RoomMessageCodec::Decode(bytes);
    if (bytes.empty() || !again || engine::RoomMessageCodec::Encode(*again) != bytes) std::abort();
    return 0;
}
