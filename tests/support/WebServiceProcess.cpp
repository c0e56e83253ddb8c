/*
 * Writes a settings file into the temporary folder, builds the command line and environment of
 * marvolt-service from the options, and hands both to a ServiceProcess. The command line asks for
 * port 0, so BaseUrl() takes the actual port from the process. Headers() sends the same key the
 * service was configured with.
 */
#include "support/WebServiceProcess.h"

#include <chrono>
#include <fstream>

#include <nlohmann/json.hpp>

namespace testing_support {
namespace {

// 719162 days lie between 1 January of the year 1 and 1 January 1970; times 864000000000 ticks a
// day gives this number.
constexpr std::int64_t kTicksAtUnixEpoch = 621355968000000000LL;

}  // namespace

WebServiceProcess::WebServiceProcess() : WebServiceProcess(Options{}) {}

WebServiceProcess::WebServiceProcess(Options options) : options_(std::move(options)) {
    db_ = options_.db.empty() ? (folder_ / "service.sqlite3").string() : options_.db;
    nlohmann::ordered_json settings = nlohmann::ordered_json::object();
    if (!options_.keyFromEnvironment) settings["api_key"] = options_.apiKey;
    // Merged after api_key, so a member of the same name replaces it. Text that is not JSON throws
    // here.
    if (!options_.extraSettings.empty()) settings.update(nlohmann::ordered_json::parse(options_.extraSettings));
    std::filesystem::path settingsPath = folder_ / "settings.json";
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // process starts.
    std::ofstream(settingsPath) << settings.dump();

    ServiceProcess::Options process;
    process.executable = std::string(MARVOLT_BIN_DIR) + "/marvolt-service";
    process.args = {"--port", "0", "--host", "127.0.0.1", "--db", db_, "--settings", settingsPath.string()};
    if (options_.descriptorLimit > 0) {
        // util-linux's prlimit sets the limit and then becomes the service (same process).
        const std::string limit = std::to_string(options_.descriptorLimit);
        // Must run before executable is replaced, as it still names the service here. A limit of
        // 64 gives "--nofile=64:64 -- .../marvolt-service --port 0 ...".
        process.args.insert(process.args.begin(), {"--nofile=" + limit + ":" + limit, "--", process.executable});
        process.executable = "/usr/bin/prlimit";
    }
    process.env = options_.env;
    if (options_.keyFromEnvironment) process.env.emplace_back("MARVOLT_API_KEY", options_.apiKey);
    process.outputPath = (folder_ / "service.log").string();
    process_ = std::make_unique<ServiceProcess>(std::move(process));
}

std::string WebServiceProcess::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(Port()); }

engine::HttpHeaders WebServiceProcess::Headers(const std::string& device) const { return Headers(device, NowTicks()); }

engine::HttpHeaders WebServiceProcess::Headers(const std::string& device, std::int64_t time) const {
    return {{"Content-Type", "application/json"},
            {"Device", device},
            {"Time", std::to_string(time)},
            {"x-api-key", options_.apiKey}};
}

std::int64_t WebServiceProcess::NowTicks() {
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // One second after 1970 is 1000000000 ns, which adds 10000000 ticks.
    return kTicksAtUnixEpoch + std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
}

}  // namespace testing_support
