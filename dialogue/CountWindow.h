#pragma once
// Throwing away some units of a material in the bag, one Marvoltite a unit. The plus and minus
// buttons count between 0 and the units held, never above the currency balance; confirming
// removes the counted units, takes the currency and refreshes the HUD's inventory. Each use is
// a fresh copy of the window, destroyed half a second after it closes.
//
// The inventory screen hands over the cell's slot: its item and how many units it holds.
#include "engine/data/Reflect.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "inventory/Item.h"
#include "ui/Window.h"

namespace Dialogues {

class CountWindow : public UI::Window {
public:
    // Seconds from closing to the copy's destruction.
    static constexpr float kDestroyDelay = 0.5f;

    engine::Ref<engine::Button> plusButton, minusButton, confirmButton;
    engine::Ref<engine::Text> amountText, costText;
    // The cost label's factor; the charge is one Marvoltite a unit whatever it says.
    int costMultiplier = 1;
    MARVOLT_FIELDS_WITH_BASE(CountWindow, UI::Window, plusButton, minusButton, confirmButton, amountText, costText,
                             costMultiplier)

    Inventory::Item currentItem;
    int currentCount = 0;
    int maxItemCount = 0;

    void SetupWindow(const Inventory::Item& item, int amount);
    using UI::Window::Show;
    void Show() override;
    void Plus();
    void Minus();
    void ConfirmRemove();
    void Close();

private:
    void WriteLabels();
    static int Balance();
};

}  // namespace Dialogues
