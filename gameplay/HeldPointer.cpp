/*
 * Turns raw input into what the HUD touch areas need: a position for one pointer, the scale from
 * pixels to HUD units, and a mover once a player exists.
 */
#include "gameplay/HeldPointer.h"

#include "core/GameManager.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "gameplay/PlayerManager.h"
#include "ui/hud/CanvasManager.h"

namespace Gameplay {

std::optional<engine::Vector2> HeldPointerPosition(int pointerID) {
    if (engine::Input::touchCount() > 0) {
        for (int i = 0; i < engine::Input::touchCount(); ++i) {
            const engine::Touch touch = engine::Input::GetTouch(i);
            if (touch.fingerId == pointerID) return touch.position;
        }
        // Touches are present but this finger is not among them, so the mouse is not consulted
        // even if its button is down.
        return std::nullopt;
    }
    if (engine::Input::GetMouseButton(0)) return engine::Input::mousePosition();
    return std::nullopt;
}

float HudUnitsPerPixel() {
    const Managers::CanvasManager* hud = Managers::CanvasManager::instance.Get();
    const engine::Canvas* canvas = hud ? hud->GetComponent<engine::Canvas>() : nullptr;
    const bool matchesHeight = canvas && canvas->matchWidthOrHeight != 0;
    // A screen 2160 pixels high gives 1080 / 2160 = 0.5 units per pixel when matching height; a
    // missing HUD or canvas uses the width.
    return matchesHeight ? 1080.0f / float(engine::Screen::height()) : 1920.0f / float(engine::Screen::width());
}

// The reference is written after suspended frames, so the caller's Ref must outlive the routine.
engine::Routine WaitForPlayerMover(engine::Ref<PlayerMover>& mover) {
    auto current = [] {
        Managers::GameManager* game = Managers::GameManager::instance.Get();
        return game ? game->GetCurrentPlayer() : nullptr;
    };
    while (!current()) co_await engine::NextFrame();
    mover = current()->PlayerMover();
}

}  // namespace Gameplay
