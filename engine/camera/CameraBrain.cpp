/*
 * Each LateUpdate poses the world's virtual cameras, picks the live one and copies its pose to
 * this object. Switch records the starting pose and Apply advances the blend from it, so Switch
 * has to run first.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/Camera.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"

namespace engine {
namespace {
// Flat at both ends: 0.25 gives 0.0625 * 2.5 = 0.156, and 0.5 gives 0.5.
float EaseInOut(float t) {
    t = Mathf::Clamp01(t);
    return t * t * (3 - 2 * t);
}
}  // namespace

void CameraBrain::LateUpdate() {
    World& world = gameObject().world();
    const float dt = world.deltaTime();
    VirtualCamera::AllOf(world, virtualCameras_);
    for (VirtualCamera* v : virtualCameras_) v->UpdatePose(dt);
    VirtualCamera* live = VirtualCamera::LiveOf(world);
    if (live != active_.Get()) Switch(live);
    if (live) Apply(*live, dt);
}

void CameraBrain::Switch(VirtualCamera* live) {
    VirtualCamera* outgoing = active_.Get();
    // Read before active_ is overwritten below; it is what makes the first camera a cut.
    const bool hadOne = active_.IsSet();
    active_ = live;
    const Camera* camera = GetComponent<Camera>();
    // The start is the real camera's present pose, so a switch during a blend continues from the
    // in-between view without a jump.
    fromPosition_ = transform().position();
    fromRotation_ = transform().rotation();
    fromFieldOfView_ = camera ? camera->fieldOfView : 60;
    blending_ = hadOne && live && blendSeconds > 0;
    blendTime_ = 0;
    onCameraActivated.Invoke(live, outgoing);
}

void CameraBrain::Apply(VirtualCamera& live, float deltaTime) {
    Vector3 position = live.transform().position();
    Quaternion rotation = live.transform().rotation();
    float fieldOfView = live.fieldOfView;
    if (blending_) {
        blendTime_ += deltaTime;
        const float t = EaseInOut(blendTime_ / blendSeconds);
        // The end pose is read afresh each frame, so the blend homes in on a live camera that is
        // itself moving.
        position = Vector3::LerpUnclamped(fromPosition_, position, t);
        rotation = Quaternion::Slerp(fromRotation_, rotation, t);
        fieldOfView = Mathf::LerpUnclamped(fromFieldOfView_, fieldOfView, t);
        if (blendTime_ + 1e-5f >= blendSeconds) blending_ = false;  // sums of frame times fall short by rounding
    }
    transform().SetPosition(position);
    transform().SetRotation(rotation);
    if (Camera* camera = GetComponent<Camera>()) camera->fieldOfView = fieldOfView;
}

MARVOLT_COMPONENT(CameraBrain)

}  // namespace engine
