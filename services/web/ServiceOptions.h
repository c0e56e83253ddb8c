#pragma once
// The command line of marvolt-service.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace web {

struct ServiceOptions {
    std::string host = "127.0.0.1";
    // 0 picks a free port; the service prints the one it got.
    std::uint16_t port = 8080;
    // A SQLite file path, or a postgres:// URL.
    std::string db;
    // JSON settings file; optional when MARVOLT_API_KEY gives the key.
    std::string settingsPath;
    bool help = false;
    bool version = false;

    // None with error set for an unknown option, a missing value or a bad port.
    static std::optional<ServiceOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
};

}  // namespace web
