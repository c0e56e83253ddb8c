#pragma once
// An input provider driven by code: bots and tests press keys, move the mouse and put fingers
// on the screen, and the changes are seen from the next frame's input step on.
//
//   ScriptedInput script;
//   InputSystem::Of(world).SetProvider(&script);
//   script.Tap("space");   // down in the next frame, up in the one after
//   world.Tick(dt);
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputProvider.h"
#include "engine/input/InputState.h"

namespace engine {

class ScriptedInput : public InputProvider {
public:
    void Press(std::string_view key);
    void Release(std::string_view key);
    // Held for exactly one frame.
    void Tap(std::string_view key);
    void MoveMouse(Vector2 position) { next_.mousePosition = position; }
    void PressMouse(int button = 0);
    void ReleaseMouse(int button = 0);
    void ClickMouse(Vector2 position, int button = 0);
    void Scroll(Vector2 delta) { next_.mouseScrollDelta += delta; }
    // Puts a finger down, or moves it when it is already down.
    void TouchAt(int fingerId, Vector2 position);
    void Lift(int fingerId);
    void SetScreenSize(int width, int height);

    void Poll(InputState& state) override;

private:
    InputState next_;
    std::vector<std::string> releaseAfterPoll_;
    std::vector<int> mouseReleaseAfterPoll_;
};

}  // namespace engine
