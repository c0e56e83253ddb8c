#pragma once
// The kinds of an animation controller's named parameters.
namespace engine {

enum class AnimatorParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

const char* AnimatorParameterTypeName(AnimatorParameterType type);

}  // namespace engine
