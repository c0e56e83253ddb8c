#include "services/rooms/RoomsOptions.h"

#include <charconv>
#include <vector>

#include <fmt/format.h>

#include "engine/cli/CommandLine.h"

namespace rooms {
namespace {

template <typename T>
bool ParseNumber(std::string_view text, T min, T max, T& out) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) return false;
    out = value;
    return true;
}

}  // namespace

const char* RoomsOptions::Usage() {
    return "usage: marvolt-rooms --port P [--host 127.0.0.1] [--max-rooms N] [--max-clients N] [--peer-timeout-ms MS]\n"
           "                     [--coalesce-us US]\n"
           "  --port P              UDP port to listen on; 0 picks a free one\n"
           "  --host ADDR           address to bind (default 127.0.0.1)\n"
           "  --max-rooms N         most rooms open at once (default 1000)\n"
           "  --max-clients N       most connections at once (default 1024, at most 4095)\n"
           "  --peer-timeout-ms MS  drop a client silent for this long (default 10000, 500 to 60000)\n"
           "  --coalesce-us US      pause after each pass over the network, trading up to this much\n"
           "                        latency for less processor time under load (default 250, 0 to 5000)\n"
           "  --help                this text\n"
           "  --version             the version\n"
           "Every option may also be written --option=value.\n"
           "The first line on stdout is \"listening on HOST:PORT\"; logs go to stderr.\n";
}

std::optional<RoomsOptions> RoomsOptions::Parse(std::span<const std::string_view> args, std::string& error) {
    RoomsOptions options;
    bool havePort = false;
    engine::CommandLine line(std::vector<std::string>(args.begin(), args.end()));
    std::string arg;
    while (line.Next(arg)) {
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            return options;
        }
        if (arg == "--version") {
            options.version = true;
            return options;
        }
        if (arg != "--port" && arg != "--host" && arg != "--max-rooms" && arg != "--max-clients" && arg != "--peer-timeout-ms" &&
            arg != "--coalesce-us") {
            error = fmt::format("unknown option '{}'", arg);
            return std::nullopt;
        }
        std::string value;
        if (!line.TakeValue(value)) {
            error = fmt::format("{} needs a value", arg);
            return std::nullopt;
        }
        if (arg == "--host") {
            options.host = std::string(value);
        } else if (arg == "--port") {
            havePort = ParseNumber<std::uint16_t>(value, 0, 65535, options.port);
            if (!havePort) error = fmt::format("--port needs a number from 0 to 65535, not '{}'", value);
        } else if (arg == "--max-clients") {
            // ENet numbers its peers in 12 bits.
            if (!ParseNumber<std::size_t>(value, 1, 4095, options.maxClients)) {
                error = fmt::format("--max-clients needs a number from 1 to 4095, not '{}'", value);
            }
        } else if (arg == "--coalesce-us") {
            if (!ParseNumber<std::uint32_t>(value, 0, 5000, options.coalesceMicros)) {
                error = fmt::format("--coalesce-us needs a number from 0 to 5000, not '{}'", value);
            }
        } else if (arg == "--peer-timeout-ms") {
            if (!ParseNumber<std::uint32_t>(value, 500, 60000, options.peerTimeoutMs)) {
                error = fmt::format("--peer-timeout-ms needs a number from 500 to 60000, not '{}'", value);
            }
        } else if (!ParseNumber<std::size_t>(value, 1, 1'000'000, options.maxRooms)) {
            error = fmt::format("--max-rooms needs a number from 1 to 1000000, not '{}'", value);
        }
        if (!error.empty()) return std::nullopt;
    }
    if (!havePort) {
        error = "--port is required";
        return std::nullopt;
    }
    return options;
}

}  // namespace rooms
