/*
 * Pins down how the player's record is written, read, scrambled and deleted, and what happens to
 * files that cannot be read. Most tests fill the static record, save it, reset it and load it
 * again, so equality afterwards proves that the data came from the file. The expected scrambled
 * bytes are worked out with the C library's converter, so a mistake in the game's own text
 * conversion can't cancel itself out. The later tests cover failure: interrupted writes, oversized
 * records, damaged entries and the copies kept of unreadable saves.
 */
#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "core/SaveFile.h"
#include "core/SaveLoad.h"
#include "engine/data/Json.h"
#include "engine/storage/TextFile.h"

using Managers::GameData;
using Managers::SaveLoad;
using core_tests::ReadText;
using core_tests::WriteText;

namespace {

class SaveLoadTest : public core_tests::CoreFixture {};

// An encoding conversion by the C library, independent of the game's own UTF-16 code.
std::string Convert(const std::string& bytes, const char* from, const char* to) {
    // iconv_open takes the target encoding first and the source second, the reverse of this
    // function's own parameters.
    iconv_t cd = iconv_open(to, from);
    EXPECT_NE(cd, (iconv_t)-1);
    // Four bytes per input byte is ample: UTF-8 to UTF-16 at most doubles the size, and the way
    // back grows it by at most half. The extra 16 keep the buffer from being empty for empty
    // input.
    std::string out(bytes.size() * 4 + 16, '\0');
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    EXPECT_NE(iconv(cd, &in, &inLeft, &outPtr, &outLeft), size_t(-1));
    iconv_close(cd);
    // iconv lowers outLeft by what it writes, so the size minus the rest is the length of the
    // result; the padding zeros are cut off.
    out.resize(out.size() - outLeft);
    return out;
}

std::u16string Utf16Of(const std::string& utf8) {
    // Naming the byte order keeps iconv from putting a byte order mark in front, which would shift
    // every unit against the codeword.
    const std::string le = Convert(utf8, "UTF-8", "UTF-16LE");
    std::u16string units;
    // The low byte comes first: 0x45 0x06 becomes 0x0645. The casts to uint8_t stop bytes from
    // 0x80 up being sign-extended and spilling into the high half.
    for (size_t i = 0; i + 1 < le.size(); i += 2)
        units += char16_t(uint8_t(le[i]) | (uint8_t(le[i + 1]) << 8));
    return units;
}

std::string Utf8Of(const std::u16string& units) {
    std::string le;
    // Splits each unit low byte first, to match the UTF-16LE name given to the converter.
    for (char16_t u : units) {
        le += char(u & 0xFF);
        le += char(u >> 8);
    }
    return Convert(le, "UTF-16LE", "UTF-8");
}

// The password stays empty on purpose of comparison: saving drops it, so a filled one would make
// the loaded record differ from this one.
GameData ARecordWithEverything() {
    GameData data;
    data.welcomed = true;
    data.flagLocation = {1.5f, -2.25f, 3.0f};
    data.greenhouseLocation = {-7.0f, 0.5f, 12.125f};
    data.collectedItems = {{3, "-8584664371316543117"}, {9, "-8584664371316543000"}};
    data.onlineDoneLevels = {1, 3};
    data.selectedRobotIndex = 2;
    data.selectedRobotPrimaryColor = R"({"r":0.1,"g":0.2,"b":0.3,"a":1.0})";
    data.player = {"مريم", 42, "maryam@example.com", ""};
    data.playMusic = false;
    data.viewedIntroVideo = true;
    data.myScore.Status = true;
    data.myScore.Result.communication = 4;
    return data;
}

}  // namespace

TEST_F(SaveLoadTest, ScramblingTwiceGivesTheTextBack) {
    const std::string text = R"({"name":"مرحبا 🚀","id":7})";
    // XOR with the same codeword undoes itself, so one function both scrambles and restores. The
    // codeword is ASCII and changes only the low seven bits of a unit, so the two surrogates of
    // the rocket, D83D and DE80, stay a valid pair and can still be written as UTF-8.
    const auto once = SaveLoad::Scramble(text);
    ASSERT_TRUE(once);
    EXPECT_NE(*once, text);
    EXPECT_EQ(SaveLoad::Scramble(*once), text);
}

TEST_F(SaveLoadTest, ScramblingWrapsToTheFirstCodewordUnitAtUnit16) {
    // Seventeen equal letters are the shortest text that passes the end of the 16-unit codeword:
    // unit 16 uses 16 % 16 = 0 and must match unit 0.
    const std::string text(17, 'A');
    const auto scrambled = SaveLoad::Scramble(text);
    ASSERT_TRUE(scrambled);
    ASSERT_EQ(scrambled->size(), 17u);  // ASCII XOR ASCII stays one byte per unit
    EXPECT_EQ((*scrambled)[15], char('A' ^ SaveLoad::Codeword[15]));
    EXPECT_EQ((*scrambled)[16], char('A' ^ SaveLoad::Codeword[0]));
    EXPECT_EQ((*scrambled)[0], (*scrambled)[16]);
}

TEST_F(SaveLoadTest, ArabicSaveHoldsExactlyTheAlgorithmsCodeUnitsAndComesBack) {
    SaveLoad::gameData = ARecordWithEverything();
    SaveLoad::gameData.player.name = "مريم الكبيرة 🚀";
    SaveLoad::Save(false);

    // What the algorithm asks for, computed here with the C library's converter.
    const std::string plain = engine::ToJsonText(SaveLoad::gameData);
    std::u16string units = Utf16Of(plain);
    // The key advances per UTF-16 unit, not per byte or per character: an Arabic letter uses one
    // position and the rocket two.
    for (size_t i = 0; i < units.size(); ++i) units[i] ^= char16_t(SaveLoad::Codeword[i % 16]);
    const std::string expected = Utf8Of(units);

    const std::string file = ReadText(SaveFile());
    EXPECT_EQ(file, expected);
    EXPECT_EQ(Utf16Of(file), units);

    const GameData saved = SaveLoad::gameData;
    // Without this reset the record would still hold the saved values, and the comparison would
    // pass even if Load did nothing.
    SaveLoad::InitializeSaveFile();
    SaveLoad::Load();
    EXPECT_EQ(SaveLoad::gameData, saved);
    EXPECT_EQ(SaveLoad::gameData.player.name, "مريم الكبيرة 🚀");
}

TEST_F(SaveLoadTest, EveryFieldSurvivesBothForms) {
    for (const bool scrambled : {true, false}) {
        // The flag decides both how Save writes and how Load reads, so it must stay the same
        // through the whole round.
        SaveLoad::scrambleSaves = scrambled;
        SaveLoad::gameData = ARecordWithEverything();
        SaveLoad::Save(false);
        SaveLoad::InitializeSaveFile();
        SaveLoad::Load();
        EXPECT_EQ(SaveLoad::gameData, ARecordWithEverything()) << "scrambled: " << scrambled;
    }
}

TEST_F(SaveLoadTest, PlainFormIsTheRecordsJsonInDeclarationOrder) {
    SaveLoad::scrambleSaves = false;
    SaveLoad::Save(false);
    // The whole text is compared, so adding, renaming or reordering a field changes the stored
    // format and shows up here. Floats keep a decimal part, as in 0.0, and the password key is
    // present but empty.
    EXPECT_EQ(ReadText(SaveFile()),
              R"({"welcomed":false,"flagLocation":{"x":0.0,"y":0.0,"z":0.0},"greenhouseLocation":{"x":0.0,"y":0.0,"z":0.0},)"
              R"("collectedItems":[],"onlineDoneLevels":[],"selectedRobotIndex":0,"selectedRobotPrimaryColor":"",)"
              R"("selectedRobotSecondaryColor":"","player":{"name":"","id":0,"email":"","password":""},"playMusic":true,)"
              R"("playSfx":true,"viewedIntroVideo":false,"viewedOutroVideo":false,"myScore":{"Status":false,"code":0,)"
              R"("Errors":[],"Message":"","Result":{"critical_thinking":0,"problem_solving":0,"communication":0,)"
              R"("self_awareness":0,"decision_making":0,"self_control":0}}})");
}

TEST_F(SaveLoadTest, DefaultRecordRoundTrips) {
    SaveLoad::Save(false);
    // Makes the live record differ from the file, so the load has something to undo.
    SaveLoad::gameData.welcomed = true;
    SaveLoad::Load();
    EXPECT_EQ(SaveLoad::gameData, GameData());
}

TEST_F(SaveLoadTest, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    SaveLoad::scrambleSaves = false;
    // The player object is partial too: only its id is given, so its name and email must keep
    // their defaults instead of the whole object being refused.
    const auto data = SaveLoad::DeserializeGameData(R"({"welcomed":true,"somethingNew":[1,2],"player":{"id":5}})");
    ASSERT_TRUE(data);
    GameData expected;
    expected.welcomed = true;
    expected.player.id = 5;
    EXPECT_EQ(*data, expected);
}

TEST_F(SaveLoadTest, EachFormReadsTheOtherAsUnreadable) {
    SaveLoad::gameData.welcomed = true;
    SaveLoad::scrambleSaves = true;
    const std::string scrambled = SaveLoad::SerializeGameData(SaveLoad::gameData);
    SaveLoad::scrambleSaves = false;
    const std::string plain = SaveLoad::SerializeGameData(SaveLoad::gameData);
    // The form is not detected from the content. The reader follows the flag alone, and the wrong
    // choice gives an empty result, not a half-filled record.
    EXPECT_FALSE(SaveLoad::DeserializeGameData(scrambled));
    SaveLoad::scrambleSaves = true;
    EXPECT_FALSE(SaveLoad::DeserializeGameData(plain));
}

TEST_F(SaveLoadTest, LoadOfTextThatDoesNotParseKeepsTheLiveRecord) {
    SaveLoad::gameData.selectedRobotIndex = 3;
    // Given text, Load parses that instead of the file. The index of 3 must survive, so parsing
    // has to succeed before the live record is replaced.
    SaveLoad::Load("this is not a save");
    EXPECT_EQ(SaveLoad::gameData.selectedRobotIndex, 3);
    EXPECT_TRUE(log.Contains("The saved game data could not be read"));
}

TEST_F(SaveLoadTest, MissingFileIsLoggedAndKeepsTheRecord) {
    SaveLoad::gameData.welcomed = true;
    // Nothing has been saved in this test, so there is no file. Load must leave the record as it
    // is, not reset it.
    SaveLoad::Load();
    EXPECT_TRUE(log.Has("Game data not found!"));
    EXPECT_TRUE(SaveLoad::gameData.welcomed);
}

TEST_F(SaveLoadTest, PasswordIsNeverWritten) {
    SaveLoad::gameData.player.password = "hunter2";
    for (const bool scrambled : {true, false}) {
        SaveLoad::scrambleSaves = scrambled;
        std::string cloudText;
        SaveLoad::Save(false);
        const std::string file = ReadText(SaveFile());
        // Applying the XOR again restores the JSON; searching the scrambled bytes directly would
        // find no password whether or not one was stored.
        const std::string plain = scrambled ? SaveLoad::Scramble(file).value() : file;
        EXPECT_EQ(plain.find("hunter2"), std::string::npos);
        EXPECT_NE(plain.find(R"("password":"")"), std::string::npos);
        SaveLoad::Load();
        EXPECT_EQ(SaveLoad::gameData.player.password, "");
        // Loading has just emptied the password, so it is set again for the next round and for the
        // final check.
        SaveLoad::gameData.player.password = "hunter2";
    }
    // The loop ended on the plain form, so this text is readable JSON and the search means
    // something.
    EXPECT_EQ(SaveLoad::SerializeGameData(SaveLoad::gameData).find("hunter2"), std::string::npos);
}

TEST_F(SaveLoadTest, SaveCutOffHalfWayKeepsTheGoodFile) {
    SaveLoad::gameData.welcomed = true;
    SaveLoad::Save(false);
    const std::string good = ReadText(SaveFile());

    SaveLoad::gameData = ARecordWithEverything();
    // Arms a failure for the next write only, partway through. The old file has to survive that,
    // which rules out writing straight over it.
    engine::TextFile::FailNextWriteAfter(good.size() / 2);
    // Starts as true, so only a callback that really reports failure can turn it false.
    bool reported = true;
    SaveLoad::Save(false, [&](bool ok) { reported = ok; });
    EXPECT_FALSE(reported);
    EXPECT_EQ(ReadText(SaveFile()), good);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);  // no temporary left

    // The file still holds the first record: welcomed is set and the robot index is 0, not the 2
    // of the record whose save failed.
    SaveLoad::Load();
    EXPECT_TRUE(SaveLoad::gameData.welcomed);
    EXPECT_EQ(SaveLoad::gameData.selectedRobotIndex, 0);
}

TEST_F(SaveLoadTest, LocalSaveReportsSuccessAtOnceAndCloudSaveReportsTheSend) {
    std::vector<bool> reports;
    SaveLoad::Save(false, [&](bool ok) { reports.push_back(ok); });
    // No web-service client is running here, so the cloud send cannot be delivered.
    SaveLoad::Save(true, [&](bool ok) { reports.push_back(ok); });
    // Both reports are in the list by the time the calls return, in call order. The cloud attempt
    // reports false for the send, even though saving to disk works.
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));
}

TEST_F(SaveLoadTest, Colours) {
    GameData data;
    // No colour is stored yet, so the getter falls back to its default. The channels are 94, 153
    // and 231 out of 255, and 94 / 255 gives the 0.3686275 seen in the JSON below.
    const engine::Color primary = data.GETPrimaryColor();
    EXPECT_FLOAT_EQ(primary.r * 255, 94);
    EXPECT_FLOAT_EQ(primary.g * 255, 153);
    EXPECT_FLOAT_EQ(primary.b * 255, 231);
    EXPECT_EQ(primary.a, 1.0f);
    const engine::Color secondary = data.GETSecondaryColor();
    EXPECT_NEAR(secondary.r * 255, 170, 1e-4);
    EXPECT_NEAR(secondary.g * 255, 207, 1e-4);
    EXPECT_NEAR(secondary.b * 255, 231, 1e-4);
    EXPECT_EQ(data.GetPrimaryColorJson(), R"({"r":0.3686275,"g":0.6,"b":0.9058824,"a":1.0})");

    // These four fractions are exact in binary, so they can be compared for equality without a
    // tolerance.
    data.selectedRobotPrimaryColor = R"({"r":0.25,"g":0.5,"b":0.75,"a":0.125})";
    const engine::Color stored = data.GETPrimaryColor();
    EXPECT_EQ(stored.r, 0.25f);
    EXPECT_EQ(stored.g, 0.5f);
    EXPECT_EQ(stored.b, 0.75f);
    EXPECT_EQ(stored.a, 0.125f);
    EXPECT_EQ(data.GetPrimaryColorJson(), data.selectedRobotPrimaryColor);

    // Text that is not a colour must give the default, just as an empty string does, and not an
    // error.
    data.selectedRobotSecondaryColor = "not a colour";
    EXPECT_EQ(data.GETSecondaryColor(), GameData::kDefaultSecondaryColor);
}

TEST_F(SaveLoadTest, DeleteAllFilesWithNoFilesStillEmptiesPreferencesAndLogs) {
    // Preferences live apart from the save files, so they have to be emptied even when there is no
    // file to delete.
    engine::PlayerPrefs::SetInt("PlayerPoints", 12);
    SaveLoad::gameData.welcomed = true;
    SaveLoad::DeleteAllFiles();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("PlayerPoints"));
    EXPECT_FALSE(SaveLoad::gameData.welcomed);
    EXPECT_TRUE(log.Has("DeletedAllData"));
}

TEST_F(SaveLoadTest, DeleteAllFilesRemovesEverySaveFile) {
    const char* names[] = {"gameData.json", "player_inventory.save", "player_tools_inventory.save",
                           "player_upgrades_inventory.save", "player_done_quests.save"};
    for (const char* name : names) WriteText(folder / name, "{}");
    // Deletion goes by known file names and not by clearing the folder, so an unrelated file next
    // to the saves must remain.
    WriteText(folder / "keep.txt", "not a save");
    SaveLoad::DeleteAllFiles();
    for (const char* name : names) EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
    EXPECT_TRUE(std::filesystem::exists(folder / "keep.txt"));
}

namespace {

// The copies kept beside the save, by name.
std::vector<std::filesystem::path> KeptCopies(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> copies;
    // The part of the name after the prefix differs from copy to copy, so only the beginning is
    // compared.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("gameData.json.unreadable-")) copies.push_back(entry.path());
    return copies;
}

}  // namespace

TEST_F(SaveLoadTest, ASaveTheGameCannotReadIsKeptAsideBeforeTheNextSaveReplacesIt) {
    SaveLoad::gameData = ARecordWithEverything();
    // Serialising reads the flag at the time of the call, so switching it between two calls gives
    // the same record in both forms without touching the disk.
    SaveLoad::scrambleSaves = true;
    const std::string scrambled = SaveLoad::SerializeGameData(SaveLoad::gameData);
    SaveLoad::scrambleSaves = false;
    const std::string plain = SaveLoad::SerializeGameData(SaveLoad::gameData);
    // The flag in each row is the form the reader expects, not the form of the bytes; the two
    // middle rows differ in exactly that.
    const struct {
        const char* what;
        bool scrambledBuild;
        std::string bytes;
    } cases[] = {
        {"truncated, scrambled", true, scrambled.substr(0, scrambled.size() / 2)},
        {"truncated, plain", false, plain.substr(0, plain.size() / 2)},
        {"of the released build, read by a development build", false, scrambled},
        {"of a development build, read by the released build", true, plain},
        {"larger than any save", true, std::string(Managers::SaveFile::kMaxBytes + 1, '{')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Copies from the row before are removed first, so that finding exactly one below speaks
        // for the current row.
        for (const auto& copy : KeptCopies(folder.Path())) std::filesystem::remove(copy);
        SaveLoad::scrambleSaves = c.scrambledBuild;
        WriteText(SaveFile(), c.bytes);
        SaveLoad::InitializeSaveFile();
        log.Clear();
        SaveLoad::Load();
        EXPECT_EQ(SaveLoad::gameData, GameData());
        // This replaces the unreadable file with a default record, so from here on its old bytes
        // exist only in the copy.
        SaveLoad::Save(false);  // as the game does when it stops
        const auto copies = KeptCopies(folder.Path());
        ASSERT_EQ(copies.size(), 1u);
        // Comparing inside EXPECT_TRUE keeps a failure from printing both texts, which in the last
        // row are over 4 MB each.
        EXPECT_TRUE(ReadText(copies[0]) == c.bytes) << "the copy holds the file as it was";
        // Load and Save both ran, yet the line naming the copy may appear only once, so the second
        // step must not keep or report the file again.
        EXPECT_EQ(log.CountContaining("a copy of it is kept as " + copies[0].filename().string()), 1);
    }
}

TEST_F(SaveLoadTest, ADamagedListEntryIsLeftOutAloneAndTheFileKeptAside) {
    SaveLoad::scrambleSaves = false;
    // Two entries have the wrong type: the string "3" among the levels and the id "x" among the
    // items. Each list drops just that entry, leaving levels 1 and 2 and the item with id 4.
    const std::string text =
        R"({"welcomed":true,"onlineDoneLevels":[1,2,"3"],)"
        R"("collectedItems":[{"collectableID":"x","completedAt":"1"},{"collectableID":4,"completedAt":"2"}]})";
    WriteText(SaveFile(), text);
    SaveLoad::Load();
    EXPECT_TRUE(SaveLoad::gameData.welcomed);
    EXPECT_EQ(SaveLoad::gameData.onlineDoneLevels, (std::vector<int>{1, 2}));
    ASSERT_EQ(SaveLoad::gameData.collectedItems.size(), 1u);
    EXPECT_EQ(SaveLoad::gameData.collectedItems[0].collectableID, 4);
    EXPECT_TRUE(log.Contains("Parts of the saved game data were skipped"));
    SaveLoad::Save(false);
    // The new save holds the shortened lists, so the dropped entries would be lost for good
    // without the copy checked next.
    EXPECT_NE(ReadText(SaveFile()).find(R"("onlineDoneLevels":[1,2])"), std::string::npos);
    const auto copies = KeptCopies(folder.Path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadText(copies[0]), text);
}

TEST_F(SaveLoadTest, ARecordTooLargeToReadBackIsNotWrittenAndTheOldFileStays) {
    SaveLoad::Save(false);
    const std::string good = ReadText(SaveFile());
    // This string alone is as long as the limit, so the rest of the JSON pushes the text over it.
    // Writing it would produce a file that the next load refuses.
    SaveLoad::gameData.selectedRobotSecondaryColor = std::string(Managers::SaveFile::kMaxBytes, 'x');
    // Empty until the callback runs, and an empty optional does not equal false, so a callback
    // that never comes fails the check as well.
    std::optional<bool> ok;
    SaveLoad::Save(false, [&](bool success) { ok = success; });
    EXPECT_EQ(ok, false);
    EXPECT_EQ(ReadText(SaveFile()), good);
    EXPECT_TRUE(log.Contains("more than the limit of 4194304 bytes it is read with"));
}
