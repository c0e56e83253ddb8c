// The bulk log queue against the real service: actions that could not be delivered wait in the
// queue file and reach the service's database once it is up.
#include <fstream>
#include <iterator>
#include <string>

#include "ApiClientFixture.h"
#include "api/BatchLog.h"
#include "support/TextFiles.h"

namespace {

using Api::API_Handler;
using namespace api_client_tests;


class ApiClientQueueTest : public ApiClientFixture {
protected:
    std::filesystem::path QueueFile() const { return clientFolder / "queuedLogs.txt"; }
};

TEST_F(ApiClientQueueTest, ActionsOfAServiceThatIsDownAreQueuedWrittenAndDeliveredOnceItIsUp) {
    api->GetGameData();  // the service is not there yet: this keeps failing every 10 s
    Until(1);
    API_Handler::LogActionEmpty("StartGame");
    API_Handler::LogActionDictionary("Feeling", std::vector<std::pair<std::string, std::string>>{{"Choice", "Happy"}});
    EXPECT_EQ(api->QueuedActions().size(), 2u);
    Until(60.1);
    EXPECT_TRUE(log.Has("Bulk logs failed, will send again in 60s"));
    Until(120.1);
    api->batchLog->FlushQueueFile();
    EXPECT_EQ(testing_support::ReadText(QueueFile()),
              R"([{"entry":{"time":"","type":"StartGame","data":"{}"},"state":0},)"
              R"({"entry":{"time":"","type":"Feeling","data":"{\"Choice\" : \"Happy\"}"},"state":0}])");
    EXPECT_FALSE(API_Handler::gameApiUrlUpdated);

    StartService();
    Until(131);  // the next attempt at the document finds the service
    ASSERT_TRUE(API_Handler::gameApiUrlUpdated);
    EXPECT_TRUE(StoredLogs().empty());
    Until(180.1);  // the next bulk send
    EXPECT_TRUE(log.Has("Bulk logs sent"));
    EXPECT_TRUE(api->QueuedActions().empty());
    auto rows = StoredLogs();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].type, "StartGame");
    EXPECT_EQ(rows[1].data, R"({"Choice" : "Happy"})");
    EXPECT_TRUE(rows[0].bulk);
    EXPECT_EQ(rows[0].actionTime, "") << "never sent: the time of the action is unknown";
    Until(240.1);
    api->batchLog->FlushQueueFile();
    EXPECT_EQ(testing_support::ReadText(QueueFile()), "[]");
}

TEST_F(ApiClientQueueTest, AnActionThatFindsNoServiceKeepsTheTimeOfItsAttempt) {
    StartService();
    KnowService();
    StopService();
    API_Handler::LogActionEmpty("EnergyDepleted");
    Frame();  // the refusal arrives
    Frame();  // and is judged
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "action/log Error While Sending(0): Cannot connect to destination host"));
    const auto queued = api->QueuedActions();
    ASSERT_EQ(queued.size(), 1u);
    ASSERT_FALSE(queued[0].time.empty());

    StartService();  // the same port and database
    Until(60.1);
    EXPECT_TRUE(log.Has("Bulk logs sent"));
    const auto rows = StoredLogs();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].type, "EnergyDepleted");
    EXPECT_EQ(rows[0].actionTime, queued[0].time) << "stored as the time of the failed attempt";
    EXPECT_TRUE(rows[0].bulk);
}

TEST_F(ApiClientQueueTest, AQueueFromALastRunThatQuitMidSendIsDeliveredOnce) {
    StartService();
    {
        std::ofstream(QueueFile()) << R"([{"entry":{"time":"638400000000000000","type":"CollectItem","data":"{}"},"state":1}])";
    }
    KnowService();
    Until(60.1);
    ASSERT_TRUE(log.Has("Bulk logs sent"));
    Until(200);
    const auto rows = StoredLogs();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].type, "CollectItem");
    EXPECT_EQ(rows[0].actionTime, "638400000000000000");
}

}  // namespace
