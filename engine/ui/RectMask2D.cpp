/*
 * Finds the visible area of an object by walking up its ancestors and intersecting the canvas
 * rectangles of those that carry a mask.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Rectangles that do not meet give zero size, never a negative one: x spans 0..10 and 20..30 give
// lo 20, hi 20.
Rect Intersect(const Rect& a, const Rect& b) {
    const Vector2 lo{std::max(a.x, b.x), std::max(a.y, b.y)};
    const Vector2 hi{std::max(lo.x, std::min(a.max().x, b.max().x)), std::max(lo.y, std::min(a.max().y, b.max().y))};
    return Rect::MinMax(lo, hi);
}
}  // namespace

bool RectMask2D::ClipRectOf(const GameObject& object, Rect& clip) {
    bool clipped = false;
    // Starts at the parent, so an object's own mask does not clip itself.
    for (const Transform* t = object.transform().parent(); t; t = t->parent()) {
        if (!t->gameObject().GetComponent<RectMask2D>()) continue;
        const Rect r = RectTransform::CanvasRectOf(t->gameObject());
        clip = clipped ? Intersect(clip, r) : r;
        clipped = true;
    }
    return clipped;
}

MARVOLT_COMPONENT(RectMask2D)

}  // namespace engine
