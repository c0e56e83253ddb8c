/*
 * Runs a window of four exclusive tabs with a status line and a camera preview. Showing it fills
 * the status line, turns the preview on and opens the picker tab. Each tab button takes the same
 * three steps: a click cue, a tween event, then SelectOnly, which switches the tabs and recolours
 * the buttons. Status labels are looked up by child path, and a missing one is skipped.
 */
#include "inventory/ui/CharacterPickerWindow.h"

#include <utility>

#include "audio/AudioManager.h"
#include "core/GameManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Image.h"
#include "gameplay/PlayerManager.h"
#include "inventory/ui/StoreListUI.h"
#include "localization/LocalizationManager.h"
#include "ui/UITween_Window.h"
#include "ui/hud/CanvasManager.h"

MARVOLT_COMPONENT(Inventory::CharacterPickerWindow)
MARVOLT_METHODS(Inventory::CharacterPickerWindow, ShowPickerTab, ShowColorTab, ShowToolTab, ShowUpgradeTab, Close)

namespace Inventory {

using Managers::AudioManager;
using Managers::SFXType;

// Null when the path finds no child, so callers have to test the result before writing to it.
engine::Text* CharacterPickerWindow::StatusText(std::string_view path) const {
    engine::Transform* found = transform().Find(path);
    return found ? found->gameObject().GetComponent<engine::Text>() : nullptr;
}

void CharacterPickerWindow::Show() {
    AudioManager::PlayCue(SFXType::Show);
    if (engine::Transform* bar = transform().Find("Status/Energy/Bar"))
        if (auto* image = bar->gameObject().GetComponent<engine::Image>()) image->fillAmount = 1;
    if (engine::Text* energy = StatusText("Status/Energy/Text")) energy->text = "%100";
    // Must come before UpdateMarvoltites, which writes through this cached reference and does
    // nothing while it is empty.
    marvoltitesText = StatusText("Status/Marvoltites/Text");
    UpdateMarvoltites();
    if (engine::Text* message = StatusText("Status/Message")) message->text.clear();
    // The texts are set first, so the window comes up with current values instead of those of its
    // last opening.
    UI::Window::Show();
    ShowPreview(true);
    // Reuses the button's handler, so opening also plays the Click cue and deselects whichever tab
    // was left selected.
    ShowPickerTab();
}

void CharacterPickerWindow::Hide() {
    UI::Window::Hide();
    ShowPreview(false);
    AudioManager::PlayCue(SFXType::Hide);
}

void CharacterPickerWindow::ShowPickerTab() {
    AudioManager::PlayCue(SFXType::Click);
    FireTween(true);
    SelectOnly(characterPickerTab.Get());
}

void CharacterPickerWindow::ShowColorTab() {
    AudioManager::PlayCue(SFXType::Click);
    FireTween(true);
    SelectOnly(characterColorTab.Get());
}

void CharacterPickerWindow::ShowToolTab() {
    AudioManager::PlayCue(SFXType::Click);
    FireTween(false);
    SelectOnly(toolsTab.Get());
}

void CharacterPickerWindow::ShowUpgradeTab() {
    AudioManager::PlayCue(SFXType::Click);
    FireTween(false);
    SelectOnly(upgradesTab.Get());
}

void CharacterPickerWindow::SelectOnly(UI::Tab* selected) {
    // Pairs each tab with its button. A further tab needs a row here, or it would stay selected
    // beside another one.
    const std::pair<UI::Tab*, engine::Image*> tabs[] = {{characterPickerTab.Get(), pickerButton.Get()},
                                                        {characterColorTab.Get(), colorButton.Get()},
                                                        {toolsTab.Get(), toolsButton.Get()},
                                                        {upgradesTab.Get(), upgradesButton.Get()}};
    for (const auto& [tab, button] : tabs) {
        if (tab && tab != selected) tab->SelectTab(false);
        if (button) button->color = tab == selected ? chosenTabColor : otherTabColor;
    }
    // Selected last, once the others are deselected, so that two tabs are not active together.
    if (selected) selected->SelectTab(true);
}

// The picker and colour tabs pass true, the two stores pass false. The hide event here belongs to
// a change of tab; the window itself stays open.
void CharacterPickerWindow::FireTween(bool showStart) {
    if (UI::UITween_Window* tween = MyTween()) (showStart ? tween->OnShowStart : tween->OnHideStart).Invoke();
}

void CharacterPickerWindow::UpdateMarvoltites() {
    if (marvoltitesText) marvoltitesText->text = std::to_string(StoreListUI::Balance());
}

// Does not call Hide itself but leaves the closing to the HUD; without a HUD the press does
// nothing.
void CharacterPickerWindow::Close() {
    if (Managers::CanvasManager* hud = Managers::CanvasManager::instance.Get()) hud->ShowPicker(false, this);
}

void CharacterPickerWindow::ShowMessage(std::string_view key) {
    engine::Text* message = StatusText("Status/Message");
    if (!message) return;
    Managers::LocalizationManager* texts = Managers::LocalizationManager::instance.Get();
    // Without a localization manager the key itself is shown.
    message->text = texts ? texts->GetLocalizedTextValue(key, key) : std::string(key);
    // Drops the timer of an earlier message. Otherwise a message shown 2 seconds after another
    // would be cleared by the first timer after 0.5 seconds instead of 2.5.
    CancelInvoke("ClearMessage");
    Invoke(
        "ClearMessage",
        [self = engine::Ref<CharacterPickerWindow>(this)] {
            // Runs later, so the window is held by reference and the label is looked up afresh
            // instead of being kept as a raw pointer.
            if (engine::Text* shown = self ? self->StatusText("Status/Message") : nullptr) shown->text.clear();
        },
        kMessageSeconds);
}

void CharacterPickerWindow::ShowPreview(bool show) {
    Managers::GameManager* game = Managers::GameManager::instance.Get();
    Gameplay::PlayerManager* player = game ? game->GetCurrentPlayer() : nullptr;
    if (!player || !player->uiCamTransform) return;
    if (engine::Transform* view = player->uiCamTransform->transform().Find("PickerView")) view->gameObject().SetActive(show);
}

}  // namespace Inventory
