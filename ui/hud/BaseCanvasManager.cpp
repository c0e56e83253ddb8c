/*
 * Adds the base scene's steps to the shared HUD through AfterAwake and AfterStart, which
 * CanvasManager calls at the end of its Awake and Start. Both check for the game manager, because
 * Start can still run after AfterAwake has asked for the splash scene. HidePopup replaces the base
 * version so that an open robot picker keeps the HUD hidden.
 */
#include "ui/hud/BaseCanvasManager.h"

#include "audio/AudioManager.h"
#include "core/GameManager.h"
#include "core/SaveLoad.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/World.h"
#include "inventory/InventoryManager.h"
#include "multiplayer/MultiPlayerManager.h"

MARVOLT_COMPONENT(Managers::BaseCanvasManager)
MARVOLT_METHODS(Managers::BaseCanvasManager, HidePopup, CloseWelcome)

namespace Managers {

void BaseCanvasManager::AfterAwake() {
    if (!GameManager::instance) {
        engine::SceneManager::LoadScene(SaveLoad::splashSceneName);
        return;
    }
    CanvasManager::AfterAwake();
    GameManager::instance->inBase = true;
    if (MultiPlayerManager* leftOver = MultiPlayerManager::instance.Get()) engine::Destroy(&leftOver->gameObject());
}

void BaseCanvasManager::AfterStart() {
    if (!GameManager::instance) return;
    if (!SaveLoad::gameData.welcomed) ShowWelcome(true);
    if (Inventory::InventoryManager* inventory = GameManager::instance->GetinventoryManager()) inventory->HandlePurchases();
    if (AudioManager::instance) AudioManager::instance->MusicPlay();
}

void BaseCanvasManager::ShowWelcome(bool show) {
    if (show) {
        AudioManager::PlayCue(SFXType::Show);
        if (welcomeWindow) welcomeWindow->Show();
        return;
    }
    // Set on closing, not on showing, so AfterStart offers the welcome until it has been closed.
    SaveLoad::gameData.welcomed = true;
    if (welcomeWindow) welcomeWindow->Hide();
    AudioManager::PlayCue(SFXType::Click);
}

void BaseCanvasManager::HidePopup() {
    if (popupWindow) popupWindow->Hide();
    if (popupHideCallback) {
        auto callback = popupHideCallback;
        callback();
    }
    // Read after the callback, since that may open or close the picker.
    const bool pickerOpen = customizeWindow && customizeWindow->IsCanvasEnabled();
    if (hud) hud->SetActive(!pickerOpen);
    if (sideButtons()) sideButtons()->SetActive(!pickerOpen);
}

}  // namespace Managers
