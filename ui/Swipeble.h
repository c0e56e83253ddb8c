#pragma once
// Base of swipe gestures on a UI surface: remembers where the pointer went down and, when it
// comes up, hands DoneSwiping the distance from the start to the end point (start minus end).
// The minimum ranges are authored for a 1920 x 1080 screen and scaled to the real one at
// creation, for subclasses to compare the distances against.
#include "engine/data/Reflect.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Behaviour.h"
#include "engine/ui/PointerHandler.h"

namespace UI {

class Swipeble : public engine::Behaviour, public engine::PointerHandler {
public:
    engine::Vector2 touchBegan{0, 0};
    float swipingMinRangeX = 50;
    float swipingMinRangeY = 50;
    MARVOLT_FIELDS(Swipeble, swipingMinRangeX, swipingMinRangeY)

    void Awake() override;
    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;

    virtual void AfterAwake() {}
    virtual void DoneSwiping(float distX, float distY) {}
};

}  // namespace UI
