#pragma once
// An on/off switch (a check box, or one choice among several with a ToggleGroup). A click flips
// it; in a group, turning one on turns the others off, and unless the group allows switching
// off, the one that is on cannot be turned off by itself. Its check-mark graphic is enabled
// exactly while it is on.
#include <cstdint>  // Event.h uses uint64_t without including it
#include "engine/data/Reflect.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable {
public:
    // Read freely; change through SetIsOn so that the group, the check mark and listeners follow.
    bool isOn = false;
    Ref<ToggleGroup> group;
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;
    MARVOLT_FIELDS_WITH_BASE(Toggle, Selectable, isOn, group, graphic)

    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    void SetGroup(ToggleGroup* newGroup);

    void OnPointerClick(const PointerEvent& e) override;
    void OnEnable() override;
    // The check mark may have been assigned after OnEnable (a toggle built in code).
    void Start() override { ShowCheckMark(); }
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowCheckMark();
    ToggleGroup* ActiveGroup() const;
};

}  // namespace engine
