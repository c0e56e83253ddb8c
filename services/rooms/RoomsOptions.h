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
    std::size_t maxRooms = 2000;
    std::uint32_t peerTimeoutMs = 10000;
    // Two for each room the default allows.
    std::size_t maxClients = 4000;
    std::size_t maxPerAddress = 16;
    std::uint32_t helloDeadlineMs = 5000;
    std::uint32_t lobbyTimeoutSeconds = 600;
    // A pause after each pass over the network, so that under load one pass (and one sweep of
    // ENet over every connection) carries many packets; it adds at most this much latency.
    std::uint32_t coalesceMicros = 250;
    // Beyond this many state updates in one pass the server is behind: it drops the oldest.
    std::size_t maxStatesPerPass = 1024;
    bool help = false;
    bool version = false;

    // Nothing, with `error` set, for an unknown option, a missing value or a value out of range.
    static std::optional<RoomsOptions> Parse(std::span<const std::string_view> args, std::string& error);
    static const char* Usage();
};

}  // namespace rooms
