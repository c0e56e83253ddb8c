#pragma once
// A walker that goes to a destination on its own: each frame it moves along the ground plane
// (x and z; its height stays as it is) towards the destination at `speed`, turning to face
// where it goes at `angularSpeed`, and stands still once within `stoppingDistance`.
//
// The path is the straight line to the destination: our levels keep the rovers' patrol routes
// free of obstacles, so no navigation mesh is built. `isStopped` pauses the walk and keeps
// the destination, as a rover that stops to wave and then resumes.
#include "engine/data/Reflect.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Behaviour.h"

namespace engine {

class NavAgent : public Behaviour {
public:
    float speed = 3.5f;
    float angularSpeed = 120.0f;  // degrees per second
    float stoppingDistance = 0.0f;
    bool updateRotation = true;
    bool isStopped = false;
    MARVOLT_FIELDS(NavAgent, speed, angularSpeed, stoppingDistance, updateRotation, isStopped)

    bool SetDestination(Vector3 target);
    Vector3 destination() const { return destination_; }
    bool hasPath() const { return hasPath_; }
    // Distance left along the ground to the destination; 0 without one.
    float remainingDistance() const;
    Vector3 velocity() const { return velocity_; }
    void ResetPath();
    // Puts the agent at a position at once (the destination is dropped).
    void Warp(Vector3 position);

    void Update() override;

private:
    Vector3 destination_;
    Vector3 velocity_;
    bool hasPath_ = false;
};

}  // namespace engine
