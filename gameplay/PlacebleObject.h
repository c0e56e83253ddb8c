#pragma once
// The placement mode of the planet: the player slides a ghost of a new building (or of the
// flag) with the HUD's joystick inside the mission's allowed area, confirms with the HUD's yes
// button, and the robot walks there, works a second and sets the real object down; the mission
// is then complete and the place stored in the save record (the flag's and the greenhouse's,
// which the planet rebuild puts back at every start). The no button cancels.
//
// One shared instance (`instance`), an object of the planet scene; the ghost is its child, so
// moving the placement object moves the ghost. While placing, the HUD's joystick is fixed at
// its layout place and drives this object (the HUD's controllingObject is Building), the top
// camera looks down on the ghost, and the ghost is drawn see-through: in `wireframeMaterial`
// inside the area (green), in `outsideMaterial` outside it (red) while the yes button is off.
//
//   PlacebleObject::instance->StartPlacing(*flagQuest, nullptr);   // the missions window
//
// Input: the HUD hands the press to Joystick(position) in its canvas units; every physics step
// while held, the pointer (the mouse while its first button is held, else the only touch) is
// read in screen pixels. The press is kept in pixels too, so that both ends of the deflection
// are in the same units on every screen; full speed is a tenth of the screen height.
#include <functional>

#include "engine/data/Reflect.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "gameplay/Boundary.h"

namespace Missions {
struct QuestSO;
}

namespace Gameplay {

class PlayerManager;

class PlacebleObject : public engine::Behaviour {
public:
    static inline engine::Ref<PlacebleObject> instance;
    // Seconds the robot works at the ghost before the object stands.
    static constexpr float kPlantSeconds = 1;

    // Ghost speed in units per second at full deflection.
    float speed = 5;
    // The ghost's look inside the allowed area, and outside it.
    engine::Color wireframeMaterial{0.3f, 0.95f, 0.45f, 0.55f};
    engine::Color outsideMaterial{1.0f, 0.3f, 0.25f, 0.55f};
    // Where the top camera sits above the ghost while placing (world offset).
    engine::Vector3 topCameraOffset{0, 11, -3.5f};
    // The HUD's "YesNoButtons" with "Yes" and "No"; found at the first frame when not set.
    engine::Ref<engine::GameObject> yesNoButtons;
    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Button> noButton;

    MARVOLT_FIELDS(PlacebleObject, speed, wireframeMaterial, outsideMaterial, topCameraOffset, yesNoButtons, yesButton, noButton)

    // The joystick is held in placement mode (the HUD's release clears it).
    bool clicking = false;
    // Placement mode is on.
    bool active = false;
    // The last placement was confirmed.
    bool planted = false;
    // The ghost is inside the allowed area.
    bool isGoodPos = false;
    engine::Vector2 joystickCenter;
    float runningOffset = 108;
    // The ghost while placing; the planted object afterwards.
    engine::Ref<engine::GameObject> objectToPlant;
    Boundary objectBoundary;
    const Missions::QuestSO* currentQuest = nullptr;
    engine::Vector2 xEdges;
    engine::Vector2 zEdges;
    // Run once when the placement is cancelled.
    std::function<void()> onCancel;
    // The flag mission's target area, shown while the flag is placed.
    engine::Ref<engine::GameObject> questArea;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    // The placement of a mission's object in its own area, as the missions window starts the
    // flag and the dig station the greenhouse: the HUD's joystick drives the building, the area
    // is the mission's area prefab, the ghost starts one unit in front of the robot (world +z).
    void StartPlacing(const Missions::QuestSO& quest, std::function<void()> cancelled);
    void SetupObjectToPlant(const Missions::QuestSO& quest, const Boundary& boundary, engine::Vector3 start,
                            std::function<void()> cancelled);
    // The joystick pressed at a position (HUD canvas units); a walk to the ghost is abandoned.
    void Joystick(engine::Vector2 position);
    // One step of the ghost with a deflection in -1..1 on each axis.
    void Move(float x, float y);
    // Sets the real object down where the ghost stands and completes the mission; outside the
    // area it cancels instead.
    void PlantObject();
    void CancelPlantingObject();
    // Strictly between both pairs of edges.
    bool IsInside(engine::Vector3 position) const;

private:
    PlayerManager* Player() const;
    void FindYesNoButtons();
    void ShowYesNoButtons(bool show);
    void BindYesNoButtons();
    // The robot walks to the ghost, works a second, and the object is planted.
    void WalkToGhostAndPlant();
    void StopWalking();
    void UpdateValidity();
    void PaintGhost();
    void StoreThePlace(const Missions::QuestSO& quest, engine::GameObject* planted);
    // Back to the robot: the follow camera, no target area.
    void EndPlacement();
    void UseTopCamera(bool on);

    bool walking_ = false;
    engine::Vector3 topCameraLocalPosition_;
};

}  // namespace Gameplay
