#pragma once
// What a component implements to receive pointer events from the EventSystem (a button, a
// joystick area, a swipe surface). A component derives from Behaviour and from this, and
// overrides what it needs:
//
//   class Swipe : public Behaviour, public PointerHandler {
//       void OnPointerDown(const PointerEvent& e) override { began = e.position; }
//   };
//
// Events go to the nearest object at or above the graphic under the pointer that has an
// active and enabled handler, and to every such handler on that object. A click is a press
// and release on the same object; it is cancelled when the pointer starts dragging something
// else (the list a button sits in).
#include "engine/ui/PointerEvent.h"

namespace engine {

class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerEnter(const PointerEvent& e) {}
    virtual void OnPointerExit(const PointerEvent& e) {}
    virtual void OnPointerDown(const PointerEvent& e) {}
    virtual void OnPointerUp(const PointerEvent& e) {}
    virtual void OnPointerClick(const PointerEvent& e) {}

    // A handler that drags (a scroll view, a scrollbar) takes the pointer once it has moved
    // more than the drag threshold, and receives the wheel's scroll events.
    virtual bool WantsDrag() const { return false; }
    virtual void OnBeginDrag(const PointerEvent& e) {}
    virtual void OnDrag(const PointerEvent& e) {}
    virtual void OnEndDrag(const PointerEvent& e) {}
    virtual void OnScroll(const PointerEvent& e) {}
};

}  // namespace engine
