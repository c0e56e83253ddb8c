#pragma once
// A push button: a click (press and release on it) calls onClick, if it is interactable.
#include "engine/data/Reflect.h"
#include "engine/runtime/Callbacks.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
public:
    Callbacks onClick;
    MARVOLT_FIELDS_WITH_BASE(Button, Selectable, onClick)

    // What a click does: calls onClick when the button can be used now. True if it was called.
    bool Press();

    void OnPointerClick(const PointerEvent& e) override { Press(); }
};

}  // namespace engine
