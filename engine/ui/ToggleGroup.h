#pragma once
// Makes its toggles exclusive: at most one is on. Without allowSwitchOff, exactly one is on
// once the group has started (the first registered one is turned on if none is).
#include <vector>

#include "engine/data/Reflect.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;
    MARVOLT_FIELDS(ToggleGroup, allowSwitchOff)

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    // Turns every toggle off, even without allowSwitchOff (a list that is being rebuilt).
    void SetAllTogglesOff(bool notify = true);

    void Start() override;

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    bool AnyOtherOn(const Toggle& toggle) const;
    void TurnOthersOff(const Toggle& toggle, bool notify);
    void EnsureOneOn();

    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
