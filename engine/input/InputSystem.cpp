/*
 * Keeps two snapshots of a world's input, the current and the previous one, and answers pressed
 * and released by comparing them. Poll copies current to previous, lets the provider update
 * current, then derives the touches and from these the pointers. A registry shared by all worlds
 * maps each to its system; Of adds an entry and the destructor takes it out.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <utility>

#include "engine/runtime/World.h"

namespace engine {
namespace {

std::vector<std::pair<const World*, InputSystem*>>& Registry() {
    static std::vector<std::pair<const World*, InputSystem*>> registry;
    return registry;
}

const TouchPoint* FindFinger(const std::vector<TouchPoint>& touches, int fingerId) {
    for (const TouchPoint& t : touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

}  // namespace

InputSystem::~InputSystem() {
    auto& registry = Registry();
    registry.erase(std::remove_if(registry.begin(), registry.end(), [&](auto& e) { return e.second == this; }), registry.end());
}

InputSystem* InputSystem::Find(const World& world) {
    for (auto& [w, input] : Registry())
        if (w == &world) return input;
    return nullptr;
}

InputSystem& InputSystem::Of(World& world) {
    if (InputSystem* existing = Find(world)) return *existing;
    // The private constructor rules out make_shared. The registry and AddModule get plain
    // pointers; the shared_ptr captured below is what keeps the object alive.
    std::shared_ptr<InputSystem> owned(new InputSystem());
    Registry().push_back({&world, owned.get()});
    world.AddModule(owned.get());
    // Held by the world's poll list, which the world frees with itself (see PhysicsWorld::Of).
    world.OnPoll([owned] {});
    return *owned;
}

void InputSystem::Poll(World&) {
    previous_ = current_;  // assignment reuses the containers' storage: no allocation on an idle frame
    // Scroll is a per-frame amount, so it starts again at zero; the rest of current_ carries over,
    // and the provider finds the keys still held.
    current_.mouseScrollDelta = Vector2::zero;
    if (provider_) provider_->Poll(current_);
    DeriveTouches();
    DerivePointers();
}

void InputSystem::DeriveTouches() {
    touches_.clear();
    for (const TouchPoint& now : current_.touches) {
        const TouchPoint* before = FindFinger(previous_.touches, now.fingerId);
        if (!before) {
            touches_.push_back({now.fingerId, now.position, Vector2::zero, TouchPhase::Began});
            continue;
        }
        const Vector2 delta = now.position - before->position;
        const bool moved = delta.x != 0 || delta.y != 0;
        touches_.push_back({now.fingerId, now.position, delta, moved ? TouchPhase::Moved : TouchPhase::Stationary});
    }
    // A lifted finger is found only in previous_, and for one poll, so Ended is reported once, at
    // the last known position, after the live fingers.
    for (const TouchPoint& before : previous_.touches)
        if (!FindFinger(current_.touches, before.fingerId))
            touches_.push_back({before.fingerId, before.position, Vector2::zero, TouchPhase::Ended});
}

// Runs after DeriveTouches, whose list it reads. The mouse pointer follows button 0 alone; a
// finger in phase Ended is still listed, with pressed false and up true.
void InputSystem::DerivePointers() {
    pointers_.clear();
    pointers_.push_back({PointerState::kMouse, current_.mousePosition, Button(current_, 0), GetMouseButtonDown(0), GetMouseButtonUp(0)});
    for (const Touch& t : touches_)
        pointers_.push_back({t.fingerId, t.position, t.phase != TouchPhase::Ended, t.phase == TouchPhase::Began, t.phase == TouchPhase::Ended});
}

bool InputSystem::Holds(const InputState& state, std::string_view key) {
    if (state.keysHeld.find(key) != state.keysHeld.end()) return true;
    // Held names are lower case, so only a name with a capital is worth a copy and a second
    // lookup: "Space" fails as written and is found as "space".
    if (std::none_of(key.begin(), key.end(), [](unsigned char c) { return std::isupper(c); })) return false;
    std::string lower(key);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return state.keysHeld.find(lower) != state.keysHeld.end();
}

bool InputSystem::Button(const InputState& state, int button) {
    // The range check comes first, so button -1 or 3 reads as not pressed instead of indexing
    // outside the array.
    return button >= 0 && button < InputState::kMouseButtons && state.mouseButtons[button];
}

bool InputSystem::GetKey(std::string_view name) const { return Holds(current_, name); }
bool InputSystem::GetKeyDown(std::string_view name) const { return Holds(current_, name) && !Holds(previous_, name); }
bool InputSystem::GetKeyUp(std::string_view name) const { return !Holds(current_, name) && Holds(previous_, name); }
bool InputSystem::GetMouseButton(int button) const { return Button(current_, button); }
bool InputSystem::GetMouseButtonDown(int button) const { return Button(current_, button) && !Button(previous_, button); }
bool InputSystem::GetMouseButtonUp(int button) const { return !Button(current_, button) && Button(previous_, button); }

}  // namespace engine
