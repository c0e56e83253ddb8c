/*
 * Builds the command line and environment of a headless game run against the services the object
 * holds, and reads back what the run left. Play goes through a shell and blocks until the game
 * ends, while PlayUntil hands a ServiceProcess to the caller and leaves the game running. Both
 * take their settings from Arguments and Environment, so the two kinds of run play alike. The
 * static readers then turn the captured output and the save in the data folder into lists to
 * compare.
 */
#include "support/AutoplayGame.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

namespace testing_support {
namespace {

// Single quotes keep the shell from expanding anything in the text. A quote inside has to close
// the string, add an escaped quote and open it again: it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

AutoplayGame::AutoplayGame(std::filesystem::path game) : game_(std::move(game)) {}

std::vector<std::pair<std::string, std::string>> AutoplayGame::Environment() const {
    // The addresses are read at call time from the running services, so check Started() first:
    // without a started rooms server the port passed here is 0.
    return {{"MARVOLT_CONFIG_URL", web_.ConfigUrl()},
            {"MARVOLT_API_KEY", web_.ApiKey()},
            {"MARVOLT_ROOMS_HOST", "127.0.0.1"},
            {"MARVOLT_ROOMS_PORT", std::to_string(rooms_.Port())}};
}

std::vector<std::string> AutoplayGame::Arguments(const std::filesystem::path& dataDir, int seconds) const {
    return {"--headless", "--autoplay", "--data-dir", dataDir.string(), "--seconds", std::to_string(seconds)};
}

AutoplayGame::Run AutoplayGame::Play(const std::filesystem::path& dataDir, int seconds,
                                     const std::filesystem::path& outputFile) const {
    // The log goes to the standard error (and the data folder's log file): only the bot's lines
    // are kept.
    std::string command = "env";
    for (const auto& [name, value] : Environment()) command += " " + Quoted(name + "=" + value);
    command += " " + Quoted(game_.string());
    for (const std::string& argument : Arguments(dataDir, seconds)) command += " " + Quoted(argument);
    command += " >" + Quoted(outputFile.string()) + " 2>/dev/null";
    const int status = std::system(command.c_str());
    std::ifstream in(outputFile);
    // A status that is not a normal exit, including a failed system() call, becomes -1. The file
    // is complete by now because system() has waited for the command.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
            std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>())};
}

std::unique_ptr<ServiceProcess> AutoplayGame::PlayUntil(const std::filesystem::path& dataDir, int seconds,
                                                        const std::filesystem::path& outputFile, const std::string& text) const {
    ServiceProcess::Options options;
    options.executable = game_.string();
    options.args = Arguments(dataDir, seconds);
    options.env = Environment();
    options.outputPath = outputFile.string();
    // Real seconds to wait for the text, unlike `seconds`, which limits the game's own time.
    options.startTimeoutSeconds = 240;
    // The game announces no address: the text is the moment the test waits for.
    options.readyText = text;
    // Started() tests for a port other than 0, so any nonzero value works here; nothing connects
    // to it.
    options.knownPort = 1;
    return std::make_unique<ServiceProcess>(std::move(options));
}

std::vector<std::string> AutoplayGame::DoneMissions(const std::string& output, int first) {
    // Whole lines only: the log's copy of a line ("[info] Autoplay: mission ...") is not counted.
    static const std::regex line(R"(mission (\d+)/27 done: (\w+) at \d+ s)");
    std::vector<std::string> names;
    int expected = first;
    std::istringstream lines(output);
    std::smatch match;
    for (std::string text; std::getline(lines, text);) {
        if (!std::regex_match(text, match, line)) continue;
        EXPECT_EQ(std::stoi(match[1]), expected++) << output;
        names.push_back(match[2]);
    }
    return names;
}

std::vector<int> AutoplayGame::SavedMissions(const std::filesystem::path& dataDir) {
    std::ifstream in(dataDir / "player_done_quests.save");
    // With exceptions off, a missing or malformed file gives a discarded value, which is no array,
    // so the result is an empty list.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    std::vector<int> ids;
    if (!json.is_array()) return ids;
    // An entry without an id still takes its place as -1, so the list keeps the save's length and
    // order.
    for (const nlohmann::json& entry : json) ids.push_back(entry.is_object() ? entry.value("questID", -1) : -1);
    return ids;
}

}  // namespace testing_support
