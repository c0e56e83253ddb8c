#pragma once
// The power station of online levels 3 and 5: the fuses the robots bring go into its places in
// list order, each placed fuse shows its place's fuse model and lights a fuse holder, and three
// of the four places also light one of the power supply's lamps.
//
// "Materials" here are colours: a model's material slots are the Renderables of the model and
// its children in order, and a light is on when its slot has the `lightsOn` colour.
//
// The two levels differ only in which model is the fuse holder of a place (LightHolderOf).
#include <string>
#include <vector>

#include "engine/data/Reflect.h"
#include "engine/math/Color.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"

namespace Gameplay {

class FusePowerStation : public engine::Behaviour {
public:
    // The power supply's lamp slot lit by the place of that number (1 to 4); 0 lights none.
    static constexpr int kPowerSupplySlots[4] = {1, 3, 0, 2};

    // Ordered places; each has as its first child the fuse model shown once a fuse is there.
    std::vector<engine::Ref<engine::GameObject>> dropLocations;
    int lightMatIndex = 2;
    engine::Color lightsOn{1.0f, 0.85f, 0.2f, 1.0f};
    engine::Color lightsOff{0.25f, 0.25f, 0.3f, 1.0f};
    engine::Ref<engine::GameObject> powerSupply;
    MARVOLT_FIELDS(FusePowerStation, dropLocations, lightMatIndex, lightsOn, lightsOff, powerSupply)

    void Start() override;

    // The "Canvas-Object" marker that shows the robots where the fuses go.
    void ShowQuestIndicator(bool show);
    // Puts a fuse into the next free place (the first when all are taken) and lights it.
    void Drop(engine::GameObject* fuse);
    // The first place whose fuse model is hidden; the first place when all are taken.
    engine::GameObject* GetDropLocation() const;
    void SetLightsOn(engine::GameObject* model);
    void SetLightsOff(engine::GameObject* model);
    // Whether the model's light slot shows `lightsOn` (what a child sees as a lit holder).
    bool IsLit(const engine::GameObject* model) const;
    // Whether the power supply's lamp in that slot is lit.
    bool IsPowerSupplyLit(int slot) const;

protected:
    // The names of the places are this prefix and the number 1 to 4 ("drop1").
    virtual std::string PlacePrefix() const = 0;
    // The fuse holder that the place of that number lights; null for none.
    virtual engine::GameObject* HolderOf(int place, engine::GameObject& location) const = 0;
    // Every fuse holder, switched off at start.
    virtual std::vector<engine::GameObject*> AllHolders() const = 0;
    // The number (1 to 4) of a place from its name, or 0 for a name that is none of them.
    int PlaceNumber(const std::string& name) const;

private:
    static void SetSlot(engine::GameObject* model, int slot, engine::Color color);
    static bool SlotIs(const engine::GameObject* model, int slot, engine::Color color);
};

}  // namespace Gameplay
