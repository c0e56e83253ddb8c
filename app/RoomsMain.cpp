// marvolt-rooms: the room service. See docs/rooms-protocol.md for what it speaks.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/cli/CommandLine.h"
#include "services/rooms/RoomsHost.h"
#include "services/rooms/RoomsOptions.h"

namespace {
// Written by the signal handler and polled by the main loop; volatile sig_atomic_t is a type the
// standard lets a handler write.
volatile std::sig_atomic_t stopRequested = 0;
void RequestStop(int) { stopRequested = 1; }
}  // namespace

int main(int argc, char** argv) {
    // The views point into argv, which lives as long as main, so no text is copied. The program's
    // own name is skipped.
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    std::string error;
    const auto options = rooms::RoomsOptions::Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "marvolt-rooms: %s\n%s", error.c_str(), rooms::RoomsOptions::Usage());
        return 2;
    }
    if (options->help) {
        std::fputs(rooms::RoomsOptions::Usage(), stdout);
        return 0;
    }
    if (options->version) {
        std::fputs(engine::CommandLine::VersionText("marvolt-rooms").c_str(), stdout);
        return 0;
    }
    // Installed before the host starts, so a signal during start-up is remembered and the loop
    // below ends before its first pass.
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);

    rooms::RoomsHost::Settings settings;
    settings.host = options->host;
    settings.port = options->port;
    settings.peerTimeoutMs = options->peerTimeoutMs;
    settings.maxClients = options->maxClients;
    settings.maxPerAddress = options->maxPerAddress;
    settings.maxStatesPerPass = options->maxStatesPerPass;
    settings.service.maxRooms = options->maxRooms;
    settings.service.helloDeadline = std::chrono::milliseconds(options->helloDeadlineMs);
    settings.service.lobbyTimeout = std::chrono::seconds(options->lobbyTimeoutSeconds);
    rooms::RoomsHost host(settings);
    // Exit code 1 means the host did not start; 2, above, means the arguments were refused.
    if (!host.Start()) return 1;
    std::printf("listening on %s:%u\n", host.Host().c_str(), static_cast<unsigned>(host.Port()));
    // Output to a pipe is buffered, so without the flush a waiting reader might not see the line
    // until much later.
    std::fflush(stdout);
    const std::chrono::microseconds coalesce(options->coalesceMicros);
    // The flag is read only between passes, so a stop request takes effect once the current pass
    // and its pause are over.
    while (!stopRequested) {
        const bool backlog = host.Service(50);
        // A pause while traffic waits would only let the socket overflow.
        if (!backlog && coalesce.count() > 0) std::this_thread::sleep_for(coalesce);
    }
    host.Shutdown();
    return 0;
}
