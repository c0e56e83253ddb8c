/*
 * Gathers SDL events into state_ and fingers_, and hands out a snapshot at each Poll. Presses take
 * effect at once, but a finger's lift, or a release that comes before a Poll has seen the press,
 * is only noted; Poll carries it out after copying. Text and editing keys bypass the snapshot and
 * go straight to the EventSystem. SetScreen supplies the sizes that positions are converted with,
 * so it has to be called before the first pointer event and after a resize.
 */
#include "frontend/input/SdlInput.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/runtime/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiKey.h"

namespace frontend {
namespace {
// SDL numbers the middle button 2 and the right one 3; here right is 1 and middle is 2.
// MouseButton ignores the -1 given for other buttons.
int ButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}
}  // namespace

std::string SdlInput::KeyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

void SdlInput::SetScreen(int drawableWidth, int drawableHeight, int windowWidth, int windowHeight) {
    state_.screenWidth = std::max(1, drawableWidth);
    state_.screenHeight = std::max(1, drawableHeight);
    scaleX_ = windowWidth > 0 ? float(drawableWidth) / float(windowWidth) : 1;
    scaleY_ = windowHeight > 0 ? float(drawableHeight) / float(windowHeight) : 1;
}

// With an 800 x 600 window and a 1600 x 1200 drawable both scales are 2, so the window point (100,
// 50) becomes (200, 1100). The y axis is flipped because SDL counts from the top.
engine::Vector2 SdlInput::FromWindow(float x, float y) const {
    return {x * scaleX_, float(state_.screenHeight) - y * scaleY_};
}

void SdlInput::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
            // Repeats are kept from Press but still reach EditingKey, so a held Backspace keeps
            // acting on the text.
            if (!e.key.repeat) Press(KeyName(e.key.keysym.sym));
            EditingKey(e.key.keysym.sym);
            break;
        case SDL_KEYUP: Release(KeyName(e.key.keysym.sym)); break;
        case SDL_TEXTINPUT:
            if (auto* events = engine::EventSystem::Of(world_)) events->TypeText(e.text.text);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) state_.mousePosition = FromWindow(float(e.motion.x), float(e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;  // a finger, seen below as a touch
            state_.mousePosition = FromWindow(float(e.button.x), float(e.button.y));
            MouseButton(ButtonIndex(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL: state_.mouseScrollDelta += engine::Vector2(float(e.wheel.x), float(e.wheel.y)); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION: Finger(e.tfinger, true); break;
        case SDL_FINGERUP: Finger(e.tfinger, false); break;
        default: break;
    }
}

void SdlInput::EditingKey(SDL_Keycode key) {
    auto* events = engine::EventSystem::Of(world_);
    if (!events) return;
    switch (key) {
        case SDLK_BACKSPACE: events->KeyPress(engine::UiKey::Backspace); break;
        case SDLK_DELETE: events->KeyPress(engine::UiKey::Delete); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: events->KeyPress(engine::UiKey::Return); break;
        case SDLK_ESCAPE: events->KeyPress(engine::UiKey::Escape); break;
        case SDLK_TAB: events->KeyPress(engine::UiKey::Tab); break;
        default: break;
    }
}

void SdlInput::Press(const std::string& key) {
    state_.keysHeld.insert(key);
    pressedSincePoll_.insert(key);
    // Down, up, down between two polls leaves the key held: the last press cancels the noted
    // release.
    releaseAfterPoll_.erase(key);
}

void SdlInput::Release(const std::string& key) {
    if (pressedSincePoll_.count(key)) releaseAfterPoll_.insert(key);
    else state_.keysHeld.erase(key);
}

void SdlInput::MouseButton(int button, bool down) {
    if (button < 0) return;
    if (down) {
        state_.mouseButtons[button] = true;
        buttonPressedSincePoll_[button] = true;
        buttonReleaseAfterPoll_[button] = false;
    } else if (buttonPressedSincePoll_[button]) {
        buttonReleaseAfterPoll_[button] = true;
    } else {
        state_.mouseButtons[button] = false;
    }
}

void SdlInput::Finger(const SDL_TouchFingerEvent& finger, bool down) {
    // SDL gives finger positions as fractions measured from the top left: (0.25, 0.25) on 1600 x
    // 1200 becomes (400, 900).
    const engine::Vector2 at{finger.x * float(state_.screenWidth), (1 - finger.y) * float(state_.screenHeight)};
    const long long id = (long long)finger.fingerId;
    auto it = fingers_.find(id);
    if (it == fingers_.end()) {
        // The lift of a finger that is not tracked is ignored; a motion, like a press, starts
        // tracking one.
        if (!down) return;
        // SDL's finger ids can be any number; the game sees the smallest id not in use.
        int free = 0;
        while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second.id == free; })) ++free;
        // A finger lifted since the last Poll is still in fingers_, so its id is not free yet:
        // with id 0 just lifted, a different finger gets 1.
        it = fingers_.emplace(id, TrackedFinger{free, at}).first;
    }
    it->second.position = at;
    if (down) liftAfterPoll_.erase(id);
    else liftAfterPoll_.insert(id);  // seen down in at least one frame
}

void SdlInput::Poll(engine::InputState& state) {
    state = state_;
    state.touches.clear();
    // Touches come in the order of SDL's ids, not of the ids the game sees.
    for (const auto& [sdlId, finger] : fingers_) state.touches.push_back({finger.id, finger.position});
    // From here on only the next Poll is affected: the scroll starts again from zero and the noted
    // releases take effect.
    state_.mouseScrollDelta = {};
    for (const std::string& key : releaseAfterPoll_) state_.keysHeld.erase(key);
    releaseAfterPoll_.clear();
    pressedSincePoll_.clear();
    for (int b = 0; b < engine::InputState::kMouseButtons; ++b) {
        if (buttonReleaseAfterPoll_[b]) state_.mouseButtons[b] = false;
        buttonReleaseAfterPoll_[b] = buttonPressedSincePoll_[b] = false;
    }
    for (long long id : liftAfterPoll_) fingers_.erase(id);
    liftAfterPoll_.clear();
}

}  // namespace frontend
