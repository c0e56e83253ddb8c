/*
 * Turns a press and its release into one signed distance: down at x 100, up at x 300 gives -200.
 */
#include "ui/Swipeble.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/input/Screen.h"

MARVOLT_COMPONENT(UI::Swipeble)

namespace UI {

void Swipeble::Awake() {
    // Scaled in place: 50 becomes 100 on a screen 3840 wide.
    swipingMinRangeX = swipingMinRangeX * float(engine::Screen::width()) / 1920.0f;
    swipingMinRangeY = swipingMinRangeY * float(engine::Screen::height()) / 1080.0f;
    AfterAwake();
}

void Swipeble::OnPointerDown(const engine::PointerEvent& e) { touchBegan = e.position; }

void Swipeble::OnPointerUp(const engine::PointerEvent& e) {
    DoneSwiping(touchBegan.x - e.position.x, touchBegan.y - e.position.y);
}

}  // namespace UI
