// The game executable: parses its options and runs the game headless or in its window.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/cli/CommandLine.h"
#include "host/GameHost.h"
#include "host/GameOptions.h"

#if defined(MARVOLT_HAS_FRONTEND) && __has_include("frontend/WindowApp.h")
#include "frontend/WindowApp.h"
#define MARVOLT_WINDOW 1
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = host::GameOptions::Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "marvolt: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(host::GameOptions::Usage().c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::fputs(engine::CommandLine::VersionText("marvolt").c_str(), stdout);
        return 0;
    }
    if (!options->headless) {
#ifdef MARVOLT_WINDOW
        return frontend::RunWindowed(*options);
#else
        std::fprintf(stderr, "marvolt: this build has no window; run it with --headless\n");
        return 1;
#endif
    }
    host::GameHost host(*options);
    if (!host.Boot(error)) {
        std::fprintf(stderr, "marvolt: %s\n", error.c_str());
        return 1;
    }
    return host.RunHeadless();
}
