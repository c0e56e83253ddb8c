#pragma once
// Base of the controls a player works: buttons, toggles, scrollbars, text fields.
//
// A control is interactable when its own flag is set, it is active and enabled, and no canvas
// group above it says otherwise. A control that is not interactable still catches the pointer
// (it is drawn, so a press on it does not fall through to what lies behind) but ignores it.
// Its state (normal, highlighted under the pointer, pressed, selected, disabled) is what the
// frontend tints its target graphic by.
#include "engine/data/Reflect.h"
#include "engine/math/Color.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Graphic;

class Selectable : public Behaviour, public PointerHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable = true;
    // The graphic that shows the state (usually the control's own image).
    Ref<Graphic> targetGraphic;
    MARVOLT_FIELDS(Selectable, interactable, targetGraphic)

    bool IsInteractable() const;
    State currentState() const;
    // The colour the target graphic is multiplied by in the current state.
    Color StateTint() const;
    bool isPointerInside() const { return pointersInside_ > 0; }
    bool isPointerDown() const { return pointersDown_ > 0; }
    bool hasSelection() const { return selected_; }

    // Makes this the EventSystem's selected control (the text field that takes typing).
    void Select();

    void OnPointerEnter(const PointerEvent& e) override { ++pointersInside_; }
    void OnPointerExit(const PointerEvent& e) override;
    void OnPointerDown(const PointerEvent& e) override { ++pointersDown_; }
    void OnPointerUp(const PointerEvent& e) override;
    // Called by the EventSystem when the selection moves to or away from this control.
    virtual void OnSelect() { selected_ = true; }
    virtual void OnDeselect() { selected_ = false; }
    void OnDisable() override;

protected:
    Selectable() = default;

private:
    int pointersInside_ = 0;
    int pointersDown_ = 0;
    bool selected_ = false;
};

}  // namespace engine
