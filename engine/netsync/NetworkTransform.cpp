/*
 * Sends the object's pose and, on receiving clients, splits arrival from motion: ReadState stores
 * the target and moves the object itself only for the first pose and long jumps, while Update
 * closes the remaining gap frame by frame. hasTarget_ keeps Update idle until a first state has
 * come.
 */
#include "engine/netsync/NetworkTransform.h"

#include <algorithm>

#include "engine/data/ComponentRegistry.h"
#include "engine/netsync/NetworkView.h"
#include "engine/netsync/StateReader.h"
#include "engine/netsync/StateWriter.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"

MARVOLT_COMPONENT(engine::NetworkTransform)

namespace engine {

// GCC 12 in a release build takes the byte-array member of the NetValue variant, which a vector or
// quaternion value never holds, for one moved from uninitialised storage (a false positive).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
void NetworkTransform::WriteState(StateWriter& out) {
    // The flags decide which values are in the message, so both ends need the same settings;
    // ReadState takes position and rotation in this order.
    if (syncPosition) out.Write(transform().position());
    if (syncRotation) out.Write(transform().rotation());
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

void NetworkTransform::ReadState(StateReader& in) {
    const bool first = !hasTarget_;
    if (syncPosition) {
        if (auto position = in.Read<Vector3>()) targetPosition_ = *position;
        else if (first) targetPosition_ = transform().position();
    }
    if (syncRotation) {
        if (auto rotation = in.Read<Quaternion>()) targetRotation_ = *rotation;
        else if (first) targetRotation_ = transform().rotation();
    }
    hasTarget_ = true;
    if (first || Vector3::Distance(transform().position(), targetPosition_) > teleportDistance) {
        if (syncPosition) transform().SetPosition(targetPosition_);
        if (syncRotation) transform().SetRotation(targetRotation_);
    }
}

void NetworkTransform::Update() {
    // The controlling client moves the object itself and must not be pulled back to a received
    // pose.
    if (!hasTarget_ || Controlled()) return;
    // At rate 15 a 0.02 s frame covers 0.3 of the gap; a 0.1 s frame gives 1.5, clamped to 1 so it
    // does not overshoot.
    const float t = std::clamp(Time::deltaTime() * interpolationRate, 0.0f, 1.0f);
    if (syncPosition) transform().SetPosition(Vector3::Lerp(transform().position(), targetPosition_, t));
    if (syncRotation) transform().SetRotation(Quaternion::Slerp(transform().rotation(), targetRotation_, t));
}

bool NetworkTransform::Controlled() const {
    const NetworkView* view = GetComponent<NetworkView>();
    return view && view->IsMine();
}

}  // namespace engine
