// The game playing itself as CI runs it: the release game (scrambled saves) against a web service
// and a room service of its own. Afterwards the service holds the account the bot signed up
// with, the logs of every mission the run completed and the cloud save of its progress. A run
// killed hard at a point of the chain and started again on the same data folder goes on from its
// save, with no mission lost or done twice.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bot/MissionChain.h"
#include "engine/net/HttpClient.h"
#include "missions/QuestID.h"
#include "services/web/SqliteDatabase.h"
#include "support/AutoplayGame.h"
#include "support/Required.h"
#include "support/TempFolder.h"
#include "support/TextFiles.h"

namespace {
namespace fs = std::filesystem;
using testing_support::AutoplayGame;
using Json = nlohmann::json;

// Every run plays the whole chain.
constexpr std::size_t kChain = std::size_t(bot::MissionChain::kCount);

// Game seconds a run may take: enough for the whole chain; a stuck bot ends its run earlier.
constexpr int kRunSeconds = 10000;

// The points of the chain where a run is killed: after its K-th completed mission (the first
// mission, a delivery from the base, the station built just before the emergency).
constexpr int kKillPoints[] = {1, 12, 24};

const char* ReleaseBin() { return std::getenv("MARVOLT_RELEASE_BIN"); }

bool HaveReleaseGame() {
    const char* bin = ReleaseBin();
    return bin && fs::exists(fs::path(bin) / "marvolt");
}

std::vector<std::string> ChainNames(std::size_t count) {
    std::vector<std::string> names;
    for (const bot::ChainMission& mission : bot::MissionChain::All())
        if (names.size() < count) names.emplace_back(mission.name);
    return names;
}

// The story missions of the completed-missions save, by name, oldest first (tips left out).
std::vector<std::string> StoryNames(const std::vector<int>& ids) {
    const std::vector<std::string> chain = ChainNames(bot::MissionChain::kCount);
    std::vector<std::string> names;
    for (int id : ids) {
        const std::string name = Missions::ToString(static_cast<Missions::QuestID>(id));
        if (std::find(chain.begin(), chain.end(), name) != chain.end()) names.push_back(name);
    }
    return names;
}

std::string Concatenated(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += name + " ";
    return text;
}

// The account the bot says it signed up with: "autoplay signed up as NAME (EMAIL)".
struct SignedUp {
    std::string name, email;
};
std::optional<SignedUp> SignUpLine(const std::string& output) {
    std::smatch match;
    if (!std::regex_search(output, match, std::regex(R"(autoplay signed up as (\S+) \((\S+)\))"))) return std::nullopt;
    return SignedUp{match[1], match[2]};
}

// What the service shows the game's device: its cloud save and its score, asked as the game asks.
class GameDevice {
public:
    GameDevice(testing_support::WebServiceProcess& web, const fs::path& dataDir)
        : web_(web), device_(testing_support::ReadText(dataDir / "device_id")) {
        device_.erase(device_.find_last_not_of(" \t\r\n") + 1);
    }

    const std::string& Id() const { return device_; }
    engine::HttpResponse Ask(const std::string& operation) {
        engine::HttpResponse answer;
        client_.Post(web_.ApiUrl() + operation, web_.Headers(device_), "{}", [&](const engine::HttpResponse& r) { answer = r; });
        EXPECT_TRUE(client_.WaitAll(30));
        return answer;
    }
    Json Result(const std::string& operation) {
        const engine::HttpResponse answer = Ask(operation);
        const Json body = Json::parse(answer.body, nullptr, false);
        EXPECT_TRUE(body.is_object() && body.value("Status", false)) << operation << ": " << answer.body;
        return body.is_object() && body.contains("Result") ? body["Result"] : Json();
    }

private:
    testing_support::WebServiceProcess& web_;
    std::string device_;
    engine::HttpClient client_;
};

// The story missions whose completion the account's logs hold, in the order they arrived.
std::vector<std::string> LoggedCompletions(web::SqlDatabase& db, std::int64_t account) {
    std::vector<int> ids;
    for (const web::SqlRow& row :
         db.Query("SELECT data FROM action_logs WHERE account_id = $1 AND type = 'CompletedQuest' ORDER BY id", {account})) {
        const Json data = Json::parse(row[0].value_or(""), nullptr, false);
        ids.push_back(data.is_object() ? data.value("questID", -1) : -1);
    }
    return StoryNames(ids);
}

// How many logs of that type the account has.
int LogsOfType(web::SqlDatabase& db, std::int64_t account, std::string_view type) {
    const auto rows = db.Query("SELECT COUNT(*) FROM action_logs WHERE account_id = $1 AND type = $2", {account, type});
    return rows.empty() ? 0 : std::stoi(rows[0][0].value_or("0"));
}

struct Account {
    std::int64_t id = 0;
    std::string login, name;
};
std::vector<Account> Accounts(web::SqlDatabase& db) {
    std::vector<Account> accounts;
    for (const web::SqlRow& row : db.Query("SELECT id, login, name FROM accounts ORDER BY id", {}))
        accounts.push_back({std::stoll(row[0].value_or("0")), row[1].value_or(""), row[2].value_or("")});
    return accounts;
}

std::int64_t BoundAccount(web::SqlDatabase& db, const std::string& device) {
    const auto rows = db.Query("SELECT account_id FROM devices WHERE device = $1", {std::string_view(device)});
    return rows.empty() ? 0 : std::stoll(rows[0][0].value_or("0"));
}

// The completed missions of the cloud save's entry for that file.
std::vector<std::string> CloudMissions(const Json& entries) {
    for (const Json& entry : entries.is_array() ? entries : Json::array()) {
        if (entry.value("key", "") != "/player_done_quests.save") continue;
        const Json saved = Json::parse(entry.value("data", ""), nullptr, false);
        std::vector<int> ids;
        for (const Json& quest : saved.is_array() ? saved : Json::array())
            ids.push_back(quest.is_object() ? quest.value("questID", -1) : -1);
        return StoryNames(ids);
    }
    return {};
}

constexpr const char* kRatings[] = {"critical_thinking", "problem_solving", "communication",
                                    "self_awareness",    "decision_making", "self_control"};

TEST(AutoplayAgainstTheService, TheServiceHoldsTheAccountTheLogsOfEveryMissionAndTheSave) {
    MARVOLT_REQUIRE(HaveReleaseGame(), "set MARVOLT_RELEASE_BIN to the release build's bin folder");
    AutoplayGame game(fs::path(ReleaseBin()) / "marvolt");
    ASSERT_TRUE(game.Started()) << game.Error();
    const testing_support::TempFolder data;
    const testing_support::TempFolder outputs;
    const AutoplayGame::Run run = game.Play(data.Path(), kRunSeconds, outputs / "run.txt");

    const std::vector<std::string> done = AutoplayGame::DoneMissions(run.output, 1);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::regex_search(run.output, std::regex(R"(autoplay finished: 27 of 27 missions in \d+ s of game time)")))
        << run.output;
    EXPECT_EQ(done, ChainNames(kChain)) << run.output;
    EXPECT_EQ(StoryNames(AutoplayGame::SavedMissions(data.Path())), done);
    const auto signedUp = SignUpLine(run.output);
    ASSERT_TRUE(signedUp) << "the bot says whom it signed up as: " << run.output;

    GameDevice device(game.Web(), data.Path());
    EXPECT_EQ(CloudMissions(device.Result("home/getSave")), done) << "the cloud save holds the progress";
    const Json score = device.Result("home/score");
    for (const char* rating : kRatings) {
        ASSERT_TRUE(score.contains(rating) && score[rating].is_number_integer()) << rating << " in " << score;
        EXPECT_GE(score[rating].get<int>(), 0) << rating;
        EXPECT_LE(score[rating].get<int>(), 3) << rating;
    }

    // The service stores the logs it has taken in before it exits: then its database is read.
    ASSERT_EQ(game.Web().Stop(), 0) << game.Web().Output();
    web::SqliteDatabase db(game.Web().Db());
    const std::vector<Account> accounts = Accounts(db);
    ASSERT_EQ(accounts.size(), 1u) << "one account for one child";
    EXPECT_EQ(accounts[0].login, signedUp->email);
    EXPECT_EQ(accounts[0].name, signedUp->name);
    EXPECT_EQ(BoundAccount(db, device.Id()), accounts[0].id) << "the game's device is signed in to it";
    // The source question is recorded by its window, which logs the choice instead.
    std::vector<std::string> completed = done;
    std::erase(completed, "InfoSource");
    EXPECT_EQ(LoggedCompletions(db, accounts[0].id), completed) << "each completed mission logged once, in order";
    // The learning the parents follow: the two tool questions answered wrongly first, then
    // rightly; the source of information, both analyses and the feeling.
    const struct {
        const char* type;
        int count;
    } learning[] = {{"WrongAnswer", 2},  {"CorrectAnswer", 2},  {"ChooseInfoSource", 1},
                    {"PlaneAnalyze", 1}, {"VehicleAnalyze", 1}, {"Feeling", 1}};
    for (const auto& expected : learning)
        EXPECT_EQ(LogsOfType(db, accounts[0].id, expected.type), expected.count) << expected.type;

    // Every rating the story gives evidence for is earned; communication comes only from the
    // online levels, which the single-player bot does not play.
    for (const char* rating : kRatings) {
        if (std::string(rating) != "communication") {
            EXPECT_GE(score[rating].get<int>(), 1) << rating << " in " << score;
        }
    }
}

TEST(AutoplayAgainstTheService, ARunKilledAtAPointOfTheChainGoesOnFromItsSaveWithNoMissionLostOrDoneTwice) {
    MARVOLT_REQUIRE(HaveReleaseGame(), "set MARVOLT_RELEASE_BIN to the release build's bin folder");
    for (const int killAfter : kKillPoints) {
        SCOPED_TRACE("killed after mission " + std::to_string(killAfter));
        AutoplayGame game(fs::path(ReleaseBin()) / "marvolt");
        ASSERT_TRUE(game.Started()) << game.Error();
        const testing_support::TempFolder data;
        const testing_support::TempFolder outputs;

        std::vector<std::string> before;
        {
            const auto first = game.PlayUntil(data.Path(), kRunSeconds, outputs / "first.txt",
                                              "mission " + std::to_string(killAfter) + "/27 done");
            ASSERT_TRUE(first->Started()) << first->Error();
            ASSERT_EQ(::kill(first->Pid(), SIGKILL), 0);
            EXPECT_EQ(first->Stop(), 128 + SIGKILL);
            // A mission may be seen done in the moment between the line and the kill.
            before = AutoplayGame::DoneMissions(first->Output(), 1);
        }
        ASSERT_GE(before.size(), std::size_t(killAfter));
        EXPECT_EQ(StoryNames(AutoplayGame::SavedMissions(data.Path())), before) << "every mission seen done was saved";

        const AutoplayGame::Run again = game.Play(data.Path(), kRunSeconds, outputs / "again.txt");
        EXPECT_NE(again.output.find("autoplay continues: " + std::to_string(before.size()) + " of 27 missions done"),
                  std::string::npos)
            << again.output;
        EXPECT_NE(again.output.find("autoplay is signed in as "), std::string::npos)
            << "the account of the first run is kept: " << again.output;
        std::vector<std::string> all = before;
        for (const std::string& name : AutoplayGame::DoneMissions(again.output, int(before.size()) + 1)) all.push_back(name);
        EXPECT_EQ(again.exitCode, 0) << again.output;
        EXPECT_EQ(all, ChainNames(kChain)) << Concatenated(all);
        const std::vector<std::string> saved = StoryNames(AutoplayGame::SavedMissions(data.Path()));
        EXPECT_EQ(saved, all) << "no mission lost or done twice: " << Concatenated(saved);
        EXPECT_EQ(std::set<std::string>(saved.begin(), saved.end()).size(), saved.size()) << Concatenated(saved);

        ASSERT_EQ(game.Web().Stop(), 0) << game.Web().Output();
        web::SqliteDatabase db(game.Web().Db());
        EXPECT_EQ(Accounts(db).size(), 1u) << "the restarted game stays signed in to the first run's account";
    }
}

}  // namespace
