#pragma once
// The robot window of the base's robot terminal: choose the robot, colour it, and the tools and
// upgrades stores, four exclusive tabs. While it shows, the view of the current player's picker
// camera ("PickerView", a virtual camera above the follow camera's priority) is live, so the
// robot stands beside the window's panel and every change shows on it at once. The window's status line holds a full energy bar, the
// currency ("Status/Marvoltites/Text", refreshed after every purchase) and a short message
// ("Status/Message", for a purchase the currency does not reach).
#include <string_view>

#include "engine/data/Reflect.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/ui/CharacterColorTab.h"
#include "inventory/ui/CharacterPickerTab.h"
#include "inventory/ui/StoreTab.h"
#include "ui/Window.h"

namespace Inventory {

class CharacterPickerWindow : public UI::Window {
public:
    // Seconds a message stays.
    static constexpr float kMessageSeconds = 2.5f;

    engine::Ref<CharacterPickerTab> characterPickerTab;
    engine::Ref<CharacterColorTab> characterColorTab;
    engine::Ref<StoreTab> toolsTab;
    engine::Ref<StoreTab> upgradesTab;
    // The four tab buttons, in the tabs' order, and their colours when chosen and not.
    engine::Ref<engine::Image> pickerButton;
    engine::Ref<engine::Image> colorButton;
    engine::Ref<engine::Image> toolsButton;
    engine::Ref<engine::Image> upgradesButton;
    engine::Color chosenTabColor = engine::Color::white;
    engine::Color otherTabColor = engine::Color::white;
    MARVOLT_FIELDS_WITH_BASE(CharacterPickerWindow, UI::Window, characterPickerTab, characterColorTab, toolsTab, upgradesTab,
                             pickerButton, colorButton, toolsButton, upgradesButton, chosenTabColor, otherTabColor)

    engine::Ref<engine::Text> marvoltitesText;

    // Starts hidden with its canvas off: the base HUD reads an enabled canvas as an open picker.
    void AfterAwake() override { EditorHide(); }
    using UI::Window::Show;
    void Show() override;
    void Hide() override;
    void ShowPickerTab();
    void ShowColorTab();
    void ShowToolTab();
    void ShowUpgradeTab();
    void UpdateMarvoltites();
    // The close button: the HUD closes the picker.
    void Close();
    // A localized message on the status line for a few seconds.
    void ShowMessage(std::string_view key);

private:
    // Selects one tab and deselects the three others.
    void SelectOnly(UI::Tab* selected);
    void FireTween(bool showStart);
    // The current player's picker camera on or off.
    void ShowPreview(bool show);
    engine::Text* StatusText(std::string_view path) const;
};

}  // namespace Inventory
