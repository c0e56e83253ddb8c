// The completed-mission record and its file.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

#include "MissionRig.h"
#include "engine/storage/TextFile.h"
#include "missions/PlayerQuests.h"
#include "missions/QuestSO.h"

using Missions::CompletedQuest;
using Missions::PlayerQuests;
using Missions::QuestID;
using Missions::QuestLevel;
using Missions::QuestSO;
using namespace std::chrono_literals;

namespace {

// Only the id and level are filled in, because the record matches a mission on these two alone; no
// asset database entry is needed.
QuestSO Mission(QuestID id, QuestLevel level) {
    QuestSO quest;
    quest.questID = id;
    quest.level = level;
    return quest;
}

class PlayerQuestsTest : public mission_tests::MissionRig {
protected:
    // File() drops the leading slash of the save name before joining. With the slash kept, the
    // joined path would count as absolute and leave the temporary folder.
    std::string SavedText() const { return mission_tests::ReadText(File("/player_done_quests.save")); }
    PlayerQuests record;
};

TEST_F(PlayerQuestsTest, TheFileIsAPlainArrayInRecordOrder) {
    // Ids and levels are saved as numbers, and levels count from zero: One is written as 0 and Six
    // as 5.
    record.quests = {{QuestID::PlantFlag, QuestLevel::One, "-8585"}, {QuestID::LockedBox, QuestLevel::Six, "-1"}};
    bool reported = false;
    record.SaveData(false, [&](bool ok) { reported = ok; });
    EXPECT_TRUE(reported);
    EXPECT_EQ(SavedText(),
              R"([{"questID":1,"level":0,"completedAt":"-8585"},{"questID":28,"level":5,"completedAt":"-1"}])");
    EXPECT_TRUE(log.Has((folder.Path() / "player_done_quests.save").string()));

    // A second, empty record does the loading, so equality can come only from the file and not
    // from what the first still holds in memory.
    PlayerQuests back;
    back.LoadData();
    EXPECT_EQ(back.quests, record.quests);
}

TEST_F(PlayerQuestsTest, DoneMeansTheSameMissionAtTheSameLevel) {
    record.quests = {{QuestID::FixGreenHouse, QuestLevel::Two, "-1"}};
    EXPECT_TRUE(record.IsDone(Mission(QuestID::FixGreenHouse, QuestLevel::Two)));
    EXPECT_FALSE(record.IsDone(Mission(QuestID::FixGreenHouse, QuestLevel::Three)));
    EXPECT_FALSE(record.IsDone(Mission(QuestID::FixWaterStation, QuestLevel::Two)));
}

TEST_F(PlayerQuestsTest, AddingTwiceKeepsTwoEntriesAndRemovingTakesTheOlder) {
    // A fixed clock moved on by one hour gives the two entries different times; that is what tells
    // the older from the newer further down.
    engine::UtcClock::SetFixed(engine::UtcClock::TimePoint(std::chrono::seconds(1'700'000'000)));
    const QuestSO flag = Mission(QuestID::PlantFlag, QuestLevel::One);
    record.AddDoneQuest(flag);
    engine::UtcClock::Advance(1h);
    record.AddDoneQuest(flag);
    ASSERT_EQ(record.quests.size(), 2u);
    const std::string newer = record.quests[1].completedAt;
    EXPECT_NE(record.quests[0].completedAt, newer);
    EXPECT_LT(std::stoll(newer), 0);  // the local form

    // Both entries match the mission and level, so the order of the record decides: the first goes
    // and the later one stays.
    record.RemoveDoneQuest(flag);
    ASSERT_EQ(record.quests.size(), 1u);
    EXPECT_EQ(record.quests[0].completedAt, newer);
    record.RemoveDoneQuest(Mission(QuestID::LockedBox, QuestLevel::Six));  // nothing to remove
    EXPECT_EQ(record.quests.size(), 1u);
    // Every change is written.
    EXPECT_EQ(SavedText(), R"([{"questID":1,"level":0,"completedAt":")" + newer + R"("}])");
}

TEST_F(PlayerQuestsTest, AnEmptyTextLeavesTheRecordEmptyWithoutAWarning) {
    // The record starts with an entry so that an empty result proves loading replaces the content
    // instead of leaving it.
    record.quests = {{QuestID::PlantFlag, QuestLevel::One, "-1"}};
    record.LoadData("");
    EXPECT_TRUE(record.IsEmpty());
    EXPECT_FALSE(log.Has(engine::LogLevel::Warning, "Error parsing loaded data"));
    record.LoadData();  // no file
    EXPECT_TRUE(record.IsEmpty());
}

TEST_F(PlayerQuestsTest, TheCompletionTimeReadsBackAsTheSameMomentInTheZoneInForce) {
    const char* previous = std::getenv("TZ");
    // The value is copied because the pointer from getenv may stop being valid once setenv changes
    // the variable.
    const std::string saved = previous ? previous : "";
    ::setenv("TZ", "Asia/Amman", 1);
    ::tzset();
    const auto moment = engine::UtcClock::TimePoint(std::chrono::seconds(1'700'000'000));
    engine::UtcClock::SetFixed(moment);
    record.AddDoneQuest(Mission(QuestID::SearchWater, QuestLevel::Two));
    ::setenv("TZ", "America/New_York", 1);
    ::tzset();
    // The file was written under the Amman zone and is read under the New York one. A plain
    // wall-clock time would come back hours away from the original moment.
    PlayerQuests back;
    back.LoadData();
    ASSERT_EQ(back.quests.size(), 1u);
    EXPECT_EQ(back.quests[0].GetCompletedAt().ToTimePoint(), moment);
    // A variable that was unset is removed again, not set to an empty text, and tzset then makes
    // the C library read the restored zone.
    if (previous) ::setenv("TZ", saved.c_str(), 1); else ::unsetenv("TZ");
    ::tzset();
}

TEST_F(PlayerQuestsTest, ACompletionTimeThatIsNotANumberGivesNow) {
    const auto now = engine::UtcClock::TimePoint(std::chrono::seconds(1'800'000'000));
    engine::UtcClock::SetFixed(now);
    // The text begins with digits, so a parse that stopped at the colon would accept 12. The whole
    // text has to be a number, otherwise the current time is used.
    const CompletedQuest entry(QuestID::PlantFlag, QuestLevel::One, "12:30");
    EXPECT_EQ(entry.GetCompletedAt().ToTimePoint(), now);
    EXPECT_TRUE(log.Contains("\"12:30\", which is not a binary date"));
}

TEST_F(PlayerQuestsTest, AWriteCutOffHalfWayKeepsTheGoodFile) {
    record.quests = {{QuestID::PlantFlag, QuestLevel::One, "-1"}};
    record.SaveData(false);
    const std::string good = SavedText();
    for (int i = 0; i < 50; ++i) record.quests.emplace_back(QuestID::SearchColony, QuestLevel::One, "-2");
    // The good text is 44 characters, so the write breaks after 54. The new text has 51 entries
    // and is far longer, which puts the break in its middle.
    engine::TextFile::FailNextWriteAfter(good.size() + 10);
    bool reported = true;
    record.SaveData(false, [&](bool ok) { reported = ok; });
    EXPECT_FALSE(reported);
    EXPECT_EQ(SavedText(), good);
    PlayerQuests back;
    back.LoadData();
    EXPECT_EQ(back.quests.size(), 1u);
}

}  // namespace
