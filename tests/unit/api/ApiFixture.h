#pragma once
// A world with the web-service client on a scripted transport, a temporary data folder, a fixed
// device id and UTC clock, and a log capture.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "ScriptedHttp.h"
#include "api/API_Handler.h"
#include "api/BatchLog.h"
#include "api/ClientSettings.h"
#include "api/WebRequests.h"
#include "core/SaveLoad.h"
#include "engine/log/LogCapture.h"
#include "engine/runtime/World.h"
#include "engine/services/DeviceId.h"
#include "engine/services/UtcClock.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "support/Frames.h"
#include "support/ProcessRig.h"

namespace api_tests {

constexpr char kConfigUrl[] = "http://svc.test:8414/marvolt.json";
constexpr char kApiKey[] = "a1b2c3d4e5f60718293a4b5c6d7e8f90";
constexpr char kDevice[] = "device-7";
// 2023-11-14 22:13:20 UTC, and the same moment as the "Time" header writes it.
constexpr std::chrono::seconds kUnixNow{1'700'000'000};
constexpr char kTimeHeader[] = "638355968000000000";

inline std::string Document(const std::string& apiUrl = "http://svc.test:8414/api/") {
    return R"({"api_url":")" + apiUrl + R"(","portal_url":"http://svc.test:8414/parents"})";
}

class ApiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        rig.UseDeviceId(kDevice);
        rig.FixClock(kUnixNow);
        Managers::SaveLoad::InitializeSaveFile();
        rig.AtExit(&Managers::SaveLoad::InitializeSaveFile);
        rig.Set(Managers::SaveLoad::scrambleSaves, Managers::SaveLoad::scrambleSaves);
        Api::ClientSettings::Use({kConfigUrl, kApiKey, "5eb5a37e-b458-11e3-ac11-000c2940e62c"});
        rig.AtExit([] { Api::ClientSettings::Use({}); });
        MakeWorld();  // declared after the rig, the world goes before the rig puts things back
    }

    // A new run: a fresh world and client over the same data folder.
    void MakeWorld() {
        world.reset();
        world = std::make_unique<engine::World>();
        auto transport = std::make_unique<ScriptedHttp>();
        http = transport.get();
        world->AddModule(std::make_unique<Api::WebRequests>(std::move(transport)));
        api = world->CreateGameObject("API")->AddComponent<Api::API_Handler>();
    }

    void Frames(int count = 1) { testing_support::StepFrames(*world, count); }
    void Seconds(double seconds) { testing_support::StepSeconds(*world, seconds); }
    // Steps whole frames up to the game time `t`.
    void Until(double t) {
        while (world->time() + 1e-9 < t) world->Tick(testing_support::kFrame);
    }

    // The configuration document is fetched and read.
    void KnowService(const std::string& apiUrl = "http://svc.test:8414/api/") {
        api->GetGameData();
        http->AnswerNext(Ok(Document(apiUrl)));
        Frames();
        ASSERT_TRUE(Api::API_Handler::gameApiUrlUpdated);
    }
    Api::BatchLog& Queue() { return *api->batchLog; }

    testing_support::ProcessRig rig;
    const testing_support::TempFolder& folder = rig.Data();
    engine::LogCapture log;
    std::unique_ptr<engine::World> world;
    ScriptedHttp* http = nullptr;
    Api::API_Handler* api = nullptr;
};

}  // namespace api_tests
