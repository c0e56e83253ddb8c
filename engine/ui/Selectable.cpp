/*
 * Derives a control's state on demand from pointer counts, selection and interactability, and maps
 * it to a tint. Pointers are counted rather than flagged, so one finger leaving does not clear the
 * state while another remains.
 */
#include "engine/ui/Selectable.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::EffectOn(gameObject()).interactable;
}

Selectable::State Selectable::currentState() const {
    // The order is the priority: a disabled control ignores pointers, and a press dragged off the
    // control no longer shows as pressed.
    if (!IsInteractable()) return State::Disabled;
    if (isPointerDown() && isPointerInside()) return State::Pressed;
    if (isPointerInside()) return State::Highlighted;
    if (hasSelection()) return State::Selected;
    return State::Normal;
}

Color Selectable::StateTint() const {
    switch (currentState()) {
        case State::Normal: return Color::white;
        case State::Highlighted: return {0.96f, 0.96f, 0.96f, 1};
        case State::Pressed: return {0.78f, 0.78f, 0.78f, 1};
        case State::Selected: return {0.96f, 0.96f, 0.96f, 1};
        case State::Disabled: return {0.78f, 0.78f, 0.78f, 0.5f};
    }
    return Color::white;
}

void Selectable::Select() {
    if (EventSystem* events = EventSystem::Of(gameObject().world())) events->SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerExit(const PointerEvent& e) {
    // OnDisable zeroes the counts, so an exit arriving later must not take them below zero.
    if (pointersInside_ > 0) --pointersInside_;
}

void Selectable::OnPointerUp(const PointerEvent& e) {
    if (pointersDown_ > 0) --pointersDown_;
}

void Selectable::OnDisable() {
    pointersInside_ = 0;
    pointersDown_ = 0;
}

MARVOLT_METHODS(Selectable, Select)

}  // namespace engine
