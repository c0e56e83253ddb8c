#pragma once
// A value over time, given by keys and evaluated as a cubic Hermite spline between keys that are
// neighbours in time (each segment uses the leaving slope of its first key and the arriving slope
// of its second). Outside the keys the wrap modes apply; by default the end values hold.
//
//   auto slide = AnimationCurve::EaseInOut(0, -150, 1, 150);  // -150 + 300 (3t^2 - 2t^3)
//   slide.Evaluate(0.5f);  // 0
//
// An empty curve is 0 everywhere; a curve of one key is that key's value.
#include <vector>

#include "engine/anim/CurveWrapMode.h"
#include "engine/anim/Keyframe.h"
#include "engine/data/Reflect.h"

namespace engine {

class AnimationCurve {
public:
    std::vector<Keyframe> keys;
    CurveWrapMode preWrapMode = CurveWrapMode::Clamp;
    CurveWrapMode postWrapMode = CurveWrapMode::Clamp;
    MARVOLT_FIELDS(AnimationCurve, keys, preWrapMode, postWrapMode)

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) { SortKeys(); }

    float Evaluate(float time) const;
    // Inserts a key in time order; -1 (and no change) when a key already stands at that time.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    void RemoveKey(int index);
    int length() const { return int(keys.size()); }
    // Puts keys written directly (authored data) in time order; Evaluate does not need it.
    void SortKeys();

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // From (t0, v0) to (t1, v1), flat at both ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    // The value v from t0 to t1.
    static AnimationCurve Constant(float t0, float t1, float v);

private:
    float Wrap(float time, float first, float last) const;
};

}  // namespace engine
