#pragma once
// A rover that stays where the level put it: every movement operation does nothing.
#include "engine/data/Reflect.h"
#include "gameplay/RoverMover.h"

namespace Gameplay {

class RoverPlayerChaser : public RoverMover {
public:
    MARVOLT_FIELDS(RoverPlayerChaser)

    void Move() override {}
    void SetWaving(bool, engine::Vector3) override {}
    void PointAt(engine::Transform*) override {}
    void QuestCompleted() override {}
};

}  // namespace Gameplay
