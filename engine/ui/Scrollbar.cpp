/*
 * Converts between a pointer position, a 0..1 value and the handle's anchors. Pointer input passes
 * through MoveTo to Set, which cleans, snaps, places the handle and then notifies. Size changes
 * and OnEnable place the handle without notifying.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
float Clean01(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }
}  // namespace

void Scrollbar::SetSize(float s) {
    size = Clean01(s);
    PlaceHandle();
}

void Scrollbar::Set(float v, bool notify) {
    v = Clean01(v);
    // With 5 steps, 0.3 becomes round(1.2) / 4 = 0.25.
    if (numberOfSteps > 1) v = std::round(v * float(numberOfSteps - 1)) / float(numberOfSteps - 1);
    if (v == value) return;
    value = v;
    PlaceHandle();
    if (notify) onValueChanged.Invoke(value);
}

void Scrollbar::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) MoveTo(e.position);
}

void Scrollbar::OnDrag(const PointerEvent& e) {
    if (IsInteractable()) MoveTo(e.position);
}

void Scrollbar::OnEnable() {
    // Authored values out of range would put the handle outside its track.
    value = Clean01(value);
    size = Clean01(size);
    PlaceHandle();
}

void Scrollbar::MoveTo(Vector2 screenPoint) {
    // The handle slides inside its parent; without a handle the bar itself is the track.
    const RectTransform* handle = handleRect.Get();
    const Transform* area = handle ? handle->transform().parent() : nullptr;
    const Rect track = RectTransform::ScreenRectOf(area ? area->gameObject() : gameObject());
    const float length = Vertical() ? track.height : track.width;
    const float along = Vertical() ? screenPoint.y - track.y : screenPoint.x - track.x;
    const float handleLength = length * size;
    const float travel = length - handleLength;
    // On a track of 200 with size 0.2 the handle is 40 and its travel 160, so a press at 100 gives
    // (100 - 20) / 160 = 0.5. Presses near the ends fall outside 0..1 and are clamped by Set.
    float v = travel > 0 ? (along - handleLength * 0.5f) / travel : 0.0f;
    if (Reversed()) v = 1 - v;
    SetValue(v);
}

void Scrollbar::PlaceHandle() {
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    // Value 0.5 with size 0.2 starts at 0.4, so the anchors span 0.4 to 0.6.
    const float start = (Reversed() ? 1 - value : value) * (1 - size);
    const int axis = Vertical() ? 1 : 0;
    Vector2 lo{0, 0}, hi{1, 1};
    (axis ? lo.y : lo.x) = start;
    (axis ? hi.y : hi.x) = start + size;
    handle->SetAnchors(lo, hi);
}

MARVOLT_COMPONENT(Scrollbar)

}  // namespace engine
