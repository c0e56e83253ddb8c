/*
 * Builds small scenes in which the robot meets interactive objects, and works the HUD by simulated
 * touches. A test usually makes the planet first, then an object with MakeInteractive or MakePile,
 * and steps frames so that the object starts and notices the robot. Pick-ups recorded in the
 * shared save data must be there before the pile that reads them starts. The clock and the save
 * data are global, and the clock is reset after each test.
 */
#pragma once
// The avatar rig with the items and containers, a few collectables, a repair mission and a
// question mission of its own, and helpers to make interactive objects around the robot and
// tap the HUD's controls.
#include <gtest/gtest.h>

#include <chrono>

#include "AvatarRig.h"
#include "core/DateTime.h"
#include "dialogue/DialogueSystem.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/Interactive_Collectable.h"
#include "gameplay/Interactive_Robot.h"

namespace avatar_tests {

using Gameplay::Interactive;
using Gameplay::Interactive_Collectable;
using Gameplay::Interactive_Robot;

// Items are named by id and must come from another catalogue. The two glass entries differ in
// isReSpawn alone, though both carry a time of 3, which tells whether the flag or the time
// decides. correctAnswerIndex counts from zero, so 1 is the wrench. The wrong answer's line is a
// yes/no question and so waits for a reply; the right answer's line is not.
inline constexpr std::string_view kInteractiveAssets = R"([
 {"type":"CollectableItem","id":"GlassPile","item":{"asset":"Glass"},"count":1,"isReSpawn":true,"reSpawnTime":3},
 {"type":"CollectableItem","id":"OldGlass","item":{"asset":"Glass"},"count":1,"isReSpawn":false,"reSpawnTime":3},
 {"type":"CollectableItem","id":"FullLoad","item":{"asset":"Aluminum"},"count":5},
 {"type":"QuestSO","id":"FixChargeStation","questID":3,"level":0,"questTitle":"quest_fix_charge_station_title","questType":3,"requiredQuest":{"asset":"PlantFlag"}},
 {"type":"QuestionSO","id":"TestToolQuestion","questID":12,"questionTitle":"question_choose_correct_tool",
  "answers":[{"sprite":"sprites/icons/tool_brush.png","itemName":"brush"},{"sprite":"sprites/icons/tool_wrench.png","itemName":"wrench"}],
  "correctAnswerIndex":1,
  "correctDialog":{"conversations":[{"isCharacter":true,"sentance":"question_correct_answer"}]},
  "wrongDialog":{"conversations":[{"isCharacter":true,"sentance":"question_wrong_try_again","isYNQuestion":true}]}},
 {"type":"QuestSO","id":"AskTool","questID":12,"level":1,"questTitle":"quest_choose_correct_tool_title","questType":5,
  "requiredQuest":{"asset":"BuildGreenhouse"},"question":{"asset":"TestToolQuestion"}}
])";

class InteractiveRig : public AvatarRig {
protected:
    void AddTestAssets() override {
        AddAssets(mission_tests::kItems);
        AddAssets(kInteractiveAssets);
    }
    void TearDown() override {
        // The clock is shared by the whole process, so a time fixed or moved by one test would
        // carry over into the next.
        engine::UtcClock::Reset();
        AvatarRig::TearDown();
    }

    const Missions::QuestSO& Quest(const std::string& id) { return *assets.Get<Missions::QuestSO>(id); }

    // An object with a trigger volume around the robot's start and a visible child "Object".
    template <typename T>
    T* MakeInteractive(std::string name, engine::Vector3 at = {3, 0, 0}) {
        // The type under test is added last, when the volume and the child are in place, and the
        // batch closes after it.
        world.BeginBatch();
        engine::GameObject* object = world.CreateGameObject(name);
        object->transform().SetPosition(at);
        auto* volume = object->AddComponent<engine::BoxCollider>();
        volume->isTrigger = true;
        // With the default place the box runs from x = -1 to 7 and z = -4 to 4, so it takes in the
        // origin. A test that wants no contact passes a place farther off.
        volume->size = {8, 4, 8};
        // The name matters: PileShown looks this child up as "Object" to tell whether the pile can
        // be seen.
        engine::GameObject* model = world.CreateGameObject("Object");
        model->transform().SetParent(&object->transform(), false);
        T* interactive = object->AddComponent<T>();
        world.EndBatch();
        return interactive;
    }
    // The fields are filled in after the object is made, so step frames only after this returns.
    // The id ties the pile to its record in the save data: two piles with the same id share one
    // pick-up.
    Interactive_Collectable* MakePile(const std::string& item, int id, engine::Vector3 at = {3, 0, 0}) {
        auto* pile = MakeInteractive<Interactive_Collectable>("Pile", at);
        pile->collectableItem = engine::AssetRef<Inventory::CollectableItem>(item);
        pile->collectableID = id;
        pile->interactionType = Gameplay::InteractionType::Collectable;
        pile->actionType = Managers::ActionType::Break;
        return pile;
    }
    static bool PileShown(const Interactive& pile) { return pile.transform().Find("Object")->gameObject().activeSelf(); }

    // Writes a record as if the pile had been picked up that long ago, with the time as the text
    // of its binary form. Fix the clock first where the exact age matters, since the age is taken
    // from the current reading.
    void RecordPickUp(int id, engine::UtcClock::Duration ago) {
        const auto at = Helpers::DateTime::FromUtc(engine::UtcClock::Now() - ago);
        Managers::SaveLoad::gameData.collectedItems.emplace_back(id, std::to_string(at.ToBinary()));
    }

    bool InteractButtonShown() const { return hud->interactButton->gameObject().activeSelf(); }
    // Touches the middle of the control for one frame, then lifts the same finger and runs
    // another, so that press and release are seen separately. A control at x = 100 with width 40
    // is touched at 120. Unlike a direct click, this goes by where the control lies on the screen.
    void Tap(engine::GameObject& control) {
        const engine::Rect r = control.GetComponent<engine::RectTransform>()->ScreenRect();
        touch.TouchAt(4, {r.x + r.width / 2, r.y + r.height / 2});
        Frames(1);
        touch.Lift(4);
        Frames(1);
    }
    void TapHud(std::string_view path) {
        engine::GameObject* control = HudChild(path);
        // A fatal check leaves only this helper. The calling test is marked as failed but goes on.
        ASSERT_NE(control, nullptr) << path;
        Tap(*control);
    }
    // Reads the animator's parameter, so it tells the state at this moment, not whether the robot
    // has hammered before.
    bool Hammering() const { return Body().gameObject().GetComponent<engine::Animator>()->GetBool("isHammering"); }
    std::string CollectPopupText() const {
        return HudChild("CollectPopupWindow/Panel/Text")->GetComponent<engine::Text>()->text;
    }
};

}  // namespace avatar_tests
