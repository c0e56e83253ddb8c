#include "inventory/InventoryObject.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "api/API_Handler.h"
#include "core/SaveFile.h"
#include "engine/data/AssetRegistry.h"
#include "engine/data/Json.h"
#include "engine/log/Debug.h"
#include "engine/storage/DataFolder.h"

MARVOLT_ASSET(Inventory::InventoryObject)

namespace Inventory {

bool InventoryObject::IsStackable(const Item& item) const {
    const ItemDatabaseObject* items = database.Get();
    const InventoryItem* definition = items ? items->At(item.index) : nullptr;
    return definition != nullptr && definition->stackable;
}

int InventoryObject::TotalAmount() const {
    return std::accumulate(container_.ItemSlots.begin(), container_.ItemSlots.end(), 0,
                           [](int sum, const InventorySlot& slot) { return sum + slot.amount; });
}

bool InventoryObject::AddItem(const Item& item, int amount, bool checkCount) {
    if (checkCount && TotalAmount() >= inventorySize) return false;
    if (InventorySlot* held = FindItemOnInventory(item); held && IsStackable(item)) {
        held->UpdateSlot(held->item, held->amount + amount, type);
        return true;
    }
    // A copy first: the item may be one of these slots', which the new slot can move elsewhere.
    Item added = item;
    container_.ItemSlots.emplace_back().UpdateSlot(std::move(added), amount, type);
    return true;
}

InventorySlot* InventoryObject::FindItemOnInventory(const Item& item) {
    for (InventorySlot& slot : container_.ItemSlots)
        if (slot.item.Id == item.Id) return &slot;
    return nullptr;
}

InventorySlot* InventoryObject::FindSpecificItemOnInventory(const Item& item) {
    for (InventorySlot& slot : container_.ItemSlots)
        if (slot.item.Id == item.Id && slot.item.index == item.index) return &slot;
    return nullptr;
}

bool InventoryObject::IsItemInInventory(const Item& item) const { return container_.ContainsItem(item.Id); }

void InventoryObject::ConsumeItem(const InventoryItem& definition, int amount) {
    for (int i = 0; i < amount; ++i) Api::API_Handler::LogActionObj("ConsumeItem", definition);
    if (definition.type == ItemType::DigTool || definition.type == ItemType::Hammer) return;
    RemoveUnits(definition.data.Id, amount);
}

void InventoryObject::DeleteItems(const Item& item, int amount) {
    for (int i = 0; i < amount; ++i) Api::API_Handler::LogActionObj("DeleteItem", item);
    RemoveUnits(item.Id, amount);
}

// Exactly `amount` units leave, oldest slot first: a slot gives what it holds and the rest comes
// from the next slot of the same item (non-stackable items are held one slot per addition, and
// taking the whole amount from each of them would remove far more than asked). Should the slots
// hold fewer units than asked, the last of them is left with the shortfall as a negative amount,
// as a single slot would be; callers check the counts first. A slot left at exactly 0 is removed.
void InventoryObject::RemoveUnits(int id, int amount) {
    auto& slots = container_.ItemSlots;
    int remaining = amount;
    InventorySlot* last = nullptr;
    for (InventorySlot& slot : slots) {
        if (remaining <= 0) break;
        if (slot.item.Id != id) continue;
        const int taken = std::min(remaining, std::max(slot.amount, 0));
        slot.amount -= taken;
        remaining -= taken;
        last = &slot;
    }
    if (remaining > 0 && last != nullptr) last->amount -= remaining;
    std::erase_if(slots, [id](const InventorySlot& slot) { return slot.item.Id == id && slot.amount == 0; });
}

void InventoryObject::SetInventorySize(int size) {
    inventorySize = size;
    Clear();
    LoadData();
}

std::string InventoryObject::SerializeData() const { return engine::ToJsonText(container_); }

void InventoryObject::SaveData(bool saveToCloud, std::function<void(bool)> onDone) {
    if (const auto path = engine::DataFolder::PathOf(savePath)) engine::Debug::Log(path->string());
    Managers::SaveFile::Save(savePath, savePath, SerializeData(), saveToCloud, std::move(onDone));
}

void InventoryObject::LoadData() {
    Clear();
    Managers::SaveFile::Load(savePath, [this](std::string_view json) {
        return ReadSlots(json) ? Managers::SaveFile::Reading::Whole : Managers::SaveFile::Reading::Unreadable;
    });
}

void InventoryObject::LoadData(std::string_view json) { ReadSlots(json); }

bool InventoryObject::ReadSlots(std::string_view json) {
    Clear();
    if (json.empty()) return true;
    TheInventory stored;
    std::string error;
    if (!engine::FromJsonText(json, stored, &error, {.strict = true})) {
        engine::Debug::LogWarning("Error parsing loaded data");
        engine::Debug::Logf("{}: {}", savePath, error);
        return false;
    }
    for (InventorySlot& storedSlot : stored.ItemSlots) {
        const int value = type == InterfaceType::Store ? storedSlot.price : storedSlot.amount;
        container_.ItemSlots.emplace_back().UpdateSlot(std::move(storedSlot.item), value, type);
    }
    return true;
}

}  // namespace Inventory
