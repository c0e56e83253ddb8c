// Accounts, score, cloud save and the action log, from the game's client to the real service.
#include <map>
#include <optional>
#include <string>

#include "ApiClientFixture.h"
#include "api/GetSaveResult.h"
#include "core/SaveLoad.h"

namespace {

using Api::API_Handler;
using Managers::SaveLoad;
using namespace api_client_tests;

// An empty `ok` means no answer has come yet, which keeps waiting apart from a refusal, where `ok`
// holds false.
struct Answer {
    std::optional<bool> ok;
    std::string text;
    // The lambda keeps `this`, so the Answer must stay where it is until the request has been
    // answered. SignUp and SignIn therefore wait on their local before returning it.
    API_Handler::AccountCallback Callback() {
        return [this](bool success, const std::string& t) {
            ok = success;
            text = t;
        };
    }
};

class ApiClientAccountTest : public ApiClientFixture {
protected:
    // The order matters: the base picks the port and builds the client, the service then listens
    // on that port, and KnowService needs it running to read the API address that later calls use.
    void SetUp() override {
        ApiClientFixture::SetUp();
        StartService();
        KnowService();
    }
    // Name and password are fixed, so a later SignIn must pass "secret1". A timeout is reported
    // with EXPECT because ASSERT cannot be used in a function that returns a value; `ok` is then
    // still empty.
    Answer SignUp(const std::string& email) {
        Answer answer;
        API_Handler::CreateUser(answer.Callback(), "Ada", email, "secret1");
        EXPECT_TRUE(FramesUntil([&] { return answer.ok.has_value(); }));
        return answer;
    }
    Answer SignIn(const std::string& email, const std::string& password) {
        Answer answer;
        API_Handler::Login(email, password, answer.Callback());
        EXPECT_TRUE(FramesUntil([&] { return answer.ok.has_value(); }));
        return answer;
    }
    // Two layers of result: an empty optional means no answer came, while an answer without a
    // Value is a failed fetch. Callers check both before they read entries.
    std::optional<Api::ValueOrError<Api::GetSaveResult>> FetchSave() {
        std::optional<Api::ValueOrError<Api::GetSaveResult>> got;
        API_Handler::GetSave([&](const auto& r) { got = r; });
        EXPECT_TRUE(FramesUntil([&] { return got.has_value(); }));
        return got;
    }
};

TEST_F(ApiClientAccountTest, SignUpThenSignInKeepTheAccountInTheSaveRecord) {
    const Answer made = SignUp("ada@example.org");
    ASSERT_EQ(made.ok, true) << made.text;
    const int id = SaveLoad::gameData.player.id;
    EXPECT_GT(id, 0);
    EXPECT_EQ(SaveLoad::gameData.player.name, "Ada");
    EXPECT_TRUE(log.Has("User Created Successfully. userID: " + std::to_string(id)));

    // Sign-up has already filled the player; clearing it proves that the id and name checked below
    // come from the sign-in answer.
    SaveLoad::gameData.player = {};
    const Answer in = SignIn("ADA@example.org", "secret1");
    ASSERT_EQ(in.ok, true) << in.text;
    EXPECT_EQ(in.text, "");
    EXPECT_EQ(SaveLoad::gameData.player.id, id);
    EXPECT_EQ(SaveLoad::gameData.player.name, "Ada");
    EXPECT_EQ(SaveLoad::gameData.player.email, "ADA@example.org") << "the address as typed";

    const Answer wrong = SignIn("ada@example.org", "not-the-password");
    EXPECT_EQ(wrong.ok, false);
    // A refusal hands the callback the service's JSON, whereas a success gave an empty text above.
    EXPECT_NE(wrong.text.find("\"Status\":false"), std::string::npos) << wrong.text;
    // Scanned last, so that the lines of the sign-up, the good sign-in and the refused one are
    // covered together.
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find("secret1"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("not-the-password"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(kApiKey), std::string::npos) << line.text;
    }
}

TEST_F(ApiClientAccountTest, ASecondSignUpOfTheSameAddressIsAConflict) {
    ASSERT_EQ(SignUp("ada@example.org").ok, true);
    SaveLoad::gameData.player = {};
    // Differs from the first address in letter case alone, so the conflict shows that case is
    // ignored when addresses are compared.
    const Answer again = SignUp("Ada@Example.org");
    EXPECT_EQ(again.ok, false);
    EXPECT_NE(again.text.find("Conflict"), std::string::npos) << again.text;
    EXPECT_EQ(SaveLoad::gameData.player.id, 0) << "nothing is written on a refusal";
}

TEST_F(ApiClientAccountTest, ScoreFollowsTheLoggedActionsAndIsKept) {
    // A phone number with spaces and dashes is accepted in place of an email address.
    ASSERT_EQ(SignUp("+966 050-123-4567").ok, true);
    // Four right answers and one wrong make the five rows awaited below. The count is compared
    // exactly, so another action logged by sign-up or here would make that wait fail.
    for (int i = 0; i < 4; ++i) API_Handler::LogActionEmpty("CorrectAnswer");
    API_Handler::LogActionEmpty("WrongAnswer");
    // Requests in flight together may be answered in any order: the score waits for the logs.
    ASSERT_TRUE(FramesUntil([&] { return StoredLogs().size() == 5; }, 120));
    std::optional<bool> ok;
    API_Handler::GetPlayerScore([&](bool success) { ok = success; });
    ASSERT_TRUE(FramesUntil([&] { return ok.has_value(); }));
    ASSERT_EQ(ok, true);
    EXPECT_TRUE(SaveLoad::gameData.myScore.Status);
    EXPECT_EQ(SaveLoad::gameData.myScore.Result.critical_thinking, 3) << "4 of 5 answers right";
    EXPECT_EQ(SaveLoad::gameData.myScore.Result.communication, 0);
    const auto save = FetchSave();
    ASSERT_TRUE(save && save->Value);
    EXPECT_NE(save->Value->AsDictionary().at("gameData").find("critical_thinking"), std::string::npos)
        << "the score went to the cloud with the record";
}

TEST_F(ApiClientAccountTest, CloudSaveRoundTripKeepsTheLastValueOfEachKey) {
    ASSERT_EQ(SignUp("ada@example.org").ok, true);
    std::vector<bool> results;
    // Text outside ASCII and quotes that are already escaped must survive being wrapped in the
    // request's own JSON and unwrapped again, byte for byte.
    const std::string arabic = R"({"name":"مرفولت","quote":"\"x\""})";
    API_Handler::SendSave("PlayerPoints", "40", [&](bool ok) { results.push_back(ok); });
    API_Handler::SendSave("player_inventory", arabic, [&](bool ok) { results.push_back(ok); });
    // The second value of PlayerPoints is held back until the first is answered. Sent together, 40
    // could be stored after 55 and the last value would be a matter of chance.
    ASSERT_TRUE(FramesUntil([&] { return results.size() == 2; }));
    API_Handler::SendSave("PlayerPoints", "55", [&](bool ok) { results.push_back(ok); });
    ASSERT_TRUE(FramesUntil([&] { return results.size() == 3; }));
    EXPECT_EQ(results, (std::vector<bool>{true, true, true}));

    const auto save = FetchSave();
    ASSERT_TRUE(save && save->Value) << save->Error.value_or("");
    const auto entries = save->Value->AsDictionary();
    EXPECT_EQ(entries.at("PlayerPoints"), "55");
    EXPECT_EQ(entries.at("player_inventory"), arabic);
    EXPECT_TRUE(entries.count("gameData")) << "the sign-up uploaded the record";
    EXPECT_TRUE(log.Has("GetSave result: True"));
}

TEST_F(ApiClientAccountTest, CloudSaveOfADeviceNobodySignedInOnIsRefused) {
    std::optional<bool> saved;
    // There is no sign-up in this test, so the device has no account. SendSave reports just a
    // bool; the fetch below shows the status behind such a refusal.
    API_Handler::SendSave("PlayerPoints", "40", [&](bool ok) { saved = ok; });
    ASSERT_TRUE(FramesUntil([&] { return saved.has_value(); }));
    EXPECT_EQ(saved, false);
    const auto save = FetchSave();
    ASSERT_TRUE(save);
    EXPECT_EQ(save->UwrResult, Api::RequestResult::ProtocolError);
    EXPECT_NE(save->Error.value_or("").find("403"), std::string::npos);
}

TEST_F(ApiClientAccountTest, LoggedActionsAreStoredAsSent) {
    // The value holds quotes and a backslash to exercise escaping: `"A" \` must be stored as
    // `\"A\" \\`.
    API_Handler::LogActionDictionary("StartOnlineLevel", std::vector<std::pair<std::string, std::string>>{
                                                             {"RoomID", R"(Ada "A" \ room-2024-3-9)"}, {"Level", "2"}});
    API_Handler::LogActionEmpty("StartGame");
    // Signing out logs an action of its own, which is the third row awaited below.
    API_Handler::SignOut();
    ASSERT_TRUE(FramesUntil([&] { return StoredLogs().size() == 3; }, 120));
    // Requests in flight together are stored in the order they arrive.
    std::map<std::string, StoredLog> byType;
    // Keying by type works because the three types differ; a repeated type would overwrite the
    // earlier row.
    for (const auto& row : StoredLogs()) byType[row.type] = row;
    const StoredLog& room = byType["StartOnlineLevel"];
    EXPECT_EQ(room.data, R"({"RoomID" : "Ada \"A\" \\ room-2024-3-9","Level" : "2"})");
    EXPECT_EQ(room.device, device);
    // These actions went out one by one as they were logged, not through the bulk queue, which is
    // why the queue is empty at the end.
    EXPECT_FALSE(room.bulk);
    EXPECT_FALSE(room.actionTime.empty());
    EXPECT_EQ(byType["StartGame"].data, "{}");
    EXPECT_EQ(byType["SignOut"].data, "");
    EXPECT_TRUE(api->QueuedActions().empty());
}

}  // namespace
