/*
 * Walks an agent in a straight line over the ground plane, one step per Update. SetDestination and
 * ResetPath switch the path on and off; Update reads that state, moves the transform and records
 * the velocity achieved. Arriving does not clear the path, so an agent displaced afterwards walks
 * back.
 */
#include "engine/nav/NavAgent.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"

namespace engine {
namespace {
Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }
}  // namespace

bool NavAgent::SetDestination(Vector3 target) {
    destination_ = target;
    hasPath_ = true;
    return true;
}

float NavAgent::remainingDistance() const { return hasPath_ ? Flat(destination_ - transform().position()).Magnitude() : 0.0f; }

void NavAgent::ResetPath() {
    hasPath_ = false;
    velocity_ = Vector3::zero;
}

void NavAgent::Warp(Vector3 position) {
    transform().SetPosition(position);
    ResetPath();
}

void NavAgent::Update() {
    // Cleared first so that every early return below reports an agent at rest.
    velocity_ = Vector3::zero;
    if (!hasPath_ || isStopped) return;
    Transform& t = transform();
    const Vector3 toTarget = Flat(destination_ - t.position());
    const float distance = toTarget.Magnitude();
    const float dt = gameObject().world().deltaTime();
    if (distance <= stoppingDistance || distance < 1e-5f || dt <= 0) return;
    const Vector3 direction = toTarget / distance;
    // The last step is cut to end at stoppingDistance: with speed 3.5, dt 0.1, distance 1.2 and
    // stoppingDistance 1 it is 0.2 instead of 0.35, and the velocity is 2.
    const float step = Mathf::Min(speed * dt, distance - stoppingDistance);
    t.SetPosition(t.position() + direction * step);
    velocity_ = direction * (step / dt);
    if (updateRotation)
        t.SetRotation(Quaternion::RotateTowards(t.rotation(), Quaternion::LookRotation(direction), angularSpeed * dt));
}

MARVOLT_COMPONENT(NavAgent)

}  // namespace engine
