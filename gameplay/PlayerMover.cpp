#include "gameplay/PlayerMover.h"

#include "core/GameManager.h"
#include "engine/anim/Animator.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/runtime/GameObject.h"
#include "inventory/Item.h"

MARVOLT_COMPONENT(Gameplay::PlayerMover)

namespace Gameplay {

engine::Animator* PlayerMover::MyAnimator() { return gameObject().GetComponentInChildren<engine::Animator>(true); }

void PlayerMover::SetBattery(const Inventory::Item& battery) {
    if (!battery.buffs.empty()) maxEnergy = static_cast<float>(battery.buffs.front().value);
    engine::Debug::Logf("Regular Battery: {}", maxEnergy);
    ResetEnergy();
}

void PlayerMover::ResetEnergy() {
    if (maxEnergy == 0) maxEnergy = energy;
    energy = maxEnergy;
    if (Managers::GameManager::instance) Managers::GameManager::instance->energyDepleted = false;
}

void PlayerMover::PickUpAnimation() {
    engine::Animator* animator = MyAnimator();
    if (animator == nullptr) {
        engine::Debug::LogError("Player animator is null ");
        return;
    }
    animator->SetTrigger("Pickup");
}

void PlayerMover::SetHammering(bool on) {
    if (engine::Animator* animator = MyAnimator()) animator->SetBool("isHammering", on);
}

}  // namespace Gameplay
