/*
 * Answers with the size in the current world's input state, or with the InputState defaults when
 * there is no current world or input system.
 */
#include "engine/input/Screen.h"

#include "engine/input/InputSystem.h"
#include "engine/runtime/World.h"

namespace engine {
namespace {
const InputState& State() {
    static const InputState defaults;
    const InputSystem* input = World::HasCurrent() ? InputSystem::Find(World::Current()) : nullptr;
    return input ? input->state() : defaults;
}
}  // namespace

int Screen::width() { return State().screenWidth; }
int Screen::height() { return State().screenHeight; }

}  // namespace engine
