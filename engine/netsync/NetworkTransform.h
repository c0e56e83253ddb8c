#pragma once
// Streams its object's world position and rotation through the object's NetworkView. The
// controlling client writes them; on the others the copy glides toward the last received
// pose (a jump longer than `teleportDistance` is taken at once: a respawn, a level start).
#include "engine/data/Reflect.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/netsync/NetworkObservable.h"
#include "engine/runtime/Behaviour.h"

namespace engine {

class NetworkView;

class NetworkTransform : public Behaviour, public NetworkObservable {
public:
    bool syncPosition = true;
    bool syncRotation = true;
    // A remote copy covers deltaTime * interpolationRate of what is left of the gap each frame.
    float interpolationRate = 15;
    float teleportDistance = 5;
    MARVOLT_FIELDS(NetworkTransform, syncPosition, syncRotation, interpolationRate, teleportDistance)

    void WriteState(StateWriter& out) override;
    void ReadState(StateReader& in) override;
    void Update() override;

    bool HasTarget() const { return hasTarget_; }
    const Vector3& TargetPosition() const { return targetPosition_; }

private:
    bool Controlled() const;

    bool hasTarget_ = false;
    Vector3 targetPosition_;
    Quaternion targetRotation_;
};

}  // namespace engine
