#pragma once
// The game's single door to the player's three containers: carried materials, tools and bought
// upgrades. Sits beside GameManager on the root object and registers itself in SaveLoad at Start.
//
// This version holds the three containers with their save paths; loading them at Start and the
// collecting, checking, consuming and purchase operations join with the inventory.
#include <string_view>

#include "engine/runtime/Behaviour.h"
#include "inventory/InventoryObject.h"

namespace Inventory {

class InventoryManager : public engine::Behaviour {
public:
    static constexpr std::string_view PlayerInventoryPath = "/player_inventory.save";
    static constexpr std::string_view PlayerToolsInventoryPath = "/player_tools_inventory.save";
    static constexpr std::string_view PlayerUpgradesInventoryPath = "/player_upgrades_inventory.save";

    InventoryObject playerInventory{std::string(PlayerInventoryPath), InterfaceType::Inventory};
    InventoryObject playerToolsInventory{std::string(PlayerToolsInventoryPath), InterfaceType::Inventory};
    InventoryObject playerUpgradesInventory{std::string(PlayerUpgradesInventoryPath), InterfaceType::Inventory};

    void Start() override;

    InventoryObject& GetPlayerUpgradesInventory() { return playerUpgradesInventory; }
};

}  // namespace Inventory
