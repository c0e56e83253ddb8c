/*
 * Turns the arrival of the object tagged "Goal" into the end of the level, reporting to the level
 * manager before it stops the box; either step is skipped when its target does not exist.
 */
#include "multiplayer/levels/Level2Goal.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/GameObject.h"
#include "multiplayer/OnlineLevelManager.h"
#include "multiplayer/levels/TheBox.h"

MARVOLT_COMPONENT(Gameplay::Level2Goal)

namespace Gameplay {

void Level2Goal::OnTriggerEnter(engine::Collider& other) {
    engine::Debug::Logf("{} Goal ", other.gameObject().name);
    if (!other.CompareTag("Goal")) return;
    if (Managers::OnlineLevelManager* level = Managers::OnlineLevelManager::ins.Get()) level->GoalReached();
    if (TheBox* box = TheBox::ins.Get()) box->SetMovable(false);
}

}  // namespace Gameplay
