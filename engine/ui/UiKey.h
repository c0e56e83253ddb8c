#pragma once
// The editing keys a focused text field reacts to; the input layer maps its key codes to these.
namespace engine {

enum class UiKey { Backspace, Delete, Return, Escape, Tab };

}  // namespace engine
