/*
 * Turns the arguments of marvolt-rooms into a RoomsOptions, or into one line of error text. Parse
 * starts from the struct's defaults and lets the options it meets overwrite them. Numeric options
 * are rows of a table joining a name, a range and a setter, so a new one needs a field and a row
 * but no new branch in the loop. The help text repeats defaults and ranges by hand and has to be
 * changed along with them.
 */
#include "services/rooms/RoomsOptions.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <vector>

#include <fmt/format.h>

#include "engine/cli/CommandLine.h"
#include "services/rooms/RoomsHost.h"

namespace rooms {
namespace {

// The whole text must be the number: from_chars stops at the first character that is not a digit,
// so "12x" fails on `end`, while a sign, a leading space, an empty text or a value beyond 64 bits
// fails on `ec`. `out` is written only on success.
bool ParseNumber(std::string_view text, std::uint64_t min, std::uint64_t max, std::uint64_t& out) {
    std::uint64_t value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) return false;
    out = value;
    return true;
}

// An option that takes a whole number within its range.
struct NumberOption {
    std::string_view name;
    // Both ends are allowed. `max` must also fit the field behind `set`, which narrows without a
    // check.
    std::uint64_t min, max;
    std::function<void(RoomsOptions&, std::uint64_t)> set;
};

// Makes a setter from a pointer to member, so one table can fill fields of different widths. The
// cast relies on the range check before it: 65536 put into the 16-bit port would wrap to 0 and ask
// for a free port.
template <typename T>
std::function<void(RoomsOptions&, std::uint64_t)> Into(T RoomsOptions::*field) {
    return [field](RoomsOptions& o, std::uint64_t v) { o.*field = static_cast<T>(v); };
}

const std::vector<NumberOption>& NumberOptions() {
    // Built on the first call and kept, so the iterator Parse holds into it stays valid.
    static const std::vector<NumberOption> options = {
        {"--port", 0, 65535, Into(&RoomsOptions::port)},
        {"--max-rooms", 1, 1'000'000, Into(&RoomsOptions::maxRooms)},
        {"--max-clients", 1, RoomsHost::kMaxClients, Into(&RoomsOptions::maxClients)},
        {"--peer-timeout-ms", 500, 60000, Into(&RoomsOptions::peerTimeoutMs)},
        {"--coalesce-us", 0, 5000, Into(&RoomsOptions::coalesceMicros)},
        {"--max-per-address", 1, 4095, Into(&RoomsOptions::maxPerAddress)},
        {"--hello-deadline-ms", 100, 60000, Into(&RoomsOptions::helloDeadlineMs)},
        {"--lobby-timeout-s", 1, 86400, Into(&RoomsOptions::lobbyTimeoutSeconds)},
        {"--max-states-per-pass", 1, 1'000'000, Into(&RoomsOptions::maxStatesPerPass)},
    };
    return options;
}

}  // namespace

const char* RoomsOptions::Usage() {
    return "usage: marvolt-rooms --port P [--host 127.0.0.1] [--max-rooms N] [--max-clients N] [--peer-timeout-ms MS]\n"
           "                     [--coalesce-us US] [--max-per-address N] [--hello-deadline-ms MS]\n"
           "                     [--lobby-timeout-s S] [--max-states-per-pass N]\n"
           "  --port P              UDP port to listen on; 0 picks a free one\n"
           "  --host ADDR           address to bind (default 127.0.0.1)\n"
           "  --max-rooms N         most rooms open at once (default 2000)\n"
           "  --max-clients N       most connections at once (default 4000, at most 4079); one more\n"
           "                        is refused with the reason ServerFull\n"
           "  --peer-timeout-ms MS  drop a client silent for this long (default 10000, 500 to 60000)\n"
           "  --max-per-address N   most connections from one address (default 16, 1 to 4095)\n"
           "  --hello-deadline-ms MS close a connection that sent no Hello this long after connecting\n"
           "                        (default 5000, 100 to 60000)\n"
           "  --lobby-timeout-s S   close a connection that has been in no room this long\n"
           "                        (default 600, 1 to 86400)\n"
           "  --coalesce-us US      pause after each pass over the network, trading up to this much\n"
           "                        latency for less processor time under load (default 250, 0 to 5000);\n"
           "                        there is no pause while traffic is still waiting\n"
           "  --max-states-per-pass N  state updates handled in one pass at most; a server that\n"
           "                        falls behind drops the oldest beyond, never a remote call or\n"
           "                        a request (default 1024)\n"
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
        // Returns before the --port check, so --help works alone. Arguments count in order:
        // "--help --bogus" succeeds, "--bogus --help" fails.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            return options;
        }
        if (arg == "--version") {
            options.version = true;
            return options;
        }
        const auto& numbers = NumberOptions();
        const auto number = std::find_if(numbers.begin(), numbers.end(), [&arg](const NumberOption& o) { return o.name == arg; });
        // Checked before a value is taken, so a mistyped name is reported as unknown, not as
        // lacking a value. From here on `number` is a real row unless the option is --host, whose
        // branch must therefore leave the round before `number` is used.
        if (arg != "--host" && number == numbers.end()) {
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
            continue;
        }
        std::uint64_t parsed = 0;
        if (!ParseNumber(value, number->min, number->max, parsed)) {
            error = fmt::format("{} needs a number from {} to {}, not '{}'", arg, number->min, number->max, value);
            return std::nullopt;
        }
        number->set(options, parsed);
        // Noted apart from the value, since 0 is both the default port and a valid request for a
        // free one.
        havePort = havePort || arg == "--port";
    }
    if (!havePort) {
        error = "--port is required";
        return std::nullopt;
    }
    return options;
}

}  // namespace rooms
