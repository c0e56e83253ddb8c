/*
 * Lets the player choose how many of an item to remove, then applies the choice. SetupWindow must
 * run first: it stores the item and its limit, resets the count and shows the window. Plus and
 * Minus move currentCount between 0 and the lower of that limit and the balance, keeping buttons
 * and labels in step. ConfirmRemove applies the count and closes.
 */
#include "dialogue/CountWindow.h"

#include <string>

#include "audio/AudioManager.h"
#include "core/GameManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"
#include "inventory/InventoryManager.h"
#include "missions/PointsManager.h"
#include "ui/hud/CanvasManager.h"

MARVOLT_COMPONENT(Dialogues::CountWindow)
MARVOLT_METHODS(Dialogues::CountWindow, Plus, Minus, ConfirmRemove, Close)

namespace Dialogues {
namespace {

using Managers::AudioManager;
using Managers::SFXType;

Managers::PointsManager* Points() {
    return Managers::GameManager::instance ? Managers::GameManager::instance->GetPointsManager() : nullptr;
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->interactable = on;
}

}  // namespace

// Read afresh on each call; without a points manager it is 0, which leaves Plus disabled.
int CountWindow::Balance() { return Points() ? Points()->GetMarvoltites() : 0; }

void CountWindow::SetupWindow(const Inventory::Item& item, int amount) {
    currentItem = item;
    maxItemCount = amount;
    currentCount = 0;
    SetInteractable(confirmButton, false);
    SetInteractable(minusButton, false);
    SetInteractable(plusButton, Balance() > 0 && maxItemCount > 0);
    WriteLabels();
    Show();
}

void CountWindow::Show() {
    UI::Window::Show();
    AudioManager::PlayCue(SFXType::Show);
}

void CountWindow::WriteLabels() {
    if (amountText) amountText->text = std::to_string(currentCount);
    if (costText) costText->text = std::to_string(costMultiplier * currentCount);
}

void CountWindow::Plus() {
    AudioManager::PlayCue(SFXType::MenuClick);
    if (currentCount >= maxItemCount || currentCount >= Balance()) return;  // a press past the end counts nothing
    SetInteractable(minusButton, true);
    SetInteractable(confirmButton, true);
    ++currentCount;
    WriteLabels();
    // Tested again after the increment: with a limit of 5 and a balance of 3, the third press
    // reaches 3 and turns the button off.
    if (currentCount >= maxItemCount || currentCount >= Balance()) SetInteractable(plusButton, false);
}

void CountWindow::Minus() {
    AudioManager::PlayCue(SFXType::MenuClickRemove);
    if (currentCount <= 0) return;
    // The count is about to drop below a value Plus accepted, so there is room to add again.
    SetInteractable(plusButton, true);
    --currentCount;
    WriteLabels();
    if (currentCount == 0) {
        SetInteractable(minusButton, false);
        SetInteractable(confirmButton, false);
    }
}

void CountWindow::ConfirmRemove() {
    // A count of 0 changes nothing and only closes the window.
    if (currentCount > 0) {
        if (Managers::GameManager::instance)
            if (Inventory::InventoryManager* inventory = Managers::GameManager::instance->GetinventoryManager())
                inventory->RemoveItems(currentItem, currentCount);
        if (Points()) Points()->AddMarvoltites(-currentCount);
        // Comes after the removal so that the inventory view is refreshed from the new contents.
        if (Managers::CanvasManager::instance) Managers::CanvasManager::instance->UpdateInventoryUI();
    }
    Close();
}

void CountWindow::Close() {
    AudioManager::PlayCue(SFXType::Hide);
    Hide();
    // The object is destroyed after a delay, not just hidden, so a closed window is not for reuse.
    engine::Destroy(&gameObject(), kDestroyDelay);
}

}  // namespace Dialogues
