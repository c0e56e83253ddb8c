#pragma once
// The rectangle of a UI object, laid out inside its parent's rectangle.
//
// anchorMin and anchorMax are fractions of the parent's rectangle (0,0 its lower-left corner,
// 1,1 its upper-right); equal anchors pin the object to a point, different ones stretch it.
// The pivot (a fraction of the object's own rectangle) is the point that anchoredPosition
// places, relative to the anchors' reference point, and the point the object scales about.
// sizeDelta is what the rectangle adds to the span of its anchors. The scale is the object's
// Transform local scale; rotation is drawn by the frontend but ignored by layout and hit tests.
//
// A root canvas fills the screen (divided by its scale factor). An object under a canvas that
// has no RectTransform fills its parent, as if stretched with zero offsets.
//
// Sibling order is the Transform's child order: later siblings draw on top and are hit first.
#include "engine/data/Reflect.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class GameObject;

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};
    Vector2 pivot{0.5f, 0.5f};
    MARVOLT_FIELDS(RectTransform, anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot)

    // The corners' offsets from their anchors: lower-left and upper-right.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    // Move one corner and keep the other where it is.
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    // Both anchors at once (for example 0,0 and 1,1 to stretch over the parent).
    void SetAnchors(Vector2 min, Vector2 max) { anchorMin = min; anchorMax = max; }

    // The rectangle in the object's own space: relative to its pivot, before its scale.
    Rect rect() const { return LocalRectOf(gameObject()); }
    // The rectangle in its root canvas's space (canvas units, every scale on the way applied).
    Rect CanvasRect() const { return CanvasRectOf(gameObject()); }
    // The rectangle in screen pixels.
    Rect ScreenRect() const { return ScreenRectOf(gameObject()); }

    // The same for any UI object, with or without a RectTransform.
    static Rect LocalRectOf(const GameObject& object);
    static Rect CanvasRectOf(const GameObject& object);
    static Rect ScreenRectOf(const GameObject& object);
};

}  // namespace engine
