// The end of an autoplay run: once the bot has finished, the game runs on until the web requests
// under way (the last mission's log and cloud save) are answered, and only then does the run end
// with status 0.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "api/WebRequests.h"
#include "host/GameHost.h"
#include "support/TempFolder.h"
#include "unit/api/ScriptedHttp.h"

namespace {

// A save in which the whole story is done: the bot sees every mission ticked and finishes.
void WriteFinishedSave(const std::filesystem::path& folder) {
    // (questID, level) of the 27 story missions in the order they are played.
    const int chain[][2] = {{1, 0},  {2, 0},  {3, 0},  {4, 0},  {6, 0},  {7, 0},  {12, 1}, {8, 1},  {9, 1},
                            {10, 1}, {30, 1}, {13, 1}, {14, 1}, {11, 1}, {15, 2}, {16, 2}, {18, 3}, {21, 3},
                            {20, 3}, {24, 3}, {22, 3}, {19, 4}, {29, 4}, {25, 4}, {26, 4}, {27, 4}, {28, 5}};
    std::string done = "[";
    for (const auto& [id, level] : chain)
        done += std::string(done.size() > 1 ? "," : "") + "{\"questID\":" + std::to_string(id) +
                ",\"level\":" + std::to_string(level) + ",\"completedAt\":\"-8584029817331587680\"}";
    std::ofstream(folder / "player_done_quests.save") << done << "]";
    std::ofstream(folder / "gameData.json") << R"({"welcomed":true,"viewedIntroVideo":true})";
}

class AutoplayEnd : public ::testing::Test {
protected:
    void SetUp() override {
        WriteFinishedSave(data.Path());
        host::GameOptions options;
        options.headless = true;
        options.autoplay = true;
        options.dataDir = data.Path().string();
        game = std::make_unique<host::GameHost>(options);
        std::string error;
        ASSERT_TRUE(game->Boot(error)) << error;
        // The web service's answers are the test's: none comes until it gives one.
        ASSERT_EQ(game->world().FindModule<Api::WebRequests>(), nullptr) << "a request went out while booting";
        auto scripted = std::make_unique<api_tests::ScriptedHttp>();
        http = scripted.get();
        game->world().AddModule(std::make_unique<Api::WebRequests>(std::move(scripted)));
    }

    // Frames until the run ends, at most so many.
    void FramesUntilEnded(int most) {
        for (int i = 0; i < most && !game->AutoplayEnded(); ++i) game->Frame();
    }

    testing_support::TempFolder data;
    std::unique_ptr<host::GameHost> game;
    api_tests::ScriptedHttp* http = nullptr;
};

TEST_F(AutoplayEnd, WaitsForTheRequestsUnderWayBeforeEndingFinished) {
    // Twenty seconds of game: the bot has long read the ticked missions and finished.
    FramesUntilEnded(20 * 60);
    ASSERT_GT(http->InFlight(), 0u) << "the game asked the web service nothing";
    EXPECT_FALSE(game->AutoplayEnded()) << "the run ended with a request unanswered";
    while (http->InFlight() > 0) http->AnswerNext(api_tests::Refused());
    FramesUntilEnded(5);
    ASSERT_TRUE(game->AutoplayEnded());
    EXPECT_EQ(game->AutoplayExitCode(), 0);
}

TEST_F(AutoplayEnd, EndsFinishedAtOnceWhenNothingIsUnderWay) {
    // Every request answered as it goes out: nothing keeps the run once the bot is done.
    for (int i = 0; i < 20 * 60 && !game->AutoplayEnded(); ++i) {
        while (http->InFlight() > 0) http->AnswerNext(api_tests::Refused());
        game->Frame();
    }
    ASSERT_TRUE(game->AutoplayEnded());
    EXPECT_EQ(game->AutoplayExitCode(), 0);
}

}  // namespace
