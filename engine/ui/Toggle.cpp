/*
 * Clicks and SetIsOn both go through Set, which applies the group's rule, stores the state,
 * updates the check mark, turns the group's other toggles off and then tells listeners. Enabling
 * registers the toggle with its group and disabling unregisters it. The group has a say only while
 * both it and the toggle are active.
 */
#include "engine/ui/Toggle.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (ToggleGroup* old = group.Get()) old->Unregister(*this);
    group = newGroup;
    if (newGroup && isActiveAndEnabled()) newGroup->Register(*this);
}

void Toggle::OnPointerClick(const PointerEvent& e) {
    if (IsInteractable()) SetIsOn(!isOn);
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = group.Get()) g->Register(*this);
    ShowCheckMark();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group.Get()) g->Unregister(*this);
}

ToggleGroup* Toggle::ActiveGroup() const {
    ToggleGroup* g = group.Get();
    return g && g->isActiveAndEnabled() && isActiveAndEnabled() ? g : nullptr;
}

void Toggle::Set(bool on, bool notify) {
    if (isOn == on) return;
    ToggleGroup* g = ActiveGroup();
    // The one choice that is on stays on unless the group lets all be off.
    if (!on && g && !g->allowSwitchOff && !g->AnyOtherOn(*this)) return;
    // Stored before any listener runs, so one that calls SetIsOn(true) on this toggle again
    // returns at the first check instead of recursing.
    isOn = on;
    ShowCheckMark();
    if (on && g) g->TurnOthersOff(*this, notify);
    if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::ShowCheckMark() {
    if (Graphic* check = graphic.Get()) check->SetEnabled(isOn);
}

MARVOLT_COMPONENT(Toggle)

}  // namespace engine
