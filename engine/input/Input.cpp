/*
 * Forwards each question to the input system of the current world, looked up anew on every call,
 * so a change of current world shows at once. With no current world or no input system, keys and
 * buttons read false, and positions and lists come from static defaults.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"
#include "engine/runtime/World.h"

namespace engine {
namespace {
// Reading input never creates an input system: that is the app's or the test's choice.
const InputSystem* Current() { return World::HasCurrent() ? InputSystem::Find(World::Current()) : nullptr; }
const InputState& NoState() {
    static const InputState none;
    return none;
}
}  // namespace

bool Input::GetKey(std::string_view name) { return Current() && Current()->GetKey(name); }
bool Input::GetKeyDown(std::string_view name) { return Current() && Current()->GetKeyDown(name); }
bool Input::GetKeyUp(std::string_view name) { return Current() && Current()->GetKeyUp(name); }
bool Input::GetMouseButton(int button) { return Current() && Current()->GetMouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return Current() && Current()->GetMouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return Current() && Current()->GetMouseButtonUp(button); }
Vector2 Input::mousePosition() { return (Current() ? Current()->state() : NoState()).mousePosition; }
Vector2 Input::mouseScrollDelta() { return (Current() ? Current()->state() : NoState()).mouseScrollDelta; }
int Input::touchCount() { return int(touches().size()); }

Touch Input::GetTouch(int index) {
    const auto& all = touches();
    // Testing index >= 0 first keeps a negative index from turning into a huge size_t.
    return index >= 0 && index < int(all.size()) ? all[size_t(index)] : Touch{};
}

// The reference is to the input system's own list, which the next poll rewrites in place, so copy
// what must last longer than the frame.
const std::vector<Touch>& Input::touches() {
    static const std::vector<Touch> none;
    return Current() ? Current()->touches() : none;
}

const std::vector<PointerState>& Input::pointers() {
    static const std::vector<PointerState> none;
    return Current() ? Current()->pointers() : none;
}

}  // namespace engine
