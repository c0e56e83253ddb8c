/*
 * Connects a newly made level object to the scene's level manager: Start stores this object there,
 * which ends the wait in the manager's SetUpLevel, then spawns the puzzle on the acting master
 * alone and asks for the info window.
 */
#include "multiplayer/OnlineLevel.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/net/RoomClient.h"
#include "engine/netsync/NetworkSession.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"
#include "multiplayer/OnlineLevelManager.h"

MARVOLT_COMPONENT(Managers::OnlineLevel)

namespace Managers {

// At Start, not Awake: the level manager of the scene may wake after a copy made at once.
void OnlineLevel::Start() {
    OnlineLevelManager* manager = OnlineLevelManager::ins.Get();
    if (!manager) {
        engine::Debug::LogError("OnlineLevel: no online level manager in this scene");
        return;
    }
    manager->onlineLevel = this;
    const Missions::OnlineQuestSo* quest = onlineQuest.Get();
    // Inside a room only the master spawns, because MakeShared makes the object for the whole room
    // and a second call would double the puzzle.
    if (quest && !quest->gameobject.empty() && OnlineLevelManager::ActsAsMaster(gameObject().world())) SpawnPuzzle(*quest);
    manager->ShowInfo();
}

void OnlineLevel::SpawnPuzzle(const Missions::OnlineQuestSo& quest) {
    engine::GameObject* place = objectSpawn.Get();
    if (!place) {
        engine::Debug::LogError("OnlineLevel: the puzzle object has no place (objectSpawn)");
        return;
    }
    // Whatever already stands under the place is cleared first, so the puzzle does not share the
    // spot with it.
    for (engine::Transform* child : place->transform().children()) engine::Destroy(&child->gameObject());
    OnlineLevelManager::MakeShared(gameObject().world(), quest.gameobject, place->transform().position(),
                                   engine::Quaternion::identity);
}

}  // namespace Managers
