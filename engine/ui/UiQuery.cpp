/*
 * Looks controls up by object name or label and presses them through the EventSystem. Click
 * resolves a control, checks that its centre is on the screen and that the EventSystem would hand
 * a press there to that very object, and only then sends the press. Type builds on Click and on
 * the focus that the click leaves behind. ReachableButtons applies the same reachability test to
 * list what can be pressed.
 */
#include "engine/ui/UiQuery.h"

#include "engine/input/Screen.h"
#include "engine/log/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

Vector2 CentreOf(const Selectable& control) { return RectTransform::ScreenRectOf(control.gameObject()).center(); }

// A finger touches only the glass: a control slid out of the screen is under no pointer.
bool OnScreen(Vector2 at) { return at.x >= 0 && at.y >= 0 && at.x < float(Screen::width()) && at.y < float(Screen::height()); }

// The text must match in full, and a label that is switched off does not count.
bool HasLabel(const GameObject& control, std::string_view label) {
    for (const Text* t : control.GetComponentsInChildren<Text>())
        if (t->isActiveAndEnabled() && t->text == label) return true;
    return false;
}

// A click needs both phases, with the same pointer id and position, in this order.
void Press(EventSystem& events, Vector2 at) {
    for (PointerPhase phase : {PointerPhase::Down, PointerPhase::Up}) {
        PointerEvent e;
        e.pointerId = UiQuery::kPointerId;
        e.phase = phase;
        e.position = at;
        events.Pointer(e);
    }
}

}  // namespace

template <typename T>
T* UiQuery::Find(std::string_view nameOrLabel) const {
    // Remembers the first match that the pointer cannot reach, so that Click can still say what is
    // in its way.
    T* unreachable = nullptr;
    // Names are tried before labels, and the label pass runs only if no name matched. A covered
    // object named "Play" is therefore returned even when a reachable button is labelled "Play".
    for (bool byName : {true, false}) {
        for (T* c : events_.world().FindObjectsOfType<T>()) {
            const bool matches = byName ? c->gameObject().name == nameOrLabel : HasLabel(c->gameObject(), nameOrLabel);
            if (!matches) continue;
            if (IsReachable(*c)) return c;
            if (!unreachable) unreachable = c;
        }
        if (unreachable) return unreachable;
    }
    return nullptr;
}

Button* UiQuery::FindButton(std::string_view nameOrLabel) const { return Find<Button>(nameOrLabel); }

Selectable* UiQuery::FindControl(std::string_view nameOrLabel) const { return Find<Selectable>(nameOrLabel); }

bool UiQuery::IsReachable(const Selectable& control) const {
    const Vector2 at = CentreOf(control);
    // The handler must be this very object: if a parent or a covering control would take the
    // press, the control is not reachable.
    return control.gameObject().activeInHierarchy() && OnScreen(at) && events_.HandlerAt(at) == &control.gameObject();
}

bool UiQuery::Click(std::string_view nameOrLabel) {
    Selectable* control = FindControl(nameOrLabel);
    if (!control) {
        Debug::LogWarningf("UiQuery: no active control named or labelled '{}'", nameOrLabel);
        return false;
    }
    return Click(*control);
}

bool UiQuery::Click(Selectable& control) {
    const std::string& name = control.gameObject().name;
    const Vector2 at = CentreOf(control);
    if (!OnScreen(at)) {
        Debug::LogWarningf("UiQuery: '{}' is off the screen", name);
        return false;
    }
    GameObject* taker = events_.HandlerAt(at);
    if (taker != &control.gameObject()) {
        if (taker)
            Debug::LogWarningf("UiQuery: '{}' is covered by '{}'", name, taker->name);
        else
            Debug::LogWarningf("UiQuery: '{}' cannot be reached by the pointer", name);
        return false;
    }
    // Read before the press, because the press may itself change the answer, as with a button that
    // disables itself when clicked.
    const bool usable = control.IsInteractable();
    // A control that is not interactable is pressed all the same, as a player could do; only the
    // result and the log differ.
    Press(events_, at);
    if (!usable) Debug::LogWarningf("UiQuery: '{}' is not interactable", name);
    return usable;
}

bool UiQuery::Type(std::string_view fieldNameOrLabel, std::string_view text) {
    if (!Click(fieldNameOrLabel)) return false;
    // A successful click proves only that some control was pressed, so the focus is checked before
    // any text is sent.
    GameObject* focused = events_.currentSelectedGameObject();
    if (!focused || !focused->GetComponent<InputField>()) {
        Debug::LogWarningf("UiQuery: '{}' is not a text field that takes typing", fieldNameOrLabel);
        return false;
    }
    events_.TypeText(text);
    return true;
}

std::vector<std::string> UiQuery::ReachableButtons() const {
    std::vector<std::string> out;
    for (Button* b : events_.world().FindObjectsOfType<Button>())
        if (IsReachable(*b)) out.push_back(LabelOf(b->gameObject()));
    return out;
}

std::string UiQuery::LabelOf(const GameObject& control) {
    for (const Text* t : control.GetComponentsInChildren<Text>())
        if (t->isActiveAndEnabled() && !t->text.empty()) return t->text;
    return control.name;
}

}  // namespace engine
