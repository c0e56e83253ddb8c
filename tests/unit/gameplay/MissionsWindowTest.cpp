// The missions window of the shipped HUD prefabs, worked through real pointer presses: which
// missions it lists for a save, the flag tutorial on the planet, the start button of each kind
// of mission and the requirement rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AvatarRig.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "gameplay/PlacebleObject.h"
#include "ui/hud/MissionsWindow.h"

namespace avatar_tests {
namespace {

using Managers::MissionsWindow;

// The game's scenes, the base and the planet built as their files build them: the avatar and
// the scene's HUD.
struct GameScenes : engine::SceneSource {
    std::vector<std::string> SceneNames() const override { return {"Splash", "Base_New", "Planet"}; }
    bool BuildScene(const std::string& name) override {
        if (name == "Splash") return true;
        engine::World::Current().BeginBatch();
        engine::Instantiate("prefabs/player/Player");
        engine::Instantiate(name == "Planet" ? "prefabs/hud/PlanetHUD" : "prefabs/hud/BaseHUD");
        if (name == "Planet")
            engine::World::Current().CreateGameObject("PlacebleObject")->AddComponent<Gameplay::PlacebleObject>();
        engine::World::Current().EndBatch();
        return true;
    }
};

// Two build missions outside the catalogue, for the details panel: one needs two glass and one
// aluminium, one needs nothing at all.
constexpr std::string_view kDetailsQuests = R"([
 {"type":"QuestSO","id":"ShortBuild","questID":8,"level":1,"questTitle":"quest_build_charge_station1_title",
  "questTextKey":"quest_build_charge_station1_text","questType":1,
  "requiredItems":{"list":[{"key":{"asset":"Glass"},"value":2},{"key":{"asset":"Aluminum"},"value":1}]}},
 {"type":"QuestSO","id":"EmptyBuild","questID":10,"level":1,"questTitle":"quest_build_water_station_title","questType":1,
  "requiredItems":{"list":[]}}
])";

class MissionsWindowTest : public AvatarRig {
protected:
    void SetUp() override {
        AvatarRig::SetUp();
        quests->playerQuests.Clear();
        world.SetSceneSource(&scenes);
    }

    // The planet as the game enters it; one more frame runs the HUD's Start.
    void EnterPlanet() {
        world.LoadScene("Planet");
        Frames(2);
        hud = dynamic_cast<Managers::GameCanvasManager*>(Managers::CanvasManager::instance.Get());
        ASSERT_NE(hud, nullptr);
        window = dynamic_cast<MissionsWindow*>(hud->missionWindow.Get());
        ASSERT_NE(window, nullptr) << "the HUD's MissionsWindow child is not a missions window";
    }

    // Records missions as done, as if completed earlier.
    void Done(const std::vector<const char*>& ids) {
        for (const char* id : ids) {
            const auto* quest = assets.Get<Missions::QuestSO>(id);
            quests->playerQuests.quests.emplace_back(quest->questID, quest->level, "-8585000000000000000");
        }
    }
    void Collect(const char* itemId, int count) {
        inventory->playerInventory.AddItem(assets.Get<Inventory::InventoryItem>(itemId)->CreateItem(), count, false);
    }

    struct Row {
        std::string label;
        bool pressable;
        std::string check;
        bool greyed;
        bool operator==(const Row&) const = default;
    };
    std::vector<Row> Rows() const {
        std::vector<Row> rows;
        engine::Transform& content = window->content->transform();
        for (int i = 0; i < content.childCount(); ++i) {
            engine::GameObject& button = content.GetChild(i)->gameObject();
            rows.push_back({button.GetComponentInChildren<engine::Text>()->text,
                            button.GetComponent<engine::Button>()->interactable,
                            button.transform().Find("Check")->gameObject().GetComponent<engine::Image>()->sprite,
                            button.GetComponent<engine::Image>()->color == MissionsWindow::kDoneColor});
        }
        return rows;
    }
    engine::Button* StartButton() const { return window->missionStartButton.Get(); }
    std::string StartLabel() const { return StartButton()->gameObject().GetComponentInChildren<engine::Text>(true)->text; }
    std::string DetailsTitle() const {
        return window->detailsWindow->transform().Find("Title/TitleText")->gameObject().GetComponent<engine::Text>()->text;
    }
    bool DetailsShown() const { return window->detailsWindow->IsCanvasEnabled(); }
    engine::Transform& RequirementsList() const { return *window->detailsWindow->transform().Find("Requirements List"); }

    // Presses as a player does, once the rig's event system exists.
    engine::UiQuery Ui() const { return engine::UiQuery(*events); }

    GameScenes scenes;
    MissionsWindow* window = nullptr;
};

constexpr const char* kOn = "sprites/icons/check_on.png";
constexpr const char* kOff = "sprites/icons/check_off.png";

struct ListCase {
    const char* save;
    std::vector<const char*> done;
    std::vector<std::string> openTitles;  // in list order, then the done ones follow
    std::vector<std::string> doneTitles;
};

// Open missions come first, done ones after them, each in catalogue order; a mission whose
// required mission is not done has no button.
TEST_F(MissionsWindowTest, ListsTheReachableMissionsOfASaveOpenOnesFirst) {
    const std::vector<ListCase> cases = {
        {"new player", {}, {"quest_plant_flag_title"}, {}},
        {"flag planted", {"PlantFlag"}, {"quest_search_colony_title"}, {"quest_plant_flag_title"}},
        {"greenhouse dug",
         {"PlantFlag", "SearchColony", "DigGreenhouse"},
         {"quest_build_greenhouse_title"},
         {"quest_plant_flag_title", "quest_search_colony_title", "quest_dig_greenhouse_title"}},
        {"done out of order (a repeat)",
         {"SearchColony", "PlantFlag"},
         {"quest_dig_greenhouse_title"},
         {"quest_plant_flag_title", "quest_search_colony_title"}},
    };
    EnterPlanet();
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.save);
        quests->playerQuests.Clear();
        Done(c.done);
        window->Show();
        std::vector<Row> expected;
        for (const std::string& title : c.openTitles) expected.push_back({title, true, kOff, false});
        for (const std::string& title : c.doneTitles) expected.push_back({title, false, kOn, true});
        EXPECT_EQ(Rows(), expected);
        EXPECT_FLOAT_EQ(window->content->sizeDelta.y, 120.0f * float(expected.size()) + 40);
    }
}

// A new player lands with the window open on the flag's details; the start button starts placing
// the flag in its area (the joystick drives it) and closes the window.
TEST_F(MissionsWindowTest, ANewPlayerOnThePlanetGetsTheFlagDetailsAndStartsPlacingIt) {
    EnterPlanet();
    Frames(30);  // the window's fade-in
    EXPECT_TRUE(window->startedShowing());
    EXPECT_TRUE(DetailsShown());
    EXPECT_EQ(DetailsTitle(), "quest_plant_flag_title");
    ASSERT_TRUE(StartButton()->gameObject().activeInHierarchy());
    EXPECT_EQ(StartLabel(), "start");

    ASSERT_TRUE(Ui().Click("ChooseButton"));
    Frames(30);
    EXPECT_FALSE(window->startedShowing());
    EXPECT_FALSE(window->IsCanvasEnabled());
    EXPECT_EQ(hud->ControllingObject(), Managers::ControlObject::Building);
    ASSERT_TRUE(Gameplay::PlacebleObject::instance);
    EXPECT_TRUE(Gameplay::PlacebleObject::instance->active);
    EXPECT_EQ(Gameplay::PlacebleObject::instance->currentQuest, assets.Get<Missions::QuestSO>("PlantFlag"));
    EXPECT_TRUE(StartButton()->onClick.Empty()) << "a used start button keeps no action";
}

// Off the planet the flag cannot be placed, so at the base its details only tell what to do.
TEST_F(MissionsWindowTest, TheFlagHasNoStartButtonAtTheBase) {
    world.LoadScene("Base_New");
    Frames(2);
    auto* base = dynamic_cast<MissionsWindow*>(Managers::CanvasManager::instance->missionWindow.Get());
    ASSERT_NE(base, nullptr);
    base->Show();
    EXPECT_EQ(base->detailsWindow->transform().Find("Title/TitleText")->gameObject().GetComponent<engine::Text>()->text,
              "quest_plant_flag_title");
    EXPECT_FALSE(base->missionStartButton->gameObject().activeSelf());
}

// Pressing an open mission in the list shows its details; a build with nothing to gather offers
// "get_box", and pressing it makes the mission current, leaves for the planet and closes.
TEST_F(MissionsWindowTest, TakingABuildMissionMakesItCurrentAndClosesTheWindow) {
    Done({"PlantFlag", "SearchColony", "DigGreenhouse"});
    EnterPlanet();
    hud->ShowMissions(true);
    Frames(30);
    ASSERT_FALSE(DetailsShown());
    ASSERT_TRUE(Ui().Click("Mission0"));  // the open build comes first
    Frames(30);
    ASSERT_TRUE(DetailsShown());
    EXPECT_EQ(DetailsTitle(), "quest_build_greenhouse_title");
    EXPECT_EQ(StartLabel(), "get_box");

    ASSERT_TRUE(Ui().Click("ChooseButton"));
    EXPECT_EQ(Managers::GameManager::instance->currentQuest, assets.Get<Missions::QuestSO>("BuildGreenhouse"));
    EXPECT_TRUE(Managers::GameManager::instance->IsBuildMission());
    EXPECT_FALSE(window->startedShowing());
    EXPECT_TRUE(hud->hud->activeSelf()) << "the HUD comes back when the window closes";
}

// The seeds' start takes the delivery at once when there is no source question to ask first.
TEST_F(MissionsWindowTest, TakingTheSeedsStartsTheDelivery) {
    Done({"PlantFlag", "SearchColony", "DigGreenhouse", "BuildGreenhouse", "ChooseCorrectTool", "BuildChargeStation1",
          "SearchWater", "BuildWaterStation"});
    EnterPlanet();
    Managers::CanvasManager::instance->ShowMissions(true, Missions::QuestID::DeliverSeeds);
    Frames(30);
    ASSERT_TRUE(DetailsShown());
    EXPECT_EQ(StartLabel(), "get_seeds");
    ASSERT_TRUE(Ui().Click("ChooseButton"));
    EXPECT_EQ(Managers::GameManager::instance->currentQuest, assets.Get<Missions::QuestSO>("DeliverSeeds"));
    EXPECT_TRUE(Managers::GameManager::instance->IsDeliverMission());
    EXPECT_FALSE(window->startedShowing());
}

// Choosing the seeds first asks where one learns about them; the answer records the question's
// mission, and the list the window comes back with already shows it done.
TEST_F(MissionsWindowTest, TheSourceQuestionIsDoneInTheListItComesBackTo) {
    // The story's catalogue up to the seeds, the source question with them.
    AddAssets(R"([{"type":"QuestList","id":"QuestListWithSource","quests":[{"asset":"PlantFlag"},{"asset":"SearchColony"},
        {"asset":"DigGreenhouse"},{"asset":"BuildGreenhouse"},{"asset":"ChooseCorrectTool"},{"asset":"BuildChargeStation1"},
        {"asset":"SearchWater"},{"asset":"BuildWaterStation"},{"asset":"InfoSource"},{"asset":"DeliverSeeds"}]}])");
    quests->questList = engine::AssetRef<Missions::QuestList>("QuestListWithSource");
    Done({"PlantFlag", "SearchColony", "DigGreenhouse", "BuildGreenhouse", "ChooseCorrectTool", "BuildChargeStation1",
          "SearchWater", "BuildWaterStation"});
    EnterPlanet();
    hud->ShowMissions(true);
    Frames(30);
    const auto rowOf = [](const std::vector<Row>& rows, std::string_view label) {
        const auto row = std::find_if(rows.begin(), rows.end(), [label](const Row& r) { return r.label == label; });
        return row == rows.end() ? -1 : int(row - rows.begin());
    };
    const std::vector<Row> before = Rows();
    const int seeds = rowOf(before, "quest_deliver_seeds_title");
    ASSERT_GE(seeds, 0);
    ASSERT_GE(rowOf(before, "quest_info_source_title"), 0);
    ASSERT_TRUE(before[size_t(rowOf(before, "quest_info_source_title"))].pressable);
    ASSERT_TRUE(Ui().Click("Mission" + std::to_string(seeds)));
    Frames(30);
    ASSERT_FALSE(window->startedShowing()) << "the missions window makes way for the question";
    ASSERT_TRUE(Ui().Click("Expert"));
    ASSERT_TRUE(Ui().Click("Confirm"));
    Frames(30);
    ASSERT_TRUE(DetailsShown());
    EXPECT_EQ(StartLabel(), "get_seeds");
    EXPECT_TRUE(quests->playerQuests.IsDone(*assets.Get<Missions::QuestSO>("InfoSource")));

    window->SwitchToMain();
    Frames(30);
    const std::vector<Row> after = Rows();
    const int source = rowOf(after, "quest_info_source_title");
    ASSERT_GE(source, 0);
    EXPECT_FALSE(after[size_t(source)].pressable) << "the answered question is listed as open";
    EXPECT_TRUE(after[size_t(source)].greyed);
}

// A done mission's button cannot be pressed: the press reaches it but it does nothing.
TEST_F(MissionsWindowTest, ADoneMissionCannotBeOpened) {
    Done({"PlantFlag"});
    EnterPlanet();
    hud->ShowMissions(true);
    Frames(30);
    ASSERT_EQ(Rows().size(), 2u);
    EXPECT_FALSE(Ui().Click("Mission1"));
    Frames(5);
    EXPECT_FALSE(DetailsShown());
}

// Needed items read have/need; one short hides the start button; with the bag full it shows.
TEST_F(MissionsWindowTest, RequirementRowsCountTheBagAndGateTheStartButton) {
    AddAssets(kDetailsQuests);
    Done({"PlantFlag"});
    EnterPlanet();
    Collect("Glass", 1);
    window->SetupDetailsPanel(assets.Get<Missions::QuestSO>("ShortBuild"), true);
    std::vector<std::string> counts;
    for (int i = 0; i < RequirementsList().childCount(); ++i)
        counts.push_back(RequirementsList().GetChild(i)->Find("Req. Number")->gameObject().GetComponent<engine::Text>()->text);
    EXPECT_EQ(counts, (std::vector<std::string>{"1/2", "0/1"}));
    EXPECT_FALSE(StartButton()->gameObject().activeSelf());
    EXPECT_TRUE(RequirementsList().gameObject().GetComponent<engine::Image>()->enabled());

    Collect("Glass", 1);
    Collect("Aluminum", 1);
    window->SetupDetailsPanel(assets.Get<Missions::QuestSO>("ShortBuild"), true);
    EXPECT_EQ(RequirementsList().childCount(), 2) << "rows of the last show are gone";
    EXPECT_TRUE(StartButton()->gameObject().activeSelf());

    window->SetupDetailsPanel(assets.Get<Missions::QuestSO>("EmptyBuild"), true);
    EXPECT_EQ(RequirementsList().childCount(), 0);
    EXPECT_FALSE(RequirementsList().gameObject().GetComponent<engine::Image>()->enabled());
    EXPECT_TRUE(StartButton()->gameObject().activeSelf());
}

// A mission that is played where it stands (a search, a question) has no start button.
TEST_F(MissionsWindowTest, AMissionPlayedInTheWorldOnlyInforms) {
    Done({"PlantFlag"});
    EnterPlanet();
    window->Show(int(Missions::QuestID::SearchColony));
    EXPECT_TRUE(DetailsShown());
    EXPECT_EQ(DetailsTitle(), "quest_search_colony_title");
    EXPECT_FALSE(StartButton()->gameObject().activeSelf());
    ASSERT_TRUE(Ui().Click("Back"));
    Frames(30);
    EXPECT_FALSE(DetailsShown());
    ASSERT_TRUE(Ui().Click("Close"));
    Frames(30);
    EXPECT_FALSE(window->startedShowing());
}

}  // namespace
}  // namespace avatar_tests
