// The mission manager: carrying out and completing missions, the popup, the narrator lines, the
// missions that open, and which mission comes next.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QuestRig.h"
#include "api/AnalyticsManager.h"
#include "engine/runtime/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "gameplay/Interactive.h"
#include "gameplay/PlayerManager.h"
#include "support/Frames.h"

using Managers::QuestsManager;
using Missions::QuestID;
using Missions::QuestLevel;
using Missions::QuestSO;
using testing_support::StepFrames;
using testing_support::StepSeconds;

namespace {

// Adds nothing to Interactive; it gives DoQuest a place in the world to act on.
struct Station : Gameplay::Interactive {};

// Every test starts with the managers, the HUD and one station in place, and with no mission done.
class QuestsManagerTest : public mission_tests::QuestRig {
protected:
    void SetUp() override {
        QuestRig::SetUp();
        MakeRoot();
        MakePlanetHud();
        engine::GameObject* site = world.CreateGameObject("Site");
        // The site stands away from the origin, so a building left at a default position would not
        // pass for one placed here.
        site->transform().SetPosition({4, 0, 7});
        world.CreateGameObject("Indicator", &site->transform());
        station = site->AddComponent<Station>();
    }

    // Compares names only, across all loaded scenes, and returns the first match or null. Spawned
    // prefabs carry a suffix, so a placed building is found as "Building(Clone)".
    engine::GameObject* Find(std::string_view name) const {
        for (engine::Scene* scene : world.LoadedScenes())
            for (auto& object : scene->objects())
                if (object->name == name) return object.get();
        return nullptr;
    }

    Station* station = nullptr;
};

TEST_F(QuestsManagerTest, ABuildWithItsMaterialsPlacesTheBuildingAndCompletesInOrder) {
    // The greenhouse needs two Glass, so one of these three has to be left at the end.
    Collect("Glass", 3);
    std::vector<std::string> order;
    // The delegate is static and this listener refers to a local of the test, so it must not
    // outlive it; MissionRig::SetUp registers the delegate for clearing.
    QuestsManager::questCompleteDelegate.AddListener(this, [&](const QuestSO& q) { order.push_back("listener " + q.id); });
    bool failed = false;
    quests->DoQuest(*station, Quest("BuildGreenhouse"), [&] { order.push_back("onDone"); }, [&] { failed = true; });

    EXPECT_FALSE(failed);
    // No frame has been stepped yet, so the whole completion ran inside DoQuest, with the caller's
    // callback ahead of the listeners.
    EXPECT_EQ(order, (std::vector<std::string>{"onDone", "listener BuildGreenhouse"}));
    engine::GameObject* building = Find("Building(Clone)");
    ASSERT_NE(building, nullptr);
    // The position comes from the station, while the rotation checked next comes from the prefab.
    EXPECT_EQ(building->transform().position(), (engine::Vector3{4, 0, 7}));
    EXPECT_NEAR(building->transform().rotation().eulerAngles().y, 90, 1e-3);
    EXPECT_FALSE(station->transform().Find("Indicator")->gameObject().activeSelf());

    EXPECT_TRUE(log.Has("CompletedTask=>BuildGreenhouse"));
    ASSERT_EQ(quests->playerQuests.quests.size(), 1u);
    EXPECT_EQ(quests->lastDone, quests->playerQuests.quests.back());
    // The match stops at the minus sign because the clock is not fixed here and the digits after
    // it vary.
    EXPECT_NE(mission_tests::ReadText(File("/player_done_quests.save")).find(R"({"questID":7,"level":0,"completedAt":"-)"),
              std::string::npos);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerPoints"), 30);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerMarvoltites"), 25);
    // The major popup, with the reward message in this order.
    EXPECT_TRUE(popup->startedShowing());
    // A major mission shows its reward in subtitleText; other missions use subtitleText2.
    EXPECT_EQ(popup->subtitleText->text, "+25 <sprite=0>");
    // Items are consumed and logged one unit at a time: two lines for the two Glass required,
    // which leaves 3 - 2 = 1 in the slot.
    EXPECT_EQ(log.Count(R"(ConsumeItem : {"id":"Glass","data":{"Name":"زجاج","index":0,"Id":4,"buffs":[]},"uiDisplay":"","itemObject":"","stackable":true,"type":4,"level":0,"levelSprite":"","price":0})"), 2);
    EXPECT_EQ(inventory->playerInventory.GetSlots().at(0).amount, 1);
    EXPECT_TRUE(log.Contains(R"(CompletedQuest : {"id":"BuildGreenhouse","questID":7,"level":0,)"));
    EXPECT_FALSE(hud->hud->activeSelf());

    // The popup stays for two seconds; the extra 0.05 steps past its end, when the HUD comes back.
    StepSeconds(world, 2.05);
    EXPECT_FALSE(popup->startedShowing());
    EXPECT_TRUE(hud->hud->activeSelf());
}

TEST_F(QuestsManagerTest, ABuildWithoutAllItsMaterialsFailsAndRecordsNothing) {
    // One Glass of the two required: a partial amount has to fail just as none would.
    Collect("Glass", 1);
    bool done = false, failed = false;
    quests->DoQuest(*station, Quest("BuildGreenhouse"), [&] { done = true; }, [&] { failed = true; });
    EXPECT_TRUE(failed);
    EXPECT_FALSE(done);
    EXPECT_TRUE(quests->playerQuests.IsEmpty());
    EXPECT_EQ(Find("Building(Clone)"), nullptr);
}

TEST_F(QuestsManagerTest, TypesThatDoQuestDoesNotCarryOutAreAnErrorOfTheCaller) {
    // These have quest types 0 and 4. For them DoQuest logs an error and returns without calling
    // the done callback or recording anything.
    for (const char* id : {"PlantFlag", "UpgradeBattery1"}) {
        SCOPED_TRACE(id);
        bool done = false;
        quests->DoQuest(*station, Quest(id), [&] { done = true; }, nullptr);
        EXPECT_FALSE(done);
        EXPECT_TRUE(log.Contains(std::string("DoQuest: ") + id + " is of type"));
    }
    EXPECT_TRUE(quests->playerQuests.IsEmpty());
}

TEST_F(QuestsManagerTest, FindFixDeliverAndAnalyzeCompleteAtOnce) {
    int done = 0;
    // Quest types 2, 3, 8 and 6, in this order. No Hammer is collected for FixChargeStation and no
    // prerequisite is marked done, so DoQuest leaves both checks to its caller for these types.
    for (const char* id : {"SearchColony", "FixChargeStation", "PlaneAnalyze", "DeliverAirToBase"})
        quests->DoQuest(*station, Quest(id), [&] { ++done; }, nullptr);
    EXPECT_EQ(done, 4);
    EXPECT_EQ(quests->playerQuests.quests.size(), 4u);
}

TEST_F(QuestsManagerTest, AMissionAlreadyDoneIsNeitherRecordedNorRewardedAgain) {
    // Two confirmations of the flag's placement (the second pressed while the robot still
    // walks to plant the first) complete the mission once.
    int done = 0;
    quests->CompletedQuest(Quest("PlantFlag"), [&] { ++done; });
    // Taken after the first completion as the baseline; a second reward would raise these by 10
    // and 15.
    const int points = this->points->GetPoints(), marvoltites = this->points->GetMarvoltites();
    quests->CompletedQuest(Quest("PlantFlag"), [&] { ++done; });
    // The second call does not run its callback either, so a caller cannot count on it being
    // called for a mission already done.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(quests->playerQuests.quests.size(), 1u);
    EXPECT_EQ(this->points->GetPoints(), points);
    EXPECT_EQ(this->points->GetMarvoltites(), marvoltites);
}

TEST_F(QuestsManagerTest, TheLineAfterAMissionComesTwoSecondsLater) {
    quests->CompletedQuest(Quest("PlantFlag"), [] {});
    // Checks at 1.9 and 2.1 seconds bracket the two-second delay and leave room for the length of
    // a frame.
    StepSeconds(world, 1.9);
    EXPECT_FALSE(box->isConversating());
    StepSeconds(world, 0.2);
    ASSERT_TRUE(box->isConversating());
    ASSERT_EQ(box->currentDialogue.conversations.size(), 1u);
    EXPECT_EQ(box->currentDialogue.conversations[0].sentance, "after_flag");
    EXPECT_FALSE(box->currentDialogue.conversations[0].isCharacter);
    EXPECT_FALSE(box->currentDialogue.conversations[0].isYNQuestion);
}

TEST_F(QuestsManagerTest, SomeMissionsAreFollowedByNoLine) {
    quests->CompletedQuest(Quest("FixChargeStation"), [] {});
    // Three seconds is well past the usual delay, so silence here means that there is no line, not
    // that it is late.
    StepSeconds(world, 3);
    EXPECT_FALSE(box->isConversating());
    EXPECT_TRUE(box->currentDialogue.conversations.empty());
}

TEST_F(QuestsManagerTest, AirToTheBaseStartsTheEmergencyWhenItsLineCloses) {
    quests->CompletedQuest(Quest("DeliverAirToBase"), [] {});
    // This mission is not major, so the main panel must not show. MakePlanetHud never assigns the
    // panel, hence the IsSet test before it is used.
    EXPECT_FALSE(popup->mainPanel.IsSet() && popup->mainPanel->activeSelf());
    // The catalogue gives this mission no marvoltites, and the popup still shows the reward, as
    // +0.
    EXPECT_EQ(popup->subtitleText2->text, "+0 <sprite=0>");
    EXPECT_FALSE(log.Contains("Start_EmergencyMission"));
    StepSeconds(world, 2.05);  // the popup hides; the line is handed over
    EXPECT_TRUE(log.Contains("Start_EmergencyMission"));
    ASSERT_EQ(box->currentDialogue.conversations.at(0).sentance, "after_air_delivery_base");
    EXPECT_FALSE(hud->emergency);
    // The emergency hangs on the closing of the line, not on its appearance. Invoking afterHide by
    // hand stands for the player closing the box.
    box->currentDialogue.afterHide.Invoke();
    EXPECT_TRUE(hud->emergency);
    // The emergency hides the HUD root but not the battery alert, which can be shown because it
    // lies outside that root.
    EXPECT_FALSE(hud->hud->activeSelf());
    EXPECT_TRUE(hud->batteryAlert->activeSelf());
}

TEST_F(QuestsManagerTest, AirToTheGreenhouseEndsTheEmergencyAndAsksForTheFeeling) {
    // The emergency is switched on directly, since the delivery to the base that normally starts
    // it is not played here.
    hud->TriggerEmergency(true);
    // MakePlanetHud creates no feeling window, so this test supplies its own.
    engine::GameObject* windowObject = world.CreateGameObject("FeelingWindow");
    hud->feelingWindow = windowObject->AddComponent<UI::Window>();
    quests->CompletedQuest(Quest("DeliverAirToGreenhouse"), [] {});
    // The two effects differ in time: the emergency ends during the call, while the window waits
    // until the popup has had its two seconds.
    EXPECT_FALSE(hud->emergency);
    EXPECT_TRUE(log.Contains("Finish_EmergencyMission"));
    EXPECT_FALSE(hud->feelingWindow->startedShowing());
    StepSeconds(world, 2.05);
    EXPECT_TRUE(hud->feelingWindow->startedShowing());
}

TEST_F(QuestsManagerTest, TheLockedBoxEndsTheGameWithTheMajorPopup) {
    quests->CompletedQuest(Quest("LockedBox"), [] {});
    EXPECT_EQ(popup->subtitleText->text, "+50 <sprite=0>");
    StepSeconds(world, 2.05);
    // The buttons change places only after the popup's time is up: missions hidden, score shown.
    EXPECT_FALSE(sideButtons->transform().Find("MissionsButton")->gameObject().activeSelf());
    EXPECT_TRUE(sideButtons->transform().Find("PlayerScoreButton")->gameObject().activeSelf());
}

TEST_F(QuestsManagerTest, MissionsThatOpenArePreparedOnceAndNeverInTheBase) {
    // PlantFlag is the requiredQuest of SearchColony, so completing it opens that mission; its
    // area is spawned and registered with the HUD under the mission's id.
    quests->CompletedQuest(Quest("PlantFlag"), [] {});
    EXPECT_TRUE(log.Has("Instantiating quest area for: SearchColony"));
    ASSERT_TRUE(hud->IsInstantiatedQuest(QuestID::SearchColony));
    EXPECT_EQ(hud->InstantiatedQuest(QuestID::SearchColony)->name, "Area(Clone)");

    // Completing something else while the area is registered does not spawn it again.
    quests->CompletedQuest(Quest("PlantFlag"), [] {});
    EXPECT_EQ(log.Count("Instantiating quest area for: SearchColony"), 1);

    // An Analyze mission that opens gets its sample.
    MarkDone({"SearchColony", "BuildGreenhouse"});
    // PlaneAnalyze requires this mission. It names a questObject and no questArea, which is why
    // the log line and the prefab differ from those above.
    quests->CompletedQuest(Quest("FixChargeStation"), [] {});
    EXPECT_TRUE(log.Has("Instantiating quest Object for: PlaneAnalyze"));
    EXPECT_EQ(hud->InstantiatedQuest(QuestID::PlaneAnalyze)->name, "Sample(Clone)");

    // The area spawned earlier has to go first, or it would still be registered and the last check
    // could not hold.
    hud->DestroyInstantiatedQuestObject(QuestID::SearchColony);
    Managers::GameManager::instance->inBase = true;
    quests->CompletedQuest(Quest("PlantFlag"), [] {});
    EXPECT_FALSE(hud->IsInstantiatedQuest(QuestID::SearchColony));
}

TEST_F(QuestsManagerTest, CompletionEndsTheCarryingPoseOfBuildingAndDeliveryMissions) {
    engine::GameObject* avatar = world.CreateGameObject("Robot");
    auto* player = avatar->AddComponent<Gameplay::PlayerManager>();
    // GetCarryPoint has to reach the hand from this one field, through Body, Robot and
    // CarrySpawnPoint. The assertion below stops the test if the nesting or the names no longer
    // fit.
    player->RobotSpownPoint = world.CreateGameObject("RobotSpownPoint", &avatar->transform());
    engine::GameObject* body = world.CreateGameObject("Body", &player->RobotSpownPoint->transform());
    engine::GameObject* robot = world.CreateGameObject("Robot", &body->transform());
    engine::GameObject* hand = world.CreateGameObject("CarrySpawnPoint", &robot->transform());
    ASSERT_EQ(player->GetCarryPoint(), &hand->transform());
    // Completion gets the player from the GameManager, so without this call there would be no pose
    // to end.
    Managers::GameManager::instance->SetCurrentPlayer(player);

    // Sets up by hand the state of a robot with a load: an object under the hand and the flag on.
    auto carry = [&] {
        world.CreateGameObject("Box", &hand->transform());
        player->isCarrying = true;
    };
    carry();
    // A repair (type 3) leaves the load alone; the delivery that follows (type 6) takes it away.
    quests->CompletedQuest(Quest("FixChargeStation"), [] {});
    EXPECT_TRUE(player->isCarrying);
    quests->CompletedQuest(Quest("DeliverAirToBase"), [] {});
    EXPECT_FALSE(player->isCarrying);
    // The flag drops at once, but the box is checked only after a frame, when its removal has
    // taken effect.
    StepFrames(world, 1);
    EXPECT_EQ(hand->transform().childCount(), 0);
}

TEST_F(QuestsManagerTest, ACompletionIsAnAnalyticsEvent) {
    auto* analytics = world.CreateGameObject("Analytics")->AddComponent<Api::AnalyticsManager>();
    StepFrames(world, 2);
    // Stops the test early if analytics is not ready after two frames, so that a missing event
    // cannot be blamed on the completion.
    ASSERT_TRUE(analytics->IsReady());
    quests->CompletedQuest(Quest("BuildGreenhouse"), [] {});
    // The number in brackets is the questID, 7 for BuildGreenhouse.
    EXPECT_TRUE(log.Has("Logging a Completed Quest (7): BuildGreenhouse event."));
}

TEST_F(QuestsManagerTest, CompletionClearsTheCurrentMission) {
    Managers::GameManager::instance->currentQuest = &Quest("SearchColony");
    quests->CompletedQuest(Quest("SearchColony"), [] {});
    EXPECT_EQ(Managers::GameManager::instance->currentQuest, nullptr);
}

TEST_F(QuestsManagerTest, NextMission) {
    // With nothing done: the catalogue's first, whatever it requires.
    EXPECT_EQ(quests->GetNextQuest(), &Quest("PlantFlag"));
    MarkDone({"PlantFlag", "SearchColony"});
    // The first mission in list order that is not done and whose prerequisite is done.
    EXPECT_EQ(quests->GetNextQuest(), &Quest("BuildGreenhouse"));
    EXPECT_EQ(quests->GetCurrentLevel(), QuestLevel::One);
    MarkDone({"BuildGreenhouse", "FixChargeStation", "PlaneAnalyze", "BuildWaterStation", "DeliverAirToBase",
              "DeliverAirToGreenhouse", "LockedBox", "UpgradeBattery1"});
    EXPECT_EQ(quests->GetNextQuest(), nullptr);
    // Everything done: the story's last level.
    EXPECT_EQ(quests->GetCurrentLevel(), QuestLevel::Six);
}

TEST_F(QuestsManagerTest, NextMissionPassesOverOneWithoutPrerequisiteAndTakesOneAfterANoneDefinition) {
    AddAssets(R"([
     {"type":"QuestSO","id":"Opening","questID":0,"level":0},
     {"type":"QuestSO","id":"Loose","questID":9,"level":1,"questType":2},
     {"type":"QuestSO","id":"AfterOpening","questID":15,"level":2,"questType":2,"requiredQuest":{"asset":"Opening"}},
     {"type":"QuestList","id":"Other","quests":[{"asset":"PlantFlag"},{"asset":"Loose"},{"asset":"AfterOpening"}]}])");
    // The list is swapped after Start has run, so GetNextQuest must read questList at each call.
    quests->questList = engine::AssetRef<Missions::QuestList>(std::string("Other"));
    // Needed because an empty record would return the first entry of the list without looking at
    // prerequisites.
    MarkDone({"PlantFlag"});
    // Loose is passed over because it has no requiredQuest. AfterOpening is taken although Opening
    // was never recorded, because a prerequisite with questID 0 counts as met.
    EXPECT_EQ(quests->GetNextQuest()->id, "AfterOpening");
}

TEST_F(QuestsManagerTest, LookupsByIdAndLevel) {
    EXPECT_EQ(quests->GetQuest(QuestID::LockedBox, QuestLevel::Six), &Quest("LockedBox"));
    // The level has to match too: LockedBox exists only at Six, so asking for One gives null and
    // not the nearest entry.
    EXPECT_EQ(quests->GetQuest(QuestID::LockedBox, QuestLevel::One), nullptr);
    EXPECT_EQ(quests->GetQuest(QuestID::LockedBox), &Quest("LockedBox"));
    EXPECT_EQ(quests->GetQuest(QuestID::InfoSource), nullptr);
}

// Needs no fixture, as both functions are static and judge by the id alone. The two kinds overlap
// without either containing the other: BuildChargeStation3 is a building but not major, LockedBox
// is major but not a building.
TEST(QuestsManagerKinds, MajorAndBuildingMissions) {
    EXPECT_FALSE(QuestsManager::IsMajorQuest(QuestID::BuildChargeStation3));
    for (QuestID id : {QuestID::BuildGreenhouse, QuestID::BuildWaterStation, QuestID::BuildAirStation, QuestID::LockedBox})
        EXPECT_TRUE(QuestsManager::IsMajorQuest(id)) << ToString(id);
    EXPECT_TRUE(QuestsManager::IsBuildingQuest(QuestID::BuildChargeStation3));
    EXPECT_FALSE(QuestsManager::IsBuildingQuest(QuestID::LockedBox));
}

}  // namespace
