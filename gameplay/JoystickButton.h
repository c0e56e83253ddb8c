#pragma once
// The joystick's touch area on the HUD: a press tells the HUD where the joystick starts, every
// frame while held the finger's (or the mouse's) position drives the mover (or, while the HUD
// drives the drone, the drone), and a release or the pointer
// leaving the area tells the HUD that the joystick is let go. Positions are handed on in the
// HUD canvas's units (1080 / screen height when the canvas matches height, else 1920 / width).
// Held positions drive movement only in the DynamicLocation mode.
#include "engine/data/Reflect.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace Gameplay {

class PlayerMover;

class JoystickButton : public engine::Behaviour, public engine::PointerHandler {
public:
    MARVOLT_FIELDS(JoystickButton)

    int pointerID = 0;
    engine::Vector2 firstPos;
    bool isPressed = false;
    float joystickRatio = 1;

    void Start() override;
    void Update() override;
    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;
    void OnPointerExit(const engine::PointerEvent& e) override;

    PlayerMover* playerMover() const { return playerMover_.Get(); }

private:
    void Release(int pointer);

    engine::Ref<PlayerMover> playerMover_;
};

}  // namespace Gameplay
