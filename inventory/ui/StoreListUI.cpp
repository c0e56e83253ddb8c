/*
 * Holds the selling steps that stores share. Awake copies the authored listing's settings, the
 * first EnsureListing lets the derived store prepare that copy, and Pay turns one of its slots
 * into a purchase. Pay tests neither the balance nor ownership, so its caller must settle both
 * first.
 */
#include "inventory/ui/StoreListUI.h"

#include "api/API_Handler.h"
#include "api/AnalyticsManager.h"
#include "audio/AudioManager.h"
#include "core/GameManager.h"
#include "engine/log/Debug.h"
#include "engine/runtime/GameObject.h"
#include "inventory/InventoryManager.h"
#include "inventory/ui/CharacterPickerWindow.h"
#include "missions/PointsManager.h"

namespace Inventory {

int StoreListUI::Balance() {
    Managers::GameManager* game = Managers::GameManager::instance.Get();
    Managers::PointsManager* points = game ? game->GetPointsManager() : nullptr;
    return points ? points->GetMarvoltites() : 0;
}

InventoryManager* StoreListUI::Inventories() {
    Managers::GameManager* game = Managers::GameManager::instance.Get();
    return game ? game->GetinventoryManager() : nullptr;
}

void StoreListUI::Awake() {
    if (const InventoryObject* settings = listing.Get()) {
        // Works on a copy, so filling the store does not change the authored listing. Clear then
        // drops any slots that came along with the settings.
        storeListing = *settings;
        storeListing.Clear();
    } else {
        engine::Debug::LogErrorf("The store {} has no listing \"{}\"; it sells nothing", gameObject().name, listing.id);
        storeListing.type = InterfaceType::Store;
    }
    inventory = &storeListing;
    cpw = gameObject().GetComponentInParent<CharacterPickerWindow>();
}

void StoreListUI::EnsureListing() {
    if (listingReady_ || !listing.Get()) return;  // a missing listing was logged when the store woke
    // Set before the call, so an EnsureListing reached from within PrepareListing returns at once
    // instead of preparing again.
    listingReady_ = true;
    PrepareListing();
}

void StoreListUI::FillFromDatabase() {
    storeListing.Clear();
    const ItemDatabaseObject* database = storeListing.database.Get();
    if (!database) return;
    // References that do not resolve are skipped. The second argument of AddItem is the price
    // here, whereas Pay passes a number of units in the same place.
    for (const auto& definitionRef : database->ItemObjects)
        if (const InventoryItem* definition = definitionRef.Get())
            storeListing.AddItem(definition->data, definition->price, false);
}

void StoreListUI::Pay(const InventorySlot& slot, InventoryObject& bought, std::string_view eventPrefix, std::string_view action) {
    Managers::AudioManager::PlayCue(Managers::SFXType::Collect);
    Managers::GameManager* game = Managers::GameManager::instance.Get();
    // The charge is a negative addition: a price of 50 adds -50.
    if (Managers::PointsManager* points = game ? game->GetPointsManager() : nullptr) points->AddMarvoltites(-slot.price);
    bought.AddItem(slot.item, 1, false);
    // Saved after AddItem, so that what is written includes the new unit.
    bought.SaveData(true);
    if (InventoryManager* inventories = Inventories()) inventories->HandlePurchases();
    // Comes after the charge, so the window shows what is left.
    if (cpw) cpw->UpdateMarvoltites();
    if (Api::AnalyticsManager* analytics = Api::AnalyticsManager::instance.Get())
        analytics->LogEvent(std::string(eventPrefix) + slot.item.Name);
    Api::API_Handler::LogActionObj(action, slot.item);
}

void StoreListUI::TellNotEnough() {
    if (cpw) cpw->ShowMessage("not_enough_marvoltites");
}

// For a purchase stopped after the cell let the press through. A cell that refuses the press
// itself has already played its own cue and needs TellNotEnough alone.
void StoreListUI::Refuse() {
    Managers::AudioManager::PlayCue(Managers::SFXType::ClickBack);
    TellNotEnough();
}

}  // namespace Inventory
