#pragma once
// The game's web-service client (API_Handler on the real libcurl transport) against a real
// marvolt-service on loopback: a world with a stepped clock, a temporary data folder for the
// client and another for the service (settings file, SQLite database). The service can be
// started late, stopped and started again on the same port with the same database.
//
// Each frame is followed by waiting for the requests in flight, so that game time and the
// network do not race: a test steps exact seconds of game time and every answer has arrived by
// the next frame.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "api/API_Handler.h"
#include "api/ClientSettings.h"
#include "api/WebRequests.h"
#include "core/SaveLoad.h"
#include "engine/log/LogCapture.h"
#include "engine/net/HttpClientTransport.h"
#include "engine/runtime/World.h"
#include "engine/services/DeviceId.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "support/Frames.h"
#include "support/ProcessRig.h"
#include "support/ServiceProcess.h"
#include "support/TempFolder.h"
#include "support/TextFiles.h"

namespace api_client_tests {

constexpr char kApiKey[] = "5f0c9a7e3b2d4c1e8f6a0b9c7d5e3f1a";

// A loopback port that was free a moment ago (bound with port 0, then let go), for a service
// that must come back on the same address.
inline int FreeLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

// One row of the service's action log.
struct StoredLog {
    std::string type, data, device, actionTime;
    bool bulk = false;
};

class ApiClientFixture : public ::testing::Test {
protected:
    void SetUp() override {
        device = std::string("device-") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        rig.UseDeviceId(device);
        Managers::SaveLoad::InitializeSaveFile();
        rig.AtExit(&Managers::SaveLoad::InitializeSaveFile);
        rig.Set(Managers::SaveLoad::scrambleSaves, Managers::SaveLoad::scrambleSaves);
        testing_support::WriteText(serviceFolder / "settings.json", std::string(R"({"api_key":")") + kApiKey + R"("})");
        port = FreeLoopbackPort();
        ASSERT_NE(port, 0);
        Api::ClientSettings::Use({ConfigUrl(), kApiKey, ""});
        rig.AtExit([] { Api::ClientSettings::Use({}); });
        world = std::make_unique<engine::World>();
        api = world->CreateGameObject("API")->AddComponent<Api::API_Handler>();
    }
    // The game goes first, then the service, while the rig's settings still hold.
    void TearDown() override {
        world.reset();
        service.reset();
    }

    std::string ConfigUrl() const { return "http://127.0.0.1:" + std::to_string(port) + "/marvolt.json"; }
    std::string DatabasePath() const { return (serviceFolder / "service.sqlite3").string(); }

    void StartService() {
        testing_support::ServiceProcess::Options options;
        options.executable = std::string(MARVOLT_BIN_DIR) + "/marvolt-service";
        options.args = {"--port", std::to_string(port), "--host", "127.0.0.1", "--db", DatabasePath(),
                        "--settings", (serviceFolder / "settings.json").string()};
        options.outputPath = (serviceFolder / ("service-" + std::to_string(starts++) + ".log")).string();
        service = std::make_unique<testing_support::ServiceProcess>(options);
        ASSERT_TRUE(service->Started()) << service->Error();
        ASSERT_EQ(service->Port(), port);
    }
    void StopService() {
        ASSERT_TRUE(service);
        EXPECT_EQ(service->Stop(), 0);
        service.reset();
    }

    // One frame, then every request in flight has finished.
    void Frame() {
        world->Tick(testing_support::kFrame);
        if (auto* http = dynamic_cast<engine::HttpClientTransport*>(&Api::WebRequests::Of(*world).Transport())) {
            ASSERT_TRUE(http->Client().WaitAll(30)) << "the service did not answer";
        }
    }
    void Until(double gameTime) {
        while (world->time() + 1e-9 < gameTime) Frame();
    }
    // Frames until the condition holds (at most `frames` of them).
    bool FramesUntil(const std::function<bool()>& condition, int frames = 600) {
        for (int i = 0; i < frames && !condition(); ++i) Frame();
        return condition();
    }
    void KnowService() {
        api->GetGameData();
        ASSERT_TRUE(FramesUntil([] { return Api::API_Handler::gameApiUrlUpdated; }));
    }

    std::vector<StoredLog> StoredLogs() const {
        std::vector<StoredLog> rows;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(DatabasePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(db, "SELECT type, data, device, action_time, bulk FROM action_logs ORDER BY id", -1,
                               &statement, nullptr);
            while (statement && sqlite3_step(statement) == SQLITE_ROW) {
                auto text = [&](int column) {
                    const auto* value = sqlite3_column_text(statement, column);
                    return value ? std::string(reinterpret_cast<const char*>(value)) : std::string();
                };
                rows.push_back({text(0), text(1), text(2), text(3), sqlite3_column_int(statement, 4) != 0});
            }
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        return rows;
    }

    testing_support::ProcessRig rig;
    const testing_support::TempFolder& clientFolder = rig.Data();
    testing_support::TempFolder serviceFolder;
    engine::LogCapture log;
    std::string device;
    int port = 0;
    int starts = 0;
    std::unique_ptr<testing_support::ServiceProcess> service;
    std::unique_ptr<engine::World> world;
    Api::API_Handler* api = nullptr;
};

}  // namespace api_client_tests
