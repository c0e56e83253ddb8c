#pragma once
// Movement, energy and animation of the player's robot, beside its PlayerManager on the avatar's
// root. Movement is tank-like: the joystick's vertical axis drives the robot along the way its
// body faces (backwards at half speed) and the rotator turns the body; the root only moves,
// the body (the robot's "Robot" child) only turns. The avatar's CharacterController makes the
// world solid for it: it slides along stations and rocks and follows the terrain's height.
//
// The battery drains while the robot moves (100 % in moveSeconds / 1.125) or stands and is
// used (100 % in idleSeconds), refills at a charge station (chargeRate per second), celebrates
// a full charge once per drop below 99 %, and ends the outing at 0: "Die", the out-of-charge
// dialogue, no more movement until the next scene. Every energy step counts one fixed physics
// step of time, also when it is made once per drawn frame. Nothing is spent in the base, on
// the emergency path (freeMoving) or by the other player's copy of an avatar.
//
// Movement is possible only when not busy, paused or frozen and with energy left; during an
// automatic walk (MoveToPoint) the joystick's own deflection is ignored.
#include "engine/anim/Animator.h"
#include "engine/data/Reflect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "gameplay/ConsumingType.h"
#include "gameplay/PlayerAction.h"
#include "ui/hud/JoystickType.h"

namespace Inventory {
struct Item;
}
namespace engine {
class NetworkView;
}

namespace Gameplay {

class PlayerMover : public engine::Behaviour {
public:
    // Battery figures of an online room, whatever upgrade is owned.
    static constexpr float kOnlineMaxEnergy = 280;
    // The avatar's own speed; the emergency sets 6 and 4.5 when it ends.
    float speed = 7;
    // Seconds a full battery lasts standing and moving (scene settings).
    float idleSeconds = 600;
    float moveSeconds = 90;
    // Degrees per second at full deflection of the rotator.
    float rotSpeed = 120;
    float maxEnergy = 70;
    float energy = 70;

    MARVOLT_FIELDS(PlayerMover, speed, idleSeconds, moveSeconds, rotSpeed, maxEnergy, energy)

    Managers::JoystickType joystickType = Managers::JoystickType::DynamicLocation;
    // No energy is used while set (the emergency).
    bool freeMoving = false;
    // No movement: set while a dialogue runs and by the online levels.
    bool freeze = false;
    // No movement: set by the HUD while a window is open.
    bool paused = false;
    bool clicking = false;
    bool hasEnergy = true;
    bool overrideMove = false;
    bool canCelebrate = false;
    // Set by online level 1 while the robot pushes the shared box.
    bool isCarryingBox = false;
    // 1 while something is carried: the carry blend of the animations.
    float carryingMagnitude = 0;
    // Charge per second at a charge station (set by the avatar: 100 / its chargeSeconds).
    float chargeRate = 100.0f / 15.0f;
    float runningOffset = 108;
    float idleConsuming = 0;
    float moveConsuming = 0;
    engine::Vector3 bodyDirection{0, 0, 1};
    engine::Vector2 joystickCenter;
    float lastupdateEnergy = 0;
    // Raised by the one-shot and on/off animations with the parameter id or 1/0.
    engine::Event<PlayerAction, int> onAction;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    // Joystick pressed at a position (screen units of the HUD).
    void Joystick(engine::Vector2 position);
    // Joystick held at a position: the deflection from the press, full at runningOffset.
    void Move(engine::Vector2 position);
    // One movement step with a deflection in -1..1 on each axis.
    void Move(float speedMulX, float speedMulY);
    // Joystick released when false.
    void CheckClick(bool click);
    // Turns the body by rotSpeed × amount × the fixed step (degrees).
    void Rotate(float amount);
    // Standing-still energy use (bound by the scene data; without a caller standing is free).
    void NotMoving();
    // One step of the energy model.
    void Consuming(ConsumingType type);
    // The other player's energy, drawn on the HUD (remote call).
    void ConsumingOther(float en, float max);
    // The other player's battery is empty (remote call).
    void OtherEnergyDepleted();

    void SetBattery(const Inventory::Item& battery);
    // A full battery (a capacity of 0 takes the current energy as the capacity).
    void ResetEnergy();
    float GetMaxEnergy() const { return maxEnergy; }
    void SetChargeRate(float rate) { chargeRate = rate; }
    // Takes the body's child "Robot" as the turning body and its animation controller.
    void SetUpRobot(engine::GameObject* robotBody);
    // Busy: no movement, and the body turns towards the position.
    void PlayerBusy(bool busy, engine::Vector3 position = engine::Vector3::zero);
    void SetBodyDirection(engine::Vector3 position);
    void Freeze(bool on) { freeze = on; }
    void PausePlayer(bool on) { paused = on; }
    // Walks to a point on its own, then runs onDone.
    engine::Routine MoveToPoint(engine::Vector3 point, std::function<void()> onDone);

    void PickUpAnimation();
    void InsertFuseAnimation();
    void CelebrationAnimation();
    void PlayDie();
    void PushAnimation(bool push);
    void HeavyCarry(bool carry);
    void SetHammering(bool on);
    void SetCarrying(bool carrying) { carryingMagnitude = carrying ? 1.0f : 0.0f; }

    // True offline, or when this avatar is the local player's.
    bool IsMine() const;
    bool IsBusy() const { return isBusy_; }
    engine::Transform* body() const { return body_ ? &body_->transform() : nullptr; }
    engine::Animator* animator() const { return animator_.Get(); }

private:
    bool CanMove() const;
    // Moves the root: with a CharacterController on it, sliding along solids and keeping to the
    // ground (hills included); without one, straight through.
    void Walk(engine::Vector3 motion);
    void EnergyDepleted();
    // The body's animator, or the error line every animating operation writes without one.
    engine::Animator* AnimatorOrError();
    // Turns the body towards a direction by a factor, keeping only its yaw.
    void TurnBodyTowards(engine::Vector3 direction, float factor);

    engine::Ref<engine::GameObject> body_;
    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::NetworkView> networkView_;
    bool isBusy_ = false;
};

}  // namespace Gameplay
