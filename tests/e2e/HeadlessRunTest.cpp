// The game executable run headless as a player's machine would run it: for some seconds of game
// time from its first scene, leaving the save record in the data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/SaveLoad.h"
#include "engine/data/Json.h"
#include "support/Required.h"
#include "support/TempFolder.h"
#include "support/TextFiles.h"

namespace {
namespace fs = std::filesystem;

// What one run left behind: the status the process ended with, and everything it printed, standard
// output and standard error together.
struct GameRun {
    int exitCode;
    std::string output;
};

// Runs the game through the shell and waits for it to end, so the output file is complete when it
// is read back. Only the executable and the output file are quoted here; args goes in as it
// stands, so callers put their own quotes around a path in it.
GameRun RunGame(const fs::path& executable, const std::string& args, const fs::path& outputFile) {
    std::string command = "'" + executable.string() + "' " + args + " >'" + outputFile.string() + "' 2>&1";
    int status = std::system(command.c_str());
    std::ifstream in(outputFile);
    std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An ordinary exit status lies between 0 and 255, so -1 cannot be mistaken for one.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}


// Compared with KeysOf as a whole vector, so a missing key, an extra one or a changed order each
// fails the test.
const std::vector<std::string> kSaveKeys{"welcomed",         "flagLocation",       "greenhouseLocation",          "collectedItems",
                                         "onlineDoneLevels", "selectedRobotIndex", "selectedRobotPrimaryColor",   "selectedRobotSecondaryColor",
                                         "player",           "playMusic",          "playSfx",                     "viewedIntroVideo",
                                         "viewedOutroVideo", "myScore"};

std::vector<std::string> KeysOf(const std::string& jsonText) {
    std::vector<std::string> keys;
    // With exceptions turned off, text that is not JSON parses to a discarded value, which is no
    // object. The result is then an empty list, and the release test relies on that to tell
    // scrambled text from plain.
    engine::Json json = engine::Json::parse(jsonText, nullptr, false);
    if (!json.is_object()) return keys;
    for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
    return keys;
}

fs::path DevGame() { return fs::path(MARVOLT_BIN_DIR) / "marvolt"; }

// The release scrambling, written here from its description rather than taken from the game:
// the UTF-16 code units of the text XORed with those of "MarvoltColony#16", unit i with key unit
// i mod 16, and written back as UTF-8. XOR undoes itself, so this both scrambles and unscrambles.
std::u16string Utf16Of(const std::string& utf8) {
    std::u16string units;
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte tells how many bytes the character takes: 0xD9, which starts many Arabic
        // letters, lies between 0x80 and 0xE0 and so gives 2.
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask drops the length bits of the lead byte. For U+0646, stored as D9 86, 0xD9 &
        // 0x1F is 0x19; the loop shifts that to 0x640 and adds 0x06. The loop also stops at the
        // end of the text if a sequence is cut short.
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length && i + k < utf8.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += length;
        // Above 0xFFFF a character takes two units: U+1F600 becomes D83D DE00.
        if (cp >= 0x10000) {
            units += char16_t(0xD800 + ((cp - 0x10000) >> 10));
            units += char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            units += char16_t(cp);
        }
    }
    return units;
}

std::string Utf8Of(const std::u16string& units) {
    std::string out;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t cp = units[i];
        // Joins a surrogate pair into one character and steps over its second unit. A high
        // surrogate at the very end has no partner to read and is written as a three-byte unit.
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < units.size()) cp = 0x10000 + ((cp - 0xD800) << 10) + (units[++i] - 0xDC00);
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        } else {
            out += char(0xF0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3F));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

std::string XorWithCodeword(const std::string& utf8) {
    const std::string key = "MarvoltColony#16";
    std::u16string units = Utf16Of(utf8);
    // The index counts UTF-16 units, not bytes: a two-byte Arabic letter uses up one key unit. Key
    // units are all below 0x80, so only the low seven bits change: '{' (0x7B) with 'M' (0x4D)
    // gives '6' (0x36), and a surrogate stays a surrogate of its kind, so the text survives the
    // trip through UTF-8.
    for (size_t i = 0; i < units.size(); ++i) units[i] = char16_t(units[i] ^ char16_t(key[i % key.size()]));
    return Utf8Of(units);
}
}  // namespace

TEST(HeadlessRun, DevelopmentBuildLeavesAPlainSaveWithItsKeysInOrder) {
    testing_support::TempFolder dir;
    // The test does not make the "data" folder itself; the game has to create it before it can
    // save there.
    GameRun run = RunGame(DevGame(), "--headless --data-dir '" + (dir.Path() / "data").string() + "' --seconds 3", dir.Path() / "out.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::string save = testing_support::ReadText(dir.Path() / "data" / "gameData.json");
    EXPECT_EQ(KeysOf(save), kSaveKeys) << save;
    EXPECT_NE(run.output.find("Game data not found!"), std::string::npos);
    EXPECT_TRUE(fs::exists(dir.Path() / "data" / "marvolt.log"));
}

TEST(HeadlessRun, ReleaseBuildLeavesAScrambledSaveThatUnscramblesToTheRecord) {
    const char* releaseBin = std::getenv("MARVOLT_RELEASE_BIN");
    // The null check comes first because a path cannot be built from an unset variable.
    MARVOLT_REQUIRE(releaseBin && fs::exists(fs::path(releaseBin) / "marvolt"), "set MARVOLT_RELEASE_BIN to the release build's bin folder");
    testing_support::TempFolder dir;
    // A record with an Arabic name (units far above the key's) goes in scrambled, and must come
    // back out of the game's own save the same way.
    const std::string name = "نور الهدى";
    {
        // The inner block closes the stream, so the record is on disk before the game starts.
        std::ofstream seed(dir.Path() / "gameData.json", std::ios::binary);
        seed << XorWithCodeword(R"({"welcomed":true,"player":{"name":")" + name + R"(","id":0,"email":"","password":""}})");
    }
    GameRun run = RunGame(fs::path(releaseBin) / "marvolt", "--headless --data-dir '" + dir.Path().string() + "' --seconds 2",
                      dir.Path() / "out.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::string save = testing_support::ReadText(dir.Path() / "gameData.json");
    EXPECT_TRUE(KeysOf(save).empty()) << "the release save is plain JSON: " << save;
    EXPECT_EQ(save.find(name), std::string::npos) << "the name is stored in clear";
    // The test's own XOR undoes the game's, so the two must agree on key, units and encoding for
    // the keys to come out.
    const std::string plain = XorWithCodeword(save);
    EXPECT_EQ(KeysOf(plain), kSaveKeys) << plain;
    const engine::Json record = engine::Json::parse(plain, nullptr, false);
    // Stops here if the text did not parse, since the next line indexes the record by key.
    ASSERT_TRUE(record.is_object()) << plain;
    EXPECT_EQ(record["player"]["name"], name) << plain;
}

TEST(HeadlessRun, ASecondRunReadsTheFirstRunsSave) {
    testing_support::TempFolder dir;
    const std::string args = "--headless --data-dir '" + dir.Path().string() + "' --seconds 1";
    ASSERT_EQ(RunGame(DevGame(), args, dir.Path() / "first.txt").exitCode, 0);
    GameRun second = RunGame(DevGame(), args, dir.Path() / "second.txt");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    // The first test expects this message from a run in a new folder, so its absence here shows
    // that the first run's record was found.
    EXPECT_EQ(second.output.find("Game data not found!"), std::string::npos) << second.output;
}

TEST(HeadlessRun, CommandLineIsCheckedAndExplained) {
    testing_support::TempFolder dir;
    GameRun help = RunGame(DevGame(), "--help", dir.Path() / "help.txt");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--headless", "--seconds", "--data-dir", "--assets", "--settings", "--screenshot", "--help"})
        EXPECT_NE(help.output.find(option), std::string::npos) << option;

    struct Case {
        const char* args;
        const char* message;
    };
    const Case bad[] = {
        {"--headless --seconds soon", "--seconds needs a number"},
        {"--headless --seconds -1", "--seconds needs a number"},
        {"--headless --seconds", "needs a value"},
        {"--fly", "unknown option \"--fly\""},
        {"--headless --screenshot shot.png --seconds 1", "--screenshot needs the window; it cannot be used with --headless"},
        {"--headless --assets /nonexistent --seconds 1", "assets were not found"},
        {"--headless --scene Nowhere --seconds 1", "there is no scene \"Nowhere\""},
    };
    // The shell empties bad.txt at the start of each run, so a message from an earlier case cannot
    // satisfy a later one.
    for (const Case& c : bad) {
        GameRun run = RunGame(DevGame(), c.args, dir.Path() / "bad.txt");
        EXPECT_NE(run.exitCode, 0) << c.args;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.args << ": " << run.output;
    }
}

TEST(HeadlessRun, AnUnusableDataFolderStillRunsTheGame) {
    testing_support::TempFolder dir;
    // An ordinary file stands where the folder should be, so nothing can be created under that
    // path. The temporary stream closes at the end of the statement, before the game runs.
    std::ofstream(dir.Path() / "not-a-folder") << "x";
    GameRun run = RunGame(DevGame(), "--headless --data-dir '" + (dir.Path() / "not-a-folder").string() + "' --seconds 1",
                      dir.Path() / "out.txt");
    // Being unable to save is reported in the output but does not change the exit status.
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("cannot be written"), std::string::npos) << run.output;
}
