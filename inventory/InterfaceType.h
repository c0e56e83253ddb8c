#pragma once
// The kind of an inventory container and of a slot update.
namespace Inventory {

enum class InterfaceType { Inventory = 0, Equipment = 1, Store = 2 };

}  // namespace Inventory
