/*
 * Flies a drone by chained coroutines: Elevate starts a vertical MoveOverSeconds, whose callback
 * starts the next leg or ends the manoeuvre. The elevating flag goes up when a manoeuvre begins
 * and comes down in its last callback; with canControl it decides whether Move and Rotate act.
 * StartControl has to come first, since it stores the player that every steering input is checked
 * against.
 */
#include "gameplay/DroneController.h"

#include <utility>

#include "audio/AudioManager.h"
#include "core/OBJExt.h"
#include "engine/anim/Animator.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/input/Screen.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/runtime/Time.h"
#include "gameplay/PlayerManager.h"
#include "ui/hud/CanvasManager.h"

MARVOLT_COMPONENT(Gameplay::DroneController)

namespace Gameplay {
namespace {

using Managers::CanvasManager;
using Managers::ControlObject;

CanvasManager* Hud() { return CanvasManager::instance.Get(); }

void ShowJoystick(bool show) {
    if (CanvasManager* hud = Hud()) hud->ShowHideJoystick(show);
}

}  // namespace

// False until StartControl has stored a local player.
bool DroneController::IsMine() const { return _playerManager && _playerManager->IsMine(); }

void DroneController::Start() {
    rb = GetComponent<engine::Rigidbody>();
    // A tenth of the screen's height: on a screen 1080 pixels high, a drag of 108 pixels is full
    // deflection. Until this is set, Clicking ignores its input.
    flyOffset = 0.1f * float(engine::Screen::height());
    SetColliderOn(false);
}

void DroneController::SetColliderOn(bool on) {
    if (colider) colider->enabled = on;
}

void DroneController::StartControl(PlayerManager* player) {
    if (!player) return;
    player->SetDrone(this);
    if (body)
        if (auto* animator = body->GetComponentInChildren<engine::Animator>(true)) animator->SetEnabled(true);
    // Returning before _playerManager is stored keeps IsMine false on the other robot's copy, so
    // its steering calls do nothing.
    if (!player->IsMine()) return;  // the other robot's drone only animates here
    if (CanvasManager* hud = Hud()) {
        hud->controllingObject = ControlObject::Drone;
        hud->PickJoystickType(3);
    }
    _playerManager = player;
    elevating = true;
    canControl = true;
    if (vCamDrone) vCamDrone->gameObject().SetActive(true);
    // Steering stays blocked although canControl is already true, because elevating holds until
    // this callback runs.
    Elevate(reqHighest, [this] {
        engine::Debug::Log("elevating Done" + gameObject().name);
        elevating = false;
        engine::Vector3 at = transform().position();
        at.y = reqHighest;
        transform().SetPosition(at);
    });
}

// --- steering ---------------------------------------------------------------------------------

bool DroneController::Steerable() const { return _playerManager && IsMine(); }

void DroneController::Joystick(engine::Vector2 position) {
    if (!Steerable()) return;
    clicking = true;
    engine::Debug::Log("Joystick");
    // The touch point becomes the origin that Clicking measures later drags from.
    joystickCenter = position;
}

void DroneController::Clicking(engine::Vector2 position) {
    if (!Steerable() || flyOffset <= 0) return;
    const engine::Vector2 offset = position - joystickCenter;
    // With flyOffset at 108, a drag of 54 right and 200 up gives (0.5, 1).
    Move(engine::Mathf::Clamp(offset.x, -flyOffset, flyOffset) / flyOffset,
         engine::Mathf::Clamp(offset.y, -flyOffset, flyOffset) / flyOffset);
}

void DroneController::Move(float x, float y) {
    if (!canControl || elevating) return;
    engine::Vector3 v{x, 0, y};
    // Limits the deflection to length 1, so a full diagonal (1, 1) flies forward at about 0.71.
    // This is the only effect x has here: the drone never moves sideways.
    if (v.Magnitude() > 1) v = v.Normalized();
    y = v.z;
    // The HUD is given the deflection before the backward halving, so the stick shows what the
    // player pushed.
    if (CanvasManager* hud = Hud()) hud->JoystickMoving({0, y});
    if (y < 0) y *= 0.5f;  // backwards at half speed
    // Rotate turns the body and not this object, so the heading has to come from the body when
    // there is one.
    const engine::Vector3 facing = body ? body->transform().forward() : transform().forward();
    engine::Vector3 at = transform().position() + facing * (y * speed * engine::Time::deltaTime());
    at.x = engine::Mathf::Clamp(at.x, xMin, xMax);
    at.z = engine::Mathf::Clamp(at.z, zMin, zMax);
    // Pins the flying height, discarding any vertical part of the facing direction.
    at.y = reqHighest;
    transform().SetPosition(at);
    // The position is set directly, so speed left over from contacts is cleared, or physics would
    // go on drifting the drone.
    if (rb) {
        rb->velocity = engine::Vector3::zero;
        rb->angularVelocity = engine::Vector3::zero;
    }
}

void DroneController::Rotate(float amount) {
    if (!Steerable() || !canControl || elevating || !body) return;
    engine::Transform& turned = body->transform();
    // Scaled by the physics step, so rotSpeed is a rate per second only if this is called once per
    // step: at 0.02 s, full deflection turns 14.4 degrees.
    const float degrees = rotSpeed * amount * engine::Time::fixedDeltaTime();
    // Multiplying from the left turns around the world's vertical, even when the body is tilted.
    turned.SetRotation(engine::Quaternion::AngleAxis(degrees, engine::Vector3::up) * turned.rotation());
}

// --- lifting, dropping and flying home --------------------------------------------------------

void DroneController::Elevate(float height, std::function<void()> onDone) {
    engine::Vector3 end = transform().position();
    end.y = height;
    StartRoutine(MoveOverSeconds(&gameObject(), end, kElevateSeconds, std::move(onDone)));
}

void DroneController::OnlineCarry(engine::GameObject* item, std::function<void()> done) {
    carriedObj = item;
    Managers::AudioManager::PlayCue(Managers::SFXType::MoveObject);
    elevating = true;
    // First leg of two: down, take the item, then climb. The lambda is mutable so that done can be
    // moved into the second leg instead of copied.
    Elevate(kWorkHeight, [this, done = std::move(done)]() mutable {
        if (carriedObj && HoldPos) {
            engine::Transform& held = carriedObj->transform();
            // The item is parented without keeping its world placement, then its local position
            // and rotation are reset, so it hangs exactly at HoldPos.
            held.SetParent(&HoldPos->transform(), false);
            held.SetLocalPosition(engine::Vector3::zero);
            held.SetLocalRotation(engine::Quaternion::identity);
        }
        isCarrying = true;
        Elevate(reqHighest, [this, done = std::move(done)] {
            elevating = false;
            if (done) done();
        });
    });
    // However the lift goes, steering comes back after two seconds.
    Invoke(
        "EndLiftElevating", [this] { elevating = false; }, 2 * kElevateSeconds);
}

void DroneController::Drop(engine::GameObject*, std::function<void()> drop, std::function<void()> done) {
    Managers::AudioManager::PlayCue(Managers::SFXType::MoveObject);
    // Cleared before the descent, so Carrying() is already false when the item is let go;
    // carriedObj still refers to it.
    isCarrying = false;
    elevating = true;  // no steering while it goes down to the box and back up
    Elevate(kWorkHeight, [this, drop = std::move(drop), done = std::move(done)]() mutable {
        if (drop) drop();
        Elevate(reqHighest, [this, done = std::move(done)] {
            elevating = false;
            if (done) done();
        });
    });
}

void DroneController::BackToPlayer() {
    elevating = true;
    Elevate(kHomeHeight, [this] {
        engine::Debug::Log("elevating Done" + gameObject().name);
        elevating = false;
        // Input stays refused until another StartControl.
        canControl = false;
        if (vCamDrone) vCamDrone->gameObject().SetActive(false);
        if (CanvasManager* hud = Hud()) {
            hud->controllingObject = ControlObject::Player;
            hud->PickJoystickType(3);
        }
        gameObject().SetActive(false);
    });
}

// --- timed movements --------------------------------------------------------------------------

engine::Routine DroneController::MoveOverSeconds(engine::Ref<engine::GameObject> object, engine::Vector3 end, float seconds,
                                                 std::function<void()> onDone) {
    SetColliderOn(false);
    ShowJoystick(false);
    if (!object) co_return;
    // The start is taken once, so interpolating from it gives an even speed; reading the current
    // position each step would slow the movement down towards the end.
    const engine::Vector3 start = object->transform().position();
    for (float elapsed = 0; elapsed < seconds;) {
        // Checked again after each wait, since the object may be gone by then; in that case onDone
        // is not called.
        if (!object) co_return;
        const float fraction = seconds > 0 ? engine::Mathf::Clamp01(elapsed / seconds) : 1;
        object->transform().SetPosition(engine::Vector3::Lerp(start, end, fraction));
        co_await engine::NextFixedStep();
        elapsed += engine::Time::fixedDeltaTime();
    }
    if (!object) co_return;
    // The loop stops before the fraction reaches 1, so this last placement puts the object exactly
    // at the end, and onDone can rely on it.
    object->transform().SetPosition(end);
    if (onDone) onDone();
    Helpers::OBJExt::PostDelay(*this, kSettleSeconds, [this] {
        ShowJoystick(true);
        SetColliderOn(true);
    });
}

engine::Routine DroneController::MoveOverSpeed(engine::Ref<engine::GameObject> object, engine::Vector3 end, float speed,
                                               std::function<void()> onDone) {
    SetColliderOn(false);
    // Ends on exact equality, so it depends on MoveTowards landing on the end point and on a speed
    // above zero.
    while (object && object->transform().position() != end) {
        object->transform().SetPosition(
            engine::Vector3::MoveTowards(object->transform().position(), end, speed * engine::Time::deltaTime()));
        co_await engine::NextFrame();
    }
    if (!object) co_return;
    SetColliderOn(true);
    if (onDone) onDone();
}

}  // namespace Gameplay
