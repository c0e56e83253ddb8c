// Repeated missions: by time after the newest completion, and by the completion of another mission.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "QuestRig.h"
#include "core/GameManager.h"
#include "engine/services/UtcClock.h"
#include "support/Frames.h"

using Missions::QuestID;
using Missions::QuestSO;
using testing_support::StepFrames;
using namespace std::chrono_literals;

namespace {

// Runs the repeat rules against a clock that moves by command. Each fixture test puts its list of
// entries in place with Repeats before MakeRoot, because the mission manager loads its saved
// record and makes its first time check in the frame MakeRoot runs. From there CompletedQuest,
// clock advances and stepped frames drive the manager, and the result is read from onRepeat,
// isRepeatedActive and the log.
class RepeatedQuestTest : public mission_tests::QuestRig {
protected:
    void SetUp() override {
        QuestRig::SetUp();
        // With the clock pinned, the delays can be tested to the exact second; time passes for the
        // manager when a test calls UtcClock::Advance, however many frames it steps.
        rig.FixClock(std::chrono::seconds(1'700'000'000));
    }
    // Entries must be a complete JSON array, brackets included, since it is pasted in as the value
    // of repeatedQuests. The view is turned into a std::string first because the concatenation
    // needs one.
    void Repeats(std::string_view entries) {
        AddAssets(std::string(R"({"type":"RepeatedQuestList","id":"RepeatedQuestList","repeatedQuests":)") +
                  std::string(entries) + "}");
    }
    void Listen() {
        // Stores the id rather than the mission, so the checks compare plain strings in the order
        // they were handed out.
        quests->onRepeat.AddListener(this, [this](const QuestSO& q) { handedOut.push_back(q.id); });
    }
    std::vector<std::string> handedOut;
};

TEST_F(RepeatedQuestTest, ATimeEntryComesBackOnceItsDelayHasPassedAndNotAgainUntilAnotherCompletion) {
    Repeats(R"([{"quest":{"asset":"FixChargeStation"},"type":0,"timeCondition":2}])");
    MakeRoot();
    Listen();
    quests->CompletedQuest(Quest("FixChargeStation"), [] {});
    // Leaves 7199 of the 7200 seconds gone, and steps several frames to show that frames alone
    // don't bring the mission back.
    engine::UtcClock::Advance(2h - 1s);
    StepFrames(world, 3);
    EXPECT_TRUE(handedOut.empty());
    // Reaches the delay exactly, so the comparison has to include equality: 7200 s elapsed against
    // a limit of 7200 s is due.
    engine::UtcClock::Advance(1s);
    StepFrames(world, 1);
    EXPECT_EQ(handedOut, (std::vector<std::string>{"FixChargeStation"}));
    EXPECT_TRUE(quests->isRepeatedActive);
    EXPECT_TRUE(log.Has("Repeated quest_fix_charge_station_title"));
    // Seven hours after the completion the condition still holds, yet nothing more is handed out
    // while the first repeat is active.
    engine::UtcClock::Advance(5h);
    StepFrames(world, 5);
    EXPECT_EQ(handedOut.size(), 1u);

    // Completing it again starts its clock again.
    quests->CompletedQuest(Quest("FixChargeStation"), [] {});
    EXPECT_FALSE(quests->isRepeatedActive);
    // Two hours from the second completion are enough, so the delay is measured from the newest
    // record and not from the first one.
    engine::UtcClock::Advance(2h);
    StepFrames(world, 1);
    EXPECT_EQ(handedOut.size(), 2u);
}

TEST_F(RepeatedQuestTest, AnotherCompletionStopsTheTimeCheck) {
    Repeats(R"([{"quest":{"asset":"FixChargeStation"},"type":0,"timeCondition":2}])");
    MakeRoot();
    Listen();
    quests->CompletedQuest(Quest("FixChargeStation"), [] {});
    // This becomes the newest completion, and it has no entry of its own. The ten hours that
    // follow are therefore not counted for FixChargeStation, although its two-hour delay is long
    // over.
    quests->CompletedQuest(Quest("PlantFlag"), [] {});
    engine::UtcClock::Advance(10h);
    StepFrames(world, 2);
    EXPECT_TRUE(handedOut.empty());
}

TEST_F(RepeatedQuestTest, OnlyTheShortestTimeEntryIsEverChecked) {
    Repeats(R"([{"quest":{"asset":"PlantFlag"},"type":0,"timeCondition":3},
                {"quest":{"asset":"FixChargeStation"},"type":0,"timeCondition":1}])");
    MakeRoot();
    Listen();
    // The entry with the shortest delay is FixChargeStation at 1 hour, so that is the one compared
    // with the newest completion. PlantFlag was completed instead, and its own 3 hours, though
    // passed after 4, are not looked at.
    quests->CompletedQuest(Quest("PlantFlag"), [] {});
    engine::UtcClock::Advance(4h);
    StepFrames(world, 2);
    EXPECT_TRUE(handedOut.empty());
}

TEST_F(RepeatedQuestTest, AQuestEntryDoesNotHideTheTimeEntries) {
    // A Quest entry's timeCondition means nothing; left at 0 it must not stand in for the time check.
    Repeats(R"([{"quest":{"asset":"PlantFlag"},"type":1,"idCondition":10},
                {"quest":{"asset":"FixChargeStation"},"type":0,"timeCondition":2}])");
    MakeRoot();
    Listen();
    quests->CompletedQuest(Quest("FixChargeStation"), [] {});
    engine::UtcClock::Advance(2h);
    StepFrames(world, 1);
    EXPECT_EQ(handedOut, (std::vector<std::string>{"FixChargeStation"}));
}

TEST_F(RepeatedQuestTest, AQuestEntryComesBackRightAfterItsMissionAfterTheCallersOnDone) {
    // An entry of type 1 waits for a mission's number: idCondition 10 is BuildWaterStation, while
    // the mission handed out is the entry's own quest.
    Repeats(R"([{"quest":{"asset":"FixChargeStation"},"type":1,"idCondition":10}])");
    MakeRoot();
    std::vector<std::string> order;
    quests->onRepeat.AddListener(this, [&](const QuestSO& q) { order.push_back("repeat " + q.id); });
    // No clock advance or frame follows, so the repeat must happen inside CompletedQuest, after
    // the callback has run.
    quests->CompletedQuest(Quest("BuildWaterStation"), [&] { order.push_back("onDone"); });
    EXPECT_EQ(order, (std::vector<std::string>{"onDone", "repeat FixChargeStation"}));
    EXPECT_TRUE(quests->isRepeatedActive);
}

TEST_F(RepeatedQuestTest, WithoutSubscribersARepeatOnlyLogsAndBlocks) {
    Repeats(R"([{"quest":{"asset":"FixChargeStation"},"type":1,"idCondition":10}])");
    MakeRoot();
    quests->CompletedQuest(Quest("BuildWaterStation"), [] {});
    EXPECT_TRUE(log.Has("Repeated quest_fix_charge_station_title"));
    EXPECT_TRUE(quests->isRepeatedActive);
    // The mission counted as repeated is the one brought back, not the one whose completion
    // triggered it.
    EXPECT_TRUE(quests->IsQuestRepeated(Quest("FixChargeStation")));
    EXPECT_FALSE(quests->IsQuestRepeated(Quest("BuildWaterStation")));
}

TEST_F(RepeatedQuestTest, AfterARestartADueRepeatIsHandedOutInTheFirstFrame) {
    Repeats(R"([{"quest":{"asset":"FixChargeStation"},"type":0,"timeCondition":2}])");
    // The record must be on disk before MakeRoot, which loads it. Number 3 is FixChargeStation,
    // and its time is written as a quoted binary DateTime three hours old, so the two-hour delay
    // has already passed at startup.
    mission_tests::WriteText(File("/player_done_quests.save"),
                             R"([{"questID":3,"level":0,"completedAt":")" +
                                 std::to_string(Helpers::DateTime::FromUtc(engine::UtcClock::Now() - 3h).ToBinary()) + R"("}])");
    MakeRoot();  // one frame: Start loads the record, then the time check runs
    EXPECT_TRUE(quests->isRepeatedActive);
    EXPECT_TRUE(log.Has("Repeated quest_fix_charge_station_title"));
}

TEST_F(RepeatedQuestTest, AnUnreadableCompletionTimeIsReportedOnceNotEveryFrame) {
    Repeats(R"([{"quest":{"asset":"FixChargeStation"},"type":0,"timeCondition":2}])");
    mission_tests::WriteText(File("/player_done_quests.save"), R"([{"questID":3,"level":0,"completedAt":"yesterday"}])");
    MakeRoot();
    // Each of these frames repeats the time check on the same bad record, which would show up as
    // many reports if the failure weren't remembered.
    StepFrames(world, 30);
    int reports = 0;
    for (const auto& line : log.Lines())
        if (line.text.find("\"yesterday\", which is not a binary date") != std::string::npos) ++reports;
    EXPECT_EQ(reports, 1);
    // Nothing is due, because the unreadable time is taken as the present and the delay of 2 hours
    // is never reached on a clock that stands still.
    EXPECT_FALSE(quests->isRepeatedActive);
}

// After the caller's onDone comes the repeat the completion brings back, then the listeners,
// which still see the completed mission as the current one; it is cleared only after them.
TEST_F(RepeatedQuestTest, ACompletionHandsOutItsRepeatThenTellsListenersThenClearsTheCurrentMission) {
    // Condition 4 is the number of SearchColony, the mission completed below.
    Repeats(R"([{"quest":{"asset":"FixChargeStation"},"type":1,"idCondition":4}])");
    MakeRoot();
    std::vector<std::string> order;
    quests->onRepeat.AddListener(this, [&](const QuestSO& q) { order.push_back("repeat " + q.id); });
    Managers::GameManager& game = *Managers::GameManager::instance;
    // The delegate belongs to the class and not to this test's manager, so it outlives the test.
    // The lambda holds references to locals, which is why RemoveListener has to run before the
    // test returns.
    Managers::QuestsManager::questCompleteDelegate.AddListener(this, [&](const QuestSO& q) {
        order.push_back("listener " + q.id);
        EXPECT_EQ(game.currentQuest, &Quest("SearchColony")) << "cleared before the listeners";
    });
    game.currentQuest = &Quest("SearchColony");
    quests->CompletedQuest(Quest("SearchColony"), [&] { order.push_back("onDone"); });
    Managers::QuestsManager::questCompleteDelegate.RemoveListener(this);
    EXPECT_EQ(order, (std::vector<std::string>{"onDone", "repeat FixChargeStation", "listener SearchColony"}));
    EXPECT_EQ(game.currentQuest, nullptr);
}

// An unreadable time reads as now: a delay of 0 hours is due at once, any other never.
TEST_F(RepeatedQuestTest, AnUnreadableCompletionTimeCountsAsNow) {
    Repeats(R"([{"quest":{"asset":"FixChargeStation"},"type":0,"timeCondition":0}])");
    mission_tests::WriteText(File("/player_done_quests.save"), R"([{"questID":3,"level":0,"completedAt":"yesterday"}])");
    MakeRoot();
    Listen();
    StepFrames(world, 1);
    // The repeat may already have come in MakeRoot's frame, before Listen subscribed, so the flag
    // and the log are checked instead of handedOut.
    EXPECT_TRUE(quests->isRepeatedActive);
    EXPECT_TRUE(log.Has("Repeated quest_fix_charge_station_title"));
}

TEST(RepeatedQuestList, ConditionsInMilliseconds) {
    Missions::RepeatedQuest entry;
    // The condition is in hours: 1.5 × 3,600,000 gives 5,400,000. A float holds 1.5 exactly, so an
    // exact comparison is sound.
    entry.timeCondition = 1.5f;
    EXPECT_EQ(entry.GetConditionInMilliseconds(), 5'400'000.0);
    Missions::RepeatedQuestList list;
    // An empty list answers both lookups with null, which callers have to expect.
    EXPECT_EQ(list.GetNextQuestTime(), nullptr);
    EXPECT_EQ(list.GetNextQuestID(QuestID::PlantFlag), nullptr);
}

}  // namespace
