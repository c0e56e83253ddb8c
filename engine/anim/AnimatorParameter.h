#pragma once
// One named parameter of an Animator and its value (only the field of its type is meaningful;
// a trigger is set while `boolValue` is true).
#include <string>

#include "engine/anim/AnimatorParameterType.h"
#include "engine/data/Reflect.h"

namespace engine {

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float floatValue = 0;
    int intValue = 0;
    bool boolValue = false;
    MARVOLT_FIELDS(AnimatorParameter, name, type, floatValue, intValue, boolValue)
};

}  // namespace engine
