// The request frame against the real service: the configuration fetch with its retry, an HTTP
// error status, and an answer that is not the form the caller expects.
#include <optional>
#include <string>

#include "ApiClientFixture.h"
#include "api/GetPlayerScoreRequest.h"
#include "api/GetSaveResponse.h"
#include "api/SendSaveRequest.h"
#include "api/SendSaveResponse.h"

namespace {

using Api::API_Handler;
using Api::RequestResult;
using Api::ValueOrError;
using namespace api_client_tests;

class ApiClientFrameTest : public ApiClientFixture {};

TEST_F(ApiClientFrameTest, TheDocumentIsFetchedAfterThreeFailedAttemptsTenSecondsApart) {
    api->GetGameData();
    Frame();  // the refusal arrives
    Frame();  // and is judged
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, ConfigUrl() + " Error While Sending(0): Cannot connect to destination host"));
    Until(20.5);  // the attempts at 10 and 20 s fail too
    EXPECT_EQ(log.Count("Retrying to get api URL in 10"), 3);
    EXPECT_EQ(log.Count("GET url: " + ConfigUrl()), 3);
    StartService();
    Until(29.9);
    EXPECT_FALSE(API_Handler::gameApiUrlUpdated) << "not before the fourth attempt";
    Until(30.5);
    ASSERT_TRUE(API_Handler::gameApiUrlUpdated);
    EXPECT_EQ(log.Count("GET url: " + ConfigUrl()), 4);
    EXPECT_EQ(API_Handler::url, "http://127.0.0.1:" + std::to_string(port) + "/api/");
    EXPECT_EQ(API_Handler::portalURL, "http://127.0.0.1:" + std::to_string(port) + "/parents");
    EXPECT_TRUE(log.Contains(ConfigUrl() + " Received: {\"api_url\""));
    Until(60);
    EXPECT_EQ(log.Count("Retrying to get api URL in 10"), 3) << "no attempt after the document is read";
}

class ApiClientSignedInTest : public ApiClientFixture {
protected:
    void SetUp() override {
        ApiClientFixture::SetUp();
        StartService();
        KnowService();
        std::optional<bool> made;
        API_Handler::CreateUser([&](bool ok, const std::string&) { made = ok; }, "Ada", "ada@example.org", "secret1");
        ASSERT_TRUE(FramesUntil([&] { return made.has_value(); }));
        ASSERT_EQ(made, true);
    }
};

TEST_F(ApiClientSignedInTest, AnHttp500IsAProtocolErrorWithTheClientsTextAndNoValue) {
    // The table the save goes to is gone: the service's storage fails, which it answers with
    // 500. (Holding the database locked fails it too, but only once the service has waited
    // seconds for the lock.)
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(DatabasePath().c_str(), &db), SQLITE_OK);
    const int dropped = sqlite3_exec(db, "DROP TABLE saves", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    ASSERT_EQ(dropped, SQLITE_OK);
    std::optional<ValueOrError<Api::SendSaveResponse>> result;
    api->PostRequest<Api::SendSaveRequest, Api::SendSaveResponse>({"k", "v"}, "home/saveJson",
                                                                   [&](const auto& r) { result = r; });
    ASSERT_TRUE(FramesUntil([&] { return result.has_value(); }));
    EXPECT_EQ(result->UwrResult, RequestResult::ProtocolError);
    EXPECT_EQ(result->Error, "HTTP/1.1 500 Internal Server Error");
    EXPECT_FALSE(result->Value) << "the body of an error status is not decoded";
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning,
                        "Error home/saveJson | uwr.result = ProtocolError: HTTP/1.1 500 Internal Server Error"));
}

TEST_F(ApiClientSignedInTest, AnAnswerThatIsNotTheExpectedFormFailsToDeserialize) {
    // The score answers an object where a cloud save holds an array.
    std::optional<ValueOrError<Api::GetSaveResponse>> result;
    api->PostRequest<Api::GetPlayerScoreRequest, Api::GetSaveResponse>({}, "home/score",
                                                                        [&](const auto& r) { result = r; });
    ASSERT_TRUE(FramesUntil([&] { return result.has_value(); }));
    EXPECT_EQ(result->UwrResult, RequestResult::Success);
    EXPECT_EQ(result->Error, "Failed to deserialize JSON response");
    EXPECT_FALSE(result->Value);
    EXPECT_TRUE(result->RequestTime);
}

}  // namespace
