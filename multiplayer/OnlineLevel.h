#pragma once
// The object of one online level, made by the room's master for the whole room: where player 1
// and player 2 start, where the level's shared puzzle object goes, and the level's definition.
// Each client's copy tells the level manager that the level is there.
#include "engine/data/AssetRef.h"
#include "engine/data/Reflect.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"
#include "missions/OnlineQuestSo.h"

namespace Managers {

class OnlineLevel : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> player1Spawn;
    engine::Ref<engine::GameObject> player2Spawn;
    engine::Ref<engine::GameObject> objectSpawn;
    engine::AssetRef<Missions::OnlineQuestSo> onlineQuest;
    MARVOLT_FIELDS(OnlineLevel, player1Spawn, player2Spawn, objectSpawn, onlineQuest)

    void Start() override;

private:
    void SpawnPuzzle(const Missions::OnlineQuestSo& quest);
};

}  // namespace Managers
