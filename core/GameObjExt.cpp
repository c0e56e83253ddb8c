/*
 * Clears an object's children and moves an object to a point, either in a set time or at a set
 * speed. Both movements are coroutines that take a Ref to the object before they first suspend,
 * then test it after each resume, before touching the object again.
 */
#include "core/GameObjExt.h"

#include <vector>

#include "engine/math/Mathf.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/World.h"

namespace Helpers {

void GameObjExt::RemoveAllChildren(engine::GameObject& obj) {
    // Copied: destruction is deferred, but the child list must not be walked while it could change.
    const std::vector<engine::Transform*> children = obj.transform().children();
    for (engine::Transform* child : children) engine::Destroy(&child->gameObject());
}

engine::Routine GameObjExt::MoveOverSeconds(engine::GameObject& obj, engine::Vector3 end, float seconds,
                                            std::function<void()> onDone) {
    engine::Ref<engine::GameObject> moved = &obj;
    const engine::Vector3 start = obj.transform().position();
    float elapsed = 0;
    // With seconds 0.1 and a fixed step of 0.04, t is 0, 0.4 and 0.8; elapsed then reaches 0.12,
    // the loop ends and the line after it sets the exact end.
    while (elapsed < seconds) {
        const float t = engine::Mathf::Clamp01(elapsed / seconds);
        moved->transform().SetPosition(start + (end - start) * t);
        elapsed += engine::Time::fixedDeltaTime();
        co_await engine::NextFixedStep();
        if (!moved) co_return;
    }
    moved->transform().SetPosition(end);
    if (onDone) onDone();
}

engine::Routine GameObjExt::MoveOverSpeed(engine::GameObject& obj, engine::Vector3 end, float speed,
                                          std::function<void()> onDone) {
    engine::Ref<engine::GameObject> moved = &obj;
    // speed must be above 0: with 0 the position stays where it is and the loop does not finish by
    // itself.
    while (moved->transform().position() != end) {
        const engine::Vector3 next =
            engine::Vector3::MoveTowards(moved->transform().position(), end, speed * engine::Time::deltaTime());
        moved->transform().SetPosition(next);
        co_await engine::EndOfFrame();
        if (!moved) co_return;
    }
    if (onDone) onDone();
}

}  // namespace Helpers
