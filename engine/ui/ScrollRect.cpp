/*
 * Scrolls by changing the content's anchoredPosition; the normalized position is not stored but
 * derived from the content and view rectangles. Drag, wheel and SetNormalizedPosition share one
 * sequence: note the position before, move, clamp, then let Changed update the scrollbars and
 * raise the event. Scrollbars feed back through listeners held between OnEnable and OnDisable.
 * LateUpdate repeats the clamp and sync to catch layout changes made elsewhere.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace engine {
namespace {

float Hidden(float contentLength, float viewLength) { return std::max(0.0f, contentLength - viewLength); }

// Canvas units per unit of the content's anchoredPosition (the scale of its parent).
Vector2 ParentScale(const RectTransform& content) {
    const Transform* parent = content.transform().parent();
    if (!parent) return {1, 1};
    const Rect local = RectTransform::LocalRectOf(parent->gameObject());
    const Rect canvas = RectTransform::CanvasRectOf(parent->gameObject());
    // A parent of zero size has no ratio to measure, so its scale counts as 1.
    return {local.width != 0 ? canvas.width / local.width : 1.0f, local.height != 0 ? canvas.height / local.height : 1.0f};
}

// The offset that brings the content's edge within the view along one axis.
float ClampOffset(float contentMin, float contentLength, float viewMin, float viewLength, bool keepMaxEdge) {
    if (contentLength <= viewLength) {
        // Smaller than the view: rest at the top (keepMaxEdge) or the left.
        return keepMaxEdge ? (viewMin + viewLength) - (contentMin + contentLength) : viewMin - contentMin;
    }
    // For a view of 0..100 and content 400 long, a content min of 30 gives -30, and a min of -350
    // (max 50) gives +50.
    if (contentMin > viewMin) return viewMin - contentMin;
    if (contentMin + contentLength < viewMin + viewLength) return (viewMin + viewLength) - (contentMin + contentLength);
    return 0;
}

}  // namespace

Rect ScrollRect::ViewRect() const {
    const RectTransform* view = viewport.Get();
    return RectTransform::CanvasRectOf(view ? view->gameObject() : gameObject());
}

Vector2 ScrollRect::normalizedPosition() const {
    const RectTransform* c = content.Get();
    if (!c) return {0, 0};
    const Rect view = ViewRect();
    const Rect r = c->CanvasRect();
    const float hiddenX = Hidden(r.width, view.width), hiddenY = Hidden(r.height, view.height);
    // With a view of 0..100 and content 400 high at y -300, 300 units are hidden and y is 300 /
    // 300 = 1, the top. An axis with nothing hidden reports its resting place, left (0) or top
    // (1), and avoids dividing by zero.
    return {hiddenX > 0 ? std::clamp((view.x - r.x) / hiddenX, 0.0f, 1.0f) : 0.0f,
            hiddenY > 0 ? std::clamp((view.y - r.y) / hiddenY, 0.0f, 1.0f) : 1.0f};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    const RectTransform* c = content.Get();
    if (!c) return;
    const Vector2 before = normalizedPosition();
    const Rect view = ViewRect();
    const Rect r = c->CanvasRect();
    // std::clamp lets NaN through, and it would then stick in anchoredPosition, so it is replaced
    // first.
    const float nx = std::isnan(position.x) ? 0.0f : std::clamp(position.x, 0.0f, 1.0f);
    const float ny = std::isnan(position.y) ? 0.0f : std::clamp(position.y, 0.0f, 1.0f);
    // The inverse of normalizedPosition: with 300 units hidden and the view at 0, ny 0.25 puts the
    // content at y -75.
    const Vector2 target{view.x - nx * Hidden(r.width, view.width), view.y - ny * Hidden(r.height, view.height)};
    MoveContent({target.x - r.x, target.y - r.y});
    Clamp();
    Changed(before);
}

void ScrollRect::OnDrag(const PointerEvent& e) {
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    const float pixelsPerUnit = canvas ? canvas->ScaleFactor() : 1.0f;
    const Vector2 before = normalizedPosition();
    // The delta is in screen pixels and MoveContent takes canvas units: at scale factor 2, a drag
    // of 30 pixels moves 15 units.
    MoveContent(e.delta / pixelsPerUnit);
    Clamp();
    Changed(before);
}

void ScrollRect::OnScroll(const PointerEvent& e) {
    const Vector2 before = normalizedPosition();
    // The wheel scrolls vertically; a view that scrolls only sideways takes it sideways.
    Vector2 lines = e.scrollDelta;
    if (!vertical && horizontal && lines.x == 0) lines = {lines.y, 0};
    // Content moves against the scroll direction: scrolling up lowers it to reveal what is above.
    MoveContent({-lines.x * scrollSensitivity, -lines.y * scrollSensitivity});
    Clamp();
    Changed(before);
}

void ScrollRect::OnEnable() {
    for (Scrollbar* bar : {horizontalScrollbar.Get(), verticalScrollbar.Get()}) {
        if (!bar) continue;
        const bool isVertical = bar == verticalScrollbar.Get();
        bar->onValueChanged.AddListener(this, [this, isVertical](float v) {
            if (syncing_) return;
            // A bar drives one axis; the other keeps its current position.
            const Vector2 now = normalizedPosition();
            SetNormalizedPosition(isVertical ? Vector2{now.x, v} : Vector2{v, now.y});
        });
    }
    SyncScrollbars();
}

void ScrollRect::OnDisable() {
    for (Scrollbar* bar : {horizontalScrollbar.Get(), verticalScrollbar.Get()})
        if (bar) bar->onValueChanged.RemoveListener(this);
}

void ScrollRect::LateUpdate() {
    // Measured after outside layout changes, so the event reports only a shift caused by the
    // clamp. The sync below runs regardless, because the content's length can change the handle
    // size without moving the position.
    const Vector2 before = normalizedPosition();
    Clamp();
    Changed(before);
    SyncScrollbars();
}

void ScrollRect::MoveContent(Vector2 canvasOffset) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Vector2 scale = ParentScale(*c);
    // Offsets arrive in canvas units, while anchoredPosition is in the parent's units. A parent
    // scaled to zero is skipped to avoid dividing by zero.
    if (horizontal && scale.x != 0) c->anchoredPosition.x += canvasOffset.x / scale.x;
    if (vertical && scale.y != 0) c->anchoredPosition.y += canvasOffset.y / scale.y;
}

void ScrollRect::Clamp() {
    const RectTransform* c = content.Get();
    if (!c) return;
    const Rect view = ViewRect();
    const Rect r = c->CanvasRect();
    MoveContent({ClampOffset(r.x, r.width, view.x, view.width, false), ClampOffset(r.y, r.height, view.y, view.height, true)});
}

void ScrollRect::SyncScrollbars() {
    const RectTransform* c = content.Get();
    if (!c) return;
    syncing_ = true;
    const Rect view = ViewRect();
    const Rect r = c->CanvasRect();
    const Vector2 n = normalizedPosition();
    if (Scrollbar* bar = horizontalScrollbar.Get()) {
        // The handle's share of the bar is the visible share of the content: a view of 100 over
        // content of 400 gives 0.25.
        bar->SetSize(r.width > 0 ? std::min(1.0f, view.width / r.width) : 1.0f);
        bar->SetValueWithoutNotify(n.x);
    }
    if (Scrollbar* bar = verticalScrollbar.Get()) {
        bar->SetSize(r.height > 0 ? std::min(1.0f, view.height / r.height) : 1.0f);
        // Setting the value silently keeps the bar from calling back into SetNormalizedPosition.
        bar->SetValueWithoutNotify(n.y);
    }
    syncing_ = false;
}

void ScrollRect::Changed(Vector2 before) {
    const Vector2 now = normalizedPosition();
    // Content held at its limit changes nothing, so listeners are not called for it.
    if (now == before) return;
    SyncScrollbars();
    onValueChanged.Invoke(now);
}

MARVOLT_COMPONENT(ScrollRect)

}  // namespace engine
