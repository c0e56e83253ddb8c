/*
 * Eases the camera towards a follow point on every physics step. The shake coroutine and
 * FixedUpdate meet only in offset: the coroutine writes a new one each step and FixedUpdate adds
 * it to the target position, so the jolt is smoothed like any other movement.
 */
#include "gameplay/CameraScript.h"

#include <algorithm>

#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/runtime/Time.h"
#include "engine/services/RandomSource.h"

MARVOLT_COMPONENT(Gameplay::CameraScript)
MARVOLT_METHODS(Gameplay::CameraScript, Shake, ResetFollowPoint)

namespace Gameplay {
namespace {

// A uniformly drawn point inside the unit sphere (by rejection).
engine::Vector3 InsideUnitSphere() {
    constexpr int kSteps = 2001;
    // Maps whole steps onto -1 to 1: 0 gives -1, 1000 gives 0 and 2000 gives 1.
    auto coordinate = [] { return float(engine::RandomSource::Range(0, kSteps)) / float(kSteps - 1) * 2 - 1; };
    for (;;) {
        const engine::Vector3 p{coordinate(), coordinate(), coordinate()};
        if (p.SqrMagnitude() <= 1) return p;
    }
}

}  // namespace

void CameraScript::Awake() {
    instance = this;
    playerPoint = followPoint;
}

void CameraScript::FixedUpdate() {
    if (!followPoint) return;
    const float step = engine::Time::fixedDeltaTime();
    const engine::Transform& target = followPoint->transform();
    // With smoother at 10 and a 0.02 s step, a fifth of the remaining gap closes each time. The
    // clamp stops a long step from overshooting.
    transform().SetPosition(
        engine::Vector3::Lerp(transform().position(), target.position() + offset, std::clamp(smoother * step, 0.0f, 1.0f)));
    transform().SetRotation(engine::Quaternion::Slerp(transform().rotation(), target.rotation(), rotSmoother * step));
}

void CameraScript::Shake() { StartRoutine(ShakeRoutine()); }

engine::Routine CameraScript::ShakeRoutine() {
    engine::Debug::Log("Start shaking!!");
    float remaining = kShakeSeconds;
    while (remaining > 0) {
        // The reach shrinks with the time left: at most 0.15 units at first (0.5 × 0.3).
        offset = InsideUnitSphere() * (remaining * shakeMagnitude);
        co_await engine::NextFixedStep();
        remaining -= engine::Time::fixedDeltaTime();
    }
    offset = engine::Vector3::zero;
    engine::Debug::Log("Finished shaking.");
}

}  // namespace Gameplay
