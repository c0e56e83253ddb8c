#include "gameplay/HeldPointer.h"

#include "core/GameManager.h"
#include "engine/input/Input.h"
#include "gameplay/PlayerManager.h"

namespace Gameplay {

std::optional<engine::Vector2> HeldPointerPosition(int pointerID) {
    if (engine::Input::touchCount() > 0) {
        for (int i = 0; i < engine::Input::touchCount(); ++i) {
            const engine::Touch touch = engine::Input::GetTouch(i);
            if (touch.fingerId == pointerID) return touch.position;
        }
        return std::nullopt;
    }
    if (engine::Input::GetMouseButton(0)) return engine::Input::mousePosition();
    return std::nullopt;
}

engine::Routine WaitForPlayerMover(engine::Ref<PlayerMover>& mover) {
    auto current = [] {
        Managers::GameManager* game = Managers::GameManager::instance.Get();
        return game ? game->GetCurrentPlayer() : nullptr;
    };
    while (!current()) co_await engine::NextFrame();
    mover = current()->PlayerMover();
}

}  // namespace Gameplay
