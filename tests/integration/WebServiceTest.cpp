// The real marvolt-service, started on a free loopback port with a fresh database, driven by
// the game's own HTTP client exactly as the game talks to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <array>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

#include <sys/socket.h>
#include <sys/time.h>

#include <boost/asio.hpp>
#include <nlohmann/json.hpp>

#include "core/GameData.h"
#include "core/SaveLoad.h"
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
    // Sends count logs at once, all in flight together; returns how many were acknowledged.
    int PostLogsTogether(int count) {
        int succeeded = 0;
        for (int i = 0; i < count; ++i)
            client_.Post(service_->ApiUrl() + "action/log", service_->Headers("phone"),
                         Json{{"type", "CollectItem"}, {"data", std::to_string(i)}}.dump(),
                         [&](const HttpResponse& r) { succeeded += r.result == HttpResult::Success; });
        EXPECT_TRUE(client_.WaitAll(60));
        return succeeded;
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

TEST_P(WebServiceTest, ADeviceDeletesOnlyTheAccountItIsSignedInTo) {
    EXPECT_EQ(Api("home/deleteAccount", "{}", "nobodys-phone").statusCode, 403);
    SignUp("ada@example.org");
    SignUp("eve@example.org", "secret1", "other-phone");
    ASSERT_EQ(Api("home/saveJson", R"({"key":"gameData","data":"ada's"})").result, HttpResult::Success);
    ASSERT_EQ(Api("home/saveJson", R"({"key":"gameData","data":"eve's"})", "other-phone").result, HttpResult::Success);
    EXPECT_EQ(Api("home/deleteAccount", "[]").statusCode, 400);

    HttpResponse r = Api("home/deleteAccount", "{}");
    ASSERT_EQ(r.result, HttpResult::Success) << r.error;
    EXPECT_EQ(Body(r)["Message"], "Account deleted");
    // The device acts for nobody, the account is gone, the other one is untouched.
    EXPECT_EQ(Api("home/getSave", "").statusCode, 403);
    EXPECT_EQ(Api("home/deleteAccount", "{}").statusCode, 403);
    EXPECT_EQ(Body(Login("ada@example.org", "secret1"))["Status"], false);
    EXPECT_EQ(Body(Api("home/getSave", "", "other-phone"))["Result"][0]["data"], "eve's");
    // The address can make a new, empty account.
    SignUp("ada@example.org");
    EXPECT_EQ(Body(Api("home/getSave", ""))["Result"].size(), 0u);
}

TEST_P(WebServiceTest, ScrambledSaveOfAReleasedBuildAndALogHoldingNulComeBackWhole) {
    SignUp("ada@example.org");
    const bool scrambling = Managers::SaveLoad::scrambleSaves;
    Managers::SaveLoad::scrambleSaves = true;
    const std::string save = Managers::SaveLoad::SerializeGameData(Managers::GameData{});
    Managers::SaveLoad::scrambleSaves = scrambling;
    ASSERT_NE(save.find('\0'), std::string::npos) << "the fixture must hold the character that was cut";

    ASSERT_EQ(Api("home/saveJson", Json{{"key", "gameData"}, {"data", save}}.dump()).result, HttpResult::Success);
    HttpResponse r = Api("home/getSave", "");
    ASSERT_EQ(r.result, HttpResult::Success) << r.error;
    EXPECT_NE(r.body.find("\\u0000"), std::string::npos) << "NUL travels escaped, as the client sent it";
    ASSERT_EQ(Body(r)["Result"].size(), 1u);
    EXPECT_EQ(Body(r)["Result"][0]["data"].get<std::string>(), save);

    const std::string data = std::string("before\0after", 12);
    ASSERT_EQ(Api("action/log", Json{{"type", "Feeling"}, {"data", data}}.dump()).result, HttpResult::Success);
    auto logs = db_.OpenStorage()->LogsOfDevice("phone");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].data, data);
}

TEST_P(WebServiceTest, LogsAndBulkLogsAreStored) {
    std::int64_t id = SignUp("ada@example.org");
    // A minute after signing up, by the device's clock; the bulk entry's first attempt 30 s earlier.
    const std::int64_t sent = WebServiceProcess::NowTicks() + 600'000'000, firstTry = sent - 300'000'000;
    engine::HttpHeaders headers = service_->Headers("phone", sent);
    ASSERT_EQ(Send("POST", service_->ApiUrl() + "action/log", headers, R"({"type":"StartGame","data":"{}"})").result,
              HttpResult::Success);
    HttpResponse bulk = Send("POST", service_->ApiUrl() + "action/logBulk", headers,
                             R"({"logs":[{"time":")" + std::to_string(firstTry) + R"(","type":"CollectItem","data":"{\"id\":3}"},)"
                             R"({"time":"","type":"Feeling","data":"{\"Choice\" : \"Happy\"}"}]})");
    ASSERT_EQ(bulk.result, HttpResult::Success) << bulk.error;

    auto logs = db_.OpenStorage()->LogsOfDevice("phone");
    ASSERT_EQ(logs.size(), 3u);
    EXPECT_EQ(logs[0].type, "StartGame");
    EXPECT_EQ(logs[0].actionTime, sent);
    EXPECT_FALSE(logs[0].bulk);
    EXPECT_EQ(logs[1].type, "CollectItem");
    EXPECT_EQ(logs[1].data, "{\"id\":3}");
    EXPECT_EQ(logs[1].actionTime, firstTry);
    EXPECT_TRUE(logs[1].bulk);
    EXPECT_EQ(logs[2].data, "{\"Choice\" : \"Happy\"}");
    EXPECT_FALSE(logs[2].actionTime);
    for (const auto& log : logs) EXPECT_EQ(log.accountId, id);
}

// Child A answers offline and signs out; child B signs in on the same tablet, and then A's
// queued answers go out: they count for A, not for B.
TEST_P(WebServiceTest, QueuedAnswersCountForTheLearnerWhoGaveThem) {
    const std::int64_t start = WebServiceProcess::NowTicks();
    auto at = [&](int seconds) { return service_->Headers("tablet", start + std::int64_t(seconds) * 10'000'000); };
    Send("POST", service_->ApiUrl() + "home/signup", at(0), R"({"name":"A","email":"a@example.org","password":"secret1"})");
    const std::string answeredOffline = std::to_string(start + 60 * 10'000'000);
    Send("POST", service_->ApiUrl() + "action/log", at(120), R"({"type":"SignOut","data":""})");
    Send("POST", service_->ApiUrl() + "home/signup", at(180), R"({"name":"B","email":"b@example.org","password":"secret1"})");
    HttpResponse bulk = Send("POST", service_->ApiUrl() + "action/logBulk", at(240),
                             R"({"logs":[{"time":")" + answeredOffline + R"(","type":"CorrectAnswer","data":"{}"},)" +
                                 R"({"time":")" + answeredOffline + R"(","type":"CorrectAnswer","data":"{}"}]})");
    ASSERT_EQ(bulk.result, HttpResult::Success) << bulk.error;

    HttpResponse scoreOfB = Send("POST", service_->ApiUrl() + "home/score", at(250), "{}");
    EXPECT_EQ(Body(scoreOfB)["Result"]["critical_thinking"], 0) << scoreOfB.body;
    Send("POST", service_->ApiUrl() + "home/login", at(260), R"({"email":"a@example.org","password":"secret1"})");
    HttpResponse scoreOfA = Send("POST", service_->ApiUrl() + "home/score", at(270), "{}");
    EXPECT_EQ(Body(scoreOfA)["Result"]["critical_thinking"], 3) << scoreOfA.body;
}

TEST_P(WebServiceTest, ManyLogsInFlightAreAllStored) {
    constexpr int kLogs = 300;
    EXPECT_EQ(PostLogsTogether(kLogs), kLogs);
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
        {"log not UTF-8", service_->ApiUrl() + "action/log", "{\"type\":\"A\",\"data\":\"\xff\xfe\"}", service_->Headers("phone"), 400},
        {"save not UTF-8", service_->ApiUrl() + "home/saveJson", "{\"key\":\"k\xc3\",\"data\":\"\"}", service_->Headers("phone"), 400},
        {"lone surrogate", service_->ApiUrl() + "action/logBulk", R"({"logs":[{"type":"A","data":"\ud800"}]})", service_->Headers("phone"), 400},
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

// One raw HTTP/1.1 request on a socket of its own; the whole answer up to the service's close.
std::string RawRequest(int port, const std::string& request) {
    boost::asio::io_context io;
    boost::asio::ip::tcp::socket socket(io);
    socket.connect({boost::asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)});
    boost::asio::write(socket, boost::asio::buffer(request));
    std::string answer;
    boost::system::error_code error;
    boost::asio::read(socket, boost::asio::dynamic_buffer(answer), error);
    return answer;
}

std::string ApiRequest(const WebServiceProcess& service, const std::string& operation, const std::string& device,
                       const std::string& body) {
    return "POST /api/" + operation + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\nx-api-key: " + service.ApiKey() +
           "\r\nDevice: " + device + "\r\nTime: " + std::to_string(WebServiceProcess::NowTicks()) +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string LogRequest(const WebServiceProcess& service, const std::string& device, const std::string& body) {
    return ApiRequest(service, "action/log", device, body);
}

// Clients that keep the password hashing busy: password guessers and a flood of sign-ups.
class HashingFlood {
public:
    HashingFlood(const WebServiceProcess& service, int clients) {
        for (int c = 0; c < clients; ++c)
            threads_.emplace_back([this, &service, c] {
                for (int i = 0; running_; ++i) {
                    const std::string body =
                        c % 2 ? Json{{"email", "ada@example.org"}, {"password", "guess" + std::to_string(i)}}.dump()
                              : Json{{"name", "Bot"}, {"email", "bot" + std::to_string(c) + "x" + std::to_string(i) + "@example.org"},
                                     {"password", "password"}}.dump();
                    std::string answer = RawRequest(service.Port(), ApiRequest(service, c % 2 ? "home/login" : "home/signup",
                                                                               "bot" + std::to_string(c), body));
                    std::lock_guard lock(mutex_);
                    answers_.push_back(answer.substr(0, answer.find("\r\n\r\n")));
                }
            });
    }
    ~HashingFlood() { Stop(); }
    void Stop() {
        running_ = false;
        for (auto& thread : threads_)
            if (thread.joinable()) thread.join();
    }
    // The heads of the answers that start with this status line.
    std::vector<std::string> Answers(const std::string& statusLine) {
        std::lock_guard lock(mutex_);
        std::vector<std::string> out;
        for (const auto& head : answers_)
            if (head.rfind(statusLine, 0) == 0) out.push_back(head);
        return out;
    }

private:
    std::atomic<bool> running_{true};
    std::mutex mutex_;
    std::vector<std::string> answers_;
    std::vector<std::thread> threads_;
};

double MillisecondsOf(const std::function<void()>& action) {
    auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Hostile callers send a Device that is not UTF-8 while honest devices log: each hostile request
// is refused on its own, and every honest log is stored.
TEST_P(WebServiceTest, DeviceThatIsNotUtf8IsRefusedWithoutFailingHonestLogs) {
    std::atomic<bool> running{true};
    std::atomic<int> hostileRefused{0}, hostileOther{0};
    std::vector<std::thread> hostile;
    for (int t = 0; t < 4; ++t)
        hostile.emplace_back([&] {
            while (running) {
                std::string answer = RawRequest(service_->Port(), LogRequest(*service_, "\xff\xfe", R"({"type":"A"})"));
                (answer.rfind("HTTP/1.1 400", 0) == 0 ? hostileRefused : hostileOther)++;
            }
        });
    constexpr int kLogs = 300;
    const int succeeded = PostLogsTogether(kLogs);
    running = false;
    for (auto& thread : hostile) thread.join();
    EXPECT_EQ(succeeded, kLogs);
    EXPECT_GT(hostileRefused, 0);
    EXPECT_EQ(hostileOther, 0);
    EXPECT_EQ(db_.OpenStorage()->LogCount(), kLogs);
}

// 32 clients keep the password hashing busy; saves and logs go on being answered promptly (a
// save behind 32 hashes of about 100 ms each on two threads would wait well over a second), and
// the guessers are held back with a retry time.
TEST_P(WebServiceTest, SavesAreNotQueuedBehindSignInsAndGuessersAreHeldBack) {
    SignUp("ada@example.org");
    HashingFlood flood(*service_, 32);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the hashing threads are busy
    double slowest = 0;
    for (int i = 0; i < 10; ++i) {
        double ms = MillisecondsOf([&] {
            HttpResponse r = Api("home/saveJson", Json{{"key", "gameData"}, {"data", std::to_string(i)}}.dump());
            EXPECT_EQ(r.result, HttpResult::Success) << r.error;
        });
        slowest = std::max(slowest, ms);
        EXPECT_EQ(Api("action/log", R"({"type":"A"})").result, HttpResult::Success);
    }
    flood.Stop();
    EXPECT_LT(slowest, 1000.0) << "a save waited behind the password hashing";
    EXPECT_EQ(Body(Api("home/getSave", ""))["Result"][0]["data"], "9");

    auto heldBack = flood.Answers("HTTP/1.1 429");
    ASSERT_FALSE(heldBack.empty());
    EXPECT_NE(heldBack[0].find("Retry-After: "), std::string::npos) << heldBack[0];
}

// A sign-in to an account that does not exist costs the same password hash as a wrong password,
// so the time of the answer does not tell which accounts exist.
TEST_P(WebServiceTest, UnknownAccountAnswersAsSlowlyAsAWrongPassword) {
    for (int i = 0; i < 5; ++i) SignUp("user" + std::to_string(i) + "@example.org");
    std::vector<double> wrong, unknown;
    for (int i = 0; i < 5; ++i) {
        wrong.push_back(MillisecondsOf([&] { Login("user" + std::to_string(i) + "@example.org", "wrong-password"); }));
        unknown.push_back(MillisecondsOf([&] { Login("nobody" + std::to_string(i) + "@example.org", "wrong-password"); }));
    }
    EXPECT_GT(Median(unknown), 0.3 * Median(wrong)) << "unknown " << Median(unknown) << " ms, wrong " << Median(wrong) << " ms";
}

// Two services on one database: failures counted by one hold the account back on the other.
TEST_P(WebServiceTest, ServicesOnOneDatabaseShareTheSignInLimit) {
    SignUp("ada@example.org");
    auto second = Start();
    ASSERT_TRUE(second->Started()) << second->Error();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Body(Login("ada@example.org", "wrong" + std::to_string(i)))["code"], 401);
    HttpResponse r = Send("POST", second->ApiUrl() + "home/login", second->Headers("phone"),
                          Json{{"email", "ada@example.org"}, {"password", "secret1"}}.dump());
    EXPECT_EQ(r.statusCode, 429);
    EXPECT_EQ(Body(r)["Message"], "Too Many Requests");
    EXPECT_NE(Body(r)["Errors"][0].get<std::string>().find("try again in "), std::string::npos) << r.body;
}

// A service allowed 256 descriptors, and 600 idle connections opened against it: the oldest idle
// ones are closed to make room, and honest requests are still answered.
TEST_P(WebServiceTest, IdleSocketsCannotUseUpTheDescriptors) {
    WebServiceProcess::Options options;
    options.descriptorLimit = 256;
    auto limited = Start(options);
    ASSERT_TRUE(limited->Started()) << limited->Error();
    boost::asio::io_context io;
    std::vector<std::unique_ptr<boost::asio::ip::tcp::socket>> idle;
    for (int i = 0; i < 600; ++i) {
        auto socket = std::make_unique<boost::asio::ip::tcp::socket>(io);
        boost::system::error_code error;
        socket->connect({boost::asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(limited->Port())}, error);
        ASSERT_FALSE(error) << i << ": " << error.message();
        idle.push_back(std::move(socket));
    }
    // Without the cap the service stops accepting until its idle timeout (30 s) frees descriptors.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 20; ++i) {
        HttpResponse r = Send("POST", limited->ApiUrl() + "action/log", limited->Headers("phone"), R"({"type":"A"})");
        ASSERT_EQ(r.result, HttpResult::Success) << i << ": " << r.error;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    // The first idle connection was closed by the service (read with a timeout, never hanging).
    timeval wait{5, 0};
    ::setsockopt(idle.front()->native_handle(), SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    std::array<char, 1> byte;
    boost::system::error_code error;
    idle.front()->read_some(boost::asio::buffer(byte), error);
    EXPECT_EQ(error, boost::asio::error::eof);
    EXPECT_EQ(limited->Output().find("Too many open files"), std::string::npos);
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
