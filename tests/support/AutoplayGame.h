#pragma once
// The game playing itself (`marvolt --headless --autoplay`) the way CI runs it: the release game
// against a real marvolt-service (SQLite in a temporary folder) and a real marvolt-rooms, both
// started here on free loopback ports, so that a run never reaches a fixed port or another
// service. The game is pointed at them through its environment (MARVOLT_CONFIG_URL,
// MARVOLT_API_KEY, MARVOLT_ROOMS_HOST, MARVOLT_ROOMS_PORT).
//
//   testing_support::AutoplayGame game(releaseBin / "marvolt");
//   ASSERT_TRUE(game.Started()) << game.Error();
//   const auto run = game.Run(data.Path(), 3000, outputs / "run.txt");
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/RoomsProcess.h"
#include "support/ServiceProcess.h"
#include "support/WebServiceProcess.h"

namespace testing_support {

class AutoplayGame {
public:
    struct Run {
        int exitCode;
        // The bot's lines (its standard output).
        std::string output;
    };

    // `game`: the game's executable.
    explicit AutoplayGame(std::filesystem::path game);

    bool Started() const { return web_.Started() && rooms_.Started(); }
    std::string Error() const { return web_.Error() + rooms_.Error(); }
    WebServiceProcess& Web() { return web_; }

    // Plays on the data folder until the bot ends the run or `seconds` of game time pass.
    Run Play(const std::filesystem::path& dataDir, int seconds, const std::filesystem::path& outputFile) const;
    // Starts the same run in the background and returns once its output shows `text` (or it
    // ended, or the time ran out: then Started() of the process is false).
    std::unique_ptr<ServiceProcess> PlayUntil(const std::filesystem::path& dataDir, int seconds,
                                              const std::filesystem::path& outputFile, const std::string& text) const;

    // The "mission K/27 done: NAME at T s" lines' names in order; every K is checked to count
    // up from `first`.
    static std::vector<std::string> DoneMissions(const std::string& output, int first);
    // The mission ids of the completed-missions save, oldest first.
    static std::vector<int> SavedMissions(const std::filesystem::path& dataDir);

private:
    std::vector<std::pair<std::string, std::string>> Environment() const;
    std::vector<std::string> Arguments(const std::filesystem::path& dataDir, int seconds) const;

    std::filesystem::path game_;
    WebServiceProcess web_;
    RoomsProcess rooms_;
};

}  // namespace testing_support
