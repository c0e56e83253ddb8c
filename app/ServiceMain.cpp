// marvolt-service: the game's web service. See docs/web-service.md.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "engine/cli/CommandLine.h"
#include "services/web/ServiceOptions.h"
#include "services/web/ServiceSettings.h"
#include "services/web/WebService.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = web::ServiceOptions::Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "marvolt-service: %s\n%s", error.c_str(), web::ServiceOptions::Usage().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(web::ServiceOptions::Usage().c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::fputs(engine::CommandLine::VersionText("marvolt-service").c_str(), stdout);
        return 0;
    }
    // Loaded after the help and version answers, so those need no settings. getenv gives null when
    // the variable is not set, and Load receives that null as it is.
    auto settings = web::ServiceSettings::Load(options->settingsPath, std::getenv("MARVOLT_API_KEY"), error);
    if (!settings) {
        std::fprintf(stderr, "marvolt-service: %s\n", error.c_str());
        return 2;
    }
    // The constructor and Run share this block, so a std::exception from either ends as one line
    // on stderr and exit code 1.
    try {
        web::WebService service(*options, *settings);
        // Tests and scripts read the port from this first line.
        std::printf("listening on %s\n", service.ListenAddress().c_str());
        // Flushed before Run, or a reader on a pipe might wait for the line while the service is
        // already running.
        std::fflush(stdout);
        service.Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "marvolt-service: %s\n", e.what());
        return 1;
    }
    return 0;
}
