/*
 * Turns the buttons below two groups into paint swatches for the robot. Start binds each button
 * once, and a press leads to Pick, which paints the current avatar and records the colour;
 * selecting the tab shows or hides both groups together.
 */
#include "inventory/ui/CharacterColorTab.h"

#include "audio/AudioManager.h"
#include "core/GameManager.h"
#include "core/SaveLoad.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Json.h"
#include "engine/ui/Button.h"
#include "gameplay/PlayerManager.h"

MARVOLT_COMPONENT(Inventory::CharacterColorTab)

namespace Inventory {

void CharacterColorTab::Start() {
    BindSwatches(colorGroupPrimary.Get(), true);
    BindSwatches(colorGroupSecondary.Get(), false);
}

// Adds listeners without removing earlier ones, so a second call for the same group would make
// each press run Pick twice.
void CharacterColorTab::BindSwatches(engine::GameObject* group, bool primary) {
    if (!group) return;
    for (engine::Button* button : group->GetComponentsInChildren<engine::Button>(true)) {
        // The picture must sit on the button's own object; a button without one is not bound.
        auto* swatch = button->gameObject().GetComponent<engine::Image>();
        if (!swatch) continue;
        button->onClick.AddListener(
            [self = engine::Ref<CharacterColorTab>(this), at = engine::Ref<engine::Image>(swatch), primary] {
                // Both references are checked at press time, since the tab or the picture may be
                // gone by then.
                if (self && at) self->Pick(*at, primary);
            });
    }
}

void CharacterColorTab::SelectTab(bool isSelected) {
    UI::Tab::SelectTab(isSelected);
    for (engine::GameObject* group : {colorGroupPrimary.Get(), colorGroupSecondary.Get()})
        if (group) group->SetActive(isSelected);
}

void CharacterColorTab::PickColorPrimary(const engine::Image& swatch) { Pick(swatch, true); }
void CharacterColorTab::PickColorSecondary(const engine::Image& swatch) { Pick(swatch, false); }

void CharacterColorTab::Pick(const engine::Image& swatch, bool primary) {
    Managers::AudioManager::PlayCue(Managers::SFXType::MenuClick);
    const engine::Color color = swatch.color;
    // Without a game manager or a current player nothing is painted, but the choice is still
    // recorded below.
    if (Managers::GameManager* game = Managers::GameManager::instance.Get())
        if (Gameplay::PlayerManager* player = game->GetCurrentPlayer()) player->ChangeColor(primary, color);
    std::string& stored = primary ? Managers::SaveLoad::gameData.selectedRobotPrimaryColor
                                  : Managers::SaveLoad::gameData.selectedRobotSecondaryColor;
    stored = engine::ToJsonText(color);
}

}  // namespace Inventory
