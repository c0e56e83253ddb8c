// Stations: repairing a broken one, building on a site, carrying a delivery from one station to
// another, the search snapshot, and the base's door. The robot walks into each station's
// trigger volume and works the HUD's interact button and the dialogue's answers.
#include <gtest/gtest.h>

#include <string>

#include "AvatarRig.h"
#include "dialogue/DialogueSystem.h"
#include "engine/data/Json.h"
#include "engine/data/Prefabs.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "gameplay/Interactive_Station.h"
#include "gameplay/PinPuzzleController.h"
#include "gameplay/PlacebleObject.h"
#include "gameplay/PlayerMover.h"
#include "missions/QuestSO.h"

namespace avatar_tests {
namespace {

using engine::Vector3;
using Gameplay::Interactive_Station;
using Gameplay::StationStatus;
using Managers::ActionType;
using Managers::StationType;

// The station missions this test adds to the rig's story (not in its catalogue); "Seeds" is the
// rig's DeliverSeeds with its way from the base to the greenhouse.
constexpr const char* kStationMissions = R"([
 {"type":"QuestSO","id":"FixWaterStation","questID":22,"level":3,"questType":3,"questTextKey":"quest_fix_water_station_text",
  "requiredQuest":{"asset":"BuildAirStation"},"requiredItems":{"list":[{"key":{"asset":"Hammer"},"value":1}]},
  "questArea":"prefabs/test/Smoke"},
 {"type":"QuestSO","id":"DeliverWaterToGreenhouse","questID":14,"level":1,"questType":6,"deliveryFrom":4,"deliveryDestination":3,
  "requiredQuest":{"asset":"DeliverSeeds"}},
 {"type":"QuestSO","id":"Seeds","questID":13,"level":1,"questType":6,"deliveryFrom":1,"deliveryDestination":3,
  "requiredQuest":{"asset":"BuildWaterStation"}},
 {"type":"QuestSO","id":"FixGreenHouse","questID":11,"level":1,"questType":3,"requiredQuest":{"asset":"DeliverWaterToGreenhouse"},
  "questArea":"prefabs/test/Smoke"},
 {"type":"QuestSO","id":"Box","questID":28,"level":5,"questType":6,"deliveryFrom":6,"deliveryDestination":1,
  "requiredQuest":{"asset":"DeliverAirToGreenhouse"}}
])";

// A station at a place, with its trigger volume, quest marker and a yes/no line whose yes works.
std::string StationPrefab(const std::string& name, StationType type, const std::string& quests, Vector3 at, bool touchable,
                          const std::string& carried = "") {
    // Doubled braces come out as single JSON braces. Argument 0 is used twice, as the object's
    // name and as the target of the yes answer, so the answer calls DoAction on this very station.
    // The box has side 3 and its centre 1.5 up, so it stands on the ground and reaches 1.5 to each
    // side: a station at z 10 covers z 8.5 to 11.5.
    return fmt::format(
        R"({{"name":"{0}","transform":{{"position":{{"x":{1},"y":0,"z":{2}}}}},"components":[
 {{"type":"BoxCollider","isTrigger":true,"enabled":{3},"size":{{"x":3,"y":3,"z":3}},"center":{{"x":0,"y":1.5,"z":0}}}},
 {{"type":"Interactive_Station","interactionType":1,"actionType":0,"stationType":{4},"quests":[{5}],
   "deliveryObjectPrefab":"{6}","mainDialogue":{{"conversations":[{{"sentance":"station_hello","answerYes":[
    {{"object":"{0}","component":"Interactive_Station","method":"DoAction"}}]}}]}}}}],
 "children":[{{"name":"Canvas-Object","active":false}}]}})",
        name, at.x, at.z, touchable ? "true" : "false", int(type), quests, carried);
}

// The tests share one order: record the done missions, make the planet, create the stations, then
// step a frame so that each station can settle on its mission, marker and action. After that the
// robot is moved into a trigger and the HUD is tapped, and the results are read from the station,
// the game manager and the player's quests.
class StationTest : public AvatarRig {
protected:
    void SetUp() override {
        AvatarRig::SetUp();
        AddAssets(kStationMissions);
        const auto folder = assetsFolder.Path() / "prefabs/test";
        // Smoke is the questArea of the repair missions above, and WaterCan is what the delivering
        // stations put in the robot's hand; both need no more than a name to be found and counted.
        mission_tests::WriteText(folder / "Smoke.json", R"({"name":"Smoke"})");
        mission_tests::WriteText(folder / "WaterCan.json", R"({"name":"WaterCan"})");
        // Prefabs are cached by the engine, so the cache is dropped to have the files just written
        // read from disk.
        engine::Prefabs::ClearCache();
    }

    const Missions::QuestSO& Quest(const std::string& id) { return *assets.Get<Missions::QuestSO>(id); }
    // Puts the story at a chosen point without playing it. The list has to reach the requiredQuest
    // of the mission under test: FixWaterStation, for example, is offered because BuildAirStation
    // is in the list.
    void Done(std::initializer_list<const char*> ids) {
        for (const char* id : ids) quests->playerQuests.AddDoneQuest(Quest(id));
    }
    // Writes a prefab file and instantiates it. The quests argument is pasted between the brackets
    // of a JSON array, so it is one or more asset objects separated by commas, without brackets of
    // its own. Reusing a name overwrites the earlier file, and the object made carries the name
    // with "(Clone)" after it.
    Interactive_Station* Station(const std::string& name, StationType type, const std::string& quests, Vector3 at,
                                 bool touchable = true, const std::string& carried = "") {
        const auto file = assetsFolder.Path() / "prefabs/test" / (name + ".json");
        mission_tests::WriteText(file, StationPrefab(name, type, quests, at, touchable, carried));
        // Needed on every call, because a test may write a second prefab under a name that was
        // already loaded.
        engine::Prefabs::ClearCache();
        return engine::Instantiate("prefabs/test/" + name)->GetComponent<Interactive_Station>();
    }
    // One hammer is exactly what FixWaterStation's requiredItems ask for.
    void GiveHammer() { inventory->playerToolsInventory.AddItem(assets.Get<Inventory::InventoryItem>("Hammer")->data, 1, false); }

    // The robot drives up to a station (its volume reports the robot) and the button shows.
    void WalkTo(const Interactive_Station& station) {
        // Starts outside the trigger and then steps inside, so that an entry is reported even if
        // the robot already stood there. For a station at z 10 the robot goes to z 6 and then to
        // 9.5, while the volume begins at 8.5. The frames after each move give the physics time to
        // notice it.
        player->transform().SetPosition(station.transform().position() + Vector3(0, 0, -4));
        Frames(2);
        player->transform().SetPosition(station.transform().position() + Vector3(0, 0, -0.5f));
        Frames(2);
    }
    void WalkAway() {
        // Far behind the stations, which the tests place at z 10, so the robot is out of every
        // volume and the next WalkTo counts as a new arrival.
        player->transform().SetPosition({0, 0, -40});
        Frames(2);
    }
    void Tap(std::string_view path) {
        // The touch and the lift fall in separate frames, so the button sees a whole press. The
        // path is resolved to a screen position, so the tap goes through the UI and not straight
        // to a handler.
        touch.TouchAt(3, ScreenCentre(path));
        Frames(1);
        touch.Lift(3);
        Frames(1);
    }
    bool ButtonShown() { return hud->interactButton->gameObject().activeSelf(); }
    std::string ButtonIcon() { return hud->interactButton->gameObject().GetComponent<engine::Image>()->sprite; }
    // Dereferences the sprite lookup, so it is meant for actions that have an icon.
    std::string Icon(ActionType type) { return *hud->actionsSprites->GetSprite(type); }
    Dialogues::DialogueSystem& Box() { return *hud->GetDialogueSystem(); }
    // A station counts as marked when its marker shows and its trigger is enabled. A false result
    // therefore means that at least one of the two is off, not necessarily both.
    bool Marked(const Interactive_Station& station) {
        return station.transform().Find("Canvas-Object")->gameObject().activeSelf() &&
               station.GetComponent<engine::Collider>()->enabled;
    }
};

TEST_F(StationTest, ABrokenStationIsFixedWithItsToolsThroughTheRepairQuestion) {
    Done({"SearchColony", "DigGreenhouse", "BuildGreenhouse", "ChooseCorrectTool", "BuildChargeStation1", "SearchWater",
          "BuildWaterStation", "DeliverSeeds", "ScanWaterArea", "BuildChargeStation2", "SearchAir", "ChooseCorrectTool2",
          "BuildAirStation"});
    MakePlanet();
    // Created with its trigger disabled and its marker hidden, so finding both on after one frame
    // shows that the station switched them itself.
    Interactive_Station* water = Station("WaterStation", StationType::Water, R"({"asset":"FixWaterStation"})", {0, 0, 10}, false);
    Frames(1);
    // The station that broke when the air station stood: smoke, the marker, the Fix offer.
    EXPECT_EQ(water->status, StationStatus::Broken);
    EXPECT_EQ(water->actionType, ActionType::Fix);
    EXPECT_TRUE(Marked(*water));
    ASSERT_TRUE(water->smoke);
    EXPECT_EQ(water->smoke->transform().parent(), &water->transform());
    // The station is also reachable through the game manager by its type, which is how other code
    // can find it without a reference.
    EXPECT_EQ(Managers::GameManager::instance->GetInteractive(StationType::Water), water);

    // Without the hammer the press opens the missions window on the repair; the line says what it needs.
    WalkTo(*water);
    // Asserted because the tap below would otherwise land where no button is shown.
    ASSERT_TRUE(ButtonShown());
    EXPECT_EQ(ButtonIcon(), Icon(ActionType::Fix));
    Tap("Controls/InteractButton");
    EXPECT_TRUE(HudChild("MissionsWindow")->GetComponent<UI::Window>()->startedShowing());
    EXPECT_FALSE(Box().isConversating());
    // The station has replaced the prefab's "station_hello" with the mission's text key, and with
    // the tool lacking the line is no longer a question, so there is no yes that could start the
    // repair.
    EXPECT_EQ(water->mainDialogue.conversations[0].sentance, "quest_fix_water_station_text");
    EXPECT_FALSE(water->mainDialogue.conversations[0].isYNQuestion);
    // Closed before going on, since the second half of the test taps the HUD again.
    hud->ShowMissions(false);
    WalkAway();

    // With it, the press asks "fix_station" (the key: the box looks the text up); yes repairs.
    GiveHammer();
    WalkTo(*water);
    Tap("Controls/InteractButton");
    // Sixty frames are one second, time for the dialogue box to open before its state is read.
    Frames(60);
    ASSERT_TRUE(Box().isConversating());
    EXPECT_EQ(Box().currentDialogue.conversations[0].sentance, "fix_station");
    EXPECT_TRUE(Box().currentDialogue.conversations[0].isYNQuestion);
    Tap("Dialogue/Answers/Yes");
    Frames(30);

    // Half a second after the yes the repair is still running: the robot is busy and the marker is
    // already gone, so the station cannot be pressed again, but the mission is not yet done.
    EXPECT_TRUE(mover->IsBusy());
    EXPECT_FALSE(Marked(*water));
    EXPECT_FALSE(quests->playerQuests.IsDone(Quest("FixWaterStation")));
    // With the half second already stepped, this makes about 3.6 seconds since the yes, enough for
    // the repair to end.
    testing_support::StepSeconds(world, 3.1);
    EXPECT_TRUE(quests->playerQuests.IsDone(Quest("FixWaterStation")));
    EXPECT_EQ(water->status, StationStatus::Working);
    // Set because this station's list holds no mission beyond the repair; a station with more to
    // do moves on to its next one instead.
    EXPECT_TRUE(water->finished);
    EXPECT_FALSE(water->smoke);
    EXPECT_FALSE(mover->IsBusy());
    ASSERT_NE(mover->animator(), nullptr);
    // The work must also reset the pose, or the robot would go on hammering after it is free to
    // move.
    EXPECT_FALSE(mover->animator()->GetBool("isHammering"));
}

// The locked box hands its box over only once the planet HUD's pin puzzle is solved and the box opened.
TEST_F(StationTest, TheLockedBoxIsCarriedToTheBaseOnceItsPuzzleIsSolved) {
    // The list ends with DeliverAirToGreenhouse, the mission that Box requires.
    Done({"SearchColony", "DigGreenhouse", "BuildGreenhouse", "ChooseCorrectTool", "BuildChargeStation1", "SearchWater",
          "BuildWaterStation", "DeliverSeeds", "ScanWaterArea", "BuildChargeStation2", "SearchAir", "ChooseCorrectTool2",
          "BuildAirStation", "DonateMarvoltites", "BuildChargeStation3", "DeliverAirToBase", "DeliverAirToGreenhouse"});
    MakePlanet();
    Interactive_Station* box =
        Station("LockedBox", StationType::LockedBox, R"({"asset":"Box"})", {0, 0, 10}, false, "prefabs/test/WaterCan");
    // Both ends list the same mission, and both start untouchable. The base gets its marker later,
    // once the box is being carried.
    Interactive_Station* base = Station("Base", StationType::Base, R"({"asset":"Box"})", {20, 0, 10}, false);
    Frames(1);
    WalkTo(*box);
    Tap("Controls/InteractButton");
    Gameplay::PinPuzzleController* puzzle = hud->puzzleWindow.Get();
    // The first press opens the puzzle instead of handing over the box, so the delivery has not
    // begun at this point.
    ASSERT_TRUE(puzzle->startedShowing());
    EXPECT_FALSE(player->isCarrying);  // locked: nothing to carry yet
    // Seven moves solve the puzzle. Each is tapped on its arrow and followed by 0.3 seconds, so
    // that one move has played out before the next is made.
    for (char c : std::string("LLUUURU")) {
        Tap(c == 'L'   ? "PinPuzzleWindow/Panel/Arrows/Left"
            : c == 'R' ? "PinPuzzleWindow/Panel/Arrows/Right"
                       : "PinPuzzleWindow/Panel/Arrows/Up");
        testing_support::StepSeconds(world, 0.3);
    }
    // Solving is not enough by itself: the box is handed over after the Open button is tapped and
    // its 1.6 seconds have been stepped.
    ASSERT_TRUE(puzzle->finished);
    Tap("PinPuzzleWindow/Panel/Open");
    testing_support::StepSeconds(world, 1.6);
    Managers::GameManager& game = *Managers::GameManager::instance;
    EXPECT_TRUE(player->isCarrying);
    EXPECT_TRUE(game.IsDeliverMission());
    EXPECT_EQ(game.currentQuest, &Quest("Box"));
    EXPECT_TRUE(Marked(*base));
    WalkAway();

    WalkTo(*base);
    Tap("Controls/InteractButton");
    testing_support::StepSeconds(world, 1.1);
    EXPECT_TRUE(quests->playerQuests.IsDone(Quest("Box")));
    EXPECT_FALSE(player->isCarrying);
}

// Follows one delivery through its stages: offered at the source, carried, put down at the
// destination and then completed, with the destination's next mission taking over.
TEST_F(StationTest, ADeliveryIsCarriedFromItsSourceAndPutDownAtItsDestination) {
    Done({"SearchColony", "DigGreenhouse", "BuildGreenhouse", "ChooseCorrectTool", "BuildChargeStation1", "SearchWater",
          "BuildWaterStation", "DeliverSeeds"});
    MakePlanet();
    Interactive_Station* water = Station("WaterStation", StationType::Water, R"({"asset":"DeliverWaterToGreenhouse"})",
                                         {0, 0, 10}, false, "prefabs/test/WaterCan");
    Interactive_Station* greenhouse =
        Station("Greenhouse", StationType::Greenhouse, R"({"asset":"DeliverWaterToGreenhouse"},{"asset":"FixGreenHouse"})",
                {20, 0, 10}, false);
    Frames(1);
    // The source offers the delivery; the destination is not touchable yet.
    EXPECT_TRUE(Marked(*water));
    EXPECT_EQ(water->actionType, ActionType::Collect);
    // Listing the delivery does not make the greenhouse touchable; it is the delivery's end and
    // has to wait until something is on its way.
    EXPECT_FALSE(Marked(*greenhouse));

    WalkTo(*water);
    Tap("Controls/InteractButton");
    Managers::GameManager& game = *Managers::GameManager::instance;
    // Collecting asks no question, so the delivery is under way right after the tap, without
    // waiting for a dialogue.
    EXPECT_TRUE(game.IsDeliverMission());
    EXPECT_EQ(game.currentQuest, &Quest("DeliverWaterToGreenhouse"));
    EXPECT_TRUE(player->isCarrying);
    EXPECT_EQ(player->GetCarryPoint()->children().size(), 1u);
    // The robot still stands at the source, but with its hands full the button there turns from
    // Collect to Busy.
    EXPECT_EQ(ButtonIcon(), Icon(ActionType::Busy));
    EXPECT_TRUE(Marked(*greenhouse));
    WalkAway();

    // At the destination the Place button replaces Busy; the flag clears as the box goes down.
    WalkTo(*greenhouse);
    EXPECT_EQ(ButtonIcon(), Icon(ActionType::Place));
    Tap("Controls/InteractButton");
    // Putting down happens in two stages. The press clears the delivery flag at once, while
    // currentQuest stays set and the mission stays open until the box is down, about a second
    // later. Code that reads the flag alone would take the delivery for finished too early.
    EXPECT_FALSE(game.IsDeliverMission());
    EXPECT_EQ(game.currentQuest, &Quest("DeliverWaterToGreenhouse"));
    EXPECT_FALSE(quests->playerQuests.IsDone(Quest("DeliverWaterToGreenhouse")));
    testing_support::StepSeconds(world, 1.1);
    EXPECT_TRUE(quests->playerQuests.IsDone(Quest("DeliverWaterToGreenhouse")));
    EXPECT_EQ(game.currentQuest, nullptr);
    EXPECT_FALSE(player->isCarrying);
    // The carried object has to leave the hand as well; the flag alone would not show a box left
    // behind.
    EXPECT_TRUE(player->GetCarryPoint()->children().empty());
    // The water delivered, the greenhouse breaks: its repair is next.
    EXPECT_EQ(greenhouse->quest, &Quest("FixGreenHouse"));
    // FixGreenHouse requires the delivery that has just been completed, so the second mission in
    // the greenhouse's list becomes due without the station being made again.
    EXPECT_EQ(greenhouse->status, StationStatus::Broken);
    EXPECT_EQ(greenhouse->actionType, ActionType::Fix);
    EXPECT_TRUE(greenhouse->smoke);
    EXPECT_TRUE(Marked(*greenhouse));
}

TEST_F(StationTest, TheSeedsCarriedFromTheBaseArePlantedInTheGreenhouse) {
    Done({"SearchColony", "DigGreenhouse", "BuildGreenhouse", "ChooseCorrectTool", "BuildChargeStation1", "SearchWater",
          "BuildWaterStation"});
    Managers::GameManager& game = *Managers::GameManager::instance;
    // Started before MakePlanet, so the robot comes into the scene with the delivery already in
    // progress, as if it had set out from the base.
    game.GoToMission(&Quest("Seeds"));  // the missions window's "get_seeds"
    game.StopAllRoutines();             // stay in this scene
    MakePlanet();
    Interactive_Station* greenhouse = Station("Greenhouse", StationType::Greenhouse,
                                              R"({"asset":"Seeds"},{"asset":"DeliverWaterToGreenhouse"})", {0, 0, 10}, false);
    Frames(1);
    // The robot arrives with the seed box; the greenhouse waits for it.
    ASSERT_TRUE(player->isCarrying);
    // The destination marks itself in its first frame because the delivery was running before it
    // was created; no collecting event reaches it here.
    EXPECT_TRUE(Marked(*greenhouse));
    WalkTo(*greenhouse);
    EXPECT_EQ(ButtonIcon(), Icon(ActionType::Place));
    Tap("Controls/InteractButton");
    EXPECT_FALSE(game.IsDeliverMission());
    testing_support::StepSeconds(world, 1.1);
    EXPECT_TRUE(quests->playerQuests.IsDone(Quest("Seeds")));
    EXPECT_FALSE(player->isCarrying);
    EXPECT_TRUE(player->GetCarryPoint()->children().empty());
    // The next mission is the water delivery, which starts elsewhere. The greenhouse takes it as
    // its own but stays unmarked until the water is being carried.
    EXPECT_FALSE(Marked(*greenhouse));
    EXPECT_EQ(greenhouse->quest, &Quest("DeliverWaterToGreenhouse"));
}

// The water station is where this delivery starts, not where it ends, so a second press there must
// neither complete the mission nor hand out another can.
TEST_F(StationTest, PressingAStationThatIsNotTheDeliverysEndOnlyTalks) {
    Done({"SearchColony", "DigGreenhouse", "BuildGreenhouse", "ChooseCorrectTool", "BuildChargeStation1", "SearchWater",
          "BuildWaterStation", "DeliverSeeds"});
    MakePlanet();
    Interactive_Station* water = Station("WaterStation", StationType::Water, R"({"asset":"DeliverWaterToGreenhouse"})",
                                         {0, 0, 10}, false, "prefabs/test/WaterCan");
    Frames(1);
    WalkTo(*water);
    Tap("Controls/InteractButton");
    ASSERT_TRUE(Managers::GameManager::instance->IsDeliverMission());
    water->OnBubbleClicked();  // the HUD shows the delivery's Busy button; the station's own press
    Frames(30);
    EXPECT_TRUE(Box().isConversating());
    // The prefab's own line is spoken, since this mission brings no text key to replace it.
    EXPECT_EQ(Box().currentDialogue.conversations[0].sentance, "station_hello");
    EXPECT_TRUE(Managers::GameManager::instance->IsDeliverMission());
    EXPECT_EQ(player->GetCarryPoint()->children().size(), 1u);  // no second box
}

TEST_F(StationTest, ABuildingSiteBuildsItsStationAndGoes) {
    Done({"SearchColony", "DigGreenhouse", "BuildGreenhouse", "ChooseCorrectTool"});
    // Puts the game in a build mission before the planet exists. Without this call the site's
    // press would open the missions window, as the test after this one shows.
    Managers::GameManager::instance->GoToMission(&Quest("BuildChargeStation1"));
    Managers::GameManager::instance->StopAllRoutines();  // stay in this scene
    MakePlanet();
    Interactive_Station* site = Station("Site", StationType::None, R"({"asset":"BuildChargeStation1"})", {0, 0, 10});
    // Set before the first frame, so the station settles on its mission with this action already
    // in place.
    site->actionType = ActionType::Place;  // as the sites are authored: Place replaces the build's Busy
    Frames(1);
    WalkTo(*site);
    EXPECT_EQ(ButtonIcon(), Icon(ActionType::Place));
    Tap("Controls/InteractButton");
    Frames(60);
    ASSERT_TRUE(Box().isConversating());
    EXPECT_TRUE(Box().currentDialogue.conversations[0].isYNQuestion);
    Tap("Dialogue/Answers/Yes");
    // The building work takes longer than a repair: 5.2 seconds are stepped here, where the
    // repairs are given little more than three.
    testing_support::StepSeconds(world, 5.2);
    EXPECT_TRUE(quests->playerQuests.IsDone(Quest("BuildChargeStation1")));
    engine::GameObject* built = world.Find("BuildChargeStation1Object(Clone)");
    ASSERT_NE(built, nullptr);
    // The station appears exactly where the site stood, and the site itself is removed, so the two
    // do not share the place.
    EXPECT_EQ(built->transform().position(), Vector3(0, 0, 10));
    EXPECT_EQ(world.Find("Site(Clone)"), nullptr);
    EXPECT_FALSE(Managers::GameManager::instance->IsBuildMission());
}

// The story and the site are those of the building test, but no mission was started with
// GoToMission. The press therefore leads to the missions window, and the yes/no question is not
// asked.
TEST_F(StationTest, WithoutItsMaterialsOrOutsideABuildTheSiteOpensTheMissionsWindow) {
    Done({"SearchColony", "DigGreenhouse", "BuildGreenhouse", "ChooseCorrectTool"});
    MakePlanet();
    Interactive_Station* site = Station("Site", StationType::None, R"({"asset":"BuildChargeStation1"})", {0, 0, 10});
    Frames(1);
    WalkTo(*site);
    Tap("Controls/InteractButton");
    EXPECT_TRUE(HudChild("MissionsWindow")->GetComponent<UI::Window>()->startedShowing());
    EXPECT_FALSE(Box().isConversating());
}

TEST_F(StationTest, TheBaseStationSendsTheRobotHomeExceptAtTheEndOfItsDeliveries) {
    // The robot is sent home with no mission or with a build, but not while it is on a mission
    // that ends at the base. The station made below lists DeliverAirToBase alone, so the LockedBox
    // row shows that the current mission decides, not the station's own list.
    const struct {
        const char* current;
        bool home;
    } cases[] = {{nullptr, true}, {"BuildChargeStation1", true}, {"DeliverAirToBase", false}, {"LockedBox", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current ? c.current : "no mission");
        Managers::GameManager& game = *Managers::GameManager::instance;
        // Clears the mission of the row before, so that each case starts from none; the first row
        // stays that way.
        game.ResestCurrentQuest();
        if (c.current) game.GoToMission(&Quest(c.current));
        game.StopAllRoutines();
        // The planet is made once, in the first pass, and the later rows reuse it.
        if (!hud) MakePlanet();
        Interactive_Station* base = Station("Base", StationType::Base, R"({"asset":"DeliverAirToBase"})", {0, 0, 10});
        Frames(1);
        // The log keeps growing over the rows, so each row compares with the count taken just
        // before its own press.
        const size_t before = Logged("ReturnToBase").size();
        base->OnBubbleClicked();
        EXPECT_EQ(Logged("ReturnToBase").size(), before + (c.home ? 1 : 0));
        // The trip home may have been started by the press; it is stopped here so that it does not
        // run on into the next row's frames.
        game.StopAllRoutines();
        // Removed, with a frame for the removal to take effect, so that the next row's base is the
        // one standing there.
        engine::Destroy(&base->gameObject());
        Frames(1);
    }
}

TEST_F(StationTest, TheSnapshotCompletesTheSearchAndTheNextMissionSpeaksByItsKey) {
    Done({"SearchColony", "DigGreenhouse", "BuildGreenhouse", "ChooseCorrectTool", "BuildChargeStation1"});
    MakePlanet();
    Interactive_Station* station = Station("Spring", StationType::None, R"({"asset":"SearchWater"})", {0, 0, 10});
    Frames(1);
    // The test sets no action itself: Camera follows from the search mission that the station
    // offers.
    EXPECT_EQ(station->actionType, ActionType::Camera);
    WalkTo(*station);
    Tap("Controls/InteractButton");
    testing_support::StepSeconds(world, 1.6);
    ASSERT_TRUE(quests->playerQuests.IsDone(Quest("SearchWater")));
    // The story's next mission is offered here, its line the mission's text key.
    EXPECT_EQ(station->quest, &Quest("BuildWaterStation"));
    // BuildWaterStation is not in this station's list. It is taken over when the search completes,
    // and the action changes with it.
    EXPECT_EQ(station->actionType, ActionType::Place);
    // Handed over directly. BuildAirStation, which this repair requires, is not done here, so the
    // call takes the mission it is given without waiting for its requirement.
    station->SetNewQuest(&Quest("FixWaterStation"));
    EXPECT_EQ(station->mainDialogue.conversations[0].sentance, "quest_fix_water_station_text");
    EXPECT_EQ(station->actionType, ActionType::Fix);
}

TEST_F(StationTest, TheGreenhouseSiteStartsTheDigAndCancellingOffersItAgain) {
    // The area is authored as a prefab whose Bounds child gives the size through its scale, here
    // 10 by 10 on the ground around z 10.
    mission_tests::WriteText(assetsFolder.Path() / "prefabs/test/DigGreenhouseArea.json",
                             R"({"name":"DigGreenhouseArea","transform":{"position":{"x":0,"y":0,"z":10}},
                                 "children":[{"name":"Bounds","transform":{"scale":{"x":10,"y":1,"z":10}}}]})");
    Done({"SearchColony"});
    // The placement object exists before the site is pressed, because the dig works by activating
    // it.
    auto* placement = world.CreateGameObject("PlacebleObject")->AddComponent<Gameplay::PlacebleObject>();
    MakePlanet();
    Interactive_Station* site = Station("GreenhouseSite", StationType::None, R"({"asset":"DigGreenhouse"})", {0, 0, 10});
    site->actionType = ActionType::Dig;
    Frames(1);
    WalkTo(*site);
    EXPECT_EQ(ButtonIcon(), Icon(ActionType::Dig));
    Tap("Controls/InteractButton");
    EXPECT_TRUE(placement->active);
    // Edges are the area's centre plus and minus half the scale: x is 0 - 5 to 0 + 5, and z is 10
    // - 5 to 10 + 5.
    EXPECT_EQ(placement->xEdges, engine::Vector2(-5, 5));
    EXPECT_EQ(placement->zEdges, engine::Vector2(5, 15));
    // Control passes from the robot to the building while the player places it, which is also why
    // the interact button goes away.
    EXPECT_EQ(hud->ControllingObject(), Managers::ControlObject::Building);
    EXPECT_FALSE(ButtonShown());
    // While placing, no object offers itself.
    site->EnableBubble(true);
    EXPECT_FALSE(ButtonShown());
    Tap("SideButtons/YesNoButtons/No");
    EXPECT_FALSE(placement->active);
    // The robot has not moved since the press, so the offer returns without a new entry into the
    // trigger.
    EXPECT_TRUE(ButtonShown());
    EXPECT_EQ(ButtonIcon(), Icon(ActionType::Dig));
    // The offer is the site's again: the dig starts once more.
    Tap("Controls/InteractButton");
    EXPECT_TRUE(placement->active);
}

// The old charge station of the landing zone: searched, then fixed, then charging; a repair
// that comes back again (a repeated mission) stops it charging until it is fixed again.
constexpr const char* kChargeMissions = R"([
 {"type":"QuestSO","id":"SearchCharge","questID":2,"level":0,"questType":2,"requiredQuest":{"asset":"PlantFlag"}},
 {"type":"QuestSO","id":"FixChargeStation","questID":3,"level":0,"questType":3,"requiredQuest":{"asset":"SearchCharge"},
  "questArea":"prefabs/test/Smoke"},
 {"type":"QuestList","id":"ChargeQuestList","quests":[{"asset":"PlantFlag"},{"asset":"SearchCharge"},{"asset":"FixChargeStation"},
  {"asset":"SearchColony"}]},
 {"type":"RepeatedQuestList","id":"RepeatedQuestList","repeatedQuests":[{"quest":{"asset":"FixChargeStation"},"type":1,
  "idCondition":16}]}
])";

TEST_F(StationTest, AChargeStationChargesOnlyOnceFixedAndStopsWhenItsRepairComesBack) {
    AddAssets(kChargeMissions);
    // The story list is swapped before the planet is made, so that the search is followed by the
    // repair; the station lists the search alone and has to find its next mission from this story.
    quests->questList = engine::AssetRef<Missions::QuestList>(std::string("ChargeQuestList"));
    Done({"SearchCharge"});
    MakePlanet();
    const std::string prefab = StationPrefab("OldCharger", StationType::Charge, R"({"asset":"SearchCharge"})", {0, 0, 10}, true);
    // The charging child, tagged and lit, as the shipped stations have it.
    engine::Json file = engine::Json::parse(prefab);
    // The array already holds the quest marker, so the charging child is added beside it.
    file["children"].push_back(
        engine::Json::parse(R"({"name":"ChargeStation","tag":"ChargeStation","children":[{"name":"Indicator"}]})"));
    mission_tests::WriteText(assetsFolder.Path() / "prefabs/test/OldCharger.json", file.dump());
    // The file is written by hand here and not through Station, so the cache has to be cleared
    // here too.
    engine::Prefabs::ClearCache();
    auto* station = engine::Instantiate("prefabs/test/OldCharger")->GetComponent<Interactive_Station>();
    Frames(1);
    // Found by name and kept as references, since the station changes the child's tag and a later
    // search by tag would miss it.
    engine::GameObject& charger = station->transform().Find("ChargeStation")->gameObject();
    engine::GameObject& lamp = charger.transform().Find("Indicator")->gameObject();
    // Searched, not fixed: the repair is offered and the station does not charge.
    EXPECT_EQ(station->quest, &Quest("FixChargeStation"));
    EXPECT_EQ(station->actionType, ActionType::Fix);
    // Charging is switched through the tag: the prefab gives the child "ChargeStation", and the
    // station takes it away while the repair is open. Code that looks for that tag then finds no
    // charger, and the lamp goes off along with it.
    EXPECT_TRUE(charger.CompareTag("Untagged"));
    EXPECT_FALSE(lamp.activeSelf());
    EXPECT_TRUE(station->smoke);

    // The repair needs nothing here: the press asks, yes fixes, and it charges.
    WalkTo(*station);
    Tap("Controls/InteractButton");
    Frames(60);
    Tap("Dialogue/Answers/Yes");
    // The work and its follow-up end within 3.2 seconds of the yes, after which the tag and the
    // lamp come back together.
    testing_support::StepSeconds(world, 3.2);
    ASSERT_TRUE(quests->playerQuests.IsDone(Quest("FixChargeStation")));
    EXPECT_TRUE(charger.CompareTag("ChargeStation"));
    EXPECT_TRUE(lamp.activeSelf());
    EXPECT_FALSE(station->smoke);

    // The repair comes back: no charging until it is fixed again.
    quests->onRepeat.Invoke(Quest("FixChargeStation"));
    // The event is raised directly, and a station that was already finished has to open again:
    // mission, tag, lamp, smoke and marker all return to the broken state.
    EXPECT_FALSE(station->finished);
    EXPECT_EQ(station->quest, &Quest("FixChargeStation"));
    EXPECT_TRUE(charger.CompareTag("Untagged"));
    EXPECT_FALSE(lamp.activeSelf());
    EXPECT_TRUE(station->smoke);
    EXPECT_TRUE(station->transform().Find("Canvas-Object")->gameObject().activeSelf());
}

// Fixed in an earlier outing: the station has nothing to offer and charges from the start.
TEST_F(StationTest, AChargeStationFixedEarlierChargesFromTheStart) {
    AddAssets(kChargeMissions);
    quests->questList = engine::AssetRef<Missions::QuestList>(std::string("ChargeQuestList"));
    // Both missions are done before the planet exists, so the station learns of the repair from
    // the player's record and not from a completion event.
    Done({"SearchCharge", "FixChargeStation"});
    MakePlanet();
    Interactive_Station* station = Station("OldCharger", StationType::Charge, R"({"asset":"SearchCharge"})", {0, 0, 10});
    Frames(1);
    EXPECT_TRUE(station->finished);
    // With the search and the repair behind it, the station has no mission left, so no smoke is
    // made and walking up to it brings no button.
    EXPECT_EQ(station->quest, nullptr);
    EXPECT_FALSE(station->smoke);
    WalkTo(*station);
    EXPECT_FALSE(ButtonShown());
}

}  // namespace
}  // namespace avatar_tests
