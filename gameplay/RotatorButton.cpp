/*
 * Turns a held drag into a turning amount each frame and passes it to the drone or the robot. A
 * press stores the pointer and its start, and Update() measures from there until release or exit.
 */
#include "gameplay/RotatorButton.h"

#include <optional>

#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/DroneController.h"
#include "gameplay/HeldPointer.h"
#include "gameplay/PlayerMover.h"
#include "ui/hud/CanvasManager.h"

MARVOLT_COMPONENT(Gameplay::RotatorButton)

namespace Gameplay {

void RotatorButton::Start() {
    if (auto* rect = GetComponent<engine::RectTransform>()) rectWidth = rect->rect().width;
    // The mover may arrive later; Update() does nothing until playerMover_ is filled.
    StartRoutine(WaitForPlayerMover(playerMover_));
}

void RotatorButton::OnPointerDown(const engine::PointerEvent& e) {
    pointerID = e.pointerId;
    isPressed = true;
    firstPos = e.position;
}

void RotatorButton::Update() {
    if (!isPressed || !playerMover_ || playerMover_->joystickType != Managers::JoystickType::DynamicLocation) return;
    const std::optional<engine::Vector2> held = HeldPointerPosition(pointerID);
    if (!held || rectWidth <= 0) return;
    const Managers::CanvasManager* hud = Managers::CanvasManager::instance.Get();
    // In an area 400 wide, a finger 100 right of its press gives 0.25; to the left it is negative.
    const float amount = (held->x - firstPos.x) / rectWidth;
    if (hud && hud->ControllingObject() == Managers::ControlObject::Drone) {
        if (DroneController* drone = hud->Drone()) drone->Rotate(amount);
        // Returns even without a drone object, so the robot never turns in drone mode.
        return;
    }
    playerMover_->Rotate(amount);
}

}  // namespace Gameplay
