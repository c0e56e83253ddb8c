// The HUD's controls, through the shipped planet and base HUD prefabs.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "AvatarRig.h"
#include "dialogue/DialogueSystem.h"
#include "engine/anim/Animator.h"
#include "engine/data/JsonText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "missions/QuestSO.h"
#include "multiplayer/MultiPlayerManager.h"
#include "ui/hud/BaseCanvasManager.h"

namespace avatar_tests {
namespace {

using Managers::ActionType;
using Managers::CanvasManager;

// Fixture for the HUD tests. The objects under test, such as hud, mover, points and log, are
// inherited from the rig, and what is added here is short access to parts of the HUD. Each lookup
// is dereferenced directly, so the child, component or asset asked for must exist in the loaded
// data.
class HudControlsTest : public AvatarRig {
protected:
    // The shipped items and containers: the HUD's inventory and store screens show them.
    void AddRootAssets() override {
        // Read from the source tree when the test runs: "Items" becomes data/inventory/Items.json
        // under MARVOLT_SOURCE_ASSETS. An edit to one of these files therefore changes what the
        // tests here see.
        for (const char* file : {"Items", "ItemDatabases", "Containers"})
            AddAssets(mission_tests::ReadText(std::filesystem::path(MARVOLT_SOURCE_ASSETS) / "data/inventory" /
                                              (std::string(file) + ".json")));
    }
    const Missions::QuestSO& Quest(const std::string& id) { return *assets.Get<Missions::QuestSO>(id); }
    // The icon is the Image on the button's own object, so a change of action shows up as a change
    // of this sprite.
    engine::Image* ButtonImage() { return hud->interactButton->gameObject().GetComponent<engine::Image>(); }
    bool ButtonShown() { return hud->interactButton->gameObject().activeSelf(); }
    // Runs the click handlers directly, with no touch and no screen position. A test that uses it
    // proves what the button does, not that a finger can reach it.
    void Click(engine::Button* button) { button->onClick.Invoke(); }
    engine::Text* TextAt(std::string_view path) { return HudChild(path)->GetComponent<engine::Text>(); }
    // Reads the window's own flag instead of the object's active state. The tests ask right after
    // the call that opens a window, without stepping a frame, so the flag must be set by that
    // call.
    bool Shown(std::string_view path) { return HudChild(path)->GetComponent<UI::Window>()->startedShowing(); }
};

// Every object, text and icon the HUD relies on is in the shipped data, and it loads quietly.
TEST_F(HudControlsTest, TheShippedHudsLoadCleanlyWithEveryNamedPartAndIcon) {
    for (const char* prefab : {"prefabs/hud/PlanetHUD", "prefabs/hud/BaseHUD"}) {
        // Cleared for each prefab, so that messages of the setup or of the previous round don't
        // count in the level check below.
        log.Clear();
        world.BeginBatch();
        engine::Instantiate("prefabs/player/Player");
        engine::GameObject* made = engine::Instantiate(prefab);
        world.EndBatch();
        Frames(1);
        for (const auto& line : log.Lines())  // the action log's service is not set up here
            if (line.text.find("API URL was not initialized") == std::string::npos) {
                // Info is the one level accepted, so a load that merely warns fails too.
                EXPECT_EQ(line.level, engine::LogLevel::Info) << prefab << ": " << line.text;
            }
        CanvasManager* h = made->GetComponent<CanvasManager>();
        // Fatal on a mismatch, because the rest of the round works through h. It also shows that
        // the HUD of this round, not that of the previous one, is the registered instance.
        ASSERT_EQ(CanvasManager::instance.Get(), h);
        // Paths are relative to the HUD's root, one name per level. Renaming or moving one of
        // these objects in either prefab fails here, with the prefab and the path in the message.
        for (const char* child :
             {"Dialogue", "SideButtons", "PauseMenu", "InventoryWindow", "MissionsWindow", "MapWindow", "PopupWindow",
              "CollectPopupWindow", "CircleMask", "SideButtons/InventoryButton/Bar", "SideButtons/InventoryButton/Text",
              "SideButtons/MissionsButton", "SideButtons/PlayerScoreButton", "SideButtons/YesNoButtons",
              "MessageWindow/Panel/Title", "MessageWindow/Panel/Buttons/Yes", "MessageWindow/Panel/Buttons/No",
              "CollectPopupWindow/Panel/Image", "CollectPopupWindow/Panel/Text"})
            EXPECT_NE(h->transform().Find(child), nullptr) << prefab << ": " << child;
        // These references are checked in one expression, so a failure names the prefab but not
        // the field that is empty.
        EXPECT_TRUE(h->GetDialogueSystem() && h->pauseMenu && h->popupWindow && h->collectPopupWindow && h->missionWindow &&
                    h->mapWindow && h->inventoryWindow && h->stick && h->energyBar && h->energyText && h->interactButton &&
                    h->pointsText && h->marvoltitesText && h->hud && h->actionsSprites.Get())
            << prefab;
        EXPECT_TRUE(h->sourceInfoWindow) << prefab;
        // Bar and label must be siblings, with the label named "Text": the lookup goes up to the
        // bar's parent and down again.
        EXPECT_EQ(h->energyBar->transform().parent()->Find("Text"), &h->energyText->transform());
        // Sets a floor for legibility: a text smaller than 36 in either HUD is reported by the
        // name of its object.
        for (engine::Text* text : made->GetComponentsInChildren<engine::Text>(true))
            EXPECT_GE(text->fontSize, 36) << prefab << ": " << text->gameObject().name;
        // An image without a sprite is a plain area and is skipped. For the others the sprite is a
        // path under the asset root, and the check is that the file exists, not that it can be
        // decoded.
        for (engine::Image* image : made->GetComponentsInChildren<engine::Image>(true))
            if (!image->sprite.empty()) {
                EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(MARVOLT_SOURCE_ASSETS) / image->sprite))
                    << image->sprite;
            }
        // These parts are asked of the planet HUD alone; the base HUD is not expected to have
        // them.
        if (std::string_view(prefab) == "prefabs/hud/PlanetHUD") {
            EXPECT_NE(h->transform().Find("BatteryAlert"), nullptr);
            auto* planet = dynamic_cast<Managers::GameCanvasManager*>(h);
            EXPECT_TRUE(planet->flash && planet->questionWindow && planet->analyzeWindow && planet->feelingWindow);
        }
        // The HUD is removed and a frame is run before the next prefab is made, so that two HUDs
        // don't compete for the one instance.
        engine::Destroy(made);
        Frames(1);
    }
    // The icon table is an asset of its own and doesn't depend on the prefab, so one pass after
    // the loop is enough.
    for (const Managers::ActionIcons& row : assets.Get<Managers::ActionsSpritesSO>("ActionsSprites")->actionIcons)
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(MARVOLT_SOURCE_ASSETS) / row.actionIcon)) << row.actionIcon;
}

// Takes the one button through an ordinary action, Busy and Place. Busy has to hold against
// requests for other actions, whether they hide or show the button, and Place has to replace it.
TEST_F(HudControlsTest, TheInteractButtonShowsTheActionsIconAndBusyStaysUntilAPlace) {
    MakePlanet();
    // Two counters, so that a click tells which of the callbacks it ran.
    int dug = 0, placed = 0;
    hud->ShowInteractButton(
        true, [&] { ++dug; }, ActionType::Dig);
    EXPECT_TRUE(ButtonShown());
    EXPECT_EQ(ButtonImage()->sprite, "sprites/icons/action_dig.png");
    Click(hud->interactButton.Get());
    EXPECT_EQ(dug, 1);

    hud->ShowInteractButton(true, nullptr, ActionType::Busy);
    EXPECT_EQ(ButtonImage()->sprite, "sprites/icons/action_busy.png");
    // Each action asks first to hide the button and then to show it with its own callback. Neither
    // request may get through: the button stays up with the busy icon.
    for (ActionType other : {ActionType::Collect, ActionType::Fix, ActionType::Camera}) {
        hud->ShowInteractButton(false, nullptr, other);
        hud->ShowInteractButton(
            true, [&] { ++dug; }, other);
        EXPECT_TRUE(ButtonShown());
        EXPECT_EQ(ButtonImage()->sprite, "sprites/icons/action_busy.png");
    }
    hud->ShowInteractButton(
        true, [&] { ++placed; }, ActionType::Place);
    EXPECT_EQ(ButtonImage()->sprite, "sprites/icons/action_place.png");
    // This click runs the Place callback alone. The dug count is still 1 from the first click, so
    // the callbacks offered during Busy were dropped and not kept for later.
    Click(hud->interactButton.Get());
    EXPECT_EQ(placed, 1);
    EXPECT_EQ(dug, 1);
}

// The same hide request is made twice during a build. While a dialogue runs the button goes away
// and nothing is logged; once the dialogue is closed the request turns into Busy, with its log
// line.
TEST_F(HudControlsTest, HidingTheButtonDuringABuildBringsBackBusyUnlessADialogueRuns) {
    // The mission is set before the HUD is made, so a build is already under way when the first
    // request comes.
    Managers::GameManager::instance->GoToMission(&Quest("BuildWaterStation"));
    Managers::GameManager::instance->StopAllRoutines();  // stay in this scene: no planet to load here
    MakePlanet();
    hud->ShowInteractButton(true, nullptr, ActionType::Place);
    // Opens a dialogue so that the first hide request falls into a running conversation.
    hud->GetDialogueSystem()->SetDialogue(Dialogues::Dialogue::OneLine("out_of_charge", false));
    hud->ShowInteractButton(false, nullptr, ActionType::Place);
    EXPECT_FALSE(ButtonShown());
    EXPECT_FALSE(log.Has("Still Building!!"));
    hud->GetDialogueSystem()->CloseDialogueBox();
    // The second half means something only once the conversation is over; otherwise the next
    // request would take the dialogue's path again.
    ASSERT_FALSE(hud->GetDialogueSystem()->isConversating());
    hud->ShowInteractButton(false, nullptr, ActionType::Place);
    EXPECT_TRUE(log.Has("Still Building!!"));
    EXPECT_TRUE(ButtonShown());
    // The last action is Busy although the request named Place: the HUD records what it shows, not
    // what it was asked for.
    EXPECT_EQ(hud->lastActionType, ActionType::Busy);
    // Busy offers to abandon the build: yes resets the mission and starts the planet afresh.
    Click(hud->interactButton.Get());
    EXPECT_TRUE(Shown("MessageWindow"));
    Click(HudChild("MessageWindow/Panel/Buttons/Yes")->GetComponent<engine::Button>());
    // Yes clears the current mission, and with it the build state that kept the button busy.
    EXPECT_EQ(Managers::GameManager::instance->currentQuest, nullptr);
    EXPECT_FALSE(Managers::GameManager::instance->IsBuildMission());
    EXPECT_EQ(Logged("goToMission").size(), 1u);  // the null mission logs nothing of its own
}

TEST_F(HudControlsTest, TheEnergyBarTurnsLowBelow15PercentAndBackAbove) {
    MakePlanet();
    const float max = mover->maxEnergy;
    engine::Text* label = TextAt("Controls/Energy/Text");
    // The steps run in order and each depends on the one before, since 15 itself changes nothing:
    // coming from 20 it stays good, coming from 14.2 it stays low. Low starts below 15 and ends
    // above it. The label puts the sign first and rounds up, so 14.2 reads "%15" and 15.1 reads
    // "%16".
    const struct {
        float percent;
        bool low;
        const char* text;
    } steps[] = {
        {20, false, "%20"}, {15, false, "%15"},    {14.9f, true, "%15"}, {14.2f, true, "%15"},
        {15, true, "%15"},  {15.1f, false, "%16"}, {0, true, "%0"},
    };
    for (const auto& s : steps) {
        // The HUD is given energy units, not a percentage. If the maximum were 200, the 15 percent
        // step would pass 30 and the bar would fill to 0.15.
        hud->ConsumedEnergy(max * s.percent / 100);
        EXPECT_EQ(hud->isLowBattery, s.low) << s.percent;
        // Flag, sprite and text colour have to change on the same step, or the bar would show a
        // mixed state.
        EXPECT_EQ(hud->energyBar->sprite, s.low ? hud->energyLowSprite : hud->energyGoodSprite) << s.percent;
        EXPECT_EQ(label->color, s.low ? CanvasManager::kLowEnergyTextColor : engine::Color::white) << s.percent;
        EXPECT_EQ(label->text, s.text) << s.percent;
        EXPECT_NEAR(hud->energyBar->fillAmount, s.percent / 100, 1e-5f);
    }
    // The other player's bar is left alone in the base.
    Managers::GameManager::instance->inBase = true;
    // Both bars are now the same image, and the label still reads "%0" from the last step.
    hud->energyBarOther = hud->energyBar;
    hud->ConsumedEnergyOther(0.5f * max, max);
    EXPECT_EQ(label->text, "%0");
}

TEST_F(HudControlsTest, TheCountersShowPointsAndCurrency) {
    // Added before the HUD exists, so the first two checks cover the values a new HUD starts with.
    points->AddPoints(120);
    points->AddMarvoltites(35);
    MakePlanet();
    EXPECT_EQ(hud->pointsText->text, "خبرة: 120");
    EXPECT_EQ(hud->marvoltitesText->text, "35");
    // A change after creation has to reach the label at once, with no frame in between: 35 - 5
    // gives 30.
    points->AddMarvoltites(-5);
    EXPECT_EQ(hud->marvoltitesText->text, "30");
}

TEST_F(HudControlsTest, ThePauseButtonFlipsThePauseMenuAndTheAvatar) {
    MakePlanet();
    engine::Button* pause = HudChild("SideButtons/PauseButton")->GetComponent<engine::Button>();
    Click(pause);
    EXPECT_TRUE(hud->paused);
    EXPECT_TRUE(Shown("PauseMenu"));
    // Pausing has two sides, the HUD's flag and the avatar's. Both are checked each way, so that
    // the robot can't stay frozen or keep moving on its own.
    EXPECT_TRUE(mover->paused);
    // The outer hud is the canvas manager; the inner one is an object it refers to, which is
    // switched off while the menu is up and on again after Resume.
    EXPECT_FALSE(hud->hud->activeSelf());
    Click(HudChild("PauseMenu/Panel/Resume")->GetComponent<engine::Button>());
    EXPECT_FALSE(hud->paused);
    EXPECT_FALSE(mover->paused);
    EXPECT_TRUE(hud->hud->activeSelf());
    EXPECT_TRUE(hud->sideButtons()->activeSelf());
}

TEST_F(HudControlsTest, TheCollectPopupShowsAnAmountOrACentredMessageForTwoSeconds) {
    MakePlanet();
    auto* image = HudChild("CollectPopupWindow/Panel/Image")->GetComponent<engine::Image>();
    engine::Text* text = TextAt("CollectPopupWindow/Panel/Text");
    auto* textRect = text->gameObject().GetComponent<engine::RectTransform>();
    // Kept from before the first popup, because the version without an amount moves the text and
    // must put it back here.
    const engine::Vector2 place = textRect->anchoredPosition;
    // The checks follow without a frame, so the routine must fill in and show the window as soon
    // as it is started.
    hud->StartRoutine(hud->ShowCollectPopup("sprites/icons/marvoltites.png", 3, ""));
    EXPECT_TRUE(Shown("CollectPopupWindow"));
    EXPECT_EQ(text->text, "+3");
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(image->sprite, "sprites/icons/marvoltites.png");
    // Just past the two seconds the popup stays up.
    testing_support::StepSeconds(world, 2.05);
    EXPECT_FALSE(Shown("CollectPopupWindow"));

    // With an amount of 0 there is no "+0": the icon is switched off and the text moves to the
    // centre of the panel.
    hud->StartRoutine(hud->ShowCollectPopup("sprites/icons/marvoltites.png", 0, ""));
    EXPECT_EQ(text->text, "");
    EXPECT_FALSE(image->enabled());
    EXPECT_EQ(textRect->anchoredPosition, engine::Vector2(0, 0));
    testing_support::StepSeconds(world, 2.05);
    EXPECT_EQ(textRect->anchoredPosition, place);
}

TEST_F(HudControlsTest, TheJoystickModes) {
    MakePlanet();
    engine::GameObject* joystick = HudChild("Controls/VirtualJoystick");
    auto* rect = joystick->GetComponent<engine::RectTransform>();
    // Moved away on purpose, so that the fixed mode has to bring the stick back to its own place
    // for the check to pass.
    rect->anchoredPosition = {900, 500};
    hud->PickJoystickType(2);
    EXPECT_EQ(mover->joystickType, Managers::JoystickType::FixedLocation);
    EXPECT_TRUE(joystick->activeSelf());
    EXPECT_EQ(rect->anchoredPosition, hud->fixedJoystickPos);
    hud->PickJoystickType(7);  // not a mode: nothing changes
    EXPECT_EQ(mover->joystickType, Managers::JoystickType::FixedLocation);
    // Mode 1 hides the stick object, where mode 2 showed it.
    hud->PickJoystickType(1);
    EXPECT_EQ(mover->joystickType, Managers::JoystickType::CenterOfScreen);
    EXPECT_FALSE(joystick->activeSelf());
    // Placing an object forces the fixed stick, even though mode 1 had just been picked.
    hud->PlaceObject(true);
    EXPECT_EQ(hud->ControllingObject(), Managers::ControlObject::Building);
    EXPECT_EQ(mover->joystickType, Managers::JoystickType::FixedLocation);
    // What follows placement here is DynamicLocation, not the CenterOfScreen picked before it. The
    // stick object is hidden in this mode too, as long as no touch has been made.
    hud->PlaceObject(false);
    EXPECT_EQ(hud->ControllingObject(), Managers::ControlObject::Player);
    EXPECT_EQ(mover->joystickType, Managers::JoystickType::DynamicLocation);
    EXPECT_FALSE(joystick->activeSelf());
}

TEST_F(HudControlsTest, TheSceneChangeMaskPlaysInAtCreationAndOutBeforeLeaving) {
    MakePlanet();
    auto* mask = HudChild("CircleMask")->GetComponent<engine::Animator>();
    EXPECT_EQ(mask->currentState, "In");
    // No frame is stepped before the next check, so the mask must be set to "Out" within this
    // call, while the old HUD still exists.
    Managers::GameManager::instance->ReturnToBase();
    EXPECT_EQ(mask->currentState, "Out");
}

TEST_F(HudControlsTest, TheBaseHudEndsALeftOverMultiplayerConnection) {
    engine::GameObject* lobby = world.CreateGameObject("MultiPlayerManager");
    lobby->AddComponent<Managers::MultiPlayerManager>();
    Frames(1);
    // Without a live connection to begin with, the later check that it is gone would pass for
    // nothing.
    ASSERT_TRUE(Managers::MultiPlayerManager::instance);
    world.BeginBatch();
    engine::Instantiate("prefabs/player/Player");
    // The cast gives access to the welcome window, which belongs to the base's own manager type.
    auto* base =
        dynamic_cast<Managers::BaseCanvasManager*>(engine::Instantiate("prefabs/hud/BaseHUD")->GetComponent<CanvasManager>());
    world.EndBatch();
    ASSERT_NE(base, nullptr);
    Frames(1);
    EXPECT_FALSE(Managers::MultiPlayerManager::instance);
    EXPECT_TRUE(Managers::GameManager::instance->inBase);
    // The first visit is welcomed once.
    EXPECT_TRUE(base->welcomeWindow->startedShowing());
    // Closing the window leaves welcomed set in the saved data.
    base->CloseWelcome();
    EXPECT_TRUE(Managers::SaveLoad::gameData.welcomed);
}

// The yes/no buttons come up over the controls: at the common screen sizes they cover no other
// visible control or hint of either HUD.
TEST_F(HudControlsTest, TheYesNoButtonsCoverNoOtherControl) {
    // The comparisons are strict, so rectangles that merely share an edge don't overlap: with x
    // from 0 to 10 and from 10 to 20, the test 10 < 10 fails.
    const auto overlap = [](engine::Rect a, engine::Rect b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    for (const char* prefab : {"prefabs/hud/PlanetHUD", "prefabs/hud/BaseHUD"})
        for (const engine::Vector2 screen : {engine::Vector2{1280, 720}, engine::Vector2{1920, 1080}}) {
            // Set before the HUD is made, so that its layout is worked out for this size. Each
            // size gets a HUD of its own.
            touch.SetScreenSize(int(screen.x), int(screen.y));
            engine::GameObject* made = engine::Instantiate(prefab);
            Frames(1);
            engine::Transform* yesNo = made->transform().Find("SideButtons/YesNoButtons");
            ASSERT_NE(yesNo, nullptr);
            // Switched on by hand, since no question is asked here.
            yesNo->gameObject().SetActive(true);
            int compared = 0;
            for (const char* group : {"Controls", "SideButtons"})
                for (engine::Image* image :
                     made->transform().Find(group)->gameObject().GetComponentsInChildren<engine::Image>()) {
                    engine::Transform& other = image->transform();
                    // Skips images that can't be seen and those that belong to the yes/no buttons
                    // themselves, which would overlap with their own rectangles.
                    if (image->color.a <= 0 || other.IsChildOf(*yesNo)) continue;
                    ++compared;
                    for (const char* button : {"Yes", "No"}) {
                        // The two objects have different parents, so they are compared as
                        // rectangles on the screen and not by their local positions.
                        const engine::Rect mine = engine::RectTransform::ScreenRectOf(yesNo->Find(button)->gameObject());
                        const engine::Rect theirs = engine::RectTransform::ScreenRectOf(other.gameObject());
                        EXPECT_FALSE(overlap(mine, theirs)) << prefab << " at " << screen.x << "x" << screen.y << ": " << button
                                                            << " covers " << other.gameObject().name;
                    }
                }
            EXPECT_GT(compared, 4) << prefab;  // the hint and the side buttons were there to compare
            world.Destroy(made);
            Frames(1);
        }
}

}  // namespace
}  // namespace avatar_tests
