#include "gameplay/PlayerManager.h"

#include <vector>

#include "core/GameManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"

MARVOLT_COMPONENT(Gameplay::PlayerManager)
MARVOLT_METHODS(Gameplay::PlayerManager, FinishedBuilding)

namespace Gameplay {

void PlayerManager::Awake() { playerMover_ = GetComponent<Gameplay::PlayerMover>(); }

Gameplay::PlayerMover* PlayerManager::PlayerMover() {
    if (!playerMover_) playerMover_ = gameObject().GetComponentInChildren<Gameplay::PlayerMover>(true);
    return playerMover_.Get();
}

void PlayerManager::FinishedBuilding() {
    if (Managers::GameManager::instance) Managers::GameManager::instance->ResestCurrentQuest();
    if (carryPoint) {
        std::vector<engine::GameObject*> carried;
        const engine::Transform& hand = carryPoint->transform();
        for (int i = 0; i < hand.childCount(); ++i) carried.push_back(&hand.GetChild(i)->gameObject());
        for (engine::GameObject* object : carried) engine::Destroy(object);
    }
    isCarrying = false;
    if (Gameplay::PlayerMover* mover = PlayerMover()) mover->SetHammering(false);
}

}  // namespace Gameplay
