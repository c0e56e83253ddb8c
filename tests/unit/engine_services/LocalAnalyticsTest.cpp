// The local analytics and push services: JSON lines in the data folder, a stable subscription id.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/LogCapture.h"
#include "engine/services/DeviceId.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/services/LocalPushService.h"
#include "engine/services/UtcClock.h"
#include "engine/storage/DataFolder.h"
#include "support/TempFolder.h"

namespace {

using engine::LocalAnalytics;

// Sets the static data folder and clock for a test and undoes them afterwards, so that they don't
// leak into the next one.
class LocalAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEchoToStderr(false);
        engine::DataFolder::Set(folder.Path());
        // This second is 2023-11-14T22:13:20Z, which lets a whole line, time included, be compared
        // as text.
        engine::UtcClock::SetFixed(engine::UtcClock::TimePoint(std::chrono::seconds(1'700'000'000)));
    }
    void TearDown() override {
        engine::UtcClock::Reset();
        engine::DeviceId::ClearOverride();
        engine::DataFolder::Set({});
    }
    // Reads the file back one record per line. A line that is not complete JSON makes parse throw
    // and fails the test, and ordered_json keeps the keys as written so that dump can be compared.
    // A missing file gives an empty list.
    std::vector<nlohmann::ordered_json> Lines() {
        std::ifstream in(folder / "analytics.jsonl");
        std::vector<nlohmann::ordered_json> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }
    testing_support::TempFolder folder;
    engine::LogCapture log;
    LocalAnalytics analytics;
};

TEST_F(LocalAnalyticsTest, EveryRecordIsOneJsonLineWhateverItsText) {
    analytics.LogEvent("dropped: collection is off");
    analytics.SetCollectionEnabled(true);
    // An unescaped line break here would split the record in two, and Lines would fail to parse
    // it.
    analytics.LogEvent("Bought Tool: \"Shovel\"\nsecond line");
    analytics.SetUserProperty("sign_up_method", "Tavlen");
    analytics.LogCrashLine(std::string("bad byte \xff and \\ backslash\n"));
    const auto lines = Lines();
    // Four calls, three lines: the event sent before collection was enabled is gone.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].dump(), R"({"time":"2023-11-14T22:13:20Z","kind":"event","name":"Bought Tool: \"Shovel\"\nsecond line"})");
    EXPECT_EQ(lines[1]["value"], "Tavlen");
    EXPECT_EQ(lines[2]["kind"], "crash");
    // The byte 0xff is not valid UTF-8 and is stored as the replacement character U+FFFD, which is
    // EF BF BD in UTF-8.
    EXPECT_EQ(lines[2]["text"], "bad byte \xEF\xBF\xBD and \\ backslash\n");
}

TEST_F(LocalAnalyticsTest, CrashLinesAreKeptWithCollectionOff) {
    analytics.LogCrashLine("boom");
    ASSERT_EQ(Lines().size(), 1u);
}

TEST_F(LocalAnalyticsTest, AnUnwritableFolderCostsOneWarningAndNoLines) {
    // A data folder that is a file cannot hold one, whoever runs the test.
    const auto notAFolder = folder / "not-a-folder";
    std::ofstream(notAFolder) << "x";
    engine::DataFolder::Set(notAFolder);
    analytics.SetCollectionEnabled(true);
    for (int i = 0; i < 3; ++i) analytics.LogEvent("e");
    int warnings = 0;
    for (const auto& line : log.Lines()) warnings += line.level == engine::LogLevel::Warning;
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(log.Contains("Analytics lines cannot be written"));
}

TEST_F(LocalAnalyticsTest, PushSubscriptionIdIsTheStableDeviceIdAndPermissionIsGranted) {
    engine::LocalPushService push;
    const std::string id = push.SubscriptionId();
    EXPECT_EQ(id.size(), 36u);
    // A second object gives the same id, so the id does not live in the service object.
    EXPECT_EQ(engine::LocalPushService().SubscriptionId(), id) << "the same on the next run";
    bool granted = false;
    push.RequestPermission([&](bool g) { granted = g; });
    // Checked straight after the request, so the callback must run before RequestPermission
    // returns.
    EXPECT_TRUE(granted);
    EXPECT_TRUE(push.HasPermission());
}

}  // namespace
