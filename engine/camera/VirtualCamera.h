#pragma once
// A camera placement that the real camera can take: it follows a target at an offset (with
// optional damping) and aims at a look-at target, or keeps its own authored pose when it has
// neither. Of the enabled virtual cameras on active objects, the one of highest priority is
// live (on a tie, the one enabled last); the CameraBrain on the real camera moves it there.
//
//   vCamCarry->gameObject().SetActive(true);   // priority 20 beats the follow camera's 10
//
// Without a look-at target the camera keeps its own rotation (a top view looking down).
// `damping` is the time constant, in seconds, of the follow: 0 sticks to the target.
#include <vector>

#include "engine/camera/CameraBinding.h"
#include "engine/data/Reflect.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"

namespace engine {

class GameObject;
class Transform;
class World;

class VirtualCamera : public Behaviour {
public:
    int priority = 10;
    Ref<GameObject> follow;
    Ref<GameObject> lookAt;
    Vector3 followOffset;
    // Where it aims, from the look-at target, turned with the target as the follow offset is:
    // a point above the target keeps the target low in the frame and the way ahead in view.
    Vector3 lookAtOffset;
    CameraBinding binding = CameraBinding::WorldSpace;
    float damping = 0;
    float fieldOfView = 60;
    MARVOLT_FIELDS(VirtualCamera, priority, follow, lookAt, followOffset, lookAtOffset, binding, damping, fieldOfView)

    void SetFollow(Transform* target);
    void SetLookAt(Transform* target);
    Transform* Follow() const;
    Transform* LookAt() const;

    // The enabled virtual cameras of a world, in the order they were enabled.
    static std::vector<VirtualCamera*> AllOf(const World& world);
    // The same into a list the caller keeps, allocating nothing once it has grown.
    static void AllOf(const World& world, std::vector<VirtualCamera*>& out);
    // The one the camera should show now (highest priority, latest on a tie), or null.
    static VirtualCamera* LiveOf(const World& world);
    uint64_t activationSerial() const { return activationSerial_; }

    // Moves this camera to its targets; the first update after enabling jumps there.
    void UpdatePose(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    // The offset turned with the target as the binding says.
    Vector3 Bound(const Transform& target, Vector3 offset) const;

    uint64_t activationSerial_ = 0;
    bool placed_ = false;
};

}  // namespace engine
