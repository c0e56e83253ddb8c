#pragma once
// The turning touch area on the HUD: while held, the horizontal distance of the finger (or the
// mouse) from where it pressed, in widths of this area, turns the robot's body (or, while the
// HUD drives the drone, the drone's). Turning is
// processed only in the DynamicLocation mode.
#include "engine/data/Reflect.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace Gameplay {

class PlayerMover;

class RotatorButton : public engine::Behaviour, public engine::PointerHandler {
public:
    MARVOLT_FIELDS(RotatorButton)

    int pointerID = 0;
    engine::Vector2 firstPos;
    bool isPressed = false;
    float rectWidth = 1;

    void Start() override;
    void Update() override;
    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override { isPressed = false; }
    void OnPointerExit(const engine::PointerEvent& e) override { isPressed = false; }

private:
    engine::Ref<PlayerMover> playerMover_;
};

}  // namespace Gameplay
