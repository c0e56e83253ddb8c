#pragma once
// The colour tab of the robot window: two groups of swatches, the robot's primary and secondary
// paint. Every button below a group is a swatch; pressing it paints the avatar at once with the
// colour of the swatch's picture and keeps the colour, as its JSON text, in the save record.
#include "engine/data/Reflect.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"
#include "ui/Tab.h"

namespace Inventory {

class CharacterColorTab : public UI::Tab {
public:
    engine::Ref<engine::GameObject> colorGroupPrimary;
    engine::Ref<engine::GameObject> colorGroupSecondary;
    MARVOLT_FIELDS(CharacterColorTab, colorGroupPrimary, colorGroupSecondary)

    // Binds the swatches of both groups.
    void Start() override;
    void SelectTab(bool isSelected) override;
    void PickColorPrimary(const engine::Image& swatch);
    void PickColorSecondary(const engine::Image& swatch);

private:
    void BindSwatches(engine::GameObject* group, bool primary);
    void Pick(const engine::Image& swatch, bool primary);
};

}  // namespace Inventory
