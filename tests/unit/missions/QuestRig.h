/*
 * Prepares everything a mission needs to be carried out and seen on screen. SetUp writes the
 * prefabs and loads the items and the catalogue, but creates no objects; a derived fixture or test
 * then calls MakeRoot for the managers and MakePlanetHud for the interface. MarkDone and Collect
 * change the state held by those managers, so they need MakeRoot first, while Quest needs only the
 * loaded catalogue. Prefab paths in the catalogue, prefab files and object names in the HUD have
 * to agree, as they are tied together by text alone.
 */
#pragma once
// The mission rig with a small catalogue, test prefabs in a temporary assets folder, and a planet
// HUD (popup, dialogue box, side buttons, battery alert) as the planet scene has it.
#include <string>
#include <string_view>

#include "MissionRig.h"
#include "dialogue/DialogueSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/PopupWindow.h"
#include "ui/hud/GameCanvasManager.h"

namespace mission_tests {

// A catalogue in the story's order. Reward figures are the test's own.
inline constexpr std::string_view kCatalogue = R"([
 {"type":"QuestSO","id":"PlantFlag","questID":1,"level":0,"questTitle":"quest_plant_flag_title","points":10,"marvoltites":15,"questType":0},
 {"type":"QuestSO","id":"SearchColony","questID":4,"level":0,"questTitle":"quest_search_colony_title","questType":2,
  "requiredQuest":{"asset":"PlantFlag"},"questArea":"prefabs/test/Area"},
 {"type":"QuestSO","id":"BuildGreenhouse","questID":7,"level":0,"questTitle":"quest_build_greenhouse_title","questType":1,
  "requiredQuest":{"asset":"SearchColony"},"points":30,"marvoltites":25,"questObject":"prefabs/test/Building",
  "requiredItems":{"list":[{"key":{"asset":"Glass"},"value":2}]}},
 {"type":"QuestSO","id":"FixChargeStation","questID":3,"level":0,"questTitle":"quest_fix_charge_station_title","questType":3,
  "requiredQuest":{"asset":"BuildGreenhouse"},"requiredItems":{"list":[{"key":{"asset":"Hammer"},"value":1}]}},
 {"type":"QuestSO","id":"PlaneAnalyze","questID":18,"level":3,"questTitle":"quest_plane_analyze_title","questType":8,
  "requiredQuest":{"asset":"FixChargeStation"},"questObject":"prefabs/test/Sample"},
 {"type":"QuestSO","id":"BuildWaterStation","questID":10,"level":1,"questTitle":"quest_build_water_station_title","questType":1,
  "requiredQuest":{"asset":"PlaneAnalyze"}},
 {"type":"QuestSO","id":"DeliverAirToBase","questID":26,"level":4,"questTitle":"quest_deliver_air_to_base_title","questType":6,
  "requiredQuest":{"asset":"BuildWaterStation"},"deliveryFrom":5,"deliveryDestination":1},
 {"type":"QuestSO","id":"DeliverAirToGreenhouse","questID":27,"level":4,"questTitle":"quest_deliver_air_to_greenhouse_title",
  "questType":6,"requiredQuest":{"asset":"DeliverAirToBase"},"deliveryFrom":5,"deliveryDestination":3},
 {"type":"QuestSO","id":"LockedBox","questID":28,"level":5,"questTitle":"quest_locked_box_title","questType":6,
  "requiredQuest":{"asset":"DeliverAirToGreenhouse"},"questArea":"prefabs/test/Area","marvoltites":50},
 {"type":"QuestSO","id":"UpgradeBattery1","questID":5,"level":1,"questTitle":"quest_upgrade_battery1_title","questType":4,
  "requiredQuest":{"asset":"LockedBox"}},
 {"type":"QuestList","id":"QuestList","quests":[{"asset":"PlantFlag"},{"asset":"SearchColony"},{"asset":"BuildGreenhouse"},
  {"asset":"FixChargeStation"},{"asset":"PlaneAnalyze"},{"asset":"BuildWaterStation"},{"asset":"DeliverAirToBase"},
  {"asset":"DeliverAirToGreenhouse"},{"asset":"LockedBox"},{"asset":"UpgradeBattery1"}]}
])";

class QuestRig : public MissionRig {
protected:
    void SetUp() override {
        // The base comes first because it hands the asset database to the process rig; Quest and
        // Collect later look entries up through AssetDatabase::Current().
        MissionRig::SetUp();
        // SearchColony and LockedBox both name this prefab as their questArea.
        WritePrefab("Area", R"({"name":"Area","tag":"NewColonyArea"})");
        // The quarter turn lets a test see that a placed building has its prefab's rotation, since
        // a default rotation would read 0 instead of 90.
        WritePrefab("Building", R"({"name":"Building","transform":{"rotation":{"x":0,"y":90,"z":0}}})");
        WritePrefab("Sample", R"({"name":"Sample"})");
        rig.UseAssetsFolder(assetsFolder.Path());
        AddAssets(kItems);
        AddAssets(kCatalogue);
    }

    // Takes the bare name: "Area" becomes prefabs/test/Area.json, which the catalogue refers to as
    // prefabs/test/Area, without the extension.
    void WritePrefab(const std::string& name, std::string_view json) {
        WriteText(assetsFolder.Path() / ("prefabs/test/" + name + ".json"), json);
    }

    // The planet HUD with its popup, dialogue box, side buttons and battery alert.
    Managers::GameCanvasManager* MakePlanetHud() {
        // The batch holds back Awake until the whole tree and the fields set below are in place;
        // the single frame after it runs Start.
        world.BeginBatch();
        engine::GameObject* hudObject = world.CreateGameObject("HUD");
        hud = hudObject->AddComponent<Managers::GameCanvasManager>();
        // This root is a sibling of the popup, the dialogue box and the battery alert, so hiding
        // it leaves those three visible.
        hud->hud = world.CreateGameObject("HudRoot", &hudObject->transform());
        engine::GameObject* popupObject = world.CreateGameObject("PopupWindow", &hudObject->transform());
        popup = popupObject->AddComponent<UI::PopupWindow>();
        popup->titleText = world.CreateGameObject("Title", &popupObject->transform())->AddComponent<engine::Text>();
        popup->subtitleText = world.CreateGameObject("Subtitle", &popupObject->transform())->AddComponent<engine::Text>();
        popup->subtitleText2 = world.CreateGameObject("Subtitle2", &popupObject->transform())->AddComponent<engine::Text>();
        engine::GameObject* dialogue = world.CreateGameObject("Dialogue", &hudObject->transform());
        box = dialogue->AddComponent<Dialogues::DialogueSystem>();
        box->dialogRect = dialogue->AddComponent<engine::RectTransform>();
        box->convText = world.CreateGameObject("Text", &dialogue->transform())->AddComponent<engine::Text>();
        // Tests find the two buttons below by name under this object, so renaming one breaks them.
        sideButtons = world.CreateGameObject("SideButtons", &hudObject->transform());
        world.CreateGameObject("MissionsButton", &sideButtons->transform());
        // The score button and the battery alert start hidden, so a test that finds them active
        // knows that the mission flow switched them on.
        world.CreateGameObject("PlayerScoreButton", &sideButtons->transform())->SetActive(false);
        world.CreateGameObject("BatteryAlert", &hudObject->transform())->SetActive(false);
        world.EndBatch();
        testing_support::StepFrames(world, 1);
        return hud;
    }

    // Returns the database's own object, not a copy, so tests can compare its address with the
    // pointers that the manager returns. The id has to be in the loaded catalogue, because the
    // result is dereferenced.
    const Missions::QuestSO& Quest(std::string_view id) const {
        const auto* quest = engine::AssetDatabase::Current()->Get<Missions::QuestSO>(id);
        EXPECT_NE(quest, nullptr) << id;
        return *quest;
    }
    // Records missions as done, as if completed earlier (no rewards, no popup).
    void MarkDone(std::initializer_list<std::string_view> ids) {
        // Appends to the list in memory and bypasses CompletedQuest, so the save file and lastDone
        // stay as they were and no listener runs. The level comes from the catalogue: "LockedBox"
        // is recorded at level Six.
        for (std::string_view id : ids) quests->playerQuests.quests.emplace_back(Quest(id).questID, Quest(id).level, "-8585000000000000000");
    }
    // Puts items into the main inventory, not into the tools or upgrades ones. An unknown id ends
    // only this helper; the calling test runs on with the failure recorded.
    void Collect(std::string_view itemId, int count) {
        const auto* item = engine::AssetDatabase::Current()->Get<Inventory::InventoryItem>(itemId);
        ASSERT_NE(item, nullptr) << itemId;
        inventory->playerInventory.AddItem(item->CreateItem(), count, false);
    }

    testing_support::TempFolder assetsFolder;
    // These pointers are null until MakePlanetHud runs. The world owns the objects, so nothing
    // here deletes them.
    Managers::GameCanvasManager* hud = nullptr;
    UI::PopupWindow* popup = nullptr;
    Dialogues::DialogueSystem* box = nullptr;
    engine::GameObject* sideButtons = nullptr;
};

}  // namespace mission_tests
