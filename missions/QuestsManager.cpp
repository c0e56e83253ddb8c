#include "missions/QuestsManager.h"

#include "core/SaveLoad.h"
#include "engine/data/ComponentRegistry.h"

MARVOLT_COMPONENT(Managers::QuestsManager)

namespace Managers {

void QuestsManager::Start() { SaveLoad::questsManager = this; }

}  // namespace Managers
