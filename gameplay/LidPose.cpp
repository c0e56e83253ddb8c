/*
 * Turns a lid about its x axis towards the angle chosen by the animator's "Open" flag.
 */
#include "gameplay/LidPose.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/runtime/Time.h"

MARVOLT_COMPONENT(Gameplay::LidPose)

namespace Gameplay {

void LidPose::LateUpdate() {
    if (!lid || !animator_) return;
    const float wanted = animator_->GetBool("Open") ? openAngle : 0;
    // At 90 degrees per second, a 0.1 s frame turns it by at most 9 degrees.
    angle_ = engine::Mathf::MoveTowards(angle_, wanted, degreesPerSecond * engine::Time::deltaTime());
    lid->transform().SetLocalRotation(engine::Quaternion::Euler(angle_, 0, 0));
}

}  // namespace Gameplay
