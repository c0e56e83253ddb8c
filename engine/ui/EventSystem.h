#pragma once
// Routes pointer and keyboard input to the UI of one world, the way a player's finger meets
// the screen: the topmost graphic under the pointer takes it.
//
// Hit order: root canvases from the highest sortingOrder down; inside a canvas, from the last
// drawn graphic back (later siblings, and children over their parents). A graphic takes the
// pointer when it is active and enabled, a raycastTarget, inside its rectangle and every
// RectMask2D above it, its canvas groups block raycasts, and no GraphicRaycaster on its canvases
// is disabled. The event then goes to the nearest object at or above that graphic with a
// PointerHandler (a button's label passes the press to its button).
//
// Input: at the world's input step the EventSystem reads the world's InputSystem (it polls
// after it): the mouse and every finger become pointer events (a press, a move, a release, the
// wheel), and the editing keys (backspace, return, escape, tab) go to the focused text field.
// The frontend hands typed text to TypeText (keyboards produce text, not only keys); bots and
// tests may also call Pointer, TypeText and KeyPress directly. Each is handled at once.
// Selection: a press selects the control it lands on if that is an interactable Selectable, and
// clears the selection otherwise; the selected text field takes typing.
//
// One EventSystem per world; it adds itself to the world and must not outlive it.
#include <map>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/WorldModule.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiKey.h"

namespace engine {

class GameObject;
class Graphic;
class World;

class EventSystem : public WorldModule {
public:
    // How far (screen pixels) a pressed pointer moves before it drags instead of clicking.
    float dragThreshold = 10;

    explicit EventSystem(World& world);
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The EventSystem of the world, or null when it has none.
    static EventSystem* Of(const World& world);
    World& world() const { return world_; }

    void Poll(World& world) override;

    void Pointer(const PointerEvent& event);
    void TypeText(std::string_view utf8);
    void KeyPress(UiKey key);

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* object);

    // The topmost graphic at a screen point that takes the pointer, or null.
    Graphic* RaycastGraphic(Vector2 screenPoint) const;
    // The object a press at the point would go to, or null.
    GameObject* HandlerAt(Vector2 screenPoint) const;
    // Whether the pointer was over a graphic that takes it, at its last event (the game leaves
    // such presses to the UI instead of the world).
    bool IsPointerOverUI(int pointerId = PointerEvent::kMouse) const;

private:
    struct PointerTrack {
        Ref<GameObject> hovered, pressed, dragTarget;
        Vector2 pressPosition, lastPosition;
        bool seen = false, down = false, dragging = false, eligibleForClick = false, overUi = false;
    };

    void ReadPointers();
    void ReadKeys();
    void Press(PointerTrack& state, const PointerEvent& event);
    void Move(PointerTrack& state, const PointerEvent& event);
    void Release(PointerTrack& state, const PointerEvent& event, bool mayClick);
    void Scroll(const PointerEvent& event);
    void Hover(PointerTrack& state, GameObject* over, const PointerEvent& event);

    World& world_;
    std::map<int, PointerTrack> pointers_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
    mutable std::vector<Graphic*> graphics_;  // reused by every raycast
};

}  // namespace engine
