#pragma once
// A scrolling view: drag (or the wheel) moves `content` inside `viewport` (the ScrollRect's own
// rectangle when none is given), kept inside it: the content's edges never come inside the
// view's unless the content is smaller than the view, in which case it rests at the top and
// left. Put a RectMask2D on the viewport so that rows outside it are neither drawn nor pressed.
//
// normalizedPosition is (0..1, 0..1): x 0 shows the content's left end, y 0 its bottom end,
// y 1 its top end. Scrollbars, when given, follow the view and move it.
#include <cstdint>  // Event.h uses uint64_t without including it
#include "engine/data/Reflect.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public Behaviour, public PointerHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    // Canvas units moved per line of wheel scrolling.
    float scrollSensitivity = 40;
    Event<Vector2> onValueChanged;
    MARVOLT_FIELDS(ScrollRect, content, viewport, horizontal, vertical, horizontalScrollbar, verticalScrollbar, scrollSensitivity)

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }

    bool WantsDrag() const override { return true; }
    void OnDrag(const PointerEvent& e) override;
    void OnScroll(const PointerEvent& e) override;
    void OnEnable() override;
    void OnDisable() override;
    // Keeps the content inside the view and the scrollbars in step as rows come and go.
    void LateUpdate() override;

private:
    Rect ViewRect() const;
    // Moves the content by a canvas-space offset, limited to the enabled axes.
    void MoveContent(Vector2 canvasOffset);
    void Clamp();
    void SyncScrollbars();
    void Changed(Vector2 before);

    bool syncing_ = false;
};

}  // namespace engine
