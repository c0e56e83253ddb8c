/*
 * Gives parameter types readable names for messages such as Animator's type warning; a value
 * outside the enum gives "Unknown".
 */
#include "engine/anim/AnimatorParameterType.h"

namespace engine {

const char* AnimatorParameterTypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float: return "Float";
        case AnimatorParameterType::Int: return "Int";
        case AnimatorParameterType::Bool: return "Bool";
        case AnimatorParameterType::Trigger: return "Trigger";
    }
    return "Unknown";
}

}  // namespace engine
