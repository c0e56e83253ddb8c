// The real marvolt-service, started on a free loopback port with a fresh database, driven by
// the game's own HTTP client exactly as the game talks to it.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <boost/asio.hpp>
#include <nlohmann/json.hpp>

#include "engine/net/HttpClient.h"
#include "support/Required.h"
#include "support/ServiceProcess.h"
#include "support/TestDatabase.h"
#include "support/WebServiceProcess.h"

namespace {

using engine::HttpClient;
using engine::HttpResponse;
using engine::HttpResult;
using Json = nlohmann::ordered_json;
using testing_support::TestDatabase;
using testing_support::WebServiceProcess;

class WebServiceTest : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        MARVOLT_REQUIRE(db_.Available(), TestDatabase::SkipReason());
        service_ = Start();
        ASSERT_TRUE(service_->Started()) << service_->Error();
    }

    std::unique_ptr<WebServiceProcess> Start(WebServiceProcess::Options options = {}) {
        options.db = db_.Location();
        return std::make_unique<WebServiceProcess>(std::move(options));
    }

    HttpResponse Send(const std::string& method, const std::string& url, const engine::HttpHeaders& headers,
                      const std::string& body = "") {
        HttpResponse out;
        auto keep = [&](const HttpResponse& r) { out = r; };
        if (method == "GET") client_.Get(url, headers, keep);
        else client_.Post(url, headers, body, keep);
        EXPECT_TRUE(client_.WaitAll(30));
        return out;
    }
    // A request exactly as the game's client makes it.
    HttpResponse Api(const std::string& operation, const std::string& body, const std::string& device = "phone") {
        return Send(operation == "home/getSave" ? "GET" : "POST", service_->ApiUrl() + operation,
                    service_->Headers(device), body);
    }
    static Json Body(const HttpResponse& response) { return Json::parse(response.body, nullptr, false); }

    std::int64_t SignUp(const std::string& email, const std::string& password = "secret1",
                        const std::string& device = "phone") {
        HttpResponse r = Api("home/signup", Json{{"name", "Ada"}, {"email", email}, {"password", password}}.dump(), device);
        EXPECT_EQ(r.result, HttpResult::Success) << r.error << " " << r.body;
        return Body(r)["Result"]["user_id"].get<std::int64_t>();
    }
    HttpResponse Login(const std::string& email, const std::string& password, const std::string& device = "phone") {
        return Api("home/login", Json{{"email", email}, {"password", password}}.dump(), device);
    }

    TestDatabase db_{GetParam()};
    std::unique_ptr<WebServiceProcess> service_;
    HttpClient client_;
};

TEST_P(WebServiceTest, ConfigurationDocumentPointsAtTheService) {
    HttpResponse r = Send("GET", service_->ConfigUrl(), {});
    ASSERT_EQ(r.result, HttpResult::Success) << r.error;
    Json document = Body(r);
    EXPECT_EQ(document["api_url"], service_->ApiUrl());
    EXPECT_EQ(document["portal_url"], service_->BaseUrl() + "/parents");
}

TEST_P(WebServiceTest, SignUpThenSignInFromAnotherDevice) {
    std::int64_t id = SignUp("ada@example.org");
    EXPECT_GT(id, 0);
    HttpResponse r = Login("Ada@Example.org", "secret1", "tablet");
    ASSERT_EQ(r.result, HttpResult::Success) << r.error;
    Json body = Body(r);
    EXPECT_EQ(body["Status"], true);
    EXPECT_EQ(body["Result"]["user_id"], id);
    EXPECT_EQ(body["Result"]["name"], "Ada");
}

TEST_P(WebServiceTest, SecondSignUpOfTheSameAddressIsAConflict) {
    SignUp("+9660501234567");
    HttpResponse r = Api("home/signup", R"({"name":"Eve","email":"+9660501234567","password":"other12"})", "tablet");
    EXPECT_EQ(r.result, HttpResult::ProtocolError);
    EXPECT_EQ(r.statusCode, 409);
    EXPECT_NE(r.error.find("Conflict"), std::string::npos) << r.error;
}

TEST_P(WebServiceTest, WrongPasswordIsAnsweredWithStatusFalse) {
    SignUp("ada@example.org");
    HttpResponse r = Login("ada@example.org", "secret2");
    ASSERT_EQ(r.result, HttpResult::Success) << r.error;
    EXPECT_EQ(Body(r)["Status"], false);
    EXPECT_FALSE(Body(r)["Errors"].empty());
}

TEST_P(WebServiceTest, MissingOrWrongAccessKeyIsUnauthorized) {
    engine::HttpHeaders noKey = service_->Headers("phone");
    noKey.pop_back();
    engine::HttpHeaders wrongKey = service_->Headers("phone");
    wrongKey.back().second = "ffffffffffffffffffffffffffffffff";
    for (const auto& headers : {noKey, wrongKey}) {
        HttpResponse r = Send("POST", service_->ApiUrl() + "home/signup", headers,
                              R"({"name":"A","email":"a@example.org","password":"secret1"})");
        EXPECT_EQ(r.result, HttpResult::ProtocolError);
        EXPECT_EQ(r.statusCode, 401);
        EXPECT_EQ(r.error, "HTTP/1.1 401 Unauthorized");
    }
    EXPECT_EQ(Body(Login("a@example.org", "secret1"))["Status"], false);  // no account was made
}

TEST_P(WebServiceTest, ScoreComesFromTheLoggedActions) {
    SignUp("ada@example.org");
    for (const char* type : {"CorrectAnswer", "CorrectAnswer", "CorrectAnswer", "CorrectAnswer", "WrongAnswer",
                             "SolvedBoxPuzzle", "QuitBoxPuzzle", "Feeling", "Feeling", "Feeling", "BatteryCharge"})
        ASSERT_EQ(Api("action/log", Json{{"type", type}, {"data", "{}"}}.dump()).result, HttpResult::Success);
    HttpResponse r = Api("home/score", "{}");
    ASSERT_EQ(r.result, HttpResult::Success) << r.error;
    EXPECT_EQ(Body(r)["Result"], Json::parse(R"({"critical_thinking":3,"problem_solving":2,"communication":0,)"
                                             R"("self_awareness":2,"decision_making":0,"self_control":3})"));
}

TEST_P(WebServiceTest, CloudSaveRoundTripKeepsTheLastWrite) {
    SignUp("ada@example.org");
    SignUp("eve@example.org", "secret1", "other-phone");
    ASSERT_EQ(Api("home/saveJson", R"({"key":"gameData","data":"first"})").result, HttpResult::Success);
    ASSERT_EQ(Api("home/saveJson", R"({"key":"PlayerPoints","data":"40"})").result, HttpResult::Success);
    ASSERT_EQ(Api("home/saveJson", R"({"key":"gameData","data":"second"})").result, HttpResult::Success);
    ASSERT_EQ(Api("home/saveJson", R"({"key":"gameData","data":"eve's"})", "other-phone").result, HttpResult::Success);

    HttpResponse r = Api("home/getSave", "");
    ASSERT_EQ(r.result, HttpResult::Success) << r.error;
    EXPECT_EQ(Body(r)["Result"], Json::parse(R"([{"key":"PlayerPoints","data":"40"},{"key":"gameData","data":"second"}])"));
    // Signed in again on a new device, the account finds its save there.
    Login("ada@example.org", "secret1", "new-phone");
    EXPECT_EQ(Body(Api("home/getSave", "", "new-phone"))["Result"].size(), 2u);
}

TEST_P(WebServiceTest, LogsAndBulkLogsAreStored) {
    std::int64_t id = SignUp("ada@example.org");
    engine::HttpHeaders headers = service_->Headers("phone", 638500000000000000);
    ASSERT_EQ(Send("POST", service_->ApiUrl() + "action/log", headers, R"({"type":"StartGame","data":"{}"})").result,
              HttpResult::Success);
    HttpResponse bulk = Send("POST", service_->ApiUrl() + "action/logBulk", headers,
                             R"({"logs":[{"time":"638400000000000000","type":"CollectItem","data":"{\"id\":3}"},)"
                             R"({"time":"","type":"Feeling","data":"{\"Choice\" : \"Happy\"}"}]})");
    ASSERT_EQ(bulk.result, HttpResult::Success) << bulk.error;

    auto logs = db_.OpenStorage()->LogsOfDevice("phone");
    ASSERT_EQ(logs.size(), 3u);
    EXPECT_EQ(logs[0].type, "StartGame");
    EXPECT_EQ(logs[0].actionTime, 638500000000000000);
    EXPECT_FALSE(logs[0].bulk);
    EXPECT_EQ(logs[1].type, "CollectItem");
    EXPECT_EQ(logs[1].data, "{\"id\":3}");
    EXPECT_EQ(logs[1].actionTime, 638400000000000000);
    EXPECT_TRUE(logs[1].bulk);
    EXPECT_EQ(logs[2].data, "{\"Choice\" : \"Happy\"}");
    EXPECT_FALSE(logs[2].actionTime);
    for (const auto& log : logs) EXPECT_EQ(log.accountId, id);
}

TEST_P(WebServiceTest, ManyLogsInFlightAreAllStored) {
    constexpr int kLogs = 300;
    int succeeded = 0;
    for (int i = 0; i < kLogs; ++i)
        client_.Post(service_->ApiUrl() + "action/log", service_->Headers("phone"),
                     Json{{"type", "CollectItem"}, {"data", std::to_string(i)}}.dump(),
                     [&](const HttpResponse& r) { succeeded += r.result == HttpResult::Success; });
    ASSERT_TRUE(client_.WaitAll(60));
    EXPECT_EQ(succeeded, kLogs);
    EXPECT_EQ(db_.OpenStorage()->LogCount(), kLogs);
}

TEST_P(WebServiceTest, BadRequestsAreRefusedAndChangeNothing) {
    SignUp("ada@example.org");
    Api("home/saveJson", R"({"key":"gameData","data":"kept"})");
    const std::int64_t logsBefore = db_.OpenStorage()->LogCount();
    engine::HttpHeaders noDevice = service_->Headers("phone");
    noDevice.erase(noDevice.begin() + 1);
    const std::string oversized = R"({"type":"A","data":")" + std::string(1024 * 1024, 'x') + "\"}";

    struct Case {
        const char* what;
        std::string url, body;
        engine::HttpHeaders headers;
        int status;
    };
    const std::vector<Case> cases = {
        {"malformed JSON", service_->ApiUrl() + "action/log", R"({"type":"A",)", service_->Headers("phone"), 400},
        {"malformed save", service_->ApiUrl() + "home/saveJson", R"({"key":"gameData","data":)", service_->Headers("phone"), 400},
        {"wrong type", service_->ApiUrl() + "home/saveJson", R"({"key":"gameData","data":7})", service_->Headers("phone"), 400},
        {"oversized body", service_->ApiUrl() + "action/log", oversized, service_->Headers("phone"), 413},
        {"unknown path", service_->ApiUrl() + "home/nothing", "{}", service_->Headers("phone"), 404},
        {"missing Device", service_->ApiUrl() + "action/log", R"({"type":"A"})", noDevice, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HttpResponse r = Send("POST", c.url, c.headers, c.body);
        EXPECT_EQ(r.result, HttpResult::ProtocolError) << r.error;
        EXPECT_EQ(r.statusCode, c.status);
        EXPECT_EQ(Body(r)["Status"], false) << r.body;
    }
    EXPECT_EQ(db_.OpenStorage()->LogCount(), logsBefore);
    EXPECT_EQ(Body(Api("home/getSave", ""))["Result"][0]["data"], "kept");
}

// Bytes that are not HTTP at all, straight on a socket: answered 400, and the service goes on.
TEST_P(WebServiceTest, MalformedHttpIsAnsweredAndTheServiceGoesOn) {
    const std::vector<std::string> inputs = {
        "GARBAGE\r\n\r\n",
        "POST /api/action/log HTTP/1.1\r\nContent-Length: nonsense\r\n\r\n",
        "GET /marvolt.json HTTP/1.1\r\nX-Filler: " + std::string(20000, 'a') + "\r\n\r\n",
    };
    for (const std::string& input : inputs) {
        SCOPED_TRACE(input.substr(0, 40));
        boost::asio::io_context io;
        boost::asio::ip::tcp::socket socket(io);
        socket.connect({boost::asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(service_->Port())});
        boost::asio::write(socket, boost::asio::buffer(input));
        std::string answer;
        boost::system::error_code error;
        boost::asio::read(socket, boost::asio::dynamic_buffer(answer), error);  // until the service closes
        EXPECT_EQ(answer.rfind("HTTP/1.1 400", 0), 0u) << answer;
    }
    EXPECT_EQ(Send("GET", service_->ConfigUrl(), {}).result, HttpResult::Success);
}

TEST_P(WebServiceTest, AccessLogHasOneLinePerRequestAndNoSecrets) {
    SignUp("ada@example.org", "my-very-secret-password");
    Login("ada@example.org", "my-very-secret-password");
    // The service writes a request's line once the answer has gone out, so it may trail the answer.
    std::string output = service_->Output();
    for (int i = 0; i < 200 && output.find("\"POST /api/home/login\"") == std::string::npos; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        output = service_->Output();
    }
    EXPECT_NE(output.find("\"POST /api/home/signup\" 200"), std::string::npos) << output;
    EXPECT_NE(output.find("\"POST /api/home/login\" 200"), std::string::npos) << output;
    EXPECT_EQ(output.find(service_->ApiKey()), std::string::npos);
    EXPECT_EQ(output.find("my-very-secret-password"), std::string::npos);
    EXPECT_EQ(output.find("ada@example.org"), std::string::npos);
}

TEST_P(WebServiceTest, DataOutlivesARestart) {
    std::int64_t id = SignUp("ada@example.org");
    Api("home/saveJson", R"({"key":"gameData","data":"v1"})");
    EXPECT_EQ(service_->Stop(), 0);
    service_ = Start();
    ASSERT_TRUE(service_->Started()) << service_->Error();
    EXPECT_EQ(Body(Login("ada@example.org", "secret1"))["Result"]["user_id"], id);
    EXPECT_EQ(Body(Api("home/getSave", ""))["Result"][0]["data"], "v1");
}

TEST_P(WebServiceTest, StoppedServiceCannotBeReached) {
    const std::string url = service_->ApiUrl() + "action/log";
    const engine::HttpHeaders headers = service_->Headers("phone");
    service_->Stop();
    HttpResponse r = Send("POST", url, headers, R"({"type":"A","data":"{}"})");
    EXPECT_EQ(r.result, HttpResult::ConnectionError);
    EXPECT_EQ(r.error, "Cannot connect to destination host");
    EXPECT_EQ(r.statusCode, 0);
}

TEST_P(WebServiceTest, KeyFromTheEnvironmentReplacesTheSettingsFile) {
    WebServiceProcess::Options options;
    options.apiKey = "fedcba9876543210fedcba9876543210";
    options.keyFromEnvironment = true;
    auto byEnvironment = Start(options);
    ASSERT_TRUE(byEnvironment->Started()) << byEnvironment->Error();
    HttpResponse r = Send("POST", byEnvironment->ApiUrl() + "home/score", byEnvironment->Headers("phone"), "{}");
    EXPECT_EQ(r.statusCode, 403);  // past the key check: this device is simply not signed in
}

TEST(WebServiceStart, RefusesToStartWithoutAnAccessKey) {
    testing_support::TempFolder folder;
    testing_support::ServiceProcess::Options options;
    options.executable = std::string(MARVOLT_BIN_DIR) + "/marvolt-service";
    options.args = {"--port", "0", "--db", (folder / "db.sqlite3").string()};
    options.env = {{"MARVOLT_API_KEY", ""}};
    testing_support::ServiceProcess process(options);
    EXPECT_FALSE(process.Started());
    EXPECT_NE(process.Error().find("no API key"), std::string::npos) << process.Error();
}

INSTANTIATE_TEST_SUITE_P(Databases, WebServiceTest, testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

}  // namespace
