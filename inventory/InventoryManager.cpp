/*
 * Keeps the player's three containers: materials, tools and upgrades. Awake gives them their
 * authored settings, Start fills them from their saved data, and the other methods change, count
 * or show what they hold. Collecting, consuming and removing materials end in MaterialsChanged,
 * which tells the listeners and then saves. HandlePurchases turns the best owned upgrades into the
 * battery in use and the size of the material container.
 */
#include "inventory/InventoryManager.h"

#include <vector>

#include <fmt/format.h>

#include "api/API_Handler.h"
#include "audio/AudioManager.h"
#include "core/GameManager.h"
#include "core/ListExt.h"
#include "core/SaveLoad.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "ui/hud/CanvasManager.h"

MARVOLT_COMPONENT(Inventory::InventoryManager)

namespace Inventory {
namespace {

// The pointer leads into the container's own slots, so it must not be kept across a change to
// them. It is null when no slot holds the id.
const InventorySlot* FirstSlotOf(const InventoryObject& inventory, int id) {
    for (const InventorySlot& slot : inventory.GetSlots())
        if (slot.item.Id == id) return &slot;
    return nullptr;
}

// The upgrade slots whose item's first bonus affects `stat`.
std::vector<const InventorySlot*> UpgradesOfKind(const InventoryObject& upgrades, Attributes stat) {
    std::vector<const InventorySlot*> found;
    for (const InventorySlot& slot : upgrades.GetSlots())
        if (!slot.item.buffs.empty() && slot.item.buffs.front().stat == stat) found.push_back(&slot);
    return found;
}

// The owned upgrade of a kind with the largest first-bonus value (the first of equals), or null.
const Item* BestUpgrade(const InventoryObject& upgrades, Attributes stat) {
    const auto slots = UpgradesOfKind(upgrades, stat);
    // best is dereferenced below, so an empty list has to leave here. Reading the front bonus
    // needs no test of its own, since UpgradesOfKind skips items without bonuses.
    if (slots.empty()) return nullptr;
    const InventorySlot* best =
        Helpers::ListExt::FindMaxItem(slots, [](const InventorySlot* slot) { return slot->item.buffs.front().value; });
    return upgrades.IsItemInInventory(best->item) ? &best->item : nullptr;
}

}  // namespace

void InventoryManager::Awake() {
    // Must come before the loading in Start: Configure clears the container and would wipe what
    // was loaded.
    Configure(playerInventory, playerInventoryAsset);
    Configure(playerToolsInventory, playerToolsInventoryAsset);
    Configure(playerUpgradesInventory, playerUpgradesInventoryAsset);
}

void InventoryManager::Configure(InventoryObject& live, const engine::AssetRef<InventoryObject>& settings) {
    if (!settings.IsSet()) return;
    const InventoryObject* authored = settings.Get();
    if (authored == nullptr) {
        engine::Debug::LogWarningf("The container settings \"{}\" are not among the assets; {} keeps no item database",
                                   settings.id, live.savePath);
        return;
    }
    // The assignment below also replaces savePath, so the live name is kept aside. Under another
    // name the player's saved items would be looked for in the wrong file.
    const std::string savePath = live.savePath;
    live = *authored;
    // Only the settings are wanted from the asset; any contents copied along with them are
    // dropped.
    live.Clear();
    if (live.savePath != savePath) {
        engine::Debug::LogErrorf("The container settings \"{}\" name the file {}; the player's container is saved as {}",
                                 settings.id, live.savePath, savePath);
        live.savePath = savePath;
    }
}

void InventoryManager::Start() {
    LoadAll();
    // Set after loading, so that whoever reaches the manager through SaveLoad finds the containers
    // filled.
    Managers::SaveLoad::inventoryManager = this;
}

void InventoryManager::LoadAll() {
    playerInventory.LoadData();
    playerToolsInventory.LoadData();
    playerUpgradesInventory.LoadData();
}

void InventoryManager::MaterialsChanged() {
    inventoryChagedDelegate.Invoke();
    playerInventory.SaveData(true);
}

bool InventoryManager::Collect(const CollectableItem& collectable) {
    const InventoryItem* definition = collectable.item.Get();
    if (definition == nullptr) {
        engine::Debug::LogErrorf("The collectable {} gives the item \"{}\", which is not among the assets",
                                 collectable.id, collectable.item.id);
        return false;
    }
    const bool fitted = playerInventory.AddItem(definition->CreateItem(), collectable.count, true);
    // Logged whether or not the item fitted; only a fit goes on to the listeners and the save.
    Api::API_Handler::LogActionObj("CollectItem", collectable);
    if (!fitted) return false;
    MaterialsChanged();
    return true;
}

// Counted as GetItemCount counts: the first material slot of the item, else its first tool
// slot. Bought tools are kept in the tools container, and the repair missions that need them
// must see them, as the mission details panel does.
bool InventoryManager::HasAllItems(const RequiredItems& required) const {
    for (const auto& [definitionRef, count] : required.list) {
        const InventoryItem* definition = definitionRef.Get();
        // An item whose definition is missing cannot be counted, so the requirement fails. An
        // empty list is met.
        if (definition == nullptr || GetItemCount(*definition) < count) return false;
    }
    return true;
}

void InventoryManager::ConsumeAllItems(const RequiredItems& required) {
    engine::Debug::Log("ConsumeAllItems");
    for (const auto& [definitionRef, count] : required.list) {
        if (const InventoryItem* definition = definitionRef.Get())
            playerInventory.ConsumeItem(*definition, count);
        else
            engine::Debug::LogErrorf("A required item \"{}\" is not among the assets; nothing is consumed for it",
                                     definitionRef.id);
    }
    // One notice and one save for the whole list, not one per item.
    MaterialsChanged();
}

void InventoryManager::RemoveItems(const Item& item, int amount) {
    playerInventory.DeleteItems(item, amount);
    MaterialsChanged();
}

int InventoryManager::GetItemCount(const InventoryItem& definition) const {
    if (const InventorySlot* slot = FirstSlotOf(playerInventory, definition.data.Id)) return slot->amount;
    if (const InventorySlot* slot = FirstSlotOf(playerToolsInventory, definition.data.Id)) return slot->amount;
    return 0;
}

float InventoryManager::GetFillPercentageOfInventory() const {
    // A container without room counts as full, which also avoids dividing by zero. 15 items in a
    // size of 20 give 0.75.
    if (playerInventory.inventorySize <= 0) return 1.0f;
    return static_cast<float>(GetTotalItemsInInventory()) / static_cast<float>(playerInventory.inventorySize);
}

std::string InventoryManager::GetFillPercentageText() const {
    return fmt::format("{}/{}", GetTotalItemsInInventory(), playerInventory.inventorySize);
}

void InventoryManager::ShowInventory(bool show) {
    if (inventoryWindow) {
        if (show)
            inventoryWindow->Show();
        else
            inventoryWindow->Hide();
    }
    if (Managers::AudioManager::instance)
        Managers::AudioManager::instance->PlaySFX(show ? Managers::SFXType::Show : Managers::SFXType::Hide, false);
}

void InventoryManager::HandlePurchases() {
    if (const Item* battery = BestUpgrade(playerUpgradesInventory, Attributes::Stamina))
        if (Managers::GameManager::instance) Managers::GameManager::instance->SetBattery(*battery);
    if (const Item* bag = BestUpgrade(playerUpgradesInventory, Attributes::Agility)) {
        // The size is set, not added to, so calling this again does no harm: with bags of 20 and
        // 40 it is 40 each time. The UI is refreshed afterwards, when the new size is in place.
        playerInventory.SetInventorySize(bag->buffs.front().value);
        if (Managers::CanvasManager::instance) Managers::CanvasManager::instance->UpdateInventoryUI();
    }
}

}  // namespace Inventory
