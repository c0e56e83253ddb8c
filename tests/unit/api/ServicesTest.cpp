// Analytics and push components over the engine's local services, and the client's settings.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <optional>
#include <string>
#include <vector>

#include "ApiFixture.h"
#include "api/AnalyticsManager.h"
#include "api/PushNotificationManager.h"
#include "engine/data/Json.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/services/LocalPushService.h"
#include "engine/services/PushService.h"
#include "support/TextFiles.h"

namespace {

using Api::AnalyticsManager;
using Api::ClientSettings;
using engine::LogLevel;
using namespace api_tests;

// The lines of the local analytics file, parsed.
std::vector<engine::Json> AnalyticsLines() {
    // A file that does not exist gives an empty list, which the tests read as nothing having been
    // sent.
    std::vector<engine::Json> lines;
    const auto text = engine::DataFolder::ReadAllText(engine::LocalAnalytics::kFileName);
    if (!text) return lines;
    size_t start = 0;
    // Only text that ends in a newline counts as a line, so two records, each closed by a newline,
    // give two entries and an unfinished tail is left out.
    for (size_t end; (end = text->find('\n', start)) != std::string::npos; start = end + 1) {
        engine::Json line;
        EXPECT_TRUE(engine::JsonText::Parse(text->substr(start, end - start), line));
        lines.push_back(line);
    }
    return lines;
}

// Makes one short label per record, from its name or, if it has none, its text: a record of kind
// "event" named "login" becomes "event:login". The order of the file is kept, so comparing the
// list also checks the sequence.
std::vector<std::string> Kinds(const std::vector<engine::Json>& lines) {
    std::vector<std::string> kinds;
    for (const auto& l : lines) kinds.push_back(l["kind"].get<std::string>() + ":" + l.value("name", l.value("text", "")));
    return kinds;
}

// An analytics service whose dependency check fails.
class MissingAnalytics : public engine::LocalAnalytics {
public:
    // Only the answer to the check is replaced; the rest stays LocalAnalytics. The answer is given
    // before the call returns, so no later step is needed to receive it.
    void CheckDependencies(std::function<void(DependencyStatus)> answer) override {
        answer(DependencyStatus::UnavailableMissing);
    }
};

// Adds nothing to the fixture; it gives these tests their own suite name.
class ServicesTest : public ApiFixture {};

// What is logged before the setup is dropped, not kept for later: neither "Too early" nor the
// early error appears in the full list at the end.
TEST_F(ServicesTest, AnalyticsSendsNothingUntilSetUpThenEventsAndCrashLines) {
    auto* analytics = world->CreateGameObject("Analytics")->AddComponent<AnalyticsManager>();
    analytics->LogEvent("Too early");
    engine::Debug::LogError("an early error");
    EXPECT_TRUE(AnalyticsLines().empty());

    Frames();  // Start: Check() sets the service up
    ASSERT_TRUE(analytics->IsReady());
    analytics->LogEvent("Completed Quest (3): PlantFlag");
    // Only errors become crash records, so this warning must be missing from the list below.
    engine::Debug::LogWarning("a warning is no crash");
    engine::Debug::LogError("Bulk log save file broke");
    EXPECT_TRUE(log.Has("Logging a Completed Quest (3): PlantFlag event."));

    const auto lines = AnalyticsLines();
    // The setup itself writes the first two records, the sign-up property and the login event. The
    // event and the error logged afterwards follow in the order they were made, and the crash text
    // ends in a newline.
    EXPECT_EQ(Kinds(lines), (std::vector<std::string>{"user_property:sign_up_method", "event:login",
                                                      "event:Completed Quest (3): PlantFlag",
                                                      "crash:Bulk log save file broke\n"}));
    EXPECT_EQ(lines[0]["value"], "Tavlen");
    // This is the rig's fixed clock, 1,700,000,000 seconds after 1970, written as UTC text.
    EXPECT_EQ(lines[1]["time"], "2023-11-14T22:13:20Z");
}

TEST_F(ServicesTest, WithoutItsDependenciesAnalyticsStaysSilent) {
    MissingAnalytics missing;
    // The replacement has to be current before the frame in which the component starts and asks
    // for its dependencies.
    engine::AnalyticsService::SetCurrent(&missing);
    auto* analytics = world->CreateGameObject("Analytics")->AddComponent<AnalyticsManager>();
    Frames();
    // The service is a local object, so the global pointer is cleared before it goes out of scope.
    // The component has had its answer by then and stays not ready.
    engine::AnalyticsService::SetCurrent(nullptr);
    EXPECT_FALSE(analytics->IsReady());
    EXPECT_TRUE(log.Has(LogLevel::Error, "Could not resolve all analytics dependencies: UnavailableMissing"));
    analytics->LogEvent("Bought Tool: Shovel");
    EXPECT_TRUE(AnalyticsLines().empty());
}

TEST_F(ServicesTest, OnlyTheFirstAnalyticsManagerIsTheInstance) {
    auto* first = world->CreateGameObject("A")->AddComponent<AnalyticsManager>();
    world->CreateGameObject("B")->AddComponent<AnalyticsManager>();
    // No frame is stepped, so the first component must have become the instance while it was being
    // added, and adding the second does not replace it.
    EXPECT_EQ(AnalyticsManager::instance.Get(), first);
}

TEST_F(ServicesTest, PushIsSetUpWithTheSettingsIdentifierAndShowsForegroundNotifications) {
    engine::LocalPushService push;
    // The service is put in place before the component exists, so that it is there when the first
    // frame sets push up.
    engine::PushService::SetCurrent(&push);
    world->CreateGameObject("Push")->AddComponent<Api::PushNotificationManager>();
    Frames();
    // This is the third of the settings that the fixture's SetUp passes to ClientSettings::Use.
    EXPECT_EQ(push.ApplicationId(), "5eb5a37e-b458-11e3-ac11-000c2940e62c");
    EXPECT_TRUE(push.Deliver({"n1", "Title", "Body"}, false));
    push.Deliver({"n2", "Title", "Body"}, true);
    EXPECT_EQ(Api::PushNotificationManager::GetSubscriptionId(), kDevice) << "the stable local id";
    Api::PushNotificationManager::SetExternalUserId("42");
    EXPECT_EQ(push.ExternalUserId(), "42");
    // `push` lives on this function's stack, so the global pointer must not outlast it.
    engine::PushService::SetCurrent(nullptr);
}

// --- settings -------------------------------------------------------------------------------------

class SettingsTest : public ::testing::Test {
protected:
    // The environment overrides the file, so variables set on the machine running the tests would
    // change the results. All three are removed before each test.
    SettingsTest() {
        for (const char* name : {ClientSettings::kConfigUrlVariable, ClientSettings::kApiKeyVariable,
                                 ClientSettings::kPushAppIdVariable})
            rig.SetEnvironment(name, std::nullopt);
    }
    // Every call writes the same file name, so a later text replaces the earlier one within a
    // test.
    std::string Write(const std::string& text) {
        const auto path = folder / "game.json";
        testing_support::WriteText(path, text);
        return path.string();
    }
    testing_support::ProcessRig rig;
    testing_support::TempFolder folder;
    engine::LogCapture log;
};

TEST_F(SettingsTest, TheFileGivesTheSettingsAndTheEnvironmentOverridesThem) {
    // The unknown member "other" holds a number, yet it draws no warning: the log is still empty
    // at the end of the test.
    const std::string path = Write(R"({"config_url":"http://h:1/marvolt.json","api_key":"k1","push_app_id":"p1","other":3})");
    ClientSettings settings = ClientSettings::Load(path);
    EXPECT_EQ(settings.config_url, "http://h:1/marvolt.json");
    EXPECT_EQ(settings.api_key, "k1");
    EXPECT_EQ(settings.push_app_id, "p1");
    EXPECT_EQ(settings.ServiceOrigin(), "http://h:1");

    ::setenv(ClientSettings::kApiKeyVariable, "k2", 1);
    ::setenv(ClientSettings::kConfigUrlVariable, "https://games.example.org/x/marvolt.json", 1);
    ::setenv(ClientSettings::kPushAppIdVariable, "", 1);  // empty: not set
    // The file is unchanged, so the differences come from the environment, which is read again on
    // each Load. The empty variable does not blank the file's value, and push_app_id stays "p1".
    settings = ClientSettings::Load(path);
    EXPECT_EQ(settings.api_key, "k2");
    EXPECT_EQ(settings.config_url, "https://games.example.org/x/marvolt.json");
    EXPECT_EQ(settings.push_app_id, "p1");
    EXPECT_EQ(settings.ServiceOrigin(), "https://games.example.org");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SettingsTest, BadFilesCostOneWarningAndNeverQuoteTheKey) {
    // The first two texts are not a JSON object at all. The third is one, but its key is a number,
    // so the key stays empty although the rest of the file can be read.
    const struct {
        const char* text;
        const char* warning;
    } cases[] = {
        {"{not json", "is not a JSON object of settings"},
        {"[1]", "is not a JSON object of settings"},
        {R"({"api_key":12345678901234567890123456789012,"config_url":"http://h/m.json"})", "holds a value that is not a text"},
    };
    for (const auto& c : cases) {
        log.Clear();
        const ClientSettings settings = ClientSettings::Load(Write(c.text));
        EXPECT_TRUE(log.Contains(c.warning)) << c.text;
        EXPECT_TRUE(settings.api_key.empty()) << c.text;
        // Only the first ten digits are searched for, so a warning that quoted a shortened key
        // would be caught as well.
        for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("1234567890"), std::string::npos) << line.text;
    }
    log.Clear();
    // A missing file is no hard failure: Load still returns settings, with the address empty, and
    // logs that the file was not found.
    EXPECT_TRUE(ClientSettings::Load((folder / "missing.json").string()).config_url.empty());
    EXPECT_TRUE(log.Contains("was not found"));
}

TEST_F(SettingsTest, UsingSettingsLogsWhetherAKeyIsSetNeverTheKey) {
    ClientSettings::Use({"http://h/marvolt.json", "0123456789abcdef0123456789abcdef", ""});
    EXPECT_TRUE(log.Has("Web-service settings: configuration document http://h/marvolt.json, access key set, "
                        "push application id (none)"));
    // Half of the key is enough to search for, which also catches a line that cuts the key short
    // after that point.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("0123456789abcdef"), std::string::npos);
    // The settings in use are shared by the whole process and this fixture does not reset them on
    // exit, so the test does it itself.
    ClientSettings::Use({});
}

}  // namespace
