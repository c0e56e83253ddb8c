/*
 * Records at creation which neighbours are set and where the crossing sits, then answers lookups
 * by direction from those records.
 */
#include "gameplay/Cross.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"

MARVOLT_COMPONENT(Gameplay::Cross)

namespace Gameplay {

void Cross::Awake() {
    hasTop = bool(topCross);
    hasBottom = bool(bottomCross);
    hasRight = bool(rightCross);
    hasLeft = bool(leftCross);
    // Without a RectTransform the position keeps its default.
    if (auto* rect = GetComponent<engine::RectTransform>()) rectPosition_ = rect->anchoredPosition;
}

// The flags decide first, so a link assigned after Awake stays hidden until its flag is set too.
Cross* Cross::Neighbour(MoveDirection direction) const {
    switch (direction) {
        case MoveDirection::Right: return hasRight ? rightCross.Get() : nullptr;
        case MoveDirection::Left: return hasLeft ? leftCross.Get() : nullptr;
        case MoveDirection::Up: return hasTop ? topCross.Get() : nullptr;
        case MoveDirection::Down: return hasBottom ? bottomCross.Get() : nullptr;
    }
    return nullptr;
}

}  // namespace Gameplay
