#include "gameplay/LookAtCamera.h"

#include "core/GameManager.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/PlayerManager.h"

MARVOLT_COMPONENT(Gameplay::LookAtCamera)

namespace Gameplay {

void LookAtCamera::Start() {
    if (Managers::GameManager* game = Managers::GameManager::instance.Get()) playerManager = game->GetCurrentPlayer();
    if (engine::Camera* camera = engine::Camera::main()) brain = camera->GetComponent<engine::CameraBrain>();
}

void LookAtCamera::FixedUpdate() {
    // Without a local player or a live camera there is nothing to face this step.
    if (!playerManager || !playerManager->IsMine() || !brain) return;
    engine::VirtualCamera* live = brain->ActiveVirtualCamera();
    if (live) transform().LookAt(live->transform().position());
}

}  // namespace Gameplay
