#pragma once
// The game's single door to the player's three containers: carried materials, tools and bought
// upgrades. Sits beside GameManager on the root object for the whole run; at Start it loads the
// three files and registers itself in SaveLoad.
//
// The containers' settings come from the authored assets named by the three *Asset fields
// (assets/data/inventory/PlayerContainers.json); their save paths are always the three below, the names the save
// deletion and the cloud save use, whatever an asset says.
#include <string>
#include <string_view>

#include "engine/data/AssetRef.h"
#include "engine/data/Reflect.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Ref.h"
#include "core/KeyValueList.h"
#include "inventory/CollectableItem.h"
#include "inventory/InventoryObject.h"
#include "ui/Window.h"

namespace Inventory {

class InventoryManager : public engine::Behaviour {
public:
    static constexpr std::string_view PlayerInventoryPath = "/player_inventory.save";
    static constexpr std::string_view PlayerToolsInventoryPath = "/player_tools_inventory.save";
    static constexpr std::string_view PlayerUpgradesInventoryPath = "/player_upgrades_inventory.save";
    // The capacity of the material inventory without a bag.
    static constexpr int kDefaultInventorySize = 5;

    using RequiredItems = Helpers::KeyValueList<engine::AssetRef<InventoryItem>, int>;
    using OnInventoryChanged = engine::Event<>;
    // Raised after every change of the material inventory made here (the HUD listens while enabled).
    static inline OnInventoryChanged inventoryChagedDelegate;

    // Scene settings ("PlayerInventory", ...); unset, a container keeps its save path and type
    // and has no item database.
    engine::AssetRef<InventoryObject> playerInventoryAsset;
    engine::AssetRef<InventoryObject> playerToolsInventoryAsset;
    engine::AssetRef<InventoryObject> playerUpgradesInventoryAsset;

    MARVOLT_FIELDS(InventoryManager, playerInventoryAsset, playerToolsInventoryAsset, playerUpgradesInventoryAsset)

    InventoryObject playerInventory{std::string(PlayerInventoryPath), InterfaceType::Inventory};
    InventoryObject playerToolsInventory{std::string(PlayerToolsInventoryPath), InterfaceType::Inventory};
    InventoryObject playerUpgradesInventory{std::string(PlayerUpgradesInventoryPath), InterfaceType::Inventory};
    engine::Ref<UI::Window> inventoryWindow;

    // Takes the containers' settings from their assets.
    void Awake() override;
    // LoadAll, then registers in SaveLoad.
    void Start() override;

    void LoadAll();
    void Load(InventoryObject& inventory) { inventory.LoadData(); }
    void Save(InventoryObject& inventory, bool saveToCloud) { inventory.SaveData(saveToCloud); }

    // Adds the collectable's units to the material inventory ("CollectItem" is logged either
    // way); false, with nothing changed, when it is full. On success the inventory is saved
    // with cloud and OnInventoryChanged raised.
    bool Collect(const CollectableItem& collectable);
    // Every (definition, count) held, counted as GetItemCount does (the first material slot of
    // the item, else its first tool slot, so that bought tools count); true for none.
    bool HasAllItems(const RequiredItems& required) const;
    // Consumes every (definition, count) from the material inventory (tools are logged, kept).
    void ConsumeAllItems(const RequiredItems& required);
    // Throws units away from the material inventory.
    void RemoveItems(const Item& item, int amount);
    // Units of the definition: the first material slot with it, else the first tool slot, else 0.
    int GetItemCount(const InventoryItem& definition) const;
    int GetTotalItemsInInventory() const { return playerInventory.TotalAmount(); }
    // Held units over capacity: 1 when full, above 1 when over-full (1 for a container of no room).
    float GetFillPercentageOfInventory() const;
    // "3/5": the units held and the capacity.
    std::string GetFillPercentageText() const;
    void SetInventorySize(int size) { playerInventory.SetInventorySize(size); }
    InventoryObject& GetPlayerUpgradesInventory() { return playerUpgradesInventory; }
    void SetView(UI::Window* window) { inventoryWindow = window; }
    void ShowInventory(bool show);
    // The best battery owned becomes the one in force; the biggest bag owned sets the capacity.
    void HandlePurchases();

private:
    void Configure(InventoryObject& live, const engine::AssetRef<InventoryObject>& settings);
    void MaterialsChanged();
};

}  // namespace Inventory
