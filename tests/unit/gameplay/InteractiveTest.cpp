// The world's interactive objects with the shipped player and planet HUD: rock piles that go
// into the bag and come back, the work times of missions carried out at an object, the
// donation robot's question and the question window's wrong-then-right answers.
#include "InteractiveRig.h"

namespace avatar_tests {
namespace {

using namespace std::chrono_literals;
using InteractiveTest = InteractiveRig;

// A rover that notes what its character asks of it.
class NotingRover : public engine::Behaviour, public Gameplay::RoverGuide {
public:
    std::vector<engine::Vector3> waves;
    int pointings = 0;
    int completions = 0;
    void Wave(engine::Vector3 position) override { waves.push_back(position); }
    void PointAtTarget(engine::Transform*) override { ++pointings; }
    void QuestCompleted() override { ++completions; }
};

TEST_F(InteractiveTest, APilePickedUpTwoHoursAgoWithAThreeHourRespawnComesBackAnHourLater) {
    engine::UtcClock::SetFixed(engine::UtcClock::Now());
    RecordPickUp(7, 2h);
    MakePlanet();
    Interactive_Collectable* pile = MakePile("GlassPile", 7);
    Frames(2);
    EXPECT_FALSE(PileShown(*pile));
    EXPECT_TRUE(pile->finished);
    EXPECT_FALSE(InteractButtonShown()) << "a picked-up pile offers nothing";

    testing_support::StepSeconds(world, 3590, 1.0f);
    EXPECT_FALSE(PileShown(*pile));
    testing_support::StepSeconds(world, 20, 1.0f);
    EXPECT_TRUE(PileShown(*pile));
    EXPECT_FALSE(pile->finished);
}

TEST_F(InteractiveTest, APileThatDoesNotRespawnStaysHiddenAtEveryStartWhileAnOldRespawnIsBack) {
    engine::UtcClock::SetFixed(engine::UtcClock::Now());
    RecordPickUp(8, 24h * 30);
    RecordPickUp(9, 4h);
    MakePlanet();
    Interactive_Collectable* gone = MakePile("OldGlass", 8, {60, 0, 0});
    Interactive_Collectable* back = MakePile("GlassPile", 9, {-60, 0, 0});
    Frames(2);
    EXPECT_FALSE(PileShown(*gone));
    EXPECT_TRUE(PileShown(*back)) << "four hours is past its three-hour respawn";

    // The next start of the scene reads the same record.
    Interactive_Collectable* again = MakePile("OldGlass", 8, {60, 0, 10});
    Frames(2);
    EXPECT_FALSE(PileShown(*again));
    EXPECT_TRUE(again->finished);
}

TEST_F(InteractiveTest, PressingAPileFillsTheBagRecordsThePickUpAndAFullBagRefuses) {
    engine::UtcClock::SetFixed(engine::UtcClock::Now());
    MakePlanet();
    Interactive_Collectable* pile = MakePile("GlassPile", 5);
    Frames(3);
    ASSERT_TRUE(InteractButtonShown());
    EXPECT_EQ(hud->interactButton->gameObject().GetComponent<engine::Image>()->sprite, "sprites/icons/action_break.png");

    TapHud("Controls/InteractButton");
    EXPECT_FALSE(PileShown(*pile));
    EXPECT_EQ(CollectPopupText(), "+1");
    EXPECT_EQ(inventory->GetItemCount(*assets.Get<Inventory::InventoryItem>("Glass")), 1);
    ASSERT_EQ(Managers::SaveLoad::gameData.collectedItems.size(), 1u);
    EXPECT_EQ(Managers::SaveLoad::gameData.collectedItems[0].collectableID, 5);
    EXPECT_EQ(Managers::SaveLoad::gameData.collectedItems[0].GetCompletedAt().UtcTicks(), Helpers::DateTime::Now().UtcTicks());
    EXPECT_TRUE(log.Contains("Wait for seconds: 10800"));

    // Four more units fill the five-unit bag; the next pile stays where it is.
    ASSERT_TRUE(inventory->Collect(*assets.Get<Inventory::CollectableItem>("FullLoad")));
    testing_support::StepSeconds(world, 3);
    Interactive_Collectable* next = MakePile("GlassPile", 6, {3, 0, 1});
    Frames(3);
    ASSERT_TRUE(InteractButtonShown());
    TapHud("Controls/InteractButton");
    EXPECT_EQ(CollectPopupText(), Interactive_Collectable::kNoRoomMessage);
    EXPECT_TRUE(PileShown(*next));
    EXPECT_FALSE(next->finished);
    EXPECT_EQ(Managers::SaveLoad::gameData.collectedItems.size(), 1u) << "a refused pile is not recorded";
}

TEST_F(InteractiveTest, NoBubbleIsOfferedWhileABuildingIsPlaced) {
    MakePlanet();
    hud->controllingObject = Managers::ControlObject::Building;
    Interactive_Collectable* pile = MakePile("GlassPile", 5);
    Frames(3);
    EXPECT_FALSE(InteractButtonShown());

    hud->controllingObject = Managers::ControlObject::Player;
    pile->transform().SetPosition({80, 0, 0});
    Frames(3);
    pile->transform().SetPosition({3, 0, 0});
    Frames(3);
    EXPECT_TRUE(InteractButtonShown());
}

TEST_F(InteractiveTest, WorkOnAMissionTakesTheTimeOfItsTypeAndHammersForBuildsAndRepairs) {
    MakePlanet();
    const struct {
        const char* mission;
        float seconds;
        bool hammers;
    } cases[] = {
        {"BuildWaterStation", 5, true},
        {"FixChargeStation", 3, true},
        {"SearchColony", 1, false},
        {"ChooseCorrectTool", 0, false},
    };
    float x = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mission);
        auto* object = MakeInteractive<Interactive>(c.mission, {x += 30, 0, 40});
        object->interactionType = Gameplay::InteractionType::Quest;
        object->quests.emplace_back(std::string(c.mission));
        Frames(1);
        ASSERT_EQ(object->quest, &Quest(c.mission));
        object->DoAction();
        if (c.seconds > 0) {
            EXPECT_EQ(Hammering(), c.hammers);
            testing_support::StepSeconds(world, c.seconds - 0.1);
            EXPECT_FALSE(quests->playerQuests.IsDone(Quest(c.mission)));
            testing_support::StepSeconds(world, 0.2);
        }
        EXPECT_TRUE(quests->playerQuests.IsDone(Quest(c.mission)));
        EXPECT_TRUE(object->finished);
        EXPECT_FALSE(Hammering());
        testing_support::StepSeconds(world, 3);  // the completion popup goes
    }
}

TEST_F(InteractiveTest, BothAnswersToTheDonationCompleteTheMissionAndOnlyYesPays) {
    MakePlanet();
    points->AddMarvoltites(100);
    const struct {
        const char* answer;
        int marvoltites;
        const char* logged;
    } cases[] = {{"No", 100, R"({"DonateMarvoltite" : "False"})"}, {"Yes", 20, R"({"DonateMarvoltite" : "True"})"}};
    float x = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        auto* robot = MakeInteractive<Interactive_Robot>("DonationRobot", {x += 40, 0, -40});
        robot->interactionType = Gameplay::InteractionType::Quest;
        robot->quests.emplace_back(std::string("DonateMarvoltites"));
        Frames(1);
        const size_t done = quests->playerQuests.quests.size();
        robot->ShowYNQuestion();
        testing_support::StepSeconds(world, 1);
        TapHud(std::string("MessageWindow/Panel/Buttons/") + c.answer);
        EXPECT_EQ(quests->playerQuests.quests.size(), done + 1);
        EXPECT_EQ(quests->playerQuests.quests.back().questID, Missions::QuestID::DonateMarvoltites);
        EXPECT_EQ(points->GetMarvoltites(), c.marvoltites);
        EXPECT_TRUE(robot->finished);
        ASSERT_FALSE(Logged("DonateMarvoltite").empty());
        EXPECT_EQ(Logged("DonateMarvoltite").back(), c.logged);
        testing_support::StepSeconds(world, 3);
    }
    EXPECT_EQ(Logged("CompletedQuest").size(), 2u);
}

TEST_F(InteractiveTest, AWrongAnswerAsksToTryAgainAndTheRightOneCompletesTheMission) {
    MakePlanet();
    auto* robot = MakeInteractive<Interactive_Robot>("HelperRobot");
    robot->interactionType = Gameplay::InteractionType::Quest;
    robot->quests.emplace_back(std::string("AskTool"));
    Frames(1);
    Dialogues::DialogueSystem* box = hud->GetDialogueSystem();
    engine::GameObject* answers = HudChild("QuestionWindow/Panel/Answers");
    ASSERT_NE(answers, nullptr);

    robot->ShowQuestion();
    testing_support::StepSeconds(world, 1);
    ASSERT_EQ(answers->transform().childCount(), 2);
    EXPECT_TRUE(mover->IsBusy());
    TapHud("QuestionWindow/Panel/Confirm");  // the first answer is chosen from the start: the brush
    testing_support::StepSeconds(world, 2.1);
    ASSERT_EQ(Logged("WrongAnswer").size(), 1u);
    EXPECT_NE(Logged("WrongAnswer")[0].find("\"itemName\":\"brush\""), std::string::npos) << "the question record";
    EXPECT_FALSE(quests->playerQuests.IsDone(Quest("AskTool")));
    testing_support::StepSeconds(world, 1.5);
    ASSERT_TRUE(box->isQuestioned());
    box->Answer(true);  // try again
    testing_support::StepSeconds(world, 1.5);
    EXPECT_EQ(Logged("TryAgain").size(), 1u);

    // The window made its answers afresh; the second is the wrench.
    testing_support::StepSeconds(world, 0.5);
    std::vector<engine::Transform*> made = answers->transform().children();
    ASSERT_EQ(made.size(), 2u);
    Tap(made[1]->gameObject());
    EXPECT_EQ(HudChild("QuestionWindow/Panel/Picture/Image")->GetComponent<engine::Image>()->sprite,
              "sprites/icons/tool_wrench.png");
    TapHud("QuestionWindow/Panel/Confirm");
    testing_support::StepSeconds(world, 2.1);
    EXPECT_EQ(Logged("CorrectAnswer").size(), 1u);
    EXPECT_FALSE(mover->IsBusy());
    testing_support::StepSeconds(world, 1.5);
    box->OnDialogeBoxClicked();  // past the "right answer" line: the robot carries out its mission
    testing_support::StepSeconds(world, 2);
    EXPECT_TRUE(quests->playerQuests.IsDone(Quest("AskTool")));
    EXPECT_TRUE(robot->finished);
    EXPECT_EQ(Logged("WrongAnswer").size(), 1u);
}

// The hint of ScanWaterArea opens once DeliverSeeds is done: the rover waves at its point and the
// markers show; pressing points at the area; completing ScanWaterArea ends the hint.
TEST_F(InteractiveTest, ARoverCharacterWavesWhileItsHintIsOpenPointsWhenPressedAndStopsWithTheMission) {
    AddAssets(
        R"({"type":"QuestSO","id":"HintScan","questID":17,"level":2,"questTitle":"quest_rover_hint1_title","questType":7,"requiredQuest":{"asset":"ScanWaterArea"}})");
    quests->playerQuests.AddDoneQuest(Quest("DeliverSeeds"));
    MakePlanet();
    world.BeginBatch();
    engine::GameObject* roverObject = world.CreateGameObject("Rover");
    auto* rover = roverObject->AddComponent<NotingRover>();
    engine::GameObject* wavePoint = world.CreateGameObject("WavePoint");
    wavePoint->transform().SetPosition({6, 0, 9});
    world.EndBatch();
    auto* robot = MakeInteractive<Interactive_Robot>("RoverRobot");
    robot->transform().SetParent(&roverObject->transform(), true);
    world.BeginBatch();
    engine::GameObject* markers = world.CreateGameObject("Canvas-Object");
    markers->transform().SetParent(&robot->transform(), false);
    markers->SetActive(false);
    world.EndBatch();
    robot->interactionType = Gameplay::InteractionType::Quest;
    robot->quests.emplace_back(std::string("HintScan"));
    robot->wavePoints.emplace_back(wavePoint);
    Frames(3);
    EXPECT_EQ(robot->quest, &Quest("HintScan"));
    ASSERT_EQ(rover->waves.size(), 1u);
    EXPECT_EQ(rover->waves[0], engine::Vector3(6, 0, 9));
    EXPECT_TRUE(markers->activeSelf());

    ASSERT_TRUE(InteractButtonShown());
    TapHud("Controls/InteractButton");
    EXPECT_EQ(rover->pointings, 1);
    EXPECT_EQ(Logged("RoverHint").size(), 1u);

    quests->CompletedQuest(Quest("ScanWaterArea"), nullptr);
    EXPECT_EQ(rover->completions, 1);
    EXPECT_FALSE(markers->activeSelf());
    EXPECT_FALSE(robot->GetComponent<engine::BoxCollider>()->enabled);
}

// With the right answer first, confirming at once is right: the choice starts at the first answer.
TEST_F(InteractiveTest, ConfirmingAtOnceIsRightWhenTheFirstAnswerIs) {
    AddAssets(R"([{"type":"QuestionSO","id":"FirstRight","questID":20,"questionTitle":"question_choose_correct_tool2",
      "answers":[{"sprite":"sprites/icons/tool_hammer.png","itemName":"hammer"},{"sprite":"sprites/icons/tool_magnet.png","itemName":"magnet"}],
      "correctAnswerIndex":0,"correctDialog":{"conversations":[{"isCharacter":true,"sentance":"question_correct_answer"}]},
      "wrongDialog":{"conversations":[{"isCharacter":true,"sentance":"question_wrong_try_again","isYNQuestion":true}]}},
     {"type":"QuestSO","id":"AskHammer","questID":20,"level":3,"questTitle":"quest_choose_correct_tool2_title","questType":5,
      "requiredQuest":{"asset":"SearchAir"},"question":{"asset":"FirstRight"}}])");
    MakePlanet();
    auto* robot = MakeInteractive<Interactive_Robot>("HelperRobot");
    robot->interactionType = Gameplay::InteractionType::Quest;
    robot->quests.emplace_back(std::string("AskHammer"));
    Frames(1);
    robot->ShowQuestion();
    testing_support::StepSeconds(world, 1);
    TapHud("QuestionWindow/Panel/Confirm");
    testing_support::StepSeconds(world, 2.1);
    EXPECT_EQ(Logged("CorrectAnswer").size(), 1u);
    EXPECT_TRUE(Logged("WrongAnswer").empty());
}

}  // namespace
}  // namespace avatar_tests
