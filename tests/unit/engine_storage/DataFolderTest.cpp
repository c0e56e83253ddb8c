/*
 * Exercises DataFolder on a real temporary folder: which names it accepts, how texts are written,
 * read, deleted and copied aside, and where the folder lies by default. A write fills a temporary
 * file and replaces the target only on success, so the failure cases check that the old text is
 * intact and often, through Entries, that nothing is left over. The folder setting is static, so
 * the fixture sets it before a test and clears it after. Refusals are checked through the captured
 * log.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/LogCapture.h"
#include "engine/storage/DataFolder.h"
#include "support/TempFolder.h"
#include "support/TextFiles.h"

using engine::DataFolder;
using engine::LogCapture;
using engine::TextFile;
using testing_support::TempFolder;

namespace {


// Sorted because directory_iterator gives no fixed order; hidden names are included, so a leftover
// temporary shows up.
std::vector<std::string> Entries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// Whether this process can still create files in a folder after taking away its write
// permission (true for root, which ignores file modes).
bool PermissionsAreIgnored(const std::filesystem::path& folder) {
    const auto probe = folder / "probe";
    // Creating a file needs write permission on the folder, which is what this asks; a probe that
    // succeeds is removed so that the folder's contents do not change.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT, 0600);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEchoToStderr(false);
        DataFolder::Set(folder.Path());
    }
    void TearDown() override { DataFolder::Set({}); }

    TempFolder folder;
    LogCapture log;
};

}  // namespace

TEST_F(DataFolderTest, NamesLandInsideTheFolder) {
    // A leading slash means the data folder, not the root. Joining an absolute path with operator/
    // would drop the folder, so the slash has to go first.
    EXPECT_EQ(DataFolder::PathOf("/gameData.json"), folder / "gameData.json");
    EXPECT_EQ(DataFolder::PathOf("prefs.json"), folder / "prefs.json");
    EXPECT_EQ(DataFolder::PathOf("/logs/./today.txt"), folder / "logs/today.txt");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DataFolderTest, NamesThatWouldLeaveTheFolderAreRefused) {
    // saves/../../outside goes one level down and two up, //etc/passwd is still absolute after one
    // slash is dropped, and a/.. names the folder itself. The last name needs its length, 4 + 1 +
    // 9 = 14, because a constructor without it would stop at the zero byte; so would a system
    // call, which would open game instead.
    const std::string refused[] = {"../outside", "/../outside", "saves/../../outside", "//etc/passwd",
                                   "",           "/",           ".",                   "a/..",
                                   std::string("game\0Data.json", 14)};
    for (const std::string& name : refused) {
        log.Clear();
        EXPECT_EQ(DataFolder::PathOf(name), std::nullopt) << name;
        EXPECT_FALSE(DataFolder::WriteAllText(name, "x")) << name;
        EXPECT_EQ(DataFolder::ReadAllText(name), std::nullopt) << name;
        EXPECT_TRUE(log.Contains("does not name a file inside the data folder")) << name;
    }
    // The log still holds the messages for the last name in the list, so the name with the zero
    // byte has to stay last.
    EXPECT_TRUE(log.Contains("game\\x00Data.json"));
    EXPECT_TRUE(Entries(folder.Path()).empty());
    EXPECT_FALSE(std::filesystem::exists(folder.Path().parent_path() / "outside"));
}

TEST_F(DataFolderTest, WriteReadExistsAndDelete) {
    EXPECT_FALSE(DataFolder::Exists("/gameData.json"));
    EXPECT_EQ(DataFolder::ReadAllText("/gameData.json"), std::nullopt);
    const std::string arabic = "{\"name\":\"مرحبا\"}";
    ASSERT_TRUE(DataFolder::WriteAllText("/gameData.json", arabic));
    EXPECT_TRUE(DataFolder::Exists("/gameData.json"));
    EXPECT_EQ(DataFolder::ReadAllText("gameData.json"), arabic);
    ASSERT_TRUE(DataFolder::WriteAllText("/gameData.json", ""));
    // An empty file reads as an empty text, which differs from nullopt for a missing one.
    EXPECT_EQ(DataFolder::ReadAllText("/gameData.json"), "");
    EXPECT_TRUE(DataFolder::Delete("/gameData.json"));
    EXPECT_FALSE(DataFolder::Exists("/gameData.json"));
    // Deleting what is already gone counts as success and, as the next check shows, logs nothing.
    EXPECT_TRUE(DataFolder::Delete("/gameData.json"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DataFolderTest, TheFolderIsCreatedOnTheFirstWrite) {
    DataFolder::Set(folder / "not/yet/there");
    ASSERT_TRUE(DataFolder::WriteAllText("/queuedLogs.txt", "[]"));
    EXPECT_EQ(testing_support::ReadText(folder / "not/yet/there/queuedLogs.txt"), "[]");
}

TEST_F(DataFolderTest, AWriteThatFailsHalfWayKeepsTheOldFileAndLeavesNoTemporary) {
    const std::string oldText = "{\"points\":10}";
    const std::string newText = "{\"points\":20,\"marvoltites\":500}";
    ASSERT_TRUE(DataFolder::WriteAllText("/gameData.json", oldText));

    // newText has 31 bytes, so the fault strikes after 15, part-way through the temporary file.
    TextFile::FailNextWriteAfter(newText.size() / 2);
    EXPECT_FALSE(DataFolder::WriteAllText("/gameData.json", newText));

    EXPECT_EQ(DataFolder::ReadAllText("/gameData.json"), oldText);
    EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"gameData.json"});
    EXPECT_TRUE(log.Contains("the previous file is kept"));
    // The fault is used up: the next write goes through.
    EXPECT_TRUE(DataFolder::WriteAllText("/gameData.json", newText));
    EXPECT_EQ(DataFolder::ReadAllText("/gameData.json"), newText);
}

TEST_F(DataFolderTest, AFolderInPlaceOfTheFileIsRefusedAndLeftAlone) {
    std::filesystem::create_directories(folder / "gameData.json/inner");
    EXPECT_FALSE(DataFolder::Exists("/gameData.json"));
    EXPECT_EQ(DataFolder::ReadAllText("/gameData.json"), std::nullopt);
    EXPECT_TRUE(log.Contains("it is a folder, not a file"));
    EXPECT_FALSE(DataFolder::WriteAllText("/gameData.json", "{}"));
    EXPECT_FALSE(DataFolder::Delete("/gameData.json"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "gameData.json/inner"));
    EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"gameData.json"});
}

TEST_F(DataFolderTest, SpecialFilesAndOversizedFilesAreNotRead) {
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    EXPECT_EQ(DataFolder::ReadAllText("pipe"), std::nullopt);   // returns at once rather than waiting for a writer
    EXPECT_TRUE(log.Contains("it is not a regular file"));

    ASSERT_TRUE(DataFolder::WriteAllText("big.txt", std::string(100, 'x')));
    // The limit is inclusive: 100 bytes fail with 99 and pass with 100.
    EXPECT_EQ(DataFolder::ReadAllText("big.txt", 99), std::nullopt);
    EXPECT_TRUE(log.Contains("100 bytes is more than the limit of 99 bytes"));
    EXPECT_EQ(DataFolder::ReadAllText("big.txt", 100)->size(), 100u);
}

TEST_F(DataFolderTest, ATextLongerThanItsReadLimitIsNeverWritten) {
    ASSERT_TRUE(DataFolder::WriteAllText("big.txt", "old"));
    log.Clear();
    // Writing can be given the limit used for reading, so a text the reader would refuse does not
    // replace one it can read.
    EXPECT_FALSE(DataFolder::WriteAllText("big.txt", std::string(100, 'x'), 99));
    EXPECT_TRUE(log.Contains("100 bytes is more than the limit of 99 bytes it is read with; the previous file is kept"));
    EXPECT_EQ(DataFolder::ReadAllText("big.txt"), "old");
    EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"big.txt"});
    EXPECT_TRUE(DataFolder::WriteAllText("big.txt", std::string(99, 'x'), 99));
}

TEST_F(DataFolderTest, AnUnreadableFileIsKeptAsideBeforeItIsWrittenOver) {
    ASSERT_TRUE(DataFolder::WriteAllText("/gameData.json", "{\"damaged"));
    // KeepAside copies rather than moves: the original stays in place and the path of the copy is
    // returned.
    const auto copy = DataFolder::KeepAside("/gameData.json");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->parent_path(), folder.Path());
    EXPECT_TRUE(copy->filename().string().starts_with("gameData.json.unreadable-20")) << *copy;
    EXPECT_EQ(log.CountContaining("a copy of it is kept as " + copy->filename().string()), 1);
    ASSERT_TRUE(DataFolder::WriteAllText("/gameData.json", "{}"));
    EXPECT_EQ(testing_support::ReadText(*copy), "{\"damaged") << "the copy keeps the old bytes";

    // Only the newest few copies stay.
    std::vector<std::filesystem::path> copies{*copy};
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(DataFolder::WriteAllText("/gameData.json", "damaged " + std::to_string(i)));
        copies.push_back(*DataFolder::KeepAside("/gameData.json"));
    }
    const auto entries = Entries(folder.Path());
    EXPECT_EQ(entries.size(), 1u + DataFolder::kKeptCopies);
    // Five copies were made, the newest at the end of the list. Were kKeptCopies 3, indexes 2 to 4
    // would exist and 0 and 1 would be gone. The subtraction is unsigned, so the loop above must
    // make enough copies to reach kKeptCopies.
    for (std::size_t i = 0; i < copies.size(); ++i)
        EXPECT_EQ(std::filesystem::exists(copies[i]), i >= copies.size() - DataFolder::kKeptCopies) << copies[i];
    EXPECT_EQ(testing_support::ReadText(copies.back()), "damaged 3");

    log.Clear();
    EXPECT_EQ(DataFolder::KeepAside("/missing.save"), std::nullopt);
    std::filesystem::create_directory(folder / "folder.save");
    EXPECT_EQ(DataFolder::KeepAside("/folder.save"), std::nullopt);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DataFolderTest, TemporariesOfCutOffWritesAreRemovedAndLiveOnesLeftAlone) {
    const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    auto make = [&](const std::string& name, bool old) {
        // The unnamed stream closes at the end of this statement, before the time is set back; a
        // later flush would make the file look new again.
        std::ofstream(folder / name) << "half a save";
        if (old) std::filesystem::last_write_time(folder / name, longAgo);
        return folder / name;
    };
    make(".gameData.json.tmp-Ab12Cd", true);
    make(".player_inventory.save.tmp-zzzzzz", true);
    make(".gameData.json.tmp-Xy98Wv", false);  // a write may have just created it
    // Old enough to remove, but the lock taken below marks it as in use.
    const auto live = make(".prefs.json.tmp-Qr45St", true);
    // The ending has five characters where the removed names have six; the next name lacks the
    // leading dot.
    make(".notes.tmp-short", true);             // not our pattern
    make("gameData.json.tmp-Ab12Cd", true);     // not our pattern
    make("gameData.json", true);
    const int writer = ::open(live.c_str(), O_RDONLY);
    ASSERT_GE(writer, 0);
    // A flock lock belongs to the opened file, so a second open of the same path conflicts with it
    // even inside this process.
    ASSERT_EQ(::flock(writer, LOCK_EX), 0);     // as a write under way holds it

    // Runs before the close, which would release the lock. Only the first two files are old,
    // unlocked and rightly named.
    EXPECT_EQ(DataFolder::RemoveAbandonedTemporaries(), 2);
    ::close(writer);
    EXPECT_EQ(Entries(folder.Path()), (std::vector<std::string>{".gameData.json.tmp-Xy98Wv", ".notes.tmp-short",
                                                                ".prefs.json.tmp-Qr45St", "gameData.json",
                                                                "gameData.json.tmp-Ab12Cd"}));
    EXPECT_TRUE(log.Contains("Removed 2 temporary files"));
}

TEST_F(DataFolderTest, AnUnwritableFolderKeepsTheOldFile) {
    ASSERT_TRUE(DataFolder::WriteAllText("prefs.json", "old"));
    ::chmod(folder.Path().c_str(), 0500);
    // Mode 0500 lets the owner list and enter the folder but not create files in it, and a write
    // has to create its temporary there.
    if (PermissionsAreIgnored(folder.Path())) GTEST_SKIP() << "file modes do not stop this user (root)";
    EXPECT_FALSE(DataFolder::WriteAllText("prefs.json", "new"));
    EXPECT_TRUE(log.Contains("Could not write"));
    EXPECT_EQ(DataFolder::ReadAllText("prefs.json"), "old");
}

TEST_F(DataFolderTest, AFolderThatCannotExistFailsEveryWriteCleanly) {
    // A regular file where a parent folder should be stops every user, root included.
    ASSERT_TRUE(DataFolder::WriteAllText("blocker", "I am a file"));
    DataFolder::Set(folder / "blocker/data");
    EXPECT_FALSE(DataFolder::WriteAllText("/gameData.json", "{}"));
    EXPECT_TRUE(log.Contains("Could not write"));
    EXPECT_FALSE(DataFolder::Exists("/gameData.json"));
    EXPECT_EQ(DataFolder::ReadAllText("/gameData.json"), std::nullopt);
    DataFolder::Set(folder.Path());
    EXPECT_EQ(DataFolder::ReadAllText("blocker"), "I am a file");
}

TEST(DataFolderDefaultTest, ComesFromTheEnvironmentUnlessSet) {
    // Puts a variable back when the scope ends, even if the test leaves early. The optional tells
    // an unset variable from an empty one, so that restoring does not define what was undefined.
    struct SavedVariable {
        const char* name;
        std::optional<std::string> value;
        explicit SavedVariable(const char* n) : name(n) {
            // The text is copied because the pointer from getenv may go stale once setenv changes
            // the variable.
            if (const char* v = std::getenv(n)) value = v;
        }
        ~SavedVariable() { value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name); }
    } xdg("XDG_DATA_HOME"), home("HOME");

    // A folder set earlier would win over the environment, so it is cleared first.
    DataFolder::Set({});
    ::setenv("XDG_DATA_HOME", "/srv/xdg", 1);
    ::setenv("HOME", "/home/player", 1);
    EXPECT_EQ(DataFolder::Path(), "/srv/xdg/marvolt");
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    // A relative XDG_DATA_HOME is passed over and HOME decides, as when it is unset.
    EXPECT_EQ(DataFolder::Path(), "/home/player/.local/share/marvolt");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DataFolder::Path(), "/home/player/.local/share/marvolt");
    DataFolder::Set("/mnt/saves");
    EXPECT_EQ(DataFolder::Path(), "/mnt/saves");
    DataFolder::Set("relative/saves");
    // Unlike the variable, a relative folder set by hand is accepted and resolved against the
    // current directory.
    EXPECT_EQ(DataFolder::Path(), std::filesystem::current_path() / "relative/saves");
    DataFolder::Set({});
    EXPECT_EQ(DataFolder::Path(), "/home/player/.local/share/marvolt");
}
