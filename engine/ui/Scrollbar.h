#pragma once
// A scroll bar: value 0..1 places the handle along the bar, size 0..1 is the handle's share
// of the bar. Pressing or dragging on the bar centres the handle under the pointer. With
// numberOfSteps above 1 the value snaps to that many evenly spaced positions.
#include <cstdint>  // Event.h uses uint64_t without including it
#include "engine/data/Reflect.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Scrollbar : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    // Its anchors are set by the scrollbar; it moves inside its parent (the sliding area).
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float value = 0;
    float size = 0.2f;
    int numberOfSteps = 0;
    Event<float> onValueChanged;
    MARVOLT_FIELDS_WITH_BASE(Scrollbar, Selectable, handleRect, direction, value, size, numberOfSteps)

    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    void SetSize(float s);

    bool WantsDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    void MoveTo(Vector2 screenPoint);
    void PlaceHandle();
    bool Vertical() const { return direction == Direction::BottomToTop || direction == Direction::TopToBottom; }
    bool Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
};

}  // namespace engine
