// The request frame of the web-service client: the configuration fetch, the request form and
// how a finished request is judged.
#include <gtest/gtest.h>

#include <optional>

#include "ApiFixture.h"
#include "api/GetSaveResponse.h"
#include "api/LoginRequest.h"
#include "api/SendSaveRequest.h"
#include "api/SendSaveResponse.h"

namespace {

using Api::API_Handler;
using Api::RequestResult;
using Api::ValueOrError;
using engine::LogLevel;
using namespace api_tests;

// Drives the client through the scripted transport and checks both what it sends and how it judges
// what comes back. A test calls a request method, gives the transport an answer and steps a frame;
// the transport delivers answers only when polled, so a result is looked at after that frame.
// KnowService has to run before requests can go out, since without a read document each request
// form fails at once. The typed tests share PostTyped and its result slot, which keeps the last
// result until it is reset or overwritten.
class RequestFrameTest : public ApiFixture {
protected:
    // A typed POST of a cloud-save entry; the result once it is judged.
    std::optional<ValueOrError<Api::SendSaveResponse>> typed;
    // The callback writes into the fixture, so `typed` fills in when the answer is delivered, or
    // before this returns if the service address is not known yet. The entry {"k", "v"} goes out
    // as {"key":"k","data":"v"}.
    void PostTyped() {
        api->PostRequest<Api::SendSaveRequest, Api::SendSaveResponse>(
            {"k", "v"}, "home/saveJson", [this](const ValueOrError<Api::SendSaveResponse>& r) { typed = r; });
    }
};

TEST_F(RequestFrameTest, DocumentFetchRetriesEveryTenSecondsUntilItIsRead) {
    api->GetGameData();
    for (int failure = 0; failure < 3; ++failure) {
        // The first fetch starts inside GetGameData itself, before a frame is stepped, so the
        // count is already 1 when failure is 0.
        ASSERT_EQ(http->requests.size(), size_t(failure + 1));
        EXPECT_EQ(http->Last().method, "GET");
        EXPECT_EQ(http->Last().url, kConfigUrl);
        EXPECT_TRUE(http->Last().headers.empty());  // the document's GET carries none of the four
        http->AnswerNext(Refused());
        Frames();
        // The wait runs from the frame that delivered the refusal. 9.9 seconds stops just short of
        // the retry and the next 0.2 carries it past, to 10.1 in total.
        Seconds(9.9);
        EXPECT_EQ(http->requests.size(), size_t(failure + 1)) << "not before 10 seconds";
        Seconds(0.2);
    }
    // This answers the fourth fetch. The address comes without its final slash, and the check on
    // API_Handler::url shows that the client adds it.
    http->AnswerNext(Ok(Document("http://svc.test:8414/api")));
    Frames();
    EXPECT_TRUE(API_Handler::gameApiUrlUpdated);
    EXPECT_EQ(API_Handler::url, "http://svc.test:8414/api/");
    EXPECT_EQ(API_Handler::portalURL, "http://svc.test:8414/parents");
    // Three refusals give three retry lines, while the fetch that succeeds makes a fourth GET
    // line.
    EXPECT_EQ(log.Count("Retrying to get api URL in 10"), 3);
    EXPECT_EQ(log.Count(std::string("GET url: ") + kConfigUrl), 4);
    EXPECT_TRUE(log.Has(LogLevel::Error,
                        std::string(kConfigUrl) + " Error While Sending(0): Cannot connect to destination host"));
    // A minute would leave room for about six more attempts if the retry were still running.
    Seconds(60);
    EXPECT_EQ(http->requests.size(), 4u) << "once read, the document is never fetched again";
}

// An answer that arrives but is no use must lead to the same retry as a lost connection: text that
// is not JSON, a document without api_url, an api_url that is not a string, and an HTTP error.
TEST_F(RequestFrameTest, DocumentThatCannotBeReadCountsAsAFailedAttempt) {
    const struct {
        engine::HttpResponse answer;
        const char* line;
    } cases[] = {
        {Ok("<html>not json</html>"), "is not a readable configuration document"},
        {Ok(R"({"portal_url":"http://p"})"), "is not a readable configuration document"},
        {Ok(R"({"api_url":7})"), "is not a readable configuration document"},
        {Status(404, "Not Found"), "Error http://svc.test:8414/marvolt.json | uwr.result = ProtocolError: HTTP/1.1 404 Not Found"},
    };
    api->GetGameData();
    for (const auto& c : cases) {
        // Each case logs the same retry line, so the log is emptied first; otherwise a line from
        // an earlier case would satisfy the check.
        log.Clear();
        http->AnswerNext(c.answer);
        Frames();
        EXPECT_FALSE(API_Handler::gameApiUrlUpdated) << c.line;
        EXPECT_TRUE(log.Contains(c.line)) << c.line;
        EXPECT_TRUE(log.Has("Retrying to get api URL in 10")) << c.line;
        // Passing the 10 second wait starts the next fetch. Without it the next case would find no
        // open request and AnswerNext would throw.
        Seconds(10.1);
    }
    EXPECT_EQ(API_Handler::url, "http://svc.test:8414/api") << "the default stays until a document is read";
}

TEST_F(RequestFrameTest, BaseAddressGetsExactlyOneSlashAndPathsFollowIt) {
    for (const std::string given : {"http://a.test/api/", "http://a.test/api"}) {
        // Each address gets a new client and an empty transport, so the document fetch in
        // KnowService is the request that AnswerNext answers.
        MakeWorld();
        KnowService(given);
        // The transport records a request as soon as it is started, so the address can be read
        // without stepping a frame. The request is left unanswered, so neither callback is needed.
        api->PostRequest(Api::LoginRequest{"x@y.z", "pw"}, "home/login", nullptr, [](const std::string&) {});
        EXPECT_EQ(http->Last().url, "http://a.test/api/home/login") << given;
    }
}

TEST_F(RequestFrameTest, BeforeTheDocumentNothingIsSentAndEveryFormFailsAtOnce) {
    std::optional<std::string> rawError;
    api->PostRequest(Api::LoginRequest{"x@y.z", "pw"}, "home/login", [](const std::string&) {},
                     [&](const std::string& e) { rawError = e; });
    PostTyped();
    std::optional<ValueOrError<Api::GetSaveResponse>> got;
    api->GetRequest<Api::GetSaveResponse>("home/getSave", [&](const auto& r) { got = r; });

    // No frame has been stepped up to here, so the error callbacks must have run inside the
    // request calls themselves.
    EXPECT_TRUE(http->requests.empty());
    EXPECT_EQ(rawError, "API URL was not initialized");
    ASSERT_TRUE(typed && got);
    EXPECT_EQ(typed->UwrResult, RequestResult::ConnectionError);
    EXPECT_EQ(typed->Error, "API URL was not initialized");
    // A request that was never sent has no send time, unlike one that was sent and then failed.
    EXPECT_FALSE(typed->RequestTime);
    EXPECT_FALSE(typed->Value);
    EXPECT_EQ(got->Error, "API URL was not initialized");
    // One line for each of the three forms: raw POST, typed POST and typed GET.
    EXPECT_EQ(log.Count("API URL was not initialized"), 3);
    EXPECT_TRUE(log.Has("GET home/getSave | device: device-7"));
}

TEST_F(RequestFrameTest, RequestsCarryTheFourHeadersInOrderAndACompactBody) {
    KnowService();
    PostTyped();
    // This refers into the transport's request list, which may move when another request is added.
    // It must not be used after the GET below, which is why that part calls Last() again.
    const ScriptedRequest& post = http->Last();
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.body, R"({"key":"k","data":"v"})");
    // The Time value follows from the fixed clock: 1,700,000,000 seconds plus the 62,135,596,800
    // from year 1 to 1970, times 10,000,000, gives 638355968000000000.
    const engine::HttpHeaders expected{
        {"Content-Type", "application/json"}, {"Device", kDevice}, {"Time", kTimeHeader}, {"x-api-key", kApiKey}};
    EXPECT_EQ(post.headers, expected);
    EXPECT_TRUE(log.Has(R"(POST home/saveJson | device: device-7 | json: {"key":"k","data":"v"})"));

    api->GetRequest<Api::GetSaveResponse>("home/getSave", nullptr);
    EXPECT_EQ(http->Last().method, "GET");
    EXPECT_EQ(http->Last().headers, expected) << "a GET carries Content-Type too";
}

TEST_F(RequestFrameTest, TypedAnswersAreJudgedByOutcomeThenDecodedWithoutRegardToCase) {
    KnowService();
    // The transport's outcome decides first: the 500 answer yields no value although its body
    // could be decoded. An undecodable body keeps the result Success and sets only the error. An
    // empty body leaves both error and value unset, so callers have to test Value and not rely on
    // a missing error.
    const struct {
        const char* name;
        engine::HttpResponse answer;
        RequestResult result;
        std::optional<std::string> error;
        bool value;
    } cases[] = {
        {"ok", Ok(R"({"status":true,"CODE":200,"errors":[],"message":"m","result":{"FILE":"k"},"extra":1})"),
         RequestResult::Success, std::nullopt, true},
        {"null members keep defaults", Ok(R"({"Status":false,"Errors":null,"Result":null})"), RequestResult::Success,
         std::nullopt, true},
        {"not JSON", Ok("Internal error <b>"), RequestResult::Success, "Failed to deserialize JSON response", false},
        {"wrong type", Ok(R"({"Status":"yes"})"), RequestResult::Success, "Failed to deserialize JSON response", false},
        {"an array", Ok("[1,2]"), RequestResult::Success, "Failed to deserialize JSON response", false},
        {"empty body", Ok(""), RequestResult::Success, std::nullopt, false},
        {"500 with a readable body", Status(500, "Internal Server Error", R"({"Status":true,"Result":{"file":"k"}})"),
         RequestResult::ProtocolError, "HTTP/1.1 500 Internal Server Error", false},
        {"no connection", Refused(), RequestResult::ConnectionError, "Cannot connect to destination host", false},
        {"broken body", {engine::HttpResult::DataProcessingError, 200, "Failed writing received data", "{\"Sta"},
         RequestResult::DataProcessingError, "Failed writing received data", false},
    };
    for (const auto& c : cases) {
        // Clearing the slot makes the ASSERT below prove that this case's own callback ran.
        typed.reset();
        PostTyped();
        http->AnswerNext(c.answer);
        Frames();
        ASSERT_TRUE(typed) << c.name;
        EXPECT_EQ(typed->UwrResult, c.result) << c.name;
        EXPECT_EQ(typed->Error, c.error) << c.name;
        EXPECT_EQ(typed->Value.has_value(), c.value) << c.name;
        // The time is reported for failures too, even when no connection was made, because the
        // request had been sent with that header.
        EXPECT_EQ(typed->RequestTime, kTimeHeader) << c.name;
    }
}

TEST_F(RequestFrameTest, TypedDecodingReadsTheEnvelopeFields) {
    KnowService();
    PostTyped();
    // The member names are in mixed case on purpose, and 201 differs from the HTTP status 200 that
    // Ok() sets, so the code checked below can only come from the body.
    http->AnswerNext(Ok(R"({"status":true,"CODE":201,"errors":["e"],"message":"m","result":{"FILE":"k"}})"));
    Frames();
    ASSERT_TRUE(typed && typed->Value);
    EXPECT_TRUE(typed->Value->Status);
    EXPECT_EQ(typed->Value->code, 201);
    EXPECT_EQ(typed->Value->Errors, std::vector<std::string>{"e"});
    EXPECT_EQ(typed->Value->Message, "m");
    EXPECT_EQ(typed->Value->Result.file, "k");
}

TEST_F(RequestFrameTest, OutcomesAreLoggedInTheFramesWords) {
    KnowService();
    // The level depends on the outcome: Info for a received body, Error for no connection, Warning
    // for an HTTP error. In the damaged body D9 is a lead byte with nothing after it and F0 9F is
    // a sequence cut short, so each becomes one replacement character, two in all.
    const struct {
        engine::HttpResponse answer;
        LogLevel level;
        const char* line;
    } cases[] = {
        {Ok(R"({"Status":true})"), LogLevel::Info, R"(home/saveJson Received: {"Status":true})"},
        // A damaged answer reaches the log file repaired, never as raw bytes.
        {Ok("{\"name\":\"\xD9\xF0\x9F\"}"), LogLevel::Info, "home/saveJson Received: {\"name\":\"\xEF\xBF\xBD\xEF\xBF\xBD\"}"},
        {Refused(), LogLevel::Error, "home/saveJson Error While Sending(0): Cannot connect to destination host"},
        {Status(503, "Service Unavailable"), LogLevel::Warning,
         "Error home/saveJson | uwr.result = ProtocolError: HTTP/1.1 503 Service Unavailable"},
    };
    for (const auto& c : cases) {
        log.Clear();
        PostTyped();
        http->AnswerNext(c.answer);
        Frames();
        EXPECT_TRUE(log.Has(c.level, c.line)) << c.line;
    }
}

TEST_F(RequestFrameTest, RawFormPassesTheBodyOrTheErrorTextNeverAnErrorBody) {
    KnowService();
    std::optional<std::string> body, error;
    // Both slots are emptied before each post, so the checks show which one of the two callbacks
    // ran.
    auto post = [&] {
        body.reset();
        error.reset();
        api->PostRequest(Api::LoginRequest{"ada@example.org", "s3cret!"}, "home/login",
                         [&](const std::string& b) { body = b; }, [&](const std::string& e) { error = e; });
    };
    post();
    http->AnswerNext(Ok(R"({"Status":false})"));
    Frames();
    // The raw form hands over the text unread: a Status of false inside the body is still a
    // success here.
    EXPECT_EQ(body, R"({"Status":false})");
    EXPECT_FALSE(error);

    post();
    http->AnswerNext(Status(409, "Conflict", R"({"Errors":["exists"]})"));
    Frames();
    // The 409 answer has a body, but the caller gets only the status line as the error.
    EXPECT_FALSE(body);
    EXPECT_EQ(error, "HTTP/1.1 409 Conflict");
    EXPECT_TRUE(log.Has(LogLevel::Warning,
                        R"(Error home/login | uwr.result = ProtocolError: HTTP/1.1 409 Conflict | {"email":"ada@example.org","password":"***"})"));
    EXPECT_TRUE(log.Has(R"(POST home/login | device: device-7 | json: {"email":"ada@example.org","password":"***"})"));
    // Masking applies to the logged copy alone; the service has to receive the real password.
    EXPECT_EQ(http->Last().body, R"({"email":"ada@example.org","password":"s3cret!"})") << "sent as it is";
    EXPECT_FALSE(log.Contains("s3cret!"));
}

TEST_F(RequestFrameTest, RequestsFinishInAnyOrderAndEachGetsItsOwnAnswer) {
    KnowService();
    std::vector<std::string> order;
    for (const char* key : {"a", "b", "c"})
        api->PostRequest<Api::SendSaveRequest, Api::SendSaveResponse>(
            {key, ""}, "home/saveJson",
            [&order](const ValueOrError<Api::SendSaveResponse>& r) { order.push_back(r.Value->Result.file); });
    // Request 0 is the configuration document, so with four requests in the list the three posts
    // start at index 1.
    const size_t first = http->requests.size() - 3;
    for (size_t answered : {first + 2, first, first + 1}) {
        // The letter comes from the position of the post: index 3 gives 'a' + 2, which is "c",
        // then index 1 gives "a" and index 2 gives "b". Stepping a frame after each answer
        // delivers them one at a time.
        http->Answer(answered, Ok(R"({"Result":{"file":")" + std::string(1, char('a' + (answered - first))) + "\"}}"));
        Frames();
    }
    EXPECT_EQ(order, (std::vector<std::string>{"c", "a", "b"}));
}

TEST_F(RequestFrameTest, TheAccessKeyNeverReachesTheLog) {
    KnowService();
    PostTyped();
    http->AnswerNext(Status(401, "Unauthorized"));
    Frames();
    // An empty log would let the loop below pass without checking a single line.
    ASSERT_FALSE(log.Lines().empty());
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(kApiKey), std::string::npos) << line.text;
}

TEST_F(RequestFrameTest, WithoutADocumentAddressNothingIsFetched) {
    Api::ClientSettings::Use({"", kApiKey, ""});
    // SetUp has already built a client under the usual settings, so a new one is made after the
    // change.
    MakeWorld();
    api->GetGameData();
    // Long enough for three retry intervals, so a fetch that was merely delayed would show up.
    Seconds(30);
    EXPECT_TRUE(http->requests.empty());
    EXPECT_TRUE(log.Contains("The game data document is not fetched: no address is set"));
}

}  // namespace
