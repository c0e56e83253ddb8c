#pragma once
// Makes its object a body that physics moves: gravity and velocity each fixed step, pushed out
// of solid (non-trigger) colliders, with axes frozen by `constraints`. A kinematic body is moved
// only by code (MovePosition/MoveRotation or its transform) and pushes nothing.
//
// Angular velocity is in degrees per second, like every angle of the engine. Solid contacts
// are resolved by pushing the body out along the shallowest direction and removing the part of
// its velocity that points into the other collider; there is no bounce, friction or torque.
#include <optional>

#include "engine/data/Reflect.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/runtime/Component.h"

namespace engine {

class PhysicsWorld;

class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    float mass = 1;
    float drag = 0;         // fraction of the velocity lost per second
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    Vector3 velocity;
    Vector3 angularVelocity;  // degrees per second about each world axis
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    MARVOLT_FIELDS(Rigidbody, mass, drag, angularDrag, useGravity, isKinematic, constraints)

    Vector3 position() const;
    Quaternion rotation() const;
    // Moves the body to the position (or rotation) at the next physics step.
    void MovePosition(Vector3 position) { pendingPosition_ = position; }
    void MoveRotation(Quaternion rotation) { pendingRotation_ = rotation; }
    // A force (mass x units/s^2) applied over the next physics step.
    void AddForce(Vector3 force) { force_ += force; }
    // An instant change of velocity (units/s).
    void AddVelocity(Vector3 change) { velocity += change; }
    bool IsJoined() const { return physics_ != nullptr; }

protected:
    void OnActiveChanged(bool active) override;
    void OnDetached() override;

private:
    friend class PhysicsWorld;
    PhysicsWorld* physics_ = nullptr;
    std::optional<Vector3> pendingPosition_;
    std::optional<Quaternion> pendingRotation_;
    Vector3 force_;
};

}  // namespace engine
