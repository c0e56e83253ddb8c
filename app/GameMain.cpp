// The game executable: parses its options and runs the game headless or in its window.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/cli/CommandLine.h"
#include "frontend/WindowApp.h"
#include "host/GameHost.h"
#include "host/GameOptions.h"

// The exit code is 2 for a bad command line, 0 after help or version text and 1 when a headless
// boot fails; otherwise it is whatever the windowed or headless run returns.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = host::GameOptions::Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "marvolt: %s\n", error.c_str());
        return 2;
    }
    // Help is tested first, so it wins when both help and version are asked for.
    if (options->help) {
        std::fputs(host::GameOptions::Usage().c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::fputs(engine::CommandLine::VersionText("marvolt").c_str(), stdout);
        return 0;
    }
    // The windowed path returns here, so the host below is built for headless runs only.
    if (!options->headless) return frontend::RunWindowed(*options);
    host::GameHost host(*options);
    if (!host.Boot(error)) {
        std::fprintf(stderr, "marvolt: %s\n", error.c_str());
        return 1;
    }
    return host.RunHeadless();
}
