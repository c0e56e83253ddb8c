// What the service answers, request by request: the checks every request passes, the shape of
// the answers, and that a refused request changes nothing.
#include <gtest/gtest.h>

#include <future>

#include <nlohmann/json.hpp>

#include "FaultyDatabase.h"
#include "engine/log/LogCapture.h"
#include "services/web/ActionLogWriter.h"
#include "services/web/ApiEndpoints.h"
#include "services/web/ApiEnvelope.h"
#include "services/web/PasswordSignIn.h"
#include "services/web/ServiceRouter.h"
#include "services/web/SignInThrottle.h"
#include "services/web/Storage.h"
#include "support/TestDatabase.h"

namespace {

using Json = nlohmann::ordered_json;
using web::WebRequest;
using web::WebResponse;

constexpr char kKey[] = "0123456789abcdef0123456789abcdef";
constexpr char kConfig[] = R"({"api_url":"http://h/api/","portal_url":"http://h/parents"})";

// Runs the real router, endpoints, sign-in and log writer over a test database. The tests speak to
// it through Call and Api, and look behind it through storage_ or a second connection. The parts
// hold references to each other, so a new member has to be declared after whatever it uses:
// members are destroyed in reverse order, the router before the endpoints and the database last.
class ServiceRouterTest : public testing::Test {
protected:
    ServiceRouterTest() {
        // Storage takes ownership of the wrapper. The plain pointer is kept to set hooks later and
        // is valid for as long as storage_ lives.
        auto faulty = std::make_unique<FaultyDatabase>(db_.Connect());
        faulty_ = faulty.get();
        storage_ = std::make_unique<web::Storage>(std::move(faulty));
        writer_ = std::make_unique<web::ActionLogWriter>(*storage_);
        throttle_ = std::make_unique<web::SignInThrottle>(*storage_, web::SignInThrottle::Limits{});
        signIn_ = std::make_unique<web::PasswordSignIn>(*storage_, hasher_, *throttle_);
        endpoints_ = std::make_unique<web::ApiEndpoints>(*storage_, hasher_, *signIn_);
        // The two functions stand in for thread pools. The first runs its job at once on the
        // caller's thread. The second is for password hashing and reports whether it took the job.
        router_ = std::make_unique<web::ServiceRouter>(
            kKey, kConfig, *endpoints_, *writer_, [](std::function<void()> job) { job(); },
            [this](std::function<void()> job) {
                // A refused job is dropped without running, so the router has to answer the
                // request itself when it gets false.
                if (hashingFull_) return false;
                // A held job counts as accepted. Its request stays unanswered until the test runs
                // the job.
                if (holdHashing_) heldHashing_.push_back(std::move(job));
                else job();
                return true;
            });
    }

    // Sends one request and waits for its answer. A log is answered once its commit is done, which
    // may be on the writer's thread, hence the promise. It takes a single value, so a request must
    // be answered exactly once. A test that holds hashing jobs cannot sign in through here,
    // because the wait would run out; it calls Handle directly.
    WebResponse Call(const std::string& method, const std::string& path, const std::string& body,
                     std::map<std::string, std::string, std::less<>> headers) {
        WebRequest request{method, path, std::move(headers), body, "test"};
        std::promise<WebResponse> answer;
        router_->Handle(request, [&](WebResponse response) { answer.set_value(std::move(response)); });
        auto future = answer.get_future();
        EXPECT_EQ(future.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        return future.get();
    }
    // A request as the game sends it.
    WebResponse Api(const std::string& operation, const std::string& body, const std::string& device = "phone") {
        // Reading the saves is a GET and the other operations used here are POST. The device
        // header says whose session applies, and the fixed time is the one the log test expects to
        // find stored.
        return Call(operation == "home/getSave" ? "GET" : "POST", "/api/" + operation, body,
                    {{"content-type", "application/json"}, {"device", device}, {"time", "638500000000000000"},
                     {"x-api-key", kKey}});
    }
    // The ordered JSON type keeps the keys as they were sent, which the test of the envelope's key
    // order relies on. A body that is not JSON throws and so fails the test.
    static Json Body(const WebResponse& response) { return Json::parse(response.body); }
    // Creates an account with the password "secret1", which later sign-ins repeat, and leaves the
    // device signed in to it. It returns the new account's number.
    std::int64_t SignUp(const std::string& email, const std::string& device = "phone") {
        WebResponse response =
            Api("home/signup", Json{{"name", "Ada"}, {"email", email}, {"password", "secret1"}}.dump(), device);
        EXPECT_EQ(response.status, 200) << response.body;
        return Body(response)["Result"]["user_id"].get<std::int64_t>();
    }
    // Everything a refused request could have touched.
    std::string StateOfEverything() {
        // A connection of its own bypasses the wrapper and its hooks, and sees only what has been
        // committed. The result is a line of row counts such as "accounts=1 devices=1 saves=0
        // action_logs=1 ", easy to compare before and after.
        auto raw = db_.Connect();
        std::string state;
        for (const char* table : {"accounts", "devices", "saves", "action_logs"})
            state += std::string(table) + "=" + raw->Query(std::string("SELECT COUNT(*) FROM ") + table, {})[0][0].value_or("") + " ";
        return state;
    }

    // Declared first so that it outlives every connection opened from it.
    testing_support::TestDatabase db_{"sqlite"};
    FaultyDatabase* faulty_;
    std::unique_ptr<web::Storage> storage_;
    std::unique_ptr<web::ActionLogWriter> writer_;
    // Initialised before the constructor's body runs, so sign-in and the endpoints can be given a
    // reference to it there.
    web::PasswordHasher hasher_{web::PasswordHasher::Minimal()};
    std::unique_ptr<web::SignInThrottle> throttle_;
    std::unique_ptr<web::PasswordSignIn> signIn_;
    std::unique_ptr<web::ApiEndpoints> endpoints_;
    std::unique_ptr<web::ServiceRouter> router_;
    // The password-hashing threads: busy (jobs held), or full (jobs refused).
    bool holdHashing_ = false, hashingFull_ = false;
    // Jobs taken while holdHashing_ is set. Nothing runs them by itself; a test calls them when
    // the sign-in should go on.
    std::vector<std::function<void()>> heldHashing_;
};

// The game reads this document to learn the address of the service, so it is served without a key
// or device. The body has to be the configured text byte for byte, and a known path with the wrong
// method gives 405, not 404.
TEST_F(ServiceRouterTest, ConfigurationDocumentNeedsNoHeaders) {
    WebResponse response = Call("GET", "/marvolt.json", "", {});
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, kConfig);
    EXPECT_EQ(Call("POST", "/marvolt.json", "", {}).status, 405);
}

TEST_F(ServiceRouterTest, AnswersCarryTheFiveEnvelopeKeysInOrder) {
    SignUp("ada@example.org");
    Json body = Body(Api("home/login", R"({"email":"ada@example.org","password":"secret1"})"));
    std::vector<std::string> keys;
    for (const auto& [key, value] : body.items()) keys.push_back(key);
    // Comparing the list of names checks their order and also that no sixth key has slipped in.
    EXPECT_EQ(keys, (std::vector<std::string>{"Status", "code", "Errors", "Message", "Result"}));
    EXPECT_EQ(body["Status"], true);
    EXPECT_EQ(body["code"], 200);
    // Without errors the list is empty but still there; it is not null.
    EXPECT_EQ(body["Errors"], Json::array());
    EXPECT_EQ(body["Result"]["name"], "Ada");
}

TEST_F(ServiceRouterTest, RefusedRequestsGetTheirStatusAClearErrorAndChangeNothing) {
    // An account and a log exist before the refusals, so the counts would also show a row that was
    // wrongly deleted.
    SignUp("ada@example.org");
    Api("action/log", R"({"type":"StartGame","data":"{}"})");
    const std::string before = StateOfEverything();
    // Well-formed JSON, nested 200000 arrays deep. It has to be turned away like any other body
    // that is not an object, without using up the stack on the way.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    using Headers = std::map<std::string, std::string, std::less<>>;
    // The smallest set of headers that passes. The two helpers below work on a copy, so each case
    // differs from a good request in one header only.
    const Headers good{{"device", "phone"}, {"time", "1"}, {"x-api-key", kKey}};
    auto without = [&](const char* name) {
        Headers h = good;
        h.erase(name);
        return h;
    };
    auto with = [&](const char* name, const char* value) {
        Headers h = good;
        h[name] = value;
        return h;
    };
    struct Case {
        const char* what;
        std::string method, path, body;
        Headers headers;
        int status;
        // A part of the message that names the problem, so the rest of the wording can change
        // without touching the table.
        const char* errorPart;
    };
    // Some cases differ from a good request by very little. The wrong key changes only the case of
    // its last letter, and the key prefix is right as far as it goes, so the whole key has to
    // match. The broken JSON lacks just its closing brace. The long password is one byte over its
    // limit of 1024. The bulk request with one bad entry starts with a good one, which must not be
    // stored either.
    const std::vector<Case> cases = {
        {"no key", "POST", "/api/action/log", R"({"type":"A"})", without("x-api-key"), 401, "x-api-key"},
        {"wrong key", "POST", "/api/action/log", R"({"type":"A"})", with("x-api-key", "0123456789abcdef0123456789abcdeF"), 401, "x-api-key"},
        {"key prefix", "POST", "/api/action/log", R"({"type":"A"})", with("x-api-key", "0123456789abcdef"), 401, "x-api-key"},
        {"unknown operation", "POST", "/api/home/deleteEverything", "{}", good, 404, "Unknown path"},
        {"outside the api", "GET", "/secret", "", good, 404, "Unknown path"},
        {"wrong method", "GET", "/api/home/login", "", good, 405, "not allowed"},
        {"no device", "POST", "/api/action/log", R"({"type":"A"})", without("device"), 400, "Missing header: Device"},
        {"empty device", "POST", "/api/home/score", "{}", with("device", ""), 400, "Missing header: Device"},
        {"no time", "POST", "/api/action/log", R"({"type":"A"})", without("time"), 400, "Missing header: Time"},
        {"bad time", "POST", "/api/action/log", R"({"type":"A"})", with("time", "12:30"), 400, "Time must be"},
        {"negative time", "POST", "/api/action/log", R"({"type":"A"})", with("time", "-5"), 400, "Time must be"},
        {"broken json", "POST", "/api/action/log", R"({"type":"A")", good, 400, "not valid JSON"},
        {"json not object", "POST", "/api/action/log", R"(["A"])", good, 400, "JSON object"},
        {"deep nesting", "POST", "/api/action/log", deep, good, 400, "JSON object"},
        {"type missing", "POST", "/api/action/log", R"({"data":"x"})", good, 400, "\"type\" is missing"},
        {"type number", "POST", "/api/action/log", R"({"type":5})", good, 400, "\"type\" must be a string"},
        {"type empty", "POST", "/api/action/log", R"({"type":""})", good, 400, "must not be empty"},
        {"data object", "POST", "/api/action/log", R"({"type":"A","data":{}})", good, 400, "\"data\" must be a string"},
        {"logs not array", "POST", "/api/action/logBulk", R"({"logs":{}})", good, 400, "must be an array"},
        {"one bad entry", "POST", "/api/action/logBulk", R"({"logs":[{"type":"A"},{"type":7}]})", good, 400, "logs[1]"},
        {"bad entry time", "POST", "/api/action/logBulk", R"({"logs":[{"time":"12x","type":"A"}]})", good, 400, "decimal"},
        {"entry not object", "POST", "/api/action/logBulk", R"({"logs":["A"]})", good, 400, "logs[0]: must be an object"},
        {"signup no name", "POST", "/api/home/signup", R"({"email":"b@example.org","password":"secret1"})", good, 400, "\"name\""},
        {"signup blank name", "POST", "/api/home/signup", R"({"name":"  ","email":"b@example.org","password":"secret1"})", good, 400, "must not be blank"},
        {"signup unicode blank name", "POST", "/api/home/signup", R"({"name":"\u00a0\u3000\u2003\u200b","email":"b@example.org","password":"secret1"})", good, 400, "must not be blank"},
        {"signup name with NUL", "POST", "/api/home/signup", R"({"name":"Ada\u0000","email":"b@example.org","password":"secret1"})", good, 400, "must not be blank"},
        {"signup long password", "POST", "/api/home/signup", R"({"name":"B","email":"b@example.org","password":")" + std::string(1025, 'p') + "\"}", good, 400, "\"password\" must be at most 1024 bytes"},
        {"device not utf-8", "POST", "/api/action/log", R"({"type":"A"})", with("device", "\xff\xfe"), 400, "Header Device must be UTF-8 text"},
        {"signup bad email", "POST", "/api/home/signup", R"({"name":"B","email":"nobody","password":"secret1"})", good, 400, "\"email\""},
        {"signup short password", "POST", "/api/home/signup", R"({"name":"B","email":"b@example.org","password":"12345"})", good, 400, "\"password\""},
        {"login email number", "POST", "/api/home/login", R"({"email":1,"password":"x"})", good, 400, "\"email\" must be a string"},
        {"save empty key", "POST", "/api/home/saveJson", R"({"key":"","data":"x"})", good, 400, "\"key\""},
        {"save data number", "POST", "/api/home/saveJson", R"({"key":"k","data":1})", good, 400, "\"data\" must be a string"},
        {"score not json", "POST", "/api/home/score", "", good, 400, "not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WebResponse response = Call(c.method, c.path, c.body, c.headers);
        EXPECT_EQ(response.status, c.status) << response.body;
        Json body = Body(response);
        EXPECT_EQ(body["Status"], false);
        // The code inside the envelope repeats the HTTP status for these refusals. A failed
        // sign-in is different: it has status 200 with code 401 inside.
        EXPECT_EQ(body["code"], c.status);
        // Asserted, since the next line reads the first error.
        ASSERT_EQ(body["Errors"].size(), 1u);
        EXPECT_NE(body["Errors"][0].get<std::string>().find(c.errorPart), std::string::npos) << body["Errors"][0];
    }
    // Compared once after all the cases, so a difference here does not tell which request caused
    // it.
    EXPECT_EQ(StateOfEverything(), before);
}

TEST_F(ServiceRouterTest, SignUpBindsTheDeviceAndADuplicateIsAConflict) {
    std::int64_t id = SignUp("ada@example.org");
    EXPECT_GT(id, 0);
    EXPECT_EQ(storage_->AccountOfDevice("phone"), id);
    // The leading space and the capitals fall away when the address is normalised, so this is the
    // address already taken, although the name, password and device are new.
    WebResponse again = Api("home/signup", R"({"name":"Eve","email":" ADA@example.org","password":"other12"})", "tablet");
    EXPECT_EQ(again.status, 409);
    EXPECT_EQ(Body(again)["Message"], "Conflict");
    // The refused sign-up must not sign the tablet in to the existing account either.
    EXPECT_FALSE(storage_->AccountOfDevice("tablet"));
}

TEST_F(ServiceRouterTest, SignInByPhoneOrEmailAndRefusalsAreStatusFalse) {
    // Signed up with a space in the number and signed in without it: both reduce to
    // +9660501234567. The sign-in from the tablet then binds a second device to the same account.
    std::int64_t id = SignUp("+966 0501234567", "phone");
    WebResponse ok = Api("home/login", R"({"email":"+9660501234567","password":"secret1"})", "tablet");
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(Body(ok)["Result"]["user_id"], id);
    EXPECT_EQ(storage_->AccountOfDevice("tablet"), id);

    // A wrong password, an unknown number and a text that is no login at all are answered alike,
    // so the answer does not tell which accounts exist.
    for (const char* body : {R"({"email":"+9660501234567","password":"secret2"})",
                             R"({"email":"+9660000000000","password":"secret1"})",
                             R"({"email":"not a login","password":"secret1"})"}) {
        SCOPED_TRACE(body);
        WebResponse refused = Api("home/login", body, "laptop");
        // The request itself was well formed, so the HTTP status is 200 and the refusal stands in
        // the envelope.
        EXPECT_EQ(refused.status, 200);
        EXPECT_EQ(Body(refused)["Status"], false);
        EXPECT_EQ(Body(refused)["code"], 401);
        EXPECT_EQ(Body(refused)["Result"], nullptr);
        EXPECT_FALSE(storage_->AccountOfDevice("laptop"));
    }
}

TEST_F(ServiceRouterTest, SavesNeedASignedInDeviceAndComeBackLastWriteWins) {
    // The device is known by its header but has no account yet, so both reading and writing are
    // refused with 403.
    EXPECT_EQ(Api("home/getSave", "").status, 403);
    EXPECT_EQ(Api("home/saveJson", R"({"key":"gameData","data":"v1"})").status, 403);
    SignUp("ada@example.org");
    EXPECT_EQ(Body(Api("home/saveJson", R"({"key":"gameData","data":"v1"})"))["Result"]["file"], "gameData");
    Api("home/saveJson", R"({"key":"PlayerPoints","data":"12"})");
    // The second write under the same key replaces the first; the answer below holds one gameData
    // entry, with v2.
    Api("home/saveJson", R"({"key":"gameData","data":"v2"})");
    Json result = Body(Api("home/getSave", ""))["Result"];
    // The order of the entries is compared too: PlayerPoints comes first although gameData was
    // first written before it.
    EXPECT_EQ(result, Json::parse(R"([{"key":"PlayerPoints","data":"12"},{"key":"gameData","data":"v2"}])"));
}

TEST_F(ServiceRouterTest, SavesComeBackInTheBytesTheJsonLibraryGivesThem) {
    using namespace std::string_literals;
    // The number is needed to store the damaged row directly, while the API finds the account by
    // the device.
    const std::int64_t account = SignUp("ada@example.org");
    // The suffix on the third text keeps its NUL bytes; as a plain literal it would end after the
    // "a".
    const std::vector<std::pair<std::string, std::string>> saves = {
        {"empty", ""},
        {"quotes", "\"q\" back\\slash /"},
        {"nul", "a\0b\0"s},
        {"controls", "\b\t\n\f\r\x01\x1f\x7f"},
        {"arabic", "مرحبا، الحفظ ٣"},
        {"json", R"({"items":["بطارية"],"n":"\"x\""})"},
        {"مفتاح", std::string(300, 'x')},
    };
    Json expected = Json::array();
    for (const auto& [key, data] : saves)
        EXPECT_EQ(Api("home/saveJson", Json{{"key", key}, {"data", data}}.dump()).status, 200) << key;
    // Malformed UTF-8 never passes the edge; a damaged row still reads as the library writes it.
    storage_->PutSave(account, "damaged", "cut \xD9 \x80");
    // The expected list is built from what storage returns, so it has the same order as the answer
    // and the comparison is about the bytes alone.
    auto stored = storage_->Saves(account);
    for (const auto& entry : stored) expected.push_back({{"key", entry.key}, {"data", entry.data}});
    // Makes sure that all seven saves and the damaged one are there, as two equally short lists
    // would also compare equal.
    ASSERT_EQ(stored.size(), saves.size() + 1);
    EXPECT_EQ(Api("home/getSave", "").body, web::ApiEnvelope::Ok(expected, "Save entries").body);
}

TEST_F(ServiceRouterTest, LogsAreStoredWithTheirTimesAndBulkEntriesMayLackOne) {
    SignUp("ada@example.org");
    EXPECT_EQ(Api("action/log", R"({"type":"CorrectAnswer","data":"{\"q\":1}"})").status, 200);
    // The three entries have a time of their own, an empty one and a null one. The last also has
    // null as its data, which is stored as an empty text.
    WebResponse bulk = Api("action/logBulk",
                           R"({"logs":[{"time":"638400000000000000","type":"Feeling","data":"{}"},)"
                           R"({"time":"","type":"StartGame","data":"{}"},{"time":null,"type":"ReturnToBase","data":null}]})");
    EXPECT_EQ(bulk.status, 200);
    // The number of stored entries is sent as a string.
    EXPECT_EQ(Body(bulk)["Result"], "3");
    auto logs = storage_->LogsOfDevice("phone");
    ASSERT_EQ(logs.size(), 4u);
    EXPECT_EQ(logs[0].data, "{\"q\":1}");
    // A single log has no time in its body, so the time header is used as the time of the action.
    EXPECT_EQ(logs[0].actionTime, 638500000000000000);
    EXPECT_FALSE(logs[0].bulk);
    // A bulk entry keeps both times: when the action happened, and the header's time of the
    // request that delivered it. Here they are 100000000000000 ticks apart, about 115 days, as
    // when a device was long offline.
    EXPECT_EQ(logs[1].actionTime, 638400000000000000);
    EXPECT_EQ(logs[1].requestTime, 638500000000000000);
    EXPECT_TRUE(logs[1].bulk);
    // An empty or null time stays unknown and is not replaced by the request's time.
    EXPECT_FALSE(logs[2].actionTime);
    EXPECT_FALSE(logs[3].actionTime);
    EXPECT_EQ(logs[3].data, "");
    EXPECT_FALSE(logs[1].accountId) << "its time is before the device signed in";
    // Entries without a time still go to the account that the device is signed in to.
    for (std::size_t i : {0u, 2u, 3u}) EXPECT_TRUE(logs[i].accountId) << i;
}

TEST_F(ServiceRouterTest, ScoreFollowsTheAccountsLogsAndSignOutEndsTheSession) {
    EXPECT_EQ(Api("home/score", "{}").status, 403);
    SignUp("ada@example.org");
    // Two right answers out of three are past a half but below four fifths, which rates 2. One
    // feeling and one online level rate 1 each, and the skills without actions stay at 0.
    for (const char* type : {"CorrectAnswer", "CorrectAnswer", "WrongAnswer", "Feeling", "CompleteOnlineLevel"})
        Api("action/log", Json{{"type", type}, {"data", "{}"}}.dump());
    Json score = Body(Api("home/score", "{}"))["Result"];
    EXPECT_EQ(score, Json::parse(R"({"critical_thinking":2,"problem_solving":0,"communication":1,)"
                                 R"("self_awareness":1,"decision_making":0,"self_control":0})"));

    // Signing out has no operation of its own; it is a log of this type. The log is answered like
    // any other, and from then on the device has no account.
    Api("action/log", R"({"type":"SignOut","data":""})");
    EXPECT_EQ(Api("home/score", "{}").status, 403);
    EXPECT_EQ(Api("home/getSave", "").status, 403);
}

TEST_F(ServiceRouterTest, StorageFailureIsAServerErrorThatKeepsItsCauseInTheLog) {
    SignUp("ada@example.org");
    engine::LogCapture log;
    // Every statement fails from here on, including the one that begins a transaction. Sign-in and
    // the log writer share this connection, so the one hook reaches both.
    faulty_->SetHook([](std::string_view) { throw web::SqlError("no such table: secret_internals"); });
    WebResponse login = Api("home/login", R"({"email":"ada@example.org","password":"secret1"})");
    // A sign-in fails inside its endpoint and gives 500. A log fails in the writer, which reports
    // that it was not stored, and gives 503.
    EXPECT_EQ(login.status, 500);
    // The client must not see the database's own message; that goes to the log, checked below.
    EXPECT_EQ(login.body.find("secret_internals"), std::string::npos);
    WebResponse logged = Api("action/log", R"({"type":"A"})");
    EXPECT_EQ(logged.status, 503);
    EXPECT_TRUE(log.Contains("secret_internals"));
    faulty_->SetHook(nullptr);
    // With the hook gone the same sign-in works, so a failure leaves nothing behind that blocks
    // later requests.
    EXPECT_EQ(Api("home/login", R"({"email":"ada@example.org","password":"secret1"})").status, 200);
}

TEST_F(ServiceRouterTest, SavesScoresAndLogsAreAnsweredWhileEveryPasswordHashThreadIsBusy) {
    SignUp("ada@example.org");
    // Set only after the sign-up, because that needs a hash too and would be held.
    holdHashing_ = true;
    // Built by hand, as Api would wait for an answer that cannot come yet. It has no time header,
    // which a sign-in does not need.
    WebRequest login{"POST", "/api/home/login", {{"device", "phone"}, {"x-api-key", kKey}},
                     R"({"email":"ada@example.org","password":"secret1"})", "test"};
    std::optional<WebResponse> loginAnswer;
    router_->Handle(login, [&](WebResponse response) { loginAnswer = std::move(response); });
    EXPECT_FALSE(loginAnswer) << "the sign-in waits for a hashing thread";

    // These use the session from the sign-up. Each has to be answered while the sign-in is still
    // held, so none of them may go through the hashing function.
    EXPECT_EQ(Api("home/saveJson", R"({"key":"gameData","data":"v1"})").status, 200);
    EXPECT_EQ(Api("home/getSave", "").status, 200);
    EXPECT_EQ(Api("home/score", "{}").status, 200);
    EXPECT_EQ(Api("action/log", R"({"type":"A"})").status, 200);

    // Only the sign-in has asked for a hash; the four requests above added no job.
    ASSERT_EQ(heldHashing_.size(), 1u);
    // Runs the job on this thread, so the answer is there when the call returns.
    heldHashing_[0]();
    ASSERT_TRUE(loginAnswer);
    EXPECT_EQ(loginAnswer->status, 200);
}

TEST_F(ServiceRouterTest, SignInIsTurnedAwayAtOnceWhenTheHashingQueueIsFull) {
    hashingFull_ = true;
    // Both operations hash a password, so both depend on that queue. They share one body; the name
    // matters only to the sign-up.
    for (const char* operation : {"home/login", "home/signup"}) {
        WebResponse response =
            Api(operation, R"({"name":"Ada","email":"ada@example.org","password":"secret1"})");
        EXPECT_EQ(response.status, 503) << operation;
        EXPECT_EQ(Body(response)["Errors"][0], "Too many sign-ins under way; try again in a moment");
    }
    // The sign-up was turned away before anything was written, so the client can simply send it
    // again.
    EXPECT_FALSE(storage_->FindAccount("ada@example.org"));
}

}  // namespace
