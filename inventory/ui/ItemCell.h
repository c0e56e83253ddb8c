#pragma once
// One row of an item list: the item's picture, its level picture, its name, how many are held
// (or, in a store, the price with the currency mark) and a button. Store cells are bought with
// Click(); material cells ask to throw their item away with InventoryClick().
//
// A cell drawn as purchased has its button disabled: "upgrade_bought" when the player owns the
// item, or the lock mark with the child "Cover" shown when the smaller upgrade of its kind is
// still missing.
#include <functional>
#include <string>

#include "engine/data/Reflect.h"
#include "engine/math/Color.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/InterfaceType.h"

namespace Inventory {

struct InventorySlot;

class ItemCell : public engine::Behaviour {
public:
    // The currency mark and the lock mark of the text's sprite sheet.
    static constexpr std::string_view kCurrencyMark = "<sprite=0> ";
    static constexpr std::string_view kLockMark = "<sprite=1>";
    // The price of an item the balance does not reach, so that a child sees it before pressing.
    static constexpr engine::Color kShortPriceColor{1.0f, 0.55f, 0.45f, 1.0f};

    engine::Ref<engine::Image> image;
    engine::Ref<engine::Image> levelImage;
    engine::Ref<engine::Text> amount;
    engine::Ref<engine::Text> btnText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Button> btn;
    MARVOLT_FIELDS(ItemCell, image, levelImage, amount, btnText, nameText, btn)

    // What a press does once the cell lets it through (a purchase, a throw-away question).
    std::function<void()> click;
    // Run when a store cell that is not owned is pressed without enough currency.
    std::function<void()> refused;
    bool isPurchased = false;
    bool canPurchase = false;

    // Draws the slot: for a store its price, otherwise "x" and the units held.
    void SetView(InventorySlot& slot, InterfaceType type);
    void SetPurchaseInfo(bool purchased, bool hasPrice);
    // The disabled look: bought, or locked behind the smaller upgrade.
    void PurchasedView();
    // Store cells: refused (MissionCancel) when owned or not affordable, else Click and `click`.
    void Click();
    // Material cells: Click and `click`.
    void InventoryClick();

    InventorySlot* GetInventorySlot() const { return m_slot; }
    // "1,250": grouped thousands, no decimals.
    static std::string GroupedNumber(int value);

private:
    // The slot lives in the container the list shows, which outlives its cells.
    InventorySlot* m_slot = nullptr;
};

}  // namespace Inventory
