/*
 * Follows one pointer from press to release and passes its held position on each frame.
 * OnPointerDown stores the pointer's id, Update looks up that id and scales the position, and
 * Release ends the hold. Start sets the scale and starts the routine that fills playerMover_,
 * without which Update does nothing.
 */
#include "gameplay/JoystickButton.h"

#include <optional>

#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/DroneController.h"
#include "gameplay/HeldPointer.h"
#include "gameplay/PlayerMover.h"
#include "ui/hud/CanvasManager.h"

MARVOLT_COMPONENT(Gameplay::JoystickButton)

namespace Gameplay {
namespace {

Managers::CanvasManager* Hud() { return Managers::CanvasManager::instance.Get(); }

}  // namespace

void JoystickButton::Start() {
    joystickRatio = HudUnitsPerPixel();
    StartRoutine(WaitForPlayerMover(playerMover_));
}

void JoystickButton::OnPointerDown(const engine::PointerEvent& e) {
    pointerID = e.pointerId;
    isPressed = true;
    firstPos = e.position * joystickRatio;
    if (Hud()) Hud()->MovingJoystick(firstPos);
}

void JoystickButton::Update() {
    // The drone waits for the mover too, because the joystick mode is read from it.
    if (!isPressed || !playerMover_ || playerMover_->joystickType != Managers::JoystickType::DynamicLocation) return;
    const std::optional<engine::Vector2> held = HeldPointerPosition(pointerID);
    // Skips the frame but keeps the press, so movement resumes once a position is available.
    if (!held) return;
    if (Hud() && Hud()->ControllingObject() == Managers::ControlObject::Drone) {
        if (DroneController* drone = Hud()->Drone()) drone->Clicking(*held * joystickRatio);
        return;
    }
    playerMover_->Move(*held * joystickRatio);
}

void JoystickButton::OnPointerUp(const engine::PointerEvent& e) { Release(e.pointerId); }
void JoystickButton::OnPointerExit(const engine::PointerEvent& e) { Release(e.pointerId); }

void JoystickButton::Release(int pointer) {
    isPressed = false;
    if (pointer == pointerID && Hud()) Hud()->OnJoystickRelease();
}

}  // namespace Gameplay
