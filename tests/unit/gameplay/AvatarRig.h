/*
 * Builds a playable planet in two stages. SetUp fills a temporary assets folder from shipped files
 * and the JSON strings below, loads the catalogue and creates the root managers; MakePlanet, which
 * a test calls when it wants the avatar, then instantiates the player and HUD prefabs and runs one
 * frame. The order inside SetUp matters, because the mission prefabs are generated from the loaded
 * quests and the managers look up their assets as they wake. The accessors for the HUD, body and
 * camera read live objects, so they show the state after the latest frame.
 */
#pragma once
// The game's root (MissionRig) with the shipped player avatar and planet HUD prefabs, a test
// robot body, a touch screen driven by ScriptedInput, and a small catalogue of the planet's
// missions in the story's order. The assets folder is a temporary copy: the shipped prefabs/hud
// and prefabs/player and the icon table, plus the test's own robot, carried boxes and mission
// objects: "<mission>Area" stands at (3 × questID, 0, 20), "<mission>Object" is turned by 90°;
// the items and the player's three containers of the mission rig.
// The flag is planted before every test, so the planet opens without the flag tutorial.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "api/API_Handler.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/data/Assets.h"
#include "engine/data/Prefabs.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/EventSystem.h"
#include <fmt/format.h>

#include "gameplay/PlayerManager.h"
#include "missions/QuestSO.h"
#include "gameplay/PlayerMover.h"
#include "ui/hud/GameCanvasManager.h"
#include "unit/missions/MissionRig.h"

namespace avatar_tests {

namespace fs = std::filesystem;

// A body with the children the avatar relies on, an animator and two painted parts.
inline constexpr std::string_view kRobotBody = R"({"name":"TestRobot","children":[
 {"name":"Robot","components":[{"type":"Animator"}],"children":[
  {"name":"Shell","components":[{"type":"Renderable","paintSlot":1}]},
  {"name":"Trim","components":[{"type":"Renderable","paintSlot":2}]},
  {"name":"Wheel","components":[{"type":"Renderable","color":{"r":0.1,"g":0.1,"b":0.1,"a":1}}]},
  {"name":"CarrySpawnPoint","transform":{"position":{"x":0,"y":1,"z":0.6}}},
  {"name":"FollowPoint","transform":{"position":{"x":0,"y":1.5,"z":0}}},
  {"name":"Gui-Player"}]}]})";

// Each requiredQuest names the mission that comes before, and questID does not follow that order:
// ChooseCorrectTool (12) precedes BuildChargeStation1 (8). The chain also branches, for example
// BuildChargeStation2 leads to both SearchAir and PlaneAnalyze. InfoSource is defined but left out
// of QuestList. The questObject and questArea paths must stay "prefabs/test/" plus the id plus
// "Object" or "Area", since WriteMissionPrefabs derives its file names from the ids. RobotList
// holds the same robot twice, so it has two entries while needing only one body.
inline constexpr std::string_view kAvatarAssets = R"([
 {"type":"RobotSO","id":"TestRobot","Name":"تجربة","body":"prefabs/robots/TestRobot",
  "pickCameraPosition":{"x":0,"y":1.3,"z":3},"primaryMat":{"r":1,"g":0,"b":0,"a":1},"secondaryMat":{"r":0,"g":0,"b":1,"a":1}},
 {"type":"RobotList","id":"RobotList","robots":[{"asset":"TestRobot"},{"asset":"TestRobot"}]},
 {"type":"QuestSO","id":"PlantFlag","questID":1,"level":0,"questTitle":"quest_plant_flag_title","questType":0,"questObject":"prefabs/test/PlantFlagObject","questArea":"prefabs/test/PlantFlagArea"},
 {"type":"QuestSO","id":"SearchColony","questID":4,"level":0,"questTitle":"quest_search_colony_title","questType":2,"requiredQuest":{"asset":"PlantFlag"},"questArea":"prefabs/test/SearchColonyArea"},
 {"type":"QuestSO","id":"DigGreenhouse","questID":6,"level":0,"questTitle":"quest_dig_greenhouse_title","questType":0,"requiredQuest":{"asset":"SearchColony"},"questObject":"prefabs/test/DigGreenhouseObject","questArea":"prefabs/test/DigGreenhouseArea"},
 {"type":"QuestSO","id":"BuildGreenhouse","questID":7,"level":0,"questTitle":"quest_build_greenhouse_title","questType":1,"requiredQuest":{"asset":"DigGreenhouse"},"questObject":"prefabs/test/BuildGreenhouseObject"},
 {"type":"QuestSO","id":"ChooseCorrectTool","questID":12,"level":1,"questTitle":"quest_choose_correct_tool_title","questType":5,"requiredQuest":{"asset":"BuildGreenhouse"},"questArea":"prefabs/test/ChooseCorrectToolArea"},
 {"type":"QuestSO","id":"BuildChargeStation1","questID":8,"level":1,"questTitle":"quest_build_charge_station1_title","questType":1,"requiredQuest":{"asset":"ChooseCorrectTool"},"questObject":"prefabs/test/BuildChargeStation1Object","questArea":"prefabs/test/BuildChargeStation1Area"},
 {"type":"QuestSO","id":"SearchWater","questID":9,"level":1,"questTitle":"quest_search_water_title","questType":2,"requiredQuest":{"asset":"BuildChargeStation1"},"questArea":"prefabs/test/SearchWaterArea"},
 {"type":"QuestSO","id":"BuildWaterStation","questID":10,"level":1,"questTitle":"quest_build_water_station_title","questType":1,"requiredQuest":{"asset":"SearchWater"},"questObject":"prefabs/test/BuildWaterStationObject","questArea":"prefabs/test/BuildWaterStationArea"},
 {"type":"QuestSO","id":"InfoSource","questID":30,"level":1,"questTitle":"quest_info_source_title","questType":0,"requiredQuest":{"asset":"BuildWaterStation"}},
 {"type":"QuestSO","id":"DeliverSeeds","questID":13,"level":1,"questTitle":"quest_deliver_seeds_title","questType":6,"requiredQuest":{"asset":"BuildWaterStation"}},
 {"type":"QuestSO","id":"ScanWaterArea","questID":15,"level":2,"questTitle":"quest_scan_water_area_title","questType":2,"requiredQuest":{"asset":"DeliverSeeds"},"questArea":"prefabs/test/ScanWaterAreaArea"},
 {"type":"QuestSO","id":"BuildChargeStation2","questID":16,"level":2,"questTitle":"quest_build_charge_station2_title","questType":1,"requiredQuest":{"asset":"ScanWaterArea"},"questObject":"prefabs/test/BuildChargeStation2Object","questArea":"prefabs/test/BuildChargeStation2Area"},
 {"type":"QuestSO","id":"SearchAir","questID":21,"level":3,"questTitle":"quest_search_air_title","questType":2,"requiredQuest":{"asset":"BuildChargeStation2"},"questArea":"prefabs/test/SearchAirArea"},
 {"type":"QuestSO","id":"ChooseCorrectTool2","questID":20,"level":3,"questTitle":"quest_choose_correct_tool2_title","questType":5,"requiredQuest":{"asset":"SearchAir"},"questArea":"prefabs/test/ChooseCorrectTool2Area"},
 {"type":"QuestSO","id":"BuildAirStation","questID":24,"level":3,"questTitle":"quest_build_air_station_title","questType":1,"requiredQuest":{"asset":"ChooseCorrectTool2"},"questObject":"prefabs/test/BuildAirStationObject","questArea":"prefabs/test/BuildAirStationArea"},
 {"type":"QuestSO","id":"DonateMarvoltites","questID":29,"level":4,"questTitle":"quest_donate_marvoltites_title","questType":5,"requiredQuest":{"asset":"BuildAirStation"},"questArea":"prefabs/test/DonateMarvoltitesArea"},
 {"type":"QuestSO","id":"BuildChargeStation3","questID":25,"level":4,"questTitle":"quest_build_charge_station3_title","questType":1,"requiredQuest":{"asset":"DonateMarvoltites"},"questObject":"prefabs/test/BuildChargeStation3Object","questArea":"prefabs/test/BuildChargeStation3Area"},
 {"type":"QuestSO","id":"DeliverAirToBase","questID":26,"level":4,"questTitle":"quest_deliver_air_to_base_title","questType":6,"requiredQuest":{"asset":"BuildChargeStation3"}},
 {"type":"QuestSO","id":"DeliverAirToGreenhouse","questID":27,"level":4,"questTitle":"quest_deliver_air_to_greenhouse_title","questType":6,"requiredQuest":{"asset":"DeliverAirToBase"}},
 {"type":"QuestSO","id":"LockedBox","questID":28,"level":5,"questTitle":"quest_locked_box_title","questType":6,"requiredQuest":{"asset":"DeliverAirToGreenhouse"},"questArea":"prefabs/test/LockedBoxArea"},
 {"type":"QuestSO","id":"PlaneAnalyze","questID":18,"level":3,"questTitle":"quest_plane_analyze_title","questType":8,"requiredQuest":{"asset":"BuildChargeStation2"},"questObject":"prefabs/test/PlaneAnalyzeObject"},
 {"type":"QuestSO","id":"VehicleAnalyze","questID":19,"level":4,"questTitle":"quest_vehicle_analyze_title","questType":8,"requiredQuest":{"asset":"BuildAirStation"},"questObject":"prefabs/test/VehicleAnalyzeObject"},
 {"type":"QuestList","id":"QuestList","quests":[{"asset":"PlantFlag"},{"asset":"SearchColony"},{"asset":"DigGreenhouse"},{"asset":"BuildGreenhouse"},{"asset":"ChooseCorrectTool"},{"asset":"BuildChargeStation1"},{"asset":"SearchWater"},{"asset":"BuildWaterStation"},{"asset":"DeliverSeeds"},{"asset":"ScanWaterArea"},{"asset":"BuildChargeStation2"},{"asset":"SearchAir"},{"asset":"ChooseCorrectTool2"},{"asset":"BuildAirStation"},{"asset":"DonateMarvoltites"},{"asset":"BuildChargeStation3"},{"asset":"DeliverAirToBase"},{"asset":"DeliverAirToGreenhouse"},{"asset":"LockedBox"},{"asset":"PlaneAnalyze"},{"asset":"VehicleAnalyze"}]}
])";

// Fixture for tests that need the avatar, the HUD or the missions' places. A derived fixture can
// replace AddRootAssets to bring its own items and containers. A test that touches player, mover
// or hud, or a helper built on them, must call MakePlanet first.
class AvatarRig : public mission_tests::MissionRig {
protected:
    // The base runs first because the world, the rig and the asset store used below come from it.
    // After that files are written, then the folder is put to use, then the managers are made.
    void SetUp() override {
        MissionRig::SetUp();
        const fs::path shipped = MARVOLT_SOURCE_ASSETS;
        const fs::path root = assetsFolder.Path();
        // This also creates "prefabs" itself, which the recursive copies below need: they create
        // their target folder but not its missing parents.
        fs::create_directories(root / "prefabs/robots");
        fs::create_directories(root / "prefabs/missions");
        fs::copy(shipped / "prefabs/hud", root / "prefabs/hud", fs::copy_options::recursive);
        fs::copy(shipped / "prefabs/player", root / "prefabs/player", fs::copy_options::recursive);
        // Must come before WriteMissionPrefabs, which walks the loaded quests and would write
        // nothing for this catalogue if it were not loaded yet.
        AddAssets(kAvatarAssets);
        // The path has to match the "body" entry of the TestRobot record, which leaves out the
        // .json ending.
        mission_tests::WriteText(root / "prefabs/robots/TestRobot.json", kRobotBody);
        // The carried boxes are bare named objects: enough to be instantiated and found by name,
        // with nothing to draw.
        mission_tests::WriteText(root / "prefabs/missions/ToolsBox.json", R"({"name":"ToolsBox"})");
        mission_tests::WriteText(root / "prefabs/missions/SeedBox.json", R"({"name":"SeedBox"})");
        WriteMissionPrefabs(root / "prefabs/test");
        // Prefab paths such as "prefabs/player/Player" are to be resolved in the temporary folder
        // from here on, so the files are all written before this call.
        rig.UseAssetsFolder(root);
        // The icon table is read straight from the shipped folder and loaded as text; it needs no
        // copy among the files above.
        AddAssets(mission_tests::ReadText(shipped / "data/hud/ActionsSprites.json"));
        events = std::make_unique<engine::EventSystem>(world);
        // Passed by address, so the game reads the same object a test scripts through touch.
        engine::InputSystem::Of(world).SetProvider(&touch);
        // Logged reads its entries through API_Handler::instance, so the handler has to exist
        // before game code queues an action.
        world.CreateGameObject("API")->AddComponent<Api::API_Handler>();
        // A virtual call placed just before MakeRoot, so that a derived fixture's assets are there
        // in time for the managers.
        AddRootAssets();
        // The flag mission can only be marked done once the root exists, and it is marked here
        // rather than in MakePlanet so that the planet finds it done from its first frame.
        MakeRoot();
        // The game manager finds the robots under their shipped id "RobotList" by itself.
        quests->playerQuests.AddDoneQuest(*assets.Get<Missions::QuestSO>("PlantFlag"));
    }

    // Assets the root's managers must find when they wake: the mission rig's items and the
    // player's three containers, unless a fixture brings its own.
    virtual void AddRootAssets() { AddAssets(mission_tests::kItems); }

    // Spreads the areas along x by id, three units per step: SearchColony (4) stands at x = 12 and
    // ChooseCorrectTool (12) at x = 36. Different ids therefore never share a place, and a test
    // can compute where an area should be.
    static engine::Vector3 AreaPosition(const Missions::QuestSO& quest) { return {3.0f * int(quest.questID), 0, 20}; }

    // Writes two files for every loaded quest, even where the quest names no such prefab:
    // BuildGreenhouse has no questArea but still gets BuildGreenhouseArea.json. Nothing refers to
    // the extra files.
    void WriteMissionPrefabs(const fs::path& folder) {
        fs::create_directories(folder);
        for (const Missions::QuestSO* quest : assets.All<Missions::QuestSO>()) {
            const engine::Vector3 at = AreaPosition(*quest);
            // Doubled braces are how fmt writes a literal brace, so only the single pairs are
            // filled in. Only x is taken from AreaPosition; the y of 0 and z of 20 are written out
            // here and must be changed together with that method.
            mission_tests::WriteText(
                folder / (quest->id + "Area.json"),
                fmt::format(R"({{"name":"{}Area","transform":{{"position":{{"x":{},"y":0,"z":20}}}}}})", quest->id, at.x));
            // The two raw strings are joined into one format string. The quarter turn about y
            // makes a lost or ignored rotation visible, and the Canvas-Object child starts
            // inactive, so it shows only if something switches it on.
            mission_tests::WriteText(folder / (quest->id + "Object.json"),
                                     fmt::format(R"({{"name":"{}Object","transform":{{"rotation":{{"x":0,"y":90,"z":0}}}},)"
                                                 R"("children":[{{"name":"Canvas-Object","active":false}}]}})",
                                                 quest->id));
        }
    }
    // Drops the event system while the world it was built on and the scripted touch still exist.
    // Left to member destruction, touch would go first, as members are destroyed in reverse order
    // of declaration.
    void TearDown() override { events.reset(); }

    // The avatar and the planet HUD as the planet scene has them; one frame runs their Start.
    void MakePlanet() {
        // Player and HUD are created in the same batch. Inside it only their component pointers
        // are collected; nothing is called on them until the batch has ended.
        world.BeginBatch();
        player = engine::Instantiate("prefabs/player/Player")->GetComponent<Gameplay::PlayerManager>();
        // The lookup goes by the base type CanvasManager, so the cast gives null when the prefab
        // carries another kind of canvas manager, and the check below reports that.
        hud = dynamic_cast<Managers::GameCanvasManager*>(
            engine::Instantiate("prefabs/hud/PlanetHUD")->GetComponent<Managers::CanvasManager>());
        world.EndBatch();
        // A fatal assertion leaves only this method, not the calling test. The test would go on
        // with mover still null and no frame run, unless it wraps the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(player, nullptr);
        ASSERT_NE(hud, nullptr);
        mover = player->PlayerMover();
        testing_support::StepFrames(world, 1);
    }

    // The path is relative to the HUD's root object. An unknown path gives null, which lets a test
    // check that a control is absent.
    engine::GameObject* HudChild(std::string_view path) const {
        engine::Transform* found = hud->transform().Find(path);
        return found ? &found->gameObject() : nullptr;
    }
    // The centre of a HUD control in screen pixels (the canvas is 1:1 on the 1920 x 1080 screen).
    engine::Vector2 ScreenCentre(std::string_view path) const {
        // Unlike HudChild this has no answer for a missing control: the path must name an existing
        // object with a RectTransform.
        auto* rect = HudChild(path)->GetComponent<engine::RectTransform>();
        const engine::Rect r = rect->ScreenRect();
        // A rectangle at (100, 50) measuring 200 by 80 gives (200, 90), a point a test can hand to
        // the scripted touch.
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // Asks the mover each time instead of keeping a pointer, so it follows the body the mover has
    // at that moment. Needs MakePlanet.
    engine::Transform& Body() const { return *mover->body(); }
    // Looked up in the world at each call, so a test sees a change of camera without refreshing
    // anything.
    engine::VirtualCamera* LiveCamera() const { return engine::VirtualCamera::LiveOf(world); }

    void Frames(int n) { testing_support::StepFrames(world, n); }

    // The data of every queued action log of a type, oldest first.
    std::vector<std::string> Logged(std::string_view type) const {
        // Copies the matching entries in queue order and leaves the queue as it is, so repeated
        // calls also return earlier entries. With no match the result is empty.
        std::vector<std::string> data;
        for (const Api::LogBulkEntry& entry : Api::API_Handler::instance->QueuedActions())
            if (entry.type == type) data.push_back(entry.data);
        return data;
    }

    // Prefabs are read from here when they are instantiated, so the folder has to last as long as
    // the test does.
    testing_support::TempFolder assetsFolder;
    // A pointer because the event system is created partway through SetUp and destroyed early in
    // TearDown.
    std::unique_ptr<engine::EventSystem> events;
    engine::ScriptedInput touch;
    // This and the two pointers below stay null until MakePlanet. They refer to components of
    // objects in the world and are not deleted here.
    Gameplay::PlayerManager* player = nullptr;
    Gameplay::PlayerMover* mover = nullptr;
    Managers::GameCanvasManager* hud = nullptr;
};

}  // namespace avatar_tests
