#pragma once
// What the tools store and the upgrades store share: the listing they sell from (a copy of an
// authored Store container, filled from its database in database order, the value of each slot
// being its price), the balance, the robot window they sit in, and the purchase itself.
#include <string>
#include <string_view>

#include "engine/data/AssetRef.h"
#include "engine/data/Reflect.h"
#include "engine/runtime/Ref.h"
#include "inventory/InventoryObject.h"
#include "inventory/ui/UserInterface.h"

namespace Inventory {

class CharacterPickerWindow;
class InventoryManager;

class StoreListUI : public UserInterface {
public:
    // The listing's settings (save path, database, type Store).
    engine::AssetRef<InventoryObject> listing;
    MARVOLT_FIELDS_WITH_BASE(StoreListUI, UserInterface, listing)

    // The listing sold from, a live copy of `listing`.
    InventoryObject storeListing;
    // The robot window this store is a tab of.
    engine::Ref<CharacterPickerWindow> cpw;

    // The player's currency, 0 without a points manager.
    static int Balance();
    static InventoryManager* Inventories();

protected:
    // Takes the listing's settings and finds the robot window.
    void Awake() override;
    void Start() override { EnsureListing(); }
    // Prepares the listing once, at start or when the rows are first asked for, whichever comes
    // first (the window may open in the frame the store is made).
    void EnsureListing();
    virtual void PrepareListing() = 0;
    // Empties the listing and fills it from its database, one slot per definition.
    void FillFromDatabase();
    // Pays the slot's price, adds one unit to `bought` and writes it with cloud, applies the
    // upgrades, refreshes the window's balance and reports the purchase (analytics event
    // eventPrefix + name, action log `action` with the item record).
    void Pay(const InventorySlot& slot, InventoryObject& bought, std::string_view eventPrefix, std::string_view action);
    // Tells the player that the currency does not reach the price (the window's message).
    void TellNotEnough();
    // The purchase is refused: ClickBack and the message.
    void Refuse();

private:
    bool listingReady_ = false;
};

}  // namespace Inventory
