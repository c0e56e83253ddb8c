#pragma once
// Movement, energy and animation of the player's robot avatar.
//
// This version holds the energy capacity with the battery upgrade and the one-shot animations
// the mission flow plays (pick-up, hammering); walking, the joystick, energy use and charging
// join with the avatar's movement.
#include "engine/data/Reflect.h"
#include "engine/runtime/Behaviour.h"

namespace Inventory {
struct Item;
}
namespace engine {
class Animator;
}

namespace Gameplay {

class PlayerMover : public engine::Behaviour {
public:
    // The battery's capacity; a battery upgrade replaces it.
    float maxEnergy = 70;
    float energy = 70;
    // No movement: set while a dialogue runs and by the online levels.
    bool freeze = false;

    MARVOLT_FIELDS(PlayerMover, maxEnergy, energy)

    // maxEnergy = the battery's first bonus value ("Regular Battery: " + value), then ResetEnergy.
    void SetBattery(const Inventory::Item& battery);
    // A full battery (a capacity of 0 takes the current energy as the capacity).
    void ResetEnergy();
    float GetMaxEnergy() const { return maxEnergy; }

    // The trigger "Pickup" on the avatar's animator; without one, the error "Player animator is null ".
    void PickUpAnimation();
    // The animator's "isHammering".
    void SetHammering(bool on);

private:
    engine::Animator* MyAnimator();
};

}  // namespace Gameplay
