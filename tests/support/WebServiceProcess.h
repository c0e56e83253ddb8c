#pragma once
// A real marvolt-service for a test: its own temporary folder with a settings file and a SQLite
// database (or the PostgreSQL URL given), started on a free loopback port.
//
//   testing_support::WebServiceProcess service;
//   ASSERT_TRUE(service.Started()) << service.Error();
//   client.Post(service.ApiUrl() + "home/login", service.Headers("device-1"), body, callback);
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/HttpClient.h"
#include "support/ServiceProcess.h"
#include "support/TempFolder.h"

namespace testing_support {

class WebServiceProcess {
public:
    static constexpr char kTestApiKey[] = "0123456789abcdef0123456789abcdef";

    struct Options {
        std::string apiKey = kTestApiKey;
        // Give the key through MARVOLT_API_KEY instead of the settings file.
        bool keyFromEnvironment = false;
        // Empty: service.sqlite3 in the temporary folder.
        std::string db;
        std::vector<std::pair<std::string, std::string>> env;
        // Above 0: the service runs with this soft and hard limit of open descriptors.
        int descriptorLimit = 0;
        // A JSON object whose members are added to the settings file ({"portal_session_seconds": 1}).
        std::string extraSettings;
    };

    WebServiceProcess();
    explicit WebServiceProcess(Options options);

    bool Started() const { return process_ && process_->Started(); }
    std::string Error() const { return process_ ? process_->Error() : "not started"; }
    int Port() const { return process_->Port(); }
    // "http://127.0.0.1:PORT"
    std::string BaseUrl() const;
    // The configuration document's address, BaseUrl() + "/marvolt.json".
    std::string ConfigUrl() const { return BaseUrl() + "/marvolt.json"; }
    // The base of the game's requests, BaseUrl() + "/api/".
    std::string ApiUrl() const { return BaseUrl() + "/api/"; }
    const std::string& ApiKey() const { return options_.apiKey; }
    // The SQLite file, or the PostgreSQL URL.
    const std::string& Db() const { return db_; }
    const std::filesystem::path& Folder() const { return folder_.Path(); }
    std::string Output() const { return process_ ? process_->Output() : std::string(); }
    int Stop() { return process_ ? process_->Stop() : -1; }

    // The four headers of the game's requests, in the game's order.
    engine::HttpHeaders Headers(const std::string& device) const;
    engine::HttpHeaders Headers(const std::string& device, std::int64_t time) const;
    // The current UTC time in the game's "Time" form: 100 ns ticks since 1 January of the year 1.
    static std::int64_t NowTicks();

private:
    Options options_;
    TempFolder folder_;
    std::string db_;
    std::unique_ptr<ServiceProcess> process_;
};

}  // namespace testing_support
