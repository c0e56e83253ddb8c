#pragma once
// The kind of an item. The numbers are part of the saved inventories and the authored items.
namespace Inventory {

enum class ItemType {
    BlueRock = 0,
    Flag = 1,
    PurpleRock = 2,
    Aluminum = 3,
    Glass = 4,
    SeedsBox = 5,
    DigTool = 6,
    Hammer = 7,
    Battery = 8,
    Bag = 9,
    MetalRock = 10,
};

}  // namespace Inventory
