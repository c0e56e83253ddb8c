/*
 * Fills the label once at Start, using the assigned text field or, failing that, the one on its
 * own object.
 */
#include "ui/VersionText.h"

#include "engine/data/ComponentRegistry.h"

MARVOLT_COMPONENT(UI::VersionText)

namespace UI {

void VersionText::Start() {
    if (!textField) textField = GetComponent<engine::Text>();
    if (!textField) return;
    const GameVersion* version = gameVersion.Get();
    textField->text = version ? version->Label() : GameVersion{}.Label();
}

}  // namespace UI
