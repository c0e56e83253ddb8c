/*
 * Turns a world's input into pointer events and key presses and delivers them to its UI objects.
 * Poll reads pointers, then keys; each pointer event goes through Pointer, which updates that
 * pointer's entry in pointers_ and hands it to Press, Move, Release or Scroll. These share
 * RaycastGraphic to find the graphic, NearestHandler to climb to an object that listens, and Send
 * to call it. Press also changes the selection, which decides where typed text and editing keys
 * go.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <utility>

#include "engine/input/InputSystem.h"
#include "engine/log/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

// The table behind Of: the constructor adds an entry and the destructor removes it.
std::vector<std::pair<const World*, EventSystem*>> g_systems;

// A component that is not a Behaviour has no enabled state to test here, so it counts as live.
bool Live(const Component* c) {
    const auto* b = dynamic_cast<const Behaviour*>(c);
    return !b || b->isActiveAndEnabled();
}

bool HasHandler(const GameObject& object, bool needDrag) {
    if (!object.activeInHierarchy()) return false;
    for (PointerHandler* h : object.GetComponents<PointerHandler>())
        if (Live(dynamic_cast<Component*>(h)) && (!needDrag || h->WantsDrag())) return true;
    return false;
}

// The climb begins at the object itself. With needDrag, handlers that do not want drags are passed
// over, so the result may lie higher up than the plain handler.
GameObject* NearestHandler(GameObject* from, bool needDrag) {
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent())
        if (HasHandler(t->gameObject(), needDrag)) return &t->gameObject();
    return nullptr;
}

// Calls the event on every live handler of the object; a handler may deactivate or destroy
// the object, so each is checked just before its call.
template <typename Method>
void Send(GameObject* object, Method method, const PointerEvent& event) {
    if (!object || !object->activeInHierarchy()) return;
    for (PointerHandler* h : object->GetComponents<PointerHandler>())
        if (object->activeInHierarchy() && Live(dynamic_cast<Component*>(h))) (h->*method)(event);
}

// Ids from zero up are fingers, which stop hovering when they lift; negative ids go on hovering
// after a release.
bool IsTouch(int pointerId) { return pointerId >= 0; }

// The point must be in the units of the graphic's root canvas, as the rectangles it is compared
// with are. The cheap flag and rectangle tests come before the walks up the hierarchy.
bool TakesPointer(const Graphic& g, Vector2 canvasPoint) {
    const GameObject& object = g.gameObject();
    if (!g.raycastTarget || !RectTransform::CanvasRectOf(object).Contains(canvasPoint)) return false;
    Rect clip;
    if (RectMask2D::ClipRectOf(object, clip) && !clip.Contains(canvasPoint)) return false;
    return CanvasGroup::EffectOn(object).blocksRaycasts && GraphicRaycaster::AllowsHitsOn(object);
}

}  // namespace

EventSystem::EventSystem(World& world) : world_(world) {
    g_systems.emplace_back(&world, this);
    InputSystem::Of(world);  // polls before this module, so each frame's input is read in that frame
    world.AddModule(this);
}

EventSystem::~EventSystem() {
    world_.RemoveModule(this);
    std::erase_if(g_systems, [this](const auto& entry) { return entry.second == this; });
}

EventSystem* EventSystem::Of(const World& world) {
    for (auto& [w, system] : g_systems)
        if (w == &world) return system;
    return nullptr;
}

// --- hit testing -------------------------------------------------------------------------------

Graphic* EventSystem::RaycastGraphic(Vector2 screenPoint) const {
    auto roots = Canvas::RootCanvasesInDrawOrder(world_);
    for (auto canvas = roots.rbegin(); canvas != roots.rend(); ++canvas) {
        // Each root canvas has its own scale, so the point is converted again for each: (600, 300)
        // at scale 2 becomes (300, 150).
        const Vector2 canvasPoint = screenPoint / (*canvas)->ScaleFactor();
        graphics_.clear();
        (*canvas)->CollectGraphics(graphics_);
        // Both lists are bottom first, so walking them backwards meets the topmost graphic first.
        for (auto g = graphics_.rbegin(); g != graphics_.rend(); ++g)
            if (TakesPointer(**g, canvasPoint)) return *g;
    }
    return nullptr;
}

GameObject* EventSystem::HandlerAt(Vector2 screenPoint) const {
    Graphic* hit = RaycastGraphic(screenPoint);
    return hit ? NearestHandler(&hit->gameObject(), false) : nullptr;
}

// A pointer that has sent no event yet, or a finger that has lifted, has no entry and counts as
// not over the UI.
bool EventSystem::IsPointerOverUI(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.overUi;
}

// --- input -------------------------------------------------------------------------------------

void EventSystem::Poll(World&) {
    ReadPointers();
    ReadKeys();
}

void EventSystem::ReadPointers() {
    const InputSystem* input = InputSystem::Find(world_);
    if (!input) return;
    auto send = [this](int id, PointerPhase phase, Vector2 at) {
        PointerEvent e;
        e.pointerId = id;
        e.phase = phase;
        e.position = at;
        Pointer(e);
    };
    for (const engine::PointerState& p : input->pointers()) {
        auto known = pointers_.find(p.id);
        // A pointer without an entry counts as moved, so its first position is reported even if it
        // never changes.
        const bool moved = known == pointers_.end() ? true : !(known->second.lastPosition == p.position);
        if (moved && !p.down) send(p.id, PointerPhase::Move, p.position);
        // A press carries its own position, so it needs no move before it. Down goes before Up, so
        // a tap that starts and ends within one poll still makes a click.
        if (p.down) send(p.id, PointerPhase::Down, p.position);
        if (p.up) send(p.id, PointerPhase::Up, p.position);
    }
    const Vector2 wheel = input->state().mouseScrollDelta;
    if (wheel.x != 0 || wheel.y != 0) {
        PointerEvent e;
        e.phase = PointerPhase::Scroll;
        e.position = input->state().mousePosition;
        e.scrollDelta = wheel;
        Pointer(e);
    }
}

void EventSystem::ReadKeys() {
    const InputSystem* input = InputSystem::Find(world_);
    if (!input || !selected_) return;
    static constexpr std::pair<const char*, UiKey> kKeys[] = {
        {"backspace", UiKey::Backspace}, {"delete", UiKey::Delete}, {"return", UiKey::Return},
        {"escape", UiKey::Escape}, {"tab", UiKey::Tab}};
    for (auto [name, key] : kKeys)
        if (input->GetKeyDown(name)) KeyPress(key);
}

// --- pointers ----------------------------------------------------------------------------------

void EventSystem::Pointer(const PointerEvent& input) {
    PointerEvent event = input;
    PointerTrack& state = pointers_[event.pointerId];
    // The first event of a pointer has no earlier position to compare with, so its delta is zero
    // rather than a jump from the origin.
    event.delta = state.seen ? event.position - state.lastPosition : Vector2::zero;
    state.lastPosition = event.position;
    state.seen = true;
    switch (event.phase) {
        case PointerPhase::Down: Press(state, event); break;
        case PointerPhase::Move: Move(state, event); break;
        case PointerPhase::Up: Release(state, event, true); break;
        case PointerPhase::Cancel: Release(state, event, false); break;
        case PointerPhase::Scroll: Scroll(event); break;
    }
    // A finger that lifts is gone: it hovers over nothing until it touches again.
    const bool lifted = event.phase == PointerPhase::Up || event.phase == PointerPhase::Cancel;
    if (lifted && IsTouch(event.pointerId)) {
        // The exit is sent while the entry still exists. Erasing it afterwards makes the finger's
        // next touch start afresh, with a zero delta.
        Hover(state, nullptr, event);
        pointers_.erase(event.pointerId);
    }
}

// Returning early when the target is unchanged keeps enter and exit from repeating on every move.
// The exit goes out before the enter.
void EventSystem::Hover(PointerTrack& state, GameObject* over, const PointerEvent& event) {
    if (state.hovered.Get() == over) return;
    GameObject* left = state.hovered.Get();
    state.hovered = over;
    Send(left, &PointerHandler::OnPointerExit, event);
    Send(over, &PointerHandler::OnPointerEnter, event);
}

void EventSystem::Press(PointerTrack& state, const PointerEvent& input) {
    if (state.down) Release(state, input, false);  // a lost release: end the old press first
    PointerEvent event = input;
    event.pressPosition = event.position;
    Graphic* hit = RaycastGraphic(event.position);
    // A graphic counts as UI even when no object at or above it has a handler, so a plain panel
    // still keeps presses from the world.
    state.overUi = hit != nullptr;
    GameObject* target = hit ? NearestHandler(&hit->gameObject(), false) : nullptr;
    Hover(state, target, event);
    state.down = true;
    state.pressPosition = event.position;
    state.pressed = target;
    // Looked up apart from the pressed object: for a button inside a draggable list, the button is
    // pressed while the list becomes the drag target.
    state.dragTarget = hit ? NearestHandler(&hit->gameObject(), true) : nullptr;
    state.dragging = false;
    state.eligibleForClick = true;

    const Selectable* selectable = target ? target->GetComponent<Selectable>() : nullptr;
    // The selection is settled before OnPointerDown, so a handler such as InputField's can already
    // read it there.
    SetSelectedGameObject(selectable && selectable->IsInteractable() ? target : nullptr);
    Send(target, &PointerHandler::OnPointerDown, event);
}

void EventSystem::Move(PointerTrack& state, const PointerEvent& input) {
    PointerEvent event = input;
    event.pressPosition = state.pressPosition;
    Graphic* hit = RaycastGraphic(event.position);
    state.overUi = hit != nullptr;
    Hover(state, hit ? NearestHandler(&hit->gameObject(), false) : nullptr, event);
    if (!state.down) return;
    GameObject* drag = state.dragTarget.Get();
    // The distance is measured from the press, not from the last move, so slow movement adds up.
    // With a threshold of 10, a press at (100, 100) starts dragging at (106, 108), exactly 10
    // away.
    if (!state.dragging && drag && Vector2::Distance(event.position, state.pressPosition) >= dragThreshold) {
        state.dragging = true;
        Send(drag, &PointerHandler::OnBeginDrag, event);
        // The drag belongs to something else (the list a button sits in): the press is over.
        if (drag != state.pressed.Get()) {
            // The pressed object gets its OnPointerUp now, and clearing pressed stops Release from
            // sending a second one or a click. When the drag target is the pressed object itself,
            // the press stays eligible for a click.
            Send(state.pressed.Get(), &PointerHandler::OnPointerUp, event);
            state.pressed = nullptr;
            state.eligibleForClick = false;
        }
    }
    // The move that begins the drag also delivers its first OnDrag.
    if (state.dragging) Send(drag, &PointerHandler::OnDrag, event);
}

void EventSystem::Release(PointerTrack& state, const PointerEvent& input, bool mayClick) {
    if (!state.down) return;
    PointerEvent event = input;
    event.pressPosition = state.pressPosition;
    // Cleared before any handler runs, so another release of the same press returns at the check
    // above.
    state.down = false;
    GameObject* pressed = state.pressed.Get();
    Send(pressed, &PointerHandler::OnPointerUp, event);
    Graphic* hit = RaycastGraphic(event.position);
    state.overUi = hit != nullptr;
    GameObject* over = hit ? NearestHandler(&hit->gameObject(), false) : nullptr;
    // A click needs the release to land on the same handler object as the press. The hit was taken
    // after OnPointerUp, so changes made by that handler count.
    if (mayClick && state.eligibleForClick && pressed && pressed == over) Send(pressed, &PointerHandler::OnPointerClick, event);
    if (state.dragging) Send(state.dragTarget.Get(), &PointerHandler::OnEndDrag, event);
    state.pressed = nullptr;
    state.dragTarget = nullptr;
    state.dragging = false;
    state.eligibleForClick = false;
    // A finger's hover is cleared by Pointer instead, just before its entry is erased.
    if (!IsTouch(event.pointerId)) Hover(state, over, event);
}

void EventSystem::Scroll(const PointerEvent& event) {
    Graphic* hit = RaycastGraphic(event.position);
    // The wheel goes to the nearest handler that wants drags, so scrolling over a button reaches
    // the list around it.
    Send(hit ? NearestHandler(&hit->gameObject(), true) : nullptr, &PointerHandler::OnScroll, event);
}

// --- selection and typing ------------------------------------------------------------------------

void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (selected_.Get() == object) return;
    // OnSelect and OnDeselect may call back into this method. Refusing the nested change lets the
    // running one finish its calls against a fixed old and new object.
    if (selecting_) {
        Debug::LogWarning("EventSystem: a selection change asked for while the selection is changing was ignored");
        return;
    }
    selecting_ = true;
    GameObject* old = selected_.Get();
    // Stored before the callbacks, so a handler that asks for the selection during OnDeselect sees
    // the new object.
    selected_ = object;
    if (old)
        for (Selectable* s : old->GetComponents<Selectable>()) s->OnDeselect();
    if (object)
        for (Selectable* s : object->GetComponents<Selectable>()) s->OnSelect();
    selecting_ = false;
}

// Text typed while no InputField is selected is dropped.
void EventSystem::TypeText(std::string_view utf8) {
    if (GameObject* o = selected_.Get())
        if (auto* field = o->GetComponent<InputField>()) field->AppendText(utf8);
}

void EventSystem::KeyPress(UiKey key) {
    if (GameObject* o = selected_.Get())
        if (auto* field = o->GetComponent<InputField>()) field->KeyPress(key);
}

}  // namespace engine
