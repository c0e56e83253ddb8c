// marvolt-rooms-load: a load test of a running marvolt-rooms (a benchmark, not a test).
//   marvolt-rooms-load --port P [--host 127.0.0.1] [--rooms N] [--seconds S]
//                      [--states-per-second R] [--calls-per-second C]
// Opens N rooms of two clients, streams state and sends remote calls for S seconds, then
// prints what was delivered, the reliable messages lost and the relay latency. The exit code
// is 0 when every room was made and no remote call was lost, 1 otherwise, 2 for a bad
// command line.
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/RoomsLoad.h"

namespace {

const char* const kUsage =
    "usage: marvolt-rooms-load --port P [--host 127.0.0.1] [--rooms N] [--seconds S]\n"
    "                          [--states-per-second R] [--calls-per-second C]\n"
    "  --port P                the server's UDP port\n"
    "  --host ADDR             the server's numeric address (default 127.0.0.1)\n"
    "  --rooms N               rooms of two clients, 1 to 2047 (default 10)\n"
    "  --seconds S             the measured period (default 10)\n"
    "  --states-per-second R   state messages per client (default 20)\n"
    "  --calls-per-second C    remote calls per client (default 2)\n";

template <typename T>
bool Number(std::string_view text, T min, T max, T& out) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) return false;
    out = value;
    return true;
}

bool Parse(const std::vector<std::string_view>& args, roomsload::RoomsLoad::Settings& s, std::string& error) {
    bool havePort = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (i + 1 == args.size()) {
            error = std::string(arg) + " needs a value";
            return false;
        }
        const std::string_view value = args[++i];
        bool ok = true;
        if (arg == "--port") ok = havePort = Number<std::uint16_t>(value, 1, 65535, s.port);
        else if (arg == "--host") s.host = std::string(value);
        else if (arg == "--rooms") ok = Number<std::size_t>(value, 1, 2047, s.rooms);
        else if (arg == "--seconds") ok = Number<double>(value, 0.1, 3600, s.seconds);
        else if (arg == "--states-per-second") ok = Number<double>(value, 0.1, 1000, s.statesPerSecond);
        else if (arg == "--calls-per-second") ok = Number<double>(value, 0, 1000, s.callsPerSecond);
        else {
            error = "unknown option '" + std::string(arg) + "'";
            return false;
        }
        if (!ok) {
            error = "bad value '" + std::string(value) + "' for " + std::string(arg);
            return false;
        }
    }
    if (!havePort) error = "--port is required";
    return havePort;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    roomsload::RoomsLoad::Settings settings;
    std::string error;
    if (!Parse(args, settings, error)) {
        std::fprintf(stderr, "marvolt-rooms-load: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    roomsload::RoomsLoad load(settings);
    if (!load.Prepare(error)) {
        std::fprintf(stderr, "marvolt-rooms-load: %s\n", error.c_str());
        return 1;
    }
    const roomsload::RoomsLoad::Report report = load.Run();
    std::fputs(roomsload::RoomsLoad::Format(settings, report).c_str(), stdout);
    return report.reliableLost == 0 && report.roomsReady == settings.rooms ? 0 : 1;
}
