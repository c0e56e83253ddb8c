/*
 * Runs marvolt-rooms from the build's binary folder as a ServiceProcess and turns its port into
 * client settings.
 */
#include "support/RoomsProcess.h"

namespace testing_support {
namespace {
ServiceProcess::Options RoomsOptions(std::vector<std::string> extraArgs) {
    ServiceProcess::Options options;
    options.executable = std::string(MARVOLT_BIN_DIR) + "/marvolt-rooms";
    // Port 0 lets the server choose a free port, which ServiceProcess reads from its output; the
    // caller's arguments follow these.
    options.args = {"--port", "0", "--host", "127.0.0.1"};
    options.args.insert(options.args.end(), extraArgs.begin(), extraArgs.end());
    return options;
}
}  // namespace

RoomsProcess::RoomsProcess(std::vector<std::string> extraArgs) : process_(RoomsOptions(std::move(extraArgs))) {}

engine::RoomClient::Settings RoomsProcess::ClientSettings(const std::string& appVersion) const {
    return {"127.0.0.1", static_cast<std::uint16_t>(Port()), appVersion};
}

}  // namespace testing_support
