#pragma once
// The box of online level 2. Until both handles are gripped it stays where it is; then, each
// frame after all updates, it sits between the carry points of the two robots, at its carrying
// height, turned along the line from the left robot to the right one, and this client's own
// robot is drawn towards its side of the box. The partner's robot comes with its position
// stream, so each client moves only its own.
#include "engine/data/Reflect.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"
#include "multiplayer/levels/GrippableHandle.h"

namespace Gameplay {

class PlayerManager;

class TheBox : public engine::Behaviour {
public:
    static inline engine::Ref<TheBox> ins;

    engine::Ref<GrippableHandle> Handle1;
    engine::Ref<GrippableHandle> Handle2;
    float carryHighestPoint = 1.2f;
    MARVOLT_FIELDS(TheBox, Handle1, Handle2, carryHighestPoint)

    bool isMovable = false;
    engine::Ref<engine::GameObject> myCarry;
    engine::Ref<engine::GameObject> otherCarry;
    engine::Ref<PlayerManager> rightManager;
    engine::Ref<PlayerManager> leftManager;

    void Awake() override;
    void LateUpdate() override;

    void SetMovable(bool movable);
    void SetPos(const engine::Vector3& start, const engine::Vector3& end);
    // The heading in degrees about the vertical axis for robots at these places.
    static float Heading(const engine::Vector3& right, const engine::Vector3& left);
};

}  // namespace Gameplay
