/*
 * Carries one placement from the ghost to the finished object. SetupObjectToPlant makes the ghost
 * a child of this object, binds the yes and no buttons and turns the top camera on; Joystick and
 * FixedUpdate then move this object, and UpdateValidity switches the yes button and the ghost's
 * colour at the area's edge. Yes sends the robot over and ends in PlantObject, no ends in
 * CancelPlantingObject, and both close through EndPlacement. The active flag ties the steps
 * together: once it is off, a late PlantObject does nothing.
 */
#include "gameplay/PlacebleObject.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "audio/AudioManager.h"
#include "core/GameManager.h"
#include "core/SaveLoad.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Prefabs.h"
#include "engine/graphics/Renderable.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/World.h"
#include "gameplay/HeldPointer.h"
#include "gameplay/PlayerManager.h"
#include "gameplay/PlayerMover.h"
#include "missions/QuestSO.h"
#include "missions/QuestsManager.h"
#include "ui/hud/GameCanvasManager.h"

MARVOLT_COMPONENT(Gameplay::PlacebleObject)
MARVOLT_METHODS(Gameplay::PlacebleObject, PlantObject, CancelPlantingObject)

namespace Gameplay {
namespace {

using Missions::QuestID;

Managers::CanvasManager* Hud() { return Managers::CanvasManager::instance.Get(); }

// The screen position of the pointer that holds the joystick: the mouse while its first button
// is held, else the only finger when exactly one touches the screen.
std::optional<engine::Vector2> PointerPixels() {
    if (engine::Input::GetMouseButton(0)) return engine::Input::mousePosition();
    if (engine::Input::touchCount() == 1) return engine::Input::GetTouch(0).position;
    // Two or more touches give no pointer either, and FixedUpdate then leaves the ghost where it
    // is.
    return std::nullopt;
}

// A ghost only shows where the object would stand: it touches nothing and does nothing.
void MakeGhost(engine::GameObject& ghost) {
    for (engine::Collider* collider : ghost.GetComponentsInChildren<engine::Collider>(true)) collider->enabled = false;
    for (engine::Behaviour* behaviour : ghost.GetComponentsInChildren<engine::Behaviour>(true)) behaviour->SetEnabled(false);
}

// Gives null for an empty prefab name, so callers test the result. The position is set after
// parenting and is a world position, also for a child.
engine::GameObject* Copy(const std::string& prefab, engine::Vector3 position, engine::Transform* parent = nullptr) {
    engine::GameObject* made = prefab.empty() ? nullptr : engine::Instantiate(prefab, parent);
    if (made) made->transform().SetPosition(position);
    return made;
}

}  // namespace

void PlacebleObject::Awake() {
    instance = this;
    // On a screen 1080 pixels high, full deflection is 108 pixels from the press.
    runningOffset = 0.1f * float(engine::Screen::height());
}

void PlacebleObject::Start() {
    if (!yesNoButtons || !yesButton || !noButton) FindYesNoButtons();
}

void PlacebleObject::OnDestroy() {
    // Another placement object may have registered itself since; only this object's own entry is
    // removed.
    if (instance.Get() == this) instance = nullptr;
}

void PlacebleObject::FindYesNoButtons() {
    engine::GameObject* buttons = Hud() ? Hud()->YesNoButtons() : nullptr;
    if (!buttons) {
        engine::Debug::LogWarning("PlacebleObject: the HUD has no YesNoButtons");
        return;
    }
    yesNoButtons = buttons;
    if (engine::Transform* yes = buttons->transform().Find("Yes")) yesButton = yes->gameObject().GetComponent<engine::Button>();
    if (engine::Transform* no = buttons->transform().Find("No")) noButton = no->gameObject().GetComponent<engine::Button>();
}

PlayerManager* PlacebleObject::Player() const {
    Managers::GameManager* game = Managers::GameManager::instance.Get();
    return game ? game->GetCurrentPlayer() : nullptr;
}

// --- starting -------------------------------------------------------------------------------

void PlacebleObject::StartPlacing(const Missions::QuestSO& quest, std::function<void()> cancelled) {
    if (Hud()) Hud()->PlaceObject(true);
    PlayerManager* player = Player();
    // Without a player the ghost starts from this object's own position.
    const engine::Vector3 robot = player ? player->transform().position() : transform().position();
    SetupObjectToPlant(quest, Boundary::OfArea(quest.questArea), robot + engine::Vector3{0, 0, 1}, std::move(cancelled));
}

void PlacebleObject::SetupObjectToPlant(const Missions::QuestSO& quest, const Boundary& boundary, engine::Vector3 start,
                                        std::function<void()> cancelled) {
    Managers::AudioManager::PlayCue(Managers::SFXType::MoveObject);
    // Once planted is true, objectToPlant is the real building, which must stay when the next
    // placement begins.
    if (objectToPlant && !planted) engine::Destroy(objectToPlant.Get());  // a placement still open is replaced
    if (questArea) engine::Destroy(questArea.Get());
    onCancel = std::move(cancelled);
    // Only the address is kept, so the quest must outlive the placement and the completion
    // callback that uses it.
    currentQuest = &quest;
    transform().SetPosition(start);
    objectToPlant = Copy(quest.questObject, start, &transform());
    if (objectToPlant) MakeGhost(*objectToPlant);
    objectBoundary = boundary;
    xEdges = boundary.XEdges();
    zEdges = boundary.ZEdges();
    active = true;
    planted = false;
    // Counts as outside wherever the ghost starts. The first Move compares the real position and,
    // if it is inside, enables yes and recolours the ghost.
    isGoodPos = false;
    // Copy sets a position on whatever it makes, so the prefab's authored position is passed to
    // keep the area where it was laid out.
    if (quest.questID == QuestID::PlantFlag && !quest.questArea.empty())
        questArea = Copy(quest.questArea, engine::Prefabs::AuthoredPosition(quest.questArea));
    BindYesNoButtons();
    ShowYesNoButtons(true);
    UseTopCamera(true);
    // Needs planted to be false already, since PaintGhost leaves a planted object alone.
    PaintGhost();
}

void PlacebleObject::BindYesNoButtons() {
    // Tried again here, because the HUD may not have had the buttons when Start ran.
    if (!yesButton || !noButton) FindYesNoButtons();
    if (yesButton) {
        // The same buttons serve every placement. Without clearing them, listeners would pile up
        // and one press would act several times.
        yesButton->onClick.RemoveAllListeners();
        yesButton->onClick.ClearPersistent();
        yesButton->onClick.AddListener([this] { WalkToGhostAndPlant(); });
        yesButton->interactable = false;
    }
    if (noButton) {
        noButton->onClick.RemoveAllListeners();
        noButton->onClick.ClearPersistent();
        noButton->onClick.AddListener([this] { CancelPlantingObject(); });
    }
}

void PlacebleObject::ShowYesNoButtons(bool show) {
    if (yesNoButtons) yesNoButtons->SetActive(show);
}

// --- moving the ghost -------------------------------------------------------------------------

void PlacebleObject::Joystick(engine::Vector2 position) {
    StopWalking();
    clicking = true;
    // Dividing by units per pixel gives pixels: a press at 100 units with 2 units per pixel lies
    // at pixel 50.
    joystickCenter = position / HudUnitsPerPixel();
}

void PlacebleObject::FixedUpdate() {
    if (!active || !clicking) return;
    const std::optional<engine::Vector2> pointer = PointerPixels();
    if (!pointer) return;
    const engine::Vector2 d = *pointer - joystickCenter;
    // With an offset of 108, a pull of 54 pixels gives 0.5, and one of 300 is clamped to 108 and
    // gives 1.
    Move(std::clamp(d.x, -runningOffset, runningOffset) / runningOffset,
         std::clamp(d.y, -runningOffset, runningOffset) / runningOffset);
}

void PlacebleObject::Move(float x, float y) {
    engine::Vector3 v{x, 0, y};
    // A full diagonal (1, 1) has length 1.41 and is cut to 1, so the ghost is no faster
    // diagonally. Shorter deflections keep their length and move it more slowly.
    if (v.Magnitude() > 1) v = v.Normalized();
    if (Hud()) Hud()->JoystickMoving({x, y});
    transform().Translate(v * (speed * engine::Time::fixedDeltaTime()));
    UpdateValidity();
}

bool PlacebleObject::IsInside(engine::Vector3 p) const {
    // In both pairs x is the lower edge and y the upper one. A point exactly on an edge is
    // outside, and height plays no part.
    return p.x > xEdges.x && p.x < xEdges.y && p.z > zEdges.x && p.z < zEdges.y;
}

void PlacebleObject::UpdateValidity() {
    const bool inside = IsInside(transform().position());
    // Only crossing an edge gets past this line, so the button, the log and the colours are not
    // touched on every physics step.
    if (inside == isGoodPos) return;
    isGoodPos = inside;
    if (yesButton) yesButton->interactable = inside;
    engine::Debug::Log(inside ? "Enter" : "Exit");
    PaintGhost();
}

void PlacebleObject::PaintGhost() {
    if (!objectToPlant || planted) return;
    const engine::Color look = isGoodPos ? wireframeMaterial : outsideMaterial;
    for (engine::Renderable* part : objectToPlant->GetComponentsInChildren<engine::Renderable>(true)) part->color = look;
}

// --- confirming and cancelling ----------------------------------------------------------------

void PlacebleObject::WalkToGhostAndPlant() {
    PlayerManager* player = Player();
    PlayerMover* mover = player ? player->PlayerMover() : nullptr;
    if (!mover) {
        // With no robot to send, the object is planted at once.
        PlantObject();
        return;
    }
    // Ends a walk begun by an earlier press of yes, so that two walks cannot both arrive and
    // plant.
    StopWalking();
    walking_ = true;
    const engine::Vector3 ghost = transform().position();
    engine::Ref<PlayerManager> robot = player;
    // The routine belongs to this object, so StopWalking can end it, and the arrival callback then
    // does not run.
    StartRoutine(mover->MoveToPoint(ghost, [this, robot, ghost] {
        walking_ = false;
        if (!robot) return;
        robot->PlayerMover()->PickUpAnimation();
        engine::Ref<PlacebleObject> self = this;
        // The work is handed to the player and is not one of this object's routines. The Ref
        // covers this object being destroyed meanwhile, and the active test in PlantObject covers
        // a cancel.
        robot->DoProgressAction(ghost, kPlantSeconds, [self] {
            if (self) self->PlantObject();
        });
    }));
}

void PlacebleObject::StopWalking() {
    StopAllRoutines();
    // After arrival walking_ is already false, and the robot's movement is left as it is.
    if (!walking_) return;
    walking_ = false;
    // The walk was cut short: hand the robot back to the joystick.
    PlayerManager* player = Player();
    if (PlayerMover* mover = player ? player->PlayerMover() : nullptr) {
        mover->overrideMove = false;
        if (engine::Animator* animator = mover->animator()) animator->SetBool("isMoving", false);
    }
}

void PlacebleObject::PlantObject() {
    if (!active) return;  // cancelled while the robot was on its way
    // The joystick can still move the ghost while the robot works, so the area is tested again and
    // the place is read only now.
    if (!isGoodPos) {
        CancelPlantingObject();
        return;
    }
    Managers::AudioManager::PlayCue(Managers::SFXType::MoveObject);
    const Missions::QuestSO* quest = currentQuest;
    const engine::Vector3 place = transform().position();
    // The ghost is tinted and has its colliders and behaviours off, so a fresh copy replaces it.
    // The copy gets no parent, or the next placement would drag it along.
    if (objectToPlant) engine::Destroy(objectToPlant.Get());
    objectToPlant = Copy(quest->questObject, place);
    isGoodPos = active = clicking = false;
    planted = true;
    if (Hud()) Hud()->PlaceObject(false);
    Managers::GameManager* game = Managers::GameManager::instance.Get();
    Managers::QuestsManager* quests = game ? game->GetQuestsManager() : nullptr;
    engine::GameObject* built = objectToPlant.Get();
    // StoreThePlace runs only from this callback, so without a quests manager no place is saved.
    // The local quest pointer is captured because currentQuest is cleared below.
    if (quests) quests->CompletedQuest(*quest, [this, quest, built] { StoreThePlace(*quest, built); });
    // Null when there is no HUD or it is of another type; the mission's instantiated object is
    // then left alone.
    auto* planetHud = dynamic_cast<Managers::GameCanvasManager*>(Hud());
    if (planetHud && planetHud->IsInstantiatedQuest(quest->questID)) planetHud->DestroyInstantiatedQuestObject(quest->questID);
    currentQuest = nullptr;
    EndPlacement();
}

void PlacebleObject::StoreThePlace(const Missions::QuestSO& quest, engine::GameObject* built) {
    const engine::Vector3 place = transform().position();
    if (quest.questID == QuestID::DigGreenhouse) {
        if (engine::Transform* indicator = built ? built->transform().Find("Canvas-Object") : nullptr)
            indicator->gameObject().SetActive(true);
        Managers::SaveLoad::gameData.greenhouseLocation = place;
    } else if (quest.questID == QuestID::PlantFlag) {
        Managers::SaveLoad::gameData.flagLocation = place;
    }
    // Other missions record no place, so they cause no save here.
    if (quest.questID == QuestID::DigGreenhouse || quest.questID == QuestID::PlantFlag) Managers::SaveLoad::Save(true);
    engine::Debug::Log("CompletedQuest");
}

void PlacebleObject::CancelPlantingObject() {
    StopWalking();
    if (objectToPlant && !planted) engine::Destroy(objectToPlant.Get());
    active = clicking = false;
    if (Hud()) Hud()->PlaceObject(false);
    isGoodPos = false;
    EndPlacement();
    // Emptied before the call, so the callback runs once, and a new placement started from inside
    // it keeps the onCancel it sets.
    std::function<void()> cancelled = std::exchange(onCancel, nullptr);
    if (cancelled) cancelled();
}

void PlacebleObject::EndPlacement() {
    ShowYesNoButtons(false);
    if (questArea) engine::Destroy(questArea.Get());
    questArea = nullptr;
    UseTopCamera(false);
}

void PlacebleObject::UseTopCamera(bool on) {
    PlayerManager* player = Player();
    if (!player) return;
    player->ChangeVirtualCam(on);
    engine::VirtualCamera* top = player->vCamTop();
    if (!top) return;
    if (on) {
        // When a placement replaces an open one, the camera already follows this object. Storing
        // its position then would overwrite the one to return to.
        if (!top->Follow()) topCameraLocalPosition_ = top->transform().localPosition();
        top->followOffset = topCameraOffset;
        top->SetFollow(&transform());
    } else if (top->Follow() == &transform()) {
        // Reached only while the camera still follows this object; if it has been given another
        // target, it is not reset.
        top->SetFollow(nullptr);
        top->transform().SetLocalPosition(topCameraLocalPosition_);
    }
}

}  // namespace Gameplay
