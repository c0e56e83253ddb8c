// The robot window's robot and colour tabs: the choice shows on the avatar at once and is kept
// in the save record.
#include <gtest/gtest.h>

#include <string>

#include "StoreRig.h"
#include "core/SaveLoad.h"
#include "engine/data/Json.h"
#include "engine/graphics/Renderable.h"
#include "engine/ui/Image.h"

namespace store_tests {
namespace {

class RobotPickerTest : public StoreRig {
protected:
    void SetUp() override {
        StoreRig::SetUp();
        // Two robots that differ by name and body.
        mission_tests::WriteText(assetsFolder.Path() / "prefabs/robots/OtherRobot.json",
                                 std::string(avatar_tests::kRobotBody).replace(9, 9, "OtherRobot"));
        AddAssets(R"([{"type":"RobotSO","id":"OtherRobot","Name":"سهم","body":"prefabs/robots/OtherRobot"},
                      {"type":"RobotList","id":"ThreeRobots","robots":[{"asset":"TestRobot"},{"asset":"OtherRobot"},{"asset":"TestRobot"}]}])");
        Managers::GameManager::instance->robots = engine::AssetRef<Inventory::RobotList>(std::string("ThreeRobots"));
    }
    std::string RobotName() { return PickerText("Panel/RobotTab/RobotName")->text; }
    // The colour of the avatar's parts with a paint slot (1 primary, 2 secondary).
    engine::Color Paint(Gameplay::PlayerManager& avatar, int slot) {
        for (engine::Renderable* part : avatar.gameObject().GetComponentsInChildren<engine::Renderable>(true))
            if (part->paintSlot == slot) return part->color;
        ADD_FAILURE() << "no part with the paint slot " << slot;
        return {};
    }
    engine::Color Swatch(std::string_view group, int i) {
        return PickerChild("Panel/ColorTab/" + std::string(group) + "/Swatch" + std::to_string(i))
            ->GetComponent<engine::Image>()
            ->color;
    }
    std::string BodyName(Gameplay::PlayerManager& avatar) {
        engine::Transform* spawn = avatar.RobotSpownPoint ? &avatar.RobotSpownPoint->transform() : nullptr;
        return spawn && spawn->childCount() > 0 ? spawn->GetChild(spawn->childCount() - 1)->gameObject().name : "";
    }
};

TEST_F(RobotPickerTest, NextAndPreviousGoRoundTheRobotsAndDressTheAvatar) {
    MakeBase();
    OpenPicker();
    EXPECT_EQ(RobotName(), "تجربة");
    EXPECT_TRUE(PickerChild("Panel/RobotTab")->GetComponent<UI::Window>()->startedShowing());
    ASSERT_TRUE(Press("Next"));
    EXPECT_EQ(Managers::SaveLoad::gameData.selectedRobotIndex, 1);
    EXPECT_EQ(RobotName(), "سهم");
    Frames(1);
    EXPECT_EQ(BodyName(*player), "OtherRobot(Clone)");
    Press("Next");
    Press("Next");
    EXPECT_EQ(Managers::SaveLoad::gameData.selectedRobotIndex, 0);  // from the last back to the first
    Press("Previous");
    EXPECT_EQ(Managers::SaveLoad::gameData.selectedRobotIndex, 2);
    // The picker's own view of the robot is live while the window shows.
    EXPECT_EQ(LiveCamera()->gameObject().name, "PickerView");
    picker->Close();
    Frames(30);
    EXPECT_NE(LiveCamera()->gameObject().name, "PickerView");
}

TEST_F(RobotPickerTest, TheRobotAndItsTwoColoursSurviveASaveAndAReload) {
    MakeBase();
    OpenPicker();
    Press("Next");
    ASSERT_TRUE(Press("ColorButton"));
    EXPECT_TRUE(PickerChild("Panel/ColorTab/Primary")->activeSelf());
    const engine::Color secondaryBefore = Paint(*player, 2);
    ASSERT_TRUE(Press("Swatch2"));  // the first group holds the primary paints
    Frames(1);
    const engine::Color red = Swatch("Primary", 2);
    EXPECT_EQ(Paint(*player, 1), red);
    EXPECT_EQ(Paint(*player, 2), secondaryBefore);  // the other paint stays
    EXPECT_EQ(Managers::SaveLoad::gameData.selectedRobotSecondaryColor, "");
    ASSERT_TRUE(Press(PickerChild("Panel/ColorTab/Secondary/Swatch3")->GetComponent<engine::Button>()));
    const engine::Color teal = Swatch("Secondary", 3);
    EXPECT_EQ(Managers::SaveLoad::gameData.selectedRobotPrimaryColor, engine::ToJsonText(red));

    Managers::SaveLoad::Save(false);
    Managers::SaveLoad::InitializeSaveFile();
    Managers::SaveLoad::Load();
    EXPECT_EQ(Managers::SaveLoad::gameData.selectedRobotIndex, 1);
    EXPECT_EQ(Managers::SaveLoad::gameData.GETPrimaryColor(), red);
    EXPECT_EQ(Managers::SaveLoad::gameData.GETSecondaryColor(), teal);

    // A new avatar (the next scene) wears the kept robot in the kept colours.
    Managers::GameManager::instance->selectedRobot = nullptr;
    world.BeginBatch();
    auto* next = engine::Instantiate("prefabs/player/Player")->GetComponent<Gameplay::PlayerManager>();
    world.EndBatch();
    Frames(1);
    EXPECT_EQ(BodyName(*next), "OtherRobot(Clone)");
    EXPECT_EQ(Paint(*next, 1), red);
    EXPECT_EQ(Paint(*next, 2), teal);
}

TEST_F(RobotPickerTest, ADamagedSavedChoiceIsLoggedAndFallsBackToTheFirstRobotAndTheDefaultColours) {
    struct Case {
        int index;
        std::string primary;
        std::string line;
    };
    for (const Case& c :
         {Case{7, "", "The saved robot index 7 names none of the 3 robots; the first robot is used"},
          Case{-2, "", "The saved robot index -2 names none of the 3 robots; the first robot is used"},
          Case{0, R"({"r":"red","g":0,"b":0,"a":1})", "is not a colour"}, Case{0, "{\"r\":0.5", "is not a colour"}}) {
        SCOPED_TRACE(c.line);
        Managers::SaveLoad::gameData.selectedRobotIndex = c.index;
        Managers::SaveLoad::gameData.selectedRobotPrimaryColor = c.primary;
        if (Managers::GameManager::instance) Managers::GameManager::instance->selectedRobot = nullptr;
        log.Clear();
        world.BeginBatch();
        auto* avatar = engine::Instantiate("prefabs/player/Player")->GetComponent<Gameplay::PlayerManager>();
        world.EndBatch();
        Frames(1);
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_EQ(BodyName(*avatar), "TestRobot(Clone)");
        EXPECT_EQ(Paint(*avatar, 1), Managers::GameData::kDefaultPrimaryColor);
        EXPECT_EQ(Managers::SaveLoad::gameData.selectedRobotIndex, 0);
        engine::Destroy(&avatar->gameObject());
        Frames(1);
    }
    // The picker goes on from the first robot.
    MakeBase();
    Managers::SaveLoad::gameData.selectedRobotIndex = 5;
    OpenPicker();
    EXPECT_EQ(RobotName(), "تجربة");
    Press("Next");
    EXPECT_EQ(Managers::SaveLoad::gameData.selectedRobotIndex, 1);
}

}  // namespace
}  // namespace store_tests

namespace store_tests {
namespace {

// The base HUD brings its controls back after a popup only while the picker is closed.
TEST_F(RobotPickerTest, APopupInTheBaseGivesTheControlsBackUnlessThePickerIsOpen) {
    MakeBase();
    for (const bool pickerOpen : {false, true}) {
        SCOPED_TRACE(pickerOpen);
        if (pickerOpen) OpenPicker();
        base->ShowPopup(true, false, "", nullptr, "mission_accomplished");
        Frames(int(Managers::CanvasManager::kPopupSeconds * 60) + 2);
        EXPECT_EQ(base->hud->activeSelf(), !pickerOpen);
        EXPECT_EQ(base->sideButtons()->activeSelf(), !pickerOpen);
    }
}

}  // namespace
}  // namespace store_tests
