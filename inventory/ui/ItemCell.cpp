/*
 * Draws one inventory slot as a row and decides what a press on it does. SetView fills the texts
 * and pictures from the slot, SetPurchaseInfo records whether the item is owned and affordable,
 * and Click reads those two flags to choose between the two callbacks. The cell keeps a bare
 * pointer to its slot, so the slot must stay at the same address while the cell is in use.
 */
#include "inventory/ui/ItemCell.h"

#include <cstdlib>

#include <fmt/format.h>

#include "audio/AudioManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/GameObject.h"
#include "inventory/InventoryItem.h"
#include "inventory/InventorySlot.h"
#include "localization/LocalizationManager.h"

MARVOLT_COMPONENT(Inventory::ItemCell)
MARVOLT_METHODS(Inventory::ItemCell, Click, InventoryClick)

namespace Inventory {
namespace {

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

std::string Localized(std::string_view key) {
    Managers::LocalizationManager* texts = Managers::LocalizationManager::instance.Get();
    return texts ? texts->GetLocalizedTextValue(key, key) : std::string(key);
}

}  // namespace

std::string ItemCell::GroupedNumber(int value) {
    // Widened before taking the absolute value, because that of the smallest int does not fit in
    // an int.
    const std::string digits = std::to_string(std::abs(static_cast<long long>(value)));
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in when the digits still to write are a multiple of three. For 1250, three
        // are left at i = 1, giving "1,250"; the test i > 0 keeps 250 from becoming ",250".
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return value < 0 ? "-" + grouped : grouped;
}

void ItemCell::SetView(InventorySlot& slot, InterfaceType type) {
    m_slot = &slot;
    const InventoryItem* definition = type == InterfaceType::Store ? slot.GetSpecificItemObject() : slot.GetItemObject();
    SetText(nameText, definition ? definition->data.Name : slot.item.Name);  // an item the database lost keeps its saved name
    if (definition) {
        if (image && !definition->uiDisplay.empty()) image->sprite = definition->uiDisplay;
        if (levelImage && !definition->levelSprite.empty()) levelImage->sprite = definition->levelSprite;
    }
    const std::string price = std::string(kCurrencyMark) + GroupedNumber(slot.price);
    // Tested before the type, so redrawing a bought cell keeps its bought look and does not bring
    // back the buy label.
    if (isPurchased) {
        SetText(amount, price);
        PurchasedView();
    } else if (type == InterfaceType::Store) {
        SetText(btnText, Localized("upgrade_buy"));
        SetText(amount, price);
    } else {
        SetText(amount, fmt::format("x{}", GroupedNumber(slot.amount)));
    }
}

void ItemCell::SetPurchaseInfo(bool purchased, bool hasPrice) {
    isPurchased = purchased;
    canPurchase = hasPrice;
    if (amount && !purchased && !hasPrice) amount->color = kShortPriceColor;
    if (purchased) PurchasedView();
}

void ItemCell::PurchasedView() {
    if (btn) btn->interactable = false;
    // isPurchased alone tells the two disabled looks apart, so it must be set before this call.
    SetText(btnText, isPurchased ? Localized("upgrade_bought") : std::string(kLockMark));
    if (engine::Transform* cover = transform().Find("Cover")) cover->gameObject().SetActive(!isPurchased);
}

void ItemCell::Click() {
    if (isPurchased || !canPurchase) {
        Managers::AudioManager::PlayCue(Managers::SFXType::MissionCancel);
        // An owned item gets the cue alone; the callback is for an item the player could still
        // buy.
        if (!isPurchased && refused) refused();
        return;
    }
    Managers::AudioManager::PlayCue(Managers::SFXType::Click);
    if (click) click();
}

// Ignores the purchase flags. A material cell leaves both at false, so Click would turn every
// press away.
void ItemCell::InventoryClick() {
    Managers::AudioManager::PlayCue(Managers::SFXType::Click);
    if (click) click();
}

}  // namespace Inventory
