#pragma once
// Base of the lists that show a container as rows of item cells (the material list, the tools
// and upgrades stores). A slot shown by a list finds its definitions in the database of the
// container that the list shows.
//
// This version holds the container shown; the cells, their drawing and the store purchases join
// with the store and inventory screens.
#include "engine/runtime/Behaviour.h"

namespace Inventory {

class InventoryObject;

class UserInterface : public engine::Behaviour {
public:
    // The container shown: the inventory manager's (which lives for the run) or a store listing
    // held by the list itself. Not owned.
    InventoryObject* inventory = nullptr;
};

}  // namespace Inventory
