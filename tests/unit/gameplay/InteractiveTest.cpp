// The world's interactive objects with the shipped player and planet HUD: rock piles that go
// into the bag and come back, the work times of missions carried out at an object, the
// donation robot's question and the question window's wrong-then-right answers.
#include "InteractiveRig.h"

namespace avatar_tests {
namespace {

using namespace std::chrono_literals;
using InteractiveTest = InteractiveRig;

TEST_F(InteractiveTest, APilePickedUpTwoHoursAgoWithAThreeHourRespawnComesBackAnHourLater) {
    // Holds the clock at one reading, so the age of the record is exactly two hours however long
    // the test takes.
    engine::UtcClock::SetFixed(engine::UtcClock::Now());
    // The record has to be in the save data before the pile starts, because that is when the pile
    // looks for it.
    RecordPickUp(7, 2h);
    MakePlanet();
    Interactive_Collectable* pile = MakePile("GlassPile", 7);
    Frames(2);
    EXPECT_FALSE(PileShown(*pile));
    EXPECT_TRUE(pile->finished);
    EXPECT_FALSE(InteractButtonShown()) << "a picked-up pile offers nothing";

    // Three hours are 10800 seconds and two hours, 7200, have passed, which leaves 3600. After
    // 3590 the pile must still be hidden; 20 more make 3610, and it is back.
    testing_support::StepSeconds(world, 3590, 1.0f);
    EXPECT_FALSE(PileShown(*pile));
    testing_support::StepSeconds(world, 20, 1.0f);
    EXPECT_TRUE(PileShown(*pile));
    EXPECT_FALSE(pile->finished);
}

TEST_F(InteractiveTest, APileThatDoesNotRespawnStaysHiddenAtEveryStartWhileAnOldRespawnIsBack) {
    engine::UtcClock::SetFixed(engine::UtcClock::Now());
    // Thirty days is far beyond the asset's time of 3, so if this pile stays hidden it is because
    // of isReSpawn.
    RecordPickUp(8, 24h * 30);
    RecordPickUp(9, 4h);
    MakePlanet();
    // The piles stand 60 units to either side, so the robot touches neither and only the saved
    // records decide what is shown.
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
    // The icon comes from the pile's action type, which MakePile sets to Break.
    EXPECT_EQ(hud->interactButton->gameObject().GetComponent<engine::Image>()->sprite, "sprites/icons/action_break.png");

    TapHud("Controls/InteractButton");
    EXPECT_FALSE(PileShown(*pile));
    EXPECT_EQ(CollectPopupText(), "+1");
    EXPECT_EQ(inventory->GetItemCount(*assets.Get<Inventory::InventoryItem>("Glass")), 1);
    // Fatal, because the next lines read the first record.
    ASSERT_EQ(Managers::SaveLoad::gameData.collectedItems.size(), 1u);
    EXPECT_EQ(Managers::SaveLoad::gameData.collectedItems[0].collectableID, 5);
    // Equality to the tick is possible only because the clock is fixed.
    EXPECT_EQ(Managers::SaveLoad::gameData.collectedItems[0].GetCompletedAt().UtcTicks(),
              Helpers::DateTime::Now().UtcTicks());
    // The respawn time of 3 is in hours: 3 * 3600 = 10800 seconds.
    EXPECT_TRUE(log.Contains("Wait for seconds: 10800"));

    // Four more units fill the five-unit bag; the next pile stays where it is.
    ASSERT_TRUE(inventory->Collect(*assets.Get<Inventory::CollectableItem>("FullLoad")));
    // Lets the first popup run out, so that the text read later belongs to the second pile.
    testing_support::StepSeconds(world, 3);
    Interactive_Collectable* next = MakePile("GlassPile", 6, {3, 0, 1});
    Frames(3);
    ASSERT_TRUE(InteractButtonShown());
    TapHud("Controls/InteractButton");
    // The refusal comes up in the same popup that otherwise shows the amount. The pile must stay
    // visible and unfinished, so that it can be taken once there is room.
    EXPECT_EQ(CollectPopupText(), Interactive_Collectable::kNoRoomMessage);
    EXPECT_TRUE(PileShown(*next));
    EXPECT_FALSE(next->finished);
    EXPECT_EQ(Managers::SaveLoad::gameData.collectedItems.size(), 1u) << "a refused pile is not recorded";
}

TEST_F(InteractiveTest, NoBubbleIsOfferedWhileABuildingIsPlaced) {
    MakePlanet();
    // Set directly instead of through PlaceObject, so that nothing else about the controls
    // changes.
    hud->controllingObject = Managers::ControlObject::Building;
    Interactive_Collectable* pile = MakePile("GlassPile", 5);
    Frames(3);
    EXPECT_FALSE(InteractButtonShown());

    hud->controllingObject = Managers::ControlObject::Player;
    // The robot was already inside the volume while the offer was held back. The pile is moved
    // away and returned, with frames for each, so that the robot enters it anew and the offer is
    // made.
    pile->transform().SetPosition({80, 0, 0});
    Frames(3);
    pile->transform().SetPosition({3, 0, 0});
    Frames(3);
    EXPECT_TRUE(InteractButtonShown());
}

TEST_F(InteractiveTest, WorkOnAMissionTakesTheTimeOfItsTypeAndHammersForBuildsAndRepairs) {
    MakePlanet();
    // A time of 0 means that the mission is complete when DoAction returns, with no frame stepped.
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
        // The objects stand at x = 33, 63, 93 and 123, so their volumes touch neither each other
        // nor the robot at its start.
        auto* object = MakeInteractive<Interactive>(c.mission, {x += 30, 0, 40});
        object->interactionType = Gameplay::InteractionType::Quest;
        object->quests.emplace_back(std::string(c.mission));
        Frames(1);
        // The mission is given by id and turned into the catalogue's object during the frame
        // above; DoAction relies on it.
        ASSERT_EQ(object->quest, &Quest(c.mission));
        object->DoAction();
        if (c.seconds > 0) {
            EXPECT_EQ(Hammering(), c.hammers);
            // Brackets the work time by a tenth of a second on each side: for 5 seconds the
            // mission is open at 4.9 and done at 5.1.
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
    // Both rounds draw on one balance. No leaves the 100 as it is, and Yes then takes 80 and
    // leaves 20.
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
        // Counted, not asked with IsDone: both rounds complete the same mission, so in the second
        // one IsDone would be true from the start.
        const size_t done = quests->playerQuests.quests.size();
        // Called directly, because the robot stands out of reach and offers no button.
        robot->ShowYNQuestion();
        testing_support::StepSeconds(world, 1);
        TapHud(std::string("MessageWindow/Panel/Buttons/") + c.answer);
        EXPECT_EQ(quests->playerQuests.quests.size(), done + 1);
        EXPECT_EQ(quests->playerQuests.quests.back().questID, Missions::QuestID::DonateMarvoltites);
        EXPECT_EQ(points->GetMarvoltites(), c.marvoltites);
        EXPECT_TRUE(robot->finished);
        // Guards the back() on the next line, which needs at least one entry.
        ASSERT_FALSE(Logged("DonateMarvoltite").empty());
        EXPECT_EQ(Logged("DonateMarvoltite").back(), c.logged);
        testing_support::StepSeconds(world, 3);
    }
    // One entry per round: the refusal is logged as a completed mission just like the donation.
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
    // The avatar is held while the question is open and let go after the right answer.
    EXPECT_TRUE(mover->IsBusy());
    TapHud("QuestionWindow/Panel/Confirm");  // the first answer is chosen from the start: the brush
    testing_support::StepSeconds(world, 2.1);
    ASSERT_EQ(Logged("WrongAnswer").size(), 1u);
    EXPECT_NE(Logged("WrongAnswer")[0].find("\"itemName\":\"brush\""), std::string::npos) << "the question record";
    EXPECT_FALSE(quests->playerQuests.IsDone(Quest("AskTool")));
    testing_support::StepSeconds(world, 1.5);
    // The wrong answer's line is a yes/no question, so the box must be waiting for a reply before
    // one is given.
    ASSERT_TRUE(box->isQuestioned());
    box->Answer(true);  // try again
    testing_support::StepSeconds(world, 1.5);
    EXPECT_EQ(Logged("TryAgain").size(), 1u);

    // The window made its answers afresh; the second is the wrench.
    testing_support::StepSeconds(world, 0.5);
    // Fetched only now, because answers looked up before the retry would belong to the earlier
    // set.
    std::vector<engine::Transform*> made = answers->transform().children();
    ASSERT_EQ(made.size(), 2u);
    // The choice shows in the large picture before it is confirmed.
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
    // Still the one from the first attempt: the right answer adds no wrong one.
    EXPECT_EQ(Logged("WrongAnswer").size(), 1u);
}

}  // namespace
}  // namespace avatar_tests
