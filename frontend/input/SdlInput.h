#pragma once
// Turns the window's SDL events into the engine's input: keys by their lower-case names (the
// arrow keys "left" "right" "up" "down", "escape", letters...), the mouse, and fingers of a
// touch screen as touches, all in drawable pixels with the origin at the lower left. Typed
// text (UTF-8, Arabic included) and the editing keys go to the world's EventSystem, which hands
// them to the focused text field.
//
// A key or button pressed and released between two polls is still seen held for one frame.
#include <map>
#include <set>
#include <string>

#include <SDL2/SDL_events.h>

#include "engine/input/InputProvider.h"
#include "engine/input/InputState.h"

namespace engine {
class World;
}

namespace frontend {

class SdlInput : public engine::InputProvider {
public:
    explicit SdlInput(engine::World& world) : world_(world) {}

    // The drawable's size, and the window's (SDL reports the mouse in window points).
    void SetScreen(int drawableWidth, int drawableHeight, int windowWidth, int windowHeight);
    void HandleEvent(const SDL_Event& event);
    void Poll(engine::InputState& state) override;

    static std::string KeyName(SDL_Keycode key);

private:
    void Press(const std::string& key);
    void Release(const std::string& key);
    void MouseButton(int button, bool down);
    void Finger(const SDL_TouchFingerEvent& finger, bool down);
    void EditingKey(SDL_Keycode key);
    engine::Vector2 FromWindow(float x, float y) const;

    engine::World& world_;
    engine::InputState state_;
    std::set<std::string, std::less<>> pressedSincePoll_, releaseAfterPoll_;
    bool buttonPressedSincePoll_[engine::InputState::kMouseButtons] = {};
    bool buttonReleaseAfterPoll_[engine::InputState::kMouseButtons] = {};
    struct TrackedFinger {
        int id;
        engine::Vector2 position;
    };
    std::map<long long, TrackedFinger> fingers_;
    std::set<long long> liftAfterPoll_;
    float scaleX_ = 1, scaleY_ = 1;
};

}  // namespace frontend
