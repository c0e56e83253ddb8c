#pragma once
// One crossing of the pin puzzle's grid, an element of the puzzle window's layout. The layout
// names its neighbours in the four directions (none at the grid's edge or where a line is
// missing) and whether a pin standing here counts as at its goal.
#include "engine/data/Reflect.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"
#include "gameplay/MoveDirection.h"

namespace Gameplay {

class Cross : public engine::Behaviour {
public:
    bool isGoal = false;
    engine::Ref<Cross> topCross;
    engine::Ref<Cross> bottomCross;
    engine::Ref<Cross> rightCross;
    engine::Ref<Cross> leftCross;
    MARVOLT_FIELDS(Cross, isGoal, topCross, bottomCross, rightCross, leftCross)

    // Whether each neighbour exists, taken at creation.
    bool hasTop = false;
    bool hasBottom = false;
    bool hasRight = false;
    bool hasLeft = false;

    void Awake() override;

    // Where the crossing sits in the window (its anchored position, taken at creation).
    engine::Vector2 MyRectPosition() const { return rectPosition_; }
    // The neighbour that way, or null when there is none.
    Cross* Neighbour(MoveDirection direction) const;

private:
    engine::Vector2 rectPosition_;
};

}  // namespace Gameplay
