/*
 * Sets the arm's local rotation every frame from the animator's "Point" and "Wave" flags, falling
 * back to the rest angle when neither is set.
 */
#include "gameplay/RoverPose.h"

#include <cmath>

#include "engine/data/ComponentRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/runtime/Time.h"

MARVOLT_COMPONENT(Gameplay::RoverPose)

namespace Gameplay {

void RoverPose::Start() {
    animator_ = GetComponent<engine::Animator>();
    if (!animator_) animator_ = gameObject().GetComponentInParent<engine::Animator>();
}

void RoverPose::LateUpdate() {
    if (!arm || !animator_) return;
    float lift = restAngle;
    float swing = 0;
    // Pointing is tested first, so it wins when both flags are set.
    if (animator_->GetBool("Point")) {
        lift = kPointAngle;
    } else if (animator_->GetBool("Wave")) {
        // Advances only while waving, so the next wave resumes the swing where it stopped.
        waveTime_ += engine::Time::deltaTime();
        lift = kRaisedAngle;
        swing = waveSwing * std::sin(waveTime_ * wavesPerSecond * 2 * 3.14159265f);
    }
    arm->transform().SetLocalRotation(engine::Quaternion::Euler(lift, 0, swing));
}

}  // namespace Gameplay
