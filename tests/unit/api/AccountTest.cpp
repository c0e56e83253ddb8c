// Sign-in, sign-up, the score, the account notices and the cloud save, on a scripted service.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "ApiFixture.h"
#include "api/AnalyticsManager.h"
#include "core/SaveFile.h"
#include "core/SaveLoad.h"
#include "engine/services/LocalAnalytics.h"

namespace {

using Api::API_Handler;
using Api::RequestResult;
using Managers::SaveLoad;
using namespace api_tests;

// Records what an account call reports. ok stays empty until the callback runs, so a test can tell
// "not answered" from "failed". The callback holds a pointer to this object, which must therefore
// outlive the request.
struct AccountAnswer {
    std::optional<bool> ok;
    std::string text;
    API_Handler::AccountCallback Callback() {
        return [this](bool success, const std::string& t) {
            ok = success;
            text = t;
        };
    }
};

// Gives each test a known service address and a player record with recognisable old values, so
// that a test can tell a record left alone (id 5, name "old") from one an answer has changed.
class AccountTest : public ApiFixture {
protected:
    void SetUp() override {
        ApiFixture::SetUp();
        KnowService();
        SaveLoad::gameData.player = {"old", 5, "old@example.org", ""};
    }
    // The requests sent to a path since the document was read.
    std::vector<const ScriptedRequest*> SentTo(const std::string& path) const {
        // The pointers lead into http->requests and copy nothing, so they must not outlive it.
        std::vector<const ScriptedRequest*> found;
        for (const auto& r : http->requests)
            if (r.url == "http://svc.test:8414/api/" + path) found.push_back(&r);
        return found;
    }
    // Shared by the calls of one test; a test that makes several resets it with = {} in between,
    // or an old result would pass for a new one.
    AccountAnswer answer;
};

// The answer carries an id and a name but no address, so the address in the record can only come
// from the call, with its capitals kept.
TEST_F(AccountTest, SignInKeepsTheTypedAddressAndTheAccountOfTheAnswer) {
    API_Handler::Login("Ada@Example.org", "secret1", answer.Callback());
    EXPECT_EQ(http->Last().body, R"({"email":"Ada@Example.org","password":"secret1"})");
    http->AnswerNext(Ok(R"({"Status":true,"code":200,"Errors":[],"Message":"","Result":{"user_id":42,"name":"Ada"}})"));
    // The answer is scripted first and the frames run after it; the handler gets to act on it
    // during those frames.
    Frames();
    EXPECT_EQ(answer.ok, true);
    EXPECT_EQ(answer.text, "");
    EXPECT_EQ(SaveLoad::gameData.player.id, 42);
    EXPECT_EQ(SaveLoad::gameData.player.name, "Ada");
    EXPECT_EQ(SaveLoad::gameData.player.email, "Ada@Example.org");
    EXPECT_TRUE(log.Has("Login Successful! UserID: 42"));
    EXPECT_TRUE(std::filesystem::exists(folder / "gameData.json")) << "saved locally";
    EXPECT_TRUE(SentTo("home/saveJson").empty()) << "and not to the cloud";
}

TEST_F(AccountTest, TheNameASignInAnswerGivesIsCutToWhatASaveHolds) {
    // Each repeat adds four letters of two bytes, so 131072 repeats reach 1 MiB. The sign-in still
    // succeeds with such a name; only the stored name is shortened.
    std::string name;
    while (name.size() < (std::size_t{1} << 20)) name += "مريم";
    API_Handler::Login("ada@example.org", "secret1", answer.Callback());
    http->AnswerNext(Ok(R"({"Status":true,"Result":{"user_id":42,"name":")" + name + R"("}})"));
    Frames();
    EXPECT_EQ(answer.ok, true);
    EXPECT_EQ(SaveLoad::gameData.player.id, 42);
    EXPECT_EQ(SaveLoad::gameData.player.name, name.substr(0, Managers::HPlayer::kMaxNameBytes));
}

TEST_F(AccountTest, SignInRefusalsAndFailuresLeaveTheRecordAlone) {
    const std::string refusal = R"({"Status":false,"code":401,"Errors":["Wrong"],"Message":"Sign-in refused","Result":null})";
    // Two kinds of failure. A reply that arrives with status 200 but is no acceptance hands its
    // whole body to the caller and logs no failure line. A failed connection or an HTTP error
    // hands on the error text instead and logs OnLoginFailure.
    const struct {
        engine::HttpResponse reply;
        std::string text;
        bool failureLine;
    } cases[] = {
        {Ok(refusal), refusal, false},
        {Ok(""), "", false},
        {Ok("<html>"), "<html>", false},
        {Refused(), "Cannot connect to destination host", true},
        {Status(500, "Internal Server Error"), "HTTP/1.1 500 Internal Server Error", true},
    };
    for (const auto& c : cases) {
        // Both the answer and the log start empty for each case, as the check for OnLoginFailure
        // would otherwise find the line of an earlier one.
        answer = {};
        log.Clear();
        API_Handler::Login("ada@example.org", "wrong-one", answer.Callback());
        http->AnswerNext(c.reply);
        Frames();
        EXPECT_EQ(answer.ok, false) << c.text;
        EXPECT_EQ(answer.text, c.text);
        EXPECT_EQ(log.Has("OnLoginFailure"), c.failureLine) << c.text;
        EXPECT_EQ(SaveLoad::gameData.player.id, 5) << c.text;
        EXPECT_EQ(SaveLoad::gameData.player.name, "old") << c.text;
    }
}

// The later call's callback takes the place of the earlier one, which is not called at all. The
// refusal of the first request therefore shows up in second, and the acceptance that follows
// overwrites it there.
TEST_F(AccountTest, ASecondSignInBeforeTheFirstAnswersTakesBothAnswers) {
    AccountAnswer first, second;
    API_Handler::Login("a@example.org", "secret1", first.Callback());
    API_Handler::Login("b@example.org", "secret2", second.Callback());
    http->AnswerNext(Ok(R"({"Status":false})"));
    Frames();
    EXPECT_FALSE(first.ok);
    EXPECT_EQ(second.ok, false);
    http->AnswerNext(Ok(R"({"Status":true,"Result":{"user_id":9,"name":"B"}})"));
    Frames();
    EXPECT_EQ(second.ok, true);
    // The record gets the address of the latest call.
    EXPECT_EQ(SaveLoad::gameData.player.email, "b@example.org");
}

// The answer holds only user_id, so name and address are taken from the arguments. Unlike a
// sign-in, a sign-up also uploads the new record to home/saveJson.
TEST_F(AccountTest, SignUpByPhoneSendsTheNumberAsEmailAndUploadsTheRecord) {
    API_Handler::CreateUser(answer.Callback(), "Ada", "+966501234567", "secret1");
    EXPECT_EQ(http->Last().body, R"({"name":"Ada","email":"+966501234567","password":"secret1"})");
    // The log line shows the password as ***, while the request body above carries it in full.
    EXPECT_TRUE(log.Has(R"(POST home/signup | device: device-7 | json: {"name":"Ada","email":"+966501234567","password":"***"})"));
    http->AnswerNext(Ok(R"({"Status":true,"code":200,"Errors":[],"Message":"","Result":{"user_id":77}})"));
    Frames();
    EXPECT_EQ(answer.ok, true);
    EXPECT_EQ(SaveLoad::gameData.player.id, 77);
    EXPECT_EQ(SaveLoad::gameData.player.name, "Ada");
    EXPECT_EQ(SaveLoad::gameData.player.email, "+966501234567");
    EXPECT_TRUE(log.Has("User Created Successfully. userID: 77"));
    ASSERT_EQ(SentTo("home/saveJson").size(), 1u);
    EXPECT_NE(SentTo("home/saveJson")[0]->body.find(R"("key":"gameData")"), std::string::npos);
    // Looks through the whole log, so a password written by some other step, such as the upload,
    // would be found too.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("secret1"), std::string::npos) << line.text;
}

// A 409 counts as a failed request although its body is a readable envelope: the caller gets the
// HTTP error text, and the record keeps its id of 5.
TEST_F(AccountTest, SignUpConflictReachesTheCallerAsTheErrorText) {
    API_Handler::CreateUser(answer.Callback(), "Ada", "ada@example.org", "secret1");
    http->AnswerNext(Status(409, "Conflict", R"({"Status":false})"));
    Frames();
    EXPECT_EQ(answer.ok, false);
    EXPECT_NE(answer.text.find("Conflict"), std::string::npos);
    EXPECT_EQ(SaveLoad::gameData.player.id, 5);
}

TEST_F(AccountTest, ScoreAsksWithAnEmptyObjectAndKeepsTheWholeAnswer) {
    std::optional<bool> ok;
    API_Handler::GetPlayerScore([&](bool success) { ok = success; });
    EXPECT_EQ(http->Last().body, "{}");
    http->AnswerNext(Ok(R"({"Status":true,"code":200,"Errors":[],"Message":"Score","Result":{"critical_thinking":3,)"
                        R"("problem_solving":1,"communication":0,"self_awareness":2,"decision_making":1,"self_control":3}})"));
    Frames();
    EXPECT_EQ(ok, true);
    EXPECT_TRUE(log.Has("Received Player Score"));
    EXPECT_TRUE(SaveLoad::gameData.myScore.Status);
    EXPECT_EQ(SaveLoad::gameData.myScore.Message, "Score");
    EXPECT_EQ(SaveLoad::gameData.myScore.Result.critical_thinking, 3);
    EXPECT_EQ(SaveLoad::gameData.myScore.Result.self_awareness, 2);
    EXPECT_EQ(SentTo("home/saveJson").size(), 1u) << "saved to the cloud as well";

    // Emptied so that the second result cannot be mistaken for the first.
    ok.reset();
    API_Handler::GetPlayerScore([&](bool success) { ok = success; });
    // Addressed by index because the cloud save caused by the first score is still open and older;
    // AnswerNext would answer that one.
    http->Answer(http->requests.size() - 1, Status(403, "Forbidden"));
    Frames();
    EXPECT_EQ(ok, false);
    EXPECT_EQ(SaveLoad::gameData.myScore.Result.critical_thinking, 3) << "kept";
}

TEST_F(AccountTest, AScoreAnswerPutsNoMoreIntoTheRecordThanASaveFileHolds) {
    const std::string arabic = "نص";  // two letters of two bytes each
    // The text is built from pairs of two-byte letters up to 5 MiB, far more than is kept.
    std::string message;
    while (message.size() < (std::size_t{5} << 20)) message += arabic;
    std::string errors;
    // 100 errors of 2000 bytes each. The checks below rely on kMaxErrors being at most 100 and
    // kMaxTextBytes at most 2000; raise these numbers if the limits grow beyond them.
    for (int i = 0; i < 100; ++i) errors += (i ? ",\"" : "\"") + std::string(2000, 'e') + "\"";
    // A null callback is accepted, and the record is filled in all the same.
    API_Handler::GetPlayerScore(nullptr);
    http->AnswerNext(Ok(R"({"Status":true,"code":200,"Errors":[)" + errors + R"(],"Message":")" + message +
                        R"(","Result":{"critical_thinking":3}})"));
    Frames();
    const Api::GetPlayerScoreResponse& kept = SaveLoad::gameData.myScore;
    EXPECT_EQ(kept.Result.critical_thinking, 3);
    EXPECT_EQ(kept.Message, message.substr(0, Api::GetPlayerScoreResponse::kMaxTextBytes));  // whole letters
    ASSERT_EQ(kept.Errors.size(), Api::GetPlayerScoreResponse::kMaxErrors);
    EXPECT_EQ(kept.Errors[0], std::string(Api::GetPlayerScoreResponse::kMaxTextBytes, 'e'));
    // The record was saved, and reads back as it is.
    SaveLoad::InitializeSaveFile();
    SaveLoad::Load();
    EXPECT_EQ(SaveLoad::gameData.myScore, kept);

    // With a limit of N bytes, N - 1 letters "a" leave room for one byte, but the next letter
    // needs two. The cut drops that letter whole, so N - 1 bytes remain and no half letter is
    // stored.
    const std::string odd(Api::GetPlayerScoreResponse::kMaxTextBytes - 1, 'a');
    Api::GetPlayerScoreResponse cut;
    cut.Message = odd + arabic;  // the limit falls inside a letter
    cut.KeepWithinSaveLimits();
    EXPECT_EQ(cut.Message, odd);
}

// A save that could not be loaded again would cost the player the good one. Save therefore refuses
// it before touching the file or the network, and tells the caller at once, with no frame in
// between.
TEST_F(AccountTest, ARecordTooLargeToReadBackIsNeitherWrittenNorSent) {
    // Puts a good file in place to compare with later. The request count is taken after it, so
    // only the second save can change it.
    SaveLoad::Save(false);
    const std::string good = *engine::DataFolder::ReadAllText(SaveLoad::SaveFileName);
    const std::size_t sentBefore = http->requests.size();
    // This one value already has as many bytes as a file may have; the quotes and the other fields
    // push the record over the limit.
    SaveLoad::gameData.selectedRobotPrimaryColor = std::string(Managers::SaveFile::kMaxBytes, 'x');
    std::optional<bool> ok;
    SaveLoad::Save(true, [&](bool success) { ok = success; });
    EXPECT_EQ(ok, false);
    EXPECT_EQ(http->requests.size(), sentBefore);
    EXPECT_EQ(*engine::DataFolder::ReadAllText(SaveLoad::SaveFileName), good);
    EXPECT_TRUE(log.Contains("bytes it is read with; the previous file is kept"));
}

// The two notices differ from logged actions in two ways: their data is an empty string and not
// "{}", and a refused connection does not put them into the bulk queue.
TEST_F(AccountTest, NoticesSendEmptyDataAndAreNeverQueued) {
    API_Handler::SignOut();
    API_Handler::DeletedData();
    const auto sent = SentTo("action/log");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]->body, R"({"type":"SignOut","data":""})");
    EXPECT_EQ(sent[1]->body, R"({"type":"DeletedData","data":""})");
    for (int i = 0; i < 2; ++i) http->AnswerNext(Refused());
    Frames();
    EXPECT_TRUE(Queue().queue.empty());
}

TEST_F(AccountTest, SendSaveReportsWhetherTheEnvelopeCouldBeRead) {
    // Success here means that the reply was a readable envelope. The second case has Status false
    // and code 403 and still counts as true, while an empty body or one that is not JSON counts as
    // false.
    const struct {
        engine::HttpResponse reply;
        bool ok;
    } cases[] = {
        {Ok(R"({"Status":true,"Result":{"file":"k"}})"), true},
        {Ok(R"({"Status":false,"code":403,"Errors":["no"],"Message":"","Result":null})"), true},
        {Ok("not json"), false},
        {Ok(""), false},
        {Status(500, "Internal Server Error"), false},
        {Refused(), false},
    };
    for (const auto& c : cases) {
        std::optional<bool> ok;
        log.Clear();
        // The same key can be used in each round because the request before it has been answered;
        // an open one would hold this one back.
        API_Handler::SendSave("PlayerPoints", "40", [&](bool success) { ok = success; });
        EXPECT_EQ(http->Last().body, R"({"key":"PlayerPoints","data":"40"})");
        http->AnswerNext(c.reply);
        Frames();
        EXPECT_EQ(ok, c.ok) << c.reply.body;
        EXPECT_TRUE(log.Has(std::string("SendSave result: ") + (c.ok ? "True" : "False")));
    }
}

// While a save of a key is open, later values of that key wait, and a newer value replaces the
// waiting one. The callers of replaced values are not dropped: they get the result of the request
// that goes out in their place.
TEST_F(AccountTest, SavesOfOneKeyGoOneAtATimeAndTheNewestValueIsSentLast) {
    std::vector<std::string> results;
    // The index of the request for "10", noted before it is sent, so that it can be answered by
    // number later.
    const std::size_t first = http->requests.size();
    API_Handler::SendSave("PlayerPoints", "10", [&](bool ok) { results.push_back(std::string("10:") + (ok ? "ok" : "failed")); });
    API_Handler::SendSave("PlayerPoints", "20", [&](bool ok) { results.push_back(std::string("20:") + (ok ? "ok" : "failed")); });
    API_Handler::SendSave("PlayerPoints", "30", [&](bool ok) { results.push_back(std::string("30:") + (ok ? "ok" : "failed")); });
    API_Handler::SendSave("PlayerMarvoltites", "5");  // another key is not held back
    // The two open requests are "10" and the save of the other key; "20" and "30" are waiting.
    EXPECT_EQ(http->InFlight(), 2u);
    EXPECT_EQ(http->Last().body, R"({"key":"PlayerMarvoltites","data":"5"})");

    http->Answer(first, Ok(R"({"Status":true,"Result":{"file":"PlayerPoints"}})"));
    Frames();
    EXPECT_EQ(results, (std::vector<std::string>{"10:ok"}));
    EXPECT_EQ(http->Last().body, R"({"key":"PlayerPoints","data":"30"})") << "the newest waiting value, once";

    // The other key's request is now the oldest open one, so AnswerNext reaches it; the last
    // request is the one carrying "30".
    http->AnswerNext(Ok(R"({"Status":true,"Result":{"file":"PlayerMarvoltites"}})"));
    http->Answer(http->requests.size() - 1, Status(500, "Internal Server Error"));
    Frames();
    // The single failed request for "30" reports to both waiting callers, in the order of their
    // calls.
    EXPECT_EQ(results, (std::vector<std::string>{"10:ok", "20:failed", "30:failed"}));
    EXPECT_EQ(http->InFlight(), 0u);
    // The failure has released the key as well, so this save goes out at once.
    API_Handler::SendSave("PlayerPoints", "40");
    EXPECT_EQ(http->Last().body, R"({"key":"PlayerPoints","data":"40"})") << "a key answered is free again";
}

TEST_F(AccountTest, ASaveThatCannotStartFailsAtOnceAndLeavesItsKeyFree) {
    const std::size_t sentBefore = http->requests.size();
    api->gameObject().SetActive(false);  // an inactive handler can start no request
    std::optional<bool> ok;
    API_Handler::SendSave("PlayerPoints", "10", [&](bool success) { ok = success; });
    // The callback has already run inside SendSave, without a frame.
    EXPECT_EQ(ok, false);
    EXPECT_EQ(http->requests.size(), sentBefore);
    api->gameObject().SetActive(true);
    API_Handler::SendSave("PlayerPoints", "20");
    // If the failed start had left its key marked as busy, this save would wait for an answer that
    // cannot come.
    ASSERT_EQ(http->requests.size(), sentBefore + 1);
    EXPECT_EQ(http->Last().body, R"({"key":"PlayerPoints","data":"20"})");
}

// The result holds either a Value or the details of the failure. A failure also carries the time
// header its request was sent with.
TEST_F(AccountTest, GetSaveHandsOnTheEntriesOrTheFailureWithItsTime) {
    std::vector<Api::ValueOrError<Api::GetSaveResult>> got;
    API_Handler::GetSave([&](const auto& r) { got.push_back(r); });
    EXPECT_EQ(http->Last().method, "GET");
    http->AnswerNext(Ok(R"({"Status":true,"Result":[{"key":"PlayerPoints","data":"40"},{"key":"gameData","data":"{}"}]})"));
    Frames();
    ASSERT_EQ(got.size(), 1u);
    ASSERT_TRUE(got[0].Value);
    const auto entries = got[0].Value->AsDictionary();
    EXPECT_EQ(entries.at("PlayerPoints"), "40");
    EXPECT_EQ(entries.at("gameData"), "{}");
    EXPECT_TRUE(log.Has("GetSave result: True"));

    // Results are collected in got, so this second call's result is got[1].
    API_Handler::GetSave([&](const auto& r) { got.push_back(r); });
    http->AnswerNext(Refused());
    Frames();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_FALSE(got[1].Value);
    EXPECT_EQ(got[1].UwrResult, RequestResult::ConnectionError);
    EXPECT_EQ(got[1].Error, "Cannot connect to destination host");
    EXPECT_EQ(got[1].RequestTime, kTimeHeader);
    EXPECT_TRUE(log.Has("GetSave result: False"));
}

TEST_F(AccountTest, GetSaveOfADuplicatedKeyKeepsTheLaterValue) {
    // The list is read from front to back: "a" becomes "1", then "b" becomes "2", then "a" is
    // overwritten with "3".
    Api::GetSaveResult result{{"a", "1"}, {"b", "2"}, {"a", "3"}};
    EXPECT_EQ(result.AsDictionary(), (std::map<std::string, std::string>{{"a", "3"}, {"b", "2"}}));
}

TEST_F(AccountTest, BeforeTheDocumentAccountCallsFailWithTheFramesText) {
    // A fresh world without KnowService() has no service address yet, so the calls below fail
    // immediately and send nothing.
    MakeWorld();
    API_Handler::Login("ada@example.org", "secret1", answer.Callback());
    EXPECT_EQ(answer.ok, false);
    EXPECT_EQ(answer.text, "API URL was not initialized");
    std::optional<bool> saved;
    API_Handler::SendSave("k", "v", [&](bool ok) { saved = ok; });
    EXPECT_EQ(saved, false);
    EXPECT_TRUE(http->requests.empty());
}

TEST_F(AccountTest, EachSuccessfulSignInSendsAnAnalyticsSignInEvent) {
    auto* analytics = world->CreateGameObject("Analytics")->AddComponent<Api::AnalyticsManager>();
    Frames();  // its start sets the service up, which sends the first sign-in event
    ASSERT_TRUE(analytics->IsReady());
    API_Handler::Login("ada@example.org", "secret1", answer.Callback());
    http->AnswerNext(Ok(R"({"Status":true,"Result":{"user_id":42,"name":"Ada"}})"));
    Frames();
    const std::string lines = *engine::DataFolder::ReadAllText(engine::LocalAnalytics::kFileName);
    size_t logins = 0;
    // Counts the login events; each search resumes one character after the last hit, so none is
    // counted twice. The service's start gives one and the sign-in the other.
    for (size_t at = lines.find(R"("kind":"event","name":"login")"); at != std::string::npos;
         at = lines.find(R"("kind":"event","name":"login")", at + 1))
        ++logins;
    EXPECT_EQ(logins, 2u);
}

}  // namespace
