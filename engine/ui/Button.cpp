/*
 * Invokes onClick on a press and reports whether it did; a button that is not interactable ignores
 * the press.
 */
#include "engine/ui/Button.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Button::Press() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

MARVOLT_COMPONENT(Button)
MARVOLT_METHODS(Button, Press)

}  // namespace engine
