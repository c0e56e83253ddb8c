/*
 * Keeps the list of toggles that registered themselves and makes them exclusive. Toggle::Set asks
 * AnyOtherOn before it turns a toggle off and calls TurnOthersOff after it turns one on, while
 * Start settles the initial state through EnsureOneOn. The list holds Refs, so the loops test an
 * entry before using it.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    // Entries whose toggle no longer exists are dropped in the same pass.
    toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(), [&](const Ref<Toggle>& t) { return !t || t == &toggle; }),
                   toggles_.end());
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn; });
}

bool ToggleGroup::AnyOtherOn(const Toggle& toggle) const {
    return std::any_of(toggles_.begin(), toggles_.end(), [&](const Ref<Toggle>& t) { return t && t != &toggle && t->isOn; });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& t : toggles_)
        if (t && t->isOn) out.push_back(t.Get());
    return out;
}

void ToggleGroup::TurnOthersOff(const Toggle& toggle, bool notify) {
    auto members = toggles_;  // a listener may register or unregister toggles
    for (auto& t : members) {
        if (!t || t == &toggle || !t->isOn) continue;
        t->isOn = false;
        t->ShowCheckMark();
        if (notify) t->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // Set refuses to turn off the last toggle that is on, so switching off is allowed for the loop
    // and the group's own setting is put back afterwards.
    const bool allowed = allowSwitchOff;
    allowSwitchOff = true;
    auto members = toggles_;
    for (auto& t : members)
        if (t) t->Set(false, notify);
    allowSwitchOff = allowed;
}

void ToggleGroup::Start() { EnsureOneOn(); }

void ToggleGroup::EnsureOneOn() {
    auto on = ActiveToggles();
    // Of several that are on, the first registered wins: with A off, B on and C on, B stays on and
    // C is turned off.
    if (on.size() > 1) TurnOthersOff(*on.front(), true);
    if (on.empty() && !allowSwitchOff && !toggles_.empty())
        if (Toggle* first = toggles_.front().Get()) first->SetIsOn(true);
}

MARVOLT_COMPONENT(ToggleGroup)
MARVOLT_METHODS(ToggleGroup, SetAllTogglesOff)

}  // namespace engine
