/*
 * Enabled virtual cameras register in one list shared by all worlds, and each enabling takes a new
 * serial number. LiveOf chooses among them by priority and then serial, while UpdatePose places
 * one camera from its targets. Choosing and posing are independent, so a camera that is not live
 * can still be kept in position.
 */
#include "engine/camera/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/data/ComponentRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"

namespace engine {
namespace {

std::vector<VirtualCamera*>& Enabled() {
    static std::vector<VirtualCamera*> cameras;
    return cameras;
}

// Incremented before use, so serials start at 1 and 0 means never enabled.
uint64_t g_activations = 0;

// Drops pitch and roll by flattening the forward axis. A target facing straight up or down has no
// heading left, so identity stands in.
Quaternion YawOf(Quaternion q) {
    const Vector3 forward = q * Vector3::forward;
    const Vector3 flat{forward.x, 0, forward.z};
    return flat.SqrMagnitude() < 1e-8f ? Quaternion::identity : Quaternion::LookRotation(flat);
}

}  // namespace

void VirtualCamera::SetFollow(Transform* target) { follow = target ? &target->gameObject() : nullptr; }
void VirtualCamera::SetLookAt(Transform* target) { lookAt = target ? &target->gameObject() : nullptr; }
Transform* VirtualCamera::Follow() const { return follow ? &follow->transform() : nullptr; }
Transform* VirtualCamera::LookAt() const { return lookAt ? &lookAt->transform() : nullptr; }

void VirtualCamera::OnEnable() {
    activationSerial_ = ++g_activations;
    // Makes the next update jump to the target instead of gliding from a stale pose.
    placed_ = false;
    Enabled().push_back(this);
}

void VirtualCamera::OnDisable() {
    auto& all = Enabled();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

std::vector<VirtualCamera*> VirtualCamera::AllOf(const World& world) {
    std::vector<VirtualCamera*> out;
    AllOf(world, out);
    return out;
}

void VirtualCamera::AllOf(const World& world, std::vector<VirtualCamera*>& out) {
    out.clear();
    for (VirtualCamera* v : Enabled())
        if (&v->gameObject().world() == &world) out.push_back(v);
}

// Priority 20 with serial 1 beats priority 10 with serial 5; between equal priorities the higher
// serial wins.
VirtualCamera* VirtualCamera::LiveOf(const World& world) {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : Enabled()) {
        if (&v->gameObject().world() != &world) continue;
        if (!best || v->priority > best->priority ||
            (v->priority == best->priority && v->activationSerial_ > best->activationSerial_))
            best = v;
    }
    return best;
}

Vector3 VirtualCamera::Bound(const Transform& target, Vector3 offset) const {
    switch (binding) {
        case CameraBinding::WorldSpace: return offset;
        case CameraBinding::LockToTargetWithWorldUp: return YawOf(target.rotation()) * offset;
        case CameraBinding::LockToTarget: return target.rotation() * offset;
    }
    // Reached if binding holds a number outside the enum; the offset is then taken in world axes.
    return offset;
}

void VirtualCamera::UpdatePose(float deltaTime) {
    Transform& self = transform();
    if (const Transform* target = Follow()) {
        const Vector3 desired = target->position() + Bound(*target, followOffset);
        // The exponential step makes the follow independent of frame rate for a still target: with
        // damping 0.5, a frame of 0.1 s covers 1 - exp(-0.2), about 18% of the gap, and two of
        // 0.05 s cover the same.
        if (!placed_ || damping <= 0)
            self.SetPosition(desired);
        else
            self.SetPosition(Vector3::LerpUnclamped(self.position(), desired, 1 - std::exp(-deltaTime / damping)));
    }
    if (const Transform* aim = LookAt()) {
        // Uses the position just set above, so aiming has to come after following.
        const Vector3 towards = aim->position() + Bound(*aim, lookAtOffset) - self.position();
        // Too close to the aim point there is no direction to look in, so the old rotation stays.
        if (towards.SqrMagnitude() > 1e-10f) self.SetRotation(Quaternion::LookRotation(towards));
    }
    // Set even without a follow target, so one assigned later is approached with damping.
    placed_ = true;
}

MARVOLT_COMPONENT(VirtualCamera)

}  // namespace engine
