/*
 * Turns anchors, pivots and scales into rectangles in local, canvas and screen space. Each query
 * recurses up to the root canvas and composes the frames on the way back down; nothing is cached,
 * so a changed field shows in the next query. Screen rectangles are canvas rectangles times the
 * canvas scale factor.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

// Where an object sits in canvas space: the canvas position of its pivot, the scale from its
// own space to canvas space, and its rectangle in its own space.
struct Frame {
    Vector2 origin;
    Vector2 scale{1, 1};
    Rect local;
};

// The origin is the centre and the local rectangle is centred on it, which puts the lower-left
// corner at canvas 0,0.
Frame FillingFrame(Vector2 size) { return {size * 0.5f, {1, 1}, Rect(-size.x * 0.5f, -size.y * 0.5f, size.x, size.y)}; }

Frame FrameOf(const GameObject& object) {
    // Ends the recursion. A nested canvas does not stop here and is laid out like any other
    // object.
    if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
        return FillingFrame(canvas->CanvasSize());
    const Transform* parentTransform = object.transform().parent();
    const Frame parent = parentTransform ? FrameOf(parentTransform->gameObject()) : FillingFrame(Canvas::ScreenSize(object.world()));

    // An object without a RectTransform stretches over its parent.
    Vector2 anchorMin{0, 0}, anchorMax{1, 1}, anchoredPosition{0, 0}, sizeDelta{0, 0}, pivot{0.5f, 0.5f};
    if (const auto* rt = object.GetComponent<RectTransform>()) {
        anchorMin = rt->anchorMin;
        anchorMax = rt->anchorMax;
        anchoredPosition = rt->anchoredPosition;
        sizeDelta = rt->sizeDelta;
        pivot = rt->pivot;
    }
    // Along x, with a parent 200 wide (local min -100), both anchors 0.5, pivot 0, sizeDelta 100
    // and anchoredPosition 10: size is 100, reference 0.5, and the pivot lands at -100 + 100 + 10
    // = 10 in the parent.
    const Vector2 parentSize = parent.local.size();
    const Vector2 size = Scale(parentSize, anchorMax - anchorMin) + sizeDelta;
    const Vector2 reference = anchorMin + Scale(anchorMax - anchorMin, pivot);
    const Vector2 pivotInParent = parent.local.min() + Scale(parentSize, reference) + anchoredPosition;
    const Vector3 s = object.transform().localScale();

    Frame frame;
    frame.origin = parent.origin + Scale(parent.scale, pivotInParent);
    frame.scale = Scale(parent.scale, {s.x, s.y});
    frame.local = Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
    return frame;
}

float ScreenScaleOf(const GameObject& object) {
    const Canvas* canvas = object.GetComponentInParent<Canvas>();
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

}  // namespace

Vector2 RectTransform::offsetMin() const { return anchoredPosition - Scale(sizeDelta, pivot); }

Vector2 RectTransform::offsetMax() const { return anchoredPosition + Scale(sizeDelta, Vector2::one - pivot); }

void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 change = value - offsetMin();
    // With size 100, pivot 0.5 and position 0, moving offsetMin from -50 to -30 gives size 80 and
    // position 10, so offsetMax stays 50.
    sizeDelta -= change;
    anchoredPosition += Scale(change, Vector2::one - pivot);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 change = value - offsetMax();
    sizeDelta += change;
    anchoredPosition += Scale(change, pivot);
}

Rect RectTransform::LocalRectOf(const GameObject& object) { return FrameOf(object).local; }

Rect RectTransform::CanvasRectOf(const GameObject& object) {
    const Frame f = FrameOf(object);
    // A negative scale mirrors the rectangle; the corners swap but the area is the same.
    const Vector2 a = f.origin + Scale(f.scale, f.local.min());
    const Vector2 b = f.origin + Scale(f.scale, f.local.max());
    return Rect::MinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

Rect RectTransform::ScreenRectOf(const GameObject& object) {
    const Rect r = CanvasRectOf(object);
    const float k = ScreenScaleOf(object);
    return {r.x * k, r.y * k, r.width * k, r.height * k};
}

MARVOLT_COMPONENT(RectTransform)

}  // namespace engine
