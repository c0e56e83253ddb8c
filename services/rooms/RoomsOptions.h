#pragma once
// The command line of marvolt-rooms.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace rooms {

struct RoomsOptions {
    std::string host = "127.0.0.1";
    std::uint16_t port = 0;
    std::size_t maxRooms = 1000;
    std::uint32_t peerTimeoutMs = 10000;
    bool help = false;

    // Nothing, with `error` set, for an unknown option, a missing value or a value out of range.
    static std::optional<RoomsOptions> Parse(std::span<const std::string_view> args, std::string& error);
    static const char* Usage();
};

}  // namespace rooms
