#pragma once
// The robot's drone of online level 4. Launched from its pad, it climbs to its flying height and
// the HUD's joystick and turning area drive it instead of the robot: forward and back along the
// way its body faces (back at half speed), always at the flying height and inside its flying
// rectangle. It lifts items (descending to 3 units, taking the item under it, climbing back),
// drops them into the robot's box the same way, and flies home when the box is full, giving the
// joystick back to the robot. No steering while it climbs or descends.
//
// Each robot's drone exists on both devices; only the local robot's copy takes input, the other
// only animates.
#include <functional>

#include "engine/camera/VirtualCamera.h"
#include "engine/data/Reflect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"

namespace Gameplay {

class PlayerManager;

class DroneController : public engine::Behaviour {
public:
    // Heights of a lift or a drop, and of the landing at home.
    static constexpr float kWorkHeight = 3;
    static constexpr float kHomeHeight = 1;
    // Seconds of every climb and descent.
    static constexpr float kElevateSeconds = 1;
    // Seconds after a climb or descent before the joystick and the collider come back.
    static constexpr float kSettleSeconds = 0.5f;

    float speed = 7;
    float rotSpeed = 720;  // degrees per second at full deflection
    float reqHighest = 9;
    engine::Ref<engine::VirtualCamera> vCamDrone;
    // The model: it turns, and its animator starts with the flight.
    engine::Ref<engine::GameObject> body;
    // Where a lifted item hangs.
    engine::Ref<engine::GameObject> HoldPos;
    // Off while the drone climbs or descends.
    engine::Ref<engine::BoxCollider> colider;
    float xMin = -1, xMax = 1, zMin = -1, zMax = 1;
    MARVOLT_FIELDS(DroneController, speed, rotSpeed, reqHighest, vCamDrone, body, HoldPos, colider, xMin, xMax, zMin, zMax)

    engine::Ref<engine::Rigidbody> rb;
    bool clicking = false;
    engine::Vector2 joystickCenter;
    // The joystick deflection that counts as full speed.
    float flyOffset = 0;
    bool elevating = false;
    bool isCarrying = false;
    engine::Ref<engine::GameObject> carriedObj;
    engine::Ref<PlayerManager> _playerManager;
    bool canControl = false;

    // Whether the robot that flies this drone is the local one.
    bool IsMine() const;

    void Start() override;

    // The flight begins for this robot; only the local robot's drone takes the joystick and climbs.
    void StartControl(PlayerManager* player);
    // --- steering, from the HUD ---
    void Joystick(engine::Vector2 position);
    void CheckClick(bool check) { clicking = check; }
    void Clicking(engine::Vector2 position);
    void Rotate(float amount);
    // --- work ---
    void OnlineCarry(engine::GameObject* item, std::function<void()> done);
    // The target is not read; `drop` puts the item into it halfway.
    void Drop(engine::GameObject* target, std::function<void()> drop, std::function<void()> done);
    void BackToPlayer();

    // Moves the object in a straight line to `end` over that many seconds, one physics step at a
    // time; the joystick and the collider are off meanwhile and for half a second after.
    engine::Routine MoveOverSeconds(engine::Ref<engine::GameObject> object, engine::Vector3 end, float seconds,
                                    std::function<void()> onDone);
    // Moves the object towards `end` at `speed` a second; the collider is off until it is there.
    engine::Routine MoveOverSpeed(engine::Ref<engine::GameObject> object, engine::Vector3 end, float speed,
                                  std::function<void()> onDone);

    bool Carrying() const { return isCarrying; }
    engine::GameObject* GetCarriedObj() const { return carriedObj.Get(); }

private:
    bool Steerable() const;
    // A flying step from a deflection in -1..1.
    void Move(float x, float y);
    void Elevate(float height, std::function<void()> onDone);
    void SetColliderOn(bool on);
};

}  // namespace Gameplay
