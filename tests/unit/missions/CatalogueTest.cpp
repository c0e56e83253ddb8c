// The authored content the missions and inventories run on (assets/data, assets/prefabs): every
// mission in one chain that can be played from PlantFlag to LockedBox, the items and store
// listings, the player's containers, the repeated missions and the online levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "MissionRig.h"
#include "engine/data/Prefabs.h"
#include "engine/data/SceneFileSource.h"
#include "inventory/CollectableItem.h"
#include "inventory/ItemDatabaseObject.h"
#include "missions/OnlineQuestList.h"

using Missions::QuestID;
using Missions::QuestLevel;
using Missions::QuestSO;
using Missions::QuestType;

namespace {

// Loads the real authored assets for each test and looks up the mission catalogue in them. The
// base SetUp runs first because it prepares the rig and the asset store used here. Tests that play
// the chain also call MakeRoot, then mark missions done directly in playerQuests.
class CatalogueTest : public mission_tests::MissionRig {
protected:
    void SetUp() override {
        MissionRig::SetUp();
        rig.UseAssetsFolder(MARVOLT_SOURCE_ASSETS);
        // The result is kept, not asserted here, so a test that depends on clean data can assert
        // it and the others can still check the part they are about.
        loaded = assets.Load(MARVOLT_SOURCE_ASSETS);
        list = assets.Get<Missions::QuestList>("QuestList");
    }
    // Keeps the order of the authored list, and keeps a reference that gives null as a null entry,
    // so that the first test can report it instead of it silently vanishing.
    std::vector<const QuestSO*> Catalogue() const {
        std::vector<const QuestSO*> quests;
        for (const auto& ref : list->quests) quests.push_back(ref.Get());
        return quests;
    }
    // Linear search that steps over null entries and gives the first match, or nullptr when no
    // mission has the id. The first test makes sure that an id appears once, so the first match is
    // the only one.
    const QuestSO* ById(QuestID id) const {
        for (const QuestSO* q : Catalogue())
            if (q && q->questID == id) return q;
        return nullptr;
    }
    // Decided by type alone. The tests that walk the chain stop at such a mission, since marking
    // it done would describe a state the game cannot reach.
    static bool NeverCompleted(const QuestSO& q) {
        return q.questType == QuestType::RoverHint || q.questType == QuestType::Upgrade;
    }

    bool loaded = false;
    const Missions::QuestList* list = nullptr;
};

TEST_F(CatalogueTest, EveryMissionIsInTheCatalogueOnceAndEveryOneButTheFirstHasAPrerequisite) {
    ASSERT_TRUE(loaded) << "the authored data has a problem; see the log";
    ASSERT_NE(list, nullptr);
    std::set<int> ids;
    for (const QuestSO* q : Catalogue()) {
        ASSERT_NE(q, nullptr);
        // insert gives false in second when the id is already in the set, which is how a mission
        // listed twice shows up.
        EXPECT_TRUE(ids.insert(static_cast<int>(q->questID)).second) << q->id;
        EXPECT_EQ(q->id, ToString(q->questID)) << "a definition is named after its mission";
        if (q->questID == QuestID::PlantFlag) {
            // The root of the chain: it must have no prerequisite, and continue skips the checks
            // below, which require one.
            EXPECT_FALSE(q->requiredQuest.IsSet());
            continue;
        }
        ASSERT_NE(q->requiredQuest.Get(), nullptr) << q->id;
        // A prerequisite can resolve to an asset and still be absent from the list, so it is also
        // looked up in the catalogue by its id.
        EXPECT_NE(ById(q->requiredQuest->questID), nullptr) << q->id;
    }
    std::set<int> all;
    // Ids have to fill 1 to 30 without gaps. Together with the duplicate check above this means
    // exactly 30 entries, so adding a mission means raising this bound.
    for (int id = 1; id <= 30; ++id) all.insert(id);
    EXPECT_EQ(ids, all);
    EXPECT_EQ(list->quests.front().id, "PlantFlag");
}

TEST_F(CatalogueTest, TheChainPlaysFromTheFlagToTheLockedBoxInTheStoryOrder) {
    ASSERT_NE(list, nullptr);
    MakeRoot();
    std::vector<QuestID> played;
    // Nothing is really played here: each mission handed out is recorded as done in playerQuests,
    // and the next call works from that longer list.
    while (const QuestSO* next = quests->GetNextQuest()) {
        if (NeverCompleted(*next)) break;
        played.push_back(next->questID);
        quests->playerQuests.quests.emplace_back(next->questID, next->level, "-1");
        // With 30 distinct ids, a list of 40 can only mean that missions are being repeated. The
        // assertion then ends a loop that might otherwise never finish.
        ASSERT_LT(played.size(), 40u);
    }
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.front(), QuestID::PlantFlag);
    EXPECT_EQ(played.back(), QuestID::LockedBox);
    for (const QuestSO* q : Catalogue())
        if (!NeverCompleted(*q)) {
            // Ending at LockedBox does not prove that the whole catalogue was played, so each
            // mission that can complete is looked up among the done ones. This catches a side
            // branch the chain passes by.
            EXPECT_TRUE(quests->playerQuests.IsDone(*q)) << q->id << " is never reached";
        }

    // The narrator lines tell the story in this order.
    const std::vector<QuestID> story = {QuestID::PlantFlag, QuestID::SearchColony, QuestID::BuildGreenhouse,
                                        QuestID::SearchWater, QuestID::BuildWaterStation, QuestID::DeliverSeeds,
                                        QuestID::DeliverWaterToGreenhouse, QuestID::SearchAir,
                                        QuestID::BuildAirStation, QuestID::DeliverAirToBase,
                                        QuestID::DeliverAirToGreenhouse, QuestID::LockedBox};
    // Keeps only the story missions, in the order they were played. Other missions may come in
    // between, but a story mission that is missing or swapped makes the two lists differ.
    std::vector<QuestID> told;
    for (QuestID id : played)
        if (std::find(story.begin(), story.end(), id) != story.end()) told.push_back(id);
    EXPECT_EQ(told, story);
    // Nothing between the two air deliveries (the emergency) and the box right after them.
    const auto air = std::find(played.begin(), played.end(), QuestID::DeliverAirToBase);
    // Both air[1] and air[2] are read below, so two more entries must follow the delivery. If it
    // is at index 20, played needs at least 23 entries.
    ASSERT_LE(air + 3, played.end());
    EXPECT_EQ(air[1], QuestID::DeliverAirToGreenhouse);
    EXPECT_EQ(air[2], QuestID::LockedBox);
    // Levels never go back along the chain.
    for (size_t i = 1; i < played.size(); ++i)
        EXPECT_LE(ById(played[i - 1])->level, ById(played[i])->level) << ToString(played[i]);
}

TEST_F(CatalogueTest, LevelsTypesAndStationsTheGameRelyOn) {
    ASSERT_NE(list, nullptr);
    // Pins the level of the missions listed here only. One that is left out, such as DeliverSeeds,
    // is held just by the rule in the chain test that levels never go down.
    const std::map<QuestID, QuestLevel> levels = {
        {QuestID::PlantFlag, QuestLevel::One},           {QuestID::DigGreenhouse, QuestLevel::One},
        {QuestID::BuildGreenhouse, QuestLevel::One},     {QuestID::SearchColony, QuestLevel::One},
        {QuestID::FixChargeStation, QuestLevel::One},    {QuestID::ChooseCorrectTool, QuestLevel::Two},
        {QuestID::BuildChargeStation1, QuestLevel::Two}, {QuestID::SearchWater, QuestLevel::Two},
        {QuestID::BuildWaterStation, QuestLevel::Two},   {QuestID::FixGreenHouse, QuestLevel::Two},
        {QuestID::ScanWaterArea, QuestLevel::Three},     {QuestID::BuildChargeStation2, QuestLevel::Three},
        {QuestID::SearchAir, QuestLevel::Four},          {QuestID::ChooseCorrectTool2, QuestLevel::Four},
        {QuestID::BuildAirStation, QuestLevel::Four},    {QuestID::PlaneAnalyze, QuestLevel::Four},
        {QuestID::FixWaterStation, QuestLevel::Four},    {QuestID::DonateMarvoltites, QuestLevel::Five},
        {QuestID::BuildChargeStation3, QuestLevel::Five}, {QuestID::VehicleAnalyze, QuestLevel::Five},
        {QuestID::DeliverAirToGreenhouse, QuestLevel::Five}, {QuestID::LockedBox, QuestLevel::Six}};
    for (auto [id, level] : levels) EXPECT_EQ(ById(id)->level, level) << ToString(id);

    EXPECT_EQ(ById(QuestID::PlantFlag)->questType, QuestType::None);
    EXPECT_EQ(ById(QuestID::DigGreenhouse)->questType, QuestType::None);
    EXPECT_EQ(ById(QuestID::LockedBox)->questType, QuestType::Deliver);
    using Managers::StationType;
    // Each pair is the station the goods come from, then the station they go to. Swapping the two
    // would still compile, as both have the same type.
    const std::map<QuestID, std::pair<StationType, StationType>> deliveries = {
        {QuestID::DeliverSeeds, {StationType::Base, StationType::Greenhouse}},
        {QuestID::DeliverWaterToGreenhouse, {StationType::Water, StationType::Greenhouse}},
        {QuestID::DeliverAirToBase, {StationType::Air, StationType::Base}},
        {QuestID::DeliverAirToGreenhouse, {StationType::Air, StationType::Greenhouse}},
        {QuestID::LockedBox, {StationType::LockedBox, StationType::Base}}};
    for (auto [id, stations] : deliveries) {
        EXPECT_EQ(ById(id)->questType, QuestType::Deliver) << ToString(id);
        EXPECT_EQ(ById(id)->deliveryFrom, stations.first) << ToString(id);
        EXPECT_EQ(ById(id)->deliveryDestination, stations.second) << ToString(id);
    }
    // The missions that never complete lead to nothing.
    for (const QuestSO* q : Catalogue())
        if (const QuestSO* before = q->requiredQuest.Get()) {
            // A mission behind one of these would wait for a prerequisite that is never recorded
            // as done.
            EXPECT_FALSE(NeverCompleted(*before)) << q->id;
        }
    // The emergency runs from the one air delivery to the other, and the box waits for its end.
    EXPECT_EQ(ById(QuestID::DeliverAirToGreenhouse)->requiredQuest->questID, QuestID::DeliverAirToBase);
    EXPECT_EQ(ById(QuestID::LockedBox)->requiredQuest->questID, QuestID::DeliverAirToGreenhouse);
    // The seed delivery opens with the information source, whose window it opens first.
    EXPECT_EQ(ById(QuestID::DeliverSeeds)->requiredQuest.Get(), ById(QuestID::InfoSource)->requiredQuest.Get());
    // Each hint hangs on a search mission as a side branch. By the check above, nothing in turn
    // depends on a hint.
    EXPECT_EQ(ById(QuestID::RoverHint1)->requiredQuest->questID, QuestID::ScanWaterArea);
    EXPECT_EQ(ById(QuestID::RoverHint2)->requiredQuest->questID, QuestID::SearchAir);
}

TEST_F(CatalogueTest, EveryPrefabExistsAndTheSearchAreasCarryTheirTags) {
    ASSERT_NE(list, nullptr);
    // Serves twice: it gives the expected tag of each search area, and its keys add those missions
    // to the ones that must name an area.
    const std::map<QuestID, std::string> tags = {{QuestID::SearchColony, "NewColonyArea"},
                                                 {QuestID::SearchWater, "WaterArea"},
                                                 {QuestID::ScanWaterArea, "ScanWaterArea"},
                                                 {QuestID::SearchAir, "AirArea"}};
    // These two are loaded whether or not a mission definition names them.
    std::vector<std::string> prefabs = {"prefabs/missions/ToolsBox", "prefabs/missions/SeedBox"};
    for (const QuestSO* q : Catalogue()) {
        // An empty name means that the mission has no such prefab, so it is not loaded. Whether it
        // may be empty is decided separately by the two checks that follow.
        for (const std::string* p : {&q->questArea, &q->questObject})
            if (!p->empty()) prefabs.push_back(*p);
        // Questions need an area because of their type. LockedBox, DigGreenhouse and PlantFlag are
        // named one by one, because their types, Deliver and None, do not imply an area.
        const bool needsArea = q->questType == QuestType::Question || q->questID == QuestID::LockedBox ||
                               q->questID == QuestID::DigGreenhouse || q->questID == QuestID::PlantFlag ||
                               tags.contains(q->questID);
        if (needsArea) {
            EXPECT_FALSE(q->questArea.empty()) << q->id;
        }
        // Missions of these three types need an object to work with, and InfoSource is the one
        // exception allowed.
        if (q->questType == QuestType::Analyze || q->questType == QuestType::Build || q->questType == QuestType::None)
            if (q->questID != QuestID::InfoSource) {
                EXPECT_FALSE(q->questObject.empty()) << q->id;
            }
    }
    for (const std::string& id : prefabs) {
        std::string error;
        EXPECT_NE(engine::Prefabs::Load(id, &error), nullptr) << id << ": " << error;
    }
    for (auto [id, tag] : tags) EXPECT_EQ((*engine::Prefabs::Load(ById(id)->questArea))["tag"], tag) << ToString(id);
    // A placement area's first child gives the allowed width and depth.
    for (QuestID id : {QuestID::PlantFlag, QuestID::DigGreenhouse}) {
        const engine::Json& area = *engine::Prefabs::Load(ById(id)->questArea);
        EXPECT_GT(area["children"][0]["transform"]["scale"]["x"].get<float>(), 1) << ToString(id);
    }
    // The dug greenhouse carries the quest indicator the planet set-up switches on.
    EXPECT_EQ((*engine::Prefabs::Load(ById(QuestID::DigGreenhouse)->questObject))["children"][0]["name"], "Canvas-Object");
}

TEST_F(CatalogueTest, RequirementsCanBeMetWithTheStartingBag) {
    ASSERT_NE(list, nullptr);
    // Both sets hold item ids. Together they split a mission's requirements into tools the store
    // sells and materials that have to be picked up.
    std::set<std::string> collectable, sold;
    for (const auto* c : assets.All<Inventory::CollectableItem>()) collectable.insert(c->item.id);
    for (const auto& ref : assets.Get<Inventory::ItemDatabaseObject>("ToolsStoreDatabase")->ItemObjects) sold.insert(ref.id);
    for (const QuestSO* q : Catalogue()) {
        // Starts again at zero for each mission, so this test judges one mission at a time. What
        // the whole chain uses up is the concern of the next test.
        int materials = 0;
        for (const auto& [item, count] : q->requiredItems.list) {
            ASSERT_NE(item.Get(), nullptr) << q->id << " needs " << item.id;
            EXPECT_GT(count, 0) << q->id;
            // Tools leave the loop before the two material rules, so they need not lie on the
            // planet and do not count towards the bag.
            if (sold.contains(item.id)) continue;
            EXPECT_TRUE(collectable.contains(item.id)) << q->id << ": " << item.id << " cannot be found on the planet";
            materials += count;
        }
        // Five is also the inventorySize of the player's containers checked further down. Two of
        // one material and three of another make 5 and pass, while a sixth piece fails.
        EXPECT_LE(materials, 5) << q->id << " needs more materials than the starting bag holds";
    }
}

// A pile comes back a quarter of an hour after it was picked up, on the wall clock. A child may
// wait for that; the game played headless at hundreds of times real time never sees a pile come
// back, so the planet's piles hold every material the whole story uses.
TEST_F(CatalogueTest, ThePlanetsPilesGiveWhatTheWholeStoryNeeds) {
    ASSERT_NE(list, nullptr);
    std::map<std::string, int> piles;  // material item id -> piles of it on the planet
    std::set<int> ids;
    // The rocks prefab only places piles. Each child names a pile prefab, which is loaded in turn
    // to find the component that says what it gives.
    const engine::Json& rocks = *engine::Prefabs::Load("prefabs/planet/MaterialRocks");
    for (const engine::Json& placed : rocks["children"]) {
        const engine::Json& pile = *engine::Prefabs::Load(placed["prefab"].get<std::string>());
        for (const engine::Json& component : pile["components"])
            if (component.value("type", "") == "Interactive_Collectable") {
                const auto* item = assets.Get<Inventory::CollectableItem>(component["collectableItem"]["asset"].get<std::string>());
                ASSERT_NE(item, nullptr) << placed["prefab"];
                // Counted by the item inside the collectable, not by the collectable asset, so two
                // different assets that give the same item add to one total.
                ++piles[item->item.id];
            }
        // Read from the placed child and not from the pile prefab, because one prefab can be
        // placed many times and each placement needs its own id. A missing id reads as 0, so two
        // placements without one collide.
        const int id = placed["components"][0].value("collectableID", 0);
        EXPECT_TRUE(ids.insert(id).second) << "collectableID " << id << " is given twice";
    }
    std::set<std::string> sold;
    for (const auto& ref : assets.Get<Inventory::ItemDatabaseObject>("ToolsStoreDatabase")->ItemObjects) sold.insert(ref.id);
    MakeRoot();
    std::map<std::string, int> used;  // what the story has taken of each material so far
    while (const QuestSO* next = quests->GetNextQuest()) {
        if (NeverCompleted(*next)) break;
        for (const auto& [item, count] : next->requiredItems.list) {
            if (sold.contains(item.id)) continue;  // a tool, bought and kept
            // The total runs on from mission to mission, with one pile counted as one piece. With
            // 2 piles, a mission that takes 1 passes, and a later one that needs 2 brings the
            // total to 3 and fails.
            used[item.id] += count;
            // Indexing piles with a material that has no pile creates an entry of 0, so the
            // comparison fails with the message below instead of needing a case of its own.
            EXPECT_LE(used[item.id], piles[item.id])
                << next->id << " needs " << item.id << " that the missions before it took from every pile";
        }
        quests->playerQuests.quests.emplace_back(next->questID, next->level, "-1");
    }
    // Entries are made only for items the tools store does not sell, so the size is the number of
    // different materials the chain needs.
    EXPECT_EQ(used.size(), 5u) << "the five materials are used";
}

TEST_F(CatalogueTest, ItemsStoreListingsAndContainers) {
    ASSERT_TRUE(loaded);
    const auto* all = assets.Get<Inventory::ItemDatabaseObject>("ItemDatabase");
    ASSERT_NE(all, nullptr);
    std::set<int> types, itemIds;
    for (size_t i = 0; i < all->ItemObjects.size(); ++i) {
        const Inventory::InventoryItem* item = all->ItemObjects[i].Get();
        ASSERT_NE(item, nullptr) << all->ItemObjects[i].id;
        // An item's index must equal its position in the database, so inserting or reordering
        // entries means renumbering the ones behind them. The Id checked next is separate and only
        // has to be unique.
        EXPECT_EQ(item->data.index, static_cast<int>(i)) << item->id;
        EXPECT_TRUE(itemIds.insert(item->data.Id).second) << item->id;
        EXPECT_NE(item->data.Id, 101) << "101 marks a slot no list shows";
        EXPECT_FALSE(item->data.Name.empty());
        types.insert(static_cast<int>(item->type));
    }
    // The set drops repeats, so 11 means that many different types have at least one item each.
    EXPECT_EQ(types.size(), 11u) << "every ItemType";

    const auto* tools = assets.Get<Inventory::ItemDatabaseObject>("ToolsStoreDatabase");
    for (const auto& ref : tools->ItemObjects) {
        EXPECT_TRUE(ref->type == Inventory::ItemType::DigTool || ref->type == Inventory::ItemType::Hammer) << ref.id;
        EXPECT_GT(ref->price, 0);
    }
    // Upgrades two to a level: a battery and a bag per row, each row bigger than the one before.
    const auto& upgrades = assets.Get<Inventory::ItemDatabaseObject>("UpgradesStoreDatabase")->ItemObjects;
    // Asserted, not just expected, because the loop reads upgrades[i + 1] and an odd count would
    // take it past the end.
    ASSERT_EQ(upgrades.size() % 2, 0u);
    for (size_t i = 0; i < upgrades.size(); i += 2) {
        const auto& battery = *upgrades[i].Get();
        const auto& bag = *upgrades[i + 1].Get();
        EXPECT_EQ(battery.data.buffs.at(0).stat, Attributes::Stamina) << battery.id;
        EXPECT_EQ(bag.data.buffs.at(0).stat, Attributes::Agility) << bag.id;
        EXPECT_EQ(battery.level, bag.level);
        EXPECT_GT(battery.data.buffs[0].value, 70) << "bigger than the robot's own battery";
        EXPECT_GT(bag.data.buffs[0].value, 5) << "bigger than the starting bag";
        // The first row has nothing before it. For i = 2 the battery at 2 is compared with the one
        // at 0, and the bag at 3 with the one at 1, which is upgrades[i - 1].
        if (i > 0) {
            EXPECT_GT(battery.data.buffs[0].value, upgrades[i - 2]->data.buffs[0].value);
            EXPECT_GT(bag.data.buffs[0].value, upgrades[i - 1]->data.buffs[0].value);
            // Checking the battery is enough, since the bag of the same row was found to have the
            // same level.
            EXPECT_GT(battery.level, upgrades[i - 2]->level);
        }
        // Equal ends leave the buff a single value instead of a range.
        for (const auto* item : {&battery, &bag}) EXPECT_EQ(item->data.buffs[0].Min(), item->data.buffs[0].Max());
    }

    const std::map<std::string, std::string> paths = {{"PlayerInventory", "/player_inventory.save"},
                                                      {"PlayerToolsInventory", "/player_tools_inventory.save"},
                                                      {"PlayerUpgradesInventory", "/player_upgrades_inventory.save"}};
    for (auto [id, path] : paths) {
        const auto* container = assets.Get<Inventory::InventoryObject>(id);
        ASSERT_NE(container, nullptr) << id;
        EXPECT_EQ(container->savePath, path);
        EXPECT_EQ(container->type, Inventory::InterfaceType::Inventory);
        EXPECT_EQ(container->inventorySize, 5);
        // Compares addresses: the container must point to the very database whose indexes and ids
        // were checked above, not to a copy with the same contents.
        EXPECT_EQ(container->database.Get(), all);
    }
    for (const char* id : {"ToolsStore", "UpgradesStore"})
        EXPECT_EQ(assets.Get<Inventory::InventoryObject>(id)->type, Inventory::InterfaceType::Store) << id;
}

TEST_F(CatalogueTest, RepeatedMissionsAndOnlineLevels) {
    ASSERT_NE(list, nullptr);
    const auto* repeats = assets.Get<Missions::RepeatedQuestList>("RepeatedQuestList");
    ASSERT_NE(repeats, nullptr);
    std::set<Missions::RepeatQuestType> kinds;
    for (const auto& entry : repeats->repeatedQuests) {
        ASSERT_NE(entry.quest.Get(), nullptr);
        // Repeating applies to missions of the normal catalogue, so an entry may not bring in a
        // definition that the list does not hold.
        EXPECT_NE(ById(entry.quest->questID), nullptr);
        kinds.insert(entry.type);
        // The type decides which condition counts: a Time entry needs a positive time, and any
        // other entry needs the id of a mission in the catalogue.
        if (entry.type == Missions::RepeatQuestType::Time) {
            EXPECT_GT(entry.timeCondition, 0);
        } else {
            EXPECT_NE(ById(entry.idCondition), nullptr);
        }
    }
    // Both kinds of entry must occur, otherwise one branch above would pass without having checked
    // anything.
    EXPECT_EQ(kinds.size(), 2u);

    const auto* online = assets.Get<Missions::OnlineQuestList>("OnlineQuestList");
    ASSERT_NE(online, nullptr);
    ASSERT_EQ(online->OnlineQuests.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        const Missions::OnlineQuestSo* level = online->OnlineQuests[i].Get();
        ASSERT_NE(level, nullptr);
        // Ids start at 1 and follow the list order, so the entry at index 0 has id 1 and the last
        // has id 5.
        EXPECT_EQ(static_cast<int>(level->OnlineID), static_cast<int>(i) + 1);
        EXPECT_FALSE(level->name.empty());
        EXPECT_GT(level->TotalDeliverCount, 0);
        EXPECT_GT(level->marvoltites, 0);
    }
}

TEST_F(CatalogueTest, TheFirstSceneGivesTheManagersTheirCatalogueAndContainers) {
    ASSERT_TRUE(loaded);
    engine::SceneFileSource scenes(MARVOLT_SOURCE_ASSETS);
    world.SetSceneSource(&scenes);
    world.LoadScene("Splash");
    // MakeRoot is not called in this test, so the managers read below have to come from the scene
    // itself, once it has had frames to run.
    testing_support::StepFrames(world, 2);
    auto* manager = Managers::SaveLoad::questsManager.Get();
    ASSERT_NE(manager, nullptr);
    // The same address as the fixture's list shows that the scene's reference led to the loaded
    // catalogue.
    EXPECT_EQ(manager->questList.Get(), list);
    EXPECT_NE(manager->repeatedQuestList.Get(), nullptr);
    auto* inventories = Managers::SaveLoad::inventoryManager.Get();
    ASSERT_NE(inventories, nullptr);
    EXPECT_EQ(inventories->playerInventory.database.id, "ItemDatabase");
    EXPECT_EQ(inventories->playerUpgradesInventory.savePath, "/player_upgrades_inventory.save");
    // Covers references in the scene that are not looked at one by one here.
    EXPECT_FALSE(log.Contains("are not among the assets"));
}

}  // namespace
