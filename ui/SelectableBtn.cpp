/*
 * Each click on the object's button flips the check state, shows it on the check image and hands
 * the cell to its listener.
 */
#include "ui/SelectableBtn.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

MARVOLT_COMPONENT(UI::SelectableBtn)
MARVOLT_METHODS(UI::SelectableBtn, OnClick)

namespace UI {

void SelectableBtn::Start() {
    _button = GetComponent<engine::Button>();
    // The listener holds a Ref instead of a bare this, so a click after the cell is gone does
    // nothing.
    if (_button) _button->onClick.AddListener([self = engine::Ref<SelectableBtn>(this)] {
        if (self) self->OnClick();
    });
}

void SelectableBtn::OnClick() {
    isChecked = !isChecked;
    if (check) check->gameObject().SetActive(isChecked);
    if (onSelectionChanged) {
        auto notify = onSelectionChanged;  // the listener may replace it
        notify(*this);
    }
}

void SelectableBtn::SetImage(const std::string& sprite) {
    if (mainImage) mainImage->sprite = sprite;
}

}  // namespace UI
