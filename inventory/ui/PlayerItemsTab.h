#pragma once
// The material tab of the inventory window: the list of what the robot carries and the gauge
// "{held}/{capacity}", whose bar grows with the load and turns to the danger look when the bag
// is exactly full (over-full, after a large pick-up, shows the normal look).
#include <string>

#include "engine/data/Reflect.h"
#include "engine/math/Color.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "inventory/ui/PlayerInventoryUI.h"
#include "ui/Tab.h"

namespace Inventory {

class PlayerItemsTab : public UI::Tab {
public:
    engine::Ref<PlayerInventoryUI> inventoryInterface;
    engine::Ref<engine::Text> sizeText;
    engine::Ref<engine::RectTransform> barRect;
    engine::Ref<engine::Image> capacityBG;
    engine::Ref<engine::Image> barBG;
    engine::Ref<engine::Image> bar;
    std::string bgOK;
    std::string bgDanger;
    engine::Color okColor = engine::Color::white;
    engine::Color dangerColor = engine::Color::white;
    MARVOLT_FIELDS(PlayerItemsTab, inventoryInterface, sizeText, barRect, capacityBG, barBG, bar, bgOK, bgDanger, okColor,
                   dangerColor)

    // The bar's full width, as laid out.
    float origBarX = 0;

    void Start() override;
    void SelectTab(bool isSelected) override;

private:
    void DrawGauge();
};

}  // namespace Inventory
