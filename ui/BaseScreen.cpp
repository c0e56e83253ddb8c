/*
 * Links a terminal's trigger volume to the HUD. Entering and leaving switch the bubble and the
 * interact button together, and a press comes back through OnBubbleClicked, which picks the action
 * by screenType. The door is the one case that changes the terminal's own state, by setting
 * clicked.
 */
#include "ui/BaseScreen.h"

#include "core/GameManager.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/World.h"
#include "gameplay/PlayerManager.h"
#include "gameplay/PlayerMover.h"
#include "ui/hud/ActionType.h"
#include "ui/hud/CanvasManager.h"

MARVOLT_COMPONENT(UI::BaseScreen)
MARVOLT_METHODS(UI::BaseScreen, OnBubbleClicked)

namespace UI {

void BaseScreen::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(kPlayerTag)) return;
    if (bubbleImage) bubbleImage->SetEnabled(true);
    OfferButton(true);
}

void BaseScreen::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject().CompareTag(kPlayerTag)) return;
    if (bubbleImage) bubbleImage->SetEnabled(false);
    OfferButton(false);
}

void BaseScreen::OfferButton(bool offer) {
    // Without a HUD there is no button to offer, but the bubble has already been switched by the
    // caller.
    Managers::CanvasManager* hud = Managers::CanvasManager::instance.Get();
    if (!hud) return;
    // The HUD keeps the callback for a later press, so it holds a Ref instead of a bare this; once
    // the terminal is gone, the press does nothing.
    if (offer)
        hud->ShowInteractButton(true, [self = engine::Ref<BaseScreen>(this)] {
            if (self) self->OnBubbleClicked();
        }, Managers::ActionType::Collect);
    else
        hud->ShowInteractButton(false, nullptr, Managers::ActionType::Collect);
}

void BaseScreen::OnBubbleClicked() {
    // Only OpenDoor sets this flag here, so the windows and the lobby can be opened again and
    // again.
    if (clicked) return;
    Managers::CanvasManager* hud = Managers::CanvasManager::instance.Get();
    Managers::GameManager* game = Managers::GameManager::instance.Get();
    switch (screenType) {
        case BaseScreenType::Mission:
            if (hud) hud->ShowMissions(true);
            break;
        case BaseScreenType::Customize:
            if (hud) hud->ShowPicker(true, window.Get());
            break;
        case BaseScreenType::Door:
            OpenDoor();
            break;
        case BaseScreenType::Multiplayer:
            if (game) game->EnterLobby();
            break;
        case BaseScreenType::PlayerScore:
            if (hud) hud->ShowPlayerScore(true);
            break;
        case BaseScreenType::None:
            break;
    }
}

// Each step checks its own object, so a missing player, camera or HUD does not stop the others.
void BaseScreen::OpenDoor() {
    if (Managers::GameManager* game = Managers::GameManager::instance.Get()) {
        game->GoToMission(nullptr);
        if (Gameplay::PlayerManager* player = game->GetCurrentPlayer())
            if (Gameplay::PlayerMover* mover = player->PlayerMover()) mover->freeze = true;
    }
    if (engine::VirtualCamera* camera = engine::VirtualCamera::LiveOf(gameObject().world())) camera->follow = screenPoint;
    if (Managers::CanvasManager* hud = Managers::CanvasManager::instance.Get()) hud->ShowHideJoystick(false);
    // From here on OnBubbleClicked returns at once, so a second press cannot start the trip again.
    clicked = true;
}

}  // namespace UI
