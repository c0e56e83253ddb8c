/*
 * Places fuses and shows the result purely through active flags and slot colours, with no separate
 * count of what was delivered. Drop asks GetDropLocation for a place, reads its number from its
 * name, and uses that number to find the holder and the lamp to light. Derived stations supply the
 * name prefix and the holders.
 */
#include "multiplayer/levels/FusePowerStation.h"

#include "engine/graphics/Renderable.h"
#include "engine/log/Debug.h"

namespace Gameplay {
namespace {

engine::Renderable* SlotOf(const engine::GameObject* model, int slot) {
    if (!model || slot < 0) return nullptr;
    const std::vector<engine::Renderable*> slots = model->GetComponentsInChildren<engine::Renderable>(true);
    return slot < static_cast<int>(slots.size()) ? slots[static_cast<std::size_t>(slot)] : nullptr;
}

}  // namespace

// Only the holders are reset here; the power supply's lamps keep the colours they came with.
void FusePowerStation::Start() {
    for (engine::GameObject* holder : AllHolders()) SetLightsOff(holder);
}

void FusePowerStation::ShowQuestIndicator(bool show) {
    if (engine::Transform* marker = transform().Find("Canvas-Object")) marker->gameObject().SetActive(show);
}

engine::GameObject* FusePowerStation::GetDropLocation() const {
    for (const engine::Ref<engine::GameObject>& location : dropLocations) {
        if (!location) continue;
        // The fuse model must stay the first child of its place: its active flag is the only
        // record that the place is taken, and a place without children is never seen as free.
        const std::vector<engine::Transform*> children = location->transform().children();
        if (!children.empty() && !children.front()->gameObject().activeSelf()) return location.Get();
    }
    return dropLocations.empty() ? nullptr : dropLocations.front().Get();
}

void FusePowerStation::Drop(engine::GameObject* fuse) {
    engine::GameObject* location = GetDropLocation();
    if (fuse) {
        fuse->SetActive(false);
        // Into the station: a hidden fuse must not ride on in the robot's hand, which leaves the
        // level with its robot.
        fuse->transform().SetParent(location ? &location->transform() : &transform(), false);
    }
    if (!location) return engine::Debug::LogError(gameObject().name + ": no place for the fuse (dropLocations is empty)");
    // The fuse is hidden and moved by now, so a badly named place still takes it in, but its model
    // stays hidden and the place still counts as free.
    const int number = PlaceNumber(location->name);
    if (number == 0)
        return engine::Debug::LogError(gameObject().name + ": a place named '" + location->name + "' lights nothing");
    const std::vector<engine::Transform*> children = location->transform().children();
    if (!children.empty()) children.front()->gameObject().SetActive(true);
    SetLightsOn(HolderOf(number, *location));
    // Place 1 lights lamp slot 1, place 2 slot 3 and place 4 slot 2; place 3 has 0 and skips this
    // step.
    if (const int lamp = kPowerSupplySlots[number - 1]) SetSlot(powerSupply.Get(), lamp, lightsOn);
}

void FusePowerStation::SetLightsOn(engine::GameObject* model) { SetSlot(model, lightMatIndex, lightsOn); }
void FusePowerStation::SetLightsOff(engine::GameObject* model) { SetSlot(model, lightMatIndex, lightsOff); }

bool FusePowerStation::IsLit(const engine::GameObject* model) const { return SlotIs(model, lightMatIndex, lightsOn); }
bool FusePowerStation::IsPowerSupplyLit(int slot) const { return SlotIs(powerSupply.Get(), slot, lightsOn); }

int FusePowerStation::PlaceNumber(const std::string& name) const {
    const std::string prefix = PlacePrefix();
    // With the prefix "drop", "drop3" gives 3, while "drop12" fails on length and "drop5" on the
    // digit range.
    if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0) return 0;
    const char digit = name.back();
    return digit >= '1' && digit <= '4' ? digit - '0' : 0;
}

void FusePowerStation::SetSlot(engine::GameObject* model, int slot, engine::Color color) {
    // A null model is passed over silently, as HolderOf may return null for a place without a
    // holder.
    if (engine::Renderable* shape = SlotOf(model, slot)) shape->color = color;
    else if (model) engine::Debug::LogWarning(model->name + " has no material slot " + std::to_string(slot));
}

bool FusePowerStation::SlotIs(const engine::GameObject* model, int slot, engine::Color color) {
    const engine::Renderable* shape = SlotOf(model, slot);
    return shape && shape->color == color;
}

}  // namespace Gameplay
