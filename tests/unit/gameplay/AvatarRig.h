#pragma once
// The game's root (MissionRig) with the shipped player avatar and planet HUD prefabs, a test
// robot body, a touch screen driven by ScriptedInput, and a small catalogue of the planet's
// search missions. The assets folder is a temporary copy: the shipped prefabs/hud and
// prefabs/player and the icon table, plus the test's own robot and carried boxes.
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
#include "gameplay/PlayerManager.h"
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

inline constexpr std::string_view kAvatarAssets = R"([
 {"type":"RobotSO","id":"TestRobot","Name":"تجربة","body":"prefabs/robots/TestRobot",
  "pickCameraPosition":{"x":0,"y":1.3,"z":3},"primaryMat":{"r":1,"g":0,"b":0,"a":1},"secondaryMat":{"r":0,"g":0,"b":1,"a":1}},
 {"type":"RobotList","id":"RobotList","robots":[{"asset":"TestRobot"},{"asset":"TestRobot"}]},
 {"type":"QuestSO","id":"PlantFlag","questID":1,"level":0,"questTitle":"quest_plant_flag_title","questType":0},
 {"type":"QuestSO","id":"SearchWater","questID":9,"level":1,"questTitle":"quest_search_water_title","questType":2,
  "requiredQuest":{"asset":"PlantFlag"},"points":10,"marvoltites":5},
 {"type":"QuestSO","id":"DeliverSeeds","questID":13,"level":1,"questTitle":"quest_deliver_seeds_title","questType":6},
 {"type":"QuestSO","id":"BuildWaterStation","questID":10,"level":1,"questTitle":"quest_build_water_station_title","questType":1},
 {"type":"QuestList","id":"QuestList","quests":[{"asset":"PlantFlag"},{"asset":"SearchWater"},{"asset":"DeliverSeeds"},
  {"asset":"BuildWaterStation"}]}
])";

class AvatarRig : public mission_tests::MissionRig {
protected:
    void SetUp() override {
        MissionRig::SetUp();
        previousAssets_ = engine::Assets::Root();
        const fs::path shipped = MARVOLT_SOURCE_ASSETS;
        const fs::path root = assetsFolder.Path();
        fs::create_directories(root / "prefabs/robots");
        fs::create_directories(root / "prefabs/missions");
        fs::copy(shipped / "prefabs/hud", root / "prefabs/hud", fs::copy_options::recursive);
        fs::copy(shipped / "prefabs/player", root / "prefabs/player", fs::copy_options::recursive);
        mission_tests::WriteFile(root / "prefabs/robots/TestRobot.json", kRobotBody);
        mission_tests::WriteFile(root / "prefabs/missions/ToolsBox.json", R"({"name":"ToolsBox"})");
        mission_tests::WriteFile(root / "prefabs/missions/SeedBox.json", R"({"name":"SeedBox"})");
        engine::Assets::SetRoot(root);
        engine::Prefabs::ClearCache();
        AddAssets(kAvatarAssets);
        AddAssets(mission_tests::Slurp(shipped / "data/hud/ActionsSprites.json"));
        events = std::make_unique<engine::EventSystem>(world);
        engine::InputSystem::Of(world).SetProvider(&touch);
        world.CreateGameObject("API")->AddComponent<Api::API_Handler>();
        MakeRoot();
        Managers::GameManager::instance->robots = engine::AssetRef<Inventory::RobotList>(std::string("RobotList"));
    }
    void TearDown() override {
        events.reset();
        engine::Assets::SetRoot(previousAssets_);
        engine::Prefabs::ClearCache();
        MissionRig::TearDown();
    }

    // The avatar and the planet HUD as the planet scene has them; one frame runs their Start.
    void MakePlanet() {
        world.BeginBatch();
        player = engine::Instantiate("prefabs/player/Player")->GetComponent<Gameplay::PlayerManager>();
        hud = dynamic_cast<Managers::GameCanvasManager*>(
            engine::Instantiate("prefabs/hud/PlanetHUD")->GetComponent<Managers::CanvasManager>());
        world.EndBatch();
        ASSERT_NE(player, nullptr);
        ASSERT_NE(hud, nullptr);
        mover = player->PlayerMover();
        testing_support::StepFrames(world, 1);
    }

    engine::GameObject* HudChild(std::string_view path) const {
        engine::Transform* found = hud->transform().Find(path);
        return found ? &found->gameObject() : nullptr;
    }
    // The centre of a HUD control in screen pixels (the canvas is 1:1 on the 1920 x 1080 screen).
    engine::Vector2 ScreenCentre(std::string_view path) const {
        auto* rect = HudChild(path)->GetComponent<engine::RectTransform>();
        const engine::Rect r = rect->ScreenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    engine::Transform& Body() const { return *mover->body(); }
    engine::VirtualCamera* LiveCamera() const { return engine::VirtualCamera::LiveOf(world); }

    void Frames(int n) { testing_support::StepFrames(world, n); }

    // The data of every queued action log of a type, oldest first.
    std::vector<std::string> Logged(std::string_view type) const {
        std::vector<std::string> data;
        for (const Api::LogBulkEntry& entry : Api::API_Handler::instance->QueuedActions())
            if (entry.type == type) data.push_back(entry.data);
        return data;
    }

    testing_support::TempFolder assetsFolder;
    std::filesystem::path previousAssets_;
    std::unique_ptr<engine::EventSystem> events;
    engine::ScriptedInput touch;
    Gameplay::PlayerManager* player = nullptr;
    Gameplay::PlayerMover* mover = nullptr;
    Managers::GameCanvasManager* hud = nullptr;
};

}  // namespace avatar_tests
