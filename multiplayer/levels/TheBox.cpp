/*
 * Holds the carried box between two robots and pulls the local robot to its end. SetMovable(true)
 * looks up both carry points and decides once who is on the right; LateUpdate then feeds the
 * current points to SetPos each frame. SetPos places and turns the box first, because the local
 * robot's goal is derived from the box's new position and direction.
 */
#include "multiplayer/levels/TheBox.h"

#include <algorithm>
#include <cmath>

#include "engine/data/ComponentRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "gameplay/PlayerManager.h"
#include "gameplay/PlayerMover.h"
#include "multiplayer/OnlineLevelManager.h"

MARVOLT_COMPONENT(Gameplay::TheBox)

namespace Gameplay {

namespace {
engine::GameObject* CarryPointOf(PlayerManager* avatar) {
    PlayerMover* mover = avatar ? avatar->PlayerMover() : nullptr;
    engine::Transform* body = mover ? mover->body() : nullptr;
    engine::Transform* point = body ? body->FindDeep("CarrySpawnPoint") : nullptr;
    // Without a "CarrySpawnPoint" the robot's own object serves as its carry point; null comes
    // back only when there is no robot.
    return point ? &point->gameObject() : (avatar ? &avatar->gameObject() : nullptr);
}
}  // namespace

void TheBox::Awake() { ins = this; }

float TheBox::Heading(const engine::Vector3& right, const engine::Vector3& left) {
    // The factor turns radians into degrees. A right robot 1 further along x and 1 further along z
    // than the left one gives atan2(1, 1), so the heading is about -45; with equal z it is 0.
    return -57.29578f * std::atan2(right.z - left.z, right.x - left.x);
}

void TheBox::SetMovable(bool movable) {
    isMovable = movable;
    if (!movable) return;
    Managers::OnlineLevelManager* level = Managers::OnlineLevelManager::ins.Get();
    PlayerManager* mine = level ? level->GetMyPlayer() : nullptr;
    PlayerManager* other = level ? level->GetOtherPlayer() : nullptr;
    myCarry = CarryPointOf(mine);
    otherCarry = CarryPointOf(other);
    // isMovable is already true here, but with a carry point missing LateUpdate does nothing. Call
    // SetMovable(true) again once both robots exist.
    if (!myCarry || !otherCarry) return;
    // The sides are settled by world x at this moment and kept, so the box does not flip round if
    // the robots' x order changes on the way.
    const bool mineOnTheRight = myCarry->transform().position().x > otherCarry->transform().position().x;
    rightManager = mineOnTheRight ? mine : other;
    leftManager = mineOnTheRight ? other : mine;
}

void TheBox::LateUpdate() {
    // SetPos uses both managers without checking them, so this test has to stay ahead of it.
    if (!isMovable || !myCarry || !otherCarry || !rightManager || !leftManager) return;
    SetPos(myCarry->transform().position(), otherCarry->transform().position());
}

void TheBox::SetPos(const engine::Vector3& start, const engine::Vector3& end) {
    engine::Vector3 middle = (start + end) * 0.5f;
    // Only x and z come from the carry points: points at x 0 and 4 put the box at x 2, at
    // carryHighestPoint whatever their heights.
    middle.y = carryHighestPoint;
    transform().SetPosition(middle);
    const engine::Vector3 right = rightManager->transform().position();
    const engine::Vector3 left = leftManager->transform().position();
    transform().SetRotation(engine::Quaternion::Euler(0, Heading(right, left), 0));

    Managers::OnlineLevelManager* level = Managers::OnlineLevelManager::ins.Get();
    PlayerManager* mine = level ? level->GetMyPlayer() : nullptr;
    const engine::Vector3 side = transform().right();
    engine::Vector3 goal;
    // The goal lies one unit from the box's centre, along its right for the right robot and
    // against it for the left one.
    if (mine && mine == rightManager.Get()) goal = middle + side;
    else if (mine && mine == leftManager.Get()) goal = middle - side;
    else return;
    // Keeping the robot's own height makes the pull purely horizontal.
    goal.y = mine->transform().position().y;
    // This is the share of the remaining way covered in one call: a step of 0.02 closes 2 percent
    // of the gap. The clamp keeps the robot from overshooting its goal.
    const float fraction = std::clamp(engine::Time::fixedDeltaTime(), 0.0f, 1.0f);
    const engine::Vector3 at = mine->transform().position();
    mine->transform().SetPosition(at + (goal - at) * fraction);
    if (PlayerMover* mover = mine->PlayerMover())
        if (engine::Transform* body = mover->body()) {
            const engine::Vector3 look = middle - body->position();
            // A body almost at the box's centre has no usable direction to face, so it keeps its
            // rotation.
            if (look.SqrMagnitude() > 1e-6f) body->SetRotation(engine::Quaternion::LookRotation(look, engine::Vector3::up));
        }
}

}  // namespace Gameplay
