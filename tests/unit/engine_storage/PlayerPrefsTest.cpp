/*
 * Exercises the key-value store through its static calls, against a prefs.json in a temporary
 * folder. The store and the data folder setting are shared by the whole process, so the fixture
 * points them at its own folder before a test and detaches them afterwards. Reload stands in for a
 * restart: values read after it must have come from disk. Setters write to disk at once, and their
 * result tells whether that worked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "engine/log/LogCapture.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "support/TempFolder.h"
#include "support/TextFiles.h"

using engine::DataFolder;
using engine::LogCapture;
using engine::PlayerPrefs;
using testing_support::TempFolder;

namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    // The folder has to be set before Reload, or the store would load from whichever folder was
    // set earlier.
    void SetUp() override {
        engine::Debug::SetEchoToStderr(false);
        DataFolder::Set(folder.Path());
        PlayerPrefs::Reload();
    }
    // Runs before the folder member is destroyed, so the store has already let go of the path when
    // TempFolder's destructor runs.
    void TearDown() override {
        DataFolder::Set({});
        PlayerPrefs::Reload();
    }
    // The temporary stream closes at the end of its statement, so the whole text is on disk before
    // Reload reads it.
    void WritePrefsFile(const std::string& text) {
        std::ofstream(folder / "prefs.json", std::ios::binary) << text;
        PlayerPrefs::Reload();
    }
    std::string PrefsFile() { return testing_support::ReadText(folder / "prefs.json"); }

    TempFolder folder;
    LogCapture log;
};

}  // namespace

TEST_F(PlayerPrefsTest, ValuesSurviveARestart) {
    EXPECT_TRUE(PlayerPrefs::SetInt("PlayerPoints", 120));
    // The lowest 32-bit int, written as a subtraction because 2147483648 itself does not fit in an
    // int.
    EXPECT_TRUE(PlayerPrefs::SetInt("PlayerMarvoltites", -2147483647 - 1));
    EXPECT_TRUE(PlayerPrefs::SetFloat("Volume", 0.75f));
    // A float with no fraction must keep its type in the file; if it came back as an int, GetFloat
    // would give the default.
    EXPECT_TRUE(PlayerPrefs::SetFloat("Whole", 2.0f));
    EXPECT_TRUE(PlayerPrefs::SetString("Nickname", "روبوت"));

    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerPoints"), 120);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerMarvoltites"), -2147483647 - 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.75f);
    EXPECT_EQ(PlayerPrefs::GetFloat("Whole"), 2.0f);
    EXPECT_EQ(PlayerPrefs::GetString("Nickname"), "روبوت");
    EXPECT_TRUE(PlayerPrefs::HasKey("PlayerPoints"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PlayerPrefsTest, MissingKeysAndOtherTypesGiveTheDefault) {
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerPoints"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerPoints", 7), 7);
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerPoints"));
    PlayerPrefs::SetString("Text", "12");
    PlayerPrefs::SetFloat("Float", 3.0f);
    PlayerPrefs::SetInt("Int", 3);
    // Nothing is converted between types: "12" is not parsed, and 3.0f is not read as 3.
    EXPECT_EQ(PlayerPrefs::GetInt("Text", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("Float", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("Int", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("Int", "none"), "none");
    // A new value of another type replaces the old one.
    PlayerPrefs::SetInt("Text", 5);
    EXPECT_EQ(PlayerPrefs::GetString("Text", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetInt("Text"), 5);
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllEmptyTheStoreOnDisk) {
    PlayerPrefs::SetInt("PlayerPoints", 5);
    PlayerPrefs::SetInt("PlayerMarvoltites", 9);
    EXPECT_TRUE(PlayerPrefs::DeleteKey("PlayerPoints"));
    // Without this Reload the checks would pass on the copy in memory, even if the deletion never
    // reached the file.
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerPoints"));
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerMarvoltites"), 9);

    EXPECT_TRUE(PlayerPrefs::DeleteAll());
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerMarvoltites"));
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerMarvoltites"));
    // Deleting everything leaves a valid empty object behind rather than removing the file.
    EXPECT_EQ(PrefsFile(), "{}");
}

TEST_F(PlayerPrefsTest, ADamagedFileStartsEmptyAndSurvivesUntilTheNextWrite) {
    // The closing brace is missing, so the text is not valid JSON, and even the readable first
    // entry is not used.
    const std::string damaged = "{\"PlayerPoints\": 12";
    WritePrefsFile(damaged);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerPoints", -1), -1);
    EXPECT_TRUE(log.Contains("is damaged; starting with no preferences"));
    EXPECT_EQ(log.Count(log.Lines().front().text), 1);
    // Loading must not rewrite the file: the damaged bytes stay there until a setter replaces
    // them.
    EXPECT_EQ(PrefsFile(), damaged);

    EXPECT_TRUE(PlayerPrefs::SetInt("PlayerMarvoltites", 3));
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerMarvoltites"), 3);
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerPoints"));
}

TEST_F(PlayerPrefsTest, UnreadableEntriesAreDroppedAndTheRestKept) {
    // Three entries cannot be held: an array, a null, and 4294967296, which is 2 to the 32nd and
    // too big for an int. They count towards the one log message.
    WritePrefsFile(R"({"PlayerPoints": 40, "List": [1], "Huge": 4294967296, "Nothing": null, "Name": "x", "F": 0.5})");
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerPoints"), 40);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "x");
    EXPECT_EQ(PlayerPrefs::GetFloat("F"), 0.5f);
    EXPECT_FALSE(PlayerPrefs::HasKey("List"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Huge"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Nothing"));
    EXPECT_TRUE(log.Contains("Ignored 3 unreadable entries"));
}

TEST_F(PlayerPrefsTest, NonFiniteFloatsAreRefused) {
    PlayerPrefs::SetFloat("Volume", 0.5f);
    // JSON has no way to write NaN or infinity, so the setter refuses them and the earlier 0.5
    // stays.
    EXPECT_FALSE(PlayerPrefs::SetFloat("Volume", std::nanf("")));
    EXPECT_FALSE(PlayerPrefs::SetFloat("Volume", INFINITY));
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.5f);
    EXPECT_TRUE(log.Contains("not a finite number"));
}

TEST_F(PlayerPrefsTest, AFailedWriteKeepsTheValueInMemoryAndTheOldFileOnDisk) {
    PlayerPrefs::SetInt("PlayerPoints", 1);
    const std::string before = PrefsFile();
    engine::TextFile::FailNextWriteAfter(3);
    EXPECT_FALSE(PlayerPrefs::SetInt("PlayerPoints", 2));
    // False here means "not saved", not "rejected": memory already holds 2 while the file still
    // holds 1.
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerPoints"), 2);
    EXPECT_EQ(PrefsFile(), before);
    // The next change writes both.
    EXPECT_TRUE(PlayerPrefs::SetInt("PlayerMarvoltites", 8));
    PlayerPrefs::Reload();
    // Saving another key wrote the whole store, so the 2 left over from the failed write went to
    // disk with it.
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerPoints"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerMarvoltites"), 8);
}

TEST_F(PlayerPrefsTest, EachDataFolderHasItsOwnStore) {
    TempFolder other;
    PlayerPrefs::SetInt("PlayerPoints", 11);
    // No Reload follows, so the store has to notice by itself that the folder changed.
    DataFolder::Set(other.Path());
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerPoints"));
    PlayerPrefs::SetInt("PlayerPoints", 22);
    DataFolder::Set(folder.Path());
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerPoints"), 11);
}
