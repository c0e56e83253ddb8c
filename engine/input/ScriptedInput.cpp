/*
 * Collects scripted key, mouse and touch changes in next_ and hands over the whole state at each
 * poll. Presses last until released, while Tap and ClickMouse also queue a release that Poll
 * carries out after the copy.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>

namespace engine {

void ScriptedInput::Press(std::string_view key) { next_.keysHeld.emplace(key); }

void ScriptedInput::Release(std::string_view key) {
    auto it = next_.keysHeld.find(key);
    if (it != next_.keysHeld.end()) next_.keysHeld.erase(it);
}

void ScriptedInput::Tap(std::string_view key) {
    Press(key);
    releaseAfterPoll_.emplace_back(key);
}

void ScriptedInput::PressMouse(int button) {
    if (button >= 0 && button < InputState::kMouseButtons) next_.mouseButtons[button] = true;
}

void ScriptedInput::ReleaseMouse(int button) {
    if (button >= 0 && button < InputState::kMouseButtons) next_.mouseButtons[button] = false;
}

void ScriptedInput::ClickMouse(Vector2 position, int button) {
    MoveMouse(position);
    PressMouse(button);
    mouseReleaseAfterPoll_.push_back(button);
}

void ScriptedInput::TouchAt(int fingerId, Vector2 position) {
    for (TouchPoint& t : next_.touches)
        if (t.fingerId == fingerId) {
            t.position = position;
            return;
        }
    next_.touches.push_back({fingerId, position});
}

void ScriptedInput::Lift(int fingerId) {
    auto& touches = next_.touches;
    touches.erase(std::remove_if(touches.begin(), touches.end(), [&](const TouchPoint& t) { return t.fingerId == fingerId; }),
                  touches.end());
}

void ScriptedInput::SetScreenSize(int width, int height) {
    next_.screenWidth = width;
    next_.screenHeight = height;
}

// The copy must come before the releases: a tapped key goes out as held in this poll and is gone
// from next_ for the following one. Scroll is cleared here too, so each amount added is delivered
// once.
void ScriptedInput::Poll(InputState& state) {
    state = next_;
    next_.mouseScrollDelta = Vector2::zero;
    for (const std::string& key : releaseAfterPoll_) Release(key);
    for (int button : mouseReleaseAfterPoll_) ReleaseMouse(button);
    releaseAfterPoll_.clear();
    mouseReleaseAfterPoll_.clear();
}

}  // namespace engine
