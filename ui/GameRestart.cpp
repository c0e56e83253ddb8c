/*
 * Restarts the game in two steps, removing the game manager and then loading scene 0, each after
 * its own delay.
 */
#include "ui/GameRestart.h"

#include "core/GameManager.h"
#include "core/OBJExt.h"
#include "engine/runtime/SceneManager.h"

namespace UI {
namespace {

void DestroyGameManager() {
    if (Managers::GameManager* game = Managers::GameManager::instance.Get()) engine::Destroy(&game->gameObject());
}

}  // namespace

void GameRestart::Run(engine::Behaviour& owner, float destroyAfter, float loadAfter) {
    // Zero or less destroys within this call, without a timer; with delays of 0 and 0.02 the
    // manager goes now and the scene loads 0.02 seconds later.
    if (destroyAfter <= 0) DestroyGameManager();
    else Helpers::OBJExt::PostDelay(owner, destroyAfter, DestroyGameManager);
    Helpers::OBJExt::PostDelay(owner, loadAfter, [] { engine::SceneManager::LoadScene(0); });
}

}  // namespace UI
