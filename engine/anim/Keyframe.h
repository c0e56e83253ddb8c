#pragma once
// One key of an AnimationCurve: the value at a time and the slopes (value per unit of time)
// arriving at and leaving the key. A key given without slopes is flat on both sides. An
// infinite slope makes the curve hold the key's value up to the next key (a step).
#include "engine/data/Reflect.h"

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    MARVOLT_FIELDS(Keyframe, time, value, inTangent, outTangent)

    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v) : time(t), value(v) {}
    constexpr Keyframe(float t, float v, float in, float out) : time(t), value(v), inTangent(in), outTangent(out) {}
};

}  // namespace engine
